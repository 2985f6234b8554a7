/*
 * Builds real git repositories in sandbox folders and checks what GitRepository reads back from
 * them: stashes, commits per day, branches, worktrees, the commit graph and commit times. A test
 * first lays down its history through Repository, then runs a read to its end with
 * Testing::runSync and compares the returned values. The activity test dates its commits relative
 * to today, while the age test uses a fixed moment and passes its own now. Folders without a
 * repository are tried as well: activity() and commitGraph() give an empty result there, while
 * branches() throws.
 */
#include "GitTestRepository.h"

#include "Git/GitError.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"

#include <QDate>

#include <gtest/gtest.h>

namespace GitHistoryTests {

using namespace GitTestRepository;

// Counts back from the local date, so day(0) is today. The text has the same form as
// GitActivityDay::date and can be compared with it directly.
QString day(int daysAgo)
{
    return QDate::currentDate().addDays(-daysAgo).toString(QStringLiteral("yyyy-MM-dd"));
}

// A commit authored and committed in the first second of a day.
void commitOn(const Repository &project, int daysAgo, const QString &message)
{
    // No zone is given, so git reads the time as local, like the date from day(). One second past
    // midnight is the sharpest case: east of UTC, counting by UTC dates would move the commit to
    // the day before.
    const QString when = day(daysAgo) + QStringLiteral("T00:00:01");
    Subprocess::Options options;
    // Both dates are set, so the commit falls on the wanted day whichever of the two is counted.
    // Git would stamp a missing one with the current time.
    options.setEnvironment.insert(QStringLiteral("GIT_AUTHOR_DATE"), when);
    options.setEnvironment.insert(QStringLiteral("GIT_COMMITTER_DATE"), when);
    // No file is written for these commits, and git refuses a commit without changes unless
    // --allow-empty is given.
    Subprocess::runBlocking(QStringLiteral("git"), {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("--allow-empty"),
                                                    QStringLiteral("-m"), message}, project.root, 60s, 1 << 20, options);
}

TEST(GitHistory, StashesAreListedNewestFirstWithTheirMessages)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.commitAll(QStringLiteral("first"));
    // A repository with commits but no stash gives an empty list, not an error.
    EXPECT_TRUE(Testing::runSync(project.repository().stashes()).isEmpty());
    project.write(QStringLiteral("a.txt"), "b\n");
    project.git({QStringLiteral("stash"), QStringLiteral("push"), QStringLiteral("-m"), QStringLiteral("older work")});
    // The first stash put a.txt back to "a", so it needs a new edit; with nothing changed, git
    // would create no second stash.
    project.write(QStringLiteral("a.txt"), "c\n");
    project.git({QStringLiteral("stash"), QStringLiteral("push")});
    const QList<GitStash> stashes = Testing::runSync(project.repository().stashes());
    ASSERT_EQ(stashes.size(), 2);
    EXPECT_EQ(stashes.at(0).ref, QStringLiteral("stash@{0}"));
    // Without -m git makes up the message from the branch, the short hash and the subject. The
    // hash differs from run to run, so just the beginning is compared.
    EXPECT_TRUE(stashes.at(0).message.startsWith(QLatin1String("WIP on main:"))) << stashes.at(0).message.toStdString();
    // The expected value borrows the stash's own time, which cannot be known beforehand. This
    // comparison therefore tests the reference and the message, and the next one that a time was
    // read at all.
    EXPECT_EQ(stashes.at(1), (GitStash{QStringLiteral("stash@{1}"), QStringLiteral("On main: older work"), stashes.at(1).authoredAt}));
    EXPECT_TRUE(stashes.at(1).authoredAt.isValid());
    EXPECT_EQ(stashes.at(1).id(), QStringLiteral("stash@{1}"));
}

