/*
 * Builds the console's menu table over a test console, runs items by their string ids and checks
 * the effect on the model, the store or recorded callbacks. The Commands fixture builds the menus
 * anew for each lookup, so an expectation about an enabled, checked or listed item reads the state
 * of that moment. Tests that need a model call build() first; projects and stored defaults are put
 * in place before that call. The last test covers the target that holds a model and passes on its
 * changes.
 */
#include "ConsoleModelTesting.h"

#include "Console/Root/ConsoleCommandTable.h"
#include "Settings/Preferences.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace ConsoleCommandTableTests {

using namespace ConsoleModelTesting;

// The callbacks this fixture hands out capture its address, so it must stay in place for as long
// as the model or a menu can call them.
struct Commands : Console
{
    QStringList updateChecks;
    QList<QUrl> opened;
    // Holds the very objects the factory returned, in order of creation, so a test can change an
    // editor after its tab has opened and the model sees the change.
    QList<std::shared_ptr<FoldingEditor>> editors;

    Commands()
    {
        // The editor is made from the path alone; the other two arguments are ignored.
        makeEditor = [this](const QString &path, const QString &, std::optional<int>) {
            auto editor = std::make_shared<FoldingEditor>(path);
            editors << editor;
            return editor;
        };
    }

    ConsoleCommandTable::Actions actions()
    {
        // Both actions write into this fixture's lists, so choosing an item opens no browser and a
        // test can count the calls.
        return {.checkForUpdates = [this] { updateChecks << QStringLiteral("checked"); },
                .openURL = [this](const QUrl &url) { opened << url; }};
    }
    // Before build() the model pointer is null, and the table is then built without a model.
    QList<ConsoleMenu> menus() { return ConsoleCommandTable::menus(model.get(), actions()); }
    // The reference points into m_last, so it holds only until the next call of item() replaces
    // that list.
    const ConsoleMenuItem &item(const QString &id)
    {
        m_last = menus();
        const ConsoleMenuItem *found = ConsoleCommandTable::find(m_last, id);
        // An unknown id throws, which fails the test with the id in the message instead of
        // dereferencing null.
        if (!found)
            throw std::runtime_error(("no item " + id).toStdString());
        return *found;
    }
    // Runs the item without looking at its enabled flag, so a test can also check that a disabled
    // item does nothing.
    void choose(const QString &id) { item(id).run(); }
    // The temporary list lives until the end of the expression, which is long enough because the
    // pointer is only compared with null.
    bool has(const QString &id) { return ConsoleCommandTable::find(menus(), id) != nullptr; }
    QString agentTitle() { return menus().at(2).title; }
    // The agent menu as titles, "-" for a separator, submenus by title.
    QStringList agentItems()
    {
        QStringList titles;
        // The list is kept in a local because looping over menus().at(2).items directly would
        // destroy the temporary before the first round in C++ before C++23.
        const QList<ConsoleMenu> all = menus();
        for (const ConsoleMenuItem &entry : all.at(2).items)
            titles << (entry.kind == ConsoleMenuItem::Kind::separator ? QStringLiteral("-") : entry.title);
        return titles;
    }
    // The destructor of the QFile closes it on return, so the text is written out before the
    // caller opens the path.
    QString file(const QString &root, const QString &name)
    {
        const QString path = QDir(root).filePath(name);
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write("text\n");
        return path;
    }

private:
    // Keeps alive the menus that the last reference from item() points into.
    QList<ConsoleMenu> m_last;
};

