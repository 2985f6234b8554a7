#include "GitModelPanel.h"
#include "GitModelQuiet.h"

#include "Platform/TreeWatcher.h"

#include <cstdio>

#include <gtest/gtest.h>

namespace GitModelTests {

using namespace GitModelPanel;

// A repository with one file of each kind: staged, modified, untracked.
Repository mixedProject(const Sandbox &sandbox, const QString &name)
{
    Repository project(sandbox, name);
    project.write(QStringLiteral("kept.txt"), "one\n");
    project.write(QStringLiteral("changed.txt"), "one\n");
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("added.txt"), "new\n");
    project.git(list({"add", "added.txt"}));
    project.write(QStringLiteral("changed.txt"), "two\n");
    project.write(QStringLiteral("loose.txt"), "loose\n");
    return project;
}

TEST(GitModel, OpeningAProjectLoadsItsStateAndTheSameProjectAgainOnlyReportsTheCount)
{
    Sandbox sandbox;
    const Repository project = mixedProject(sandbox, QStringLiteral("project"));
    Panel panel;
    EXPECT_EQ(panel.model->loadError(), std::nullopt);
    EXPECT_FALSE(panel.model->loaded());

    panel.open(project.root);
    const GitModel &model = *panel.model;
    EXPECT_EQ(model.project(), project.root);
    EXPECT_TRUE(model.loaded());
    EXPECT_EQ(model.loadError(), std::nullopt);
    EXPECT_EQ(paths(model.changes().staged), list({"added.txt"}));
    EXPECT_EQ(paths(model.changes().unstaged), list({"changed.txt"}));
    EXPECT_EQ(paths(model.changes().untracked), list({"loose.txt"}));
    EXPECT_EQ(model.sync().branch, QStringLiteral("main"));
    EXPECT_EQ(panel.counts, (QList<int>{0, 3}));
    EXPECT_TRUE(model.activity().isEmpty()) << "the panel is hidden: no year of history is read";

    const int loads = panel.loads;
    panel.model->setSummary(QStringLiteral("typed"));
    panel.model->setProject(project.root);
    Testing::drain();
    EXPECT_EQ(panel.loads, loads);
    EXPECT_EQ(model.summary(), QStringLiteral("typed"));
    EXPECT_EQ(panel.counts, (QList<int>{0, 3, 3}));
}

TEST(GitModel, ClosingTheProjectClearsTheStateAndTheNextLoadSaysNoProject)
{
    Sandbox sandbox;
    const Repository project = mixedProject(sandbox, QStringLiteral("project"));
    project.git(list({"stash", "push", "-q", "-m", "kept aside", "--", "changed.txt"}));
    Panel panel;
    panel.open(project.root);
    ASSERT_EQ(panel.model->stashes().size(), 1);
    panel.model->setSummary(QStringLiteral("Fix"));
    panel.model->setDetails(QStringLiteral("More"));
    panel.model->setShowsDetails(true);
    panel.model->setCreatingBranch(true);
    panel.model->setDiffSearch(QStringLiteral("needle"));
    panel.model->setCollapsed({QStringLiteral("staged")});
    GitModel::ConflictState conflict;
    conflict.path = QStringLiteral("a.txt");
    panel.model->setConflict(conflict);

    panel.model->setProject(QString());
    const GitModel &model = *panel.model;
    EXPECT_EQ(model.project(), std::nullopt);
    EXPECT_EQ(model.changes(), GitChanges());
    EXPECT_FALSE(model.loaded());
    EXPECT_TRUE(model.stashes().isEmpty());
    EXPECT_EQ(model.summary(), QString());
    EXPECT_EQ(model.details(), QString());
    EXPECT_FALSE(model.showsDetails());
    EXPECT_FALSE(model.creatingBranch());
    EXPECT_EQ(model.conflict(), std::nullopt);
    EXPECT_EQ(model.diffSearch(), QStringLiteral("needle")) << "the viewer's own settings stay";
    EXPECT_EQ(model.collapsed(), QSet<QString>{QStringLiteral("staged")});
    EXPECT_EQ(panel.counts.last(), 0);
    ASSERT_TRUE(Testing::pumpUntil([&] { return model.loadError().has_value(); }));
    EXPECT_EQ(model.loadError(), QStringLiteral("No project selected"));
    EXPECT_FALSE(model.loaded());

    // No project before and after: only the count.
    const int counted = int(panel.counts.size());
    panel.model->setProject(std::nullopt);
    Testing::drain();
    EXPECT_EQ(panel.counts.size(), counted + 1);
    EXPECT_EQ(panel.counts.last(), 0);
}

TEST(GitModel, ALoadOfTheEarlierProjectNeverShows)
{
    Sandbox sandbox;
    Repository first = mixedProject(sandbox, QStringLiteral("first"));
    Repository second(sandbox, QStringLiteral("second"));
    second.write(QStringLiteral("only.txt"), "x\n");
    Panel panel;
    panel.model->setVisible(true); // so a load would read the activity too
    panel.model->setProject(first.root); // its load starts and is still running below
    const int before = panel.loads;
    panel.model->setProject(second.root);
    panel.settle(before);

    for (const GitChanges &changes : panel.seenChanges)
        EXPECT_FALSE(paths(changes.untracked).contains(QStringLiteral("loose.txt"))) << "a result of the first project";
    EXPECT_EQ(paths(panel.model->changes().untracked), list({"only.txt"}));
    EXPECT_EQ(panel.counts.last(), 1);
}

