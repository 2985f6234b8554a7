/*
 * Checks how the console's model ties stored settings, projects, panels and terminals together,
 * with fakes around it that record what they are told. Where a test needs settings or projects, it
 * puts them in place before build(), which reads them while it makes the model; it then calls the
 * model or fires a fake's hook and compares the records. Answers to questions are queued before
 * the call that asks, and a question with none queued counts as cancelled. Delayed writes run when
 * the fixture's clock is advanced, while work left to the event loop needs pumpUntil or drain.
 */
#include "ConsoleModelTesting.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace ConsoleModelTests {

using namespace ConsoleModelTesting;

TEST(ConsoleModel, AFirstStartHasTheDefaultsAndOneTerminalWithoutAProject)
{
    Console console;
    ConsoleModel &model = console.build();

    EXPECT_EQ(model.panel(), std::nullopt);
    EXPECT_TRUE(model.sidebarVisible());
    EXPECT_EQ(model.sidebarWidth(), 260);
    EXPECT_TRUE(model.editors().isEmpty());
    EXPECT_EQ(model.context(), std::nullopt);
    // An ASSERT, since first() on an empty list is undefined and the next line would not fail
    // cleanly.
    ASSERT_EQ(console.store->sessions().size(), 1);
    EXPECT_EQ(console.store->sessions().first()->project(), std::nullopt);
    // The whole record is compared, not just its last entry, so a second call during launch would
    // fail here as much as a wrong value.
    EXPECT_EQ(console.git->visibility, QList<bool>{false});
    EXPECT_EQ(console.git->projects, (QList<std::optional<QString>>{std::nullopt}));
    EXPECT_EQ(console.files->opened, (QList<std::optional<QString>>{std::nullopt}));
    // Nothing is written back while the settings are read.
    for (const char *key : {"quib.panel", "quib.sidebar.visible", "quib.sidebar.width", "quib.lastProject"})
        EXPECT_FALSE(console.defaults->contains(QLatin1String(key))) << key;
    // The terminals are painted with the theme's colours from the start.
    EXPECT_EQ(console.store->themes.size(), 1);
}

TEST(ConsoleModel, StoredSettingsAreReadByTypeAndTheWidthIsKeptInRange)
{
    struct Case
    {
        QVariant panel;
        QVariant visible;
        QVariant width;
        std::optional<ConsoleModel::Panel> expectedPanel;
        bool expectedVisible;
        double expectedWidth;
    };
    // The third row has the wrong kind of value throughout: "terminal" names no panel, the string
    // "false" is not taken as a bool and "wide" is no number, so the defaults nullopt, true and
    // 260 stand. In the fourth, the integer 0 is not taken as false either, but 100000 is a number
    // and is cut to 480. The last raises 12 to 200. An integer width such as qint64(320) counts as
    // a number.
    const QList<Case> cases{
        {QStringLiteral("git"), false, 300.0, ConsoleModel::Panel::git, false, 300},
        {QStringLiteral("prompts"), true, qint64(320), ConsoleModel::Panel::prompts, true, 320},
        {QStringLiteral("terminal"), QStringLiteral("false"), QStringLiteral("wide"), std::nullopt, true, 260},
        {qint64(1), qint64(0), 100000.0, std::nullopt, true, 480},
        {QStringLiteral("skills"), true, 12.0, ConsoleModel::Panel::skills, true, 200},
    };
    for (const Case &each : cases) {
        // A new console for each row, so no setting or recorded call of one case reaches the next.
        Console console;
        console.defaults->set(QStringLiteral("quib.panel"), each.panel);
        console.defaults->set(QStringLiteral("quib.sidebar.visible"), each.visible);
        console.defaults->set(QStringLiteral("quib.sidebar.width"), each.width);
        ConsoleModel &model = console.build();
        EXPECT_EQ(model.panel(), each.expectedPanel) << each.panel.toString().toStdString();
        EXPECT_EQ(model.sidebarVisible(), each.expectedVisible) << each.visible.toString().toStdString();
        EXPECT_EQ(model.sidebarWidth(), each.expectedWidth) << each.width.toString().toStdString();
        // The source-control panel stored as open makes the git model visible at launch.
        EXPECT_EQ(console.git->visibility, QList<bool>{each.expectedPanel == ConsoleModel::Panel::git});
    }
}

