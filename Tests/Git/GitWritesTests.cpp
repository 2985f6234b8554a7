/*
 * Runs the GitRepository calls that change something, from staging, discarding and stashing to
 * commits, branches, remotes and worktrees, and checks the outcome with git itself and with the
 * files on disk. Home redirects the user's home and trash folders into a sandbox, so discarded
 * files can be looked up there; it must exist before the first call that uses the trash. failureOf
 * turns an expected error into a text that can be compared, while RecordingGit logs the git
 * commands, or shows that none ran. The status helpers ask git directly, so the expected state
 * does not rest on the code being tested.
 */
#include "GitTestRepository.h"

#include "Git/GitDiff.h"
#include "Git/GitError.h"
#include "Platform/RawNames.h"
#include "TestSupport/Testing.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace GitWritesTests {

using namespace GitTestRepository;
using Section = GitFile::Section;

// What a task failed with: a GitError's sentence, or the runner's own message.
template<typename T>
QString failureOf(QCoro::Task<T> task)
{
    // Takes the task over and runs it to its end. An empty result means success, so comparing with
    // a sentence also fails when nothing went wrong. Other exception types are not caught and fail
    // the test.
    try {
        Testing::runSync(std::move(task), 60s);
    } catch (const GitError &error) {
        return error.message();
    } catch (const SubprocessError &error) {
        // The prefix tells an unprocessed failure of the git process apart from one that was
        // turned into a GitError with a readable sentence.
        return QStringLiteral("SubprocessError: ") + error.message();
    }
    return QString();
}

// Shortens the argument and path lists below. The literals are read as UTF-8, which matters for
// the names with accents.
QStringList list(std::initializer_list<const char *> items)
{
    QStringList strings;
    for (const char *item : items)
        strings << QString::fromUtf8(item);
    return strings;
}

// A sandbox whose home folder, and so whose trash, is its own.
class Home : public Sandbox
{
public:
    // Sets process-wide variables that the git processes started later inherit as well. A second
    // Home replaces the first one's values, so only one should be in use at a time.
    Home()
    {
        qputenv("HOME", base.toUtf8());
        qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
        QDir().mkpath(path(QStringLiteral("data")));
    }
    // The desktop trash keeps the files themselves in Trash/files below the data folder, under
    // their own names when nothing there has the same name yet.
    QString trashed(const QString &name) const { return path(QStringLiteral("data/Trash/files/")) + name; }
};

// The path check has to come before any git process starts. It is tried with the calls that take a
// single path, and for discard in all four sections.
TEST(GitWrites, PathsOutsideTheProjectOrInsideItsMetadataRunNoGit)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.commitAll(QStringLiteral("first"));
    RecordingGit recording(home);
    const GitRepository repository = recording.repository(project.root);
    const QString refused = QStringLiteral("Path is outside project directory or targets protected metadata");
    // "sub/../../x" looks like a path inside the project but leaves it once the dots are resolved.
    // The empty path is refused as well, as it names no file at all.
    for (const QString &path : list({"../x", ".git", ".git/config", "sub/../../x", "/etc/passwd", ""})) {
        EXPECT_EQ(failureOf(repository.stage(path)), refused) << path.toStdString();
        EXPECT_EQ(failureOf(repository.unstage(path)), refused) << path.toStdString();
        for (Section section : {Section::staged, Section::unstaged, Section::untracked, Section::conflict})
            EXPECT_EQ(failureOf(repository.discard(path, section)), refused) << path.toStdString();
        EXPECT_EQ(failureOf(repository.stash(path, std::nullopt, false)), refused) << path.toStdString();
    }
    // An error message alone would not show that git was left alone; the empty log does.
    EXPECT_TRUE(recording.runs().isEmpty());
    EXPECT_TRUE(QFile::exists(project.file(QStringLiteral(".git/config"))));
}

// Takes single files through stage, unstage and discard. The section decides what a discard means:
// back to the last commit, back to the index, or into the trash.
TEST(GitWrites, StagingUnstagingAndDiscardingOneFileBySection)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.write(QStringLiteral("b.txt"), "b\n");
    project.commitAll(QStringLiteral("first"));
    const GitRepository repository = project.repository();
    project.write(QStringLiteral("a.txt"), "changed\n");
    project.write(QStringLiteral("b.txt"), "changed\n");
    project.write(QStringLiteral("new.txt"), "new\n");

    Testing::runSync(repository.stage(QStringLiteral("a.txt")));
    GitChanges changes = Testing::runSync(repository.changes());
    ASSERT_EQ(changes.staged.size(), 1);
    EXPECT_EQ(changes.staged.front().path, QStringLiteral("a.txt"));
    // Takes the change out of the index only. The file keeps its new content, which is why it can
    // be staged again below.
    Testing::runSync(repository.unstage(QStringLiteral("a.txt")));
    EXPECT_TRUE(Testing::runSync(repository.changes()).staged.isEmpty());

    Testing::runSync(repository.stage(QStringLiteral("a.txt")));
    // Discarding a staged change has to reset both the index and the file on disk. Resetting only
    // the index would leave "changed" in the file as an unstaged change.
    Testing::runSync(repository.discard(QStringLiteral("a.txt"), Section::staged));
    Testing::runSync(repository.discard(QStringLiteral("b.txt"), Section::unstaged));
    EXPECT_EQ(project.read(QStringLiteral("a.txt")), "a\n");
    EXPECT_EQ(project.read(QStringLiteral("b.txt")), "b\n");
    // Git holds no copy of an untracked file, so deleting it could not be undone. It is moved to
    // the trash with its content instead.
    Testing::runSync(repository.discard(QStringLiteral("new.txt"), Section::untracked));
    EXPECT_FALSE(QFile::exists(project.file(QStringLiteral("new.txt"))));
    EXPECT_EQ(read(home.trashed(QStringLiteral("new.txt"))), "new\n");
    const GitChanges clean = Testing::runSync(repository.changes());
    EXPECT_TRUE(clean.staged.isEmpty() && clean.unstaged.isEmpty() && clean.untracked.isEmpty());

    project.write(QStringLiteral("one.txt"), "1\n");
    project.write(QStringLiteral("dir/two.txt"), "2\n");
    // Takes in new files too, also those in new folders. The result is 2 staged files, as
    // dir/two.txt counts as a file and not as a folder row.
    Testing::runSync(repository.stageAll());
    EXPECT_EQ(Testing::runSync(repository.changes()).staged.size(), 2);
}

