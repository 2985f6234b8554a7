/*
 * Keeps a menu bar in step with a table of command descriptions computed from the target. sync()
 * compares each menu's shape with the one it was last built from, rebuilds those that differ and
 * then refreshes enabled and checked states in place. Changes of the target or language, menus
 * opening or closing and each choice lead back to sync(). A choice travels by id through run(),
 * which looks it up in a new table. The menus own the actions, so the lists here hold guarded
 * pointers that turn null when a rebuild deletes them.
 */
#include "Console/Root/Views/ConsoleCommands.h"

#include "L10n.h"
#include "Platform/NotificationCenter.h"

#include <QAction>
#include <QDesktopServices>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace ConsoleCommandsViews {
namespace {

// Writes one line per item and puts a submenu's items in braces, so moving an item in or out of a
// submenu changes the result. Whether an item can be checked counts, but its enabled state and its
// mark do not: update() changes those without a rebuild.
void describe(const QList<ConsoleMenuItem> &items, QStringList &out)
{
    for (const ConsoleMenuItem &item : items) {
        out << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(int(item.kind))
                   .arg(item.id, item.title, item.shortcut)
                   .arg(item.checked.has_value());
        if (item.kind == ConsoleMenuItem::Kind::submenu) {
            out << QStringLiteral("{");
            describe(item.items, out);
            out << QStringLiteral("}");
        }
    }
}

QStringList shapeOf(const QList<ConsoleMenuItem> &items)
{
    QStringList shape;
    describe(items, shape);
    return shape;
}

}
}

ConsoleCommands::ConsoleCommands(QMenuBar &bar, ConsoleCommandsTarget &target, ConsoleCommandTable::Actions actions)
    : QObject(&bar), m_target(target), m_actions(std::move(actions))
{
    const QList<ConsoleMenu> menus = table();
    for (const ConsoleMenu &description : menus) {
        auto *menu = new QMenu(description.title, &bar);
        bar.addMenu(menu);
        m_menus << menu;
        // An empty shape differs from that of a menu with items, so the first sync() below builds
        // each such menu.
        m_shapes << QStringList();
        // A menu keeps its items while open; what changed meanwhile is built once it closes.
        connect(menu, &QMenu::aboutToHide, this, &ConsoleCommands::sync, Qt::QueuedConnection);
        connect(menu, &QMenu::aboutToShow, this, &ConsoleCommands::sync);
    }
    sync();
    connect(&target, &ConsoleCommandsTarget::changed, this, &ConsoleCommands::sync);
    // Every text anew in the new language; queued, as the change may come from a menu's own choice.
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] {
        QMetaObject::invokeMethod(this, &ConsoleCommands::sync, Qt::QueuedConnection);
    });
}

ConsoleCommands::~ConsoleCommands() = default;

ConsoleCommandTable::Actions ConsoleCommands::desktopActions(std::function<void()> checkForUpdates)
{
    return {.checkForUpdates = std::move(checkForUpdates),
            .openURL = [](const QUrl &url) { QDesktopServices::openUrl(url); }};
}

void ConsoleCommands::setEditorWidget(QWidget *editor)
{
    // A shortcut limited to a widget and its children goes by the widgets its action was added to,
    // so the actions have to move from the old pane to the new one.
    if (m_editor)
        for (const QPointer<QAction> &action : std::as_const(m_editorActions))
            if (action)
                m_editor->removeAction(action);
    m_editor = editor;
    if (m_editor)
        for (const QPointer<QAction> &action : std::as_const(m_editorActions))
            if (action)
                m_editor->addAction(action);
}

QAction *ConsoleCommands::action(const QString &id) const
{
    return m_byID.value(id);
}

QList<ConsoleMenu> ConsoleCommands::table() const
{
    return ConsoleCommandTable::menus(m_target.console(), m_actions);
}