TEST(ConsoleModel, TogglingAPanelStoresItAndClosingItFocusesTheTerminal)
{
    Console console;
    ConsoleModel &model = console.build();
    // Building the model may itself move the focus, so the counts below are relative to this one.
    const int focused = console.store->focusCount;

    model.toggle(ConsoleModel::Panel::git);
    EXPECT_EQ(model.panel(), ConsoleModel::Panel::git);
    EXPECT_EQ(console.defaults->string(QStringLiteral("quib.panel")), QStringLiteral("git"));
    model.toggle(ConsoleModel::Panel::prompts);
    EXPECT_EQ(model.panel(), ConsoleModel::Panel::prompts);
    // Going from one panel straight to another leaves the focus alone; only closing the open panel
    // hands it back to the terminal.
    EXPECT_EQ(console.store->focusCount, focused);
    model.toggle(ConsoleModel::Panel::prompts);
    EXPECT_EQ(model.panel(), std::nullopt);
    EXPECT_FALSE(console.defaults->contains(QStringLiteral("quib.panel")));
    EXPECT_EQ(console.store->focusCount, focused + 1);
    // One entry for the launch and one for each of the three toggles: git opens (true), prompts
    // replaces it (false), prompts closes (false again). The git model is told on each panel
    // change, even when its own visibility stays the same.
    EXPECT_EQ(console.git->visibility, (QList<bool>{false, true, false, false}));

    model.setSidebarVisible(false);
    EXPECT_EQ(console.defaults->boolValue(QStringLiteral("quib.sidebar.visible")), false);
    // A drag's widths are written once the edge rests, and a pending one when the model goes.
    for (double width : {300.0, 320.0, 333.0})
        model.setSidebarWidth(width);
    // The model's own width follows the drag at once; it is just the stored one that waits.
    EXPECT_EQ(model.sidebarWidth(), 333);
    EXPECT_FALSE(console.defaults->contains(QStringLiteral("quib.sidebar.width")));
    console.clock.advance(std::chrono::milliseconds(300));
    EXPECT_EQ(console.defaults->doubleValue(QStringLiteral("quib.sidebar.width")), 333);
    model.setSidebarWidth(340);
    // This destroys the model, so the `model` reference must not be used from here on; the checks
    // below go through the console's other members.
    console.model.reset();
    EXPECT_EQ(console.defaults->doubleValue(QStringLiteral("quib.sidebar.width")), 340);
    // The width written as the model went leaves no timer behind that writes it again.
    console.defaults->set(QStringLiteral("quib.sidebar.width"), 280.0);
    // 280 differs from the 340 written when the model went, so a late write would show up as 340
    // after this advance.
    console.clock.advance(std::chrono::milliseconds(300));
    EXPECT_EQ(console.defaults->doubleValue(QStringLiteral("quib.sidebar.width")), 280);
    EXPECT_EQ(console.clock.pendingCount(), 0);
}

TEST(ConsoleModel, TheLastProjectIsRestoredOnlyWhileItIsListed)
{
    {
        Console console;
        console.project(QStringLiteral("a"));
        const QString b = console.project(QStringLiteral("b"));
        // Stored before build(), because the last project is looked up while the model is made.
        console.defaults->set(QStringLiteral("quib.lastProject"), b);
        ConsoleModel &model = console.build();
        EXPECT_EQ(model.workspace().currentProject(), b);
        EXPECT_EQ(console.store->project(), b);
        EXPECT_EQ(console.git->projects.last(), b);
        EXPECT_EQ(model.prompts().projectPath(), b);
        // The context arrives through the event loop after build() has returned, so it has to be
        // waited for.
        EXPECT_TRUE(Testing::pumpUntil([&] { return model.context().has_value(); }));
        ASSERT_TRUE(model.context().has_value());
        EXPECT_TRUE(model.context()->success);
        // Restoring counts as opening: b, the last in the list, gets its time of opening. The
        // check reads through the optional, so it relies on that time being set.
        EXPECT_FALSE(model.workspace().projects().last().lastOpenedAt->isEmpty());
    }
    {
        Console console;
        console.project(QStringLiteral("a"));
        // This path was never added to the list. The model then starts without a project instead
        // of falling back to a, and erases the setting rather than just ignoring it.
        console.defaults->set(QStringLiteral("quib.lastProject"), console.folder.filePath("gone"));
        ConsoleModel &model = console.build();
        EXPECT_EQ(model.workspace().currentProject(), std::nullopt);
        EXPECT_FALSE(console.defaults->contains(QStringLiteral("quib.lastProject")));
    }
}