// A staged new file has no earlier version to return to, so a discard must take it out of the
// index and move the file on disk to the trash. For a rename the old name must come back as well.
TEST(GitWrites, DiscardingAStagedAdditionOrRenameGoesBackToTheLastCommitWithTheNewFileInTheTrash)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("old.txt"), "old\n");
    project.write(QStringLiteral("kept.txt"), "kept\n");
    project.commitAll(QStringLiteral("first"));
    const GitRepository repository = project.repository();
    // Added, then edited again: the edit goes to the trash with it, never away.
    project.write(QStringLiteral("new.txt"), "new\n");
    project.git(list({"add", "new.txt"}));
    project.write(QStringLiteral("new.txt"), "new, edited\n");
    // A rename without edits; git pairs both names by their equal content and reports one row that
    // carries the old path.
    project.git(list({"mv", "old.txt", "moved.txt"}));
    const GitChanges changes = Testing::runSync(repository.changes());
    // The rows are read by position below, so their number and order are made certain first, the
    // rename before the addition.
    ASSERT_EQ(changes.staged.size(), 2);
    ASSERT_EQ(changes.staged.front().path, QStringLiteral("moved.txt"));
    ASSERT_EQ(changes.staged.front().oldPath, QStringLiteral("old.txt"));
    ASSERT_EQ(changes.staged.back().path, QStringLiteral("new.txt"));

    Testing::runSync(repository.discard(QStringLiteral("new.txt"), Section::staged));
    EXPECT_FALSE(QFile::exists(project.file(QStringLiteral("new.txt"))));
    EXPECT_EQ(read(home.trashed(QStringLiteral("new.txt"))), "new, edited\n");
    // The old path is passed along because the row's own path names only the new file. With it the
    // last commit's old.txt can be brought back.
    Testing::runSync(repository.discard(QStringLiteral("moved.txt"), Section::staged, QStringLiteral("old.txt")));
    EXPECT_EQ(project.read(QStringLiteral("old.txt")), "old\n");
    EXPECT_FALSE(QFile::exists(project.file(QStringLiteral("moved.txt"))));
    EXPECT_EQ(read(home.trashed(QStringLiteral("moved.txt"))), "old\n");
    // Empty output means that index, working tree and last commit agree again, with nothing half
    // undone.
    EXPECT_EQ(project.git(list({"status", "--porcelain"})), QString());

    // Before the first commit every staged file is an addition.
    Repository unborn(home, QStringLiteral("unborn"));
    unborn.write(QStringLiteral("first.txt"), "first\n");
    unborn.git(list({"add", "first.txt"}));
    // There is no last commit here to restore from, so the file can only leave the index and go to
    // the trash.
    Testing::runSync(unborn.repository().discard(QStringLiteral("first.txt"), Section::staged));
    EXPECT_EQ(unborn.git(list({"status", "--porcelain"})), QString());
    EXPECT_EQ(read(home.trashed(QStringLiteral("first.txt"))), "first\n");
}

// Each entry of `git status --porcelain=v2 -z` by its path: the index's and the tree's letters.
QMap<QString, QString> statusOf(const Repository &project)
{
    // With -z, paths are given unquoted and end in a zero byte, so a newline or quote in a name
    // cannot break the parsing. --untracked-files=all lists files instead of whole folders.
    const QByteArray output = Subprocess::runBlocking(QStringLiteral("git"),
                                                      {QStringLiteral("status"), QStringLiteral("--porcelain=v2"),
                                                       QStringLiteral("-z"), QStringLiteral("--untracked-files=all")},
                                                      project.root, 60s, 1 << 20)
                                  .data;
    // The path follows this many space-separated fields.
    const auto after = [](const QByteArray &record, int fields) {
        // Steps over a fixed number of spaces and takes the rest as the path, because a path may
        // contain spaces itself. For a changed file the 8 fields are the type, the letters, the
        // submodule state, three modes and two hashes.
        qsizetype at = 0;
        for (int i = 0; i < fields && at >= 0; ++i)
            at = record.indexOf(' ', at) + 1;
        return QString::fromUtf8(record.mid(at));
    };
    QMap<QString, QString> entries;
    const QList<QByteArray> records = output.split('\0');
    // An index loop rather than a range loop, since a rename takes up two records and the second
    // one has to be stepped over.
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QByteArray &record = records.at(i);
        // The output ends with a zero byte, so the split leaves an empty record at the end.
        if (record.isEmpty())
            continue;
        switch (record.at(0)) {
        case '1':
            // The two letters start at the third character: the index first, then the working
            // tree, with a dot for unchanged. "M." is a fully staged change.
            entries.insert(after(record, 8), QString::fromUtf8(record.mid(2, 2)));
            break;
        case '2':
            entries.insert(after(record, 9), QString::fromUtf8(record.mid(2, 2)));
            // With -z the old path is a record of its own. Without the step it would be read as
            // another entry, by whatever its first letter is.
            ++i; // the old path
            break;
        case 'u':
            // A conflicted file has ten fields before its path, as git lists modes and hashes for
            // three versions of it.
            entries.insert(after(record, 10), QString::fromUtf8(record.mid(2, 2)));
            break;
        default:
            // Untracked entries are just "? " and the path, so the value is that one character
            // instead of a pair of letters.
            entries.insert(QString::fromUtf8(record.mid(2)), QString(QChar(record.at(0))));
        }
    }
    return entries;
}

// Tries 6 actions on 13 awkward names, each time with all other files changed too. An action that
// takes a name for a pattern or an option would touch a neighbour or miss its own file.
TEST(GitWrites, EveryPathActionTouchesExactlyTheFileOfThatName)
{
    // Names that git would read as patterns, magic or options, beside the files they would match.
    const QStringList hostile = list({"a*", "[id].js", "?.txt", ":(exclude)zz", ":(top)", ":(glob)**", "-n", "--all",
                                      "line\nbreak", "back\\slash", "quo\"te's", "cafe\xcc\x81.txt", "sub/*"});
    const QStringList others = list({"ab", "i.js", "d.js", "x.txt", "zz", "caf\xc3\xa9.txt", "sub/inner.txt", "other"});
    enum class Action { stage, unstage, discardUnstaged, discardStaged, stash, diff };
    for (const QString &name : hostile) {
        for (const Action action : {Action::stage, Action::unstage, Action::discardUnstaged, Action::discardStaged,
                                    Action::stash, Action::diff}) {
            // With this many combinations, a failure would be hard to place without the name and
            // the action number in its message.
            SCOPED_TRACE(testing::Message() << name.toStdString() << " action " << int(action));
            Sandbox sandbox;
            Repository project(sandbox, QStringLiteral("project"));
            // Every file gets the same first version and later the same second one, so a file that
            // was touched by mistake stands out in its status or content.
            for (const QString &file : others + QStringList{name})
                project.write(file, "first\n");
            project.commitAll(QStringLiteral("first"));
            for (const QString &file : others + QStringList{name})
                project.write(file, "second\n");
            // These two actions need something staged to work on. All files are staged, so that
            // unstaging or resetting too many would be noticed.
            if (action == Action::unstage || action == Action::discardStaged)
                project.git({QStringLiteral("add"), QStringLiteral("-A")});
            const GitRepository repository = project.repository();
            // The state before the action. Each case below changes only the entry of the named
            // file, and everything else must stay as it is.
            QMap<QString, QString> expected = statusOf(project);
            ASSERT_EQ(expected.size(), others.size() + 1);
            // Makes sure that git itself reports the name in exactly this form; otherwise the
            // assignments below would add a new entry to the map.
            ASSERT_TRUE(expected.contains(name));
            switch (action) {
            case Action::stage:
                Testing::runSync(repository.stage(name));
                expected[name] = QStringLiteral("M.");
                break;
            case Action::unstage:
                Testing::runSync(repository.unstage(name));
                expected[name] = QStringLiteral(".M");
                break;
            case Action::discardUnstaged:
                Testing::runSync(repository.discard(name, Section::unstaged));
                // A discarded or stashed file equals the last commit again, so git no longer lists
                // it.
                expected.remove(name);
                break;
            case Action::discardStaged:
                Testing::runSync(repository.discard(name, Section::staged));
                expected.remove(name);
                break;
            case Action::stash:
                Testing::runSync(repository.stash(name, QStringLiteral("one"), false));
                expected.remove(name);
                break;
            case Action::diff: {
                const GitDiffContent diff = Testing::runSync(repository.diff(name, Section::unstaged));
                // Counts the file headers in the diff. One at the very start has no newline before
                // it, so it is added separately as 0 or 1; the total must be one file.
                EXPECT_EQ(diff.text.count(QLatin1String("\ndiff --git ")) + diff.text.startsWith(QLatin1String("diff --git ")), 1)
                    << diff.text.toStdString();
                break;
            }
            }
            // Comparing the whole map proves both halves: the named file changed as expected and
            // none of the 8 others did.
            EXPECT_EQ(statusOf(project), expected);
            // Staging, unstaging and reading a diff must leave the file on disk alone, while the
            // two discards and the stash bring back the first version.
            EXPECT_EQ(project.read(name), action == Action::discardUnstaged || action == Action::discardStaged
                                                  || action == Action::stash
                                              ? QByteArray("first\n")
                                              : QByteArray("second\n"));
        }
    }
}

