/*
 * Runs the model's branch and worktree actions on real repositories and checks both what the user
 * is told and what git holds afterwards. A test builds a repository, opens a Panel on it, queues
 * the replies to coming questions in panel.answers and calls an action. The panel's lists and
 * counters (asked, toasts, busyLog, loads, branchLoads, worktreeLoads) record what followed, so a
 * counter is copied before the action and the wait is for it to pass that copy. The end state is
 * then read through git itself, so the model's own view is not the sole witness.
 */
#include "GitModelPanel.h"
#include "GitModelQuiet.h"

#include <gtest/gtest.h>

namespace GitModelBranchesTests {

using namespace GitModelPanel;

// Git prints nothing here on a detached HEAD, so an empty result means "detached"; the test on
// commits left behind relies on that.
QString currentBranch(const Repository &project)
{
    return project.git(list({"branch", "--show-current"}));
}

// Git prints one short name per line in name order, which is why tests can compare the result with
// a fixed list such as feature, main. Skipping empty parts makes empty output an empty list
// instead of a list holding one empty name.
QStringList localBranches(const Repository &project)
{
    return project.git(list({"branch", "--format=%(refname:short)"})).split(u'\n', Qt::SkipEmptyParts);
}

// main with one commit, and "feature" one commit ahead of it with its own version of a.txt.
Repository twoBranches(const Sandbox &sandbox)
{
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "main\n");
    project.commitAll(QStringLiteral("first"));
    // The branch is created before the second write, so the new text is committed on feature alone
    // and main keeps "main\n".
    project.git(list({"checkout", "-q", "-b", "feature"}));
    project.write(QStringLiteral("a.txt"), "feature\n");
    project.commitAll(QStringLiteral("on feature"));
    // Ending on main matters: a switch to feature must then rewrite a.txt, so an uncommitted edit
    // of that file makes git refuse the checkout.
    project.git(list({"checkout", "-q", "main"}));
    return project;
}

// Sets nothing but the name; a test that wants the record of a remote branch sets isRemote on the
// result itself.
GitBranch local(const QString &name)
{
    GitBranch branch;
    branch.name = name;
    return branch;
}

TEST(GitModelBranches, TheCurrentBranchIsNoSwitchButItsRemoteRecordSwitchesToTheLocalName)
{
    Sandbox sandbox;
    WithRemote remote(sandbox);
    Panel panel;
    panel.open(remote.project.root);
    // The branches are loaded to the end first, because the current branch's name is read on the
    // next line and the test means nothing without it.
    Testing::runSync(panel.model->loadBranches(), 60s);
    ASSERT_EQ(panel.model->currentBranch(), QStringLiteral("main"));

    // The name is current already, so the call should end before busy is raised. busyLog keeps
    // both edges, so even a short run would leave a trace in it.
    panel.model->switchBranch(local(QStringLiteral("main")));
    EXPECT_TRUE(panel.busyLog.isEmpty());
    EXPECT_TRUE(panel.toasts.isEmpty());

    // The remote's name is dropped from the record: "origin/main" becomes a switch to "main".
    // Unlike the plain local record above it does run, although main is current, and ends in a
    // toast.
    GitBranch tracking = local(QStringLiteral("origin/main"));
    tracking.isRemote = true;
    const int loads = panel.loads;
    panel.model->switchBranch(tracking);
    // Busy has to be up as soon as the call returns, before the event loop turns, or a second
    // click could start another action.
    EXPECT_TRUE(panel.model->busy());
    panel.settle(loads);
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Switched to main"), true})});
    EXPECT_EQ(panel.busyLog, (QList<bool>{true, false}));
    EXPECT_TRUE(panel.asked.isEmpty());
}