TEST(ConsoleModel, SwitchingToAProjectWithoutTerminalsOpensOneEvenAtTheLimitItCompletes)
{
    Console console;
    const QString a = console.project(QStringLiteral("a"));
    const QString b = console.project(QStringLiteral("b"));
    ConsoleModel &model = console.build();

    model.openAdjacentProject(1);
    EXPECT_EQ(model.workspace().currentProject(), a);
    ASSERT_EQ(console.store->visible().size(), 1);

    // From here the fake store turns down new terminals with this text. The switch to b must still
    // go through, setting and all, with the refusal shown as a toast and b left without a
    // terminal.
    console.store->refusal = QStringLiteral("Maximum terminal limit (50) reached");
    model.openAdjacentProject(1);
    EXPECT_EQ(model.workspace().currentProject(), b);
    EXPECT_EQ(console.store->project(), b);
    EXPECT_EQ(console.defaults->string(QStringLiteral("quib.lastProject")), b);
    EXPECT_TRUE(console.store->visible().isEmpty());
    EXPECT_EQ(console.toast(), (Toaster::Message{QStringLiteral("Maximum terminal limit (50) reached"), false}));

    console.store->refusal.reset();
    // a still has the terminal opened on the first visit, so going back must not ask the store for
    // another; the count taken here shows that.
    const qsizetype requests = console.store->requests.size();
    model.openAdjacentProject(-1);
    EXPECT_EQ(console.store->visible().size(), 1);
    EXPECT_EQ(console.store->requests.size(), requests) << "a project's own terminal is kept";
}

TEST(ConsoleModel, AdjacentProjectsWrapAroundTheList)
{
    Console console;
    const QString a = console.project(QStringLiteral("a"));
    console.project(QStringLiteral("b"));
    const QString c = console.project(QStringLiteral("c"));
    ConsoleModel &model = console.build();

    model.openAdjacentProject(1); // no current project: the first
    EXPECT_EQ(model.workspace().currentProject(), a);
    // With a, b and c at 0, 1 and 2, one step back from 0 wraps to 2, and one step on from 2 wraps
    // to 0.
    model.openAdjacentProject(-1);
    EXPECT_EQ(model.workspace().currentProject(), c);
    model.openAdjacentProject(1);
    EXPECT_EQ(model.workspace().currentProject(), a);
    // Steps longer than the list wrap too: seven back from 0 is two full rounds and one more,
    // which ends at 2. In C++ -7 % 3 is -1, so a plain remainder would not be a valid index.
    model.openAdjacentProject(-7);
    EXPECT_EQ(model.workspace().currentProject(), c);
}

