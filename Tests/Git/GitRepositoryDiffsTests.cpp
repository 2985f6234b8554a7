/*
 * Runs GitRepository's diff, hunk, conflict, commit, stash and image calls against real git
 * repositories built in a Sandbox. A test writes files and history through Repository, takes a
 * GitRepository from it and drives the returned coroutines with Testing::runSync; expected
 * failures pass through failureOf, which turns the exception into text to compare. Diff text is
 * parsed by GitDiff, and a hunk's patch goes back into apply. Steps within a test build on the
 * repository state left by earlier ones, so their order matters. One test starts the test program
 * again as a child that kills itself in the middle of a write.
 */
#include "GitTestRepository.h"

#include "Files/FileDocument.h"
#include "Git/GitDiff.h"
#include "Git/GitError.h"
#include "Git/GitRepositoryDiffs.h"
#include "TestSupport/Testing.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <csignal>

namespace GitRepositoryDiffsTests {

using namespace GitTestRepository;
using Section = GitFile::Section;
using Kind = GitDiffContent::Kind;

// Drives a task to its end, drops its value and gives the message of what it threw. A failed git
// process gets the prefix "git failed: ", which lets a test tell a refusal made by the repository
// layer from an error reported for git itself. Handlers are tried in order, so the two specific
// types stand before std::exception. A task that succeeds gives "no failure", which then differs
// from an expected message.
template<typename T>
QString failureOf(QCoro::Task<T> task)
{
    try {
        Testing::runSync(std::move(task), 60s);
    } catch (const GitError &error) {
        return error.message();
    } catch (const SubprocessError &error) {
        return QStringLiteral("git failed: ") + error.message();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("no failure");
}

// One message covers both a path that climbs out of the project and one inside .git, for diff as
// well as apply.
const QString outside = QStringLiteral("Path is outside project directory or targets protected metadata");

QByteArray numberedLines(int count, int changed = 0, const QByteArray &change = {})
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += (i == changed ? change : "line " + QByteArray::number(i)) + '\n';
    return text;
}

TEST(GitRepositoryDiffs, FileDiffsFollowTheSectionAndOnlyGitsNoticeMeansBinary)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "one\ntwo\nthree\n");
    project.write(QStringLiteral("staged.txt"), "s\n");
    project.write(QStringLiteral("same.txt"), "same\n");
    // The length is passed because the literal contains a NUL, at which a plain string conversion
    // would stop. The seven bytes are 0x89, P, N, G, 0, 1 and 2, and the NUL is what makes git
    // treat the file as binary.
    project.write(QStringLiteral("image.bin"), QByteArray("\x89PNG\0\1\2", 7));
    project.write(QStringLiteral("notes.md"), "# Notes\n");
    project.commitAll(QStringLiteral("first"));
    // From here the files part ways: a.txt, image.bin and notes.md differ from the index,
    // staged.txt is added so that its index and working versions agree but differ from HEAD, and
    // same.txt stays as committed.
    project.write(QStringLiteral("a.txt"), "one\nTWO\nthree\n");
    project.write(QStringLiteral("staged.txt"), "s\nt\n");
    project.git({QStringLiteral("add"), QStringLiteral("staged.txt")});
    project.write(QStringLiteral("image.bin"), QByteArray("\x89PNG\0\3\4", 7));
    // Text that quotes git's binary notice is still text.
    project.write(QStringLiteral("notes.md"), "# Notes\nBinary files a/x and b/x differ\n");
    const GitRepository repository = project.repository();
    const auto diff = [&](const QString &path, Section section) {
        return Testing::runSync(repository.diff(path, section), 60s);
    };

    const GitDiffContent modified = diff(QStringLiteral("a.txt"), Section::unstaged);
    ASSERT_EQ(modified.kind, Kind::text);
    EXPECT_TRUE(modified.text.contains(QLatin1String("-two\n+TWO\n"))) << modified.text.toStdString();
    // Only staged: the unstaged diff is empty, so the diff against HEAD is shown.
    const GitDiffContent onlyStaged = diff(QStringLiteral("staged.txt"), Section::unstaged);
    EXPECT_TRUE(onlyStaged.text.contains(QLatin1String(" s\n+t\n"))) << onlyStaged.text.toStdString();
    // Asking for the staged section must give the very text that the unstaged request fell back
    // to.
    EXPECT_EQ(diff(QStringLiteral("staged.txt"), Section::staged).text, onlyStaged.text);
    // A file that matches both the index and HEAD has no diff to fall back to; the answer is a
    // placeholder of kind text, not a failure.
    EXPECT_EQ(diff(QStringLiteral("same.txt"), Section::unstaged),
              (GitDiffContent{Kind::text, QStringLiteral("(No diff available)")}));
    EXPECT_EQ(diff(QStringLiteral("image.bin"), Section::unstaged).kind, Kind::binary);
    // In a diff the quoted sentence starts with "+", as any added line does, so it can be told
    // from the notice git prints at the start of a line for a binary file.
    const GitDiffContent notes = diff(QStringLiteral("notes.md"), Section::unstaged);
    EXPECT_EQ(notes.kind, Kind::text);
    EXPECT_TRUE(notes.text.contains(QLatin1String("+Binary files a/x and b/x differ"))) << notes.text.toStdString();

    // The path check comes with both sections tried here, unstaged for the path that climbs out
    // and untracked for the one inside .git.
    EXPECT_EQ(failureOf(repository.diff(QStringLiteral("../elsewhere"), Section::unstaged)), outside);
    EXPECT_EQ(failureOf(repository.diff(QStringLiteral(".git/config"), Section::untracked)), outside);
}

