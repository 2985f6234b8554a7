#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Model/ProviderSummary.h"

#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

class AccountExtra;
class ChromeButton;
class ChromeIconButton;
class ChromeLinkButton;
class ChromeSwitch;
class GlyphIcon;
class QMimeData;
class SettingsState;
class SettingsText;
class SymbolView;

// One row of the accounts pane: a provider or a model loaded in a local engine. The top line
// holds the drag handle (rows of the "Connected" list only), the mark and name, the alert bell,
// "Allow access…", the button to the vendor's application or page and the on/off switch;
// under it the details: what is read, sign-in, "Switch…", what only this provider needs (its
// AccountExtra, made by AccountExtras), a warning when a saved sign-in must be renewed, and why
// the last sign-out failed.
//
// The row writes the preferences directly and reaches the store only through the window's
// closures. It rebuilds nothing while it lives: refresh() shows and hides its pieces, so
// typed text and focus survive. Main thread.
class AccountRow : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    // Where the row's open button leads: an installed application, or the account's web page.
    struct Destination
    {
        enum class Kind { app, website };
        Kind kind = Kind::website;
        QString location; // the application's desktop entry
        QUrl url;         // the page
        QString name;     // the application's name, or the page's host

        QString title() const;
        QString help() const;
    };

    // Runs a drag carrying `data` from `source` to its end, wherever it ends.
    using DragRunner = std::function<void(QWidget *source, QMimeData *data)>;
    // The real drag by default; tests hand in their own.
    static void setDragRunner(DragRunner runner);

    AccountRow(SettingsState &state, const ProviderSummary &provider, bool isOrderable, const ViewEnvironment &env = {},
               QWidget *parent = nullptr);
    ~AccountRow() override;

    const ProviderSummary &provider() const { return m_provider; }
    bool isOrderable() const { return m_orderable; }
    void setProvider(const ProviderSummary &provider);
    // Re-reads the preferences and shows what they say.
    void refresh();

    std::optional<Destination> destination() const;
    bool canOpenSignIn() const;
    bool isConnected() const;

    // Starts a drag of this row, as pressing and moving on its leading group does.
    void startDrag();

    // The pieces, for keyboard order and tests.
    QWidget *leadingGroup() const { return m_leading; }
    SymbolView *handle() const { return m_handle; }
    ChromeSwitch *toggle() const { return m_switch; }
    ChromeIconButton *bell() const { return m_bell; }
    ChromeButton *allowAccessButton() const { return m_allowAccess; }
    ChromeButton *openButton() const { return m_open; }
    ChromeButton *signInButton() const { return m_signIn; }
    ChromeLinkButton *switchAccountButton() const { return m_switchAccount; }
    SettingsText *detailLine() const { return m_detailLine; }
    SettingsText *accountSummary() const { return m_accountSummary; }
    SettingsText *signInExplanation() const { return m_signInExplanation; }
    SettingsText *renewalWarning() const { return m_renewal; }
    SettingsText *signOutProblem() const { return m_signOutProblem; }
    // What only this provider's row holds; null for most.
    AccountExtra *extra() const { return m_extra; }

    void setEnvironment(const ViewEnvironment &env) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildTopLine();
    void buildDetail();
    void switchTurned(bool on);
    void toggleMute();
    void applyColours();
    QString switchHelp() const;
    QString engineName() const;

    SettingsState &m_state;
    ProviderSummary m_provider;
    bool m_orderable;
    ViewEnvironment m_env;
    bool m_hovering = false;
    QPoint m_pressPoint;
    bool m_pressed = false;

    QWidget *m_leading = nullptr;
    SymbolView *m_handle = nullptr;
    GlyphIcon *m_mark = nullptr;
    SettingsText *m_name = nullptr;
    ChromeIconButton *m_bell = nullptr;
    ChromeButton *m_allowAccess = nullptr;
    ChromeButton *m_open = nullptr;
    ChromeSwitch *m_switch = nullptr;

    SettingsText *m_detailLine = nullptr;
    QWidget *m_accountBlock = nullptr;
    SettingsText *m_accountSummary = nullptr;
    ChromeLinkButton *m_switchAccount = nullptr;
    SettingsText *m_switchHint = nullptr;
    QWidget *m_signInBlock = nullptr;
    SettingsText *m_signInExplanation = nullptr;
    ChromeButton *m_signIn = nullptr;
    AccountExtra *m_extra = nullptr;
    SettingsText *m_renewal = nullptr;
    SettingsText *m_signOutProblem = nullptr;
};
