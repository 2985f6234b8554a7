/*
 * Tests opening, saving and creating text files inside a project folder, including which paths are
 * refused and what a failed save leaves on disk. The fixture's helpers run one call to its end and
 * turn an error into its sentence. The writer tests put a hook on the steps of a save to interfere
 * at an exact moment; those hooks capture nothing, so they work on variables at namespace scope.
 * Two cases need a child process, to give up root or to be killed: a disabled test saves there and
 * an outer test judges the result.
 */
#include "Files/FileDocument.h"
#include "Files/FilesError.h"
#include "Platform/ChildProcess.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace FileDocumentTests {

using namespace std::chrono_literals;
using Step = FileDocumentTesting::Step;

const QString outsideMessage = QStringLiteral("Path is outside project directory or targets protected metadata");

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Creates missing folders first. The mode is set by chmod because the mode of a newly created file
// depends on the umask. A failed ASSERT leaves only this helper, not the calling test.
void plant(const QString &path, const QByteArray &bytes, mode_t mode = 0644)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Follows links, so it reads the target. The marker "<missing>" keeps a file that cannot be opened
// apart from an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

mode_t modeOf(const QString &path)
{
    struct stat info{};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

// Hidden brings in the dot-named temporaries of a save, and System brings in broken links and
// pipes; without them a leftover would go unnoticed. Sorting by name lets the tests compare whole
// lists.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs the disabled tests matching `filter` in a child of this test program, with `flag` set to
// `value` in its environment.
ChildProcessResult runChild(const char *filter, const char *flag, const QString &value,
                            const QMap<QString, QString> &more = {})
{
    ChildProcessSpec spec;
    spec.path = QCoreApplication::applicationFilePath();
    // The child tests carry the DISABLED_ prefix, so the filter alone would select them without
    // running them.
    spec.arguments = {"--gtest_also_run_disabled_tests", QStringLiteral("--gtest_filter=") + QLatin1String(filter)};
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    // The child gets the parent's environment, then the flag, then the extra variables; an extra
    // variable with the same key replaces the earlier value.
    for (const QString &key : system.keys())
        spec.environment.insert(key, system.value(key));
    spec.environment.insert(QLatin1String(flag), value);
    spec.environment.insert(more);
    spec.timeLimit = std::chrono::seconds(60);
    return ChildProcess::start(spec)->wait();
}

class FileDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(project.isValid() && elsewhere.isValid());
        root = project.path();
    }

    // Joins the strings without normalising them, so ".." reaches the tested code as written.
    QString at(const QString &relative) const { return root + u'/' + relative; }

    FileDocument opened(const QString &path) { return Testing::runSync(FileDocument::open(path, root), 30s); }
    void save(const QString &text, const QString &path) { Testing::runSync(FileDocument::write(text, path, root), 30s); }

    // The sentence a call failed with; empty when it succeeded.
    template<typename Call>
    static QString failure(Call call)
    {
        try {
            call();
        } catch (const FilesError &error) {
            return error.message();
        }
        return {};
    }
    QString openFailure(const QString &path)
    {
        return failure([&] { opened(path); });
    }
    QString saveFailure(const QString &text, const QString &path)
    {
        return failure([&] { save(text, path); });
    }

    Testing::AppLanguageScope english{QStringLiteral("en")};
    QTemporaryDir project;
    QTemporaryDir elsewhere;
    QString root;
};

TEST_F(FileDocumentTest, OpensThroughALinkInsideTheProjectAndKeepsTheNamesAsGiven)
{
    plant(at("src/main.cpp"), "int main() {}\r\n");
    ASSERT_TRUE(QFile::link(at("src/main.cpp"), at("alias.cpp")));
    const FileDocument document = opened(at("alias.cpp"));
    EXPECT_EQ(document.url, at("alias.cpp"));
    EXPECT_EQ(document.root, root);
    EXPECT_EQ(document.text, QStringLiteral("int main() {}\r\n"));
    EXPECT_EQ(document.savedText, document.text);
    EXPECT_FALSE(document.isReadOnly);
}

