/*
 * Builds throwaway git repositories with real git commands and checks what GitRepository reads
 * back from them: lists of changed files, sync state, operations under way and folder locations. A
 * test first writes and commits files through a Repository inside a Sandbox, then runs one of the
 * coroutine reads through Testing::runSync and compares the result with values worked out by hand.
 * The order of the git steps matters, because index, working tree and history together decide the
 * section and status in which a file must appear. The tests share only two small lookup helpers
 * and keep no state between them.
 */
#include "GitTestRepository.h"

#include "Git/GitError.h"
#include "TestSupport/Testing.h"

#include <gtest/gtest.h>

namespace GitWorkingTreeTests {

using namespace GitTestRepository;
using Section = GitFile::Section;

// The result points into the caller's list, so it is valid only while that list lives and stays
// unchanged. It is nullptr when no entry has exactly this path, including a folder path given
// without its trailing slash.
const GitFile *find(const QList<GitFile> &files, const QString &path)
{
    for (const GitFile &file : files)
        if (file.path == path)
            return &file;
    return nullptr;
}

// Keeps the order of the list, so comparing the result with a QStringList checks the order of the
// rows as well as which rows there are.
QStringList paths(const QList<GitFile> &files)
{
    QStringList list;
    for (const GitFile &file : files)
        list << file.path;
    return list;
}

TEST(GitWorkingTree, ListsStagedUnstagedRenamedAndUntrackedFilesWithTheirCounts)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("both.txt"), "1\n2\n3\n");
    project.write(QStringLiteral("old name.txt"), "keep\nthese\nlines\n");
    project.write(QStringLiteral("gone.txt"), "x\n");
    project.commitAll(QStringLiteral("first"));
    // This version is put in the index and then overwritten on disk, so one path differs twice.
    // Last commit to index adds the line "staged", which gives 1 added and 0 removed.
    project.write(QStringLiteral("both.txt"), "1\n2\n3\nstaged\n");
    project.git({QStringLiteral("add"), QStringLiteral("both.txt")});
    // Index to working tree drops "2" and adds "more" and "and more", which gives 2 added and 1
    // removed. Counting against the last commit instead would give 3 added.
    project.write(QStringLiteral("both.txt"), "1\n3\nstaged\nmore\nand more\n");
    // git mv does not create the target's parent folder, so it has to exist before the move.
    QDir().mkpath(project.file(QStringLiteral("src")));
    project.git({QStringLiteral("mv"), QStringLiteral("old name.txt"), QStringLiteral("src/new name.txt")});
    // Deleted on disk without telling git, so the index still holds the file and the deletion
    // counts as unstaged, with its single line removed.
    QFile::remove(project.file(QStringLiteral("gone.txt")));
    // There is no newline at the end, yet "c" must count as a line: 3 in all, not the 2 newline
    // characters.
    project.write(QStringLiteral("notes.txt"), "a\nb\nc");
    project.write(QStringLiteral("empty.txt"), "");
    project.write(QStringLiteral("build/out/deep.txt"), "1\n2\n");
    // The explicit size keeps the zero byte in the array; built from the literal alone, the
    // content would end after "ab". The zero byte is what makes this file binary.
    project.write(QStringLiteral("build/top.bin"), QByteArray("ab\0cd\n", 6));
    // One byte more than 2 MiB (2 * 1024 * 1024 = 2,097,152), made of newlines only, so a count
    // would be possible but is expected to be left out.
    project.write(QStringLiteral("big.txt"), QByteArray(2'097'153, '\n'));
    // A symbolic link to a file that does get a count, so following the link would show up as 3
    // lines instead of none.
    QFile::link(project.file(QStringLiteral("notes.txt")), project.file(QStringLiteral("link.txt")));

    const GitChanges changes = Testing::runSync(project.repository().changes());
    EXPECT_TRUE(changes.conflicts.isEmpty());
    // The values of a row are path, old path, status letter, section, and lines added and removed.
    // A rename without edits is one row with both paths and counts of 0 and 0, not a deletion
    // beside an addition.
    EXPECT_EQ(changes.staged, (QList<GitFile>{
                                  {QStringLiteral("both.txt"), std::nullopt, QStringLiteral("M"), Section::staged, Git::LineCounts{1, 0}},
                                  {QStringLiteral("src/new name.txt"), QStringLiteral("old name.txt"), QStringLiteral("R"),
                                   Section::staged, Git::LineCounts{0, 0}},
                              }));
    EXPECT_EQ(changes.unstaged, (QList<GitFile>{
                                    {QStringLiteral("both.txt"), std::nullopt, QStringLiteral("M"), Section::unstaged, Git::LineCounts{2, 1}},
                                    {QStringLiteral("gone.txt"), std::nullopt, QStringLiteral("D"), Section::unstaged, Git::LineCounts{0, 1}},
                                }));
    // The same path stands in both lists, so an id made of the path alone would be the same for
    // two different rows.
    EXPECT_NE(changes.staged.front().id(), changes.unstaged.front().id());

    // Files below "build" appear one by one with their full paths instead of as a single "build/"
    // row, and the rows are sorted by path.
    EXPECT_EQ(paths(changes.untracked),
              (QStringList{QStringLiteral("big.txt"), QStringLiteral("build/out/deep.txt"), QStringLiteral("build/top.bin"),
                           QStringLiteral("empty.txt"), QStringLiteral("link.txt"), QStringLiteral("notes.txt")}));
    // Dereferences the lookup straight away, so it may only be given paths that are in the
    // untracked list.
    const auto linesOf = [&](const char *path) { return find(changes.untracked, QString::fromUtf8(path))->lines; };
    EXPECT_EQ(linesOf("notes.txt"), (Git::LineCounts{3, 0}));
    EXPECT_EQ(linesOf("empty.txt"), (Git::LineCounts{0, 0}));
    EXPECT_EQ(linesOf("build/out/deep.txt"), (Git::LineCounts{2, 0}));
    // No count is std::nullopt, which differs from the 0 and 0 of an empty file: one means
    // unknown, the other known to have no lines.
    EXPECT_EQ(linesOf("build/top.bin"), std::nullopt);
    EXPECT_EQ(linesOf("big.txt"), std::nullopt);
    EXPECT_EQ(linesOf("link.txt"), std::nullopt);
    for (const GitFile &file : changes.untracked) {
        EXPECT_EQ(file.status, QStringLiteral("?"));
        EXPECT_EQ(file.section, Section::untracked);
    }

    // A counted file that changes is counted again, not served from the cache.
    project.write(QStringLiteral("notes.txt"), "a\nb\nc\nd\ne\n");
    // Reads through a new repository object after the file grew from 3 to 5 lines, and from 5 to
    // 10 bytes. The old count of 3 would mean that a stored result had outlived the content it was
    // made from.
    const GitChanges again = Testing::runSync(project.repository().changes());
    EXPECT_EQ(find(again.untracked, QStringLiteral("notes.txt"))->lines, (Git::LineCounts{5, 0}));
}

