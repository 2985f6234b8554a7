#pragma once

#include "Console/Root/ConsoleCommandTable.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The console's menu commands in a window's menu bar: the application's items, File, the active
// agent's menu and View. It keeps them current from the target (titles, enabled and checked
// states, the agent menu's items) and runs each choice on the model the target holds at that
// moment. Shortcuts of the editor's commands act only while the editor has focus; every other
// shortcut is one a terminal program does not need, so it works from a focused terminal too.
// Main thread.
class ConsoleCommands : public QObject
{
    Q_OBJECT

public:
    // Adds the menus to the bar, which owns them and this.
    ConsoleCommands(QMenuBar &bar, ConsoleCommandsTarget &target, ConsoleCommandTable::Actions actions);
    ~ConsoleCommands() override;

    // The application's actions as a desktop gives them: the update item's is the caller's,
    // addresses open in the default browser.
    static ConsoleCommandTable::Actions desktopActions(std::function<void()> checkForUpdates);

    // The editor pane: the fold shortcuts act while focus is inside it.
    void setEditorWidget(QWidget *editor);

    const QList<QMenu *> &menus() const { return m_menus; }
    // The action of a command or submenu by its table id; null when the menus hold none.
    QAction *action(const QString &id) const;

private:
    void sync();
    void rebuild(QMenu *menu, const QList<ConsoleMenuItem> &items);
    void update(const QList<ConsoleMenuItem> &items);
    void run(const QString &id);
    QList<ConsoleMenu> table() const;

    ConsoleCommandsTarget &m_target;
    ConsoleCommandTable::Actions m_actions;
    QList<QMenu *> m_menus;
    // What each menu was last built from: ids, kinds, titles and shortcuts.
    QList<QStringList> m_shapes;
    QHash<QString, QPointer<QAction>> m_byID;
    QList<QPointer<QAction>> m_editorActions;
    QPointer<QWidget> m_editor;
    bool m_running = false;
};