// The byte E9 alone is not valid UTF-8 and reads as one U+FFFD. Saving that text would put EF BF
// BD where E9 stood, so an editable document could lose the original byte.
TEST_F(FileDocumentTest, InvalidUtf8OpensReadOnlyWithReplacementCharacters)
{
    plant(at("latin1.txt"), "caf\xe9 ok");
    const FileDocument document = opened(at("latin1.txt"));
    EXPECT_TRUE(document.isReadOnly);
    EXPECT_EQ(document.text, QStringLiteral(u"caf\uFFFD ok"));
    EXPECT_EQ(document.savedText, document.text);
}

TEST_F(FileDocumentTest, AByteOrderMarkSurvivesOpenAndSave)
{
    plant(at("bom.txt"), "\xEF\xBB\xBFhello");
    const FileDocument document = opened(at("bom.txt"));
    EXPECT_FALSE(document.isReadOnly);
    // The save is given text, path and root, with no separate word on the mark, yet the file must
    // still begin with EF BB BF.
    save(document.text + u'!', at("bom.txt"));
    EXPECT_EQ(contents(at("bom.txt")), QByteArray("\xEF\xBB\xBFhello!"));
}

TEST_F(FileDocumentTest, TheSizeLimitHoldsToTheByteBothWays)
{
    const qint64 limit = FileDocument::maximumBytes;
    plant(at("exact.txt"), QByteArray(limit, 'a'));
    plant(at("over.txt"), QByteArray(limit + 1, 'a'));
    EXPECT_EQ(opened(at("exact.txt")).text.size(), limit);
    EXPECT_EQ(openFailure(at("over.txt")), QStringLiteral("File too large to open (max 10MB)"));

    plant(at("target.txt"), "old");
    EXPECT_EQ(saveFailure(QString(limit + 1, u'b'), at("target.txt")), QStringLiteral("File too large to save (max 10MB)"));
    EXPECT_EQ(contents(at("target.txt")), "old");
    // Two bytes of UTF-8 per character: the limit counts bytes, not characters.
    EXPECT_EQ(saveFailure(QString(limit / 2 + 1, QChar(0xE9)), at("target.txt")),
              QStringLiteral("File too large to save (max 10MB)"));
    save(QString(limit, u'b'), at("target.txt"));
    EXPECT_EQ(QFileInfo(at("target.txt")).size(), limit);
}

TEST_F(FileDocumentTest, PathsOutsideTheProjectOrInGitMetadataAreRefused)
{
    plant(elsewhere.filePath("secret.txt"), "secret");
    plant(at(".git/config"), "[core]");
    plant(at("sub/.git/HEAD"), "ref: x");
    ASSERT_TRUE(QFile::link(elsewhere.filePath("secret.txt"), at("escape.txt")));
    ASSERT_TRUE(QFile::link(elsewhere.path(), at("escape-folder")));
    ASSERT_TRUE(QFile::link(at(".git/config"), at("git-config")));
    // Links are judged by where they lead, so escape.txt, git-config and the path through
    // escape-folder are refused although their names lie in the project. A .git folder counts
    // below sub as well as at the top. The path sub/../../outside.txt climbs out of sub and then
    // out of the project.
    const QString refused[] = {
        root,
        elsewhere.filePath("secret.txt"),
        at(".git/config"),
        at("sub/.git/HEAD"),
        at("escape.txt"),
        at("escape-folder/secret.txt"),
        at("git-config"),
        at("sub/../../outside.txt"),
    };
    for (const QString &path : refused) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(openFailure(path), outsideMessage);
        EXPECT_EQ(saveFailure(QStringLiteral("overwritten"), path), outsideMessage);
    }
    EXPECT_EQ(contents(elsewhere.filePath("secret.txt")), "secret");
    EXPECT_EQ(contents(at(".git/config")), "[core]");
    EXPECT_EQ(contents(at("sub/.git/HEAD")), "ref: x");
}