// Writes a file under a name given as bytes, which QFile could only give as UTF-8.
void writeRaw(const Repository &project, const QByteArray &name, const QByteArray &content)
{
    // Joins the path as bytes. Going through QString would replace the bytes that are not valid
    // UTF-8, and another file would be written.
    const QByteArray path = QFile::encodeName(project.root) + '/' + name;
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A failed assertion leaves only this helper, not the test that called it; the failure is
    // still recorded.
    ASSERT_GE(descriptor, 0) << path.toStdString();
    ASSERT_EQ(::write(descriptor, content.constData(), size_t(content.size())), content.size());
    ::close(descriptor);
}

QByteArray readRaw(const Repository &project, const QByteArray &name)
{
    QFile file;
    const int descriptor = ::open((QFile::encodeName(project.root) + '/' + name).constData(), O_RDONLY);
    // AutoCloseHandle gives the descriptor to the QFile, which closes it when the function ends.
    // The text in place of a missing file tells it apart from an empty one.
    if (descriptor < 0 || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "(missing)";
    return file.readAll();
}

// `git status --porcelain -z` by the bytes of each path.
QMap<QByteArray, QByteArray> rawStatus(const Repository &project)
{
    // Keeps paths as bytes, unlike statusOf, since two names that differ only in invalid bytes
    // could become one when decoded.
    const QByteArray output = Subprocess::runBlocking(QStringLiteral("git"),
                                                      {QStringLiteral("status"), QStringLiteral("--porcelain"),
                                                       QStringLiteral("-z"), QStringLiteral("--untracked-files=all")},
                                                      project.root, 60s, 1 << 20)
                                  .data;
    QMap<QByteArray, QByteArray> entries;
    // A record is two status letters, a space and the path, so the shortest real one has 4 bytes,
    // and the empty piece at the end is skipped. Renames have an extra record for the old path
    // that is not handled here, so use this only where nothing is renamed.
    for (const QByteArray &record : output.split('\0'))
        if (record.size() > 3)
            entries.insert(record.mid(3), record.left(2));
    return entries;
}

// File names on Linux are bytes and need not be UTF-8. The row's path must lead back to exactly
// those bytes in all eight actions, and never to the neighbour that a lossy conversion would name.
TEST(GitWrites, ARowWhoseNameIsNotUtf8ActsOnTheFileOfThoseBytes)
{
    // Beside it, the name its bytes would become if read as UTF-8 with replacement characters.
    const QByteArray raw = "caf\xff.txt";
    // The three bytes are the UTF-8 form of the replacement character, so a careless decode and
    // encode of the raw name would end up at this file.
    const QByteArray replaced = "caf\xef\xbf\xbd.txt";
    enum class Action { stage, unstage, discardUnstaged, discardStaged, stash, diff, stageHunk, discardHunk };
    for (const Action action : {Action::stage, Action::unstage, Action::discardUnstaged, Action::discardStaged,
                                Action::stash, Action::diff, Action::stageHunk, Action::discardHunk}) {
        SCOPED_TRACE(testing::Message() << "action " << int(action));
        Home home;
        Repository project(home, QStringLiteral("project"));
        for (const QByteArray &name : {raw, replaced})
            writeRaw(project, name, "first\n");
        project.commitAll(QStringLiteral("first"));
        for (const QByteArray &name : {raw, replaced})
            writeRaw(project, name, "second\n");
        if (action == Action::unstage || action == Action::discardStaged)
            project.git(list({"add", "-A"}));
        const GitRepository repository = project.repository();
        const GitChanges changes = Testing::runSync(repository.changes());
        // The two actions that start from staged changes find their row in the staged list, the
        // others in the unstaged one.
        const QList<GitFile> &rows = action == Action::unstage || action == Action::discardStaged ? changes.staged : changes.unstaged;
        ASSERT_EQ(rows.size(), 2);
        QString path;
        // Finds the row by turning its path back into bytes. Comparing displayed names would not
        // do, since the point is which bytes the path stands for.
        for (const GitFile &row : rows)
            if (RawNames::encode(row.path) == raw)
                path = row.path;
        ASSERT_FALSE(path.isEmpty()) << "no row keeps the bytes of the name";
        // The path has to keep a sign that it stands for raw bytes; only then can it be told from
        // the neighbour's ordinary name.
        EXPECT_TRUE(RawNames::holdsRawBytes(path));

        QMap<QByteArray, QByteArray> expected = rawStatus(project);
        switch (action) {
        case Action::stage:
            Testing::runSync(repository.stage(path));
            expected[raw] = "M ";
            break;
        case Action::unstage:
            Testing::runSync(repository.unstage(path));
            expected[raw] = " M";
            break;
        case Action::discardUnstaged:
            Testing::runSync(repository.discard(path, Section::unstaged));
            expected.remove(raw);
            break;
        case Action::discardStaged:
            Testing::runSync(repository.discard(path, Section::staged));
            expected.remove(raw);
            break;
        case Action::stash:
            Testing::runSync(repository.stash(path, QStringLiteral("one"), false));
            expected.remove(raw);
            break;
        case Action::diff: {
            const GitDiffContent diff = Testing::runSync(repository.diff(path, Section::unstaged));
            // One header in all: the neighbour's name must not be matched as well.
            EXPECT_EQ(diff.text.count(QLatin1String("\ndiff --git ")) + diff.text.startsWith(QLatin1String("diff --git ")), 1)
                << diff.text.toStdString();
            break;
        }
        case Action::stageHunk:
        case Action::discardHunk: {
            // The patch names the file by its bytes, as the diff it came from did.
            const GitDiff diff(Testing::runSync(repository.diff(path, Section::unstaged)).text);
            // The file has a single changed line, so exactly one hunk is expected before it is
            // taken with front().
            ASSERT_EQ(diff.hunks.size(), 1);
            const bool stages = action == Action::stageHunk;
            // The hunk covers the whole change of the file. Staging it therefore gives "M ", and
            // discarding it makes the entry disappear, just as with the actions on whole files.
            Testing::runSync(repository.apply(diff.hunks.front().patch, stages ? QStringLiteral("stage") : QStringLiteral("discard"),
                                              Section::unstaged, path));
            if (stages)
                expected[raw] = "M ";
            else
                expected.remove(raw);
            break;
        }
        }
        EXPECT_EQ(rawStatus(project), expected);
        const bool reverted = action == Action::discardUnstaged || action == Action::discardStaged || action == Action::stash
            || action == Action::discardHunk;
        // Four of the eight actions bring back the first version; the others leave the disk as it
        // was.
        EXPECT_EQ(readRaw(project, raw), reverted ? QByteArray("first\n") : QByteArray("second\n"));
        // The neighbour keeps its second version in every round, including the rounds that revert
        // a file.
        EXPECT_EQ(readRaw(project, replaced), "second\n");
    }

    // Untracked, it is never trashed under the other name: refused alone, and named among the
    // files Discard All could not move.
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("kept.txt"), "kept\n");
    project.commitAll(QStringLiteral("first"));
    // Both files are untracked this time, so a discard means the trash rather than git.
    for (const QByteArray &name : {raw, replaced})
        writeRaw(project, name, "loose\n");
    const GitRepository repository = project.repository();
    QString path;
    for (const GitFile &row : Testing::runSync(repository.changes()).untracked)
        if (RawNames::encode(row.path) == raw)
            path = row.path;
    ASSERT_FALSE(path.isEmpty());
    // Refused with a sentence that names the file, instead of trashing the neighbour or deleting
    // the file for good.
    EXPECT_EQ(failureOf(repository.discard(path, Section::untracked)),
              QStringLiteral("The name of %1 is not valid UTF-8: it cannot be moved to the trash from here").arg(path));
    EXPECT_EQ(readRaw(project, raw), "loose\n");
    EXPECT_EQ(readRaw(project, replaced), "loose\n");
    // One file that cannot be moved does not hold up the rest: the neighbour goes to the trash,
    // and the error names only the file that stayed.
    EXPECT_EQ(failureOf(repository.discardAllUnstaged()), QStringLiteral("Could not move to trash: %1").arg(path));
    EXPECT_EQ(readRaw(project, raw), "loose\n");
    EXPECT_EQ(readRaw(project, replaced), "(missing)") << "the name that is UTF-8 goes to the trash as usual";
}

