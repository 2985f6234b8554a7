/*
 * Drives GitModel through a Panel on real repositories and checks both sides of an action: what it
 * does to files, index, stashes and commits, and what the user gets to see. The Panel records
 * questions, prompts, toasts, busy changes and opened paths, and takes its replies from answers
 * and typed, which a test fills beforehand. Actions that start a task go through act(), which
 * waits for the reload that follows; declined or ignored ones start none, so those tests drain
 * pending work instead. Tests that move files to the Trash use a Home, whose data folder holds the
 * Trash they look into.
 */
#include "GitModelPanel.h"

#include "GitModelQuiet.h"
#include "Platform/RawNames.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace GitModelActionsTests {

using namespace GitModelPanel;
using Section = GitFile::Section;

// A committed project with one file staged, one modified and one untracked.
Repository mixedProject(const Sandbox &sandbox)
{
    // The committed texts are what later checks look for: discarding an edit of changed.txt or
    // kept.txt must bring back "one\n".
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("kept.txt"), "one\n");
    project.write(QStringLiteral("changed.txt"), "one\n");
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("added.txt"), "new\n");
    // Names this file alone. The two writes that follow are not added, which leaves changed.txt
    // unstaged and loose.txt untracked.
    project.git(list({"add", "added.txt"}));
    project.write(QStringLiteral("changed.txt"), "two\n");
    project.write(QStringLiteral("loose.txt"), "loose\n");
    return project;
}

// Makes a row by hand with a path and a section and nothing else. A test that depends on more,
// such as the old path of a rename, has to take the row from the model's changes.
GitFile fileOf(const QString &path, Section section)
{
    GitFile file;
    file.path = path;
    file.section = section;
    return file;
}

// Runs an action that starts a task and waits for its reload.
template<typename Action>
void act(Panel &panel, Action action)
{
    // Read before the action runs, so that the reload it causes counts as a new one. An action
    // that starts no task must not go through here, as no reload would follow for settle() to see.
    const int before = panel.loads;
    action();
    panel.settle(before);
}

TEST(GitModelActions, StagingRunsOneActionAtATimeAndReloadsAfterItsToast)
{
    Sandbox sandbox;
    const Repository project = mixedProject(sandbox);
    Panel panel;
    panel.open(project.root);
    QList<bool> busyAtLoad;
    // Connected after open(), so the first load of the project is not in the log. It notes the
    // busy state at the moment the new lists arrive.
    QObject::connect(panel.model.get(), &GitModel::loadedChanged, [&] { busyAtLoad << panel.model->busy(); });

    act(panel, [&] {
        panel.model->stage(fileOf(QStringLiteral("loose.txt"), Section::untracked));
        // The action is busy before stage() returns, and this is what makes the second call below
        // a no-op.
        EXPECT_TRUE(panel.model->busy());
        // A second action while the first runs does nothing at all.
        panel.model->stage(fileOf(QStringLiteral("changed.txt"), Section::unstaged));
    });
    EXPECT_EQ(paths(panel.model->changes().staged), list({"added.txt", "loose.txt"}));
    EXPECT_EQ(paths(panel.model->changes().unstaged), list({"changed.txt"}));
    // One toast and one busy period for two calls: the second stage() was dropped, not queued. Had
    // it run later, changed.txt would also have left the unstaged list.
    EXPECT_EQ(panel.toasts, (QList<Toast>{{QStringLiteral("File staged"), true}}));
    EXPECT_EQ(panel.busyLog, (QList<bool>{true, false}));
    EXPECT_EQ(busyAtLoad, (QList<bool>{false})) << "busy is cleared before the reload";

    act(panel, [&] { panel.model->unstage(fileOf(QStringLiteral("added.txt"), Section::staged)); });
    EXPECT_EQ(paths(panel.model->changes().staged), list({"loose.txt"}));
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("File unstaged"), true}));

    // The repository's refusal comes with its own sentence, and the changes are still reloaded.
    act(panel, [&] { panel.model->stage(fileOf(QStringLiteral("../outside.txt"), Section::untracked)); });
    // The path leads out of the project, so nothing is staged. That act() returns at all shows
    // that a reload follows a refusal too.
    EXPECT_EQ(panel.toasts.last(),
              (Toast{QStringLiteral("Path is outside project directory or targets protected metadata"), false}));

    // Covers all three kinds of row: added.txt is untracked again since it was unstaged,
    // changed.txt is modified and loose.txt is still staged.
    act(panel, [&] { panel.model->stageAll(); });
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("All files staged"), true}));
    EXPECT_EQ(paths(panel.model->changes().staged), list({"added.txt", "changed.txt", "loose.txt"}));
    act(panel, [&] { panel.model->unstageAll(); });
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("All files unstaged"), true}));
    EXPECT_TRUE(panel.model->changes().staged.isEmpty());
}

