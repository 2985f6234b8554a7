/*
 * Checks that a write leaves either the whole old file or the whole new one, with mode 0600 and no
 * temporary beside it, and that damaged files are kept under free backup names. The tests plant
 * files, links and folders in a temporary folder, call the store, then read back bytes, modes and
 * the folder's listing. The kill test starts this same program again as a child, which runs one
 * disabled test and dies at a chosen step; environment variables carry the step and the target to
 * it.
 */
#include "Platform/FileStore.h"

#include "Platform/ChildProcess.h"
#include "TestSupport/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace FileStoreTests {

namespace {

// The marker text tells a file that is missing or cannot be opened from an empty one, which gives
// "".
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void plant(const QString &path, const QByteArray &bytes, QFile::Permissions permissions = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

mode_t modeOf(const QString &path)
{
    // Zeroed so that a failed lstat gives mode 0. lstat reports on a link itself, and the mask
    // drops the file type bits, leaving 0644 and the like.
    struct stat status = {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

QStringList entries(const QTemporaryDir &dir)
{
    // System is needed to list dangling links, and Hidden to list dot files, so leftovers of
    // either kind show up.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(FileStore, ReplacesAFileOfMode0644WithOneOfMode0600HoldingTheNewBytes)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("state.json");
    plant(target, "old", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    ASSERT_EQ(modeOf(target), 0644u);

    FileStore::writeAtomically("{\"new\": true}", target);

    EXPECT_EQ(contents(target), "{\"new\": true}");
    EXPECT_EQ(modeOf(target), 0600u);
    EXPECT_EQ(entries(dir), QStringList{"state.json"}) << "no temporary is left";

    // Under a wide-open umask the file is still owner-only, and an empty write is a write.
    const mode_t previous = ::umask(0);
    // The umask belongs to the whole process, so it is put back right after the write and before
    // the checks.
    FileStore::writeAtomically({}, target);
    ::umask(previous);
    EXPECT_EQ(contents(target), "");
    EXPECT_EQ(modeOf(target), 0600u);
}

TEST(FileStore, AFolderThatDoesNotExistFailsNamingTheFileAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("missing/state.json");
    try {
        FileStore::writeAtomically("x", target);
        FAIL() << "the write succeeded";
    } catch (const FileStoreError &error) {
        EXPECT_EQ(error.path(), target);
        EXPECT_EQ(error.fileName(), "state.json");
        EXPECT_STREQ(FileStoreError::sentence(), "The file “%1” could not be saved.");
    }
    EXPECT_TRUE(entries(dir).isEmpty());
}

TEST(FileStore, APlantedLinkAtTheTemporaryIsRemovedNotFollowed)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("state.json");
    const QString victim = dir.filePath("victim");
    plant(victim, "precious", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // The link stands where the store puts its temporary, the target's name plus .tmp. Opened
    // through it, a write would truncate the victim.
    ASSERT_TRUE(QFile::link(victim, target + ".tmp"));
    // A dangling link too: following it would create a file elsewhere.
    const QString elsewhere = dir.filePath("elsewhere");

    FileStore::writeAtomically("new", target);
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(contents(victim), "precious");
    EXPECT_EQ(modeOf(victim), 0644u);
    EXPECT_FALSE(QFileInfo(target).isSymLink());

    ASSERT_TRUE(QFile::link(elsewhere, target + ".tmp"));
    FileStore::writeAtomically("newer", target);
    EXPECT_EQ(contents(target), "newer");
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
    EXPECT_EQ(entries(dir), (QStringList{"state.json", "victim"}));
}

TEST(FileStore, AFailedRenameLeavesTheOldTargetAndNoTemporary)
{
    QTemporaryDir dir;
    // A non-empty folder cannot be replaced by a file.
    const QString target = dir.filePath("state");
    ASSERT_TRUE(QDir().mkpath(target + "/inside"));
    EXPECT_THROW(FileStore::writeAtomically("new", target), FileStoreError);
    EXPECT_TRUE(QFileInfo(target + "/inside").isDir());
    EXPECT_EQ(entries(dir), QStringList{"state"});
}

// ---- A kill at every moment of a write ----------------------------------------------------
//
// The inner test below runs in a child of the test program and kills itself with SIGKILL at
// one step of a write; the outer test then finds the old or the new file, never a mix.

const char *const killedWriterFlag = "QUIBCREST_FILESTORE_KILL_AT";

FileStore::Testing::Step killStep;

// The DISABLED_ prefix keeps it out of a normal run; the outer test asks for disabled tests by
// flag. Run by hand without the variable it skips itself, as it has no step to stop at.
TEST(FileStoreKilledWriter, DISABLED_WritesUntilKilled)
{
    const QByteArray at = qgetenv(killedWriterFlag);
    if (at.isEmpty())
        GTEST_SKIP() << "run by FileStore.AKillAtAnyMomentLeavesTheOldOrTheNewFile";
    killStep = FileStore::Testing::Step(at.toInt());
    // SIGKILL cannot be caught, so no destructor or cleanup runs and the disk keeps what that step
    // left.
    FileStore::Testing::setStepHook([](FileStore::Testing::Step step) {
        if (step == killStep)
            ::raise(SIGKILL);
    });
    // 3145745 bytes against the old 2097152, so the two files differ in length as well as content,
    // and the odd 17 bytes end on no round block.
    FileStore::writeAtomically(QByteArray(3 * 1024 * 1024 + 17, 'N'), qEnvironmentVariable("QUIBCREST_FILESTORE_TARGET"));
    FileStore::Testing::setStepHook(nullptr);
}

TEST(FileStore, AKillAtAnyMomentLeavesTheOldOrTheNewFile)
{
    using Step = FileStore::Testing::Step;
    const QByteArray oldBytes(2 * 1024 * 1024, 'O');
    const QByteArray newBytes(3 * 1024 * 1024 + 17, 'N');
    // Up to closed, only the temporary has changed and the old bytes must show; the rename
    // switches the name to the new file, so the last two rows expect the new bytes.
    const struct
    {
        Step step;
        bool newVisible;
    } rows[] = {
        {Step::leftoverRemoved, false}, {Step::created, false},    {Step::partWritten, false}, {Step::flushed, false},
        {Step::closed, false},          {Step::renamed, true},     {Step::folderFlushed, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(int(row.step));
        QTemporaryDir dir;
        const QString target = dir.filePath("state.json");
        plant(target, oldBytes);
        // A leftover of an earlier interrupted write, as the previous row may leave.
        plant(target + ".tmp", "half a writ");

        ChildProcessSpec spec;
        spec.path = QCoreApplication::applicationFilePath();
        spec.arguments = {"--gtest_also_run_disabled_tests", "--gtest_filter=FileStoreKilledWriter.*"};
        const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        for (const QString &key : system.keys())
            spec.environment.insert(key, system.value(key));
        spec.environment.insert(killedWriterFlag, QString::number(int(row.step)));
        spec.environment.insert("QUIBCREST_FILESTORE_TARGET", target);
        spec.timeLimit = std::chrono::seconds(60);
        const ChildProcessResult ended = ChildProcess::start(spec)->wait();
        // A child that skipped, failed or finished the write would exit by itself and be caught
        // here.
        ASSERT_EQ(ended.end, ChildProcessResult::End::signalled) << ended.stdout.toStdString();
        ASSERT_EQ(ended.status, SIGKILL);

        EXPECT_EQ(contents(target) == newBytes, row.newVisible);
        EXPECT_TRUE(contents(target) == newBytes || contents(target) == oldBytes) << "a torn file";
        // Whatever the kill left behind, the next write goes through.
        FileStore::writeAtomically("after", target);
        EXPECT_EQ(contents(target), "after");
        EXPECT_EQ(entries(dir), QStringList{"state.json"});
    }
}

// ---- Corrupt copies ----------------------------------------------------------------------

TEST(FileStore, EachCorruptCopyIsKeptUnderTheNextFreeNumberOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("workspaces.json");
    plant(path, "{ torn");
    EXPECT_EQ(FileStore::keepCorruptCopy(path, "{ torn"), path + ".backup");
    EXPECT_EQ(FileStore::keepCorruptCopy(path, "{ torn"), path + ".backup") << "the same bytes are kept once";
    EXPECT_EQ(FileStore::keepCorruptCopy(path, "[1, 2]"), path + ".backup.2");
    // A link planted at the next number is passed over, never written through.
    const QString victim = dir.filePath("victim");
    // The link dangles, so its target would come into being if the store wrote through it. Number
    // 3 counts as taken and the copy goes to 4.
    ASSERT_TRUE(QFile::link(victim, path + ".backup.3"));
    EXPECT_EQ(FileStore::keepCorruptCopy(path, "third"), path + ".backup.4");
    EXPECT_FALSE(QFileInfo::exists(victim));

    EXPECT_EQ(contents(path + ".backup"), "{ torn");
    EXPECT_EQ(contents(path + ".backup.2"), "[1, 2]");
    EXPECT_EQ(contents(path + ".backup.4"), "third");
    EXPECT_EQ(modeOf(path + ".backup.4"), 0600u);
}

TEST(FileStore, AnUnreadableFileIsMovedAsideToTheFirstFreeName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("state.json");
    plant(path + ".backup", "an older copy");
    // A dangling link still occupies its name, though QFileInfo::exists would report false, so
    // .backup and .backup.2 are both taken and .backup.3 is used.
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), path + ".backup.2"));
    // A folder at the path stands for something that cannot be read as a file; it moves whole,
    // contents included.
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    EXPECT_EQ(FileStore::moveAside(path), path + ".backup.3");
    EXPECT_TRUE(QFileInfo(path + ".backup.3/inside").isDir());
    EXPECT_EQ(contents(path + ".backup"), "an older copy");
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(FileStore::moveAside(path), std::nullopt) << "nothing is there to move";
}

}

} // namespace FileStoreTests
