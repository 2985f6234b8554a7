#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/SplitButton.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/GitRecords.h"

#include <QPointer>
#include <QWidget>

class ChromeAsyncButton;
class ChromeIconButton;
class ChromeLinkButton;
class ChromeSwitch;
class GitModel;
class QLineEdit;
class QPlainTextEdit;
class SplitButtonView;
class SymbolView;

// What the commit area shows for the model's state, without widgets.
namespace GitCommitRules {

struct Inputs
{
    QString summary;
    QString details;
    bool showsDetails = false;
    bool autoStage = true;
    bool busy = false;
    bool fetching = false;
    bool committing = false;
    GitSync sync;
    bool canCommit = false;

    static Inputs of(const GitModel &model);
};

struct Look
{
    QString toggleTitle;
    QString toggleSymbol;
    bool showsEditor = false;
    QString autoStageHelp;
    bool fetchEnabled = false;
    QString pullTitle;
    bool pullEnabled = false;
    bool clearEnabled = false;
    QString commitTitle;
    bool commitEnabled = false; // the primary half
    bool splitEnabled = false;  // the whole control
    bool menuCommitEnabled = false;

    bool operator==(const Look &) const = default;
};

Look look(const Inputs &inputs);

// Ctrl+Return commits: the desktop's form of the shortcut.
bool isCommitShortcut(int key, Qt::KeyboardModifiers modifiers);
}

// The foot of the Changes tab: the message field, the optional description, the auto-stage
// switch, fetch, pull and clear, and the split button that commits (with "Commit & Push" and
// "Amend Last Commit" in its menu). Every text and flag is the model's; the area keeps only the
// keyboard focus.
class GitCommitArea : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    enum class Field { summary, details };

    static constexpr int spacing = 8;
    static constexpr int padding = 12;
    static constexpr int detailsHeight = 64;

    GitCommitArea(GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env = {},
                  QWidget *parent = nullptr);

    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    // The field with the keyboard focus, if one has it.
    std::optional<Field> focus() const;
    void setFocus(Field field);

    QLineEdit *summaryField() const { return m_summary; }
    QPlainTextEdit *detailsField() const { return m_details; }
    QWidget *detailsBox() const { return m_detailsBox; }
    ChromeLinkButton *toggleButton() const { return m_toggle; }
    SymbolView *toggleSymbol() const { return m_toggleSymbol; }
    ChromeSwitch *autoStageSwitch() const { return m_autoStage; }
    ChromeAsyncButton *fetchButton() const { return m_fetch; }
    ChromeIconButton *pullButton() const { return m_pull; }
    ChromeIconButton *clearButton() const { return m_clear; }
    SplitButtonView *commitButton() const { return m_commit; }
    GitCommitRules::Look look() const { return m_look; }

    // The split button's value for the state now.
    SplitButton commitValue() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void commit();
    void commitAndPush();
    void toggleDetails();
    void clear();

    QPointer<GitModel> m_model;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    GitCommitRules::Look m_look;
    // The event filter sees the children's events while the constructor still builds them.
    QLineEdit *m_summary = nullptr;
    QWidget *m_summaryBox = nullptr;
    ChromeLinkButton *m_toggle = nullptr;
    SymbolView *m_toggleSymbol = nullptr;
    QPlainTextEdit *m_details = nullptr;
    QWidget *m_detailsBox = nullptr;
    ChromeSwitch *m_autoStage = nullptr;
    ChromeAsyncButton *m_fetch = nullptr;
    ChromeIconButton *m_pull = nullptr;
    ChromeIconButton *m_clear = nullptr;
    SplitButtonView *m_commit = nullptr;
};