TEST(GitHistory, ActivityHasOneEntryPerDayEndingToday)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    // Lies outside the 365 days asked for below, so it must not show up in any entry or in the
    // total.
    commitOn(project, 400, QStringLiteral("long ago"));
    commitOn(project, 3, QStringLiteral("three days ago"));
    commitOn(project, 0, QStringLiteral("today"));
    commitOn(project, 0, QStringLiteral("today again"));
    // Another branch counts too.
    project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("side")});
    // Dated before its own parent, so the history is not in date order. It shares its day with
    // "three days ago", which brings that day to 2.
    commitOn(project, 3, QStringLiteral("side work"));

    const QList<GitActivityDay> year = Testing::runSync(project.repository().activity(365));
    ASSERT_EQ(year.size(), 365);
    // The entries run from the oldest day to today, so the day n days ago sits at index 364 - n:
    // day(3) is at 361 and day(0) at 364.
    EXPECT_EQ(year.front().date, day(364));
    EXPECT_EQ(year.back(), (GitActivityDay{day(0), 2}));
    EXPECT_EQ(year.at(364 - 3), (GitActivityDay{day(3), 2}));
    // A day without commits keeps its entry with a count of 0; leaving it out would shift the
    // indexes of the older days.
    EXPECT_EQ(year.at(364 - 1), (GitActivityDay{day(1), 0}));
    int total = 0;
    for (const GitActivityDay &each : year)
        total += each.count;
    // Two commits today and two three days ago make 4. The sum would reveal the 400 days old
    // commit if it had been added to some other entry.
    EXPECT_EQ(total, 4);

    // Asking for 0 days is treated like asking for 1: the answer is today's entry, not an empty
    // list.
    for (int days : {0, 1})
        EXPECT_EQ(Testing::runSync(project.repository().activity(days)), (QList<GitActivityDay>{{day(0), 2}})) << days;

    Sandbox elsewhere;
    QDir().mkpath(elsewhere.path(QStringLiteral("plain")));
    EXPECT_TRUE(Testing::runSync(GitRepository(elsewhere.path(QStringLiteral("plain"))).activity(30)).isEmpty());
}

TEST(GitHistory, BranchesListLocalAndRemoteOnesWithoutTheRemotesHead)
{
    Sandbox sandbox;
    Repository upstream(sandbox, QStringLiteral("upstream"));
    upstream.write(QStringLiteral("a.txt"), "a\n");
    upstream.commitAll(QStringLiteral("first on upstream"));
    // Stays on the upstream side as a branch; the clone knows it as origin/release and gets no
    // local branch of that name.
    upstream.git({QStringLiteral("branch"), QStringLiteral("release")});
    // Cloning also writes refs/remotes/origin/HEAD, a pointer to the remote's default branch. It
    // is the entry that the list of ids below must not contain.
    GitTestRepository::git(sandbox.base, {QStringLiteral("clone"), QStringLiteral("-q"), upstream.root, sandbox.path(QStringLiteral("clone"))});
    Repository clone(sandbox, QStringLiteral("clone"), false);
    clone.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("feature/login")});
    clone.write(QStringLiteral("b.txt"), "b\n");
    clone.commitAll(QStringLiteral("login form"));
    // A reference outside heads and remotes is never a branch.
    clone.git({QStringLiteral("update-ref"), QStringLiteral("refs/notes/other"), clone.head()});

    const GitBranches listed = Testing::runSync(clone.repository().branches());
    EXPECT_EQ(listed.current, QStringLiteral("feature/login"));
    QStringList ids;
    for (const GitBranch &branch : listed.branches)
        ids << branch.id();
    // The prefix keeps a local branch apart from a remote one even if their names are equal. Local
    // branches come first, and the checks by index below depend on this order: 0 is feature/login
    // and 2 is origin/main.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("local:feature/login"), QStringLiteral("local:main"),
                                QStringLiteral("remote:origin/main"), QStringLiteral("remote:origin/release")}));
    const GitBranch &feature = listed.branches.front();
    EXPECT_FALSE(feature.isRemote);
    EXPECT_EQ(feature.message, QStringLiteral("login form"));
    // The start of the full hash is compared, so an abbreviated hash is accepted whatever length
    // git picks for it.
    EXPECT_TRUE(clone.head().startsWith(feature.commit)) << feature.commit.toStdString();
    EXPECT_TRUE(feature.date.isValid());
    EXPECT_TRUE(listed.branches.at(2).isRemote);
    EXPECT_EQ(listed.branches.at(2).message, QStringLiteral("first on upstream"));

    // With a detached HEAD no branch is checked out, which is reported as an empty current name.
    clone.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("--detach")});
    EXPECT_EQ(Testing::runSync(clone.repository().branches()).current, QString());

    QDir().mkpath(sandbox.path(QStringLiteral("plain")));
    // Outside a repository the read throws, and the error carries git's own sentence. A call that
    // returns normally reaches ADD_FAILURE, so a missing exception cannot pass unnoticed.
    try {
        Testing::runSync(GitRepository(sandbox.path(QStringLiteral("plain"))).branches());
        ADD_FAILURE() << "a plain folder has branches";
    } catch (const GitError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("not a git repository (or any of the parent directories): .git"));
    }
}