TEST(ConsoleCommandTable, WithoutAModelTheAgentMenuIsEmptyAndEveryConsoleItemDoesNothing)
{
    Commands commands;
    const QList<ConsoleMenu> menus = commands.menus();
    // Stops the test here on a wrong count, as the fixed indexes below would be out of range.
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus.at(1).title, "File");
    EXPECT_EQ(menus.at(2).title, "Agent");
    EXPECT_TRUE(menus.at(2).items.isEmpty());
    EXPECT_EQ(menus.at(3).title, "View");
    // Nothing to act on: each item runs without effect (and without a crash).
    for (const ConsoleMenu &menu : menus)
        for (const ConsoleMenuItem &entry : menu.items)
            if (entry.kind == ConsoleMenuItem::Kind::command && entry.id != "checkForUpdates")
                entry.run();
    EXPECT_FALSE(ConsoleCommandTable::find(menus, "showEditor")->enabled);
    for (const char *id : {"fold", "unfold", "foldAll", "unfoldAll"})
        EXPECT_FALSE(ConsoleCommandTable::find(menus, QLatin1String(id))->enabled) << id;
    // The update item is the application's and works all the same.
    commands.choose("checkForUpdates");
    // The loop above skipped this id, so the one entry comes from choose().
    EXPECT_EQ(commands.updateChecks.size(), 1);
}

TEST(ConsoleCommandTable, TheAgentMenuHasOnlyTheCommandsTheAgentKnows)
{
    Commands commands;
    ConsoleModel &model = commands.build();
    // This is a copy, so the shortened command list leaves the built-in catalog as it is.
    AITool tool = *AITool::find("claude");
    tool.commands = {{"init", "/init"}, {"review", "/review-pr"}};
    // The changed copy is set directly, since select() takes just an id and could not carry it.
    model.tools().active.set(tool);

    EXPECT_EQ(commands.agentTitle(), "Claude Commands");
    // The text in brackets is the tool's own command: review shows /review-pr here, but /review
    // for Codex further down.
    EXPECT_EQ(commands.agentItems(),
              (QStringList{"Initialize Project (/init)", "Review (/review-pr)", "-", "Start Claude Code",
                           "Claude Code Setup Guide…", "-", "Switch AI Tool"}));
    EXPECT_EQ(commands.item("agent.init").shortcut, "Ctrl+Shift+I");
    EXPECT_FALSE(commands.has("agent.commit"));

    // A command goes to the agent's terminal, after clearing its line.
    TerminalSession *agent = model.terminals().create({.aiTool = QStringLiteral("claude")});
    // Set by hand, since this test runs no detection pass that would mark the agent as running.
    agent->setAiToolRunning(true);
    commands.choose("agent.review");
    // \x15 is Ctrl+U and \r is Enter. The slash also ends the hex escape: a command starting with
    // a hex digit, such as c, would be read as part of it.
    EXPECT_EQ(FakeStore::port(agent).typed, QStringList{QStringLiteral("\x15/review-pr\r")});

    // The full table of another agent, in table order.
    model.tools().select("codex");
    EXPECT_EQ(commands.agentItems().mid(0, 4), (QStringList{"Review (/review)", "Switch Model (/model)",
                                                            "Permissions (/permissions)", "Help (/help)"}));
}

TEST(ConsoleCommandTable, TheSetupGuideOpensOnlyAnAddress)
{
    Commands commands;
    ConsoleModel &model = commands.build();
    // No tool is selected first, so the comparison relies on Claude being the active tool after
    // build().
    AITool tool = *AITool::find("claude");
    commands.choose("setupGuide");
    ASSERT_EQ(commands.opened.size(), 1);
    EXPECT_EQ(commands.opened.first(), QUrl(tool.docsURL));

    for (const char *docs : {"", "not an address", "https://"}) {
        tool.docsURL = QLatin1String(docs);
        model.tools().active.set(tool);
        commands.choose("setupGuide");
        EXPECT_EQ(commands.opened.size(), 1) << docs;
    }
}

