/*
 * Checks that the ages shown for a commit, a stash, a branch and an open diff move on together as
 * time passes. The fixture makes all of them in a real repository at one fixed moment and sets the
 * model's clock to a later one. The test then advances that clock by hand to just before and
 * exactly onto each change of text, and reads the views after every step. GitAges also has to drop
 * an age once its view is gone.
 */
#include "Git/Views/GitAges.h"
#include "Git/Views/GitDiffViewer.h"
#include "Git/Views/GitLists.h"

#include "GitViewsFixtures.h"

#include <gtest/gtest.h>

namespace GitAgesTests {

using namespace GitViewsFixtures;

QStringList captionsOf(QWidget *root)
{
    QStringList texts;
    for (const GitCaption *caption : root->findChildren<GitCaption *>())
        texts << caption->text();
    return texts;
}

// Commits, a stash and a branch made at one moment, and the model's clock 14 min 47 s later.
class AgedProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Git takes commit times from these variables, and a stash is stored as commits too, so
        // both get the same moment. They belong to the whole process and are unset below so that
        // later git runs use real time again.
        qputenv("GIT_AUTHOR_DATE", "2025-03-01T10:00:00Z");
        qputenv("GIT_COMMITTER_DATE", "2025-03-01T10:00:00Z");
        project.write(QStringLiteral("a.txt"), "a\n");
        hash = project.commitAll(QStringLiteral("first"));
        project.write(QStringLiteral("a.txt"), "parked\n");
        project.git(list({"stash", "push", "-q", "-m", "parked"}));
        qunsetenv("GIT_AUTHOR_DATE");
        qunsetenv("GIT_COMMITTER_DATE");
        // The clock is set before the project opens, so the views never see an age measured from
        // another time.
        panel.clock.setNow(QDateTime(QDate(2025, 3, 1), QTime(10, 14, 47), Qt::UTC));
        panel.open(project.root);
        Testing::runSync(panel.model->loadBranches(), 60s);
        // The test takes the first local commit without checking, so setup stops here if there is
        // none.
        ASSERT_EQ(panel.model->changes().local.size(), 1);
    }

    Home home;
    Repository project{home, QStringLiteral("project")};
    Panel panel;
    QString hash;
};

TEST_F(AgedProject, CommitStashBranchAndDiffAgesMoveWithTheClockWhenTheirTextWouldChange)
{
    GitChangesList changes(*panel.model, ConsoleColors::preview(false), {}, environment());
    // The test owns the returned widget. Being a local, it is destroyed before the fixture's model
    // that it shows.
    const std::unique_ptr<QWidget> branches(
        GitLists::pieces().branchList(*panel.model, ConsoleColors::preview(false), environment()));
    Git::Commit commit = panel.model->changes().local.first();
    panel.model->openDiff(commit);
    // The diff can be present before its details are, so the wait asks for both.
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.model->diff() && panel.model->diff()->details; }, 60s));
    GitDiffViewer viewer(*panel.model, ConsoleColors::preview(false), environment());
    Testing::drain();

    const GitCommitRow *row = changes.findChild<GitCommitRow *>();
    const GitStashRow *stash = changes.findChild<GitStashRow *>();
    ASSERT_TRUE(row && stash);
    const QString author = commit.author;
    // Checks all four places for one age. The commit row and the stash must match exactly, the
    // branch caption is the short hash, two spaces and the age, and the diff header must hold the
    // age as a whole piece between two bullets.
    const auto shows = [&](const QString &age) {
        SCOPED_TRACE(age.toStdString());
        EXPECT_EQ(row->bylineView()->text(), author + QStringLiteral(" \u00b7 ") + age);
        EXPECT_EQ(stash->ageView()->text(), age);
        EXPECT_TRUE(captionsOf(branches.get()).contains(hash.left(7) + QStringLiteral("  ") + age))
            << captionsOf(branches.get()).join(u'|').toStdString();
        const QStringList header = captionsOf(&viewer);
        EXPECT_TRUE(std::any_of(header.begin(), header.end(), [&](const QString &text) {
            return text.contains(QStringLiteral(" \u2022 ") + age + QStringLiteral(" \u2022 "));
        })) << header.join(u'|').toStdString();
    };
    shows(QStringLiteral("14 min. ago"));
    // One timer for all of them, due when the minute turns.
    EXPECT_EQ(GitAges::of(*panel.model).followed(), 4);
    // The age is 14 min 47 s, so the text changes after 13 s: 12,999 ms must leave it alone and
    // one more must turn it. No events are run in between, so advancing the clock has to update
    // the views itself.
    panel.clock.advance(12'999ms);
    shows(QStringLiteral("14 min. ago"));
    panel.clock.advance(1ms);
    shows(QStringLiteral("15 min. ago"));
    panel.clock.advance(59'999ms);
    shows(QStringLiteral("15 min. ago"));
    panel.clock.advance(1ms);
    shows(QStringLiteral("16 min. ago"));
    // The age is now 76 minutes, which is shown in whole hours.
    panel.clock.advance(std::chrono::hours(1));
    shows(QStringLiteral("1 hr. ago"));

    // Rows that go take their ages with them.
    panel.model->setDiff(std::nullopt);
    Testing::drain();
    // Closing the diff removes one of the four followed ages; the commit, the stash and the branch
    // remain.
    EXPECT_EQ(GitAges::of(*panel.model).followed(), 3);
}

} // namespace GitAgesTests