TEST(GitRepositoryDiffs, UntrackedFilesAreShownAsAdditionsWithoutGit)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    const GitRepository repository = project.repository();
    const auto diff = [&](const QString &path) { return Testing::runSync(repository.diff(path, Section::untracked), 60s); };
    // Builds the whole expected diff of a new file, so the comparisons below are exact.
    // added("two.txt", 2, "+a\n+b") gives the two header lines, then "@@ -0,0 +1,2 @@", then
    // "+a\n+b" with no newline at the end.
    const auto added = [](const char *path, int count, const char *lines) {
        return GitDiffContent{Kind::text, QStringLiteral("--- /dev/null\n+++ b/%1\n@@ -0,0 +1,%2 @@\n%3")
                                              .arg(QLatin1String(path))
                                              .arg(count)
                                              .arg(QLatin1String(lines))};
    };

    project.write(QStringLiteral("empty.txt"), "");
    project.write(QStringLiteral("two.txt"), "a\nb\n");
    project.write(QStringLiteral("open.txt"), "a\nb");
    // The pair pins how far the search for a NUL reaches. In early the NUL has index 7,999, the
    // last of the first 8,000 bytes, and the file counts as binary; in late it has index 8,000,
    // one byte further, and the file counts as text.
    QByteArray early(8'000, 'x');
    early[7'999] = '\0';
    QByteArray late(8'001, 'x');
    late[8'000] = '\0';
    project.write(QStringLiteral("early.dat"), early);
    project.write(QStringLiteral("late.dat"), late);
    project.write(QStringLiteral("quote.txt"), "Binary files a and b differ\n");
    QDir().mkpath(project.file(QStringLiteral("folder")));
    // Two symbolic links, one to a file that exists and one to a name that does not, because the
    // two fail with different messages below.
    QFile::link(project.file(QStringLiteral("two.txt")), project.file(QStringLiteral("link.txt")));
    QFile::link(project.file(QStringLiteral("missing.txt")), project.file(QStringLiteral("dangling.txt")));

    // An empty file is shown as one added empty line, with a count of 1 and a lone "+", not as a
    // hunk without lines.
    EXPECT_EQ(diff(QStringLiteral("empty.txt")), added("empty.txt", 1, "+"));
    EXPECT_EQ(diff(QStringLiteral("two.txt")), added("two.txt", 2, "+a\n+b"));
    // The missing newline at the end of open.txt leaves no trace: its diff has the same two lines
    // and count as two.txt, and git's "No newline" marker is not added.
    EXPECT_EQ(diff(QStringLiteral("open.txt")), added("open.txt", 2, "+a\n+b"));
    EXPECT_EQ(diff(QStringLiteral("quote.txt")), added("quote.txt", 1, "+Binary files a and b differ"));
    EXPECT_EQ(diff(QStringLiteral("early.dat")).kind, Kind::binary);
    EXPECT_EQ(diff(QStringLiteral("late.dat")).kind, Kind::text);
    EXPECT_EQ(diff(QStringLiteral("folder")).kind, Kind::directory);
    // two.txt itself was previewed above, so it is being a link that is refused here, not the
    // content behind it.
    EXPECT_EQ(failureOf(repository.diff(QStringLiteral("link.txt"), Section::untracked)),
              QStringLiteral("Cannot preview this file: it is a link, a special file or larger than 2 MB"));
    EXPECT_EQ(failureOf(repository.diff(QStringLiteral("dangling.txt"), Section::untracked)), QStringLiteral("Cannot read file"));
}

TEST(GitRepositoryDiffs, OneHunkIsStagedUnstagedAndDiscardedByItself)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("list.txt"), numberedLines(30));
    project.commitAll(QStringLiteral("first"));
    QByteArray edited = numberedLines(30, 2, "second");
    edited.replace("line 28\n", "twenty-eight\n");
    project.write(QStringLiteral("list.txt"), edited);
    const GitRepository repository = project.repository();
    const QString path = QStringLiteral("list.txt");

    const GitDiff unstaged(Testing::runSync(repository.diff(path, Section::unstaged), 60s).text);
    // A fatal assertion, because both hunks are indexed below.
    ASSERT_EQ(unstaged.hunks.size(), 2);
    Testing::runSync(repository.apply(unstaged.hunks[0].patch, QStringLiteral("stage"), Section::unstaged, path), 60s);
    const QString cached = project.git({QStringLiteral("diff"), QStringLiteral("--cached")});
    EXPECT_TRUE(cached.contains(QLatin1String("+second"))) << cached.toStdString();
    EXPECT_FALSE(cached.contains(QLatin1String("twenty-eight")));
    EXPECT_EQ(project.read(path), edited); // staging leaves the working file alone

    // Unstaging needs a patch taken from the staged diff, so the diff is read again after the
    // first apply. Only the staged hunk is in it.
    const GitDiff staged(Testing::runSync(repository.diff(path, Section::staged), 60s).text);
    ASSERT_EQ(staged.hunks.size(), 1);
    Testing::runSync(repository.apply(staged.hunks[0].patch, QStringLiteral("unstage"), Section::staged, path), 60s);
    EXPECT_EQ(project.git({QStringLiteral("diff"), QStringLiteral("--cached")}), QString());

    // Discarding the second hunk restores its lines and keeps the first change.
    Testing::runSync(repository.apply(unstaged.hunks[1].patch, QStringLiteral("discard"), Section::unstaged, path), 60s);
    // The discarded patch comes from the diff read at the start. It still fits because staging and
    // unstaging left the working file alone and the index is back at HEAD.
    EXPECT_EQ(project.read(path), numberedLines(30, 2, "second"));

    // Refusals run nothing and change nothing.
    const QString patch = unstaged.hunks[0].patch;
    // The calls above showed stage and discard working for the unstaged section and unstage for
    // the staged one. Stage from staged or untracked, and unstage from unstaged, are refused, and
    // so is "Stage", since the action name is compared with its case.
    const QString unavailable = QStringLiteral("This hunk action is not available here");
    EXPECT_EQ(failureOf(repository.apply(patch, QStringLiteral("stage"), Section::staged, path)), unavailable);
    EXPECT_EQ(failureOf(repository.apply(patch, QStringLiteral("unstage"), Section::unstaged, path)), unavailable);
    EXPECT_EQ(failureOf(repository.apply(patch, QStringLiteral("stage"), Section::untracked, path)), unavailable);
    EXPECT_EQ(failureOf(repository.apply(patch, QStringLiteral("Stage"), Section::unstaged, path)), unavailable);
    // Text without a hunk header is turned down by the repository layer; the large text below
    // starts with "@@" and so gets past that point.
    EXPECT_EQ(failureOf(repository.apply(QStringLiteral("no header"), QStringLiteral("stage"), Section::unstaged, path)),
              QStringLiteral("Invalid hunk patch"));
    EXPECT_EQ(failureOf(repository.apply(patch, QStringLiteral("stage"), Section::unstaged, QStringLiteral(".git/index"))),
              outside);
    // The size limit counts UTF-8 bytes: exactly a mebibyte goes to git (which finds no valid
    // patch in it), one byte more is refused before.
    QString large = QStringLiteral("@@") + QString(1'048'576 - 4, u'x') + QChar(0x00e9);
    // The last character takes two bytes in UTF-8: 2 + 1,048,572 + 2 makes 1,048,576 bytes from
    // only 1,048,575 UTF-16 units. With the extra "x" below there are 1,048,576 units but
    // 1,048,577 bytes, so a limit that counted units would let that text through.
    ASSERT_EQ(large.toUtf8().size(), 1'048'576);
    EXPECT_TRUE(failureOf(repository.apply(large, QStringLiteral("stage"), Section::unstaged, path)).startsWith(QLatin1String("git failed")));
    EXPECT_EQ(failureOf(repository.apply(large + u'x', QStringLiteral("stage"), Section::unstaged, path)),
              QStringLiteral("Invalid hunk patch"));
    // Both the file and the index are compared at the end, so a refused call that had changed
    // either would show up here.
    EXPECT_EQ(project.read(path), numberedLines(30, 2, "second"));
    EXPECT_EQ(project.git({QStringLiteral("diff"), QStringLiteral("--cached")}), QString());
}

// The bytes 0xe9 and 0xef are single letters in Latin-1 but not valid UTF-8 where they stand. The
// displayed line has to use the replacement character U+FFFD, while the patch must still stage the
// byte 0xe9 itself, so decoding for display may not lose what apply needs.
TEST(GitRepositoryDiffs, AHunkWhoseLinesAreNotUtf8IsShownReplacedAndAppliedAsTheBytesGitWrote)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("latin1.txt"), "caf\xe9\nna\xefve\n");
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("latin1.txt"), "caf\xe9s\nna\xefve\n");
    const GitRepository repository = project.repository();
    const QString path = QStringLiteral("latin1.txt");

    const GitDiff diff(Testing::runSync(repository.diff(path, Section::unstaged), 60s).text);
    ASSERT_EQ(diff.hunks.size(), 1);
    QStringList added;
    for (const GitDiff::Line &line : diff.lines)
        if (line.kind == GitDiff::Kind::add)
            added << line.content;
    EXPECT_EQ(added, QStringList{QStringLiteral("caf\uFFFDs")});
    Testing::runSync(repository.apply(diff.hunks.front().patch, QStringLiteral("stage"), Section::unstaged, path), 60s);
    // The name ":latin1.txt" means the version in the index. It is read through Subprocess as raw
    // bytes, since turning it into a QString would hide the difference that is being checked.
    EXPECT_EQ(Subprocess::runBlocking(QStringLiteral("git"), {QStringLiteral("show"), QStringLiteral(":latin1.txt")},
                                      project.root, 60s, 1 << 20)
                  .data,
              "caf\xe9s\nna\xefve\n");
}