TEST(GitModelActions, DiscardingAsksFirstAndDecliningChangesNothing)
{
    Home home;
    const Repository project = mixedProject(home);
    Panel panel;
    panel.open(project.root);

    // No answers are prepared, so each of the three questions counts as declined. No reload
    // follows, which is why the events are drained here and act() is not used.
    panel.model->discard(fileOf(QStringLiteral("loose.txt"), Section::untracked));
    panel.model->discard(fileOf(QStringLiteral("added.txt"), Section::staged));
    panel.model->discardAll();
    Testing::drain();
    // The wording follows the row. The hand-made row for added.txt says no more than that it is
    // staged, so it gets the general sentence; the model's own row for the same file gets one that
    // mentions the Trash, as a later test shows.
    EXPECT_EQ(panel.asked,
              (QList<Question>{
                  {QStringLiteral("Move \"loose.txt\" to the Trash?"), QStringLiteral("You can put it back from the Trash."),
                   QStringLiteral("Move to Trash")},
                  {QStringLiteral("Discard changes to \"added.txt\"?"), QStringLiteral("This cannot be undone."),
                   QStringLiteral("Discard")},
                  {QStringLiteral("Discard all unstaged changes?"),
                   QStringLiteral("Tracked files go back to their last committed state (not undoable). Untracked files "
                                  "are moved to the Trash."),
                   QStringLiteral("Discard All")},
              }));
    // No busy change means that no task was started, not merely that one ended without effect.
    EXPECT_TRUE(panel.busyLog.isEmpty());
    EXPECT_TRUE(panel.toasts.isEmpty());
    EXPECT_EQ(project.read(QStringLiteral("loose.txt")), "loose\n");

    panel.answers = {true};
    act(panel, [&] { panel.model->discard(fileOf(QStringLiteral("changed.txt"), Section::unstaged)); });
    EXPECT_EQ(project.read(QStringLiteral("changed.txt")), "one\n");
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Changes discarded"), true}));

    panel.answers = {true};
    // Edited after the last reload, while changed.txt is already back to its committed text. It is
    // the tracked file that discardAll() has to restore, although the reloaded lists did not show
    // it as changed.
    project.write(QStringLiteral("kept.txt"), "edited\n");
    act(panel, [&] { panel.model->discardAll(); });
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("All unstaged changes discarded"), true}));
    EXPECT_EQ(project.read(QStringLiteral("kept.txt")), "one\n");
    // The untracked file is gone from the project but kept in the Trash, and the staged addition
    // is left alone, since this action is for unstaged changes.
    EXPECT_FALSE(QFile::exists(project.file(QStringLiteral("loose.txt"))));
    EXPECT_TRUE(QFile::exists(home.path(QStringLiteral("data/Trash/files/loose.txt"))));
    EXPECT_EQ(paths(panel.model->changes().staged), list({"added.txt"}));
}