TEST(GitModel, LoadsRunningTogetherAreShared)
{
    Sandbox sandbox;
    const Repository project = mixedProject(sandbox, QStringLiteral("project"));
    Panel panel;
    panel.open(project.root);

    // Without force, callers during a load wait for it and start none.
    int before = panel.loads;
    const Async::SharedTask<void> first = panel.model->loadChanges(false);
    const Async::SharedTask<void> second = panel.model->loadChanges(false);
    const Async::SharedTask<void> third = panel.model->loadChanges(false);
    Testing::runSync(first, 60s);
    Testing::runSync(second, 60s);
    Testing::runSync(third, 60s);
    EXPECT_EQ(panel.loads, before + 1);

    // With force, a caller sees a load that began after its call; two such callers share it.
    before = panel.loads;
    const Async::SharedTask<void> running = panel.model->loadChanges(false);
    project.write(QStringLiteral("later.txt"), "later\n");
    const Async::SharedTask<void> forced = panel.model->loadChanges(true);
    const Async::SharedTask<void> alsoForced = panel.model->loadChanges(true);
    Testing::runSync(forced, 60s);
    EXPECT_TRUE(paths(panel.model->changes().untracked).contains(QStringLiteral("later.txt")));
    Testing::runSync(alsoForced, 60s);
    Testing::runSync(running, 60s);
    EXPECT_EQ(panel.loads, before + 2);
}

TEST(GitModel, AnUnchangedResultAssignsNothingButStillCountsAsLoaded)
{
    Sandbox sandbox;
    // Dated years back, so the relative times in the lists read the same on every load.
    qputenv("GIT_AUTHOR_DATE", "2020-01-01T00:00:00Z");
    qputenv("GIT_COMMITTER_DATE", "2020-01-01T00:00:00Z");
    const Repository project = mixedProject(sandbox, QStringLiteral("project"));
    project.git(list({"stash", "push", "-q", "-m", "aside", "--", "changed.txt"}));
    qunsetenv("GIT_AUTHOR_DATE");
    qunsetenv("GIT_COMMITTER_DATE");
    Panel panel;
    panel.open(project.root);
    const int changes = panel.changesAssigned, sync = panel.syncAssigned, stashes = panel.stashesAssigned;
    const int loads = panel.loads;
    const qsizetype counted = panel.counts.size();

    Testing::runSync(panel.model->loadChanges(true), 60s);
    EXPECT_EQ(panel.changesAssigned, changes);
    EXPECT_EQ(panel.syncAssigned, sync);
    EXPECT_EQ(panel.stashesAssigned, stashes);
    EXPECT_EQ(panel.loads, loads + 1);
    EXPECT_EQ(panel.counts.size(), counted + 1);

    project.write(QStringLiteral("fresh.txt"), "x\n");
    Testing::runSync(panel.model->loadChanges(true), 60s);
    EXPECT_EQ(panel.changesAssigned, changes + 1);
    EXPECT_EQ(panel.stashesAssigned, stashes);
}

TEST(GitModel, AFailedLoadKeepsTheListsAndTheNextGoodOneClearsTheError)
{
    Sandbox sandbox;
    Repository project = mixedProject(sandbox, QStringLiteral("project"));
    Panel panel;
    panel.open(project.root);
    ASSERT_TRUE(panel.model->loaded());

    // The repository goes away under the model: the load fails, the lists stay.
    ASSERT_TRUE(QDir().rename(project.file(QStringLiteral(".git")), project.file(QStringLiteral("git-away"))));
    Testing::runSync(panel.model->loadChanges(true), 60s);
    ASSERT_TRUE(panel.model->loadError().has_value());
    EXPECT_FALSE(panel.model->loadError()->isEmpty());
    EXPECT_FALSE(panel.model->loaded());
    EXPECT_EQ(paths(panel.model->changes().untracked), list({"loose.txt"}));
    EXPECT_EQ(panel.counts.last(), 0);
    Testing::runSync(panel.model->loadBranches(), 60s);
    EXPECT_TRUE(panel.model->listError().has_value());

    ASSERT_TRUE(QDir().rename(project.file(QStringLiteral("git-away")), project.file(QStringLiteral(".git"))));
    Testing::runSync(panel.model->loadChanges(true), 60s);
    EXPECT_EQ(panel.model->loadError(), std::nullopt);
    EXPECT_TRUE(panel.model->loaded());
    EXPECT_EQ(panel.counts.last(), 3);
    Testing::runSync(panel.model->loadBranches(), 60s);
    EXPECT_EQ(panel.model->listError(), std::nullopt);
}

TEST(GitModel, AutoStageFollowsTheStoredSetting)
{
    {
        Panel panel(false);
        EXPECT_FALSE(panel.model->autoStage());
        panel.model->setAutoStage(true);
        EXPECT_EQ(panel.defaults.boolValue(GitModel::autoStageKey()), true);
    }
    {
        Panel panel;
        EXPECT_TRUE(panel.model->autoStage());
        EXPECT_FALSE(panel.defaults.contains(GitModel::autoStageKey())) << "reading the setting writes nothing";
        panel.model->setAutoStage(false);
        EXPECT_EQ(panel.defaults.boolValue(GitModel::autoStageKey()), false);
    }
    {
        Panel panel(true);
        EXPECT_TRUE(panel.model->autoStage());
    }
}