// Two branches change the same line of "story.txt"; merging leaves it in conflict.
void makeConflict(const Repository &project)
{
    project.write(QStringLiteral("story.txt"), "start\nmiddle\nend\n");
    // This file becomes the second conflict: one side changes it and the other removes it, so it
    // ends up with a base and a "theirs" version but none for "ours".
    project.write(QStringLiteral("gone.txt"), "kept\n");
    project.commitAll(QStringLiteral("base"));
    project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("theirs")});
    project.write(QStringLiteral("story.txt"), "start\ntheir middle\nend\n");
    project.write(QStringLiteral("gone.txt"), "changed by them\n");
    project.commitAll(QStringLiteral("theirs"));
    // Going back to main restores the files of the base commit, so the edits below start from the
    // same base as those of the other branch.
    project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("main")});
    project.write(QStringLiteral("story.txt"), "start\nour middle\nend\n");
    project.git({QStringLiteral("rm"), QStringLiteral("-q"), QStringLiteral("gone.txt")});
    project.commitAll(QStringLiteral("ours"));
    // A merge that stops at a conflict exits with a non-zero status, which arrives as a
    // SubprocessError. That is the expected way out; a merge that succeeds is recorded as a
    // failure because the callers need the conflict.
    try {
        Subprocess::runBlocking(QStringLiteral("git"), {QStringLiteral("merge"), QStringLiteral("-q"), QStringLiteral("theirs")},
                                project.root, 60s, 1'048'576);
        ADD_FAILURE() << "the merge did not stop at a conflict";
    } catch (const SubprocessError &) {
    }
}

