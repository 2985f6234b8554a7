/*
 * Checks when the model lets the user commit, what a commit takes, and how amend, push and pull
 * behave, on real repositories in a sandbox. Fixtures bring a repository into a state, a Panel
 * opens it, and the action runs to its end while toasts, loads and busyLog record the effects. The
 * bool passed to Panel turns auto-stage on or off. The model's list is a snapshot: a test that
 * changes files or the index from outside calls loadChanges(true) when the model should know, and
 * leaves it out when the gap is the point.
 */
#include "GitModelPanel.h"

#include <gtest/gtest.h>

namespace GitModelCommitTests {

using namespace GitModelPanel;

Repository committedProject(const Sandbox &sandbox)
{
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "one\n");
    project.commitAll(QStringLiteral("first"));
    return project;
}

// Prints the whole message, subject and body, so a test can check the blank line between them as
// well.
QString lastMessage(const Repository &project)
{
    return project.git(list({"log", "-1", "--format=%B"}));
}

TEST(GitModelCommit, CanCommitNeedsASummaryAndSomethingToCommit)
{
    Sandbox sandbox;
    const Repository project = committedProject(sandbox);
    project.write(QStringLiteral("loose.txt"), "x\n");
    Panel panel(true);
    panel.open(project.root);
    GitModel &model = *panel.model;

    // One row of the tables below: the two inputs of canCommit() that a test can set directly, and
    // the result for the repository state at that moment.
    struct Case
    {
        const char *summary;
        bool autoStage;
        bool expected;
    };
    // Only an untracked file so far.
    for (const Case &row : {Case{"Fix", true, true}, Case{"Fix", false, false}, Case{" \n\t", true, false}, Case{"", true, false}}) {
        // "Fix" passes with auto-stage, which could take loose.txt, and fails without it, as
        // nothing is staged. " \n\t" trims to nothing and fails even with auto-stage.
        model.setSummary(QString::fromUtf8(row.summary));
        model.setAutoStage(row.autoStage);
        EXPECT_EQ(model.canCommit(), row.expected) << row.summary << ' ' << row.autoStage;
    }
    project.git(list({"add", "loose.txt"}));
    // The file was staged outside the model, so without this reload canCommit() would still judge
    // by the old list.
    Testing::runSync(model.loadChanges(true), 60s);
    // With a staged file auto-stage no longer matters, but a blank summary still blocks the
    // commit.
    for (const Case &row : {Case{"Fix", false, true}, Case{" \n ", false, false}, Case{"Fix", true, true}}) {
        model.setSummary(QString::fromUtf8(row.summary));
        model.setAutoStage(row.autoStage);
        EXPECT_EQ(model.canCommit(), row.expected) << row.summary << ' ' << row.autoStage;
    }
    // Not while another action runs.
    model.setSummary(QStringLiteral("Fix"));
    const int before = panel.loads;
    // The last row left auto-stage on and the summary is set, so the running action is what makes
    // canCommit() false here.
    model.unstageAll();
    EXPECT_FALSE(model.canCommit());
    panel.settle(before);
}