TEST(GitModel, TabsLoadTheirListsAndRefreshSaysWhichTab)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.commitAll(QStringLiteral("first"));
    project.git(list({"branch", "feature"}));
    Panel panel;
    panel.open(project.root);
    const int worktreeLoads = panel.worktreeLoads; // the switch's emptying

    panel.model->select(GitModel::Tab::branches);
    EXPECT_EQ(panel.model->tab(), GitModel::Tab::branches);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.branchLoads > 0; }, 60s));
    EXPECT_EQ(panel.model->currentBranch(), QStringLiteral("main"));
    QStringList names;
    for (const GitBranch &branch : panel.model->branches())
        names << branch.name;
    EXPECT_TRUE(names.contains(QStringLiteral("feature")));
    EXPECT_EQ(panel.worktreeLoads, worktreeLoads);

    panel.model->select(GitModel::Tab::worktrees);
    const int branchLoads = panel.branchLoads;
    Testing::runSync(panel.model->refresh(), 60s);
    EXPECT_EQ(panel.branchLoads, branchLoads) << "only the worktree list is read again";
    EXPECT_GE(panel.worktreeLoads, worktreeLoads + 1);
    ASSERT_EQ(panel.model->worktrees().size(), 1);
    EXPECT_TRUE(panel.model->worktrees().first().isMain);
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Worktrees refreshed"), true}));

    EXPECT_EQ(GitModel::tabFromRawValue(QStringLiteral("Branches")), GitModel::Tab::branches);
    EXPECT_EQ(GitModel::tabFromRawValue(QStringLiteral("branches")), std::nullopt);
}

TEST(GitModel, FetchReportsItsOutcomeUnlessSilentAndReloads)
{
    Sandbox sandbox;
    WithRemote setup(sandbox);
    Panel panel;
    panel.open(setup.project.root);
    EXPECT_EQ(panel.model->sync().upstream, QStringLiteral("origin/main"));
    EXPECT_EQ(panel.model->sync().behind, 0);

    setup.pushFromElsewhere(sandbox, QStringLiteral("other"));
    const Async::SharedTask<void> fetched = panel.model->fetch(false);
    EXPECT_TRUE(panel.model->fetching());
    const int fetches = panel.fetches;
    Testing::runSync(panel.model->fetch(false), 60s); // while one runs: nothing
    EXPECT_EQ(panel.fetches, fetches);
    Testing::runSync(fetched, 60s);
    EXPECT_FALSE(panel.model->fetching());
    EXPECT_EQ(panel.model->sync().behind, 1) << "fetching stays set until the reload is applied";
    EXPECT_EQ(panel.toasts, (QList<Toast>{{QStringLiteral("Fetched from remote"), true}}));

    setup.project.git(list({"remote", "set-url", "origin"}) << sandbox.path(QStringLiteral("gone.git")));
    const int loads = panel.loads;
    Testing::runSync(panel.model->fetch(true), 60s);
    EXPECT_EQ(panel.toasts.size(), 1) << "a silent fetch shows nothing";
    EXPECT_EQ(panel.loads, loads + 1);
    Testing::runSync(panel.model->fetch(false), 60s);
    ASSERT_EQ(panel.toasts.size(), 2);
    EXPECT_FALSE(panel.toasts.last().success);
    EXPECT_FALSE(panel.toasts.last().text.isEmpty());
}

TEST(GitModel, AFetchOrPullTheRemoteHangsUpOnNamesTheRemoteAndWhatToDo)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.commitAll(QStringLiteral("first"));
    HangingUpRemote remote;
    project.git(list({"remote", "add", "origin"}) << remote.url());
    Panel panel;
    panel.open(project.root);

    const QString hungUp = QStringLiteral("The remote closed the connection before it answered. Check its address "
                                          "and that its server is reachable, then try again.");
    const QString named = QStringLiteral("\"origin\" at ") + remote.url();
    Testing::runSync(panel.model->fetch(false), 60s);
    ASSERT_FALSE(panel.toasts.isEmpty());
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Could not fetch from ") + named + QStringLiteral(": ") + hungUp, false}));
    // The first pull of a branch without upstream names the remote itself.
    Testing::runSync(panel.model->pull(), 60s);
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Could not pull from ") + named + QStringLiteral(": ") + hungUp, false}));

    // A remote that is no repository; an address that holds a password shows without it.
    project.git(list({"remote", "set-url", "origin", "https://someone:secret@127.0.0.1:1/x.git"}));
    project.git(list({"config", "branch.main.remote", "origin"}));
    Testing::runSync(panel.model->fetch(false), 60s);
    EXPECT_TRUE(panel.toasts.last().text.startsWith(QStringLiteral("Could not fetch from \"origin\" at https://127.0.0.1:1/x.git: ")))
        << panel.toasts.last().text.toStdString();
    EXPECT_FALSE(panel.toasts.last().text.contains(QLatin1String("secret")));
}

// Poller and visibility.

