/*
 * Runs the model on real folders and repositories made under a temporary home, then reads the
 * wording the user would see. Each test waits for the model's background work to end before it
 * looks at a list, a toast or the activity card.
 */
#include "GitViewsFixtures.h"

#include "Git/Views/GitActivityCard.h"
#include "Git/Views/GitLists.h"

#include <QScrollArea>

#include <gtest/gtest.h>

// What the panel says about a repository's state, in its own words rather than git's.
namespace GitNoticesTests {

using namespace GitViewsFixtures;

TEST(GitNotices, AFolderOutsideEveryRepositorySaysSoPlainly)
{
    Home home;
    const QString folder = home.path(QStringLiteral("plain"));
    QDir().mkpath(folder);
    Panel panel;
    panel.model->setProject(folder);
    // The failure arrives asynchronously, so the list is built once the model has its error to
    // show.
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.model->loadError().has_value(); }, 60s));
    GitChangesList list(*panel.model, ConsoleColors::preview(false), {}, environment());
    const QList<ChromeEmptyState *> states = list.findChildren<ChromeEmptyState *>();
    ASSERT_EQ(states.size(), 1);
    EXPECT_EQ(states[0]->titleLabel()->text(), QStringLiteral("This folder is not a git repository"));
    Testing::drain();
}

TEST(GitNotices, FetchAndPullSayTheSameWithoutARemote)
{
    Home home;
    Repository project{home, QStringLiteral("project")};
    project.write(QStringLiteral("a.txt"), "a\n");
    project.commitAll(QStringLiteral("first"));
    Panel panel;
    panel.open(project.root);
    const Async::SharedTask<void> fetched = panel.model->fetch(false);
    // The task being done is not enough: the model's own flag has to drop too before the pull
    // starts.
    ASSERT_TRUE(Testing::pumpUntil([&] { return fetched.isDone() && !panel.model->fetching(); }, 60s));
    ASSERT_FALSE(panel.toasts.isEmpty());
    // Kept as a copy, because the pull may add toasts to the list. The false compared below is the
    // toast's success flag.
    const Toast fetch = panel.toasts.last();
    const Async::SharedTask<void> pulled = panel.model->pull();
    ASSERT_TRUE(Testing::pumpUntil([&] { return pulled.isDone() && !panel.model->busy(); }, 60s));
    Testing::drain();
    EXPECT_EQ(fetch, (Toast{QStringLiteral("No remote configured"), false}));
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("No remote configured"), false}));
}

TEST(GitNotices, TheActivityCountsCommitsButNotStashes)
{
    Home home;
    Repository project{home, QStringLiteral("project")};
    project.write(QStringLiteral("a.txt"), "a\n");
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("a.txt"), "a two\n");
    project.commitAll(QStringLiteral("second"));
    // Stashing puts the file back to its committed text, so each round has a fresh change to
    // stash.
    for (const char *change : {"a stashed\n", "a stashed again\n"}) {
        project.write(QStringLiteral("a.txt"), change);
        project.git(list({"stash", "push", "-q"}));
    }
    Panel panel;
    // The year the heat map shows ends on the model's day.
    panel.clock.setNow(QDateTime::currentDateTimeUtc());
    panel.open(project.root);
    panel.model->setVisible(true);
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->activity().isEmpty() && !panel.model->busy(); }, 60s));
    Testing::drain();
    GitChangesList list(*panel.model, ConsoleColors::preview(false), GitLists::pieces(), environment());
    GitActivityCard *card = list.findChild<GitActivityCard *>();
    ASSERT_TRUE(card);
    // Git stores a stash as commits too, so counting those would give more than the two made with
    // commitAll().
    EXPECT_EQ(card->heatMapScroller()->accessibleName(), QStringLiteral("2 commits in the last year"));
}

} // namespace GitNoticesTests