void ConsoleCommands::sync()
{
    const QList<ConsoleMenu> menus = table();
    bool rebuilt = false;
    for (qsizetype index = 0; index < menus.size() && index < m_menus.size(); ++index) {
        QMenu *menu = m_menus.at(index);
        menu->setTitle(menus.at(index).title);
        const QStringList shape = ConsoleCommandsViews::shapeOf(menus.at(index).items);
        // An open menu, or one whose item is being chosen right now, is rebuilt later.
        if (shape != m_shapes.at(index) && !menu->isVisible() && !m_running) {
            rebuild(menu, menus.at(index).items);
            // Stored only on a rebuild: a postponed menu keeps its old shape, so the next sync()
            // still sees the difference.
            m_shapes[index] = shape;
            rebuilt = true;
        }
    }
    if (rebuilt)
        m_byID.removeIf([](const auto &entry) { return entry.value().isNull(); });
    for (const ConsoleMenu &menu : menus)
        update(menu.items);
}

void ConsoleCommands::rebuild(QMenu *menu, const QList<ConsoleMenuItem> &items)
{
    // QMenu::clear() deletes an action it owns only if no other widget shows it, so the editor has
    // to let go of each one first. Otherwise the old action would live on with its shortcut.
    for (QAction *old : menu->actions()) {
        if (m_editor)
            m_editor->removeAction(old);
        m_editorActions.removeAll(old);
    }
    // clear() leaves submenus alive, as they are child widgets. Direct children suffice, since
    // each takes its own submenus with it; listing deeper ones too would delete them twice.
    const QList<QMenu *> submenus = menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
    menu->clear();
    qDeleteAll(submenus);
    // Editor actions inside a deleted submenu were not among this menu's own actions and are null
    // by now.
    m_editorActions.removeIf([](const QPointer<QAction> &action) { return action.isNull(); });

    for (const ConsoleMenuItem &item : items) {
        switch (item.kind) {
        case ConsoleMenuItem::Kind::separator: menu->addSeparator(); break;
        case ConsoleMenuItem::Kind::section: menu->addSection(item.title); break;
        case ConsoleMenuItem::Kind::submenu: {
            auto *submenu = new QMenu(item.title, menu);
            menu->addMenu(submenu);
            m_byID.insert(item.id, submenu->menuAction());
            rebuild(submenu, item.items);
            break;
        }
        case ConsoleMenuItem::Kind::command: {
            QAction *action = menu->addAction(item.title);
            if (!item.shortcut.isEmpty())
                action->setShortcut(QKeySequence(item.shortcut, QKeySequence::PortableText));
            if (item.scope == ConsoleMenuItem::Scope::editor) {
                // Only while focus is in the editor pane (or the menu bar itself).
                action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                m_editorActions << action;
                if (m_editor)
                    m_editor->addAction(action);
            }
            action->setCheckable(item.checked.has_value());
            connect(action, &QAction::triggered, this, [this, id = item.id] { run(id); });
            m_byID.insert(item.id, action);
            break;
        }
        }
    }
}

void ConsoleCommands::update(const QList<ConsoleMenuItem> &items)
{
    for (const ConsoleMenuItem &item : items) {
        if (item.kind == ConsoleMenuItem::Kind::submenu)
            update(item.items);
        if (item.kind != ConsoleMenuItem::Kind::command)
            continue;
        QAction *action = m_byID.value(item.id);
        if (!action)
            continue;
        action->setEnabled(item.enabled);
        // setChecked() does not emit triggered, so refreshing a mark cannot start run().
        if (item.checked)
            action->setChecked(*item.checked);
    }
}

void ConsoleCommands::run(const QString &id)
{
    // Computed afresh: the choice acts on the model the target holds now.
    const QList<ConsoleMenu> menus = table();
    const ConsoleMenuItem *item = ConsoleCommandTable::find(menus, id);
    if (item && item->enabled) {
        // A choice may open a dialog with its own event loop, where a sync() could delete the
        // action whose signal is still being handled. The flag holds rebuilds back until the
        // choice returns.
        m_running = true;
        item->run();
        m_running = false;
    }
    // A toggle chosen again keeps its mark; whatever the choice changed is rebuilt after it.
    for (const ConsoleMenu &menu : table())
        update(menu.items);
    // Queued so that a rebuild comes after the action's triggered signal has returned.
    QMetaObject::invokeMethod(this, &ConsoleCommands::sync, Qt::QueuedConnection);
}

#include "moc_ConsoleCommands.cpp"