// Git does not look into a repository nested in another one, so the inner folder must come out as
// a single row, whatever files it holds.
TEST(GitWorkingTree, AProjectInsideTheProjectIsShownAsOneUntrackedFolder)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.commitAll(QStringLiteral("first"));
    // A repository inside the project is listed as one folder by both commands.
    Repository nested(sandbox, QStringLiteral("project/vendor/lib"));
    // Gives the nested repository content of its own; this file must not appear as a row of the
    // outer project.
    nested.write(QStringLiteral("x.txt"), "x\n");

    const GitChanges changes = Testing::runSync(project.repository().changes());
    // Stops the test here if the count is wrong, because front() on an empty list is undefined.
    ASSERT_EQ(changes.untracked.size(), 1);
    const GitFile &folder = changes.untracked.front();
    // The trailing slash marks the row as a folder. name() leaves the slash out, and directory()
    // gives the parent, "vendor/", rather than the folder itself.
    EXPECT_EQ(folder.path, QStringLiteral("vendor/lib/"));
    EXPECT_EQ(folder.name(), QStringLiteral("lib"));
    EXPECT_EQ(folder.directory(), QStringLiteral("vendor/"));
    EXPECT_EQ(folder.lines, std::nullopt);
    // An id is the section's name, a colon and the path as listed, including a folder's trailing
    // slash.
    EXPECT_EQ(folder.id(), QStringLiteral("untracked:vendor/lib/"));
}