TEST(ConsoleModel, ANewProjectIsNamedTrimmedAndRefusesNamesThatAreNoFolderName)
{
    struct Case
    {
        QString typed;
        QString toast;   // empty: none
        QString created; // empty: nothing
    };
    // The name is trimmed before it is judged: " .. " is refused as "..", and three spaces become
    // an empty name, which is dropped without a toast. "taken" is a valid name and fails only
    // because the folder already exists under the parent.
    const QList<Case> cases{
        {QStringLiteral("  My App\t"), {}, QStringLiteral("My App")},
        {QStringLiteral("a/b"), QStringLiteral("Project name contains invalid characters"), {}},
        {QStringLiteral("c:d"), QStringLiteral("Project name contains invalid characters"), {}},
        {QStringLiteral(" .. "), QStringLiteral("Project name contains invalid characters"), {}},
        {QStringLiteral("."), QStringLiteral("Project name contains invalid characters"), {}},
        {QStringLiteral("   "), {}, {}},
        {QStringLiteral("taken"), QStringLiteral("A folder with this name already exists in the selected location"), {}},
    };
    for (const Case &each : cases) {
        Console console;
        const QString parent = console.folder.filePath("parent");
        // Makes the parent as well, which the accepted name needs for its own folder.
        QDir().mkpath(parent + QStringLiteral("/taken"));
        ConsoleModel &model = console.build();
        // Both answers are queued up front, as createProject() asks for the name and the parent
        // folder within the one call.
        console.questions.texts << each.typed;
        console.questions.folders << parent;
        model.createProject();

        EXPECT_EQ(console.toastText(), each.toast) << each.typed.toStdString();
        if (each.created.isEmpty()) {
            EXPECT_EQ(model.workspace().currentProject(), std::nullopt) << each.typed.toStdString();
            continue;
        }
        const QString created = QDir(parent).filePath(each.created);
        EXPECT_TRUE(QFileInfo(created).isDir());
        EXPECT_EQ(model.workspace().currentProject(), created);
        EXPECT_EQ(model.workspace().projects().last().path, created);
        EXPECT_EQ(console.questions.folderTitles, QStringList{QStringLiteral("Select Parent Folder for New Project")});
    }
}

TEST(ConsoleModel, ANewProjectFolderThatCannotBeMadeIsReported)
{
    Console console;
    ConsoleModel &model = console.build();
    console.questions.texts << QStringLiteral("app");
    // The parent does not exist, and the model must not make it: creating the whole path would
    // succeed here and leave a project in a place the user never had.
    console.questions.folders << console.folder.filePath("missing/parent");
    model.createProject();
    EXPECT_EQ(console.toastText(), QStringLiteral("Failed to create project folder: No such file or directory"));
    EXPECT_TRUE(model.workspace().projects().isEmpty());

    // Cancelling either question changes nothing and says nothing.
    console.questions.texts << std::nullopt;
    model.createProject();
    console.questions.texts << QStringLiteral("app");
    console.questions.folders << std::nullopt;
    model.createProject();
    EXPECT_TRUE(model.workspace().projects().isEmpty());
}

TEST(ConsoleModel, AFolderChosenBecomesTheCurrentProject)
{
    Console console;
    ConsoleModel &model = console.build();
    model.addProjectFolder(); // cancelled
    EXPECT_TRUE(model.workspace().projects().isEmpty());
    ASSERT_EQ(console.store->sessions().size(), 1);
    // The id is kept rather than the pointer, because the session is closed when the project
    // opens.
    const QString initial = console.store->sessions().first()->id();

    const QString chosen = console.folder.filePath("chosen");
    QDir().mkpath(chosen);
    console.questions.folders << chosen;
    model.addProjectFolder();
    EXPECT_EQ(console.questions.folderTitles.last(), QStringLiteral("Select Project Folder"));
    EXPECT_EQ(model.workspace().currentProject(), chosen);
    EXPECT_EQ(console.store->project(), chosen);
    EXPECT_EQ(console.store->visible().size(), 1);
    // The idle shell made while there was no project ends: it would run on unseen.
    EXPECT_EQ(console.store->closed, QStringList{initial});
    // No session is left that the project does not show, so nothing runs on out of sight.
    EXPECT_EQ(console.store->sessions(), console.store->visible());
}