TEST(GitModelActions, AnUntrackedFileTheTrashCannotTakeSaysWhyAndStays)
{
    Home home;
    // The trash on another file system than the home folder and the project.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/gitlive-trash-XXXXXX"));
    struct stat own{}, other{};
    // Two paths are on the same file system if their device numbers are equal. Then a move to the
    // Trash would simply succeed and the refusal could not be seen, so the test is skipped, as it
    // is when the folder cannot be made.
    if (!elsewhere.isValid() || ::stat(QFile::encodeName(home.base).constData(), &own) != 0
        || ::stat(QFile::encodeName(elsewhere.path()).constData(), &other) != 0 || own.st_dev == other.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    // Moves the Trash to the second file system, while the project stays in the home folder. It
    // has to be set before the discard that looks for the Trash.
    qputenv("XDG_DATA_HOME", elsewhere.path().toUtf8());
    const Repository project = mixedProject(home);
    Panel panel;
    panel.open(project.root);

    panel.answers = {true};
    act(panel, [&] { panel.model->discard(fileOf(QStringLiteral("loose.txt"), Section::untracked)); });
    // Set back to the home's own data folder as soon as the discard is done; the checks below take
    // the other folder's path from elsewhere.
    qputenv("XDG_DATA_HOME", home.path(QStringLiteral("data")).toUtf8());
    // The message gives the reason, the Trash folder that was tried and what the user can do,
    // since the file could not be moved.
    EXPECT_EQ(panel.toasts.last(),
              (Toast{QStringLiteral("loose.txt is on another file system than the trash (%1/Trash), so it cannot be "
                                    "moved there. It is still where it was: delete it in the file manager or a terminal "
                                    "if it should go.")
                         .arg(elsewhere.path()),
                     false}));
    // A refused move must not cost the user the file: it is still in place with its text.
    EXPECT_EQ(project.read(QStringLiteral("loose.txt")), "loose\n");
}

TEST(GitModelActions, DiscardingAStagedAdditionOrRenameSaysTheFileGoesToTheTrashAndDoesSo)
{
    Home home;
    const Repository project = mixedProject(home);
    // Moves the file and stages the move in one step, so the model lists a single renamed row
    // under the new name.
    project.git(list({"mv", "kept.txt", "moved.txt"}));
    Panel panel;
    panel.open(project.root);
    // A copy, because each discard in the loop below reloads the model's lists. The rows come from
    // the model, not from fileOf(), as the questions depend on what it knows about an addition and
    // a rename.
    const QList<GitFile> staged = panel.model->changes().staged;
    ASSERT_EQ(paths(staged), list({"added.txt", "moved.txt"}));

    // One reply for each of the two questions, in the order of the rows.
    panel.answers = {true, true};
    for (const GitFile &row : staged)
        act(panel, [&] { panel.model->discard(row); });
    EXPECT_EQ(panel.asked,
              (QList<Question>{
                  {QStringLiteral("Discard changes to \"added.txt\"?"),
                   QStringLiteral("It is new since the last commit: it is unstaged and the file is moved to the Trash, "
                                  "where you can put it back."),
                   QStringLiteral("Discard")},
                  {QStringLiteral("Discard changes to \"moved.txt\"?"),
                   QStringLiteral("The rename is undone: \"kept.txt\" comes back as the last commit has it, and "
                                  "\"moved.txt\" is unstaged and moved to the Trash, where you can put it back."),
                   QStringLiteral("Discard")},
              }));
    EXPECT_EQ(panel.toasts, (QList<Toast>{{QStringLiteral("Changes discarded"), true}, {QStringLiteral("Changes discarded"), true}}));
    EXPECT_TRUE(panel.model->changes().staged.isEmpty());
    // Undoing the rename restores the old name from the last commit and takes the new name away.
    // Both new files end up in the Trash with their text, so neither discard loses any content.
    EXPECT_EQ(project.read(QStringLiteral("kept.txt")), "one\n");
    EXPECT_FALSE(QFile::exists(project.file(QStringLiteral("moved.txt"))));
    EXPECT_EQ(GitTestRepository::read(home.path(QStringLiteral("data/Trash/files/added.txt"))), "new\n");
    EXPECT_EQ(GitTestRepository::read(home.path(QStringLiteral("data/Trash/files/moved.txt"))), "one\n");
}

TEST(GitModelActions, StashingAsksForAnOptionalMessageAndLeavesUntrackedFiles)
{
    Sandbox sandbox;
    const Repository project = mixedProject(sandbox);
    Panel panel;
    panel.open(project.root);

    // With nothing prepared in typed, the prompt counts as cancelled and no stash is made.
    GitFile changed = fileOf(QStringLiteral("changed.txt"), Section::unstaged);
    panel.model->stash(changed); // cancelled
    Testing::drain();
    ASSERT_EQ(panel.prompted.size(), 1);
    EXPECT_EQ(panel.prompted.first().message, QStringLiteral("Stash changed.txt"));
    EXPECT_EQ(panel.prompted.first().action, QStringLiteral("OK"));
    EXPECT_EQ(panel.prompted.first().placeholder, QStringLiteral("Message (optional)"));
    EXPECT_EQ(panel.prompted.first().initial, QString());
    EXPECT_TRUE(panel.busyLog.isEmpty());

    // An empty text is an answer, unlike a cancelled prompt: the stash goes ahead without a
    // message.
    panel.typed = {QString()};
    act(panel, [&] { panel.model->stash(changed); });
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("File stashed"), true}));
    ASSERT_EQ(panel.model->stashes().size(), 1);
    // The edit of changed.txt is in the stash, so the file is back to its committed text, while
    // the staged added.txt, which was not named, is still staged.
    EXPECT_EQ(project.read(QStringLiteral("changed.txt")), "one\n");
    EXPECT_EQ(paths(panel.model->changes().staged), list({"added.txt"})) << "only the named file";

    panel.typed = {QStringLiteral("  all but the loose one ")};
    // No file means all changes. changed.txt was stashed before, so added.txt is what remains to
    // be taken; loose.txt is untracked and stays.
    act(panel, [&] { panel.model->stash(std::nullopt); });
    EXPECT_EQ(panel.prompted.last().message, QStringLiteral("Stash all changes"));
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Changes stashed"), true}));
    // The newest stash comes first. Git puts "On main: " before the message, so one blank after
    // the colon and the two typed ones make the three looked for below.
    ASSERT_EQ(panel.model->stashes().size(), 2);
    // Taken as typed: the leading blanks reach git (which drops the trailing ones itself).
    EXPECT_TRUE(panel.model->stashes().first().message.endsWith(QStringLiteral(":   all but the loose one")))
        << panel.model->stashes().first().message.toStdString();
    EXPECT_EQ(paths(panel.model->changes().untracked), list({"loose.txt"}));
    EXPECT_TRUE(panel.model->changes().staged.isEmpty());
}

