#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <type_traits>
#include <unistd.h>

// What another tool's file can be replaced by: a named pipe, a link. And the safety net that
// keeps a reader which blocks on a pipe from hanging the suite.
namespace Testing {

inline void makeFifo(const QString &path)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

// Opens each pipe once for writing and closes it again: an open waiting for a writer returns,
// and a read waiting on the pipe sees its end. A pipe nobody reads is left as it is.
inline void releasePipes(const QStringList &pipes)
{
    for (const QString &pipe : pipes) {
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
}

// Releases the pipes when it goes, so that a background read stuck on one ends with the test.
class PipeRelease
{
public:
    explicit PipeRelease(QStringList pipes)
        : m_pipes(std::move(pipes))
    {
    }
    ~PipeRelease() { releasePipes(m_pipes); }
    PipeRelease(const PipeRelease &) = delete;
    PipeRelease &operator=(const PipeRelease &) = delete;

private:
    QStringList m_pipes;
};

// Runs `work` on a thread of its own and gives its result; absent when it was still waiting
// after a grace far beyond any real read, which only a read blocked on one of the pipes does.
// The pipes are then released so that the thread ends and the test fails instead of hanging.
// A safety net, not a measure of time.
template <typename F>
std::optional<std::invoke_result_t<F &>> withoutBlocking(const QStringList &pipes, F work)
{
    using Result = std::invoke_result_t<F &>;
    std::packaged_task<Result()> task(std::move(work));
    std::future<Result> result = task.get_future();
    std::thread thread(std::move(task));
    const bool returned = result.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        releasePipes(pipes);
    thread.join();
    if (!returned)
        return std::nullopt;
    return result.get();
}

}