TEST(GitHistory, WorktreesNameTheMainOneFirstAndKnowDetachedOnes)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    const QString first = project.commitAll(QStringLiteral("first"));
    project.git({QStringLiteral("worktree"), QStringLiteral("add"), QStringLiteral("-q"), QStringLiteral("--detach"),
                 sandbox.path(QStringLiteral("detached"))});
    // The space in the folder's name has to survive the reading of git's listing.
    project.git({QStringLiteral("worktree"), QStringLiteral("add"), QStringLiteral("-q"), QStringLiteral("-b"),
                 QStringLiteral("feature"), sandbox.path(QStringLiteral("feature tree"))});
    // A lock adds a remark to this worktree in git's listing, but the entry expected below is the
    // same as without it.
    project.git({QStringLiteral("worktree"), QStringLiteral("lock"), sandbox.path(QStringLiteral("feature tree"))});

    const QList<GitWorktree> worktrees = Testing::runSync(project.repository().worktrees());
    // No commit is made after the worktrees are added, so all three are at the same hash. The
    // detached one has no branch, and the flag at the end is true for the main worktree alone.
    const QList<GitWorktree> expected{
        {project.root, first, QStringLiteral("main"), true},
        {sandbox.path(QStringLiteral("detached")), first, std::nullopt, false},
        {sandbox.path(QStringLiteral("feature tree")), first, QStringLiteral("feature"), false},
    };
    EXPECT_EQ(worktrees, expected);
    // Asked from a linked worktree, the main one still comes first.
    EXPECT_EQ(Testing::runSync(GitRepository(sandbox.path(QStringLiteral("detached"))).worktrees()), expected);
}