TEST(GitModelActions, AStashThatConflictsIsReportedAsAFailureAndTheConflictsAreListed)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "base\n");
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("a.txt"), "stashed\n");
    project.git(list({"stash", "push", "-q"}));
    // The stash turns "base" into "stashed" and this commit turns the same line into "committed".
    // Git cannot merge the two, so applying the stash must conflict.
    project.write(QStringLiteral("a.txt"), "committed\n");
    project.commitAll(QStringLiteral("second"));
    Panel panel;
    panel.open(project.root);
    ASSERT_EQ(panel.model->stashes().size(), 1);
    // A copy, since every action below reloads the list it comes from. Its reference stays right
    // for all three calls because the first two leave the stash in place.
    const GitStash stash = panel.model->stashes().first();

    // With false the stash is applied and kept; with true, as below, it is popped, which removes
    // it if it applies without conflicts.
    act(panel, [&] { panel.model->applyStash(stash, false); });
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Applied with conflicts - resolve manually"), false}));
    EXPECT_EQ(paths(panel.model->changes().conflicts), list({"a.txt"}));

    // Clears the conflict from the index and the file, so that the next attempt starts from a
    // clean tree and meets the same conflict again. The stash list is not touched by a reset.
    project.git(list({"reset", "-q", "--hard"}));
    act(panel, [&] { panel.model->applyStash(stash, true); });
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Popped with conflicts - stash kept"), false}));
    // Git keeps a stash whose pop ended in conflicts, so the user's work is still there to try
    // again.
    EXPECT_EQ(panel.model->stashes().size(), 1);

    // Goes back to the commit the stash was made on, where a.txt is "base". Now it applies without
    // a conflict and is really removed.
    project.git(list({"reset", "-q", "--hard", "HEAD~1"}));
    act(panel, [&] { panel.model->applyStash(stash, true); });
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Stash popped"), true}));
    EXPECT_TRUE(panel.model->stashes().isEmpty());
    EXPECT_EQ(project.read(QStringLiteral("a.txt")), "stashed\n");
}

TEST(GitModelActions, HistoryAndStashActionsAskThenReportByName)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "one\n");
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("a.txt"), "two\n");
    const QString second = project.commitAll(QStringLiteral("second"));
    Panel panel;
    panel.open(project.root);
    // Filled by hand: the hash tells the action which commit is meant, and the short one appears
    // in the question and the toast.
    Git::Commit commit;
    commit.hash = second;
    commit.shortHash = second.left(7);

    // No answer is prepared, so the question is declined; the same call is repeated below with a
    // yes.
    panel.model->revert(commit);
    Testing::drain();
    EXPECT_EQ(panel.asked.last(), (Question{QStringLiteral("Revert commit ") + commit.shortHash + u'?',
                                            QStringLiteral("A new commit will undo its changes."), QStringLiteral("Revert")}));
    EXPECT_TRUE(panel.toasts.isEmpty());
    panel.answers = {true};
    act(panel, [&] { panel.model->revert(commit); });
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Commit ") + commit.shortHash + QStringLiteral(" reverted"), true}));
    // The revert is a new commit on top of "second" that turns "two" back into "one".
    EXPECT_EQ(project.read(QStringLiteral("a.txt")), "one\n");

    panel.answers = {true};
    // The last commit is now the revert. Undoing it leaves HEAD at "second" with "two", while
    // a.txt keeps "one" in the index, so the file is listed as staged.
    act(panel, [&] { panel.model->undoLastCommit(); });
    EXPECT_EQ(panel.asked.last(),
              (Question{QStringLiteral("Undo the last commit?"), QStringLiteral("Its changes stay staged."), QStringLiteral("Undo")}));
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Commit undone, changes kept staged"), true}));
    EXPECT_EQ(paths(panel.model->changes().staged), list({"a.txt"}));

    // A stash that is not there: the repository's own words, and still a reload.
    GitStash missing;
    // The repository has no stash at all, so the drop is bound to fail after the question is
    // answered.
    missing.ref = QStringLiteral("stash@{7}");
    panel.answers = {true};
    act(panel, [&] { panel.model->dropStash(missing); });
    EXPECT_EQ(panel.asked.last(),
              (Question{QStringLiteral("Drop stash@{7}?"), QStringLiteral("This cannot be undone."), QStringLiteral("Drop")}));
    // The exact words are left open. The toast must report a failure and must be neither empty nor
    // the general sentence, which would hide the reason.
    EXPECT_FALSE(panel.toasts.last().success);
    EXPECT_NE(panel.toasts.last().text, QStringLiteral("Failed to drop stash"));
    EXPECT_FALSE(panel.toasts.last().text.isEmpty());
}