TEST(GitModelCommit, AutoStageCommitsEverythingWithTheTrimmedMessageAndClearsTheFields)
{
    Sandbox sandbox;
    const Repository project = committedProject(sandbox);
    project.write(QStringLiteral("loose.txt"), "x\n");
    Panel panel(true);
    panel.open(project.root);
    GitModel &model = *panel.model;
    QList<bool> committing;
    // Notes each change of committing in order, so that a flag raised twice or dropped early would
    // be seen.
    QObject::connect(&model, &GitModel::committingChanged, [&] { committing << model.committing(); });
    model.setSummary(QStringLiteral("  Fix \n"));
    model.setDetails(QStringLiteral("\n Details  "));
    model.setShowsDetails(true);
    model.setVisible(true);
    // Becoming visible starts a fetch. It is waited out so that its effects are not mixed up with
    // those of the commit, above all in the activity count taken next.
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.fetches == 1 && !model.fetching(); }, 60s));
    const int activity = panel.activityAssigned;

    // The task is kept and not awaited at once: busy and committing must be up as soon as commit()
    // returns, before the event loop runs.
    const Async::SharedTask<bool> committed = model.commit();
    EXPECT_TRUE(model.busy());
    EXPECT_TRUE(model.committing());
    EXPECT_TRUE(Testing::runSync(committed, 60s));
    EXPECT_EQ(panel.toasts, (QList<Toast>{{QStringLiteral("Auto-staged all changes"), true},
                                          {QStringLiteral("Changes committed"), true}}));
    // Summary and details are trimmed separately and joined with a blank line: "  Fix \n" and "\n
    // Details  " give "Fix\n\nDetails".
    EXPECT_EQ(lastMessage(project), QStringLiteral("Fix\n\nDetails"));
    EXPECT_EQ(model.summary(), QString());
    EXPECT_EQ(model.details(), QString());
    EXPECT_FALSE(model.showsDetails());
    EXPECT_EQ(committing, (QList<bool>{true, false}));
    EXPECT_EQ(panel.busyLog, (QList<bool>{true, false}));
    EXPECT_EQ(GitModel::changedFileCount(model.changes()), 0) << "the reload came before committing ended";
    EXPECT_EQ(panel.activityAssigned, activity + 1) << "a commit lets the next load read the activity again";
}

TEST(GitModelCommit, NothingToCommitFailsWithTheRightSentence)
{
    Sandbox sandbox;
    const Repository project = committedProject(sandbox);
    Panel panel(true);
    panel.open(project.root);
    GitModel &model = *panel.model;

    // An empty summary empties the message, whatever the description says.
    model.setDetails(QStringLiteral("Only details"));
    // The message is checked before anything is run, which is why busyLog stays empty.
    EXPECT_FALSE(Testing::runSync(model.commit(), 60s));
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Enter a commit message"), false}));
    EXPECT_TRUE(panel.busyLog.isEmpty());

    model.setSummary(QStringLiteral("Fix"));
    int loads = panel.loads;
    // The tree is clean, so auto-stage runs and still leaves nothing staged; the toast says so, in
    // words that differ from those for auto-stage switched off.
    EXPECT_FALSE(Testing::runSync(model.commit(), 60s));
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("No staged changes after auto-stage"), false}));
    EXPECT_EQ(panel.loads, loads + 1);
    EXPECT_EQ(model.summary(), QStringLiteral("Fix")) << "a failed commit keeps the fields";

    project.write(QStringLiteral("a.txt"), "changed\n");
    // The edit is shown to the model first, so the refusal below is about nothing being staged and
    // not about a change the list has not shown.
    Testing::runSync(model.loadChanges(true), 60s);
    model.setAutoStage(false);
    // Taken again because the reload just above moved the counter itself.
    loads = panel.loads;
    EXPECT_FALSE(Testing::runSync(model.commit(), 60s));
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("No staged changes"), false}));
    EXPECT_EQ(panel.loads, loads + 1);
    EXPECT_FALSE(model.committing());
    EXPECT_EQ(lastMessage(project), QStringLiteral("first"));
}