TEST(GitModelPoller, HiddenItReloadsTheChangesEverySixthTickAndNeverWhileBusy)
{
    Sandbox sandbox;
    const Repository project = mixedProject(sandbox, QStringLiteral("project"));
    Panel panel;
    panel.open(project.root);
    const int loads = panel.loads;
    for (int i = 1; i <= 5; ++i)
        panel.tick(false);
    EXPECT_EQ(panel.loads, loads);
    project.write(QStringLiteral("new.txt"), "x\n");
    panel.tick(true); // the sixth
    EXPECT_EQ(panel.loads, loads + 1);
    EXPECT_EQ(panel.counts.last(), 4);

    // Ticks 7 to 11 rest; the twelfth falls while an action runs and is skipped.
    for (int i = 7; i <= 11; ++i)
        panel.tick(false);
    const int beforeAction = panel.loads;
    GitFile added;
    added.path = QStringLiteral("new.txt");
    added.section = GitFile::Section::untracked;
    panel.model->stage(added);
    ASSERT_TRUE(panel.model->busy());
    panel.tick(false);
    panel.settle(beforeAction);
    EXPECT_EQ(panel.loads, beforeAction + 1) << "only the action's own reload";
    for (int i = 13; i <= 17; ++i)
        panel.tick(false);
    EXPECT_EQ(panel.loads, beforeAction + 1);
    panel.tick(true); // the eighteenth: the count advanced through the busy tick
    EXPECT_EQ(panel.loads, beforeAction + 2);
}

TEST(GitModelPoller, ShowingThePanelSelectsChangesLoadsAndFetchesOnce)
{
    Sandbox sandbox;
    WithRemote setup(sandbox);
    Panel panel;
    panel.open(setup.project.root);
    panel.model->select(GitModel::Tab::worktrees);
    Testing::pumpUntil([&] { return panel.worktreeLoads > 0; }, 60s);

    const int loads = panel.loads;
    panel.model->setVisible(true);
    EXPECT_EQ(panel.model->tab(), GitModel::Tab::changes);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.fetches == 1 && !panel.model->fetching(); }, 60s));
    EXPECT_EQ(panel.loads, loads + 2) << "the load, then the fetch's own reload";
    EXPECT_EQ(panel.model->activity().size(), 365) << "a shown panel reads the activity";
    EXPECT_TRUE(panel.toasts.isEmpty()) << "the fetch on showing is silent";

    panel.model->setVisible(true);
    Testing::drain();
    EXPECT_EQ(panel.loads, loads + 2);
    EXPECT_EQ(panel.fetches, 1);

    // The fetch on showing leaves the automatic one free: the first tick fetches.
    panel.tick(true);
    EXPECT_EQ(panel.fetches, 2);
    // Within 30 s of it the ticks only load; the one 30 s after it fetches again.
    for (int i = 0; i < 5; ++i)
        panel.tick(true);
    EXPECT_EQ(panel.fetches, 2);
    panel.tick(true);
    EXPECT_EQ(panel.fetches, 3);
}

TEST(GitModelPoller, TheSyncStateSaysWhichSettingKeepsTheAutomaticFetchOffAndTheUsersFetchStillRuns)
{
    Sandbox sandbox;
    WithRemote setup(sandbox);
    setup.pushFromElsewhere(sandbox, QStringLiteral("other"));
    // The program ssh is to run on the other side, as the repository's own configuration names it.
    const QString mark = sandbox.path(QStringLiteral("mark"));
    const QString uploadPack = sandbox.path(QStringLiteral("upload-pack"));
    writeScript(uploadPack, "echo ran >> '" + mark.toUtf8() + "'\nexec git-upload-pack \"$@\"\n");
    setup.project.git(list({"config", "remote.origin.uploadpack"}) << uploadPack);
    Panel panel;
    panel.open(setup.project.root);
    panel.model->setVisible(true);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.fetches == 1 && !panel.model->fetching(); }, 60s));
    EXPECT_EQ(panel.model->sync().autoFetchSkippedFor, QStringLiteral("remote.origin.uploadpack"));
    EXPECT_EQ(panel.model->sync().behind, 0) << "nothing was fetched";
    EXPECT_FALSE(QFile::exists(mark));
    EXPECT_TRUE(panel.toasts.isEmpty());

    const int before = panel.loads;
    panel.model->fetch(false);
    panel.settle(before);
    EXPECT_TRUE(QFile::exists(mark)) << "the fetch the user asked for runs as git would";
    EXPECT_EQ(panel.model->sync().behind, 1);
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Fetched from remote"), true}));

    // Once the setting goes, the next automatic fetch runs and the line says nothing more.
    setup.project.git(list({"config", "--unset", "remote.origin.uploadpack"}));
    panel.tick(true);
    EXPECT_EQ(panel.fetches, 3);
    EXPECT_EQ(panel.model->sync().autoFetchSkippedFor, std::nullopt);
}

TEST(GitModelPoller, ShowingThePanelRunsNoCommandTheBranchNamesAsItsRemote)
{
    Sandbox sandbox;
    WithRemote setup(sandbox);
    const QString mark = sandbox.path(QStringLiteral("mark"));
    setup.project.git(list({"config", "protocol.ext.allow", "always"}));
    setup.project.git(list({"config", "branch.main.remote"}) << QStringLiteral("ext::sh -c touch% ") + mark);
    Panel panel;
    panel.open(setup.project.root);
    panel.model->setVisible(true);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.fetches == 1 && !panel.model->fetching(); }, 60s));
    EXPECT_FALSE(QFile::exists(mark));
    EXPECT_EQ(panel.model->sync().upstream, std::nullopt);
    EXPECT_EQ(panel.model->sync().autoFetchSkippedFor, QStringLiteral("ext")) << "the line says why nothing was fetched";
    EXPECT_TRUE(panel.toasts.isEmpty());
}

