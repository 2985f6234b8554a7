/*
 * Checks how a sound name is resolved to a file, listed, labelled and played. Playing runs from
 * the name through the sound folders and the theme to a file, then to a voice made by the current
 * factory; a voice that fails can lead on to the theme's file for the same name. VoiceRecorder
 * supplies the factory in most playing tests and notes what happened without making a sound, while
 * one test runs the real player in a child process. Folders and factory are process-wide settings,
 * so the fixture clears them after each test.
 */
#include "Sound/SessionChime.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Installed.h"
#include "TestSupport/Printers.h"
#include "TestSupport/UsageLogCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace SessionChimeTests {

using SessionChime::Folders;
using SessionChime::VoiceFailed;

namespace {

// Makes recording voices: which files were opened, started and ended, in order.
class VoiceRecorder
{
public:
    // Paths in the order of the events. `made` and `failures` grow together, so index 2 in both is
    // the third voice; a refused path enters neither.
    QStringList made, started, ended;
    QList<VoiceFailed> failures; // one per voice made, to fail it later
    QSet<QString> unopenable;    // paths whose voice cannot be made
    bool starts = true;

    // The returned function keeps a pointer to this recorder, which must therefore outlive its
    // use; the fixture removes the factory before the recorder is destroyed.
    SessionChime::VoiceFactory factory()
    {
        return [this](const QString &path, VoiceFailed failed, QString &error) -> std::unique_ptr<SessionChime::Voice> {
            if (unopenable.contains(path)) {
                error = QStringLiteral("Permission denied");
                return nullptr;
            }
            made.append(path);
            // Kept apart from the voice, so a test can report a failure even after that voice has
            // ended.
            failures.append(std::move(failed));
            return std::make_unique<Voice>(*this, path);
        };
    }

private:
    class Voice final : public SessionChime::Voice
    {
    public:
        Voice(VoiceRecorder &recorder, QString path) : m_recorder(recorder), m_path(std::move(path)) {}
        // The voice is handed over as a unique_ptr, so its new owner ends the sound by destroying
        // it; `ended` records that moment.
        ~Voice() override { m_recorder.ended.append(m_path); }
        bool start() override
        {
            m_recorder.started.append(m_path);
            return m_recorder.starts;
        }

    private:
        VoiceRecorder &m_recorder;
        QString m_path;
    };
};

class SessionChimeTest : public ::testing::Test
{
protected:
    QTemporaryDir root;
    Folders folders{{root.filePath("user"), root.filePath("machine")}, root.filePath("theme")};
    VoiceRecorder voices;

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char *folder : {"user", "machine", "theme"})
            ASSERT_TRUE(QDir(root.path()).mkpath(folder));
    }
    void TearDown() override
    {
        SessionChime::setVoiceFactory({});
        SessionChime::setFolders(std::nullopt);
    }

    // Creates an empty file, which is enough because the recorder does not read it. The returned
    // path starts from the same root as `folders`, so it can be compared with the recorded ones.
    QString touch(const QString &relative)
    {
        const QString path = root.filePath(relative);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        return path;
    }
    // Plays through the recorder over the test's folders.
    void useRecorder()
    {
        SessionChime::setFolders(folders);
        SessionChime::setVoiceFactory(voices.factory());
    }
};
}