TEST(GitModelCommit, ACommitTakesNothingTheListHasNotShown)
{
    Sandbox sandbox;
    const Repository project = committedProject(sandbox);
    // Written before the panel opens, so the first list has it and the refusal below must not name
    // it.
    project.write(QStringLiteral("shown.txt"), "x\n");
    Panel panel(true);
    panel.open(project.root);
    GitModel &model = *panel.model;
    model.setSummary(QStringLiteral("Fix"));

    // Written after the list was read, and not read since: auto-stage would take it unseen.
    project.write(QStringLiteral("unseen.txt"), "y\n");
    project.write(QStringLiteral("a.txt"), "edited\n");
    int loads = panel.loads;
    EXPECT_FALSE(Testing::runSync(model.commit(), 60s));
    // Both kinds of unseen change are named, the edited tracked file and the new untracked one,
    // while shown.txt is left out.
    EXPECT_EQ(panel.toasts.last(),
              (Toast{QStringLiteral("The list did not show a.txt, unseen.txt yet. Look the changes over, then commit again."),
                     false}));
    EXPECT_EQ(lastMessage(project), QStringLiteral("first"));
    EXPECT_TRUE(project.git(list({"diff", "--cached", "--name-only"})).isEmpty()) << "nothing was staged";
    // The refused commit reloads the list itself, and that is what lets the same commit go through
    // on the second try below.
    EXPECT_EQ(panel.loads, loads + 1);
    EXPECT_EQ(paths(model.changes().unstaged + model.changes().untracked), list({"a.txt", "shown.txt", "unseen.txt"}));
    EXPECT_EQ(model.summary(), QStringLiteral("Fix"));

    // Now that the list shows them, the commit takes them.
    EXPECT_TRUE(Testing::runSync(model.commit(), 60s));
    // The empty format drops the commit header, leaving just the names of the files in the commit.
    EXPECT_EQ(project.git(list({"show", "--name-only", "--format="})), QStringLiteral("a.txt\nshown.txt\nunseen.txt"));

    // Without auto-stage the commit takes what is staged: a file staged behind the list's back
    // was shown as not going in.
    project.write(QStringLiteral("a.txt"), "again\n");
    project.write(QStringLiteral("b.txt"), "b\n");
    project.git(list({"add", "a.txt"}));
    // At this reload a.txt is staged and b.txt still untracked; b.txt is staged only afterwards,
    // so the model knows the file but not that it would go in.
    Testing::runSync(model.loadChanges(true), 60s);
    model.setAutoStage(false);
    model.setSummary(QStringLiteral("Second"));
    project.git(list({"add", "b.txt"}));
    EXPECT_FALSE(Testing::runSync(model.commit(), 60s));
    EXPECT_EQ(panel.toasts.last().text,
              QStringLiteral("The list did not show b.txt yet. Look the changes over, then commit again."));
    // The refusal reloaded the list, which now shows b.txt as staged, so a plain repeat succeeds.
    EXPECT_TRUE(Testing::runSync(model.commit(), 60s));
    EXPECT_EQ(project.git(list({"show", "--name-only", "--format="})), QStringLiteral("a.txt\nb.txt"));
}

// main and side change a.txt and the binary b.bin each their own way; side is merged into main
// and stops at both conflicts.
Repository conflictedMerge(const Sandbox &sandbox)
{
    Repository project = committedProject(sandbox);
    // The length is given because the text holds a zero byte: four letters and the zero make 5.
    // That byte makes git treat the file as binary, so a merge writes no markers into it and
    // leaves our version in the tree.
    project.write(QStringLiteral("b.bin"), QByteArray("base\0", 5));
    project.commitAll(QStringLiteral("binary"));
    project.git(list({"checkout", "-q", "-b", "side"}));
    project.write(QStringLiteral("a.txt"), "side\n");
    project.write(QStringLiteral("b.bin"), QByteArray("side\0", 5));
    project.commitAll(QStringLiteral("side"));
    project.git(list({"checkout", "-q", "main"}));
    project.write(QStringLiteral("a.txt"), "main\n");
    project.write(QStringLiteral("b.bin"), QByteArray("main\0", 5));
    project.commitAll(QStringLiteral("main"));
    try {
        // Git ends with an error code when a merge stops at conflicts, and runBlocking throws for
        // it, hence the catch.
        Subprocess::runBlocking(QStringLiteral("git"), list({"merge", "-q", "side"}), project.root, 60s, 1 << 20);
    } catch (const SubprocessError &) {
        // The conflict is the point.
    }
    return project;
}