TEST(GitRepositoryDiffs, ALargeConflictIsReadWholeAndAVersionTooLargeIsNeverTakenForADeletedSide)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    // A single line of 6 MiB shared by all three versions of big.txt. Only the first line differs,
    // so the conflict markers surround that line and the large remainder follows them once.
    const QByteArray body(6 * 1'048'576, 'x');
    project.write(QStringLiteral("big.txt"), "base\n" + body + "\n");
    project.write(QStringLiteral("huge.txt"), "base\n");
    project.commitAll(QStringLiteral("base"));
    project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("theirs")});
    project.write(QStringLiteral("big.txt"), "theirs\n" + body + "\n");
    project.write(QStringLiteral("huge.txt"), "theirs\n" + QByteArray(11 * 1'048'576, 'y'));
    project.commitAll(QStringLiteral("theirs"));
    project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("main")});
    project.write(QStringLiteral("big.txt"), "ours\n" + body + "\n");
    project.write(QStringLiteral("huge.txt"), "ours\n");
    project.commitAll(QStringLiteral("ours"));
    try {
        Subprocess::runBlocking(QStringLiteral("git"), {QStringLiteral("merge"), QStringLiteral("-q"), QStringLiteral("theirs")},
                                project.root, 60s, 1'048'576);
    } catch (const SubprocessError &) {
    }
    const GitRepository repository = project.repository();
    const GitConflictVersions big = Testing::runSync(repository.conflict(QStringLiteral("big.txt")), 60s);
    // The bytes are compared in full, so a version cut short at some read limit would not pass.
    EXPECT_EQ(big.oursBytes, "ours\n" + body + "\n");
    EXPECT_TRUE(big.current.startsWith(QLatin1String("<<<<<<< HEAD\nours\n"))) << "the working file, read whole";
    EXPECT_FALSE(failureOf(repository.conflict(QStringLiteral("huge.txt"))).isEmpty()) << "refused, not shown as deleted";
}

