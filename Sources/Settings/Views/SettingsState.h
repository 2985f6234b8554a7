#pragma once

#include "Model/ProviderSummary.h"
#include "Platform/Observable.h"
#include "Platform/SharedTask.h"
#include "Settings/Views/AccountList.h"
#include "Settings/Views/DisplayOption.h"
#include "Settings/Views/TrayChoice.h"
#include "Settings/Views/SettingsSection.h"

#include <QHash>

#include <QObject>
#include <QSet>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

class LMStudioMetrics;
class QWidget;
struct ViewEnvironment;
class OllamaActivityRelay;
class Preferences;
class UsageStore;

// What the application hands the settings window at launch: where the account rows come
// from and the actions the window may start. Each does nothing (or answers false, or an
// empty list) once what it reaches is gone; an absent preview hides its button.
struct SettingsActions
{
    std::function<QList<ProviderSummary>()> providers = [] { return QList<ProviderSummary>{}; };
    // Fails with the provider's error (SignOutError::message) when the sign-out left something.
    std::function<Async::SharedTask<void>(const QString &)> signOut = [](const QString &) { return Async::done(); };
    std::function<bool(const QString &)> signIn = [](const QString &) { return false; };
    std::function<bool(const QString &)> switchAccount = [](const QString &) { return false; };
    std::function<void(const QString &)> retry = [](const QString &) {};
    std::function<void()> resetPosition = [] {};
    std::function<void()> quit = [] {};
    std::function<void()> previewResetAlert;
    std::function<void()> previewSessionLimitAlert;
    std::function<void()> previewWeeklyLimitAlert;
    // The console's appearance sections for the appearance pane; null (or no function) without a
    // console or while it offers no themes. Asked each time the pane is built.
    std::function<QWidget *(const ViewEnvironment &env)> consoleAppearance;
    // Whether the console is part of this start (not in demo mode); no function: it is not.
    std::function<bool()> hasConsole;

    bool withConsole() const { return hasConsole && hasConsole(); }
    // What the window calls the application: "Quibdeck" with the console, else "Quibcrest".
    QString appName() const;
};

// How the window reaches the desktop: other applications and web pages. Tests replace them.
struct SettingsDesktop
{
    std::function<std::optional<QString>(const QString &identifier)> locateApplication;
    std::function<bool(const QString &location)> launchApplication;
    std::function<bool(const QUrl &url)> openURL;

    static SettingsDesktop standard();
};

// The state the panes of one settings window share, and what keeps it fresh: the account
// rows, the connected displays, the providers the tray may show, the selected section,
// whether the accounts entry is expanded and the drag under way. Main thread.
class SettingsState : public QObject
{
    Q_OBJECT
public:
    static inline const QString accountsExpandedKey = QStringLiteral("settingsAccountsExpanded");

    SettingsState(Preferences &preferences, SettingsActions actions, UsageStore *store, OllamaActivityRelay *ollamaRelay,
                  LMStudioMetrics *lmstudioMetrics, SettingsDesktop desktop = SettingsDesktop::standard(),
                  QObject *parent = nullptr);
    ~SettingsState() override;

    Preferences &preferences() const { return m_preferences; }
    const SettingsActions &actions() const { return m_actions; }
    const SettingsDesktop &desktop() const { return m_desktop; }
    UsageStore *store() const { return m_store; }
    OllamaActivityRelay *ollamaRelay() const { return m_ollamaRelay; }
    LMStudioMetrics *lmstudioMetrics() const { return m_lmstudioMetrics; }

    AccountList &accounts() { return m_accounts; }
    const AccountList &accounts() const { return m_accounts; }
    const QList<DisplayOption> &displays() const { return m_displays; }
    const QList<TrayChoice> &trayChoices() const { return m_trayChoices; }
    DragState &drag() { return m_drag; }

    SettingsSection selection() const { return m_selection; }
    // Selecting a provider pane expands the accounts entry; selecting the accounts reloads
    // its rows. Returns whether the selection changed.
    bool select(SettingsSection section);
    bool accountsExpanded() const;
    void setAccountsExpanded(bool expanded);

    // The first showing: the lists are filled, and from now on kept fresh by the store's
    // publications, the preferences' and the screens' changes.
    void start();
    bool isStarted() const { return m_started; }
    void reloadAccounts();
    void reloadDisplays();
    void placeLocalModels();
    void offerTrayChoices(const QList<ProviderSnapshot> &snapshots);

    // The account closures the rows call; refresh re-evaluates a held reading.
    void refresh(const QString &providerID);
    // Asks the provider to sign in; the rows are read again, so a sign-in that cannot open
    // says why in the row that asked.
    void signIn(const QString &providerID);
    // Rearranges the rows after a drag step or a switch turned on (see AccountList).
    bool move(const QString &id, const QString &target);
    void connectProvider(const QString &id);
    // Signs the provider out through the actions and runs `then` (the switch's own step) once
    // that succeeded. A failure is kept for the provider's row to show, and `then` never runs.
    void signOut(const QString &id, std::function<void()> then);
    bool isSigningOut(const QString &id) const { return m_signingOut.contains(id); }
    std::optional<QString> signOutFailure(const QString &id) const;

signals:
    void accountsChanged();
    void displaysChanged();
    void trayChoicesChanged();
    void selectionChanged(SettingsSection section);
    void accountsExpandedChanged(bool expanded);

private:
    Preferences &m_preferences;
    SettingsActions m_actions;
    SettingsDesktop m_desktop;
    UsageStore *m_store;
    OllamaActivityRelay *m_ollamaRelay;
    LMStudioMetrics *m_lmstudioMetrics;
    AccountList m_accounts;
    QList<DisplayOption> m_displays;
    QList<TrayChoice> m_trayChoices;
    DragState m_drag;
    QSet<QString> m_signingOut;
    QHash<QString, QString> m_signOutFailures;
    SettingsSection m_selection = SettingsSection::accounts;
    bool m_started = false;
    std::vector<Subscription> m_subscriptions;
};