// Everything an action could change in a repository, as one text.
QString stateOf(const Repository &project)
{
    // Status shows staged and unstaged edits, the head shows new or undone commits, and the two
    // lists show stashes and branches. The text of a.txt is needed as well, because status prints
    // the same line for a modified file whatever it contains.
    return project.git(list({"status", "--porcelain"})) + u'|' + project.head() + u'|' + project.git(list({"stash", "list"}))
        + u'|' + project.git(list({"branch", "--list"})) + u'|' + QString::fromUtf8(project.read(QStringLiteral("a.txt")));
}

TEST(GitModelActions, AnAnswerGivenWhileTheProjectChangedActsOnNoRepository)
{
    // Two repositories with the same commits, stash, branch and edit: an action that took the
    // open project after its question would change the second one.
    Sandbox sandbox;
    // The repositories have to be alike, or an action on the wrong one might fail by itself and
    // leave no trace to find.
    Repository first(sandbox, QStringLiteral("first"));
    first.write(QStringLiteral("a.txt"), "one\n");
    first.commitAll(QStringLiteral("one"));
    first.write(QStringLiteral("a.txt"), "two\n");
    const QString hash = first.commitAll(QStringLiteral("two"));
    first.git(list({"branch", "side"}));
    // A clone shares the commits and their hashes, so reverting this hash would work in either
    // repository. It brings over neither the stash nor a local "side", so both are made
    // separately.
    GitTestRepository::git(sandbox.base, list({"clone", "-q"}) << first.root << sandbox.path(QStringLiteral("second")));
    Repository second(sandbox, QStringLiteral("second"), false);
    second.git(list({"branch", "side"}));
    for (const Repository *project : {&first, &second}) {
        // First an edit that goes into the stash, then another that stays in the file. Each
        // repository thus has a stash@{0} to drop and an unstaged change to discard or stash.
        project->write(QStringLiteral("a.txt"), "stashed\n");
        project->git(list({"stash", "-q"}));
        project->write(QStringLiteral("a.txt"), "edited\n");
    }
    // Taken once, after the whole setup. Every case must leave both states as they are, so the
    // cases can share the repositories.
    const QString firstState = stateOf(first);
    const QString secondState = stateOf(second);

    Git::Commit commit;
    commit.hash = hash;
    commit.shortHash = hash.left(7);
    GitBranch side;
    side.name = QStringLiteral("side");
    struct Case
    {
        const char *name;
        std::function<void(GitModel &)> action;
    };
    const QList<Case> cases{
        {"discard", [](GitModel &model) { model.discard(fileOf(QStringLiteral("a.txt"), Section::unstaged)); }},
        {"stash", [](GitModel &model) { model.stash(fileOf(QStringLiteral("a.txt"), Section::unstaged)); }},
        {"discard all", [](GitModel &model) { model.discardAll(); }},
        {"undo", [](GitModel &model) { model.undoLastCommit(); }},
        {"revert", [commit](GitModel &model) { model.revert(commit); }},
        {"drop stash", [](GitModel &model) { model.dropStash(GitStash{QStringLiteral("stash@{0}"), {}, {}}); }},
        {"amend", [](GitModel &model) { model.amend(); }},
        {"delete branch", [side](GitModel &model) { model.deleteBranch(side); }},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new panel for each case, because the case before left its model on the second project.
        Panel panel;
        panel.open(first.root);
        GitModel &model = *panel.model;
        // The user opens the other project while the question is up, then answers yes.
        model.confirm = [&](const QString &, const QString &, const QString &) {
            // The switch happens inside the question itself: when the action gets its yes, the
            // open project is no longer the one it was asked about.
            model.setProject(second.root);
            return true;
        };
        // The same for actions that ask for a text. An empty text is a valid reply, so the action
        // is not stopped by a cancelled prompt.
        model.askText = [&](const Alerts::TextQuestion &) {
            model.setProject(second.root);
            return std::optional<QString>(QString());
        };
        testCase.action(model);
        // Lets all started work finish before the states are compared, so that an action that went
        // on late would still be noticed.
        GitModelQuiet::settleAll();
        EXPECT_TRUE(panel.busyLog.isEmpty());
        EXPECT_TRUE(panel.toasts.isEmpty());
        // An action that kept the old project's path would change the first repository, and one
        // that looked up the open project after the answer would change the second.
        EXPECT_EQ(stateOf(first), firstState);
        EXPECT_EQ(stateOf(second), secondState);
    }
}