// Reads all versions first, then damages the working file, then resolves. The order counts,
// because after the resolution there are no conflict stages left to read and a second resolution
// is refused.
TEST(GitRepositoryDiffs, AConflictGivesItsStagesAndIsResolvedOnce)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    makeConflict(project);
    const GitRepository repository = project.repository();
    const QString path = QStringLiteral("story.txt");

    // The three versions come from the index stages of the merge, while current is the working
    // file with git's conflict markers in it.
    const GitConflictVersions versions = Testing::runSync(repository.conflict(path), 60s);
    EXPECT_EQ(versions.base, QStringLiteral("start\nmiddle\nend\n"));
    EXPECT_EQ(versions.ours, QStringLiteral("start\nour middle\nend\n"));
    EXPECT_EQ(versions.theirs, QStringLiteral("start\ntheir middle\nend\n"));
    EXPECT_TRUE(versions.current.contains(QLatin1String("<<<<<<<"))) << versions.current.toStdString();

    // Deleted on our side: that stage is empty.
    const GitConflictVersions deleted = Testing::runSync(repository.conflict(QStringLiteral("gone.txt")), 60s);
    EXPECT_EQ(deleted.base, QStringLiteral("kept\n"));
    EXPECT_EQ(deleted.ours, QString());
    EXPECT_EQ(deleted.theirs, QStringLiteral("changed by them\n"));

    // A working file that is not UTF-8 gives our version as the current text.
    project.write(path, "\xff\xfe broken");
    // The byte 0xff cannot occur in UTF-8, so the file just written cannot be decoded. The
    // conflict is still in the index, which is why our version can be offered in its place.
    EXPECT_EQ(Testing::runSync(repository.conflict(path), 60s).current, versions.ours);

    EXPECT_EQ(failureOf(repository.conflict(QStringLiteral("README"))), QStringLiteral("File is not in conflict state"));
    // One character, and so one byte, more than 10 MiB (10,485,760). The refusal leaves the
    // conflict open, and the next call resolves it.
    EXPECT_EQ(failureOf(repository.resolveConflict(path, QString(10'485'760, u'x') + u'x')),
              QStringLiteral("Resolved content too large"));

    Testing::runSync(repository.resolveConflict(path, QStringLiteral("start\nboth middles\nend\n")), 60s);
    EXPECT_EQ(project.read(path), "start\nboth middles\nend\n");
    // With -u git lists only unmerged entries, so empty output means the path has left the
    // conflict state; the check after it shows that the new text was staged too.
    EXPECT_EQ(project.git({QStringLiteral("ls-files"), QStringLiteral("-u"), QStringLiteral("--"), path}), QString());
    EXPECT_TRUE(project.git({QStringLiteral("diff"), QStringLiteral("--cached"), QStringLiteral("--"), path})
                    .contains(QLatin1String("both middles")));

    // Resolved meanwhile (here by the first call): the file is not written again.
    EXPECT_EQ(failureOf(repository.resolveConflict(path, QStringLiteral("late"))),
              QStringLiteral("File is no longer in conflict state; reload changes"));
    EXPECT_EQ(project.read(path), "start\nboth middles\nend\n");
}

