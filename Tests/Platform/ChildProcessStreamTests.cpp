#include "Platform/ChildProcess.h"
#include "Platform/FileDescriptor.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace ChildProcessStreamTests {

// A server's way of running: its input a pipe the caller goes on writing to, its output only
// streamed, no time limit; it ends when its input does.
TEST(ChildProcessStream, AChildReadsTheCallersPipeAndStreamsItsOutputWithoutKeepingIt)
{
    const QString cat = QStandardPaths::findExecutable(QStringLiteral("cat"));
    ASSERT_FALSE(cat.isEmpty());
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    FileDescriptor readEnd(fds[0]);
    FileDescriptor writeEnd(fds[1]);

    std::mutex lock;
    QByteArray streamed;
    ChildProcessSpec spec;
    spec.path = cat;
    spec.inputDescriptor = readEnd.get();
    spec.keepsOutput = false;
    spec.timeLimited = false;
    spec.timeLimit = std::chrono::milliseconds(1); // no limit: never applies
    spec.onOutput = [&](ChildProcessSpec::Stream stream, const QByteArray &chunk) {
        if (stream == ChildProcessSpec::Stream::standardOutput) {
            const std::lock_guard guard(lock);
            streamed.append(chunk);
        }
    };
    std::unique_ptr<ChildProcess> child = ChildProcess::start(spec);
    readEnd.reset();
    ChildProcessResult result;
    std::thread waiter([&] { result = child->wait(); });
    for (const char *line : {"first\n", "second\n"}) {
        ASSERT_GT(::write(writeEnd.get(), line, strlen(line)), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // past the 1 ms a limit would allow
    }
    writeEnd.reset();
    waiter.join();
    EXPECT_EQ(result.end, ChildProcessResult::End::exited);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.stdout.isEmpty());
    const std::lock_guard guard(lock);
    EXPECT_EQ(streamed, QByteArray("first\nsecond\n"));
}

} // namespace ChildProcessStreamTests