TEST(GitHistory, TheCommitGraphMapsTheNewestCommitsToTheirDrawing)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    // Three commits more than the 200 the graph covers. The hashes are in order of age, oldest
    // first, so indexes 0 to 2 fall out and index 3 is the oldest one kept.
    const QStringList hashes = project.commitMany(203, QStringLiteral("commit"));
    QHash<QString, QString> graph = Testing::runSync(GitRepositoryProbe::commitGraph(project.repository()));
    EXPECT_EQ(graph.size(), 200);
    EXPECT_FALSE(graph.contains(hashes.at(0)));
    EXPECT_FALSE(graph.contains(hashes.at(2)));
    EXPECT_EQ(graph.value(hashes.at(3)), QStringLiteral("* "));
    EXPECT_EQ(graph.value(hashes.back()), QStringLiteral("* "));

    // A merge draws its side line; every commit keeps its first drawing.
    Repository merged(sandbox, QStringLiteral("merged"));
    merged.commitAll(QStringLiteral("base"));
    merged.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("side")});
    const QString side = merged.commitAll(QStringLiteral("side"));
    merged.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("main")});
    merged.commitAll(QStringLiteral("main work"));
    // Both branches have a commit of their own since "base", so the merge commit has two parents
    // and the drawing needs a second column.
    merged.git({QStringLiteral("merge"), QStringLiteral("-q"), QStringLiteral("--no-ff"), QStringLiteral("-m"),
                QStringLiteral("merge"), QStringLiteral("side")});
    graph = Testing::runSync(GitRepositoryProbe::commitGraph(merged.repository()));
    // The commits are base, side, main work and the merge. Lines that just connect the columns
    // belong to no commit and add no entry.
    EXPECT_EQ(graph.size(), 4);
    // The blanks are part of the drawing: they pad the merge's line to the width of the graph at
    // that point.
    EXPECT_EQ(graph.value(merged.head()), QStringLiteral("*   "));
    EXPECT_EQ(graph.value(side), QStringLiteral("| * "));

    Sandbox elsewhere;
    QDir().mkpath(elsewhere.path(QStringLiteral("plain")));
    EXPECT_TRUE(Testing::runSync(GitRepositoryProbe::commitGraph(GitRepository(elsewhere.path(QStringLiteral("plain"))))).isEmpty());
}

TEST(GitHistory, CommitAgesAreReadAsTimesAndWordedInTheApplicationLanguage)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    const qint64 authored = 1'700'000'000;
    const QString hash = project.commitMany(1, QStringLiteral("old"), authored).front();
    project.write(QStringLiteral("a.txt"), "a\n");
    // A stash leaves untracked files alone, so the new file has to be staged for git to have
    // something to stash.
    project.git({QStringLiteral("add"), QStringLiteral("a.txt")});
    project.git({QStringLiteral("stash"), QStringLiteral("push")});
    const QDateTime when = QDateTime::fromSecsSinceEpoch(authored);
    const GitRepository repository = project.repository();

    // The commit's time is read along three routes, through changes(), branches() and
    // commitDiff(), and each must give the same moment. The stash is made at the time of the run,
    // so its time is just checked for being valid.
    const GitChanges changes = Testing::runSync(repository.changes());
    ASSERT_EQ(changes.local.size(), 1);
    EXPECT_EQ(changes.local.front().authoredAt, when);
    const GitBranches branches = Testing::runSync(repository.branches());
    ASSERT_EQ(branches.branches.size(), 1);
    EXPECT_EQ(branches.branches.front().date, when);
    EXPECT_EQ(Testing::runSync(repository.commitDiff(hash), 60s).first.authoredTime, when);
    const QList<GitStash> stashes = Testing::runSync(repository.stashes());
    ASSERT_EQ(stashes.size(), 1);
    EXPECT_TRUE(stashes.front().authoredAt.isValid());

    // The extra hour keeps the age clear of the exact three-day boundary, and it must still be
    // worded as 3 days.
    const QDateTime now = when.addDays(3).addSecs(3600);
    const struct {
        const char *language;
        const char *age;
    } cases[] = {{"en", "3 days ago"}, {"de", "vor 3 Tagen"}, {"ja", "3 日前"}};
    for (const auto &row : cases) {
        // Lives for one row, so each language is set for its own comparison and ends with it.
        Testing::AppLanguageScope scope(QString::fromLatin1(row.language));
        EXPECT_EQ(Git::ageText(changes.local.front().authoredAt, now), QString::fromUtf8(row.age)) << row.language;
    }
    // An invalid time has no age and gives an empty text.
    EXPECT_EQ(Git::ageText(QDateTime(), now), QString());
    // A commit of this very second is past, not "in 0 sec.".
    EXPECT_TRUE(Git::ageText(when, when).endsWith(QLatin1String(" ago"))) << Git::ageText(when, when).toStdString();
}
}