// ---- A resolution killed while its text is being written ---------------------------------
//
// The inner test runs in a child of the test program and dies (SIGKILL) after the first part of
// a large resolved text is written; the outer test then finds the conflicted file whole and
// still unmerged, never a cut-short file.

const char *const killedResolutionRoot = "QUIBCREST_RESOLUTION_KILLED_ROOT";

// The DISABLED_ prefix keeps this test out of ordinary runs; the outer test asks for it with a
// filter and a flag. If someone runs disabled tests by hand, the variable with the repository's
// path is not set and the test skips itself before it installs the hook.
TEST(GitRepositoryDiffsKilledResolution, DISABLED_ResolvesUntilKilled)
{
    const QString root = qEnvironmentVariable(killedResolutionRoot);
    if (root.isEmpty())
        GTEST_SKIP() << "run by GitRepositoryDiffs.AResolutionKilledMidWriteLeavesTheConflictedFileWhole";
    // SIGKILL cannot be caught, so no destructor or cleanup runs and whatever is on disk at that
    // moment stays. This is as close as a test gets to a crash in the middle of a write.
    FileDocumentTesting::setStepHook([](FileDocumentTesting::Step step) {
        if (step == FileDocumentTesting::Step::partWritten)
            ::raise(SIGKILL);
    });
    // The call is not expected to return. If the step were never reached, the child would end
    // normally and the outer test would report that it was not killed.
    Testing::runSync(GitRepository(root).resolveConflict(QStringLiteral("story.txt"), QString(3 * 1'048'576, u'r')), 60s);
    FileDocumentTesting::setStepHook(nullptr);
}

TEST(GitRepositoryDiffs, AResolutionKilledMidWriteLeavesTheConflictedFileWhole)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    makeConflict(project);
    // Kept as bytes from before the child starts, to compare with what the child leaves behind.
    const QByteArray conflicted = project.read(QStringLiteral("story.txt"));
    ASSERT_TRUE(conflicted.contains("<<<<<<<"));

    Subprocess::Options options;
    options.setEnvironment.insert(QString::fromLatin1(killedResolutionRoot), project.root);
    const QStringList arguments{QStringLiteral("--gtest_also_run_disabled_tests"),
                                QStringLiteral("--gtest_filter=GitRepositoryDiffsKilledResolution.*")};
    std::optional<SubprocessError> ended;
    try {
        // The child is this same test binary, found through QCoreApplication, with a longer limit
        // than the 60 seconds the inner test allows itself.
        Subprocess::runBlocking(QCoreApplication::applicationFilePath(), arguments, project.root, 120s, 16 * 1'048'576, options);
    } catch (const SubprocessError &error) {
        ended = error;
    }
    ASSERT_TRUE(ended.has_value()) << "the child was not killed";
    // Checks how the child ended, since a failed assertion or a timeout would also arrive as a
    // SubprocessError without showing that the write was interrupted.
    ASSERT_EQ(ended->kind(), SubprocessError::Case::signalled) << ended->message().toStdString();

    EXPECT_EQ(project.read(QStringLiteral("story.txt")), conflicted);
    // The path is still listed as unmerged, so the user can resolve it again after such a crash.
    EXPECT_NE(project.git({QStringLiteral("ls-files"), QStringLiteral("-u"), QStringLiteral("--"), QStringLiteral("story.txt")}),
              QString());
}