TEST(GitModelPoller, ShownWithoutAnUpstreamTicksOnlyLoadAndOtherTabsLoadTheirOwnWay)
{
    Sandbox sandbox;
    const Repository project = mixedProject(sandbox, QStringLiteral("project"));
    Panel panel;
    panel.open(project.root);
    panel.model->setVisible(true);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.fetches == 1 && !panel.model->fetching(); }, 60s));
    Testing::drain();
    const int activity = panel.activityAssigned;

    // A ref moves: the activity is read again, but no sooner than 30 s after the last read.
    project.commitAll(QStringLiteral("second"));
    int loads = panel.loads;
    for (int i = 0; i < 3; ++i)
        panel.tick(true);
    EXPECT_EQ(panel.loads, loads + 3);
    EXPECT_EQ(panel.fetches, 1);
    EXPECT_EQ(panel.activityAssigned, activity) << "the activity is read at most once per 30 s";
    for (int i = 0; i < 4; ++i)
        panel.tick(true);
    EXPECT_EQ(panel.activityAssigned, activity + 1);

    const int worktreeLoads = panel.worktreeLoads;
    panel.model->select(GitModel::Tab::worktrees);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.worktreeLoads == worktreeLoads + 1; }, 60s));
    loads = panel.loads;
    panel.tick(true);
    panel.tick(true);
    EXPECT_EQ(panel.loads, loads + 2);
    EXPECT_EQ(panel.worktreeLoads, worktreeLoads + 1) << "ticks never read the worktree list";

    panel.model->select(GitModel::Tab::branches);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.branchLoads == 1; }, 60s));
    panel.tick(true);
    EXPECT_EQ(panel.branchLoads, 2);

    // Hidden again: the ticks count from the model's start, so the twelfth loads, not the
    // sixth after hiding.
    panel.model->setVisible(false);
    loads = panel.loads;
    panel.tick(false); // the eleventh
    EXPECT_EQ(panel.loads, loads);
    panel.tick(true); // the twelfth
    EXPECT_EQ(panel.loads, loads + 1);
    EXPECT_EQ(panel.branchLoads, 2) << "hidden, only the changes are read";
    EXPECT_EQ(panel.fetches, 1);
}

// Puts a recording git first on the search path for as long as it lives.
class RecordedRuns : public RecordingGit
{
public:
    explicit RecordedRuns(const Sandbox &sandbox, const QByteArray &beforeRun = {})
        : RecordingGit(sandbox, beforeRun)
        , m_path(qgetenv("PATH"))
    {
        qputenv("PATH", QFileInfo(tool).absolutePath().toUtf8() + ':' + m_path);
    }
    ~RecordedRuns() { qputenv("PATH", m_path); }

    // The runs whose arguments hold this one.
    int count(const char *argument) const
    {
        int runs = 0;
        for (const QStringList &arguments : argumentLists())
            runs += arguments.contains(QString::fromUtf8(argument)) ? 1 : 0;
        return runs;
    }

private:
    QByteArray m_path;
};

TEST(GitModel, AnAutomaticFetchThatMovesNoRefReadsNoChanges)
{
    Sandbox sandbox;
    WithRemote setup(sandbox);
    Panel panel;
    panel.model->setWatchesFiles(true);
    panel.open(setup.project.root);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.model->isWatching(); }, 60s));
    // A watch that came after the first read asks for one more: this fetch takes it.
    Testing::runSync(panel.model->fetch(true), 60s);
    const RecordedRuns runs(sandbox);
    const int loads = panel.loads;

    // Nothing new upstream: the fetch runs, the tree is not read again.
    Testing::runSync(panel.model->fetch(true), 60s);
    EXPECT_EQ(runs.count("fetch"), 1);
    EXPECT_EQ(runs.count("status"), 0);
    EXPECT_EQ(panel.loads, loads);
    EXPECT_FALSE(panel.model->fetching());

    // A commit pushed from elsewhere moves the remote ref: the lists are read and say so.
    setup.pushFromElsewhere(sandbox, QStringLiteral("other"));
    Testing::runSync(panel.model->fetch(true), 60s);
    EXPECT_EQ(panel.loads, loads + 1);
    EXPECT_EQ(panel.model->sync().behind, 1);

    // A file edited meanwhile is read with it, whatever the fetch brought.
    setup.project.write(QStringLiteral("edited.txt"), "x\n");
    ASSERT_TRUE(Testing::pumpUntil([&] {
        Testing::runSync(panel.model->fetch(true), 60s);
        return panel.loads > loads + 1;
    }, 60s));
    GitModelQuiet::settleAll();
}