TEST(GitModelBranches, LocalChangesAreStashedWithUntrackedFilesBeforeTheSwitchWhenTheUserAgrees)
{
    Sandbox sandbox;
    const Repository project = twoBranches(sandbox);
    // This edit is what blocks the switch, since a.txt differs between the two branches. loose.txt
    // exists on neither branch and would not block; it shows whether untracked files go into the
    // stash as well.
    project.write(QStringLiteral("a.txt"), "edited on main\n");
    project.write(QStringLiteral("loose.txt"), "untracked\n");
    Panel panel;
    panel.open(project.root);
    ASSERT_EQ(GitModel::changedFileCount(panel.model->changes()), 2);

    // Declined: nothing is stashed or switched, nothing is toasted, yet both lists reload.
    int loads = panel.loads;
    int branchLoads = panel.branchLoads;
    // No answer is queued yet, and an unanswered question counts as declined.
    panel.model->switchBranch(local(QStringLiteral("feature")));
    panel.settle(loads);
    const Question offer{QStringLiteral("Local changes are blocking the branch switch."),
                         QStringLiteral("Stash them (untracked files included) and switch to \"feature\"?"),
                         QStringLiteral("Stash and Switch")};
    EXPECT_EQ(panel.asked, QList<Question>{offer});
    EXPECT_TRUE(panel.toasts.isEmpty());
    EXPECT_GT(panel.branchLoads, branchLoads);
    // Git is asked directly, so a model that merely reported the old branch could not pass.
    EXPECT_EQ(currentBranch(project), QStringLiteral("main"));
    EXPECT_TRUE(project.git(list({"stash", "list"})).isEmpty());

    // One answer for one question. The second attempt starts from the beginning and asks again,
    // and as asked is not cleared in between, it then holds the same offer twice.
    panel.answers = {true};
    loads = panel.loads;
    panel.model->switchBranch(local(QStringLiteral("feature")));
    panel.settle(loads);
    EXPECT_EQ(panel.asked, (QList<Question>{offer, offer}));
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Switched to feature"), true})});
    EXPECT_EQ(currentBranch(project), QStringLiteral("feature"));
    EXPECT_EQ(panel.model->currentBranch(), QStringLiteral("feature"));
    // Git puts "On main:" before the message because the stash is made while main is still checked
    // out; a stash made after the switch would name feature.
    EXPECT_EQ(project.git(list({"stash", "list", "--format=%s"})),
              QStringLiteral("On main: Auto-stash before switching to feature"));
    EXPECT_FALSE(QFile::exists(project.file(QStringLiteral("loose.txt")))) << "the untracked file went into the stash";
    EXPECT_EQ(project.read(QStringLiteral("a.txt")), "feature\n");
    EXPECT_EQ(GitModel::changedFileCount(panel.model->changes()), 0);
    EXPECT_EQ(panel.model->stashes().size(), 1) << "the stash stays; the model never applies it";
}

