/*
 * Tests the socket through which a later start of the program reaches a running one, playing both
 * sides in one process: an InstanceChannel listens on the test thread while ask runs on a helper
 * thread. Both sides derive the socket path from environment variables, so the tests steer them by
 * changing XDG_RUNTIME_DIR or DISPLAY. An ask succeeds only once listen has, and only while the
 * test thread keeps its event loop turning. The last test leaves sockets aside and checks how a
 * place is worked out from a list of variables and compared with another.
 */
#include "Platform/InstanceChannel.h"
#include "Platform/Paths.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace InstanceChannelTests {

namespace {

// The later start asks from a thread of its own, as it would from its own process, while
// this thread's event loop runs the instance's side.
bool askFromAnotherStart(InstanceChannel::Request request)
{
    // Holds -1 while the question is open, then 0 or 1, so a refusal ends the wait below just as
    // an acceptance does.
    std::atomic<int> answer{-1};
    std::thread start([&] { answer = InstanceChannel::ask(request) ? 1 : 0; });
    // Must come before the join: joining first would block the event loop that has to answer the
    // helper thread.
    Testing::pumpUntil([&] { return answer >= 0; });
    start.join();
    return answer == 1;
}

}

TEST(InstanceChannel, ALaterStartReachesTheRunningInstance)
{
    EXPECT_FALSE(askFromAnotherStart(InstanceChannel::Request::reopen)) << "nobody listens yet";

    InstanceChannel channel;
    ASSERT_TRUE(channel.listen());
    QSignalSpy reopened(&channel, &InstanceChannel::reopenRequested);
    // An autostart is answered with true as well, so true means that an instance is there, not
    // that it was asked to reopen.
    EXPECT_TRUE(askFromAnotherStart(InstanceChannel::Request::autostart));
    // Handles what is still queued, so that the zero below cannot merely mean a signal not yet
    // delivered.
    Testing::drain();
    EXPECT_EQ(reopened.count(), 0) << "a start at login asks nothing of the running instance";
    EXPECT_TRUE(askFromAnotherStart(InstanceChannel::Request::reopen));
    EXPECT_TRUE(Testing::pumpUntil([&] { return reopened.count() == 1; }));

    // Anything else said at the door is dropped without an answer.
    QLocalSocket stranger;
    stranger.connectToServer(InstanceChannel::socketPath());
    ASSERT_TRUE(stranger.waitForConnected(2000));
    stranger.write("quit\n");
    // The test never closes this socket itself, so the state changes only when the channel's side
    // hangs up.
    EXPECT_TRUE(Testing::pumpUntil([&] { return stranger.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(stranger.readAll(), QByteArray());
    Testing::drain();
    // Still the 1 from the reopen above: the stranger's line was not taken for a request.
    EXPECT_EQ(reopened.count(), 1);
}

TEST(InstanceChannel, ASocketLeftByAnEndedInstanceIsReplaced)
{
    // A bound socket whose owner is gone: connecting to it is refused.
    const QByteArray path = QFile::encodeName(InstanceChannel::socketPath());
    ::unlink(path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address supplies the ending NUL, which requires the path to be shorter than
    // sun_path.
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    // bind creates the socket file and fails if the path exists, hence the unlink above. Closing
    // the descriptor leaves the file behind, which gives the leftover this test needs.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);

    EXPECT_FALSE(askFromAnotherStart(InstanceChannel::Request::reopen));
    InstanceChannel channel;
    ASSERT_TRUE(channel.listen());
    EXPECT_TRUE(askFromAnotherStart(InstanceChannel::Request::reopen));
}

TEST(InstanceChannel, NoDoorWithoutAPrivateRuntimeFolder)
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const QString open = Paths::home() + QStringLiteral("/shared-runtime");
    ASSERT_TRUE(QDir().mkpath(open));
    // Mode 0705: the owner has full access, but others may read and enter. That alone makes
    // socketPath return an empty path, and listen and ask then both report false.
    QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadOther | QFileDevice::ExeOther);
    qputenv("XDG_RUNTIME_DIR", open.toUtf8());
    EXPECT_EQ(InstanceChannel::socketPath(), QString());
    InstanceChannel channel;
    EXPECT_FALSE(channel.listen());
    EXPECT_FALSE(InstanceChannel::ask(InstanceChannel::Request::reopen));
    qputenv("XDG_RUNTIME_DIR", saved);
}

// Copies of one session share a door; a copy on another display has its own, in the same
// runtime folder, and reaches nobody else's.
TEST(InstanceChannel, EachDisplayHasADoorOfItsOwn)
{
    const QByteArray saved = qgetenv("DISPLAY");
    // A failed ASSERT returns from the test at once, so the variable is put back by a guard that
    // runs on that way out too.
    const auto restore = qScopeGuard([&saved] { qputenv("DISPLAY", saved); });
    qputenv("DISPLAY", ":41");
    InstanceChannel channel;
    ASSERT_TRUE(channel.listen());
    EXPECT_TRUE(askFromAnotherStart(InstanceChannel::Request::autostart));
    // The screen number does not count: ":41.1" leads to the socket opened for ":41".
    qputenv("DISPLAY", ":41.1");
    EXPECT_TRUE(askFromAnotherStart(InstanceChannel::Request::autostart)) << "another screen of the display";
    // The channel goes on listening for ":41" meanwhile. Even the same number on another host,
    // "remote:41", must lead elsewhere.
    for (const char *other : {":42", "", "remote:41"}) {
        qputenv("DISPLAY", other);
        EXPECT_FALSE(askFromAnotherStart(InstanceChannel::Request::autostart)) << other;
    }

    const QString folder = Paths::runtimeDirectory();
    struct Case
    {
        const char *display;
        QString socket;
    };
    // An empty display adds nothing to the name. Otherwise unsuitable characters are
    // percent-encoded, so "a b/c:1" becomes "a%20b%2Fc:1" and its slash cannot lead into a
    // subfolder.
    const QList<Case> cases = {
        {"", "quibcrest.socket"},
        {":0", "quibcrest-:0.socket"},
        {"localhost:10", "quibcrest-localhost:10.socket"},
        {"a b/c:1", "quibcrest-a%20b%2Fc:1.socket"},
        {"a-very-long-host-name.example.org:1", QString()},
    };
    for (const Case &c : cases) {
        const QString path = InstanceChannel::socketPath({folder, QString::fromLatin1(c.display)});
        // An empty expectation leaves the exact name open; the folder and length checks below
        // still apply. Length matters because a Unix socket address has room for a short path
        // only.
        if (!c.socket.isEmpty()) {
            EXPECT_EQ(path, folder + "/" + c.socket) << c.display;
        }
        EXPECT_EQ(QFileInfo(path).path(), folder) << c.display;
        EXPECT_LT(QFileInfo(path).fileName().size(), 60) << c.display;
    }
    EXPECT_EQ(InstanceChannel::socketPath({QString(), ":0"}), QString());
}

TEST(InstanceChannel, APlaceComesFromTheVariablesAProcessWasStartedWith)
{
    struct Case
    {
        const char *what;
        QByteArrayList environment;
        InstanceChannel::Place place;
    };
    // The runtime folder comes from XDG_RUNTIME_DIR, else from TMPDIR, else from /tmp; the last
    // two get "quibcrest-" and the number passed to of. So "/var/tmp//" and 5 give
    // "/var/tmp/quibcrest-5". Trailing slashes and the screen in ":0.0" are dropped, and an entry
    // without "=" sets nothing.
    const QList<Case> cases = {
        {"the session's runtime folder", {"XDG_RUNTIME_DIR=/run/user/5/", "DISPLAY=:0.0", "TMPDIR=/var/tmp"},
         {"/run/user/5", ":0"}},
        {"none: a folder of the program's own", {"TMPDIR=/var/tmp//", "DISPLAY=host:3"}, {"/var/tmp/quibcrest-5", "host:3"}},
        {"nothing at all", {}, {"/tmp/quibcrest-5", ""}},
        {"relative names count for nothing", {"XDG_RUNTIME_DIR=run", "TMPDIR=tmp"}, {"/tmp/quibcrest-5", ""}},
        {"only whole names", {"XDG_RUNTIME_DIRS=/elsewhere", "MY_DISPLAY=:9", "DISPLAY"}, {"/tmp/quibcrest-5", ""}},
    };
    for (const Case &c : cases) {
        const InstanceChannel::Place place = InstanceChannel::of(c.environment, 5);
        EXPECT_EQ(place.runtimeDirectory, c.place.runtimeDirectory) << c.what;
        EXPECT_EQ(place.display, c.place.display) << c.what;
    }

    // A place is the same as another when the folders are one, however each is named.
    const QString folder = Paths::runtimeDirectory();
    QTemporaryDir links, other;
    // The link gives one folder a second name, which a comparison of the path texts alone would
    // take for another folder.
    ASSERT_TRUE(QFile::link(folder, links.filePath("runtime")));
    const InstanceChannel::Place here{folder, ":0"};
    EXPECT_TRUE(here.isSameAs({links.filePath("runtime/"), ":0"}));
    EXPECT_TRUE(here.isSameAs({folder + "/.", ":0"}));
    EXPECT_FALSE(here.isSameAs({other.path(), ":0"}));
    EXPECT_FALSE(here.isSameAs({folder, ":1"}));
    EXPECT_FALSE(here.isSameAs({folder + "/missing", ":0"}));
    // Two places without a folder are not the same, even with equal displays.
    EXPECT_FALSE((InstanceChannel::Place{QString(), ":0"}).isSameAs({QString(), ":0"}));
}

} // namespace InstanceChannelTests