TEST(GitRepositoryDiffs, CommitsStashesAndImagesAreRead)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("first.txt"), "hello\n");
    const QString root = project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("first.txt"), "hello\nworld\n");
    // The -a in -qam commits the edit of the tracked file without an add. The body is given with
    // blanks around it and is expected back trimmed, as "the body".
    project.git({QStringLiteral("commit"), QStringLiteral("-qam"), QStringLiteral("second"), QStringLiteral("-m"),
                 QStringLiteral("  the body  \n")});
    const QString second = project.head();
    const GitRepository repository = project.repository();

    const auto [details, patch] = Testing::runSync(repository.commitDiff(second), 60s);
    EXPECT_EQ(details.hash, second);
    // Git chooses how many digits an abbreviated hash has, so it is compared with a beginning of
    // the full hash of the same length.
    EXPECT_EQ(details.shortHash, second.left(details.shortHash.size()));
    EXPECT_EQ(details.author, QStringLiteral("Test Person"));
    EXPECT_EQ(details.authorEmail, QStringLiteral("test@example.invalid"));
    EXPECT_EQ(details.subject, QStringLiteral("second"));
    EXPECT_EQ(details.body, QStringLiteral("the body"));
    EXPECT_TRUE(details.authoredTime.isValid());
    EXPECT_TRUE(details.authoredAt.contains(u'T'));
    EXPECT_TRUE(patch.startsWith(QLatin1String("diff --git a/first.txt b/first.txt\n"))) << patch.toStdString();
    EXPECT_TRUE(patch.contains(QLatin1String("+world")));
    // The first commit shows its whole patch.
    EXPECT_TRUE(Testing::runSync(repository.commitDiff(root.toUpper()), 60s).second.contains(QLatin1String("+hello")));
    // HEAD and main would name a commit for git but are refused here, like text with characters
    // that are not hexadecimal and the empty string. The upper-case hash just above is accepted.
    for (const QString &refused : {QStringLiteral("HEAD"), QStringLiteral("main"), QStringLiteral("abc-1"),
                                   QStringLiteral("ab cd"), QString()})
        EXPECT_EQ(failureOf(repository.commitDiff(refused)), QStringLiteral("Invalid commit hash")) << refused.toStdString();

    project.write(QStringLiteral("first.txt"), "stashed\n");
    project.git({QStringLiteral("stash"), QStringLiteral("-q")});
    EXPECT_TRUE(Testing::runSync(repository.stashDiff(QStringLiteral("stash@{0}")), 60s).contains(QLatin1String("+stashed")));
    for (const QString &refused : {QStringLiteral("stash"), QStringLiteral("stash@{x}"), QStringLiteral("stash@{0}x"),
                                   QStringLiteral("stash@{}")})
        EXPECT_EQ(failureOf(repository.stashDiff(refused)), QStringLiteral("Invalid stash reference")) << refused.toStdString();

    // A new image staged: nothing before, the index version after. A deleted one: the other way.
    const QByteArray pixels("\x89PNG\r\n\x1a\n\0\0", 10);
    project.write(QStringLiteral("new.png"), pixels);
    project.git({QStringLiteral("add"), QStringLiteral("new.png")});
    // Makes the working file differ from the index, so the staged comparison passes only if the
    // new image is read from the index and not from disk.
    project.write(QStringLiteral("new.png"), "changed on disk");
    EXPECT_EQ(Testing::runSync(repository.imageDiff(QStringLiteral("new.png"), Section::staged), 60s),
              (GitImageVersions{std::nullopt, pixels}));
    project.commitAll(QStringLiteral("image"));
    QFile::remove(project.file(QStringLiteral("new.png")));
    // commitAll stored the text written over the image, so after the file is deleted the old side
    // is "changed on disk" and not the pixels.
    EXPECT_EQ(Testing::runSync(repository.imageDiff(QStringLiteral("new.png"), Section::unstaged), 60s),
              (GitImageVersions{QByteArray("changed on disk"), std::nullopt}));
    // When neither side has any content the call fails instead of returning two empty versions.
    EXPECT_EQ(failureOf(repository.imageDiff(QStringLiteral("absent.png"), Section::untracked)),
              QStringLiteral("Image content unavailable"));
    EXPECT_EQ(failureOf(repository.imageDiff(QStringLiteral("absent.png"), Section::unstaged)),
              QStringLiteral("Image content unavailable"));
}

}