TEST(GitModelBranches, CommitsOnADetachedHeadThatNoBranchHoldsAreLeftOnlyWhenTheUserAgrees)
{
    Sandbox sandbox;
    const Repository project = twoBranches(sandbox);
    {
        // Detached where a branch already is: nothing would be lost, nothing is asked.
        project.git(list({"checkout", "-q", "--detach", "main"}));
        // This panel lives in its own block, so it is gone before the repository is changed from
        // outside for the second half.
        Panel panel;
        panel.open(project.root);
        const int loads = panel.loads;
        panel.model->switchBranch(local(QStringLiteral("feature")));
        panel.settle(loads);
        // The detached HEAD sits on main's commit, so the number of commits that no branch holds
        // is 0 and the switch goes ahead unasked.
        EXPECT_TRUE(panel.asked.isEmpty());
        EXPECT_EQ(currentBranch(project), QStringLiteral("feature"));
    }

    // The first half ended on feature, so HEAD is detached at main once more to give the new
    // commits a known start.
    project.git(list({"checkout", "-q", "--detach", "main"}));
    // No file is written before either commit: what counts is whether a branch reaches a commit,
    // not what the commit changes.
    project.commitAll(QStringLiteral("work one"));
    const QString work = project.commitAll(QStringLiteral("work two"));
    Panel panel;
    panel.open(project.root);
    // The number covers commits reachable from HEAD but from no branch: "work one" and "work two"
    // make 2, while "first" is on main and is not counted.
    const Question warning{QStringLiteral("Leave commits behind?"),
                           QStringLiteral("2 commits on the detached HEAD are on no branch: after switching to \"feature\" only "
                                          "git's reflog still finds them. Create a branch first to keep them."),
                           QStringLiteral("Switch Anyway")};
    int loads = panel.loads;
    panel.model->switchBranch(local(QStringLiteral("feature")));
    panel.settle(loads);
    EXPECT_EQ(panel.asked, QList<Question>{warning});
    EXPECT_TRUE(panel.toasts.isEmpty());
    EXPECT_EQ(project.head(), work) << "declined: the head stays where the work is";
    // Empty means still detached: the declined switch did not put HEAD on a branch either.
    EXPECT_TRUE(currentBranch(project).isEmpty());
    EXPECT_FALSE(panel.model->busy());

    // With the agreement the same warning is asked again and the switch follows, leaving the two
    // commits without a branch.
    panel.answers = {true};
    loads = panel.loads;
    panel.model->switchBranch(local(QStringLiteral("feature")));
    panel.settle(loads);
    EXPECT_EQ(panel.asked, (QList<Question>{warning, warning}));
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Switched to feature"), true})});
    EXPECT_EQ(currentBranch(project), QStringLiteral("feature"));
}

TEST(GitModelBranches, ChangesInASubmoduleAreNotOfferedToTheStashAndTheTreeStaysAsItWas)
{
    Sandbox sandbox;
    Repository library(sandbox, QStringLiteral("library"));
    library.write(QStringLiteral("inner.txt"), "inner\n");
    library.commitAll(QStringLiteral("library"));
    const Repository project = twoBranches(sandbox);
    // Git refuses to clone a submodule from a local path by default; the setting is given with -c,
    // so it holds for this one command and leaves the user's configuration alone.
    project.git(list({"-c", "protocol.file.allow=always", "submodule", "add", "-q"}) << library.root << QStringLiteral("lib"));
    // Committing the submodule first makes the later edits the sole changes in the project's tree.
    project.commitAll(QStringLiteral("with library"));
    // A commit made inside the submodule: what the project lists of it, and no stash takes.
    project.write(QStringLiteral("lib/inner.txt"), "edited inside\n");
    // The commit moves the submodule's HEAD away from the one the project recorded, so the project
    // lists lib as changed although the tree inside lib has nothing uncommitted.
    GitTestRepository::git(project.file(QStringLiteral("lib")), list({"commit", "-q", "-am", "inside"}));
    // Taken alone, this edit would bring up the "Stash and Switch" offer, as in the stash test
    // above; the submodule is what has to hold the offer back.
    project.write(QStringLiteral("a.txt"), "edited on main\n");
    project.write(QStringLiteral("loose.txt"), "untracked\n");
    Panel panel;
    panel.open(project.root);

    // A yes is waiting, so if the offer were made after all, the stash would run and the checks on
    // the stash list and the files below would fail.
    panel.answers = {true};
    const int loads = panel.loads;
    panel.model->switchBranch(local(QStringLiteral("feature")));
    panel.settle(loads);
    EXPECT_TRUE(panel.asked.isEmpty()) << "no Stash and Switch that would stash the rest and still not switch";
    EXPECT_EQ(panel.toasts,
              QList<Toast>{(Toast{QStringLiteral("Local changes are blocking the branch switch: a stash cannot take those of "
                                                 "the submodule lib. Commit or discard them inside it first."),
                                  false})});
    EXPECT_EQ(currentBranch(project), QStringLiteral("main"));
    EXPECT_TRUE(project.git(list({"stash", "list"})).isEmpty());
    // All three edits are compared with what was written, because a stash that was taken and then
    // put back could leave the stash list empty too.
    EXPECT_EQ(project.read(QStringLiteral("a.txt")), "edited on main\n");
    EXPECT_EQ(project.read(QStringLiteral("loose.txt")), "untracked\n");
    EXPECT_EQ(project.read(QStringLiteral("lib/inner.txt")), "edited inside\n");
    EXPECT_FALSE(panel.model->busy());
}