// In the outer project a submodule is just a recorded commit. Staging can only record a new
// commit, and a discard could not undo edits inside, so both must say so rather than report
// success without effect.
TEST(GitWrites, ASubmoduleRowIsStagedOnlyForItsCommitAndNeverDiscardedInSilence)
{
    Home home;
    Repository library(home, QStringLiteral("library"));
    library.write(QStringLiteral("inner.txt"), "inner\n");
    library.commitAll(QStringLiteral("library"));
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.commitAll(QStringLiteral("first"));
    // Current git refuses to clone a submodule from a local path unless the file protocol is
    // allowed. The setting is given for this one command only.
    project.git(list({"-c", "protocol.file.allow=always", "submodule", "add", "-q"}) << library.root << QStringLiteral("lib"));
    project.commitAll(QStringLiteral("with library"));
    const GitRepository repository = project.repository();
    const QString nothingToStage = QStringLiteral(
        "Nothing to stage in the submodule lib: its changes are inside it. Commit them in the submodule first.");
    const QString noDiscard = QStringLiteral("lib is a submodule: discard its changes inside the submodule itself.");

    // Edits inside the submodule only: reads never look inside it, so no row is listed, and
    // "add" would change nothing.
    project.write(QStringLiteral("lib/inner.txt"), "edited\n");
    const GitChanges changes = Testing::runSync(repository.changes());
    EXPECT_TRUE(changes.unstaged.isEmpty());
    // Taken after the edit inside the submodule, so the comparison below shows that the two
    // refused calls changed nothing.
    QMap<QString, QString> before = statusOf(project);
    // A plain git add would succeed here and do nothing, which would look like a stage that had
    // worked. The message says where to commit instead.
    EXPECT_EQ(failureOf(repository.stage(QStringLiteral("lib"))), nothingToStage);
    EXPECT_EQ(failureOf(repository.discard(QStringLiteral("lib"), Section::unstaged)), noDiscard);
    EXPECT_EQ(statusOf(project), before);
    EXPECT_EQ(project.read(QStringLiteral("lib/inner.txt")), "edited\n");

    // A new commit checked out in the submodule is what staging the row records.
    const QString moved = Repository(home, QStringLiteral("project/lib"), false).commitAll(QStringLiteral("inside"));
    // The submodule's checked-out commit now differs from the recorded one, so there is something
    // to stage.
    Testing::runSync(repository.stage(QStringLiteral("lib")));
    EXPECT_EQ(statusOf(project).value(QStringLiteral("lib")), QStringLiteral("M."));
    // Mode 160000 is git's mark for a submodule entry. The hash after it must be the new commit,
    // which shows that the commit was recorded and not any files.
    EXPECT_TRUE(project.git(list({"ls-files", "--stage", "--", "lib"})).startsWith(QStringLiteral("160000 ") + moved));
    // Discarding would leave the submodule's checkout where it is: refused in both sections.
    before = statusOf(project);
    EXPECT_EQ(failureOf(repository.discard(QStringLiteral("lib"), Section::staged)), noDiscard);
    EXPECT_EQ(statusOf(project), before);
    // Unstaging is allowed, because it only resets the recorded commit in the index and leaves the
    // submodule's checkout alone.
    Testing::runSync(repository.unstage(QStringLiteral("lib")));
    EXPECT_EQ(failureOf(repository.discard(QStringLiteral("lib"), Section::unstaged)), noDiscard);
    // After the refused discards and the unstage, the submodule is still on its new commit.
    EXPECT_EQ(Repository(home, QStringLiteral("project/lib"), false).head(), moved);

    // Files beside it are not taken for submodules.
    project.write(QStringLiteral("a.txt"), "a2\n");
    Testing::runSync(repository.stage(QStringLiteral("a.txt")));
    Testing::runSync(repository.discard(QStringLiteral("a.txt"), Section::staged));
    EXPECT_EQ(project.read(QStringLiteral("a.txt")), "a\n");
}

