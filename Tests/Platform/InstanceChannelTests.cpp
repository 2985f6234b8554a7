#include "Platform/InstanceChannel.h"
#include "Platform/Paths.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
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
    std::atomic<int> answer{-1};
    std::thread start([&] { answer = InstanceChannel::ask(request) ? 1 : 0; });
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
    EXPECT_TRUE(askFromAnotherStart(InstanceChannel::Request::autostart));
    Testing::drain();
    EXPECT_EQ(reopened.count(), 0) << "a start at login asks nothing of the running instance";
    EXPECT_TRUE(askFromAnotherStart(InstanceChannel::Request::reopen));
    EXPECT_TRUE(Testing::pumpUntil([&] { return reopened.count() == 1; }));

    // Anything else said at the door is dropped without an answer.
    QLocalSocket stranger;
    stranger.connectToServer(InstanceChannel::socketPath());
    ASSERT_TRUE(stranger.waitForConnected(2000));
    stranger.write("quit\n");
    EXPECT_TRUE(Testing::pumpUntil([&] { return stranger.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(stranger.readAll(), QByteArray());
    Testing::drain();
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
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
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
    QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadOther | QFileDevice::ExeOther);
    qputenv("XDG_RUNTIME_DIR", open.toUtf8());
    EXPECT_EQ(InstanceChannel::socketPath(), QString());
    InstanceChannel channel;
    EXPECT_FALSE(channel.listen());
    EXPECT_FALSE(InstanceChannel::ask(InstanceChannel::Request::reopen));
    qputenv("XDG_RUNTIME_DIR", saved);
}

} // namespace InstanceChannelTests
