/*
 * Tests the rules that turn a repository's state into what the changes list shows, without
 * building any widget. Each test fills a GitChanges by hand and checks the upstream line, the five
 * counters, the message for a quiet repository and the ordered sections with their captions,
 * colours and actions. Whether an upstream exists decides between outgoing and local commits, so
 * most tests start from tracking() or from an empty GitChanges.
 */
#include "Git/Views/GitChangesList.h"

#include <gtest/gtest.h>

namespace GitChangesRulesTests {

using namespace GitChangesRules;

// The hash also serves as the short hash; everything else but the graph mark stays empty, as these
// tests look only at how many commits there are.
Git::Commit commit(const char *hash)
{
    return Git::Commit{.hash = QString::fromLatin1(hash), .shortHash = QString::fromLatin1(hash), .message = {}, .author = {},
                       .authoredAt = {}, .graph = QStringLiteral("*")};
}

// The section is stored in the file, but the tests also have to put the file into the matching
// list of GitChanges.
GitFile file(const char *path, GitFile::Section section, const char *status = "M")
{
    return GitFile{.path = QString::fromLatin1(path), .oldPath = {}, .status = QString::fromLatin1(status),
                   .section = section, .lines = {}};
}

// A clean repository with an upstream: nothing changed, nothing ahead and nothing behind. Tests
// add to it just what they are about.
GitChanges tracking()
{
    GitChanges changes;
    changes.hasUpstream = true;
    changes.trackingBranch = QStringLiteral("origin/main");
    return changes;
}

QStringList ids(const std::vector<Section> &sections)
{
    QStringList result;
    for (const Section &section : sections)
        result << section.id;
    return result;
}

TEST(GitChangesRules, AQuietTrackedRepositoryShowsMutedZerosAndTheCleanPlaceholderOnly)
{
    const GitChanges changes = tracking();
    EXPECT_EQ(upstreamLine(changes), QStringLiteral("Tracking origin/main"));
    // The order matters, since other tests read counters by index: 3 is outgoing or local and 4 is
    // incoming. A zero is still listed, and a counter without a colour key is muted.
    const std::vector<Counter> expected{
        {"Merge", 0, QStringLiteral("diff-remove")}, {"Working", 0, QStringLiteral("warning")},
        {"Staged", 0, QStringLiteral("diff-add")},   {"Outgoing", 0, QStringLiteral("info")},
        {"Incoming", 0, std::nullopt},
    };
    EXPECT_EQ(counters(changes), expected);
    EXPECT_EQ(quietMessage(changes), QStringLiteral("Working tree is clean and up to date"));
    EXPECT_TRUE(sections(changes, {}).empty());

    // An upstream without a name still counts as tracking, so the line keeps its prefix with
    // nothing after it.
    GitChanges unnamed = changes;
    unnamed.trackingBranch.reset();
    EXPECT_EQ(upstreamLine(unnamed), QStringLiteral("Tracking "));
}

TEST(GitChangesRules, WithoutAnUpstreamTheLocalCommitsTakeTheOutgoingPlace)
{
    // Neither upstream nor commits: the fourth counter is already called "Local", but there is no
    // section, and the message says nothing about being up to date, as there is nothing to compare
    // with.
    GitChanges bare;
    EXPECT_EQ(upstreamLine(bare), QStringLiteral("No tracking branch configured"));
    EXPECT_EQ(counters(bare)[3], (Counter{"Local", 0, QStringLiteral("info")}));
    EXPECT_EQ(quietMessage(bare), QStringLiteral("Working tree is clean"));
    EXPECT_TRUE(sections(bare, {}).empty());

    GitChanges local;
    local.local = {commit("b2"), commit("a1")};
    EXPECT_FALSE(showsLocal(tracking()));
    EXPECT_TRUE(showsLocal(local));
    EXPECT_EQ(upstreamLine(local), QStringLiteral("No upstream configured (showing local commits)"));
    EXPECT_EQ(counters(local)[3], (Counter{"Local", 2, QStringLiteral("info")}));
    EXPECT_EQ(quietMessage(local), std::nullopt);
    const std::vector<Section> shown = sections(local, {});
    ASSERT_EQ(shown.size(), 1u);
    // Local commits reuse the id of the outgoing section, so code that finds a section by id must
    // look at its title or rows to tell the two apart.
    EXPECT_EQ(shown[0].id, QStringLiteral("outgoing"));
    EXPECT_EQ(shown[0].title, QStringLiteral("Local Commits"));
    EXPECT_EQ(shown[0].count, 2);
    EXPECT_EQ(shown[0].caption, QStringLiteral("No upstream configured"));
    EXPECT_EQ(shown[0].actions, std::vector<SectionAction>{SectionAction::undoLastCommit});
    EXPECT_EQ(shown[0].rows, SectionRows::localCommits);

    // With an upstream the local history is not shown: only what is ahead of it.
    GitChanges tracked = tracking();
    // The same two commits as before, now with an upstream. The fourth counter goes back to
    // counting outgoing commits, of which there are none.
    tracked.local = local.local;
    EXPECT_TRUE(sections(tracked, {}).empty());
    EXPECT_EQ(counters(tracked)[3].count, 0);
}

TEST(GitChangesRules, OutgoingAndIncomingCommitsAreCaptionedWithTheTrackingBranch)
{
    GitChanges changes = tracking();
    changes.outgoing = {commit("c3")};
    changes.incoming = {commit("d4"), commit("e5")};
    const std::vector<Section> shown = sections(changes, {});
    // Outgoing comes before incoming, and a section without commits is left out, as the
    // incoming-only case below shows.
    ASSERT_EQ(ids(shown), QStringList({"outgoing", "incoming"}));
    EXPECT_EQ(shown[0].title, QStringLiteral("Outgoing Commits"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Ahead of origin/main"));
    EXPECT_EQ(shown[0].rows, SectionRows::outgoingCommits);
    EXPECT_EQ(shown[1].title, QStringLiteral("Incoming Commits"));
    EXPECT_EQ(shown[1].caption, QStringLiteral("Behind origin/main"));
    EXPECT_EQ(shown[1].count, 2);
    EXPECT_EQ(shown[1].colorKey, std::nullopt) << "incoming commits are muted";
    EXPECT_TRUE(shown[1].actions.empty());
    EXPECT_EQ(counters(changes)[3], (Counter{"Outgoing", 1, QStringLiteral("info")}));
    EXPECT_EQ(counters(changes)[4], (Counter{"Incoming", 2, std::nullopt}));
    EXPECT_EQ(quietMessage(changes), std::nullopt);

    GitChanges incomingOnly = tracking();
    incomingOnly.incoming = {commit("d4")};
    EXPECT_EQ(ids(sections(incomingOnly, {})), QStringList({"incoming"}));
    // The working tree is clean here, but being behind the upstream is enough to suppress the
    // quiet message.
    EXPECT_EQ(quietMessage(incomingOnly), std::nullopt);
}

TEST(GitChangesRules, FileSectionsComeInTheirOrderWithTheirCountsAndActions)
{
    using S = GitFile::Section;
    GitChanges changes = tracking();
    // An untracked file alone is enough to open the working section, with all three of its
    // actions.
    changes.untracked = {file("new.txt", S::untracked, "?")};
    {
        const std::vector<Section> shown = sections(changes, {});
        ASSERT_EQ(ids(shown), QStringList({"working"}));
        EXPECT_EQ(shown[0].title, QStringLiteral("Working Tree"));
        EXPECT_EQ(shown[0].actions, (std::vector<SectionAction>{SectionAction::discardAll, SectionAction::stashAll,
                                                                SectionAction::stageAll}));
        EXPECT_EQ(counters(changes)[1], (Counter{"Working", 1, QStringLiteral("warning")}));
        EXPECT_EQ(pending(changes), 1);
    }
    changes.unstaged = {file("a.txt", S::unstaged), file("b.txt", S::unstaged)};
    changes.staged = {file("c.txt", S::staged, "A")};
    changes.conflicts = {file("d.txt", S::conflict, "UU")};
    // Stashes are passed beside the changes and not as part of them, so they get a section but no
    // counter.
    const QList<GitStash> stashes{{QStringLiteral("stash@{0}"), QStringLiteral("WIP"), QDateTime::currentDateTime()}};
    const std::vector<Section> shown = sections(changes, stashes);
    ASSERT_EQ(ids(shown), QStringList({"merge", "working", "staged", "stashes"}));
    EXPECT_EQ(shown[0].title, QStringLiteral("Merge Changes"));
    EXPECT_EQ(shown[0].colorKey, QStringLiteral("diff-remove"));
    EXPECT_TRUE(shown[0].actions.empty());
    // The working section counts unstaged and untracked files together: 2 + 1 = 3.
    EXPECT_EQ(shown[1].count, 3);
    EXPECT_EQ(shown[2].title, QStringLiteral("Staged Changes"));
    EXPECT_EQ(shown[2].actions, std::vector<SectionAction>{SectionAction::unstageAll});
    EXPECT_EQ(shown[3].title, QStringLiteral("Stashes"));
    EXPECT_EQ(shown[3].colorKey, QStringLiteral("info"));
    EXPECT_EQ(counters(changes)[0], (Counter{"Merge", 1, QStringLiteral("diff-remove")}));
    // Sums the files of all four lists: 1 untracked, 2 unstaged, 1 staged and 1 in conflict. The
    // stash is not counted.
    EXPECT_EQ(pending(changes), 5);
}

TEST(GitChangesRules, SectionActionsHaveTheirTitlesAndSymbols)
{
    struct Row
    {
        SectionAction action;
        const char *title;
        const char *symbol;
    };
    // The loop checks just the actions listed here, so a new SectionAction needs its own row to be
    // covered.
    const Row rows[] = {
        {SectionAction::discardAll, "Discard all unstaged changes", "trash"},
        {SectionAction::stashAll, "Stash all changes", "archivebox"},
        {SectionAction::stageAll, "Stage all", "plus"},
        {SectionAction::unstageAll, "Unstage all", "minus"},
        {SectionAction::undoLastCommit, "Undo last commit (keep changes staged)", "arrow.uturn.backward"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(title(row.action), QLatin1String(row.title));
        EXPECT_EQ(symbol(row.action), QLatin1String(row.symbol));
    }
}

} // namespace GitChangesRulesTests