// Follows two stashes from their creation to a conflict and a drop. Stash numbers count from the
// newest, so the first one made becomes stash@{1} once the second exists.
TEST(GitWrites, StashesArePushedAppliedPoppedAndDropped)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.write(QStringLiteral("b.txt"), "b\n");
    project.commitAll(QStringLiteral("first"));
    RecordingGit recording(home);
    const GitRepository repository = recording.repository(project.root);

    project.write(QStringLiteral("a.txt"), "a2\n");
    project.write(QStringLiteral("loose.txt"), "loose\n");
    // Without a path the whole project is stashed; the last argument takes untracked files along,
    // so loose.txt leaves the folder.
    Testing::runSync(repository.stash(std::nullopt, QString(), true));
    EXPECT_FALSE(QFile::exists(project.file(QStringLiteral("loose.txt"))));
    project.write(QStringLiteral("a.txt"), "a3\n");
    project.write(QStringLiteral("b.txt"), "b3\n");
    // Only b.txt is stashed, so the change of a.txt has to stay on disk as "a3".
    Testing::runSync(repository.stash(QStringLiteral("b.txt"), QStringLiteral("  only b  "), false));
    EXPECT_EQ(project.read(QStringLiteral("a.txt")), "a3\n");
    EXPECT_EQ(project.read(QStringLiteral("b.txt")), "b\n");
    // An empty message adds no -m at all, and a path comes after "--", so that it cannot be read
    // as an option. The message is passed on with its spaces.
    EXPECT_EQ(recording.argumentLists(), (QList<QStringList>{list({"stash", "push", "--include-untracked"}),
                                                            list({"stash", "push", "-m", "  only b  ", "--", "b.txt"})}));
    const QList<GitStash> stashes = Testing::runSync(repository.stashes());
    ASSERT_EQ(stashes.size(), 2);
    // Git puts "On main: " before the message, so three spaces stand before "only b": one from git
    // and two from the message. The spaces at the end are gone.
    EXPECT_EQ(stashes.front().message, QStringLiteral("On main:   only b"));

    // Applying keeps the stash; the stash of a.txt then meets a local change of a.txt.
    EXPECT_FALSE(Testing::runSync(repository.applyStash(QStringLiteral("stash@{0}"), false)));
    EXPECT_EQ(project.read(QStringLiteral("b.txt")), "b3\n");
    // Commits "a3" so that the pop really merges: git would refuse to overwrite a file with
    // uncommitted changes. The stash turns "a" into "a2" and the commit turned it into "a3", hence
    // the conflict.
    project.git(list({"commit", "-q", "-a", "-m", "local work"}));
    EXPECT_TRUE(Testing::runSync(repository.applyStash(QStringLiteral("stash@{1}"), true)));
    EXPECT_TRUE(Testing::runSync(repository.changes()).conflicts.size() == 1);
    EXPECT_EQ(Testing::runSync(repository.stashes()).size(), 2) << "a pop that conflicts keeps its stash";

    // Drops the stash of b.txt, which is still the newest because applying did not remove it.
    Testing::runSync(repository.dropStash(QStringLiteral("stash@{0}")));
    EXPECT_EQ(Testing::runSync(repository.stashes()).size(), 1);
    // Only "stash@{" with digits and "}" is accepted, with nothing after it. Even "refs/stash",
    // which git understands, is refused.
    for (const QString &reference : list({"stash@{x}", "stash@{}", "stash@{0}; rm", "refs/stash", "", "stash@{-1}"})) {
        EXPECT_EQ(failureOf(repository.applyStash(reference, true)), QStringLiteral("Invalid stash reference"));
        EXPECT_EQ(failureOf(repository.dropStash(reference)), QStringLiteral("Invalid stash reference"));
    }
    // Well formed but not there: this passes the check on the form, and the error comes from
    // running git.
    const QString missing = failureOf(repository.applyStash(QStringLiteral("stash@{7}"), false));
    EXPECT_TRUE(missing.contains(QLatin1String("stash"))) << missing.toStdString();
}

// Unstaging normally resets to the last commit. Before the first commit there is none, so the
// index has to be emptied in another way while the files stay on disk.
TEST(GitWrites, UnstagingEverythingEmptiesTheIndexWhenThereIsNoCommitToResetTo)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.write(QStringLiteral("dir/b.txt"), "b\n");
    project.git(list({"add", "."}));
    Testing::runSync(project.repository().unstageAll());
    GitChanges changes = Testing::runSync(project.repository().changes());
    EXPECT_TRUE(changes.staged.isEmpty());
    // Both files are untracked again, which shows that they were taken from the index and not
    // deleted.
    EXPECT_EQ(changes.untracked.size(), 2);

    // The git of this machine resets an unborn branch itself; older ones refuse with "unknown
    // revision", which only a git that answers so can show.
    project.git(list({"add", "."}));
    const QString refusing = home.path(QStringLiteral("refusing/git"));
    // Stands in for such an older git: it refuses reset with that message, and writes the
    // arguments of any other command to a file before handing them to the real git.
    writeScript(refusing, "if [ \"$1\" = reset ]; then\n"
                          "  echo \"fatal: ambiguous argument 'HEAD': unknown revision or path not in the working tree.\" >&2\n"
                          "  exit 128\nfi\n"
                          "echo \"$*\" >> '" + home.path(QStringLiteral("refusing/runs")).toUtf8() + "'\n"
                          "exec git \"$@\"\n");
    Testing::runSync(GitRepositoryProbe::withTool(project.root, refusing).unstageAll());
    // The failed reset is followed by exactly one other command. --cached is essential, as without
    // it git rm would delete the files as well.
    EXPECT_EQ(read(home.path(QStringLiteral("refusing/runs"))), "rm -r --cached .\n");
    EXPECT_TRUE(Testing::runSync(project.repository().changes()).staged.isEmpty());

    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("a.txt"), "a2\n");
    project.git(list({"add", "."}));
    // With a commit to reset to, the change of a.txt goes back to unstaged and is not lost.
    Testing::runSync(project.repository().unstageAll());
    changes = Testing::runSync(project.repository().changes());
    EXPECT_TRUE(changes.staged.isEmpty());
    EXPECT_EQ(changes.unstaged.size(), 1);
    // Any other failure of the reset passes through.
    const QString failing = home.path(QStringLiteral("failing/git"));
    writeScript(failing, "echo 'fatal: Unable to create index.lock: File exists.' >&2\nexit 128\n");
    // The fallback is meant for the unknown revision only. A locked index must not lead to
    // emptying it, so the error comes out unchanged.
    EXPECT_EQ(failureOf(GitRepositoryProbe::withTool(project.root, failing).unstageAll()),
              QStringLiteral("SubprocessError: git exited with status 128."));
}

// Tracked files go back to the index version, and untracked ones move to the trash, since git
// could not restore them.
TEST(GitWrites, DiscardingEveryUnstagedChangeTrashesUntrackedFilesAndFolders)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.write(QStringLiteral(".gitignore"), "ignored.log\n");
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("a.txt"), "changed\n");
    project.write(QStringLiteral("build/out/x.o"), "x\n");
    project.write(QStringLiteral("loose.txt"), "loose\n");
    project.write(QStringLiteral("ignored.log"), "keep me\n");
    Testing::runSync(project.repository().discardAllUnstaged());
    EXPECT_EQ(project.read(QStringLiteral("a.txt")), "a\n");
    // The folder held only untracked files, so it must be gone too and not stay behind empty.
    EXPECT_FALSE(QFileInfo::exists(project.file(QStringLiteral("build"))));
    // The file keeps its place below "build" in the trash, so the folder was moved as one item and
    // can be put back as a whole.
    EXPECT_EQ(read(home.trashed(QStringLiteral("build/out/x.o"))), "x\n");
    EXPECT_EQ(read(home.trashed(QStringLiteral("loose.txt"))), "loose\n");
    // Ignored files are not changes, so discarding everything must not touch them.
    EXPECT_EQ(project.read(QStringLiteral("ignored.log")), "keep me\n");
}