TEST(GitModelCommit, AutoStageNeverTakesAConflictedFileAsResolved)
{
    Sandbox sandbox;
    Repository project = conflictedMerge(sandbox);
    Panel panel(true);
    panel.open(project.root);
    ASSERT_EQ(paths(panel.model->changes().conflicts), list({"a.txt", "b.bin"}));
    // Kept to show after each refusal that no commit was made.
    const QString head = project.head();
    panel.model->setSummary(QStringLiteral("Merge side"));
    const Toast refused{QStringLiteral("Resolve the conflicts first: a.txt, b.bin still in conflict. Auto-stage never takes "
                                       "a conflicted file as resolved: open each one and mark it resolved."),
                        false};

    // With git's markers still in the text (here with CRLF endings), and with the text edited
    // clean but not marked resolved: the binary file would be taken as ours either way.
    for (const QByteArray &text : {QByteArray("<<<<<<< HEAD\r\nmain\r\n=======\r\nside\r\n>>>>>>> side\r\n"), QByteArray("both\n")}) {
        // Writing the file does not touch the index, where a.txt stays unmerged until it is added;
        // clean text alone is therefore no sign that the user has resolved it.
        project.write(QStringLiteral("a.txt"), text);
        project.write(QStringLiteral("loose.txt"), "x\n");
        EXPECT_FALSE(Testing::runSync(panel.model->commit(), 60s));
        // The same toast is expected for both texts: the refusal follows the index and not a
        // search for markers, and it names both files.
        EXPECT_EQ(panel.toasts.last(), refused);
        EXPECT_EQ(project.head(), head);
        EXPECT_EQ(paths(panel.model->changes().conflicts), list({"a.txt", "b.bin"}));
        EXPECT_EQ(paths(panel.model->changes().untracked), list({"loose.txt"})) << "nothing was staged";
    }

    // Resolved by the user, the merge is committed with everything else.
    project.git(list({"add", "a.txt", "b.bin"}));
    // No reload comes before this: the model's list still shows the conflicts, so commit has to
    // read the present state instead of trusting the list. loose.txt was listed by the last
    // refusal, so it may go in.
    EXPECT_TRUE(Testing::runSync(panel.model->commit(), 60s));
    EXPECT_TRUE(panel.model->changes().conflicts.isEmpty());
    // The line holds the commit followed by its parents, so 3 parts mean two parents: a real merge
    // commit.
    EXPECT_EQ(project.git(list({"rev-list", "--parents", "-n", "1", "HEAD"})).split(u' ').size(), 3);
    // For a merge, git show lists a file when it differs from both parents; loose.txt is in
    // neither of them.
    EXPECT_EQ(project.git(list({"show", "--format=", "--name-only", "HEAD", "--", "loose.txt"})), QStringLiteral("loose.txt"));
}

TEST(GitModelCommit, AMergeResolvedToWhatHeadHoldsIsShownAndConcludedByCommit)
{
    // Both modes are run because there is nothing to stage in either, and the open merge alone
    // must make the commit possible.
    for (const bool autoStage : {true, false}) {
        SCOPED_TRACE(autoStage ? "auto-stage" : "staged only");
        // A fresh sandbox for each round, since the commit at the end finishes the merge.
        Sandbox sandbox;
        Repository project = conflictedMerge(sandbox);
        const QString head = project.head();
        Panel panel(autoStage);
        panel.open(project.root);
        GitModel &model = *panel.model;
        EXPECT_EQ(model.sync().operation, GitSync::Operation::merge);
        EXPECT_EQ(model.sync().operationBranch, QStringLiteral("side"));
        EXPECT_EQ(model.sync().branch, QStringLiteral("main"));

        // "Use Ours" for both files: the merge's result is HEAD's tree, nothing is left to stage.
        for (const QString &path : {QStringLiteral("a.txt"), QStringLiteral("b.bin")}) {
            GitFile file;
            file.path = path;
            file.section = GitFile::Section::conflict;
            model.openConflict(file);
            // The conflict is read in the background, so it may be absent or not yet loaded for a
            // while; choosing a version has to wait for the content.
            ASSERT_TRUE(Testing::pumpUntil([&] { return model.conflict() && model.conflict()->loaded; }, 60s));
            // withVersion is called on the current state and its result is set back, so the model
            // takes the choice through setConflict.
            model.setConflict(model.conflict()->withVersion(GitModel::ConflictState::Version::ours));
            const int before = panel.loads;
            model.resolveConflict();
            // The reload is waited for before the next file is opened, as resolving runs git and
            // the next step needs the model idle.
            panel.settle(before);
        }
        EXPECT_EQ(GitModel::changedFileCount(model.changes()), 0);
        model.setSummary(QStringLiteral("Merge side, keeping ours"));
        // No file is listed, yet committing is allowed, because it is what concludes the merge. A
        // check on the number of files alone would leave the user stuck.
        EXPECT_TRUE(model.canCommit());

        EXPECT_TRUE(Testing::runSync(model.commit(), 60s));
        EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Changes committed"), true}));
        EXPECT_EQ(project.git(list({"rev-list", "--parents", "-n", "1", "HEAD"})).split(u' ').size(), 3);
        // The first parent is the old tip of main, so the merge was concluded on the branch it was
        // started from.
        EXPECT_EQ(project.git(list({"rev-parse", "HEAD^1"})), head);
        EXPECT_EQ(lastMessage(project), QStringLiteral("Merge side, keeping ours"));
        EXPECT_EQ(model.sync().operation, std::nullopt) << "the merge is over";
    }
}