TEST(GitModelPoller, TheHistoryIsWalkedOnlyWhileItsCommitsAreShownAndAgainOnlyOnceARefMoved)
{
    Sandbox sandbox;
    const Repository project = mixedProject(sandbox, QStringLiteral("project"));
    const RecordedRuns runs(sandbox);
    Panel panel;
    panel.open(project.root);
    const auto firstLocal = [&] { return panel.model->changes().local.value(0); };
    EXPECT_EQ(runs.count("--graph"), 0) << "hidden, nobody sees the graph";
    EXPECT_EQ(firstLocal().graph, QStringLiteral("*"));

    panel.model->setVisible(true);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.fetches == 1 && !panel.model->fetching(); }, 60s));
    GitModelQuiet::settleAll();
    EXPECT_EQ(runs.count("--graph"), 1);
    EXPECT_EQ(firstLocal().graph, QStringLiteral("* "));
    const int activityReads = runs.count("--date=short");
    EXPECT_EQ(activityReads, 1);

    // Eight ticks, 40 s: every one reads the changes (no watch), none walks the history again.
    for (int i = 0; i < 8; ++i)
        panel.tick(true);
    EXPECT_EQ(runs.count("--graph"), 1);
    EXPECT_EQ(runs.count("--date=short"), activityReads) << "nothing new to count in the activity";
    EXPECT_EQ(firstLocal().graph, QStringLiteral("* "));

    project.commitAll(QStringLiteral("second"));
    panel.tick(true);
    EXPECT_EQ(runs.count("--graph"), 2);
    EXPECT_EQ(runs.count("--date=short"), activityReads + 1);
    EXPECT_EQ(firstLocal().message, QStringLiteral("second"));
    EXPECT_EQ(firstLocal().graph, QStringLiteral("* "));

    // The commit list folded: a new commit is listed without its graph.
    panel.model->setCollapsed({QStringLiteral("outgoing")});
    project.commitAll(QStringLiteral("third"));
    panel.tick(true);
    EXPECT_EQ(runs.count("--graph"), 2);
    EXPECT_EQ(firstLocal().message, QStringLiteral("third"));
    EXPECT_EQ(firstLocal().graph, QStringLiteral("*"));
    // Unfolded, it is read at once.
    panel.model->setCollapsed({});
    ASSERT_TRUE(Testing::pumpUntil([&] { return firstLocal().graph == QStringLiteral("* "); }, 60s));
    EXPECT_EQ(runs.count("--graph"), 3);
    GitModelQuiet::settleAll();
}

// A recording git whose runs, once it is held, wait until it is let go: a load in the middle
// of its reads, for as long as the test wants.
class HeldRuns : public RecordedRuns
{
public:
    explicit HeldRuns(const Sandbox &sandbox)
        : RecordedRuns(sandbox, "if [ -e '" + sandbox.path(QStringLiteral("recording/held")).toUtf8() + "' ]; then\n"
                                "  while [ ! -e '" + sandbox.path(QStringLiteral("recording/released")).toUtf8()
                                + "' ]; do sleep 0.01; done\nfi\n")
        , m_held(sandbox.path(QStringLiteral("recording/held")))
        , m_released(sandbox.path(QStringLiteral("recording/released")))
    {
    }
    void hold() const
    {
        QFile::remove(m_released);
        GitTestRepository::write(m_held, "");
    }
    void release() const
    {
        QFile::remove(m_held);
        GitTestRepository::write(m_released, "");
    }

private:
    QString m_held;
    QString m_released;
};

// What the console's log says while it lives.
class ConsoleLog
{
public:
    ConsoleLog() { m_previous = qInstallMessageHandler(&ConsoleLog::handle); }
    ~ConsoleLog()
    {
        qInstallMessageHandler(m_previous);
        lines().clear();
    }
    static QStringList &lines()
    {
        static QStringList kept;
        return kept;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && qstrcmp(context.category, "com.quibdeck.quibcrest.console") == 0)
            lines() << message;
    }
    QtMessageHandler m_previous = nullptr;
};

// One folder more than a watch takes; empty, so git lists nothing of them.
void makeTooLargeToWatch(const Repository &project)
{
    for (int i = 0; i <= TreeWatcher::folderLimit; ++i)
        ASSERT_TRUE(QDir().mkpath(project.file(QStringLiteral("many/%1/%2").arg(i / 100).arg(i % 100))));
}