// Covers the kinds of content an untracked folder can have: plain files, ignored files, its own
// ignore rules, nothing at all, and a nested repository. It also checks which git commands were
// run to find them.
TEST(GitWorkingTree, UntrackedFoldersAreListedFileByFileFromTheOneStatusWalk)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    // Committed before the untracked files are made, so the ignore file is in force and does not
    // show up as an untracked row itself.
    project.write(QStringLiteral(".gitignore"), "*.log\n");
    project.write(QStringLiteral("kept.txt"), "x\n");
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("new/a.txt"), "a\n");
    project.write(QStringLiteral("new/deeper/b.txt"), "b\nb\n");
    project.write(QStringLiteral("new/skipped.log"), "x\n");
    // These rules hold only below new/own: they hide c.tmp, while the ignore file itself is still
    // an untracked file and must be listed.
    project.write(QStringLiteral("new/own/.gitignore"), "*.tmp\n");
    project.write(QStringLiteral("new/own/c.tmp"), "x\n");
    // Everything in this folder is ignored, so neither the folder nor the file may give a row.
    project.write(QStringLiteral("only ignored/x.log"), "x\n");
    // Square brackets are a character class in a git path pattern, where "[d].txt" would match
    // "d.txt". The row must carry the name literally.
    project.write(QStringLiteral("other/[d].txt"), "d\n");
    // Git knows files, not folders, so folders without any file in them must leave no trace in the
    // list.
    ASSERT_TRUE(QDir().mkpath(project.file(QStringLiteral("empty/inside"))));
    // A nested repository inside a folder that is itself untracked: its neighbours are listed one
    // by one, but it stays one row ending in a slash and has no line count.
    Repository nested(sandbox, QStringLiteral("project/new/vendor"));
    nested.write(QStringLiteral("x.txt"), "x\n");

    // The repository made from this object logs the arguments of its git runs, which lets the test
    // check how the answer was obtained and not only what it is.
    const RecordingGit recording(sandbox);
    const GitChanges changes = Testing::runSync(recording.repository(project.root).changes());
    EXPECT_EQ(paths(changes.untracked),
              (QStringList{QStringLiteral("new/a.txt"), QStringLiteral("new/deeper/b.txt"), QStringLiteral("new/own/.gitignore"),
                           QStringLiteral("new/vendor/"), QStringLiteral("other/[d].txt")}));
    EXPECT_EQ(find(changes.untracked, QStringLiteral("new/deeper/b.txt"))->lines, (Git::LineCounts{2, 0}));
    EXPECT_EQ(find(changes.untracked, QStringLiteral("new/vendor/"))->lines, std::nullopt);
    // However many untracked folders there are, the tree is walked once.
    int walks = 0;
    // A separate listing command per folder would give the same rows at a growing cost, so
    // ls-files is forbidden outright and the status runs are added up. contains() compares whole
    // arguments, so a path that merely includes the word does not count.
    for (const QStringList &arguments : recording.argumentLists()) {
        EXPECT_FALSE(arguments.contains(QStringLiteral("ls-files"))) << arguments.join(u' ').toStdString();
        walks += arguments.contains(QStringLiteral("status")) ? 1 : 0;
    }
    EXPECT_EQ(walks, 1);
}

