#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

// What to start: an executable path (never through a shell), its arguments and the whole
// environment it gets. It has a constructor, so it can be built inside a co_await expression.
struct ChildProcessSpec
{
    ChildProcessSpec() {}

    QString path;
    QStringList arguments;
    QString workingDirectory; // empty: the application's own
    QMap<QString, QString> environment;
    // Fed to standard input, which is then closed; absent: standard input is the null device.
    std::optional<QByteArray> input;
    // False: standard output and error go to the null device.
    bool capturesOutput = true;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
    // Between SIGTERM and SIGKILL.
    std::chrono::milliseconds killGrace = std::chrono::seconds(5);
    // Standard output and error together.
    qint64 outputLimit = 64 * 1024 * 1024;
};

struct ChildProcessResult
{
    enum class End {
        exited,        // status is the exit status
        signalled,     // status is the signal
        timedOut,
        tooMuchOutput,
        unknown,       // reaped elsewhere (SIGCHLD ignored, say)
    };

    End end = End::unknown;
    int status = 0;
    QByteArray stdout;
    QByteArray stderr;
};

// A child process in a process group of its own, started with posix_spawn and default signal
// dispositions, held through a pidfd. The application's only way of starting a process.
//
// At the time limit the whole group gets SIGTERM, then SIGKILL after the kill grace. Output
// beyond the limit gets the group SIGTERM at once and SIGKILL after the grace. Once the child
// has exited, its output is awaited for at most 2 s more; then whatever is left of its group
// (a background child that holds the pipes or was simply left behind) is killed. The child is
// reaped last, so its group id cannot be reused while the group is being signalled.
class ChildProcess
{
public:
    // Starts it on the calling thread; throws std::system_error when the system refuses.
    static std::unique_ptr<ChildProcess> start(const ChildProcessSpec &spec);
    ~ChildProcess();

    qint64 pid() const;
    // Blocks the calling thread (any thread, once) until the child has ended and is reaped.
    ChildProcessResult wait();

private:
    class Run;
    explicit ChildProcess(std::unique_ptr<Run> run);
    std::unique_ptr<Run> m_run;
};
