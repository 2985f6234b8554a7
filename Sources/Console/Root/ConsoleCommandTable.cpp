/*
 * Builds the console's menus as plain data from a console model and the application's actions, and
 * announces when that data is stale. ConsoleCommandsTarget holds the model and emits changed, the
 * cue to call menus() again, because titles, check marks and enabled states are fixed at the
 * moment of the call. The commands instead keep a guarded pointer to the model and look at its
 * state when they run. find and shortcutItems walk a finished table and return pointers into it,
 * so the caller's table has to outlive them.
 */
#include "Console/Root/ConsoleCommandTable.h"

#include "Console/State/AITools.h"
#include "Console/Root/ConsoleModel.h"
#include "ConsoleKit/Toaster.h"
#include "L10n.h"
#include "Terminal/TerminalError.h"
#include "Terminal/TerminalSessionStore.h"

#include <array>
#include <utility>

ConsoleCommandsTarget::ConsoleCommandsTarget(QObject *parent) : QObject(parent) {}

ConsoleCommandsTarget::~ConsoleCommandsTarget() = default;

// Null as well once the model has been destroyed, since the holder is a QPointer; the pointer
// clearing itself emits nothing.
ConsoleModel *ConsoleCommandsTarget::console() const
{
    return m_console;
}

void ConsoleCommandsTarget::setConsole(ConsoleModel *console)
{
    // Both links to the old model are cut before the new one is stored, so its later changes no
    // longer reach the menus. Setting the same model twice therefore leaves one connection and one
    // subscription, not two.
    disconnect(m_forwarding);
    m_localModels = {};
    m_console = console;
    if (console) {
        m_forwarding = connect(console, &ConsoleModel::changed, this, &ConsoleCommandsTarget::changed);
        // The local models are set by the application, outside the model's own changes.
        m_localModels = console->tools().localModels.subscribe(this, [this](const QList<LocalModelLaunch> &) {
            emit changed();
        });
    }
    emit changed();
}