TEST_F(FileDocumentTest, WhatIsNotARegularFileCannotBeOpened)
{
    ASSERT_TRUE(QDir().mkpath(at("folder")));
    // Opening a pipe for reading normally blocks until a writer comes, and here none does. The
    // open has to recognise the pipe without waiting for one.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe")).constData(), 0644), 0);
    // A link whose target is missing inside the project: never followed, never created.
    ASSERT_TRUE(QFile::link(at("missing.txt"), at("dangling")));
    for (const char *name : {"folder", "pipe", "dangling"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(openFailure(at(name)), QStringLiteral("Cannot open this file"));
    }
    EXPECT_FALSE(QFileInfo::exists(at("missing.txt")));
    EXPECT_EQ(openFailure(at("nothing-here.txt")), systemText(ENOENT));
}

TEST_F(FileDocumentTest, SavingThroughALinkRewritesItsTargetAndKeepsTheLinkAndTheMode)
{
    plant(at("tool.sh"), "#!/bin/sh\n", 0755);
    plant(at("private.txt"), "mine", 0640);
    ASSERT_TRUE(QFile::link(QStringLiteral("tool.sh"), at("run")));
    save(QStringLiteral("#!/bin/sh\necho hi\n"), at("run"));
    EXPECT_EQ(contents(at("tool.sh")), "#!/bin/sh\necho hi\n");
    EXPECT_TRUE(QFileInfo(at("run")).isSymLink());
    EXPECT_EQ(modeOf(at("tool.sh")), mode_t(0755));

    save(QString(), at("private.txt"));
    EXPECT_EQ(contents(at("private.txt")), "");
    EXPECT_EQ(modeOf(at("private.txt")), mode_t(0640));
    EXPECT_EQ(entries(root), (QStringList{"private.txt", "run", "tool.sh"})) << "no temporary left behind";
}

// What the process's umask leaves of 0666, read without changing the umask of every thread.
mode_t newFileMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    // mid(6) skips "Umask:" and the rest is read as octal. A umask of 0022 gives 0666 & ~0022 =
    // 0644.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("Umask:"))
            return 0666 & ~mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
    ADD_FAILURE() << "no umask in /proc/self/status";
    return 0;
}

TEST_F(FileDocumentTest, AFileDeletedMeanwhileIsWrittenAnewWhileItsFolderIsThere)
{
    plant(at("src/gone.txt"), "was here", 0600);
    const FileDocument document = opened(at("src/gone.txt"));
    ASSERT_TRUE(QFile::remove(at("src/gone.txt")));
    save(QStringLiteral("again"), document.url);
    EXPECT_EQ(contents(at("src/gone.txt")), "again");
    EXPECT_EQ(modeOf(at("src/gone.txt")), newFileMode()) << "a new file, as any other";
    EXPECT_EQ(entries(at("src")), QStringList{"gone.txt"}) << "no temporary left behind";

    // With its folder gone too, nothing is made: the text has to go somewhere else.
    ASSERT_TRUE(QDir(at("src")).removeRecursively());
    QString failed;
    try {
        save(QStringLiteral("lost?"), document.url);
    } catch (const FileDocument::FolderGone &error) {
        // Caught by its own type, so a FilesError of another kind escapes and fails the test.
        // Callers can tell a missing folder from other failures.
        failed = error.message();
    }
    EXPECT_EQ(failed, QStringLiteral("The folder of this file no longer exists"));
    EXPECT_TRUE(entries(root).isEmpty());
}

