#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Asks a running child to end, from any thread: its whole group gets SIGTERM, then SIGKILL
// after the kill grace. A request made before the child is waited for ends it at once.
class ChildProcessStop
{
public:
    ChildProcessStop();
    ~ChildProcessStop();
    ChildProcessStop(const ChildProcessStop &) = delete;
    ChildProcessStop &operator=(const ChildProcessStop &) = delete;

    void request();
    bool isRequested() const noexcept { return m_requested.load(); }
    // Readable once requested; for the waiting thread's poll.
    int descriptor() const noexcept { return m_event; }

private:
    std::atomic<bool> m_requested = false;
    int m_event = -1;
};

// What to start: an executable path (never through a shell), its arguments and the whole
// environment it gets. It has a constructor, so it can be built inside a co_await expression.
struct ChildProcessSpec
{
    ChildProcessSpec() {}

    // The application's environment as it was given to us.
    static QMap<QString, QString> applicationEnvironment();

    QString path;
    QStringList arguments;
    QString workingDirectory; // empty: the application's own
    QMap<QString, QString> environment;
    // Fed to standard input, which is then closed; absent: standard input is the null device.
    std::optional<QByteArray> input;
    // Standard input reads from this descriptor instead (the read end of a pipe the caller
    // goes on writing to; the caller closes its own copy once the child is started).
    int inputDescriptor = -1;
    // False: standard output and error go to the null device.
    bool capturesOutput = true;
    // False: output only reaches `onOutput`; it is not kept for the result and has no limit
    // (a server that talks for as long as it runs).
    bool keepsOutput = true;
    // False: the child runs until it ends or is stopped.
    bool timeLimited = true;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
    // Between SIGTERM and SIGKILL.
    std::chrono::milliseconds killGrace = std::chrono::seconds(5);
    // Standard output and error together.
    qint64 outputLimit = 64 * 1024 * 1024;

    enum class Stream { standardOutput, standardError };
    // Told of each piece of output as it arrives, in order, on the thread that waits; only
    // what stays within the output limit (all of which is in the result as well).
    std::function<void(Stream stream, const QByteArray &chunk)> onOutput;
    // Ends the child early; the result is then `cancelled`.
    std::shared_ptr<ChildProcessStop> stop;
    // The kernel kills the child (SIGKILL) once the thread that started it ends, the whole
    // program's end included, even by SIGKILL: start and wait on one thread.
    bool endsWithParent = false;
    // Told the child's pid on the starting thread once the child leads its group, before it
    // runs the program: the program runs only once this returned. A throw ends the child with
    // nothing run, and start() throws it on.
    std::function<void(qint64 pid)> onStarted;
};

struct ChildProcessResult
{
    enum class End {
        exited,        // status is the exit status
        signalled,     // status is the signal
        timedOut,
        tooMuchOutput,
        cancelled,     // ended early through the `stop` it was started with
        unknown,       // reaped elsewhere (SIGCHLD ignored, say)
    };

    End end = End::unknown;
    int status = 0;
    QByteArray stdout;
    QByteArray stderr;
};

// A child process in a process group of its own, started with posix_spawn (with fork, for a
// child that ends with its parent or is told of before it runs) and default signal
// dispositions, held through a pidfd. The application's only way of starting a process.
//
// At the time limit, or when stopped, the whole group gets SIGTERM, then SIGKILL after the
// kill grace. Output beyond the limit gets the group SIGTERM at once and SIGKILL after the
// grace. Once the child has exited, its output is awaited for at most 2 s more; then whatever
// is left of its group (a background child that holds the pipes or was simply left behind) is
// killed. The child is reaped last, so its group id cannot be reused while the group is being
// signalled.
class ChildProcess
{
public:
    // Starts it on the calling thread; throws std::system_error when the system refuses.
    static std::unique_ptr<ChildProcess> start(const ChildProcessSpec &spec);
    // Starts a program that lives on its own (an application the user opens): `spec`'s path,
    // arguments, working directory and environment, standard streams on the null device, in
    // a session (and so a group) of its own, never waited for, signalled or limited. A thread
    // reaps it when it ends, so it never stays a zombie of ours. Returns its pid; throws
    // std::system_error when the system refuses.
    static qint64 startDetached(const ChildProcessSpec &spec);
    // As startDetached, then waits on the calling thread at most `bound` for the program to
    // end: its end (`exited` or `signalled`) when it ended within the bound; absent when it
    // still runs, and it then lives on as a detached one does. Throws std::system_error when
    // the system refuses.
    static std::optional<ChildProcessResult> startDetachedWithin(const ChildProcessSpec &spec,
                                                                 std::chrono::milliseconds bound);
    ~ChildProcess();

    qint64 pid() const;
    // Blocks the calling thread (any thread, once) until the child has ended and is reaped.
    ChildProcessResult wait();

private:
    class Run;
    explicit ChildProcess(std::unique_ptr<Run> run);
    std::unique_ptr<Run> m_run;
};
