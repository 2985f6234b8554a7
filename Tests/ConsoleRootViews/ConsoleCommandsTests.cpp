/*
 * Drives the menu bar commands against a real console model, in a live window holding a terminal
 * view and a plain text editor pane. Window sets up everything except the model; a test calls
 * build() and hands the result to the target, and titles, items and enabled states follow from
 * there. Tests look actions up by string id, trigger them or send key presses, then read the
 * model, the menu texts or signal spies. Shortcuts depend on the active window and the focused
 * widget, so the fixture pumps the event loop after asking for either.
 */
#include "../ConsoleModel/ConsoleModelTesting.h"

#include "Console/Root/ConsoleCommandTable.h"
#include "Console/Root/Views/ConsoleCommands.h"
#include "Platform/Terminal/Views/TerminalView.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Printers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

namespace ConsoleCommandsTests {

using namespace ConsoleModelTesting;

// A console window as the user has it: the menu bar over a real terminal view and an editor
// pane, the window active, the commands over a real console model.
struct Window : Console
{
    // Project directory. Files a test opens are created under it, because the console refuses
    // paths outside the project.
    QString root;
    // Editors handed out by makeEditor, shared with whoever asked for them, so a test can read the
    // folds recorded on them afterwards.
    QList<std::shared_ptr<FoldingEditor>> editors;
    // Declared before window, so it is destroyed after the window and its menu bar, on which the
    // commands that refer to it were built.
    ConsoleCommandsTarget target;
    QMainWindow window;
    TerminalView *terminal = new TerminalView;
    QPlainTextEdit *editorPane = new QPlainTextEdit;
    ConsoleCommands *commands = nullptr;
    int updateChecks = 0;

    Window()
    {
        root = project(QStringLiteral("project"));
        // Stored before a test calls build(), so the value is already there when the model is
        // made.
        defaults->set(QStringLiteral("quib.lastProject"), root);
        // Each path the model opens gets a FoldingEditor that claims a code view. Keeping a second
        // reference in editors lets a test see which folds the commands asked for.
        makeEditor = [this](const QString &path, const QString &, std::optional<int>) {
            auto editor = std::make_shared<FoldingEditor>(path);
            editor->hasCodeView = true;
            editors << editor;
            return editor;
        };
        auto *split = new QSplitter;
        split->addWidget(terminal);
        split->addWidget(editorPane);
        // The window takes ownership of the splitter, which already owns the terminal and the
        // editor pane, so the raw pointers need no delete.
        window.setCentralWidget(split);
        commands = new ConsoleCommands(*window.menuBar(), target, {.checkForUpdates = [this] { ++updateChecks; }});
        // The fold shortcuts are meant to work only inside this widget, which is why the commands
        // have to be told about it.
        commands->setEditorWidget(editorPane);
        window.resize(800, 500);
        window.show();
        window.activateWindow();
        // Activation arrives through the event loop. Without this wait the first key press could
        // come before the window is active, and shortcuts would not fire.
        Testing::pumpUntil([this] { return QApplication::activeWindow() == &window; });
    }

    // Reads the menus afresh on each call, so a test can poll it until a title changes.
    QStringList titles() const
    {
        QStringList found;
        for (QMenu *menu : commands->menus())
            found << menu->title();
        return found;
    }
    // Found by position (Quibcrest, File, Agent, View), since its title changes with the active
    // agent.
    QMenu *agentMenu() const { return commands->menus().at(2); }
    QStringList agentItems() const
    {
        // Separators become "-", so an expected list checks the grouping as well as the texts.
        QStringList found;
        for (QAction *action : agentMenu()->actions())
            found << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return found;
    }
    // Every command of the bar, through submenus.
    QList<QAction *> allActions() const
    {
        QList<QAction *> found;
        // A std::function, because the lambda has to call itself. An action that opens a submenu
        // is not listed itself, only the commands below it.
        std::function<void(QMenu *)> walk = [&](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->menu())
                    walk(action->menu());
                else if (!action->isSeparator())
                    found << action;
            }
        };
        for (QMenu *menu : commands->menus())
            walk(menu);
        return found;
    }
    void focus(QWidget *widget)
    {
        widget->setFocus();
        Testing::pumpUntil([widget] { return widget->hasFocus(); });
    }
};