TEST_F(FileDocumentTest, AFileWrittenAnewNeverGoesThroughOrOverWhatStandsInItsPlace)
{
    // Opened through a link whose target then went: the link stays, nothing is made where it
    // pointed.
    plant(at("real.txt"), "real");
    ASSERT_TRUE(QFile::link(at("real.txt"), at("alias.txt")));
    const FileDocument document = opened(at("alias.txt"));
    ASSERT_TRUE(QFile::remove(at("real.txt")));
    // The broken link still occupies the name, so the save cannot create a file there and reports
    // it as taken.
    EXPECT_EQ(saveFailure(QStringLiteral("new"), document.url), QStringLiteral("File already exists"));
    EXPECT_EQ(entries(root), QStringList{"alias.txt"});
    EXPECT_TRUE(QFileInfo(at("alias.txt")).isSymLink());

    // A folder of the project that became a link out of it.
    ASSERT_TRUE(QFile::link(elsewhere.path(), at("out")));
    // notes.txt does not exist in the linked folder, so both calls would have to make a new file;
    // the check of the path must cover that case too.
    EXPECT_EQ(saveFailure(QStringLiteral("new"), at("out/notes.txt")), outsideMessage);
    const auto create = [&] { Testing::runSync(FileDocument::create(QStringLiteral("new"), at("out/notes.txt"), root), 30s); };
    EXPECT_EQ(failure(create), outsideMessage);
    EXPECT_TRUE(entries(elsewhere.path()).isEmpty());
}

TEST_F(FileDocumentTest, ANewFileMakesItsFoldersAndReplacesNothing)
{
    const auto create = [&](const QString &text, const QString &path) {
        Testing::runSync(FileDocument::create(text, path, root), 30s);
    };
    create(QStringLiteral("first"), at("made/on/the way.txt"));
    EXPECT_EQ(contents(at("made/on/the way.txt")), "first");
    EXPECT_EQ(modeOf(at("made/on/the way.txt")), newFileMode());
    EXPECT_EQ(failure([&] { create(QStringLiteral("second"), at("made/on/the way.txt")); }),
              QStringLiteral("File already exists"));
    EXPECT_EQ(contents(at("made/on/the way.txt")), "first");
    EXPECT_EQ(failure([&] { create(QStringLiteral("x"), at(".git/config")); }), outsideMessage);
    // The refusal has to come before missing folders are made, or an empty .git would remain.
    EXPECT_FALSE(QFileInfo::exists(at(".git")));
}

TEST_F(FileDocumentTest, ARetargetedLinkIsNotWrittenThrough)
{
    plant(at("a.txt"), "a");
    plant(at("b.txt"), "b");
    ASSERT_TRUE(QFile::link(at("a.txt"), at("current")));
    // The save resolved the link to a.txt; before the writer's turn it was pointed elsewhere.
    const QString target = QFileInfo(at("a.txt")).canonicalFilePath();
    ASSERT_TRUE(QFile::remove(at("current")));
    ASSERT_TRUE(QFile::link(at("b.txt"), at("current")));
    // Calling the writer directly with the link's earlier target stages the race without any
    // timing. The writer has to notice that the link now leads elsewhere and must write to neither
    // file.
    const QString message = failure([&] {
        Testing::runSync(FileDocument::Writer::shared().replace(target, at("current"), "new", root), 30s);
    });
    EXPECT_EQ(message, QStringLiteral("File target changed; reopen it before saving"));
    EXPECT_EQ(contents(at("a.txt")), "a");
    EXPECT_EQ(contents(at("b.txt")), "b");
}

// ---- A folder that is not writable ------------------------------------------------------
//
// Root writes anywhere, so the save runs in a child that gives up root first when it has it.

const char *const lockedFlag = "QUIBCREST_FILEDOCUMENT_LOCKED";

TEST(FileDocumentLockedFolder, DISABLED_SavesWithoutWriteAccess)
{
    const QString target = qEnvironmentVariable(lockedFlag);
    if (target.isEmpty())
        GTEST_SKIP() << "run by FileDocumentTest.SavingIntoAFolderThatIsNotWritableLeavesTheFileAsItWas";
    // The group goes first, because once setuid has given up root the process may no longer change
    // its group.
    if (::geteuid() == 0) {
        ASSERT_TRUE(::setgid(65534) == 0 && ::setuid(65534) == 0);
    }
    QString message;
    try {
        Testing::runSync(FileDocument::write(QStringLiteral("new"), target, QFileInfo(target).path()), 30s);
    } catch (const FilesError &error) {
        message = error.message();
    }
    // The parent reads the sentence from the output, so it stands between markers. An unexpected
    // success prints "failure<<>>", which the parent's check does not accept.
    std::printf("failure<<%s>>\n", message.toUtf8().constData());
}