TEST(SessionChimeLookup, FindsANameInFolderOrderThenExtensionOrderThenTheTheme)
{
    struct Row
    {
        const char *name;
        QStringList files;
        const char *expected; // relative to the root; null for none
    };
    // Folder order comes first: user/Glass.wav wins over machine/Glass.aiff. Within one folder the
    // extension decides, so Chord.aiff wins over Chord.aif and Chord.caf. The case of the
    // extension does not matter, as Chord.AIFF shows, but that of the name does: glass finds
    // nothing. Glass and Funk reach the theme under other file names, complete.oga and
    // dialog-warning.oga.
    const Row rows[] = {
        {"Glass", {"user/Glass.wav", "machine/Glass.aiff", "theme/complete.oga"}, "user/Glass.wav"},
        {"Glass", {"machine/Glass.oga", "theme/complete.oga"}, "machine/Glass.oga"},
        {"Chord", {"user/Chord.caf", "user/Chord.aiff", "user/Chord.aif"}, "user/Chord.aiff"},
        {"Chord", {"user/Chord.ogg", "user/Chord.wav"}, "user/Chord.wav"},
        {"Chord", {"user/Chord.AIFF"}, "user/Chord.AIFF"},
        {"Chord", {"user/Chord.mp3", "user/Chord"}, nullptr},
        {"Funk", {"theme/dialog-warning.oga"}, "theme/dialog-warning.oga"},
        {"Glass", {}, nullptr},                                  // theme file missing
        {"complete", {"theme/complete.oga"}, nullptr},           // theme files go by their system name only
        {"glass", {"theme/complete.oga"}, nullptr},              // names are exact
        {"", {"user/.wav"}, nullptr},
        {"../theme/complete", {"theme/complete.oga"}, nullptr},  // one path component only
        {"Nope", {"user/Glass.wav"}, nullptr},
    };
    for (const Row &row : rows) {
        // A new folder per row keeps the files of earlier rows from being found.
        QTemporaryDir here;
        const Folders inHere{{here.filePath("user"), here.filePath("machine")}, here.filePath("theme")};
        for (const char *folder : {"user", "machine", "theme"})
            ASSERT_TRUE(QDir(here.path()).mkpath(folder));
        for (const QString &file : row.files)
            ASSERT_TRUE(QFile(here.filePath(file)).open(QIODevice::WriteOnly)) << file.toStdString();

        const std::optional<QUrl> url = SessionChime::url(row.name, inHere);
        const std::optional<QUrl> expected =
            row.expected ? std::optional(QUrl::fromLocalFile(QFileInfo(here.filePath(row.expected)).absoluteFilePath()))
                         : std::nullopt;
        EXPECT_EQ(url, expected) << row.name << " among " << row.files.join(", ").toStdString();
    }
}

TEST_F(SessionChimeTest, ListsEachNameOnceSortedWithoutCaseAndOnlyAcceptedFormats)
{
    for (const char *file : {"user/Glass.wav", "user/zap.AIFF", "user/song.mp3", "user/Alpha.wav", "user/notes",
                             "machine/Glass.aiff", "machine/beta.caf", "machine/beta.m4a", "theme/complete.oga",
                             "theme/dialog-warning.oga", "theme/bell.oga.txt"})
        touch(file);
    ASSERT_TRUE(QDir(root.path()).mkpath("user/folder.wav")); // a folder is not a sound

    // Glass occurs in two folders and in the theme, beta with two extensions, yet each appears
    // once. Funk comes from dialog-warning.oga. Ignoring case puts beta before Funk; a
    // case-sensitive comparison would put it after Glass.
    EXPECT_EQ(SessionChime::available(folders), (QStringList{"Alpha", "beta", "Funk", "Glass", "zap"}));
}

TEST_F(SessionChimeTest, MissingFoldersListNothing)
{
    const Folders nowhere{{root.filePath("none"), root.filePath("neither")}, root.filePath("no-theme")};
    EXPECT_TRUE(SessionChime::available(nowhere).isEmpty());
}