TEST(GitModelBranches, GitsOwnOverwriteRefusalCountsAsBlockedAndAFailedRetryIsToasted)
{
    // A file marked skip-worktree hides its edit from the status, so only the checkout itself
    // refuses, in git's own words; stashing cannot take that edit away.
    Sandbox sandbox;
    const Repository project = twoBranches(sandbox);
    project.git(list({"update-index", "--skip-worktree", "a.txt"}));
    project.write(QStringLiteral("a.txt"), "hidden edit\n");
    Panel panel;
    panel.open(project.root);

    // A single agreement is queued: the retry after the stash must end in a toast and not in a
    // second offer, which would make asked hold 2 entries.
    panel.answers = {true};
    const int loads = panel.loads;
    panel.model->switchBranch(local(QStringLiteral("feature")));
    panel.settle(loads);
    ASSERT_EQ(panel.asked.size(), 1);
    EXPECT_EQ(panel.asked.first().action, QStringLiteral("Stash and Switch"));
    ASSERT_EQ(panel.toasts.size(), 1);
    EXPECT_FALSE(panel.toasts.first().success);
    // The sentence names the file from git's refusal, so the user learns about an edit that the
    // list of changes does not show.
    EXPECT_EQ(panel.toasts.first().text,
              QStringLiteral("Your changes to a.txt would be overwritten: commit or stash them first, then try again."));
    EXPECT_EQ(currentBranch(project), QStringLiteral("main"));
    EXPECT_EQ(project.read(QStringLiteral("a.txt")), "hidden edit\n");
    // One pair of edges: busy stays up through the refusal, the question, the stash and the retry,
    // leaving no gap in which another action could start.
    EXPECT_EQ(panel.busyLog, (QList<bool>{true, false}));
}

TEST(GitModelBranches, AnyOtherSwitchFailureIsToastedWithoutAnOffer)
{
    Sandbox sandbox;
    const Repository project = twoBranches(sandbox);
    Panel panel;
    panel.open(project.root);
    const int loads = panel.loads;
    // The tree has no changes and the target does not exist, so the failure has nothing to do with
    // blocked files and a stash could not help.
    panel.model->switchBranch(local(QStringLiteral("no-such-branch")));
    panel.settle(loads);
    EXPECT_TRUE(panel.asked.isEmpty());
    ASSERT_EQ(panel.toasts.size(), 1);
    EXPECT_FALSE(panel.toasts.first().success);
    // The wording comes from git and may differ between its versions, so the test asks just for
    // some text.
    EXPECT_FALSE(panel.toasts.first().text.isEmpty());
    EXPECT_EQ(currentBranch(project), QStringLiteral("main"));
}