TEST(ConsoleCommandTable, ChoosingAToolSelectsItAndTheActiveOneStays)
{
    Commands commands;
    ConsoleModel &model = commands.build();
    EXPECT_EQ(commands.item("tool.claude").checked, true);
    EXPECT_EQ(commands.item("tool.codex").checked, false);

    // Choosing the tool that is already active must not switch it off, although the item carries a
    // check mark.
    commands.choose("tool.claude");
    EXPECT_EQ(model.tools().active.value().id, "claude");
    EXPECT_EQ(commands.item("tool.claude").checked, true);

    commands.choose("tool.codex");
    EXPECT_EQ(model.tools().active.value().id, "codex");
    EXPECT_EQ(commands.item("tool.codex").checked, true);
    EXPECT_EQ(commands.item("tool.claude").checked, false);
}

TEST(ConsoleCommandTable, UntrackedToolsGetTheirOwnSectionOnlyWhenSomeAreTracked)
{
    Commands commands;
    ConsoleModel &model = commands.build();
    // Lists the submenu's titles with section headings in brackets. The loop walks m_last, so its
    // body must not call item().
    const auto sections = [&] {
        QStringList found;
        for (const ConsoleMenuItem &entry : commands.item("switchTool").items)
            found << (entry.kind == ConsoleMenuItem::Kind::section ? "[" + entry.title + "]" : entry.title);
        return found;
    };
    EXPECT_FALSE(sections().join(',').contains("[Usage not tracked]"));
    // With nothing tracked there is one entry for each built-in tool and no heading.
    EXPECT_EQ(sections().size(), AITool::builtIn().size());

    UserDefaults defaults(commands.folder.filePath("preferences.json"));
    Preferences preferences(defaults);
    preferences.setConnected(true, "codex-work");
    preferences.providerOrder.set({"codex-work"});
    model.tools().attach(preferences);
    // Codex first (its account leads the order), then the others without a switched-on account.
    for (const QString &id : preferences.connectedProviders.value())
        if (id != "codex-work")
            preferences.setConnected(false, id);
    // The tools may follow the preferences only once events are processed, so the test waits for
    // the count before it reads the menu.
    ASSERT_TRUE(Testing::pumpUntil([&] { return model.tools().trackedCount.value() == 1; }));
    Testing::drain();
    ASSERT_EQ(model.tools().untrackedStart(), 1);
    const QStringList listed = sections();
    // One entry more than the catalog, for the heading. With untrackedStart() at 1 it comes after
    // the first tool: Codex at 0, the heading at 1, Claude at 2.
    ASSERT_EQ(listed.size(), AITool::builtIn().size() + 1);
    EXPECT_EQ(listed.at(0), "Codex CLI");
    EXPECT_EQ(listed.at(1), "[Usage not tracked]");
    EXPECT_EQ(listed.at(2), "Claude Code");
}

TEST(ConsoleCommandTable, LocalModelsAreListedWhenThereAreAnyAndStartTheirCommand)
{
    Commands commands;
    ConsoleModel &model = commands.build();
    QList<ShellEscape::Command> started;
    // The hook records the command instead of running it, so the test doesn't need ollama.
    model.tools().startLocal = [&](const ShellEscape::Command &command) { started << command; };
    // With no local models the submenu itself is absent, not just empty.
    EXPECT_FALSE(commands.has("localModels"));

    const ShellEscape::Command llama{{}, {"ollama", "run", "llama3"}};
    model.tools().localModels.set({{.id = "ollama-llama", .title = "llama3", .command = llama, .glyph = std::nullopt}});
    EXPECT_EQ(commands.item("localModels").items.size(), 1);
    EXPECT_EQ(commands.item("local.ollama-llama").title, "llama3");
    commands.choose("local.ollama-llama");
    EXPECT_EQ(started, QList<ShellEscape::Command>{llama});
}