TEST(SessionChimeTable, EveryNameStandsForADistinctFileOfTheInstalledTheme)
{
    const Folders standard = Folders::standard();
    // Sets drop duplicates, so sizes equal to the table's length prove that no name or file occurs
    // twice.
    QSet<QString> names, files;
    for (const SessionChime::ThemeSound &sound : SessionChime::themeSounds) {
        names.insert(sound.name);
        files.insert(sound.file);
    }
    EXPECT_EQ(names.size(), std::size(SessionChime::themeSounds));
    EXPECT_EQ(files.size(), std::size(SessionChime::themeSounds));
    QUIB_SKIP_UNLESS_INSTALLED(QFileInfo(standard.theme).isDir(), "the freedesktop sound theme (package sound-theme-freedesktop)");

    for (const SessionChime::ThemeSound &sound : SessionChime::themeSounds)
        EXPECT_TRUE(QFileInfo(standard.theme + '/' + sound.file).isFile()) << sound.file;
    // The defaults of the sound settings.
    EXPECT_EQ(SessionChime::url("Glass"), QUrl::fromLocalFile(standard.theme + "/complete.oga"));
    EXPECT_EQ(SessionChime::url("Funk"), QUrl::fromLocalFile(standard.theme + "/dialog-warning.oga"));
    const QStringList available = SessionChime::available();
    for (const SessionChime::ThemeSound &sound : SessionChime::themeSounds)
        EXPECT_TRUE(available.contains(sound.name)) << sound.name;
    EXPECT_FALSE(available.contains("complete"));
}

TEST_F(SessionChimeTest, PlayingStartsTheFileAndASecondSoundEndsTheFirst)
{
    const QString glass = touch("user/Glass.wav");
    const QString funk = touch("theme/dialog-warning.oga");
    useRecorder();
    Testing::UsageLogCapture log;

    EXPECT_TRUE(SessionChime::play("Glass"));
    EXPECT_EQ(voices.started, QStringList{glass});
    EXPECT_TRUE(voices.ended.isEmpty()); // still playing after play returned

    EXPECT_TRUE(SessionChime::play("Funk"));
    EXPECT_EQ(voices.started, (QStringList{glass, funk}));
    EXPECT_EQ(voices.ended, QStringList{glass});
    EXPECT_EQ(log.lines(QtDebugMsg), (QStringList{"chime Glass: true", "chime Funk: true"}));
}

TEST_F(SessionChimeTest, AnEmptyOrUnknownNamePlaysNothingAndLogsAnError)
{
    touch("user/Glass.wav");
    useRecorder();
    for (const char *name : {"", "Nope"}) {
        Testing::UsageLogCapture log;
        EXPECT_FALSE(SessionChime::play(name)) << name;
        EXPECT_EQ(log.lines(QtCriticalMsg), QStringList{QString("no sound file named ") + name});
    }
    // No path is unopenable here, so an empty list means the factory was not called.
    EXPECT_TRUE(voices.made.isEmpty());
}

TEST_F(SessionChimeTest, AFileThatCannotBeOpenedFallsBackToTheSystemSoundOfThatName)
{
    const QString own = touch("user/Glass.wav");
    const QString system = touch("theme/complete.oga");
    const QString chord = touch("user/Chord.wav");
    voices.unopenable = {own, chord};
    useRecorder();
    Testing::UsageLogCapture log;

    EXPECT_TRUE(SessionChime::play("Glass"));
    EXPECT_EQ(voices.started, QStringList{system});
    // play reports success because the theme file started, yet the failure of the first file is
    // still logged with the factory's error text.
    EXPECT_EQ(log.lines(QtCriticalMsg), QStringList{"chime Glass failed: Permission denied"});

    // No system sound of that name: nothing plays.
    EXPECT_FALSE(SessionChime::play("Chord"));
    EXPECT_EQ(voices.started, QStringList{system});
}

TEST_F(SessionChimeTest, TheSystemSoundThatCannotBeOpenedIsNotTriedTwice)
{
    const QString system = touch("theme/complete.oga");
    voices.unopenable = {system};
    useRecorder();
    EXPECT_FALSE(SessionChime::play("Glass"));
    EXPECT_TRUE(voices.made.isEmpty());
}