// Works on hand-made entries without any repository, since names, folders and section names are
// derived from the entry's own values.
TEST(GitWorkingTree, NamesAndFoldersOfEntries)
{
    // Only the path varies; the other values are fillers that name() and directory() are not
    // expected to depend on.
    const auto entry = [](const char *path) { return GitFile{QString::fromUtf8(path), std::nullopt, QStringLiteral("M"), Section::unstaged, std::nullopt}; };
    EXPECT_EQ(entry("src/ui/main.cpp").name(), QStringLiteral("main.cpp"));
    EXPECT_EQ(entry("src/ui/main.cpp").directory(), QStringLiteral("src/ui/"));
    EXPECT_EQ(entry("README").name(), QStringLiteral("README"));
    EXPECT_EQ(entry("README").directory(), QString());
    // For a folder row the trailing slash is not a separator: "build/" has the name "build" and no
    // parent, not an empty name inside "build/".
    EXPECT_EQ(entry("build/").name(), QStringLiteral("build"));
    EXPECT_EQ(entry("build/").directory(), QString());
    // A path of nothing but slashes has no last part to show, so the whole path is returned rather
    // than an empty name.
    EXPECT_EQ(entry("//").name(), QStringLiteral("//"));
    EXPECT_EQ(entry("").name(), QString());
    // Each of the four sections must survive the trip to its text form and back.
    for (Section section : {Section::staged, Section::unstaged, Section::untracked, Section::conflict})
        EXPECT_EQ(GitFile::sectionFromRawValue(GitFile::rawValue(section)), section);
    // Section names are matched by exact case; unknown text gives no section instead of some
    // default.
    EXPECT_EQ(GitFile::sectionFromRawValue(QStringLiteral("Staged")), std::nullopt);
}

// Two branches change one file and both add another, which yields the two kinds of conflict
// checked here. Such files must be left out of the staged and unstaged lists, so that no file is
// shown twice.
TEST(GitWorkingTree, ConflictsStandOnlyInTheirOwnList)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("shared.txt"), "base\n");
    project.commitAll(QStringLiteral("base"));
    project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("other")});
    project.write(QStringLiteral("shared.txt"), "other\n");
    // This file is not in the base commit. Adding it on both branches with different content gives
    // status "AA", while shared.txt, changed on both from a common base, gives "UU".
    project.write(QStringLiteral("added.txt"), "other\n");
    project.commitAll(QStringLiteral("other"));
    project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("main")});
    project.write(QStringLiteral("shared.txt"), "mine\n");
    project.write(QStringLiteral("added.txt"), "mine\n");
    project.commitAll(QStringLiteral("mine"));
    try {
        // Run directly because git merge exits with an error when it leaves conflicts, and that
        // failure is expected here. The try block lets the test go on to the state left behind.
        Subprocess::runBlocking(QStringLiteral("git"), {QStringLiteral("merge"), QStringLiteral("other")}, project.root, 60s, 1 << 20);
    } catch (const SubprocessError &) {
        // The merge stops at its conflicts.
    }
    const GitChanges changes = Testing::runSync(project.repository().changes());
    // The entries are read by index below, so a wrong size has to end the test first.
    ASSERT_EQ(changes.conflicts.size(), 2);
    EXPECT_EQ(changes.conflicts.at(0).path, QStringLiteral("added.txt"));
    EXPECT_EQ(changes.conflicts.at(0).status, QStringLiteral("AA"));
    EXPECT_EQ(changes.conflicts.at(1).path, QStringLiteral("shared.txt"));
    EXPECT_EQ(changes.conflicts.at(1).status, QStringLiteral("UU"));
    EXPECT_EQ(changes.conflicts.at(1).section, Section::conflict);
    EXPECT_TRUE(changes.staged.isEmpty());
    EXPECT_TRUE(changes.unstaged.isEmpty());
}