// Starts without a model, then attaches one, and checks that the same menu bar picks up the
// agent's items and the editor's state.
TEST(ConsoleCommands, TheMenusFollowTheModelTheTargetHolds)
{
    Window window;
    EXPECT_EQ(window.titles(), (QStringList{"Quibcrest", "File", "Agent", "View"}));
    EXPECT_TRUE(window.agentMenu()->actions().isEmpty());
    // Without a model the items are there, and do nothing.
    window.commands->action("newTerminal")->trigger();
    window.commands->action("toggleSidebar")->trigger();
    EXPECT_FALSE(window.commands->action("showEditor")->isEnabled());
    // Needs no model: it runs the callback given to the commands when they were constructed.
    window.commands->action("checkForUpdates")->trigger();
    EXPECT_EQ(window.updateChecks, 1);

    ConsoleModel &model = window.build();
    window.target.setConsole(&model);
    // Read straight after setConsole() with no pumping, so attaching a model has to fill the agent
    // menu at once.
    EXPECT_EQ(window.titles().at(2), "Claude Commands");
    EXPECT_EQ(window.agentItems(),
              (QStringList{"Initialize Project (/init)", "Commit Changes (/commit)", "Review (/review-pr)",
                           "Help (/help)", "-", "Start Claude Code", "Claude Code Setup Guide…", "-",
                           "Switch AI Tool"}));
    // Counted before and after, so the check does not depend on how many terminals a fresh model
    // shows.
    const qsizetype before = model.terminals().visible().size();
    window.commands->action("newTerminal")->trigger();
    EXPECT_EQ(model.terminals().visible().size(), before + 1);

    // Enabled states follow the model's editor tabs.
    EXPECT_FALSE(window.commands->action("showEditor")->isEnabled());
    EXPECT_FALSE(window.commands->action("fold")->isEnabled());
    QFile file(QDir(window.root).filePath("main.cpp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    model.openFile(file.fileName());
    EXPECT_TRUE(window.commands->action("showEditor")->isEnabled());
    EXPECT_TRUE(window.commands->action("fold")->isEnabled());
    // The tab stays open while the editor is hidden, yet folding is disabled; showEditor then
    // clears the hidden flag on the model.
    model.setEditorHidden(true);
    EXPECT_FALSE(window.commands->action("fold")->isEnabled());
    window.commands->action("showEditor")->trigger();
    EXPECT_FALSE(model.editorHidden());
}

TEST(ConsoleCommands, AnotherLanguageRetitlesTheMenusAndTheirItems)
{
    // Comes before the window, so the menus are first built in English whatever the machine's
    // language is.
    Testing::AppLanguageScope language(QStringLiteral("en"));
    // No model yet: nothing but the language change can retitle them.
    Window window;
    ASSERT_EQ(window.commands->action("newTerminal")->text(), "New Terminal");

    L10n::apply(AppLanguage::german);
    ASSERT_TRUE(Testing::pumpUntil([&] { return window.titles().at(1) == "Datei"; }));
    // The wait above polled one title; the others are read directly, so they must have changed in
    // the same pass.
    EXPECT_EQ(window.titles().at(3), "Ansicht");
    EXPECT_EQ(window.commands->action("newTerminal")->text(), "Neues Terminal");
    EXPECT_EQ(window.commands->action("terminal.2")->text(), "Terminal 2");
    EXPECT_EQ(window.commands->action("checkForUpdates")->text(), "Nach Updates suchen…");
}

TEST(ConsoleCommands, ChoosingAnAgentKeepsTheChosenOneMarkedAndRebuildsItsMenu)
{
    Window window;
    ConsoleModel &model = window.build();
    window.target.setConsole(&model);
    // This pointer is used only until the agent changes. After that the actions are looked up by
    // id again, since the rebuilt menu may hold new ones.
    QAction *claude = window.commands->action("tool.claude");
    ASSERT_TRUE(claude);
    ASSERT_TRUE(claude->isChecked());

    // The toggle flips itself when chosen; the active agent stays and so does its mark.
    claude->trigger();
    EXPECT_EQ(model.tools().active.value().id, "claude");
    EXPECT_TRUE(claude->isChecked());

    window.commands->action("tool.codex")->trigger();
    EXPECT_EQ(model.tools().active.value().id, "codex");
    // The menu is rebuilt once the choice has run.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !window.commands->action("agent.init"); }));
    // The wait above ended when agent.init was gone, an item the Claude menu had. Codex's own
    // items start with the review command instead.
    EXPECT_EQ(window.titles().at(2), "Codex Commands");
    EXPECT_EQ(window.agentItems().first(), "Review (/review)");
    EXPECT_TRUE(window.commands->action("tool.codex")->isChecked());
    EXPECT_FALSE(window.commands->action("tool.claude")->isChecked());
}

// Keys a program in the terminal needs: control characters, the escape and separator keys,
// Alt (meta) combinations, and the terminal's own copy and paste.
QList<QKeyCombination> terminalKeys()
{
    // Gives 133 combinations: 26 letters with three modifier sets (78), 10 digits with two (20),
    // 11 other keys with three (33), and copy and paste. Ctrl+Alt with a digit is not among them,
    // so a shortcut of that form would not be caught here.
    QList<QKeyCombination> keys;
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
        keys << QKeyCombination(Qt::ControlModifier, Qt::Key(key));
        keys << QKeyCombination(Qt::AltModifier, Qt::Key(key));
        keys << QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key(key));
    }
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key) {
        keys << QKeyCombination(Qt::ControlModifier, Qt::Key(key));
        keys << QKeyCombination(Qt::AltModifier, Qt::Key(key));
    }
    for (Qt::Key key : {Qt::Key_BracketLeft, Qt::Key_BracketRight, Qt::Key_Backslash, Qt::Key_Space, Qt::Key_Tab,
                        Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        keys << QKeyCombination(Qt::ControlModifier, key) << QKeyCombination(Qt::AltModifier, key)
             << QKeyCombination(Qt::ControlModifier | Qt::AltModifier, key);
    keys << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C)
         << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_V);
    return keys;
}