TEST_F(FileDocumentTest, SavingIntoAFolderThatIsNotWritableLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("locked");
    const QString target = folder + QStringLiteral("/notes.txt");
    // The file itself is writable by anyone, so only the folder's mode can stop the save.
    plant(target, "old", 0666);
    // QTemporaryDir makes its directory for the owner alone; a child running as another user must
    // be able to pass through it to reach the target.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    // The folder's mode is restored right after this, ahead of the ASSERT that could leave the
    // test, because entries cannot be deleted from a folder without write access.
    const ChildProcessResult ended = runChild("FileDocumentLockedFolder.*", lockedFlag, target);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_EQ(ended.end, ChildProcessResult::End::exited) << ended.stdout.toStdString();
    EXPECT_EQ(ended.status, 0) << ended.stdout.toStdString();
    EXPECT_TRUE(ended.stdout.contains("failure<<" + systemText(EACCES).toUtf8() + ">>")) << ended.stdout.toStdString();
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(entries(folder), QStringList{"notes.txt"});
}

// ---- Hooks on the writer's thread --------------------------------------------------------

std::atomic<int> inside = 0;
// The highest number of saves seen between their created and renamed steps at one time.
std::atomic<int> mostInside = 0;
std::atomic<bool> onMainThread = false;
QString swapFolder;
QString swapTarget;

class WriterHooks : public FileDocumentTest
{
protected:
    void TearDown() override
    {
        // The hooks are global and would otherwise act on the saves of later tests.
        FileDocumentTesting::setStepHook(nullptr);
        FileDocumentTesting::setCheckedHook(nullptr);
    }
};

TEST_F(WriterHooks, SavesPassOneAtATimeOffTheCallersThread)
{
    inside = 0;
    mostInside = 0;
    onMainThread = false;
    // A save counts itself in when its temporary is created and out when it is renamed. If two
    // overlapped, the second would raise the count to 2 and mostInside would keep it.
    FileDocumentTesting::setStepHook([](Step step) {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            onMainThread = true;
        if (step == Step::created)
            mostInside = std::max(mostInside.load(), ++inside);
        if (step == Step::renamed)
            --inside;
    });
    std::vector<Async::SharedTask<void>> saves;
    // i % 7 sends saves 0 to 6 to files of their own and save 7 to file0.txt again, which must end
    // as "new 7" and not "new 0". file7.txt is planted but not saved.
    for (int i = 0; i < 8; ++i) {
        plant(at(QStringLiteral("file%1.txt").arg(i)), "old");
        // Two saves of the same file among them.
        saves.push_back(Async::share(FileDocument::write(QStringLiteral("new %1").arg(i), at(QStringLiteral("file%1.txt").arg(i % 7)), root)));
    }
    ASSERT_TRUE(Testing::pumpUntil([&] { return std::all_of(saves.begin(), saves.end(), [](auto &s) { return s.isDone(); }); }, 60s));
    for (auto &saved : saves)
        EXPECT_NO_THROW(saved.result());
    EXPECT_EQ(mostInside.load(), 1);
    EXPECT_FALSE(onMainThread.load());
    EXPECT_EQ(contents(at("file0.txt")), "new 7") << "the later save of one file lands last";
    EXPECT_EQ(contents(at("file3.txt")), "new 3");
}

std::mutex checks;
std::condition_variable checksChanged;
bool laterChecked = false;