TEST(GitModelActions, WithoutAProjectActionsRunNothingButQuestionsAreStillAsked)
{
    Panel panel;
    // Staging and applying a stash ask nothing, so without a project they simply have no effect.
    panel.model->stage(fileOf(QStringLiteral("a.txt"), Section::untracked));
    panel.model->applyStash(GitStash{QStringLiteral("stash@{0}"), {}, {}}, false);
    // The reply is yes, so it is the missing project and not a declined question that keeps the
    // discard from running.
    panel.answers = {true};
    panel.model->discard(fileOf(QStringLiteral("a.txt"), Section::unstaged));
    Testing::drain();
    EXPECT_EQ(panel.asked.size(), 1);
    EXPECT_TRUE(panel.busyLog.isEmpty());
    EXPECT_TRUE(panel.toasts.isEmpty());
    // With no project there is no folder to put in front, so the row's path comes back unchanged.
    EXPECT_EQ(panel.model->fullPath(fileOf(QStringLiteral("a/b"), Section::unstaged)), QStringLiteral("a/b"));
    panel.model->open(fileOf(QStringLiteral("a/b"), Section::unstaged));
    EXPECT_TRUE(panel.opened.isEmpty());
}

TEST(GitModelActions, OpeningAndRevealingStayInsideTheProject)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("sub/f.txt"), "x\n");
    Panel panel;
    panel.open(project.root);

    // Four ways to leave the allowed area: straight up, up by a detour, into git's own folder and
    // by an absolute path. "sub/../../outside.txt" starts inside, but its two steps up from sub
    // end in the folder above the project.
    for (const char *path : {"../outside.txt", "sub/../../outside.txt", ".git/config", "/etc/passwd"}) {
        panel.model->open(fileOf(QString::fromUtf8(path), Section::untracked));
        panel.model->reveal(fileOf(QString::fromUtf8(path), Section::untracked));
    }
    EXPECT_TRUE(panel.opened.isEmpty());
    EXPECT_TRUE(panel.revealed.isEmpty());

    // The same calls with a path inside the project go through, which shows that the refusals
    // above were due to the paths. The absolute path is handed on.
    panel.model->open(fileOf(QStringLiteral("sub/f.txt"), Section::untracked));
    panel.model->reveal(fileOf(QStringLiteral("sub/f.txt"), Section::untracked));
    EXPECT_EQ(panel.opened, QStringList{project.file(QStringLiteral("sub/f.txt"))});
    EXPECT_EQ(panel.revealed, QStringList{project.file(QStringLiteral("sub/f.txt"))});

    // A name that is not UTF-8 would reach the editor as another file's name.
    const QString raw = RawNames::decode("sub/caf\xff.txt");
    // The byte 0xff cannot occur in valid UTF-8. The counts below stay at 1, from the file opened
    // and revealed before, and the refusal is reported with a toast.
    panel.model->open(fileOf(raw, Section::untracked));
    panel.model->reveal(fileOf(raw, Section::untracked));
    EXPECT_EQ(panel.opened.size(), 1);
    EXPECT_EQ(panel.revealed.size(), 1);
    ASSERT_FALSE(panel.toasts.isEmpty());
    EXPECT_EQ(panel.toasts.last(),
              (Toast{QStringLiteral("The name of %1 is not valid UTF-8: it cannot be opened here").arg(raw), false}));

    // The path is built from the new project as soon as it is set, without waiting for a load.
    panel.model->setProject(QStringLiteral("/p"));
    EXPECT_EQ(panel.model->fullPath(fileOf(QStringLiteral("a/b"), Section::unstaged)), QStringLiteral("/p/a/b"));
}


