// Copies of the built program, each in a scratch home, offscreen, with the runtime folder and
// display the test gives it: copies of two sessions both run; a later start of one session
// settles with that session's copy alone.

#include "Platform/InstanceChannel.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace ProgramCopiesTests {

using namespace std::chrono_literals;

namespace {

// A loaded machine may take long to start a program that builds its whole window.
constexpr auto startLimit = 90s;

// One session: a runtime folder of its own and a display name (the copies draw offscreen, so
// no display is reached).
struct Session
{
    QTemporaryDir folder;
    QString display;

    explicit Session(QString name) : display(std::move(name))
    {
        QDir().mkpath(runtime());
        QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString runtime() const { return folder.filePath(QStringLiteral("runtime")); }
    InstanceChannel::Place place() const { return {runtime(), display}; }
    // Whether the session's copy answers at its door.
    bool answers() const { return InstanceChannel::ask(InstanceChannel::Request::autostart, 5s, place()); }
};

// The program, started by the user in a session, in a home of its own; ended at the end.
class Copy
{
public:
    Copy(const Session &session, const QString &name)
    {
        const QString home = session.folder.filePath(name);
        QDir().mkpath(home);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QUIBCREST_UNDER_TEST"));
        environment.remove(QStringLiteral("QUIBCREST_DEMO"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), session.runtime());
        environment.insert(QStringLiteral("DISPLAY"), session.display);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(home + QStringLiteral("/log.txt"));
        m_log = home + QStringLiteral("/log.txt");
        m_process.start(QStringLiteral(QUIBCREST_PROGRAM_FILE), QStringList());
        m_process.waitForStarted(30000);
    }
    Copy(const Copy &) = delete;
    Copy &operator=(const Copy &) = delete;
    ~Copy()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(30000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // The exit code once it ended by itself within the limit.
    std::optional<int> waitForExit(std::chrono::milliseconds limit)
    {
        if (!Testing::pumpUntil([this] { return m_process.state() == QProcess::NotRunning; }, limit))
            return std::nullopt;
        return m_process.exitStatus() == QProcess::NormalExit ? std::optional(m_process.exitCode()) : std::nullopt;
    }
    QString log() const
    {
        QFile file(m_log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QProcess m_process;
    QString m_log;
};

bool waitUntilAnswering(const Session &session, const Copy &copy)
{
    return Testing::pumpUntil([&] { return !copy.isRunning() || session.answers(); }, startLimit) && copy.isRunning();
}

} // namespace

TEST(ProgramCopies, CopiesOfTwoSessionsBothRunAndALaterStartSettlesWithItsOwnSession)
{
    const Session other(QStringLiteral(":91")), mine(QStringLiteral(":92"));
    // The other session's copy is the older one: a start elsewhere must not take it for its own.
    Copy elsewhere(other, QStringLiteral("elsewhere"));
    ASSERT_TRUE(waitUntilAnswering(other, elsewhere)) << elsewhere.log().toStdString();
    Copy running(mine, QStringLiteral("running"));
    ASSERT_TRUE(waitUntilAnswering(mine, running)) << running.log().toStdString();
    EXPECT_FALSE(running.log().contains(QStringLiteral("retiring"))) << running.log().toStdString();
    EXPECT_FALSE(running.log().contains(QStringLiteral("the running instance is busy"))) << running.log().toStdString();
    EXPECT_TRUE(other.answers()) << elsewhere.log().toStdString();

    // A later start in this session is handed to its copy and leaves; the other stays alone.
    Copy later(mine, QStringLiteral("later"));
    EXPECT_EQ(later.waitForExit(startLimit), 0) << later.log().toStdString();
    EXPECT_TRUE(later.log().contains(QStringLiteral("already running: asked it to reopen"))) << later.log().toStdString();
    EXPECT_TRUE(mine.answers());
    EXPECT_TRUE(other.answers());
    EXPECT_TRUE(running.isRunning());
    EXPECT_TRUE(elsewhere.isRunning());
}

} // namespace ProgramCopiesTests