// A terminal opened while there was no project comes into the project opened next when closing
// it would end or lose something; only the idle shells go, and no question is asked.
TEST(ConsoleModel, OpeningAProjectTakesInTheTerminalsWithoutAProjectThatRunSomething)
{
    Console console;
    ConsoleModel &model = console.build();
    FakeStore &store = *console.store;
    const QString idle = store.sessions().first()->id();
    // Each terminal up to `background` has one reason to be kept: a foreground job, a tool and
    // command it was started with, a command still pending, text typed but not sent, a running
    // agent, or background jobs. `idle` and `quiet` have none.
    TerminalSession *program = store.create({});
    FakeStore::port(program).foregroundJob = true;
    TerminalSession *claimed = store.create({.aiTool = QStringLiteral("claude"), .command = QStringLiteral("claude")});
    TerminalSession *pending = store.create({.command = QStringLiteral("make test")});
    FakeStore::port(pending).commandPending = true;
    TerminalSession *typing = store.create({});
    FakeStore::port(typing).sendText(QStringLiteral("git comm"));
    TerminalSession *agent = store.create({});
    agent->setAiTool(QStringLiteral("codex"));
    agent->setAiToolRunning(true);
    TerminalSession *background = store.create({});
    FakeStore::port(background).jobs = true;
    const QString quiet = store.create({})->id();
    // `program` is put in front on purpose, so that the check on the active terminal can tell
    // whether the move kept it there.
    store.activate(program);
    const qsizetype made = store.requests.size();

    const QString chosen = console.folder.filePath("chosen");
    QDir().mkpath(chosen);
    console.questions.folders << chosen;
    model.addProjectFolder();
    EXPECT_EQ(store.closed, (QStringList{idle, quiet}));
    // The order of creation, which the move has to keep.
    const QList<TerminalSession *> taken{program, claimed, pending, typing, agent, background};
    EXPECT_EQ(store.visible(), taken);
    EXPECT_EQ(store.sessions(), taken);
    EXPECT_EQ(store.active(), program) << "the one in front stays in front";
    EXPECT_EQ(store.requests.size(), made) << "the project has terminals: no shell is added";
    EXPECT_TRUE(console.questions.asked.isEmpty());
}

TEST(ConsoleModel, RemovingAProjectAsksWithItsTerminalsAndClosesThem)
{
    Console console;
    const QString a = console.project(QStringLiteral("a"));
    const QString b = console.project(QStringLiteral("b"));
    // With a restored at launch, build() opens term-1 in it, and the create() below adds term-2,
    // the two terminals the question counts.
    console.defaults->set(QStringLiteral("quib.lastProject"), a);
    ConsoleModel &model = console.build();
    console.store->create({});
    console.store->sessions().at(1)->setAiTool(QStringLiteral("claude"));
    console.store->sessions().at(1)->setAiToolRunning(true);
    // A copy, since removing the project changes the list a reference would point into.
    const WorkspaceProject project = model.workspace().projects().first();

    model.removeProject(project); // cancelled
    ASSERT_EQ(console.questions.asked.size(), 1);
    // Two terminals give the plural with a number, and the running agent in the second adds the
    // last sentence.
    EXPECT_EQ(console.questions.asked.first(),
              Alerts::confirmQuestion(QStringLiteral("Remove \"a\" from the list?"),
                                      QStringLiteral("The folder and its files stay where they are. Its 2 running "
                                                     "terminals will be closed. Agents running in them will be stopped."),
                                      QStringLiteral("Remove")));
    EXPECT_EQ(model.workspace().projects().size(), 2);
    EXPECT_TRUE(console.store->closed.isEmpty());

    // Answer 0 is the confirming button.
    console.questions.answers << 0;
    model.removeProject(project);
    EXPECT_EQ(console.store->closed, (QStringList{QStringLiteral("term-1"), QStringLiteral("term-2")}));
    EXPECT_EQ(model.workspace().projects().size(), 1);
    EXPECT_EQ(model.workspace().projects().first().path, b);
    EXPECT_EQ(model.workspace().currentProject(), std::nullopt);
    EXPECT_FALSE(console.defaults->contains(QStringLiteral("quib.lastProject")));
    // Without a project and no terminal of its own, the console opens one.
    ASSERT_EQ(console.store->visible().size(), 1);
    EXPECT_TRUE(QDir(a).exists());

    // The caller's project may change or go while the question is open: the one asked about goes.
    auto held = std::make_unique<WorkspaceProject>(model.workspace().projects().first());
    ASSERT_EQ(held->path, b);
    console.questions.answers << 0;
    // Runs while the question is open and turns the caller's project into a, which is already gone
    // from the list. Had the model read the path only after the answer, it would look for a and
    // leave b listed, so it has to keep its own copy from before asking.
    console.questions.whileAsking = [&] {
        held->path = a;
        held->name = QStringLiteral("a");
    };
    model.removeProject(*held);
    console.questions.whileAsking = nullptr;
    EXPECT_TRUE(model.workspace().projects().isEmpty());

    // The sentence about terminals is left out at zero and has no number at one; the plural is
    // covered by the question above.
    EXPECT_EQ(ConsoleModel::removalDetail(0, false), QStringLiteral("The folder and its files stay where they are."));
    EXPECT_EQ(ConsoleModel::removalDetail(1, false),
              QStringLiteral("The folder and its files stay where they are. Its running terminal will be closed."));
}