TEST_F(WriterHooks, ASaveWhoseCheckEndsLastStillLandsBeforeTheSaveAskedAfterIt)
{
    laterChecked = false;
    // The checks run side by side on the pool: the earlier save's check ends only once the
    // later one's has.
    if (QThreadPool::globalInstance()->maxThreadCount() < 2)
        QThreadPool::globalInstance()->setMaxThreadCount(2);
    // The wait releases the mutex, so the later check can enter and set the flag. The predicate
    // also covers a later check that ran first, whose notification is already past. With a single
    // pool thread the earlier check would hold up the later one it waits for.
    FileDocumentTesting::setCheckedHook([](const QString &text) {
        std::unique_lock lock(checks);
        if (text == u"later") {
            laterChecked = true;
            checksChanged.notify_all();
        } else {
            checksChanged.wait(lock, [] { return laterChecked; });
        }
    });
    plant(at("notes.txt"), "old");
    Async::SharedTask<void> earlier = Async::share(FileDocument::write(QStringLiteral("earlier"), at("notes.txt"), root));
    Async::SharedTask<void> later = Async::share(FileDocument::write(QStringLiteral("later"), at("notes.txt"), root));
    ASSERT_TRUE(Testing::pumpUntil([&] { return earlier.isDone() && later.isDone(); }, 60s));
    EXPECT_NO_THROW(earlier.result());
    EXPECT_NO_THROW(later.result());
    EXPECT_EQ(contents(at("notes.txt")), "later") << "the text asked for last is on disk";
}

TEST_F(WriterHooks, AFolderSwappedForALinkMidSaveIsNotFollowed)
{
    plant(at("sub/notes.txt"), "old");
    plant(elsewhere.filePath("notes.txt"), "outside");
    swapFolder = at("sub");
    swapTarget = elsewhere.path();
    // Once the save holds the folder open, the folder moves away and a link to a folder
    // outside the project takes its name.
    FileDocumentTesting::setStepHook([](Step step) {
        if (step != Step::created)
            return;
        // The folder must give up its name before the link can take it. A descriptor opened
        // earlier stays with the moved folder, which is why the new text is expected in sub-moved.
        QDir().rename(swapFolder, swapFolder + QStringLiteral("-moved"));
        QFile::link(swapTarget, swapFolder);
    });
    save(QStringLiteral("new"), at("sub/notes.txt"));
    EXPECT_EQ(contents(elsewhere.filePath("notes.txt")), "outside");
    EXPECT_EQ(entries(elsewhere.path()), QStringList{"notes.txt"});
    EXPECT_EQ(contents(at("sub-moved/notes.txt")), "new");
}

TEST_F(WriterHooks, AFileThatAppearsWhileANewOneIsWrittenIsKept)
{
    plant(at("notes.txt"), "old");
    const FileDocument document = opened(at("notes.txt"));
    // With the file gone the save has to make a new one, and its last step must then fail on an
    // occupied name instead of replacing what is there.
    ASSERT_TRUE(QFile::remove(at("notes.txt")));
    swapTarget = at("notes.txt");
    // Another program writes the file while the save fills its temporary.
    FileDocumentTesting::setStepHook([](Step step) {
        // By now the text is in the temporary but not yet under its final name, so a look at the
        // name made before the writing is already out of date.
        if (step == Step::flushed)
            plant(swapTarget, "theirs");
    });
    EXPECT_EQ(saveFailure(QStringLiteral("mine"), document.url), QStringLiteral("File already exists"));
    EXPECT_EQ(contents(at("notes.txt")), "theirs");
    EXPECT_EQ(entries(root), QStringList{"notes.txt"});
}

// ---- A kill at every moment of a save ----------------------------------------------------
//
// The inner test runs in a child of the test program and kills itself with SIGKILL at one step
// of a save; the outer test then finds the old or the new file, never a mix.

const char *const killFlag = "QUIBCREST_FILEDOCUMENT_KILL_AT";
// The step to die at; killCountdown holds how many passages of it remain.
std::atomic<int> killStep = 0;
std::atomic<int> killCountdown = 0;