// Lets a project and a clone move apart from one shared commit, then checks the lists of commits
// to send and to receive against the plain counts.
TEST(GitWorkingTree, AnUpstreamAheadAndBehindGivesOutgoingIncomingAndSyncCounts)
{
    Sandbox sandbox;
    // A bare repository has no checked-out branch, so both clones can push to its main branch.
    GitTestRepository::git(sandbox.base, {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("--bare"), sandbox.path(QStringLiteral("remote.git"))});
    Repository project(sandbox, QStringLiteral("project"));
    project.commitAll(QStringLiteral("base"));
    project.git({QStringLiteral("remote"), QStringLiteral("add"), QStringLiteral("origin"), sandbox.path(QStringLiteral("remote.git"))});
    // With -u the push also records origin/main as the upstream of main, which the ahead and
    // behind counts need.
    project.git({QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("-u"), QStringLiteral("origin"), QStringLiteral("main")});
    // Cloned after the base commit is pushed and before either side goes on, so both histories
    // start from the same commit.
    GitTestRepository::git(sandbox.base, {QStringLiteral("clone"), QStringLiteral("-q"), sandbox.path(QStringLiteral("remote.git")),
                                          sandbox.path(QStringLiteral("colleague"))});
    // The clone is already a repository; false is passed wherever a Repository is put over a
    // folder that exists as one.
    Repository colleague(sandbox, QStringLiteral("colleague"), false);
    // Messages are numbered from 0, so the newer of these two is "theirs 1", and the newest of 52
    // is "mine 51".
    colleague.commitMany(2, QStringLiteral("theirs"), 1'800'000'000);
    colleague.git({QStringLiteral("push"), QStringLiteral("-q")});
    project.commitMany(52, QStringLiteral("mine"), 1'800'000'100);
    // Updates origin/main without touching main. Without it the project would not know the two new
    // commits and would count 0 behind.
    project.git({QStringLiteral("fetch"), QStringLiteral("-q")});

    const GitChanges changes = Testing::runSync(project.repository().changes());
    EXPECT_TRUE(changes.hasUpstream);
    EXPECT_EQ(changes.trackingBranch, QStringLiteral("origin/main"));
    // The list stops at the 50 newest commits although 52 are waiting. The sync counts below are
    // not cut off and must still say 52.
    EXPECT_EQ(changes.outgoing.size(), 50);
    EXPECT_EQ(changes.outgoing.front().message, QStringLiteral("mine 51"));
    ASSERT_EQ(changes.incoming.size(), 2);
    EXPECT_EQ(changes.incoming.front().message, QStringLiteral("theirs 1"));
    EXPECT_TRUE(changes.local.isEmpty());
    // A commit whose graph text is a bare "*" is taken here as one that was not found in the
    // graph, so no listed commit may have it.
    for (const Git::Commit &commit : changes.outgoing + changes.incoming)
        EXPECT_NE(commit.graph, QStringLiteral("*")) << "every listed commit is among the graph's newest";

    // The values are branch, upstream, commits ahead and commits behind: 52 local ones to push and
    // 2 fetched ones to merge.
    EXPECT_EQ(Testing::runSync(project.repository().sync()),
              (GitSync{QStringLiteral("main"), QStringLiteral("origin/main"), 52, 2}));
}

TEST(GitWorkingTree, WithoutAnUpstreamTheRecentHistoryAndTheBranchAloneAreShown)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    // A repository without commits is a normal state: it gives an empty result, not an error.
    EXPECT_EQ(Testing::runSync(project.repository().changes()), GitChanges());
    project.commitMany(25, QStringLiteral("commit"));
    const GitChanges changes = Testing::runSync(project.repository().changes());
    EXPECT_FALSE(changes.hasUpstream);
    EXPECT_EQ(changes.trackingBranch, std::nullopt);
    // Without an upstream there is nothing to compare with, so the newest 20 of the 25 commits are
    // listed, the latest first ("commit 24", as numbering starts at 0).
    ASSERT_EQ(changes.local.size(), 20);
    EXPECT_EQ(changes.local.front().message, QStringLiteral("commit 24"));
    EXPECT_EQ(changes.local.front().graph, QStringLiteral("* "));
    EXPECT_EQ(Testing::runSync(project.repository().sync()), (GitSync{QStringLiteral("main"), std::nullopt, 0, 0}));

    // On a detached head there is no branch to report, so the sync state equals an empty one
    // although the repository has commits.
    project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("--detach")});
    EXPECT_EQ(Testing::runSync(project.repository().sync()), GitSync());
    QDir().mkpath(sandbox.path(QStringLiteral("plain")));
    // sync() gives an empty state for a folder outside any repository, whereas changes() on such a
    // folder fails with an error.
    EXPECT_EQ(Testing::runSync(GitRepository(sandbox.path(QStringLiteral("plain"))).sync()), GitSync());
}