TEST(GitModelBranches, AnUnmergedBranchIsDeletedOnlyWhenTheForcedDeletionIsAccepted)
{
    Sandbox sandbox;
    const Repository project = twoBranches(sandbox);
    // This branch points at main's own commit, so a plain delete accepts it, while feature has a
    // commit that main lacks and is refused.
    project.git(list({"branch", "merged"}));
    Panel panel;
    panel.open(project.root);
    const Question first{QStringLiteral("Delete branch \"feature\"?"), QString(), QStringLiteral("Delete")};
    const Question forced{QStringLiteral("\"feature\" is not fully merged."), QStringLiteral("Delete it anyway?"),
                          QStringLiteral("Force Delete")};

    // Declining the first question runs nothing.
    panel.model->deleteBranch(local(QStringLiteral("feature")));
    // The question is put and answered within the call, so the result can be read without running
    // the event loop.
    EXPECT_EQ(panel.asked, QList<Question>{first});
    EXPECT_TRUE(panel.busyLog.isEmpty());

    // Declining the forced deletion keeps the branch and reloads nothing.
    panel.asked.clear();
    // Answers are used up in order: yes to the deletion, then no to the forced one.
    panel.answers = {true, false};
    const int loads = panel.loads;
    int branchLoads = panel.branchLoads;
    panel.model->deleteBranch(local(QStringLiteral("feature")));
    // A declined deletion brings no reload to wait for, so the wait is for busy to fall. The drain
    // after it gives a stray reload time to arrive, without which the unchanged counters would
    // prove little.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->busy(); }, 60s));
    Testing::drain();
    EXPECT_EQ(panel.asked, (QList<Question>{first, forced}));
    EXPECT_TRUE(panel.toasts.isEmpty());
    EXPECT_EQ(panel.branchLoads, branchLoads);
    EXPECT_EQ(panel.loads, loads);
    EXPECT_TRUE(localBranches(project).contains(QStringLiteral("feature")));

    panel.asked.clear();
    panel.answers = {true, true};
    panel.model->deleteBranch(local(QStringLiteral("feature")));
    // branchLoads still holds the count from before the declined attempt, which is right because
    // that attempt left the counter where it was.
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.branchLoads > branchLoads; }, 60s));
    Testing::drain();
    EXPECT_EQ(panel.asked, (QList<Question>{first, forced}));
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Deleted feature"), true})});
    EXPECT_FALSE(localBranches(project).contains(QStringLiteral("feature")));
    EXPECT_EQ(panel.loads, loads) << "a deletion reloads the branches, not the changes";
    EXPECT_FALSE(panel.model->busy());

    // A merged branch goes at the first attempt.
    panel.asked.clear();
    panel.toasts.clear();
    panel.answers = {true};
    branchLoads = panel.branchLoads;
    panel.model->deleteBranch(local(QStringLiteral("merged")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.branchLoads > branchLoads; }, 60s));
    // One question: a merged branch is deleted after the first yes, without the forced one.
    EXPECT_EQ(panel.asked.size(), 1);
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Deleted merged"), true})});
    EXPECT_EQ(localBranches(project), list({"main"}));
}