// First checks that shortcuts are distinct, then sends the terminal's keys expecting no command,
// then sends each shortcut expecting just its own command.
TEST(ConsoleCommands, NoShortcutTakesAKeyFromAFocusedTerminalAndNoTwoShareOne)
{
    Window window;
    ConsoleModel &model = window.build();
    window.target.setConsole(&model);
    // An open file enables the fold commands. A disabled action ignores its shortcut, so without
    // this the fold keys would go untested.
    QFile file(QDir(window.root).filePath("main.cpp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    model.openFile(file.fileName());
    ASSERT_TRUE(window.commands->action("fold")->isEnabled());

    QHash<QKeySequence, QString> owners;
    QList<QAction *> withKeys;
    for (QAction *action : window.allActions()) {
        if (action->shortcut().isEmpty())
            continue;
        withKeys << action;
        // Qt treats a sequence shared by two active actions as ambiguous and triggers neither, so
        // a duplicate would silence both commands.
        EXPECT_FALSE(owners.contains(action->shortcut()))
            << action->text().toStdString() << " shares " << owners.value(action->shortcut()).toStdString();
        owners.insert(action->shortcut(), action->text());
    }
    // Guards the loops below: if the menu walk found few or no shortcuts, they would pass without
    // checking much.
    ASSERT_GE(withKeys.size(), 20);
    for (const char *id : {"fold", "unfold", "foldAll", "unfoldAll"})
        EXPECT_EQ(window.commands->action(QLatin1String(id))->shortcutContext(), Qt::WidgetWithChildrenShortcut) << id;

    // QSignalSpy can be neither copied nor moved, so the vector holds pointers. Actions without a
    // shortcut are watched too, to notice a key that triggers the wrong one.
    std::vector<std::pair<QAction *, std::unique_ptr<QSignalSpy>>> spies;
    for (QAction *action : window.allActions())
        spies.push_back({action, std::make_unique<QSignalSpy>(action, &QAction::triggered)});
    // Names the actions triggered since the previous call and resets the spies, so each key press
    // is judged on its own.
    const auto fired = [&] {
        QStringList names;
        for (const auto &[action, spy] : spies)
            if (!spy->isEmpty())
                names << action->text();
        for (const auto &[action, spy] : spies)
            spy->clear();
        return names;
    };

    window.focus(window.terminal);
    for (const QKeyCombination key : terminalKeys()) {
        QTest::keyClick(window.terminal, key.key(), key.keyboardModifiers());
        EXPECT_EQ(fired(), QStringList()) << QKeySequence(key).toString().toStdString();
    }

    // The console's own keys still work from the terminal; the editor's only in the editor.
    for (QAction *action : withKeys) {
        // Only the first key of the sequence is sent, so the check assumes shortcuts of a single
        // key combination.
        const QKeyCombination key = action->shortcut()[0];
        const bool editorOnly = action->shortcutContext() == Qt::WidgetWithChildrenShortcut;
        // Focus is set again on each round, because the command before may have moved it.
        window.focus(window.terminal);
        QTest::keyClick(window.terminal, key.key(), key.keyboardModifiers());
        EXPECT_EQ(fired(), editorOnly ? QStringList() : QStringList{action->text()})
            << action->shortcut().toString().toStdString();
        if (editorOnly) {
            window.focus(window.editorPane);
            QTest::keyClick(window.editorPane, key.key(), key.keyboardModifiers());
            EXPECT_EQ(fired(), QStringList{action->text()}) << action->shortcut().toString().toStdString();
        }
        // Some commands move the focus (a new terminal, a dialog declined): settle before the next.
        Testing::drain();
        if (QApplication::activeWindow() != &window.window) {
            window.window.activateWindow();
            Testing::pumpUntil([&] { return QApplication::activeWindow() == &window.window; });
        }
    }
    ASSERT_FALSE(window.editors.isEmpty());
    // One entry per fold command, in menu order. A second entry would mean that a press in the
    // terminal had reached the editor as well.
    EXPECT_EQ(window.editors.first()->folds,
              (QList<CodeFold>{CodeFold::fold, CodeFold::unfold, CodeFold::foldAll, CodeFold::unfoldAll}));
}

}