TEST(ConsoleCommandTable, TerminalItemsActivateOnlyATerminalThatExists)
{
    Commands commands;
    ConsoleModel &model = commands.build();
    TerminalSessionStore &store = model.terminals();
    // build() has already opened one terminal, so the one created next is number 2.
    ASSERT_EQ(store.visible().size(), 1);
    TerminalSession *second = store.create({});
    store.activate(store.visible().first());

    // The ids count from 1 and two terminals exist, so number 3 has no target and the active
    // terminal stays.
    commands.choose("terminal.3");
    EXPECT_EQ(store.active(), store.visible().first());
    commands.choose("terminal.2");
    EXPECT_EQ(store.active(), second);

    TerminalSession *third = store.create({});
    store.activate(store.visible().first());
    commands.choose("terminal.3");
    EXPECT_EQ(store.active(), third);
    // The item for a ninth terminal is in the table with its shortcut although only three
    // terminals are open.
    EXPECT_EQ(commands.item("terminal.9").shortcut, "Ctrl+Shift+9");
}

TEST(ConsoleCommandTable, NewAndCloseTerminalActOnTheStoreAndARefusalIsToasted)
{
    Commands commands;
    ConsoleModel &model = commands.build();
    commands.choose("newTerminal");
    EXPECT_EQ(model.terminals().visible().size(), 2);
    EXPECT_EQ(commands.store->requests.last().folder, std::nullopt);
    EXPECT_EQ(commands.store->requests.last().command, std::nullopt);

    // From here on the store refuses to create terminals, so the count below stays at 2 and the
    // reason becomes the toast's text.
    commands.store->refusal = QStringLiteral("At most 8 terminals per project.");
    commands.choose("newTerminal");
    EXPECT_EQ(model.terminals().visible().size(), 2);
    ASSERT_TRUE(commands.toast());
    EXPECT_EQ(commands.toast()->text, "At most 8 terminals per project.");
    EXPECT_FALSE(commands.toast()->success);

    // The id is read before closing, because afterwards another terminal is active, if any.
    const QString active = model.terminals().active()->id();
    commands.choose("closeTerminal");
    EXPECT_EQ(commands.store->closed, QStringList{active});
    // Two terminals were open: the first choice above closed one, this one closes the other, and
    // the third finds none.
    commands.choose("closeTerminal");
    commands.choose("closeTerminal");
    EXPECT_EQ(commands.store->closed.size(), 2) << "nothing left to close";
}

TEST(ConsoleCommandTable, ViewItemsToggleTheSidebarGridAndPanels)
{
    Commands commands;
    ConsoleModel &model = commands.build();
    commands.choose("toggleSidebar");
    EXPECT_FALSE(model.sidebarVisible());
    commands.choose("toggleSidebar");
    EXPECT_TRUE(model.sidebarVisible());

    commands.choose("toggleGrid");
    EXPECT_EQ(model.terminals().viewMode(), TerminalSessionRules::ViewMode::grid);
    commands.choose("toggleGrid");
    EXPECT_EQ(model.terminals().viewMode(), TerminalSessionRules::ViewMode::tabs);
    // One save for each of the two grid switches; the sidebar toggles before them add none.
    EXPECT_EQ(commands.store->layoutSaves, 2);

    commands.choose("sourceControl");
    EXPECT_EQ(model.panel(), ConsoleModel::Panel::git);
    commands.choose("savedPrompts");
    EXPECT_EQ(model.panel(), ConsoleModel::Panel::prompts);
    // Choosing the item of the open panel closes it, while choosing another panel's item replaces
    // the open one, as with git and prompts above.
    commands.choose("savedPrompts");
    EXPECT_EQ(model.panel(), std::nullopt);
    commands.choose("skills");
    EXPECT_EQ(model.panel(), ConsoleModel::Panel::skills);
}

TEST(ConsoleCommandTable, PreviousAndNextProjectWrapAround)
{
    Commands commands;
    const QString a = commands.project(QStringLiteral("a"));
    const QString b = commands.project(QStringLiteral("b"));
    ConsoleModel &model = commands.build();
    // With two projects next and previous both lead to the other one, so a step past either end
    // has to come round to the far side.
    commands.choose("nextProject");
    EXPECT_EQ(model.workspace().currentProject(), a);
    commands.choose("previousProject");
    EXPECT_EQ(model.workspace().currentProject(), b);
    commands.choose("nextProject");
    EXPECT_EQ(model.workspace().currentProject(), a);
}