namespace ConsoleCommandTable {
namespace {

// Translates while the table is being built, so titles in an existing table keep their language
// until menus() is called again. The source has to be marked with L10N_NOOP where it is written.
QString text(const char *source, std::initializer_list<L10n::Arg> args = {})
{
    return L10n::t(source, L10n::locale(), args);
}

using Item = ConsoleMenuItem;
using Console = QPointer<ConsoleModel>;

// Runs the action on the model, when there still is one.
std::function<void()> onModel(ConsoleModel *console, std::function<void(ConsoleModel &)> action)
{
    // The QPointer turns the command into a no-op both for a null console and for a model
    // destroyed after the table was built. Action and pointer are held by value, so an item can be
    // copied and kept freely.
    return [model = Console(console), action = std::move(action)] {
        if (model)
            action(*model);
    };
}

Item command(QString id, QString title, QString shortcut, ConsoleModel *console,
             std::function<void(ConsoleModel &)> action)
{
    return {.id = std::move(id),
            .title = std::move(title),
            .shortcut = std::move(shortcut),
            .run = onModel(console, std::move(action))};
}

// The text the tool expects for a command key, taken from the first entry with that name. Without
// one the callers leave the menu item out altogether instead of disabling it.
std::optional<QString> typedCommand(const AITool &tool, const QString &key)
{
    for (const AITool::Command &entry : tool.commands)
        if (entry.name == key)
            return entry.typed;
    return std::nullopt;
}

// Takes no model: these items run the application's own actions directly and so work before a
// console model is assigned.
ConsoleMenu applicationMenu(const Actions &actions)
{
    // The product's name, as the application menu carries it.
    return {.id = QStringLiteral("application"),
            .title = QStringLiteral("Quibcrest"),
            .items = {{.id = QStringLiteral("checkForUpdates"),
                       .title = text(L10N_NOOP("Check for Updates…")),
                       .run = actions.checkForUpdates},
                      Item::separator(),
                      {.id = QStringLiteral("settings"),
                       .title = text(L10N_NOOP("Settings…")),
                       .shortcut = QStringLiteral("Ctrl+,"),
                       .run = actions.openSettings},
                      Item::separator(),
                      // Ctrl+Q is a terminal's own key (resume output).
                      {.id = QStringLiteral("quit"),
                       .title = text(L10N_NOOP("Quit Quibcrest")),
                       .shortcut = QStringLiteral("Ctrl+Shift+Q"),
                       .run = actions.quit}}};
}

ConsoleMenu fileMenu(ConsoleModel *console)
{
    return {.id = QStringLiteral("file"),
            .title = text(L10N_NOOP("File")),
            .items = {
                command(QStringLiteral("newTerminal"), text(L10N_NOOP("New Terminal")), QStringLiteral("Ctrl+Shift+T"), console,
                        [](ConsoleModel &model) {
                            // The menu's caller knows nothing of terminal errors, so a failed
                            // start is caught here and ends as a toast.
                            try {
                                model.terminals().create({});
                            } catch (const TerminalError &error) {
                                model.toaster().show(error.message(), false);
                            }
                        }),
                command(QStringLiteral("newProject"), text(L10N_NOOP("New Project…")), {}, console,
                        [](ConsoleModel &model) { model.createProject(); }),
                command(QStringLiteral("addProjectFolder"), text(L10N_NOOP("Add Project Folder…")), QStringLiteral("Ctrl+Shift+O"),
                        console, [](ConsoleModel &model) { model.addProjectFolder(); }),
                Item::separator(),
                command(QStringLiteral("closeTerminal"), text(L10N_NOOP("Close Terminal")), QStringLiteral("Ctrl+Shift+W"), console,
                        [](ConsoleModel &model) {
                            // The active terminal is looked up when the command runs, not when the
                            // menu is built; with none active nothing happens.
                            if (TerminalSession *active = model.terminals().active())
                                model.closeTerminal(active);
                        }),
            }};
}

ConsoleMenu agentMenu(ConsoleModel *console, const Actions &actions)
{
    ConsoleMenu menu{.id = QStringLiteral("agent"), .title = text(L10N_NOOP("Agent"))};
    // Everything below reads the model's tools, so without a model the menu keeps its generic
    // title and gets no items.
    if (!console)
        return menu;
    AITools &tools = console->tools();
    const AITool tool = tools.active.value();
    // The label is data of the tool, translated by its text at run time. The temporary UTF-8 array
    // lives until the end of this statement, which is long enough for the call; don't keep its
    // pointer in a variable.
    menu.title = L10n::t(tool.menuLabel.toUtf8().constData(), L10n::locale());

    // Captures the bare pointer, which is fine only because run is used during this build; what it
    // returns holds the guarded pointer from onModel and its own copy of the typed text.
    const auto run = [console](const QString &typed) {
        return onModel(console, [typed](ConsoleModel &model) { model.runToolCommand(typed); });
    };
    if (const auto init = typedCommand(tool, QStringLiteral("init")))
        menu.items << Item{.id = QStringLiteral("agent.init"),
                           .title = text(L10N_NOOP("Initialize Project (%1)"), {*init}),
                           .shortcut = QStringLiteral("Ctrl+Shift+I"),
                           .run = run(*init)};
    // Ctrl+Shift+C is the terminal's copy.
    if (const auto commit = typedCommand(tool, QStringLiteral("commit")))
        menu.items << Item{.id = QStringLiteral("agent.commit"),
                           .title = text(L10N_NOOP("Commit Changes (%1)"), {*commit}),
                           .shortcut = QStringLiteral("Ctrl+Alt+Shift+C"),
                           .run = run(*commit)};
    // Pairs of command key and untranslated title. The array is static and filled once, so
    // translation has to wait for the loop below.
    static const std::array<std::pair<const char *, const char *>, 4> extra{{
        {"review", L10N_NOOP("Review")},
        {"model", L10N_NOOP("Switch Model")},
        {"permissions", L10N_NOOP("Permissions")},
        {"help", L10N_NOOP("Help")},
    }};
    // A tool whose "help" command is typed as "/help" would get the id "agent.help" and the title
    // "Help (/help)"; keys the tool lacks are skipped.
    for (const auto &[key, label] : extra)
        if (const auto typed = typedCommand(tool, QString::fromLatin1(key)))
            menu.items << Item{.id = QStringLiteral("agent.") + QString::fromLatin1(key),
                               .title = text(label) + QStringLiteral(" (") + *typed + QLatin1Char(')'),
                               .run = run(*typed)};
    menu.items << Item::separator();
    menu.items << command(QStringLiteral("startAgent"), text(L10N_NOOP("Start %1"), {tool.name}), QStringLiteral("Ctrl+Shift+K"),
                          console, [](ConsoleModel &model) { model.startAgent(); });
    const QUrl docs(tool.docsURL, QUrl::StrictMode);
    menu.items << Item{.id = QStringLiteral("setupGuide"),
                       .title = text(L10N_NOOP("%1 Setup Guide…"), {tool.name}),
                       .run = [docs, open = actions.openURL] {
                           // The address is checked when the item is chosen, and the item stays
                           // enabled either way. A relative text such as "docs/setup" parses as a
                           // valid URL but has no scheme or host, so nothing is opened.
                           if (docs.isValid() && !docs.scheme().isEmpty() && !docs.host().isEmpty())
                               open(docs);
                       }};
    menu.items << Item::separator();

    Item switcher{.kind = Item::Kind::submenu, .id = QStringLiteral("switchTool"), .title = text(L10N_NOOP("Switch AI Tool"))};
    const QList<AITool> ordered = tools.ordered.value();
    // An index into the ordered list, not into the submenu. With five tools and a value of 3, the
    // heading goes in before the fourth tool, and from there on submenu positions are one higher
    // than list positions.
    const std::optional<int> untracked = tools.untrackedStart();
    for (int index = 0; index < ordered.size(); ++index) {
        if (untracked && index == *untracked)
            switcher.items << Item{.kind = Item::Kind::section, .title = text(L10N_NOOP("Usage not tracked"))};
        const AITool &choice = ordered.at(index);
        // The check mark is set to true or false on each tool, never left unset, so the entries
        // all count as toggles. The command copies the id because the list is local to this
        // function.
        switcher.items << Item{.id = QStringLiteral("tool.") + choice.id,
                               .title = choice.name,
                               .checked = choice.id == tool.id,
                               .run = onModel(console, [id = choice.id](ConsoleModel &model) {
                                   // The active one stays active when chosen again.
                                   model.tools().select(id);
                               })};
    }
    menu.items << switcher;

    const QList<LocalModelLaunch> launches = tools.localModels.value();
    // No empty submenu is shown. The list changes outside the model's own signal, which is why
    // setConsole subscribes to it separately.
    if (!launches.isEmpty()) {
        Item local{.kind = Item::Kind::submenu, .id = QStringLiteral("localModels"), .title = text(L10N_NOOP("Local models"))};
        for (const LocalModelLaunch &launch : launches)
            local.items << Item{.id = QStringLiteral("local.") + launch.id,
                                .title = launch.title,
                                .run = onModel(console, [command = launch.command](ConsoleModel &model) {
                                    model.tools().startLocal(command);
                                })};
        menu.items << local;
    }
    return menu;
}

ConsoleMenu viewMenu(ConsoleModel *console)
{
    using Mode = TerminalSessionRules::ViewMode;
    ConsoleMenu menu{.id = QStringLiteral("view"), .title = text(L10N_NOOP("View"))};
    menu.items << command(QStringLiteral("toggleSidebar"), text(L10N_NOOP("Toggle Sidebar")), QStringLiteral("Ctrl+Shift+B"), console,
                          [](ConsoleModel &model) { model.setSidebarVisible(!model.sidebarVisible()); });
    menu.items << command(QStringLiteral("toggleGrid"), text(L10N_NOOP("Toggle Grid")), {}, console, [](ConsoleModel &model) {
        TerminalSessionStore &store = model.terminals();
        // Reads the mode at the time of the click; whatever is not tabs goes back to tabs.
        store.setViewMode(store.viewMode() == Mode::tabs ? Mode::grid : Mode::tabs);
    });
    menu.items << Item::separator();
    menu.items << command(QStringLiteral("sourceControl"), text(L10N_NOOP("Source Control")), QStringLiteral("Ctrl+Shift+G"),
                          console, [](ConsoleModel &model) { model.toggle(ConsoleModel::Panel::git); });
    menu.items << command(QStringLiteral("savedPrompts"), text(L10N_NOOP("Saved Prompts")), QStringLiteral("Ctrl+Shift+S"),
                          console, [](ConsoleModel &model) { model.toggle(ConsoleModel::Panel::prompts); });
    menu.items << command(QStringLiteral("skills"), text(L10N_NOOP("Skills")), {}, console,
                          [](ConsoleModel &model) { model.toggle(ConsoleModel::Panel::skills); });
    menu.items << Item::separator();
    menu.items << command(QStringLiteral("previousProject"), text(L10N_NOOP("Previous Project")), QStringLiteral("Ctrl+Shift+["),
                          console, [](ConsoleModel &model) { model.openAdjacentProject(-1); });
    menu.items << command(QStringLiteral("nextProject"), text(L10N_NOOP("Next Project")), QStringLiteral("Ctrl+Shift+]"), console,
                          [](ConsoleModel &model) { model.openAdjacentProject(1); });
    menu.items << Item::separator();
    // Ctrl+Tab and Ctrl+PgDown stay the terminal's.
    menu.items << command(QStringLiteral("nextTab"), text(L10N_NOOP("Next Tab")), QStringLiteral("Ctrl+Shift+PgDown"), console,
                          [](ConsoleModel &model) { model.activateAdjacentTab(1); });
    menu.items << command(QStringLiteral("previousTab"), text(L10N_NOOP("Previous Tab")), QStringLiteral("Ctrl+Shift+PgUp"),
                          console, [](ConsoleModel &model) { model.activateAdjacentTab(-1); });
    // All nine entries exist however many terminals are open, so their ids and shortcuts stay the
    // same across rebuilds.
    for (int number = 1; number <= 9; ++number)
        menu.items << command(QStringLiteral("terminal.%1").arg(number), text(L10N_NOOP("Terminal %1"), {number}),
                              QStringLiteral("Ctrl+Shift+%1").arg(number), console, [number](ConsoleModel &model) {
                                  const QList<TerminalSession *> shown = model.terminals().visible();
                                  // Numbers count from 1 in the order of the visible terminals.
                                  // With three shown, Ctrl+Shift+3 activates index 2, and
                                  // Ctrl+Shift+4 does nothing because 3 is less than 4.
                                  if (shown.size() >= number)
                                      model.terminals().activate(shown.at(number - 1));
                              });
    menu.items << Item::separator();

    menu.items << Item{.kind = Item::Kind::section, .title = text(L10N_NOOP("Editor"))};
    Item show = command(QStringLiteral("showEditor"), text(L10N_NOOP("Show Editor")), {}, console,
                        [](ConsoleModel &model) { model.setEditorHidden(false); });
    // Computed once per build, so opening the first editor or closing the last shows in the menu
    // only after a rebuild.
    show.enabled = console && !console->editors().isEmpty();
    menu.items << show;

    struct Fold
    {
        CodeFold fold;
        const char *id;
        const char *title;
        const char *shortcut;
    };
    // Not Ctrl+Alt(+Shift) with the arrows: GNOME and openbox switch workspaces with those, so
    // they never reach the window.
    static const std::array<Fold, 4> folds{{
        {CodeFold::fold, "fold", L10N_NOOP("Fold"), "Ctrl+Alt+["},
        {CodeFold::unfold, "unfold", L10N_NOOP("Unfold"), "Ctrl+Alt+]"},
        {CodeFold::foldAll, "foldAll", L10N_NOOP("Fold All"), "Ctrl+Alt+Shift+["},
        {CodeFold::unfoldAll, "unfoldAll", L10N_NOOP("Unfold All"), "Ctrl+Alt+Shift+]"},
    }};
    // Gives the code view that folding applies to, or null. The local shared pointer ends with the
    // call, so the raw result is for immediate use and must not be stored.
    const auto folding = [](ConsoleModel &model) -> CodeFolding * {
        if (model.editorHidden())
            return nullptr;
        const std::shared_ptr<ConsoleEditor> editor = model.editor();
        return editor ? editor->folding() : nullptr;
    };
    for (const Fold &fold : folds) {
        Item item = command(QString::fromLatin1(fold.id), text(fold.title), QString::fromLatin1(fold.shortcut), console,
                            [folding, which = fold.fold](ConsoleModel &model) {
                                // Asked again on running, because the editor may have been hidden,
                                // closed or switched since the enabled state was computed.
                                if (CodeFolding *view = folding(model))
                                    view->apply(which);
                            });
        item.scope = Item::Scope::editor;
        // Off with no model, a hidden editor or no active tab, and while the tab has no code view.
        item.enabled = console && folding(*console);
        // The null test of console has to come first, in the line above, as folding dereferences
        // the model.
        menu.items << item;
    }
    return menu;
}

// Searches depth first, testing an item before its children, so the first match in menu order wins
// if an id occurs twice. Separators and headings have no id; the isEmpty test keeps a search for
// an empty id from returning one of them.
const ConsoleMenuItem *findIn(const QList<ConsoleMenuItem> &items, const QString &id)
{
    for (const ConsoleMenuItem &item : items) {
        if (!item.id.isEmpty() && item.id == id)
            return &item;
        if (const ConsoleMenuItem *inner = findIn(item.items, id))
            return inner;
    }
    return nullptr;
}

// Adds a parent before its children and keeps menu order. Disabled items and editor-scoped ones
// are included, so the receiver has to consider enabled and scope itself.
void collectShortcuts(const QList<ConsoleMenuItem> &items, QList<const ConsoleMenuItem *> &out)
{
    for (const ConsoleMenuItem &item : items) {
        if (!item.shortcut.isEmpty())
            out << &item;
        collectShortcuts(item.items, out);
    }
}

}

QList<ConsoleMenu> menus(ConsoleModel *console, const Actions &actions)
{
    return {applicationMenu(actions), fileMenu(console), agentMenu(console, actions), viewMenu(console)};
}

// The result points into the given list. Keep that list in a variable: with find(menus(...), id)
// the table is destroyed at the end of the statement and the pointer dangles.
const ConsoleMenuItem *find(const QList<ConsoleMenu> &menus, const QString &id)
{
    for (const ConsoleMenu &menu : menus)
        if (const ConsoleMenuItem *item = findIn(menu.items, id))
            return item;
    return nullptr;
}

QList<const ConsoleMenuItem *> shortcutItems(const QList<ConsoleMenu> &menus)
{
    QList<const ConsoleMenuItem *> out;
    // The loop variable must stay a reference, since pointers to a copied menu's items could
    // outlive that copy.
    for (const ConsoleMenu &menu : menus)
        collectShortcuts(menu.items, out);
    return out;
}

}

#include "moc_ConsoleCommandTable.cpp"