TEST(GitModelPoller, ATreeTooLargeToWatchIsAskedOfGitStatusAsOftenAsItsCostAllowsAndItsChangesStillShow)
{
    Sandbox sandbox;
    Repository project = mixedProject(sandbox, QStringLiteral("project"));
    makeTooLargeToWatch(project);
    const ConsoleLog log;
    const HeldRuns runs(sandbox);
    Panel panel;
    panel.model->setWatchesFiles(true);
    panel.open(project.root);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.model->asksStatusOnTicks(); }, 60s));
    EXPECT_FALSE(panel.model->isWatching());
    EXPECT_TRUE(log.lines().join(u'\n').contains(QLatin1String("more folders than a watch takes")))
        << log.lines().join(u'\n').toStdString();
    panel.model->setVisible(true);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.fetches == 1 && !panel.model->fetching(); }, 60s));
    GitModelQuiet::settleAll();

    // A tick with nothing changed runs git status and nothing else; each takes no time on the
    // test's clock, so every tick asks.
    const auto quietTick = [&] {
        const int loads = panel.loads;
        runs.clear();
        panel.clock.advance(GitModel::pollInterval);
        GitModelQuiet::settleAll();
        EXPECT_EQ(panel.loads, loads);
        EXPECT_EQ(runs.count("status"), 1);
        for (const QStringList &arguments : runs.argumentLists())
            EXPECT_TRUE(arguments.contains(QStringLiteral("status")) || arguments.contains(QStringLiteral("config")))
                << arguments.join(u' ').toStdString();
    };
    panel.clock.advance(GitModel::pollInterval); // what the setup left
    GitModelQuiet::settleAll();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        quietTick();
    }

    // In a folder without a watch; a file listed already, edited again; the index; a commit.
    const int count = panel.counts.last();
    project.write(QStringLiteral("many/5/7/new.txt"), "x\n");
    panel.tick(true);
    EXPECT_EQ(panel.counts.last(), count + 1);
    project.write(QStringLiteral("changed.txt"), "three\nfour\n");
    panel.tick(true);
    ASSERT_EQ(panel.model->changes().unstaged.size(), 1);
    EXPECT_EQ(panel.model->changes().unstaged.front().lines, (Git::LineCounts{2, 1}));
    // A name that is not UTF-8, listed already, written again.
    const QByteArray raw = QFile::encodeName(project.root) + "/caf\xe9.txt";
    const auto writeRaw = [&raw](const char *text) {
        std::FILE *file = std::fopen(raw.constData(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(text, file);
        std::fclose(file);
    };
    writeRaw("x\n");
    panel.tick(true);
    writeRaw("x\ny\n");
    panel.tick(true);
    ASSERT_EQ(std::remove(raw.constData()), 0);
    panel.tick(true);
    project.git(list({"add", "changed.txt"}));
    panel.tick(true);
    EXPECT_EQ(paths(panel.model->changes().staged), list({"added.txt", "changed.txt"}));
    project.git(list({"commit", "-q", "-m", "second"}));
    panel.tick(true);
    EXPECT_TRUE(panel.model->changes().staged.isEmpty());
    GitModelQuiet::settleAll();
    quietTick();

    // A tick's git status that takes a second.
    const auto slowStatus = [&] {
        const int loads = panel.loads;
        runs.clear();
        runs.hold();
        panel.clock.advance(GitModel::pollInterval);
        ASSERT_TRUE(Testing::pumpUntil([&] { return !runs.runs().isEmpty(); }, 60s));
        panel.clock.advance(1s);
        runs.release();
        GitModelQuiet::settleAll();
        EXPECT_EQ(panel.loads, loads) << "the status found a change";
    };
    slowStatus();
    const int before = panel.counts.last();

    // Until that second times the spacing has passed, ticks run no git, and a file written in a
    // folder without a watch is not seen.
    runs.clear();
    const int quiet = int(GitModel::statusSpacing * 1000 / GitModel::pollInterval.count()) - 1;
    for (int i = 0; i < quiet; ++i) {
        if (i == quiet / 2)
            project.write(QStringLiteral("many/6/1/late.txt"), "x\n");
        SCOPED_TRACE(i);
        panel.tick(false);
    }
    EXPECT_TRUE(runs.argumentLists().isEmpty()) << runs.argumentLists().value(0).join(u' ').toStdString();
    EXPECT_EQ(panel.counts.last(), before);
    // Then one asks, and finds the file.
    panel.tick(true);
    EXPECT_EQ(runs.count("status"), 2) << "the status of the tick and that of the load";
    EXPECT_EQ(panel.counts.last(), before + 1);
    GitModelQuiet::settleAll();

    // The same second again; then the window comes to the front and the panel reads at once.
    slowStatus();
    project.write(QStringLiteral("many/6/2/late.txt"), "x\n");
    panel.tick(false);
    panel.model->windowActivated();
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.counts.last() == before + 2; }, 60s));
    GitModelQuiet::settleAll();

    // A git command the user runs shows at the next tick, status or not: the git folder is watched.
    slowStatus();
    project.write(QStringLiteral("changed.txt"), "five\n");
    project.git(list({"add", "changed.txt"}));
    panel.tick(true);
    EXPECT_EQ(paths(panel.model->changes().staged), list({"changed.txt"}));

    // What the console itself wrote (a save, a file operation, a command that ended in one of its
    // terminals) is read at the next tick, long before git status would be asked again.
    slowStatus();
    const int listed = panel.counts.last();
    project.write(QStringLiteral("many/7/3/from-terminal.txt"), "x\n");
    panel.tick(false);
    panel.model->markChangesStale();
    panel.tick(true);
    EXPECT_EQ(panel.counts.last(), listed + 1);
    GitModelQuiet::settleAll();
    quietTick();
}