TEST(ConsoleModel, TheSkillsPanelRunsCommandsInNewTerminalsAndHearsWhyNot)
{
    Console console;
    ConsoleModel &model = console.build();
    // runInNewTerminal() is asynchronous, so it is run to its end before the store's record is
    // read.
    Testing::runSync(console.skills->runInNewTerminal(QStringLiteral("npx skills add x")));
    EXPECT_EQ(console.store->requests.last().command, QStringLiteral("npx skills add x"));
    EXPECT_EQ(console.store->requests.last().aiTool, std::nullopt);

    console.store->refusal = QStringLiteral("Maximum terminal limit (10) reached for this project");
    try {
        // A refusal goes two ways: the skills panel gets a general error, and the user sees the
        // store's own reason as a toast.
        Testing::runSync(console.skills->runInNewTerminal(QStringLiteral("true")));
        ADD_FAILURE() << "no error";
    } catch (const TerminalError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Terminal could not be created"));
    }
    EXPECT_EQ(console.toastText(), QStringLiteral("Maximum terminal limit (10) reached for this project"));

    // The panel's close hook toggles, so with no panel open the first call opens skills and the
    // second closes it.
    console.skills->close();
    EXPECT_EQ(model.panel(), ConsoleModel::Panel::skills);
    console.skills->close();
    EXPECT_EQ(model.panel(), std::nullopt);
}

TEST(ConsoleModel, TheGitAndFileTreeHooksReachTheModel)
{
    Console console;
    ConsoleModel &model = console.build();
    QStringList announced;
    QObject::connect(&model, &ConsoleModel::gitCountChanged, &model, [&] { announced << QStringLiteral("count"); });

    console.git->onCount(7);
    EXPECT_EQ(model.gitCount(), 7);
    EXPECT_EQ(announced, QStringList{QStringLiteral("count")});
    // Also a toggle: called with the panel closed, it opens git, and the git model is told that it
    // is visible.
    console.git->close();
    EXPECT_EQ(model.panel(), ConsoleModel::Panel::git);
    EXPECT_EQ(console.git->visibility.last(), true);

    console.files->onError(QStringLiteral("Name contains invalid characters"));
    EXPECT_EQ(console.toast(), (Toaster::Message{QStringLiteral("Name contains invalid characters"), false}));
}

TEST(ConsoleModel, AThemeChangeRepaintsTheTerminalsOnALaterTurn)
{
    Console console;
    console.build();
    ASSERT_EQ(console.store->themes.size(), 1);
    // The repaint is put off to the event loop, so the count stays at 1 until drain() lets it run.
    console.theme->refresh();
    EXPECT_EQ(console.store->themes.size(), 1);
    Testing::drain();
    EXPECT_EQ(console.store->themes.size(), 2);
}

TEST(ConsoleModel, TheModelAnnouncesChangesOfTheWorkspaceAndTerminals)
{
    Console console;
    ConsoleModel &model = console.build();
    int changes = 0;
    QObject::connect(&model, &ConsoleModel::changed, &model, [&] { ++changes; });
    console.store->create({});
    // Any number of signals above zero will do, as one action may announce more than one change.
    EXPECT_GT(changes, 0);
    // Back to zero, so that the workspace has to announce its own change and cannot pass on the
    // terminal's signals.
    changes = 0;
    model.workspace().add(console.folder.filePath("x"));
    EXPECT_GT(changes, 0);
}

} // namespace ConsoleModelTests