TEST(FileDocumentKilledSave, DISABLED_SavesUntilKilled)
{
    const QByteArray at = qgetenv(killFlag);
    if (at.isEmpty())
        GTEST_SKIP() << "run by FileDocumentTest.AKillAtAnyMomentLeavesTheOldOrTheNewFile";
    const QList<QByteArray> parts = at.split(':');
    killStep = parts.value(0).toInt();
    killCountdown = parts.value(1).toInt();
    FileDocumentTesting::setStepHook([](Step step) {
        // The && leaves the countdown alone at other steps. Starting from 4 it goes 3, 2, 1, 0, so
        // the kill falls on the fourth passage. SIGKILL cannot be caught, so no cleanup code runs.
        if (int(step) == killStep && --killCountdown <= 0)
            ::raise(SIGKILL);
    });
    const QString target = qEnvironmentVariable("QUIBCREST_FILEDOCUMENT_TARGET");
    // The text must equal newBytes of the outer test: 3 * 1024 * 1024 + 17 = 3145745 letters N. It
    // has to be long enough for four passages of partWritten, which one row counts on.
    Testing::runSync(FileDocument::write(QString(3 * 1024 * 1024 + 17, u'N'), target, QFileInfo(target).path()), 60s);
    FileDocumentTesting::setStepHook(nullptr);
}

TEST_F(FileDocumentTest, AKillAtAnyMomentLeavesTheOldOrTheNewFile)
{
    const QByteArray oldBytes(2 * 1024 * 1024, 'O');
    const QByteArray newBytes(3 * 1024 * 1024 + 17, 'N');
    // The new content is expected from renamed onwards; up to closed it sits in the temporary, and
    // the target still holds the old bytes.
    const struct
    {
        Step step;
        int occurrence; // the step's n-th passage
        bool newVisible;
    } rows[] = {
        {Step::created, 1, false},  {Step::partWritten, 1, false}, {Step::partWritten, 2, false},
        {Step::partWritten, 4, false}, {Step::flushed, 1, false},  {Step::modeSet, 1, false},
        {Step::closed, 1, false},   {Step::renamed, 1, true},      {Step::folderFlushed, 1, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.step) << " #" << row.occurrence);
        QTemporaryDir dir;
        const QString target = dir.filePath("big.txt");
        // The unusual mode shows that permissions are settled before the rename: set only
        // afterwards, they could be wrong after a kill at renamed.
        plant(target, oldBytes, 0750);

        const ChildProcessResult ended =
            runChild("FileDocumentKilledSave.*", killFlag, QStringLiteral("%1:%2").arg(int(row.step)).arg(row.occurrence),
                     {{QStringLiteral("QUIBCREST_FILEDOCUMENT_TARGET"), target}});
        // An end by signal proves that the child reached the step the given number of times;
        // otherwise it would have finished the save and exited.
        ASSERT_EQ(ended.end, ChildProcessResult::End::signalled) << ended.stdout.toStdString();
        ASSERT_EQ(ended.status, SIGKILL);

        const QByteArray found = contents(target);
        EXPECT_TRUE(found == oldBytes || found == newBytes) << "a torn file of " << found.size() << " bytes";
        EXPECT_EQ(found == newBytes, row.newVisible);
        EXPECT_EQ(modeOf(target), mode_t(0750));
        // A kill before the rename may leave its temporary; the next save still goes through.
        Testing::runSync(FileDocument::write(QStringLiteral("after"), target, dir.path()), 30s);
        EXPECT_EQ(contents(target), "after");
        static const QRegularExpression temporary(QStringLiteral("^\\.quib-save-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"));
        // A hidden temporary with a UUID in its name may stand beside the target, but nothing
        // else.
        for (const QString &name : entries(dir.path()))
            EXPECT_TRUE(name == "big.txt" || temporary.match(name).hasMatch()) << name.toStdString();
    }
}

}