TEST_F(SessionChimeTest, AFileFoundUndecodableLaterFallsBackUnlessAnotherSoundStartedMeanwhile)
{
    const QString own = touch("user/Glass.wav");
    const QString system = touch("theme/complete.oga");
    const QString ping = touch("user/Ping.wav");
    // The voices are numbered as they are made: 0 is the own Glass, 1 the theme file, 2 the own
    // Glass again, 3 Ping. Their failure callbacks are called by hand after play has returned,
    // like a decoding error that turns up late.
    useRecorder();
    Testing::UsageLogCapture log;

    ASSERT_TRUE(SessionChime::play("Glass"));
    voices.failures.at(0)("Could not decode");
    EXPECT_EQ(voices.started, (QStringList{own, system}));
    EXPECT_EQ(log.lines(QtCriticalMsg), QStringList{"chime Glass failed: Could not decode"});

    // The system sound failing too ends there.
    voices.failures.at(1)("Could not decode");
    EXPECT_EQ(voices.started, (QStringList{own, system}));

    // A failure of a sound already replaced changes nothing.
    ASSERT_TRUE(SessionChime::play("Glass"));
    ASSERT_TRUE(SessionChime::play("Ping"));
    // Voice 2 was ended by Ping, so its late report must neither start the theme file nor stop
    // Ping.
    voices.failures.at(2)("Could not decode");
    EXPECT_EQ(voices.started, (QStringList{own, system, own, ping}));
    EXPECT_EQ(voices.ended.last(), own);
}

TEST_F(SessionChimeTest, APlayerThatDoesNotStartReportsFalseWithoutAnErrorOrFallback)
{
    const QString own = touch("user/Glass.wav");
    touch("theme/complete.oga");
    voices.starts = false; // as with no audio output
    useRecorder();
    Testing::UsageLogCapture log;

    EXPECT_FALSE(SessionChime::play("Glass"));
    // Unlike a failure to open or decode, a voice that does not start does not lead to the theme
    // file, although one exists here.
    EXPECT_EQ(voices.started, QStringList{own});
    EXPECT_TRUE(log.lines(QtCriticalMsg).isEmpty());
    EXPECT_EQ(log.lines(QtDebugMsg), QStringList{"chime Glass: false"});
}

