/*
 * Checks the commit area in two layers. GitCommitRules::look() is tested as a plain function from
 * input flags to titles and enabled states, and the other tests send keys and clicks to the real
 * widgets and compare them with the model and the repository. Text flows from the fields into the
 * model, a commit runs after the key press returns, and a successful one clears the model's
 * summary, which in turn empties the field. Tests that start a commit therefore wait for the model
 * to be idle before they read the result.
 */
#include "GitViewsFixtures.h"

#include <gtest/gtest.h>

namespace GitCommitAreaTests {

using namespace GitViewsFixtures;

TEST(GitCommitRules, LooksFollowTheModelsFlags)
{
    GitCommitRules::Inputs in;
    // Only a branch is set, with no upstream. That is enough for pull to be offered, under a title
    // that names origin.
    in.sync.branch = QStringLiteral("main");
    GitCommitRules::Look look = GitCommitRules::look(in);
    EXPECT_EQ(look.toggleTitle, QStringLiteral("Add description"));
    EXPECT_EQ(look.toggleSymbol, QStringLiteral("chevron.down"));
    EXPECT_FALSE(look.showsEditor);
    EXPECT_EQ(look.autoStageHelp, QStringLiteral("Stage all local changes before committing"));
    EXPECT_EQ(look.pullTitle, QStringLiteral("Pull from origin (no upstream configured)"));
    EXPECT_TRUE(look.pullEnabled);
    EXPECT_FALSE(look.clearEnabled);
    EXPECT_EQ(look.commitTitle, QStringLiteral("Commit"));
    EXPECT_FALSE(look.commitEnabled);
    EXPECT_TRUE(look.splitEnabled) << "the menu stays usable for Amend";
    EXPECT_FALSE(look.menuCommitEnabled);

    // The inputs are changed in place from here on, so each step builds on the flags left by the
    // ones before.
    in.sync.branch.reset();
    EXPECT_FALSE(GitCommitRules::look(in).pullEnabled) << "neither branch nor upstream";
    in.sync.upstream = QStringLiteral("origin/main");
    EXPECT_EQ(GitCommitRules::look(in).pullTitle, QStringLiteral("Pull from remote"));
    EXPECT_TRUE(GitCommitRules::look(in).pullEnabled);

    in.summary = QStringLiteral("   ");
    EXPECT_TRUE(GitCommitRules::look(in).clearEnabled) << "spaces are text to clear";
    // The summary is emptied first so that the description alone keeps the editor open. The toggle
    // follows showsDetails, not visibility, and still says "Add description" while the editor
    // shows.
    in.summary.clear();
    in.details = QStringLiteral("kept");
    look = GitCommitRules::look(in);
    EXPECT_TRUE(look.showsEditor) << "a description with text stays visible";
    EXPECT_EQ(look.toggleTitle, QStringLiteral("Add description"));
    in.showsDetails = true;
    EXPECT_EQ(GitCommitRules::look(in).toggleTitle, QStringLiteral("Hide description"));
    EXPECT_EQ(GitCommitRules::look(in).toggleSymbol, QStringLiteral("chevron.up"));

    in.autoStage = false;
    EXPECT_EQ(GitCommitRules::look(in).autoStageHelp, QStringLiteral("Commit only what is already staged"));
    in.canCommit = true;
    EXPECT_TRUE(GitCommitRules::look(in).commitEnabled);
    // canCommit stays true, which shows that a running commit overrides it. Even the split menu,
    // usable until now without a message, is locked while busy.
    in.committing = true;
    in.busy = true;
    look = GitCommitRules::look(in);
    EXPECT_EQ(look.commitTitle, QStringLiteral("Committing…"));
    EXPECT_FALSE(look.commitEnabled);
    EXPECT_FALSE(look.splitEnabled);
    EXPECT_FALSE(look.fetchEnabled);
    EXPECT_FALSE(look.pullEnabled);
    // Busy is taken back so that fetching alone is seen to block both fetch and pull.
    in.busy = false;
    in.fetching = true;
    EXPECT_FALSE(GitCommitRules::look(in).fetchEnabled);
    EXPECT_FALSE(GitCommitRules::look(in).pullEnabled);

    EXPECT_TRUE(GitCommitRules::isCommitShortcut(Qt::Key_Return, Qt::ControlModifier));
    // Qt reports the Enter key of the number pad with KeypadModifier added, so the rule may only
    // ask whether Control is among the modifiers. An exact comparison would reject this key.
    EXPECT_TRUE(GitCommitRules::isCommitShortcut(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier));
    EXPECT_TRUE(GitCommitRules::isCommitShortcut(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_FALSE(GitCommitRules::isCommitShortcut(Qt::Key_Return, Qt::NoModifier));
    EXPECT_FALSE(GitCommitRules::isCommitShortcut(Qt::Key_Return, Qt::AltModifier));
}

TEST_F(CommitProject, CtrlReturnCommitsOnceAndIsSwallowedWhenNothingCanBeCommitted)
{
    // Lets the commit below pick up the project's changes without a separate staging step.
    panel.model->setAutoStage(true);
    // Nothing typed: the shortcut does nothing, and is eaten.
    QTest::keyClick(area->summaryField(), Qt::Key_Return, Qt::ControlModifier);
    // Read straight after the key, with no events pumped: a commit that had been started would
    // already show as busy.
    EXPECT_FALSE(panel.model->busy());
    EXPECT_EQ(lastSubject(), QStringLiteral("first"));

    QTest::keyClicks(area->summaryField(), QStringLiteral("Change a"));
    EXPECT_EQ(panel.model->summary(), QStringLiteral("Change a"));
    EXPECT_TRUE(area->clearButton()->isEnabled());
    QTest::keyClick(area->summaryField(), Qt::Key_Return, Qt::ControlModifier);
    // Idle alone would also be true after a failed commit; the emptied summary is what marks
    // success.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->busy() && panel.model->summary().isEmpty(); }));
    EXPECT_EQ(lastSubject(), QStringLiteral("Change a"));
    // The "first" commit and the new one make 2, so one key press led to one commit.
    EXPECT_EQ(project.git(list({"rev-list", "--count", "HEAD"})).trimmed(), QStringLiteral("2"));
    EXPECT_TRUE(area->summaryField()->text().isEmpty());
    EXPECT_FALSE(area->clearButton()->isEnabled());
}

TEST_F(CommitProject, TabOpensTheDescriptionAndBackTabReturns)
{
    area->setFocus(GitCommitArea::Field::summary);
    EXPECT_FALSE(area->detailsBox()->isVisible());
    // Tab does not simply move on to the next widget here: it opens the description, which was
    // hidden, and puts the focus in it.
    QTest::keyClick(area->summaryField(), Qt::Key_Tab);
    EXPECT_TRUE(panel.model->showsDetails());
    EXPECT_TRUE(area->detailsBox()->isVisible());
    EXPECT_EQ(area->focus(), GitCommitArea::Field::details);
    EXPECT_EQ(area->toggleButton()->text(), QStringLiteral("Hide description"));

    // Plain Return in the description is a line break, not a commit.
    QTest::keyClicks(area->detailsField(), QStringLiteral("one"));
    QTest::keyClick(area->detailsField(), Qt::Key_Return);
    QTest::keyClicks(area->detailsField(), QStringLiteral("two"));
    EXPECT_EQ(panel.model->details(), QStringLiteral("one\ntwo"));
    EXPECT_FALSE(panel.model->busy());

    // Qt delivers Shift+Tab as its own key, Backtab, with Shift still held, so the test sends that
    // pair.
    QTest::keyClick(area->detailsField(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(area->focus(), GitCommitArea::Field::summary);

    // "Hide description" keeps a description that has text on screen.
    area->toggleButton()->click();
    // The flag and the box part ways here: the model no longer asks for the description, but its
    // text "one\ntwo" keeps the box visible.
    EXPECT_FALSE(panel.model->showsDetails());
    EXPECT_TRUE(area->detailsBox()->isVisible());
    EXPECT_EQ(area->toggleButton()->text(), QStringLiteral("Add description"));

    // Clearing empties both, closes the description and returns to the message.
    area->clearButton()->click();
    EXPECT_TRUE(panel.model->details().isEmpty());
    EXPECT_FALSE(area->detailsBox()->isVisible());
    EXPECT_EQ(area->focus(), GitCommitArea::Field::summary);
}

TEST_F(CommitProject, CommitAndPushPushesNothingWhenTheCommitFails)
{
    // With auto-stage off and nothing staged, the commit has nothing to record and must fail.
    panel.model->setAutoStage(false);
    panel.model->setSummary(QStringLiteral("Nothing staged"));
    // A copy of the button's state, so its action can still be called further down, whatever the
    // area does with the button meanwhile.
    const SplitButton value = area->commitButton()->value();
    EXPECT_FALSE(value.enabled) << "nothing staged with auto-stage off";
    ASSERT_EQ(value.items.size(), 3u);
    EXPECT_EQ(value.items[1].title, QStringLiteral("Commit & Push"));
    EXPECT_FALSE(value.items[1].enabled);
    EXPECT_TRUE(value.items[2].enabled) << "Amend stays offered";
    EXPECT_EQ(value.help, QStringLiteral("Commit (Ctrl+Return)"));
    EXPECT_TRUE(value.opensUpward);

    // Calls the action directly although the item is disabled. The interface would not allow it,
    // but this is how the order of commit and push is put to the test.
    value.items[1].action();
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.toasts.isEmpty() && !panel.model->busy(); }));
    // Once the failure has been reported, pending events get a chance to run, so a push that
    // wrongly followed would show up in the toasts.
    Testing::drain();
    EXPECT_EQ(panel.toasts.last().text, QStringLiteral("No staged changes"));
    for (const Toast &toast : panel.toasts)
        EXPECT_FALSE(toast.text.startsWith(QStringLiteral("Push"))) << toast.text.toStdString();
    EXPECT_EQ(panel.model->summary(), QStringLiteral("Nothing staged")) << "a failed commit keeps the message";
}

TEST_F(CommitProject, PullFollowsTheBranchAndUpstreamAndTheSwitchTheModel)
{
    EXPECT_EQ(area->pullButton()->help(), QStringLiteral("Pull from origin (no upstream configured)"));
    EXPECT_TRUE(area->pullButton()->isEnabled()) << "on a branch without upstream";
    area->autoStageSwitch()->click();
    // Compared with the model instead of a fixed value, so the test does not depend on how
    // auto-stage was set before the click.
    EXPECT_EQ(panel.model->autoStage(), area->autoStageSwitch()->isChecked());
    EXPECT_EQ(area->autoStageSwitch()->toolTip(), panel.model->autoStage()
                                                      ? QStringLiteral("Stage all local changes before committing")
                                                      : QStringLiteral("Commit only what is already staged"));
}

} // namespace GitCommitAreaTests