// When files cannot be trashed they must stay where they are, and the message lists up to three
// names and then only a number.
TEST(GitWrites, FilesThatCannotGoToTheTrashAreNamedThreeAtMost)
{
    Home home;
    // A file where the trash folder should be: nothing can be moved there.
    write(home.path(QStringLiteral("data/Trash")), "not a folder");
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("tracked.txt"), "t\n");
    project.commitAll(QStringLiteral("first"));
    for (const char *name : {"a", "b", "c"})
        project.write(QString::fromUtf8(name), "x\n");
    // Exactly three files are all named, without an "and 0 more" at the end.
    EXPECT_EQ(failureOf(project.repository().discardAllUnstaged()), QStringLiteral("Could not move to trash: a, b, c"));
    for (const char *name : {"d", "e"})
        project.write(QString::fromUtf8(name), "x\n");
    // The first attempt left a, b and c in place, so five files fail now: three are named and the
    // other two are counted.
    EXPECT_EQ(failureOf(project.repository().discardAllUnstaged()),
              QStringLiteral("Could not move to trash: a, b, c and 2 more"));
    EXPECT_TRUE(QFile::exists(project.file(QStringLiteral("e"))));
    // For a single file the reason itself is reported, here the trash folder that is really a
    // file, and not the collective message.
    EXPECT_EQ(failureOf(project.repository().discard(QStringLiteral("a"), Section::untracked)),
              QStringLiteral("The trash folder %1 cannot be used").arg(home.path(QStringLiteral("data/Trash"))));
    EXPECT_TRUE(QFile::exists(project.file(QStringLiteral("a"))));
    // Nothing was "trashed" into the working directory either.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("files/a")));
}

// Undoing removes the commit but not its work: the content must end up staged and the files
// unchanged, also when the commit has no parent to go back to.
TEST(GitWrites, UndoingTheLastCommitKeepsItsChangesStaged)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.commitAll(QStringLiteral("first"));
    const GitRepository repository = project.repository();

    // The first commit of a branch: the branch goes, index and files stay.
    Testing::runSync(repository.undoLastCommit());
    // No branch is left, because a branch without commits exists only as a name in HEAD. The
    // repository is back to its state before the first commit, with a.txt staged.
    EXPECT_EQ(project.git(list({"branch", "--list"})), QString());
    EXPECT_EQ(project.git(list({"status", "--porcelain"})), QStringLiteral("A  a.txt"));
    EXPECT_EQ(project.read(QStringLiteral("a.txt")), "a\n");

    // Its hash is kept, since undoing the second commit must bring the branch back to exactly this
    // one.
    const QString first = project.commitAll(QStringLiteral("first again"));
    project.write(QStringLiteral("a.txt"), "b\n");
    project.commitAll(QStringLiteral("second"));
    Testing::runSync(repository.undoLastCommit());
    EXPECT_EQ(project.head(), first);
    // The M in the first column and the space in the second mean that the change is staged, with
    // nothing different on disk.
    EXPECT_EQ(project.git(list({"status", "--porcelain"})), QStringLiteral("M  a.txt"));

    project.git(list({"checkout", "-q", "--detach", "HEAD"}));
    // An orphan branch starts a history without a parent, so the commit below is a root commit.
    // Detaching from it gives the hardest case: neither a parent to go back to nor a branch to
    // remove.
    project.git(list({"checkout", "-q", "--orphan", "lonely"}));
    project.commitAll(QStringLiteral("root of another history"));
    project.git(list({"checkout", "-q", "--detach"}));
    // Refused by the repository's own check, with a sentence that names the reason.
    EXPECT_EQ(failureOf(repository.undoLastCommit()), QStringLiteral("Cannot undo: detached HEAD"));
}

// Git cannot revert a merge without being told which parent to keep. The first parent is the
// branch merged into, so reverting takes out what the side branch brought and keeps the work on
// main.
TEST(GitWrites, RevertingAMergeRevertsItAgainstItsFirstParent)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.commitAll(QStringLiteral("base"));
    project.git(list({"checkout", "-q", "-b", "side"}));
    project.write(QStringLiteral("side.txt"), "side\n");
    project.commitAll(QStringLiteral("side"));
    project.git(list({"checkout", "-q", "main"}));
    // Gives main a commit of its own, so the merge joins two lines of work and the two parents can
    // be told apart by their files.
    project.write(QStringLiteral("main.txt"), "main\n");
    project.commitAll(QStringLiteral("main"));
    project.git(list({"merge", "-q", "--no-ff", "-m", "merge side", "side"}));
    const QString merge = project.head();
    RecordingGit recording(home);
    const GitRepository repository = recording.repository(project.root);

    Testing::runSync(repository.revert(merge));
    // Only the last recorded command is checked, so commands that first find out about the parents
    // may come before it.
    EXPECT_EQ(recording.argumentLists().back(), (QStringList{QStringLiteral("revert"), QStringLiteral("--no-edit"),
                                                             QStringLiteral("-m"), QStringLiteral("1"), merge}));
    EXPECT_FALSE(QFile::exists(project.file(QStringLiteral("side.txt"))));
    EXPECT_TRUE(QFile::exists(project.file(QStringLiteral("main.txt"))));

    recording.clear();
    // HEAD is now the revert, HEAD~1 the merge and ^1 its first parent, which is the commit that
    // added main.txt.
    const QString plain = project.git(list({"rev-parse", "HEAD~1^1"}));
    // A shortened hash in capitals is accepted and passed on as typed. This commit has one parent,
    // so the command must not contain -m, which git refuses for ordinary commits.
    Testing::runSync(repository.revert(plain.left(10).toUpper()));
    EXPECT_EQ(recording.argumentLists().back(), (QStringList{QStringLiteral("revert"), QStringLiteral("--no-edit"), plain.left(10).toUpper()}));
    EXPECT_FALSE(QFile::exists(project.file(QStringLiteral("main.txt"))));

    // Only hexadecimal digits pass. "HEAD" is refused although git knows it, and "--exec=x" could
    // otherwise be read as an option.
    for (const QString &hash : list({"", "abcg", "HEAD", "--exec=x", "12 34"}))
        EXPECT_EQ(failureOf(repository.revert(hash)), QStringLiteral("Invalid commit hash")) << hash.toStdString();
    // Looks like a hash but names no commit, so the check lets it pass and git's own sentence is
    // reported, without its "fatal: ".
    EXPECT_EQ(failureOf(repository.revert(QStringLiteral("abcdef0123"))), QStringLiteral("bad revision 'abcdef0123'"));
}