TEST(GitModelBranches, AWorktreeWithChangesGoesOnlyByAForceThatNamesWhatIsLostAndTheMainOneNever)
{
    // A folder inside the home directory is needed here, because the model refuses to remove a
    // worktree outside it, as the second refusal below shows.
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.commitAll(QStringLiteral("first"));
    const QString linked = home.path(QStringLiteral("linked"));
    project.git(list({"worktree", "add", "-q", "-b", "side"}) << linked);
    GitTestRepository::write(linked + QStringLiteral("/a.txt"), "changed in the worktree\n");
    // An untracked file in a new folder: git's short status would fold it into "notes/", but the
    // warning has to name the file that would be lost.
    GitTestRepository::write(linked + QStringLiteral("/notes/new.txt"), "only here\n");
    Panel panel;
    panel.open(project.root);
    Testing::runSync(panel.model->loadWorktrees(), 60s);
    // Git lists the main worktree first, so index 0 is the project itself and index 1 the linked
    // one.
    ASSERT_EQ(panel.model->worktrees().size(), 2);
    const GitWorktree side = panel.model->worktrees().at(1);
    const GitWorktree primary = panel.model->worktrees().at(0);
    // Both sides are resolved because the same folder can be spelled in two ways, for example
    // through a symbolic link.
    ASSERT_EQ(Git::resolved(side.path), Git::resolved(linked));

    const Question forced{QStringLiteral("The worktree has local changes."),
                          QStringLiteral("Removing it anyway deletes the changes and untracked files in it for good; they do "
                                         "not go to the Trash: a.txt, notes/new.txt"),
                          QStringLiteral("Force Remove")};
    int worktreeLoads = panel.worktreeLoads;
    panel.answers = {true, false};
    panel.model->removeWorktree(side);
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->busy(); }, 60s));
    Testing::drain();
    // The question shows the path as the model lists it, so the expected text is built from
    // side.path and not from linked.
    EXPECT_EQ(panel.asked, (QList<Question>{{QStringLiteral("Remove the worktree at \"") + side.path + QStringLiteral("\"?"),
                                             QString(), QStringLiteral("Remove")},
                                            forced}));
    EXPECT_TRUE(panel.toasts.isEmpty());
    EXPECT_EQ(panel.worktreeLoads, worktreeLoads);
    EXPECT_TRUE(QFile::exists(linked + QStringLiteral("/a.txt")));

    panel.asked.clear();
    panel.answers = {true, true};
    panel.model->removeWorktree(side);
    // The forced removal reloads the worktrees; waiting for that reload also makes the size check
    // below read the new list.
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.worktreeLoads > worktreeLoads; }, 60s));
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Worktree removed"), true})});
    EXPECT_FALSE(QFile::exists(linked));
    EXPECT_EQ(panel.model->worktrees().size(), 1);

    // What would refuse is said at once, without a question: the main worktree, and one
    // outside the home folder.
    GitWorktree outside = side;
    outside.path = QStringLiteral("/usr/lib");
    const QList<std::pair<GitWorktree, QString>> refused{
        {primary, QStringLiteral("Cannot remove the main worktree")},
        {outside, QStringLiteral("Worktree path must be within home directory")}};
    for (const auto &[worktree, reason] : refused) {
        panel.toasts.clear();
        panel.asked.clear();
        // Agreement is queued although no question is expected: a model that asked first would
        // show up in asked.
        panel.answers = {true, true};
        panel.model->removeWorktree(worktree);
        GitModelQuiet::settleAll();
        EXPECT_TRUE(panel.asked.isEmpty());
        EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{reason, false})});
    }
    EXPECT_TRUE(QFile::exists(project.file(QStringLiteral("a.txt"))));

    // A clean worktree that git refuses for another reason (here, locked) is not offered a
    // force that would not help: git's reason is shown.
    project.git(list({"worktree", "add", "-q", "--detach"}) << linked);
    project.git(list({"worktree", "lock", "--reason", "kept"}) << linked);
    Testing::runSync(panel.model->loadWorktrees(), 60s);
    ASSERT_EQ(panel.model->worktrees().size(), 2);
    panel.toasts.clear();
    panel.asked.clear();
    panel.answers = {true, true};
    // A failed removal reloads the worktrees too, unlike a declined one, so the counter can be
    // waited for here.
    worktreeLoads = panel.worktreeLoads;
    panel.model->removeWorktree(panel.model->worktrees().at(1));
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.worktreeLoads > worktreeLoads; }, 60s));
    EXPECT_EQ(panel.asked.size(), 1);
    ASSERT_EQ(panel.toasts.size(), 1);
    EXPECT_FALSE(panel.toasts.first().success);
    EXPECT_TRUE(panel.toasts.first().text.contains(QLatin1String("locked"))) << panel.toasts.first().text.toStdString();
    EXPECT_TRUE(QFileInfo(linked).isDir());
}