TEST(GitModelPoller, WatchingTheFilesTicksReadGitOnlyAfterSomethingChanged)
{
    Sandbox sandbox;
    Repository project = mixedProject(sandbox, QStringLiteral("project"));
    Repository library(sandbox, QStringLiteral("library"));
    library.commitAll(QStringLiteral("library"));
    project.git(list({"-c", "protocol.file.allow=always", "submodule", "add", "-q"}) << library.root << QStringLiteral("lib"));
    Panel panel;
    panel.model->setWatchesFiles(true);
    panel.open(project.root);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.model->isWatching(); }, 60s));
    panel.model->setVisible(true);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.fetches == 1 && !panel.model->fetching(); }, 60s));
    Testing::drain();

    // Showing the panel read everything; quiet ticks read nothing.
    panel.tick(false);
    panel.tick(false);

    // Background work (a new folder's walk) is over before the next tick looks.
    const auto settleBackground = [] {
        QThreadPool::globalInstance()->waitForDone();
        Testing::drain();
    };
    const std::function<void()> changes[] = {
        [&] { project.write(QStringLiteral("new.txt"), "x\n"); },
        [&] { project.write(QStringLiteral("kept.txt"), "edited\n"); },
        [&] { project.git(list({"add", "kept.txt"})); },
        [&] { project.git(list({"commit", "-q", "-m", "second"})); },
        [&] { project.git(list({"checkout", "-q", "-b", "topic"})); },
        [&] { project.write(QStringLiteral(".git/info/exclude"), "loose.txt\n"); },
        [&] { GitTestRepository::git(project.file(QStringLiteral("lib")), list({"commit", "-q", "--allow-empty", "-m", "inside"})); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        panel.tick(true);
        settleBackground();
        panel.tick(false);
    }

    // A new folder is watched too once it is seen: a file written in it later is read.
    ASSERT_TRUE(QDir().mkpath(project.root + QStringLiteral("/sub/deeper")));
    panel.tick(true);
    settleBackground();
    panel.tick(true); // what its walk may have missed
    panel.tick(false);
    const int count = panel.counts.last();
    project.write(QStringLiteral("sub/deeper/inner.txt"), "x\n");
    panel.tick(true);
    EXPECT_EQ(panel.counts.last(), count + 1);
    settleBackground();
    panel.tick(false);

    // Without the watch every tick reads again.
    panel.model->setWatchesFiles(false);
    EXPECT_FALSE(panel.model->isWatching());
    panel.tick(true);
    panel.tick(true);
}

TEST(GitModelPoller, TheShownHeatMapMovesOnToTheNewDayOnTheModelsClock)
{
    Sandbox sandbox;
    Repository project = mixedProject(sandbox, QStringLiteral("project"));
    Panel panel;
    panel.clock.setNow(QDateTime(QDate(2025, 3, 1), QTime(23, 59, 52)));
    panel.model->setWatchesFiles(true);
    panel.open(project.root);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.model->isWatching(); }, 60s));
    panel.model->setVisible(true);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.fetches == 1 && !panel.model->fetching(); }, 60s));
    GitModelQuiet::settleAll();
    ASSERT_EQ(panel.model->activity().size(), 365);
    EXPECT_EQ(panel.model->activity().last().date, QStringLiteral("2025-03-01"));

    panel.tick(false);
    // Past midnight nothing changed on disk, and still the year moves on by a day.
    panel.tick(true);
    ASSERT_EQ(panel.model->activity().size(), 365);
    EXPECT_EQ(panel.model->activity().last().date, QStringLiteral("2025-03-02"));
    EXPECT_EQ(panel.model->activity().first().date, QStringLiteral("2024-03-03"));
    panel.tick(false);
}

TEST(GitModelPoller, AFailedLoadIsReadAgainAtTheNextTickThoughNothingChangedOnDisk)
{
    Sandbox sandbox;
    Repository project = mixedProject(sandbox, QStringLiteral("project"));
    Panel panel;
    panel.model->setWatchesFiles(true);
    panel.open(project.root);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.model->isWatching(); }, 60s));
    panel.model->setVisible(true);
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.fetches == 1 && !panel.model->fetching(); }, 60s));
    Testing::drain();
    panel.tick(false);

    // A change is read while git cannot read the user's configuration; then git can again.
    project.write(QStringLiteral("new.txt"), "x\n");
    const QByteArray global = qgetenv("GIT_CONFIG_GLOBAL");
    GitTestRepository::write(sandbox.path(QStringLiteral("broken-config")), "[core\n");
    qputenv("GIT_CONFIG_GLOBAL", sandbox.path(QStringLiteral("broken-config")).toUtf8());
    panel.clock.advance(GitModel::pollInterval);
    const bool failed = Testing::pumpUntil([&] { return panel.model->loadError().has_value() && !panel.model->busy(); }, 60s);
    qputenv("GIT_CONFIG_GLOBAL", global);
    ASSERT_TRUE(failed);
    Testing::drain();
    panel.tick(true);
    EXPECT_EQ(panel.model->loadError(), std::nullopt);
    panel.tick(false);
}

TEST(GitModelPoller, TheDestroyedModelsPollerStops)
{
    Panel panel;
    EXPECT_EQ(panel.clock.pendingCount(), 1);
    panel.model.reset();
    Testing::drain();
    EXPECT_EQ(panel.clock.pendingCount(), 0);
    panel.clock.advance(GitModel::pollInterval * 12);
}

TEST(GitModel, AModelDestroyedInTheMiddleOfALoadStartsNoFurtherGit)
{
    Sandbox sandbox;
    const Repository project = mixedProject(sandbox, QStringLiteral("project"));
    const HeldRuns runs(sandbox);
    Panel panel;
    panel.model->setVisible(true); // a load then also reads the activity and walks the graph
    panel.open(project.root);
    GitModelQuiet::settleAll();

    runs.clear();
    runs.hold();
    panel.model->loadChanges(true);
    // Every git the load has started is waiting, and none is on its way.
    ASSERT_TRUE(Testing::pumpUntil(
        [&] {
            const qsizetype started = runs.runs().size();
            return started > 0 && started == Subprocess::pool()->activeThreadCount()
                && QThreadPool::globalInstance()->activeThreadCount() == 0;
        },
        60s));
    const qsizetype started = runs.runs().size();
    panel.model.reset();
    runs.release();
    GitModelQuiet::settleAll();
    EXPECT_EQ(runs.runs().size(), started) << runs.argumentLists().last().join(u' ').toStdString();
}

}