namespace {

// Sets environment variables for the life of a scope.
class EnvironmentScope
{
public:
    // Notes the old value before overwriting it. The name is kept as a pointer, so it must outlive
    // this object, as string literals do.
    void set(const char *name, const QByteArray &value)
    {
        m_previous.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv(name, value);
    }
    ~EnvironmentScope()
    {
        // Goes backwards so that a variable set twice ends with its original value: set to a, then
        // to b, it returns to a and then to what it was before.
        for (auto it = m_previous.crbegin(); it != m_previous.crend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Previous
    {
        const char *name;
        // Tells a variable that was unset from one set to an empty value; qgetenv gives an empty
        // result for both.
        bool wasSet;
        QByteArray value;
    };
    QList<Previous> m_previous;
};

// In the child process: plays twice through the real player and ends with 0 when the failure
// to find an output was logged at most once and nothing else went wrong.
[[noreturn]] void playTwiceThenExit(const Folders &folders)
{
    SessionChime::setFolders(folders);
    Testing::UsageLogCapture log;
    SessionChime::play("Glass");
    // Both waits are bounded at 20 seconds; one that returns false makes the child fail.
    const bool settled = SessionChime::waitForPlayer(std::chrono::seconds(20));
    SessionChime::play("Glass");
    const bool settledAgain = SessionChime::waitForPlayer(std::chrono::seconds(20));
    QCoreApplication::processEvents();
    const int failures = int(log.lines(QtWarningMsg).filter("no sound output").size());
    // The library itself, loaded with the first sound, is there: only the output is missing.
    const bool loaded = log.lines(QtWarningMsg).filter("cannot be loaded").isEmpty();
    // Zero missing-output messages are accepted as well as one, but two would mean that the second
    // play reported the failure again.
    const bool ok = settled && settledAgain && failures <= 1 && loaded && log.lines(QtCriticalMsg).isEmpty();
    if (!ok)
        fprintf(stderr, "settled %d %d, %d failures logged, library loaded %d, errors: %s\n", settled, settledAgain,
                failures, loaded, qPrintable(log.lines(QtCriticalMsg).join("; ")));
    // _exit runs no destructors and does not flush stdio, so the message is flushed by hand. Any
    // code but 0 fails the parent's check.
    fflush(stderr);
    _exit(ok ? 0 : 3);
}

}

TEST_F(SessionChimeTest, TheRealPlayerSurvivesAMachineWithoutSoundPluginsOrDevice)
{
    // Copying doubles as the installation check: it fails when the theme file is absent, and the
    // test is skipped. The copy lets Glass be found within the fixture's own folders.
    QUIB_SKIP_UNLESS_INSTALLED(QFile::copy(Folders::standard().theme + "/complete.oga", root.filePath("theme/complete.oga")),
                               "the freedesktop sound theme (package sound-theme-freedesktop)");
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    ASSERT_TRUE(QDir(scratch.path()).mkpath("no-plugins"));
    QFile emptyAlsaConfig(scratch.filePath("asound.conf"));
    ASSERT_TRUE(emptyAlsaConfig.open(QIODevice::WriteOnly));
    emptyAlsaConfig.close();

    // Declared after `scratch`, so the variables are restored before the folder they point into is
    // deleted.
    EnvironmentScope environment;
    // GStreamer with its core elements only, as on a machine without its base plugins.
    environment.set("GST_PLUGIN_SYSTEM_PATH_1_0", QFile::encodeName(scratch.filePath("no-plugins")));
    environment.set("GST_PLUGIN_PATH_1_0", QFile::encodeName(scratch.filePath("no-plugins")));
    // A registry file of its own keeps GStreamer from using plugins remembered in the user's
    // cache, and from overwriting that cache.
    environment.set("GST_REGISTRY_1_0", QFile::encodeName(scratch.filePath("registry.bin")));
    environment.set("GST_REGISTRY", QFile::encodeName(scratch.filePath("registry.bin")));
    // No sound device and no sound server, even on a machine that has them.
    environment.set("ALSA_CONFIG_PATH", QFile::encodeName(emptyAlsaConfig.fileName()));
    environment.set("PULSE_SERVER", QFile::encodeName("unix:" + scratch.filePath("no-server")));
    environment.set("PULSE_CLIENTCONFIG", QFile::encodeName(scratch.filePath("no-client.conf")));

    // A child process of its own (the test program started again), so that a crash fails this
    // test instead of ending the run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs this test again in the child up to this statement, SetUp and the
    // variables above included, so `folders` there belongs to the child's own fixture. The empty
    // pattern accepts any error output; only the exit code decides.
    EXPECT_EXIT(playTwiceThenExit(folders), ::testing::ExitedWithCode(0), "");
}

TEST(SessionChime, SystemSoundsHaveReadableNamesInTheApplicationLanguage)
{
    // No sound folders and a theme path that does not exist, so the labels have to come without
    // any sound file being found.
    const SessionChime::Folders folders{{}, QStringLiteral("/nonexistent")};
    QSet<QString> labels;
    for (const SessionChime::ThemeSound &sound : SessionChime::themeSounds) {
        const QString label = SessionChime::label(QString::fromLatin1(sound.name), folders);
        EXPECT_EQ(label, QString::fromLatin1(sound.label));
        EXPECT_NE(label, QString::fromLatin1(sound.name));
        EXPECT_FALSE(QString::fromLatin1(sound.label).contains(u'-')) << "not a file name: " << sound.label;
        labels.insert(label);
    }
    EXPECT_EQ(labels.size(), qsizetype(std::size(SessionChime::themeSounds))) << "no two alike";
    EXPECT_EQ(SessionChime::label("beep", folders), "beep");
    // Takes effect from here, after the comparisons with the table's own labels; the label follows
    // the language in force at the time of the call.
    Testing::AppLanguageScope german(QStringLiteral("de"));
    EXPECT_EQ(SessionChime::label("Funk", folders), QStringLiteral("Warnung"));
}

} // namespace SessionChimeTests