TEST(GitModelBranches, NothingHappensWhileBusyOrWithoutAProject)
{
    Sandbox sandbox;
    const Repository project = twoBranches(sandbox);
    Panel panel;
    // Yes is queued for whatever might be asked, so an action that got as far as a question would
    // go on to run.
    panel.answers = {true, true, true, true};
    panel.model->switchBranch(local(QStringLiteral("feature")));
    panel.model->deleteBranch(local(QStringLiteral("feature")));
    GitWorktree worktree;
    worktree.path = project.root;
    panel.model->removeWorktree(worktree);
    Testing::drain();
    EXPECT_TRUE(panel.asked.isEmpty());
    EXPECT_TRUE(panel.busyLog.isEmpty());
    // createBranch hands back an error text, or nullopt on success, so here the refusal is a
    // returned value and not a toast.
    EXPECT_EQ(Testing::runSync(panel.model->createBranch(QStringLiteral("x"), std::nullopt, false), 60s),
              QStringLiteral("No project selected"));

    panel.open(project.root);
    // A hunk stage of a file holds `busy` while its git runs.
    project.write(QStringLiteral("a.txt"), "main\nmore\n");
    Testing::runSync(panel.model->loadChanges(true), 60s);
    GitFile changed;
    changed.path = QStringLiteral("a.txt");
    panel.model->openDiff(changed);
    // The diff is loaded in the background, and applyHunk needs its text to be there before it has
    // a hunk to stage.
    ASSERT_TRUE(Testing::pumpUntil(
        [&] { return std::holds_alternative<GitModel::DiffState::Text>(panel.model->diff()->content); }, 60s));
    const int loads = panel.loads;
    panel.model->applyHunk(QStringLiteral("stage"));
    // Asserted rather than expected: if busy were down, the three calls below would prove nothing.
    ASSERT_TRUE(panel.model->busy());
    panel.model->switchBranch(local(QStringLiteral("feature")));
    panel.model->deleteBranch(local(QStringLiteral("feature")));
    panel.model->removeWorktree(worktree);
    EXPECT_TRUE(panel.asked.isEmpty());
    // Waiting for the hunk's own reload shows that the calls were dropped and not queued: main is
    // still current and both branches exist afterwards.
    panel.settle(loads);
    EXPECT_EQ(currentBranch(project), QStringLiteral("main"));
    EXPECT_EQ(localBranches(project), list({"feature", "main"}));
}

TEST(GitModelBranches, CreatingABranchTrimsBlanksAndHandsErrorsToTheForm)
{
    Sandbox sandbox;
    const Repository project = twoBranches(sandbox);
    Panel panel;
    panel.open(project.root);
    panel.model->setCreatingBranch(true);
    // Runs the task to its end and returns the form's error; nullopt means that the branch was
    // made.
    const auto create = [&](const QString &name, std::optional<QString> base, bool checkout) {
        return Testing::runSync(panel.model->createBranch(name, base, checkout), 60s);
    };

    // Blanks are trimmed before the check, so a name made of spaces and a tab counts as empty.
    EXPECT_EQ(create(QStringLiteral(" \t "), std::nullopt, false), QStringLiteral("Enter a branch name"));
    // Two dots in a row are not allowed in a git ref name.
    EXPECT_EQ(create(QStringLiteral("bad..name"), std::nullopt, false), QStringLiteral("Invalid branch name"));
    EXPECT_EQ(create(QStringLiteral("x"), QStringLiteral("no-such-base"), false).has_value(), true);
    EXPECT_TRUE(panel.toasts.isEmpty());
    EXPECT_TRUE(panel.model->creatingBranch()) << "the form stays open with the error";

    int branchLoads = panel.branchLoads;
    // "\t topic " is trimmed to "topic", and the new branch starts at feature although main is
    // checked out.
    EXPECT_EQ(create(QStringLiteral("\t topic "), QStringLiteral("feature"), false), std::nullopt);
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Created topic"), true})});
    EXPECT_FALSE(panel.model->creatingBranch());
    EXPECT_GT(panel.branchLoads, branchLoads);
    EXPECT_EQ(currentBranch(project), QStringLiteral("main"));
    // Equal hashes show that the base was used; starting from HEAD would have given main's commit.
    EXPECT_EQ(project.git(list({"rev-parse", "topic"})), project.git(list({"rev-parse", "feature"})));

    panel.toasts.clear();
    EXPECT_EQ(create(QStringLiteral("next"), std::nullopt, true), std::nullopt);
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Created and switched to next"), true})});
    EXPECT_EQ(currentBranch(project), QStringLiteral("next"));
    EXPECT_EQ(panel.model->currentBranch(), QStringLiteral("next"));
}

} // namespace GitModelBranchesTests