// A message is trimmed, checked for length and split at the first blank line. The tests on both
// sides of the limit make sure that characters are counted and not code units.
TEST(GitWrites, CommitMessagesAreCheckedAndSplitIntoSubjectAndBody)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.commitAll(QStringLiteral("first"));
    const GitRepository repository = project.repository();
    // Spaces, tabs and line breaks alone count as empty, so trimming has to come before the check.
    EXPECT_EQ(failureOf(repository.commit(QStringLiteral(" \n\t "))), QStringLiteral("Commit message cannot be empty"));
    EXPECT_EQ(failureOf(repository.commit(QString(10'001, u'x'))), QStringLiteral("Commit message too long"));
    EXPECT_EQ(failureOf(repository.commit(QStringLiteral("nothing staged"))), QStringLiteral("Nothing staged to commit"));

    project.write(QStringLiteral("a.txt"), "a\n");
    project.git(list({"add", "a.txt"}));
    // Both parts lose the spaces around them: the subject becomes "Add a" and the body "Because we
    // need it."
    Testing::runSync(repository.commit(QStringLiteral("  Add a  \n\n  Because we need it.  \n")));
    EXPECT_EQ(project.git(list({"log", "-1", "--format=%s|%b"})), QStringLiteral("Add a|Because we need it."));

    // Ten thousand characters as the user sees them, each a letter and a combining accent.
    QString accented;
    // Two code units per character make a string of size 20,000 that must still be accepted.
    // Counting with QString::size() would refuse it at half the allowed length.
    for (int i = 0; i < 10'000; ++i)
        accented += QStringLiteral("e\u0301");
    project.write(QStringLiteral("b.txt"), "b\n");
    project.git(list({"add", "b.txt"}));
    Testing::runSync(repository.commit(accented));
    EXPECT_EQ(project.git(list({"log", "-1", "--format=%s"})), accented);
    // One more letter makes 10,001 characters, and amend refuses it by the same limit as commit.
    EXPECT_EQ(failureOf(repository.amend(accented + u'e')), QStringLiteral("Commit message too long"));

    // amend without a message keeps the previous one.
    RecordingGit recording(home);
    project.write(QStringLiteral("c.txt"), "c\n");
    project.git(list({"add", "c.txt"}));
    // A message of only spaces counts as none for amend, while commit treats it as an error. This
    // first amend also takes in the staged c.txt.
    Testing::runSync(recording.repository(project.root).amend(QStringLiteral("   ")));
    Testing::runSync(recording.repository(project.root).amend(std::nullopt));
    EXPECT_EQ(recording.argumentLists(), (QList<QStringList>{list({"commit", "--amend", "--no-edit"}),
                                                            list({"commit", "--amend", "--no-edit"})}));
    EXPECT_EQ(project.git(list({"log", "-1", "--format=%s"})), accented);
    // The last commit lists both files, so c.txt was added to the commit of b.txt and no new
    // commit was made.
    EXPECT_EQ(project.git(list({"show", "--name-only", "--format=", "HEAD"})), QStringLiteral("b.txt\nc.txt"));
    Testing::runSync(repository.amend(QStringLiteral(" Renamed ")));
    EXPECT_EQ(project.git(list({"log", "-1", "--format=%s"})), QStringLiteral("Renamed"));
}

// Git's raw output on a failed commit is long and varied; two common causes must come out as one
// clear sentence each.
TEST(GitWrites, CommitFailuresSayWhatStoppedThem)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.commitAll(QStringLiteral("first"));
    const GitRepository repository = project.repository();
    // The hook writes two lines. The message has to show the one that tells the cause, without its
    // "error: ", and not the line about the exit code.
    writeScript(project.file(QStringLiteral(".git/hooks/pre-commit")), "echo 'error: lint found 3 problems' >&2\n"
                "echo 'pre-commit hook exited with code 1' >&2\nexit 1\n");
    project.write(QStringLiteral("a.txt"), "a\n");
    project.git(list({"add", "a.txt"}));
    EXPECT_EQ(failureOf(repository.commit(QStringLiteral("with hook"))),
              QStringLiteral("Pre-commit hook failed: lint found 3 problems"));
    // The hook would stop the next commit as well and hide the failure that is to be shown.
    QFile::remove(project.file(QStringLiteral(".git/hooks/pre-commit")));
    // An empty name in the repository's own settings overrides any other name, so git refuses to
    // create a commit.
    project.git(list({"config", "user.name", ""}));
    EXPECT_EQ(failureOf(repository.commit(QStringLiteral("nameless"))), QStringLiteral("Git user name/email not configured"));
}

// A project with a bare repository on this machine as its remote "origin".
class WithRemote
{
public:
    // The order of steps counts: the bare repository must exist before the push, and the project
    // needs a commit, as there is no branch to push without one. Afterwards main tracks
    // origin/main.
    explicit WithRemote(const Sandbox &sandbox)
        : remote(sandbox.path(QStringLiteral("remote.git")))
        , project(sandbox, QStringLiteral("project"))
    {
        GitTestRepository::git(sandbox.base, list({"init", "-q", "--bare"}) << remote);
        project.write(QStringLiteral("a.txt"), "a\n");
        project.commitAll(QStringLiteral("first"));
        project.git(list({"remote", "add", "origin"}) << remote);
        project.git(list({"push", "-q", "-u", "origin", "main"}));
    }

    // The path of the bare repository, also used by tests that clone it as a second user.
    QString remote;
    Repository project;
};

// The flag given to push and pull decides whether the remote and the branch are named. Once a
// branch has an upstream, the plain command is enough.
TEST(GitWrites, FetchPullAndPushTalkToOriginAndNameTheBranchOnlyTheFirstTime)
{
    Home home;
    WithRemote setup(home);
    Repository &project = setup.project;
    RecordingGit recording(home);
    const GitRepository repository = recording.repository(project.root);

    project.git(list({"checkout", "-q", "-b", "feature"}));
    project.commitAll(QStringLiteral("feature work"));
    // The branch is new, so origin does not have it yet. -u pushes it and records the upstream
    // that the plain push below relies on.
    Testing::runSync(repository.push(QStringLiteral("feature"), true));
    project.commitAll(QStringLiteral("more feature work"));
    Testing::runSync(repository.push(QStringLiteral("feature"), false));
    EXPECT_EQ(recording.argumentLists(), (QList<QStringList>{list({"push", "-u", "origin", "feature"}), list({"push"})}));
    // Nothing ahead and nothing behind, which shows that the second commit was pushed too and that
    // the upstream is set.
    EXPECT_EQ(Testing::runSync(repository.sync()), (GitSync{QStringLiteral("feature"), QStringLiteral("origin/feature"), 0, 0}));

    // Someone else pushes; fetch sees it, pull brings it.
    GitTestRepository::git(home.base, list({"clone", "-q", "-b", "feature"}) << setup.remote << home.path(QStringLiteral("other")));
    Repository other(home, QStringLiteral("other"), false);
    other.commitAll(QStringLiteral("theirs"));
    other.git(list({"push", "-q"}));
    Testing::runSync(repository.fetch());
    // Fetching only updates what is known about the remote, so the branch is now one commit behind
    // and its files have not changed.
    EXPECT_EQ(Testing::runSync(repository.sync()).behind, 1);
    recording.clear();
    // The branch has an upstream, so its name is not put on the command line and git merges what
    // was just fetched.
    Testing::runSync(repository.pull(QStringLiteral("feature"), false));
    // Names a branch other than the current one. Its commits are already part of feature, so the
    // command runs without changing anything.
    Testing::runSync(repository.pull(QStringLiteral("main"), true));
    EXPECT_EQ(recording.argumentLists(), (QList<QStringList>{list({"pull"}), list({"pull", "origin", "main"})}));
    EXPECT_EQ(project.git(list({"log", "-1", "--format=%s"})), QStringLiteral("theirs"));
    EXPECT_EQ(Testing::runSync(repository.sync()).behind, 0);

    // Two dots are not allowed in a branch name, and a leading dash would make the name an option.
    // Both are caught before git is asked.
    EXPECT_EQ(failureOf(repository.push(QStringLiteral("bad..name"), true)), QStringLiteral("Invalid branch name"));
    EXPECT_EQ(failureOf(repository.pull(QStringLiteral("-x"), true)), QStringLiteral("Invalid branch name"));

    Repository lonely(home, QStringLiteral("lonely"));
    lonely.commitAll(QStringLiteral("first"));
    // A repository without a remote is told apart by its own sentence, because a plain git fetch
    // may have nothing to complain about.
    EXPECT_EQ(failureOf(lonely.repository().fetch()), QStringLiteral("No remote configured"));
    EXPECT_FALSE(failureOf(lonely.repository().push(std::nullopt, false)).isEmpty());
}

// Walks a branch that exists only on the remote through its first checkout, which creates a local
// branch, and a later one, which must reuse it.
TEST(GitWrites, SwitchingBranchesIsBlockedByLocalChangesAndTracksRemoteOnes)
{
    Home home;
    WithRemote setup(home);
    Repository &project = setup.project;
    project.git(list({"checkout", "-q", "-b", "feature/x"}));
    project.commitAll(QStringLiteral("feature"));
    project.git(list({"push", "-q", "origin", "feature/x"}));
    project.git(list({"checkout", "-q", "main"}));
    // Deletes only the local branch; origin/feature/x stays known from the push. -D is needed
    // because the branch is not merged into main.
    project.git(list({"branch", "-q", "-D", "feature/x"}));
    RecordingGit recording(home);
    const GitRepository repository = recording.repository(project.root);
    // A branch is given by its name and whether it is a remote one; the other values are left
    // empty here.
    const GitBranch remote{QStringLiteral("origin/feature/x"), true, {}, {}, {}};

    project.write(QStringLiteral("untracked.txt"), "u\n");
    // An untracked file is enough to block the switch, even though git itself would carry it
    // along.
    EXPECT_EQ(failureOf(repository.switchBranch(remote)), QStringLiteral("Local changes are blocking the branch switch."));
    QFile::remove(project.file(QStringLiteral("untracked.txt")));

    // Returns the name of the local branch. Only "origin/" is removed, as the rest of the name has
    // a slash of its own.
    EXPECT_EQ(Testing::runSync(repository.switchBranch(remote)), QStringLiteral("feature/x"));
    EXPECT_EQ(recording.argumentLists().back(), list({"checkout", "--track", "origin/feature/x"}));
    EXPECT_EQ(Testing::runSync(repository.sync()), (GitSync{QStringLiteral("feature/x"), QStringLiteral("origin/feature/x"), 0, 0}));

    EXPECT_EQ(Testing::runSync(repository.switchBranch(GitBranch{QStringLiteral("main"), false, {}, {}, {}})), QStringLiteral("main"));
    EXPECT_EQ(recording.argumentLists().back(), list({"checkout", "main"}));
    // The local branch exists this time. Another --track would fail because the name is taken, so
    // a plain checkout of the local name is expected.
    EXPECT_EQ(Testing::runSync(repository.switchBranch(remote)), QStringLiteral("feature/x"));
    EXPECT_EQ(recording.argumentLists().back(), list({"checkout", "feature/x"}));

    EXPECT_EQ(failureOf(repository.switchBranch(GitBranch{QStringLiteral("main..x"), false, {}, {}, {}})),
              QStringLiteral("Invalid branch name"));
    // A valid name that no branch has: git fails, and its sentence is passed on without the
    // "error: " before it.
    EXPECT_EQ(failureOf(repository.switchBranch(GitBranch{QStringLiteral("nothing-here"), false, {}, {}, {}})),
              QStringLiteral("pathspec 'nothing-here' did not match any file(s) known to git"));
}

TEST(GitWrites, BranchesAreCreatedFromABaseAndDeletedOnlyWhenMergedUnlessForced)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.commitAll(QStringLiteral("first"));
    project.commitAll(QStringLiteral("second"));
    const GitRepository repository = project.repository();

    // The arguments are the name, the base and whether to switch to the new branch. Here it is
    // only created, so main stays checked out.
    Testing::runSync(repository.createBranch(QStringLiteral("old"), QStringLiteral("main"), false));
    EXPECT_EQ(project.git(list({"branch", "--show-current"})), QStringLiteral("main"));
    Testing::runSync(repository.createBranch(QStringLiteral("topic"), std::nullopt, true));
    EXPECT_EQ(project.git(list({"branch", "--show-current"})), QStringLiteral("topic"));
    // Puts a commit on topic that main does not have, which makes the branch unmerged for the
    // deletion below.
    project.commitAll(QStringLiteral("topic work"));
    project.git(list({"checkout", "-q", "main"}));

    EXPECT_EQ(failureOf(repository.createBranch(QStringLiteral("x y"), std::nullopt, false)), QStringLiteral("Invalid branch name"));
    // The base has to be a branch name. HEAD~1 exists in this repository but is refused for its
    // form, with a message of its own.
    EXPECT_EQ(failureOf(repository.createBranch(QStringLiteral("ok"), QStringLiteral("HEAD~1"), false)),
              QStringLiteral("Invalid base branch name"));
    EXPECT_EQ(failureOf(repository.createBranch(QStringLiteral("old"), std::nullopt, false)),
              QStringLiteral("a branch named 'old' already exists"));

    // Without force git protects the commit that only topic holds. With force the same call must
    // succeed.
    EXPECT_EQ(failureOf(repository.deleteBranch(QStringLiteral("topic"), false)),
              QStringLiteral("The branch 'topic' is not fully merged."));
    Testing::runSync(repository.deleteBranch(QStringLiteral("topic"), true));
    // "old" points to the same commit as main, so it counts as merged and needs no force.
    Testing::runSync(repository.deleteBranch(QStringLiteral("old"), false));
    EXPECT_EQ(project.git(list({"branch", "--format=%(refname:short)"})), QStringLiteral("main"));
    EXPECT_EQ(failureOf(repository.deleteBranch(QStringLiteral("-D"), true)), QStringLiteral("Invalid branch name"));
}

// Removing a worktree deletes a folder, so the path is checked first: not the main worktree, and
// only strictly inside the home folder. Home makes the sandbox that folder.
TEST(GitWrites, OnlyLinkedWorktreesInsideTheHomeFolderAreRemoved)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.commitAll(QStringLiteral("first"));
    const QString linked = home.path(QStringLiteral("linked"));
    project.git(list({"worktree", "add", "-q", "--detach"}) << linked);
    const GitRepository repository = project.repository();

    EXPECT_EQ(failureOf(repository.removeWorktree(project.root, false)), QStringLiteral("Cannot remove the main worktree"));
    // The same folder in another spelling, so paths have to be resolved before they are compared.
    // Force does not lift this ban.
    EXPECT_EQ(failureOf(repository.removeWorktree(project.root + QStringLiteral("/../project/."), true)),
              QStringLiteral("Cannot remove the main worktree"));
    // The home folder itself does not count as inside it. The last path begins with the same text
    // as the home folder but lies beside it, so a plain prefix comparison would wrongly accept it.
    for (const QString &outside : {home.base, QStringLiteral("/usr"), home.base + QStringLiteral("-elsewhere/tree")})
        EXPECT_EQ(failureOf(repository.removeWorktree(outside, true)), QStringLiteral("Worktree path must be within home directory"))
            << outside.toStdString();

    write(linked + QStringLiteral("/dirty.txt"), "d\n");
    // An untracked file makes the worktree dirty, and git refuses to remove it without force. The
    // folder must then still be there.
    EXPECT_FALSE(failureOf(repository.removeWorktree(linked, false)).isEmpty());
    EXPECT_TRUE(QFileInfo(linked).isDir());
    Testing::runSync(repository.removeWorktree(linked, true));
    EXPECT_FALSE(QFileInfo::exists(linked));
    // Only the main worktree is left in git's list, so the entry was removed together with the
    // folder.
    EXPECT_EQ(Testing::runSync(repository.worktrees()).size(), 1);
}

}