TEST(ConsoleCommandTable, ShowEditorAndTheFoldItemsFollowTheEditorTabs)
{
    Commands commands;
    const QString root = commands.project(QStringLiteral("project"));
    // Stored before build() so that the model starts in this project.
    commands.defaults->set(QStringLiteral("quib.lastProject"), root);
    ConsoleModel &model = commands.build();
    const auto enabled = [&](const char *id) { return commands.item(QLatin1String(id)).enabled; };

    EXPECT_FALSE(enabled("showEditor"));
    model.openFile(commands.file(root, "main.cpp"));
    // Guards the first() below, which needs the editor that openFile() has just made.
    ASSERT_EQ(model.editors().size(), 1);
    EXPECT_TRUE(enabled("showEditor"));
    // The tab has no code view yet: the fold items stay off.
    EXPECT_FALSE(enabled("fold"));

    FoldingEditor &editor = *commands.editors.first();
    // The flag is set on the editor the tab already holds, and the next lookup rebuilds the table
    // and reads it.
    editor.hasCodeView = true;
    for (const char *id : {"fold", "unfold", "foldAll", "unfoldAll"})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_EQ(commands.item("fold").scope, ConsoleMenuItem::Scope::editor);
    commands.choose("fold");
    commands.choose("unfold");
    commands.choose("foldAll");
    commands.choose("unfoldAll");
    EXPECT_EQ(editor.folds, (QList<CodeFold>{CodeFold::fold, CodeFold::unfold, CodeFold::foldAll, CodeFold::unfoldAll}));

    // Hidden behind the terminals: no folding, even with tabs open; Show Editor brings it back.
    model.setEditorHidden(true);
    for (const char *id : {"fold", "unfold", "foldAll", "unfoldAll"})
        EXPECT_FALSE(enabled(id)) << id;
    commands.choose("fold");
    // choose() ran the disabled item, yet the count stays at the four folds from above.
    EXPECT_EQ(editor.folds.size(), 4);
    EXPECT_TRUE(enabled("showEditor"));
    commands.choose("showEditor");
    EXPECT_FALSE(model.editorHidden());
    // Folding is back without touching hasCodeView again, so hiding the editor did not lose its
    // state.
    EXPECT_TRUE(enabled("fold"));
}

TEST(ConsoleCommandTable, TheTargetRepublishesTheModelItHoldsAndOnlyThatOne)
{
    Commands commands;
    ConsoleModel &model = commands.build();
    ConsoleCommandsTarget target;
    QSignalSpy changed(&target, &ConsoleCommandsTarget::changed);
    EXPECT_EQ(target.console(), nullptr);

    target.setConsole(&model);
    EXPECT_EQ(target.console(), &model);
    // Lets pending events run before the spy is cleared, so that late signals from setConsole()
    // are not counted for the change below.
    Testing::drain();
    changed.clear();
    model.setSidebarVisible(false);
    // At least one, as a sidebar change may be announced more than once; the local models below
    // must give exactly one.
    EXPECT_GE(changed.size(), 1);
    changed.clear();
    model.tools().localModels.set({{.id = "x", .title = "x", .command = {{}, {"x"}}, .glyph = std::nullopt}});
    EXPECT_EQ(changed.size(), 1);

    target.setConsole(nullptr);
    // Cleared after the model is let go, because that step may itself emit a signal.
    changed.clear();
    model.setSidebarVisible(true);
    // Both calls change a value, from hidden to visible and from one model to none, so a
    // connection left behind would show up in the spy.
    model.tools().localModels.set({});
    EXPECT_EQ(changed.size(), 0);

    // A model that goes away leaves the target empty.
    target.setConsole(&model);
    // The model is destroyed while the target still holds it. The reference named model dangles
    // from here on and must not be used.
    commands.model.reset();
    EXPECT_EQ(target.console(), nullptr);
}

}
