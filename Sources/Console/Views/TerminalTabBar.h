#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeTab.h"
#include "Platform/Clock.h"
#include "Terminal/Views/ConsoleTerminalView.h"
#include "Terminal/Views/TerminalStore.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class ChromeField;
class ChromeTabStrip;
class QLineEdit;
class Toaster;

// The tab bar's texts and decisions.
namespace TerminalTabs {

// The shortcut of the first nine tabs ("Ctrl+Shift+1" …); nothing from the tenth on.
QString shortcutHelp(qsizetype index);
QString closeHelp(const QString &name);
QString showEditorHelp(qsizetype openEditors);
bool showsEditorButton(bool editorHidden, qsizetype openEditors);
// Room for the agent's dot: kept whenever the session names an agent, known or not.
double iconWidth(const std::optional<QString> &aiTool);
// "<agent> running" or "<agent> idle"; nothing when the session names no agent the catalog knows.
std::optional<QString> activityHelp(const std::optional<QString> &aiTool, bool running);

enum class RenameOutcome
{
    ignore,  // not renaming (a field that goes after Escape loses its focus too)
    finish,  // an untouched automatic name stays automatic
    rename,  // hand the text to the store, which trims it or clears the custom name
};
RenameOutcome commitRename(bool renaming, const std::optional<QString> &customName, const QString &currentName,
                           const QString &edited);

} // namespace TerminalTabs

// The dot of a tab whose terminal runs an agent, and the ring that grows and fades from it
// while the agent runs.
struct ActivityDotLook
{
    static constexpr double diameter = 6;
    static constexpr double ringScale = 2.4;
    static constexpr double ringOpacity = 0.6;
    static inline const Motion pulse = Motion::easeOut(1.2).repeatForever(false);

    QColor colour;
    bool ring = false;
    QString accessibleName;

    static ActivityDotLook look(bool running, bool reduceMotion, const ChromePalette &palette);
    // The ring at `progress` of its pulse (0 at the dot, 1 grown and gone).
    void paint(QPainter &painter, QPointF centre, double progress) const;
};

class ActivityDot : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int side = 16; // room for the grown ring

    explicit ActivityDot(bool running, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    bool isRunning() const { return m_running; }
    void setRunning(bool running);
    ActivityDotLook look() const;
    // Whether the ring pulses now.
    bool isPulsing() const { return m_pulse.isAnimating(); }
    double pulseProgress() const { return m_pulse.value(); }

    void setEnvironment(const ViewEnvironment &env) override;
    QSize sizeHint() const override { return QSize(side, side); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void evaluate();

    bool m_running;
    ViewEnvironment m_env;
    Animated<double> m_pulse{0.0};
};

// The plus button: a click opens a terminal, pressing and holding opens the menu of shells.
class NewTerminalButton : public ChromeIconButton
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds holdDelay{500};

    NewTerminalButton(std::function<QMenu *(QWidget *parent)> buildMenu, Async::Clock &clock,
                      const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    ~NewTerminalButton() override;

    // The menu shown now, or none.
    QMenu *menu() const { return m_menu; }
    void openMenu();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<QMenu *(QWidget *parent)> m_buildMenu;
    Async::Clock &m_clock;
    Async::Registration m_hold;
    bool m_held = false;
    QPointer<QMenu> m_menu;
};

// One terminal's tab: its name with the agent's dot, activation, closing, moving, its context
// menu, and renaming in place (a double click or "Rename…").
class TerminalTab : public ChromeTab
{
    Q_OBJECT
public:
    static constexpr double fieldWidth = 140;

    struct Actions
    {
        std::function<void()> activate;
        std::function<void()> close;
        std::function<void(qsizetype)> move;
        std::function<void(const QString &)> rename;
        // The field gave up the keyboard: the terminal takes it again.
        std::function<void()> focusTerminal;
    };

    TerminalTab(TerminalSession *session, qsizetype index, bool active, SelectionSpace *space, Actions actions,
                const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    TerminalSession *session() const { return m_session; }
    void setIndex(qsizetype index);
    // Shows the session's name, agent and state again.
    void refresh();

    bool isRenaming() const { return m_renaming; }
    void startRenaming();
    // Return and a lost focus commit; Escape cancels.
    void commitRename();
    void cancelRename();
    QLineEdit *nameField() const { return m_edit; }
    ActivityDot *dot() const { return m_dot; }
    QAction *renameAction() const { return m_renameAction; }
    QAction *closeAction() const { return m_closeAction; }

    void setEnvironment(const ViewEnvironment &env) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void select();
    void setRenaming(bool renaming);

    QPointer<TerminalSession> m_session;
    Actions m_tabActions;
    ViewEnvironment m_env;
    ActivityDot *m_dot = nullptr;
    ChromeField *m_field;
    QLineEdit *m_edit;
    QAction *m_renameAction;
    QAction *m_closeAction;
    bool m_renaming = false;
    bool m_secondClick = false;
};

// The strip above the terminal area: a tab per terminal of the current project, the button
// that brings a hidden editor back, and the new-terminal button with its shells. Follows the
// store; the console model's operations come through the actions.
class TerminalTabBar : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    struct Actions
    {
        // Closes a terminal, asking first when an agent runs in it.
        std::function<void(TerminalSession *session)> closeTerminal;
        // Shows the hidden editor pane again.
        std::function<void()> showEditor;
    };

    TerminalTabBar(TerminalStore &store, Toaster &toaster, Actions actions, const ViewEnvironment &env = {},
                   Async::Clock &clock = Async::Clock::system(), QWidget *parent = nullptr);

    // Whether the editor pane is hidden and how many editors are open.
    void setEditorState(bool hidden, qsizetype openEditors);

    ChromeTabStrip *strip() const { return m_strip; }
    TerminalTab *tab(const TerminalSession *session) const;
    ChromeIconButton *showEditorButton() const { return m_showEditor; }
    NewTerminalButton *newTerminalButton() const { return m_newTerminal; }
    // The plus button's menu: "New Terminal", a divider, then one item per offered shell.
    QMenu *buildMenu(QWidget *parent);

    // Opens a terminal (with that shell, when given); a refusal becomes a failure toast.
    void createTerminal(const std::optional<QString> &shell = std::nullopt);

    void setEnvironment(const ViewEnvironment &env) override;

private:
    void rebuild();
    void select();
    // Follows the changes of the visible sessions, once each.
    void watch(const QList<TerminalSession *> &visible);

    TerminalStore &m_store;
    Toaster &m_toaster;
    Actions m_actions;
    ViewEnvironment m_env;
    ChromeTabStrip *m_strip;
    ChromeIconButton *m_showEditor;
    NewTerminalButton *m_newTerminal;
    std::map<QString, TerminalTab *> m_tabs; // by session id
    std::map<QString, QMetaObject::Connection> m_watches;
};