// Runs one history through a table of git steps and checks the operation, the branch it concerns,
// and whether the head still names a branch.
TEST(GitWorkingTree, ARebaseMergeOrBisectUnderWayIsRead)
{
    struct Case
    {
        const char *name;
        QList<QStringList> steps; // run on the branch "feature"; the last one may fail
        // No value means that nothing is under way, which is also expected after an operation was
        // aborted.
        std::optional<GitSync::Operation> operation;
        std::optional<QString> operationBranch;
    };
    const QStringList rebase{QStringLiteral("rebase"), QStringLiteral("main")};
    const QStringList merge{QStringLiteral("merge"), QStringLiteral("main")};
    // The --apply rebase keeps its state in another folder of .git than the default one, so both
    // forms are tried. The bisect starts with HEAD as bad and HEAD~2, the base commit, as good,
    // and so checks out the commit between them. For a rebase the branch is the one being rebased;
    // for a merge it is the one merged in. Moving main back by one commit leaves the merged commit
    // without a name, so no branch can be told.
    const QList<Case> cases{
        {"rebase stopped at a conflict", {rebase}, GitSync::Operation::rebase, QStringLiteral("feature")},
        {"rebase by patches", {{QStringLiteral("rebase"), QStringLiteral("--apply"), QStringLiteral("main")}},
         GitSync::Operation::rebase, QStringLiteral("feature")},
        {"rebase of a detached head", {{QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("--detach")}, rebase},
         GitSync::Operation::rebase, std::nullopt},
        {"bisect", {{QStringLiteral("bisect"), QStringLiteral("start"), QStringLiteral("HEAD"), QStringLiteral("HEAD~2")}},
         GitSync::Operation::bisect, std::nullopt},
        {"rebase given up", {rebase, {QStringLiteral("rebase"), QStringLiteral("--abort")}}, std::nullopt, std::nullopt},
        {"merge stopped at a conflict", {merge}, GitSync::Operation::merge, QStringLiteral("main")},
        // The commit merged in is no branch's tip any more.
        {"merge of a commit no ref names",
         {merge, {QStringLiteral("branch"), QStringLiteral("-f"), QStringLiteral("main"), QStringLiteral("main~1")}},
         GitSync::Operation::merge, std::nullopt},
        {"merge given up", {merge, {QStringLiteral("merge"), QStringLiteral("--abort")}}, std::nullopt, std::nullopt},
    };
    // Each case gets a new repository, because a stopped rebase or merge would otherwise get in
    // the way of the next one.
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Sandbox sandbox;
        Repository project(sandbox, QStringLiteral("project"));
        project.write(QStringLiteral("a.txt"), "base\n");
        project.commitAll(QStringLiteral("base"));
        project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("feature")});
        // Changes the same line that main changes below, which is what makes both the rebase and
        // the merge stop.
        project.write(QStringLiteral("a.txt"), "feature\n");
        project.commitAll(QStringLiteral("feature one"));
        // A second commit on the branch, so that HEAD~2 is the base commit and the bisect has a
        // commit left to try.
        project.write(QStringLiteral("b.txt"), "b\n");
        project.commitAll(QStringLiteral("feature two"));
        project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("main")});
        project.write(QStringLiteral("a.txt"), "main\n");
        project.commitAll(QStringLiteral("main"));
        project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("feature")});
        for (const QStringList &step : testCase.steps) {
            // Errors of all steps are swallowed, as git reports a conflict through its exit
            // status. A step that fails for another reason shows up in the comparisons below.
            try {
                Subprocess::runBlocking(QStringLiteral("git"), step, project.root, 60s, 1 << 20);
            } catch (const SubprocessError &) {
                // A rebase or merge stops at its conflict with a failure.
            }
        }

        const GitSync sync = Testing::runSync(project.repository().sync());
        EXPECT_EQ(sync.operation, testCase.operation);
        EXPECT_EQ(sync.operationBranch, testCase.operationBranch);
        // A rebase or bisect detaches the head; a merge stays on its branch.
        const bool detached = testCase.operation && testCase.operation != GitSync::Operation::merge;
        // After an abort there is no operation, so the branch must be back to "feature". A rebase
        // that began on a detached head has no branch either.
        EXPECT_EQ(sync.branch, detached ? std::nullopt : std::optional<QString>(QStringLiteral("feature")));
    }
}