TEST(GitModelCommit, WhileARebaseIsStoppedCommitMakesNoCommitAndSaysHowToGoOn)
{
    Sandbox sandbox;
    Repository project = committedProject(sandbox);
    project.git(list({"checkout", "-q", "-b", "feature"}));
    project.write(QStringLiteral("a.txt"), "feature\n");
    project.commitAll(QStringLiteral("feature"));
    project.git(list({"checkout", "-q", "main"}));
    project.write(QStringLiteral("a.txt"), "main\n");
    project.commitAll(QStringLiteral("main"));
    project.git(list({"checkout", "-q", "feature"}));
    try {
        // Feature's commit is replayed on main, and as both changed a.txt, git stops in the middle
        // and exits with an error.
        Subprocess::runBlocking(QStringLiteral("git"), list({"rebase", "main"}), project.root, 60s, 1 << 20);
    } catch (const SubprocessError &) {
        // It stops at the conflict.
    }
    // The conflict resolved and staged, as before "git rebase --continue".
    project.write(QStringLiteral("a.txt"), "both\n");
    project.git(list({"add", "a.txt"}));
    project.write(QStringLiteral("loose.txt"), "x\n");
    const QString head = project.head();
    // The two rounds can share one repository because a refused commit changes nothing in it.
    for (const bool autoStage : {true, false}) {
        Panel panel(autoStage);
        panel.open(project.root);
        // Asserted first: without a rebase under way the refusals below would have another cause.
        ASSERT_EQ(panel.model->sync().operation, GitSync::Operation::rebase);
        panel.model->setSummary(QStringLiteral("Mine"));
        EXPECT_FALSE(Testing::runSync(panel.model->commit(), 60s));
        EXPECT_EQ(panel.toasts.last(),
                  (Toast{QStringLiteral("A rebase is under way: Commit makes no commit of its own now. Continue it (git rebase "
                                        "--continue) or abort it (git rebase --abort) in a terminal."),
                         false}));
        // An unmoved head and a rebase still open show that the commit was refused before git was
        // run to make one, and loose.txt shows that auto-stage did not run either.
        EXPECT_EQ(project.head(), head);
        EXPECT_EQ(panel.model->sync().operation, GitSync::Operation::rebase);
        EXPECT_EQ(paths(panel.model->changes().untracked), list({"loose.txt"})) << "nothing was staged";
        EXPECT_EQ(panel.model->summary(), QStringLiteral("Mine"));
    }
}

TEST(GitModelCommit, AmendAsksAndKeepsOrReplacesTheMessage)
{
    Sandbox sandbox;
    const Repository project = committedProject(sandbox);
    Panel panel;
    panel.open(project.root);
    GitModel &model = *panel.model;

    // No answer is queued, so the question counts as declined; the drain then gives anything
    // started by mistake time to show up.
    model.amend(); // declined
    Testing::drain();
    EXPECT_EQ(panel.asked, (QList<Question>{{QStringLiteral("Amend the last commit?"),
                                             QStringLiteral("What is staged now goes into the last commit too. If you "
                                                            "entered a message, it replaces the previous commit message."),
                                             QStringLiteral("Amend")}}));
    EXPECT_TRUE(panel.busyLog.isEmpty());

    project.write(QStringLiteral("b.txt"), "b\n");
    project.git(list({"add", "b.txt"}));
    panel.answers = {true};
    int loads = panel.loads;
    // The summary is empty, so the old message stays "first", while the staged b.txt joins the
    // commit.
    model.amend();
    panel.settle(loads);
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Commit amended"), true}));
    EXPECT_EQ(project.git(list({"ls-tree", "--name-only", "HEAD"})), QStringLiteral("a.txt\nb.txt"));
    EXPECT_EQ(lastMessage(project), QStringLiteral("first"));

    model.setSummary(QStringLiteral(" New subject "));
    model.setDetails(QStringLiteral("Body"));
    panel.answers = {true};
    loads = panel.loads;
    model.amend();
    panel.settle(loads);
    // The fields are waited for separately, as the reload that settle waits for may come before
    // they are cleared.
    ASSERT_TRUE(Testing::pumpUntil([&] { return model.summary().isEmpty(); }));
    EXPECT_EQ(lastMessage(project), QStringLiteral("New subject\n\nBody"));
    EXPECT_EQ(model.details(), QString());
    // Still one commit after two amends: each replaced the last commit instead of adding to it.
    EXPECT_EQ(project.git(list({"rev-list", "--count", "HEAD"})), QStringLiteral("1"));
}