// A staged rename goes back whole; a link that points out of the project is staged, unstaged,
// checked out and trashed as the link itself, and never opened or changed through it.
TEST(GitModelActions, RenamesAndLinksPointingOutsideAreActedOnAsTheEntriesTheRowsShow)
{
    Home home;
    const QString outside = home.path(QStringLiteral("outside"));
    // Each file outside holds its own name as text, so the check at the end can tell whether one
    // was changed or overwritten through a link.
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        write(outside + u'/' + QString::fromUtf8(name), QByteArray(name) + "\n");
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("old.txt"), "moved\n");
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/a.txt"), project.file(QStringLiteral("docs"))));
    project.commitAll(QStringLiteral("first"));
    project.git(list({"mv", "old.txt", "new.txt"}));
    // QFile::link() does not replace an existing entry, so the old link is removed first; this
    // removes the link and not the file it points to. docs then counts as modified, because its
    // target changed from a.txt to b.txt.
    QFile::remove(project.file(QStringLiteral("docs")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/b.txt"), project.file(QStringLiteral("docs"))));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/c.txt"), project.file(QStringLiteral("loose"))));
    Panel panel;
    panel.open(project.root);
    // Finds the model's own row, which also carries the old path of a rename. A missing row is
    // recorded as a failure and an empty one is returned, so the lambda has a value in every case.
    const auto row = [&](const QList<GitFile> &files, const QString &path) {
        for (const GitFile &file : files)
            if (file.path == path)
                return file;
        ADD_FAILURE() << "no row " << path.toStdString();
        return GitFile{};
    };
    const GitFile renamed = row(panel.model->changes().staged, QStringLiteral("new.txt"));
    EXPECT_EQ(renamed.oldPath, QStringLiteral("old.txt"));

    // A rename has two sides in the index, the new name and the removal of the old one, and both
    // must be unstaged. old.txt then shows as deleted in the unstaged list and new.txt as
    // untracked.
    act(panel, [&] { panel.model->unstage(renamed); });
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("File unstaged"), true}));
    EXPECT_TRUE(panel.model->changes().staged.isEmpty()) << "the old side was left staged as deleted";
    EXPECT_EQ(paths(panel.model->changes().unstaged), list({"docs", "old.txt"}));
    EXPECT_EQ(paths(panel.model->changes().untracked), list({"loose", "new.txt"}));

    act(panel, [&] { panel.model->stage(row(panel.model->changes().unstaged, QStringLiteral("docs"))); });
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("File staged"), true}));
    EXPECT_EQ(paths(panel.model->changes().staged), list({"docs"}));
    // Git stores a link as the path it points to. Had staging followed the link, the index would
    // hold the text "b.txt" and a line break instead of this path.
    EXPECT_EQ(project.git(list({"cat-file", "-p", ":docs"})), outside + QStringLiteral("/b.txt"));
    act(panel, [&] { panel.model->unstage(row(panel.model->changes().staged, QStringLiteral("docs"))); });
    EXPECT_TRUE(panel.model->changes().staged.isEmpty());
    panel.answers = {true};
    act(panel, [&] { panel.model->discard(row(panel.model->changes().unstaged, QStringLiteral("docs"))); });
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Changes discarded"), true}));
    // The link is back to its committed target a.txt. The target is read and not the content,
    // since the discard must replace the link without writing to either file.
    EXPECT_EQ(QFileInfo(project.file(QStringLiteral("docs"))).symLinkTarget(), outside + QStringLiteral("/a.txt"));

    // The editor would edit the file outside: not opened, and said so.
    panel.model->open(row(panel.model->changes().untracked, QStringLiteral("loose")));
    EXPECT_TRUE(panel.opened.isEmpty());
    EXPECT_EQ(panel.toasts.last(),
              (Toast{QStringLiteral("loose is a link to a file outside the project: it is not opened"), false}));
    panel.answers = {true};
    act(panel, [&] { panel.model->discard(row(panel.model->changes().untracked, QStringLiteral("loose"))); });
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Changes discarded"), true}));
    // The link has left the project and is still a link in the Trash; a copy of c.txt there would
    // mean that the move had followed it.
    EXPECT_FALSE(QFileInfo(project.file(QStringLiteral("loose"))).isSymLink());
    EXPECT_TRUE(QFileInfo(home.path(QStringLiteral("data/Trash/files/loose"))).isSymLink());

    // After staging, unstaging, discarding and trashing, the three files outside still hold the
    // text they were given at the start.
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        EXPECT_EQ(read(outside + u'/' + QString::fromUtf8(name)), QByteArray(name) + "\n") << name;
}