TEST(GitWorkingTree, AFolderThatIsNoRepositoryFailsWithGitsOwnWords)
{
    Sandbox sandbox;
    QDir().mkpath(sandbox.path(QStringLiteral("plain")));
    try {
        Testing::runSync(GitRepository(sandbox.path(QStringLiteral("plain"))).changes());
        // Reached only when no error was thrown; without this line a call that wrongly succeeds
        // would pass the test.
        ADD_FAILURE() << "a plain folder has changes";
    } catch (const GitError &error) {
        // Git's own sentence is passed on without the "fatal: " that git prints before it.
        EXPECT_EQ(error.message(), QStringLiteral("not a git repository (or any of the parent directories): .git"));
    }
}

// All files are listed, but line counts stop after 500, so one file more than that shows both
// sides of the limit.
TEST(GitWorkingTree, OnlyTheFirstFiveHundredUntrackedFilesAreCounted)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    // Names are padded to three digits, f000.txt to f500.txt, so that sorting by name equals
    // sorting by number. Index 499 is then the 500th and last counted file, and index 500 the
    // first without a count.
    for (int i = 0; i < 501; ++i)
        project.write(QStringLiteral("f%1.txt").arg(i, 3, 10, QChar(u'0')), "line\n");
    const GitChanges changes = Testing::runSync(project.repository().changes());
    ASSERT_EQ(changes.untracked.size(), 501);
    EXPECT_EQ(changes.untracked.at(499).lines, (Git::LineCounts{1, 0}));
    EXPECT_EQ(changes.untracked.at(500).path, QStringLiteral("f500.txt"));
    EXPECT_EQ(changes.untracked.at(500).lines, std::nullopt);
}

TEST(GitWorkingTree, LocationsNameTheTopTheGitFolderAndTheSharedOneAlsoFromASubfolderOrALinkedWorktree)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("src/a.txt"), "a\n");
    project.commitAll(QStringLiteral("first"));
    const QString linked = sandbox.path(QStringLiteral("linked tree"));
    // With --detach no branch is made for the new worktree. The space in the folder's name is
    // deliberate, as the expected paths below show.
    project.git({QStringLiteral("worktree"), QStringLiteral("add"), QStringLiteral("-q"), QStringLiteral("--detach"), linked});
    // Resolves symbolic links in the sandbox's path, so that the comparison does not depend on how
    // the temporary folder was spelled.
    const QString top = QDir(project.root).canonicalPath();
    const QString git = top + QStringLiteral("/.git");
    const QString linkedTop = QDir(linked).canonicalPath();

    struct Case
    {
        // The folder a repository object is opened on, which need not be the top of its working
        // tree.
        QString root;
        QString workTree;
        QString gitFolder;
    };
    // A subfolder gives the same answers as the top. A linked worktree has its own top and its own
    // folder under .git/worktrees, where git writes the space in "linked tree" as a dash.
    const Case cases[] = {
        {project.root, top, git},
        {project.file(QStringLiteral("src")), top, git},
        {linked, linkedTop, git + QStringLiteral("/worktrees/linked-tree")},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.root.toStdString());
        const GitRepository::Locations found = Testing::runSync(GitRepository(item.root).locations());
        EXPECT_EQ(found.workTree, item.workTree);
        EXPECT_EQ(found.gitFolder, item.gitFolder);
        // The shared folder is the main repository's .git in all three cases, also where gitFolder
        // points to the worktree's own part of it.
        EXPECT_EQ(found.commonFolder, git);
    }
    QDir().mkpath(sandbox.path(QStringLiteral("none")));
    // Outside a repository there is no location to return, so the call must throw. Only the fact
    // of an error is checked, not its type or text.
    EXPECT_THROW(Testing::runSync(GitRepository(sandbox.path(QStringLiteral("none"))).locations()), std::exception);
}

}