TEST(GitModelCommit, PushSetsTheUpstreamOnlyTheFirstTimeAndPullNeedsABranchOrUpstream)
{
    Sandbox sandbox;
    WithRemote setup(sandbox);
    // A reference into setup, so the pushes and checkouts below act on the same repository that
    // setup connected to the remote.
    Repository &project = setup.project;
    project.git(list({"checkout", "-q", "-b", "topic"}));
    project.write(QStringLiteral("t.txt"), "t\n");
    project.commitAll(QStringLiteral("topic"));
    Panel panel;
    panel.open(project.root);
    ASSERT_EQ(panel.model->sync().branch, QStringLiteral("topic"));
    // The starting point of the test: a branch that no upstream has been set for yet.
    ASSERT_EQ(panel.model->sync().upstream, std::nullopt);

    Testing::runSync(panel.model->push(), 60s);
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Pushed to remote"), true}));
    EXPECT_EQ(panel.model->sync().upstream, QStringLiteral("origin/topic"));
    // Read from git too, so the upstream is known to be stored in the repository and not just in
    // the model.
    EXPECT_EQ(project.git(list({"rev-parse", "--abbrev-ref", "topic@{upstream}"})), QStringLiteral("origin/topic"));

    project.git(list({"checkout", "-q", "main"}));
    setup.pushFromElsewhere(sandbox, QStringLiteral("other"));
    // The branch was changed outside the model, which would otherwise still take topic for the
    // current one when it pulls.
    Testing::runSync(panel.model->loadChanges(true), 60s);
    Testing::runSync(panel.model->pull(), 60s);
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Pulled from remote"), true}));
    EXPECT_TRUE(QFile::exists(project.file(QStringLiteral("other.txt"))));

    // A detached head without an upstream: pull runs nothing and says nothing.
    project.git(list({"checkout", "-q", "--detach"}));
    Testing::runSync(panel.model->loadChanges(true), 60s);
    ASSERT_EQ(panel.model->sync().branch, std::nullopt);
    // A pull that does nothing leaves no event to wait for, so the sizes before and after are
    // compared; busyLog would have grown even if the run had been short.
    const qsizetype toasts = panel.toasts.size();
    const qsizetype busy = panel.busyLog.size();
    Testing::runSync(panel.model->pull(), 60s);
    EXPECT_EQ(panel.toasts.size(), toasts);
    EXPECT_EQ(panel.busyLog.size(), busy);

    // A push that fails is toasted with git's own line and the fallback only without one.
    project.git(list({"checkout", "-q", "main"}));
    // The remote now points to a path where no repository was made, so the push has to fail.
    project.git(list({"remote", "set-url", "origin"}) << sandbox.path(QStringLiteral("gone.git")));
    project.write(QStringLiteral("m.txt"), "m\n");
    // Gives main a commit that the remote lacks, so there is something to push.
    project.commitAll(QStringLiteral("more"));
    Testing::runSync(panel.model->loadChanges(true), 60s);
    Testing::runSync(panel.model->push(), 60s);
    EXPECT_FALSE(panel.toasts.last().success);
    EXPECT_FALSE(panel.toasts.last().text.isEmpty());
}

}