// The panel of a project that is a folder inside its repository lists the whole repository, as
// of its top; every row's action, diff and path mean the file that row shows.
TEST(GitModelActions, ARowMeansTheFileItShowsWhetherTheProjectIsTheTopOrASubfolder)
{
    // The same steps with the project opened at the top of the repository, one folder down and two
    // folders down.
    for (const char *subfolder : {"", "/app", "/app/src"}) {
        SCOPED_TRACE(subfolder);
        Home home;
        Repository top(home, QStringLiteral("monorepo"));
        // The names are chosen so that a path wrongly taken from the project folder hits another
        // real file. From /app, "src/main.c" would mean app/src/main.c and "app/notes.txt" would
        // mean app/app/notes.txt; from /app/src, "app/src/main.c" would mean
        // app/src/app/src/main.c.
        for (const char *file : {"src/main.c", "app/src/main.c", "app/app/notes.txt", "app/src/app/src/main.c"})
            top.write(QString::fromUtf8(file), "one\n");
        top.commitAll(QStringLiteral("first"));
        // The two edits differ in their text, so a diff or a discard of the wrong main.c can be
        // told apart from the right one.
        top.write(QStringLiteral("src/main.c"), "top two\n");
        top.write(QStringLiteral("app/src/main.c"), "app two\n");
        top.write(QStringLiteral("app/notes.txt"), "untracked\n");
        Panel panel;
        panel.open(top.root + QString::fromUtf8(subfolder));
        // The lists are the same for all three project folders: paths start at the top of the
        // repository, and changes outside the opened subfolder are included.
        EXPECT_EQ(paths(panel.model->changes().unstaged), list({"app/src/main.c", "src/main.c"}));
        EXPECT_EQ(paths(panel.model->changes().untracked), list({"app/notes.txt"}));
        EXPECT_EQ(panel.model->fullPath(fileOf(QStringLiteral("app/src/main.c"), Section::unstaged)),
                  top.file(QStringLiteral("app/src/main.c")));

        panel.model->openDiff(fileOf(QStringLiteral("app/src/main.c"), Section::unstaged));
        // The diff arrives later and passes through a Loading state, so the wait is for a content
        // of any other kind. ASSERT stops here on a timeout, as the lines below read that content.
        ASSERT_TRUE(Testing::pumpUntil(
            [&] { return panel.model->diff() && !std::holds_alternative<GitModel::DiffState::Loading>(panel.model->diff()->content); },
            60s));
        // Gives null if the diff ended in something other than text, and the next check then stops
        // the test before the pointer is used.
        const auto *text = std::get_if<GitModel::DiffState::Text>(&panel.model->diff()->content);
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(text->diff.hunks.size(), 1);
        // The added line of the right file. The other edited main.c would show "+top two".
        EXPECT_TRUE(text->diff.hunks.front().patch.contains(QLatin1String("+app two"))) << text->diff.hunks.front().patch.toStdString();
        panel.model->setDiff(std::nullopt);

        // With /app open, this row taken relative to the project would stage app/src/main.c, which
        // is modified too, and the list below would show that name.
        act(panel, [&] { panel.model->stage(fileOf(QStringLiteral("src/main.c"), Section::unstaged)); });
        EXPECT_EQ(paths(panel.model->changes().staged), list({"src/main.c"}));
        panel.answers = {true};
        act(panel, [&] { panel.model->discard(fileOf(QStringLiteral("app/src/main.c"), Section::unstaged)); });
        EXPECT_EQ(top.read(QStringLiteral("app/src/main.c")), "one\n");
        // This file is what the row would mean if its path were taken from /app/src. Its text is
        // the same as committed, and the edit staged at the top must survive the discard as well.
        EXPECT_EQ(top.read(QStringLiteral("app/src/app/src/main.c")), "one\n");
        EXPECT_EQ(top.read(QStringLiteral("src/main.c")), "top two\n");
        panel.answers = {true};
        act(panel, [&] { panel.model->discard(fileOf(QStringLiteral("app/notes.txt"), Section::untracked)); });
        EXPECT_FALSE(QFile::exists(top.file(QStringLiteral("app/notes.txt"))));
        // The committed file with the same name one folder deeper is still there, and the text in
        // the Trash shows that the untracked one was moved.
        EXPECT_EQ(top.read(QStringLiteral("app/app/notes.txt")), "one\n");
        EXPECT_EQ(read(home.path(QStringLiteral("data/Trash/files/notes.txt"))), "untracked\n");
        EXPECT_TRUE(panel.model->changes().unstaged.isEmpty());
        EXPECT_TRUE(panel.model->changes().untracked.isEmpty());
    }
}

}
