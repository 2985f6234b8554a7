#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include "Platform/Cancellation.h"
#include "Platform/ChildProcess.h"

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

class QThreadPool;

// A run of a command-line tool that failed, with one complete sentence for the user.
class SubprocessError : public std::exception
{
public:
    enum class Case {
        notFound,      // the tool is not on the search path
        couldNotStart, // the system refused to start it (missing working directory, bad interpreter…)
        timedOut,
        tooMuchOutput,
        signalled,     // ended by a signal it did not catch
        exited,        // a normal exit with a non-zero status
    };

    static SubprocessError notFound(const QString &name);
    static SubprocessError couldNotStart(const QString &name, const QString &reason);
    static SubprocessError timedOut(const QString &name, qint64 seconds, QString stdout, QString stderr);
    static SubprocessError tooMuchOutput(const QString &name, QString stdout, QString stderr);
    static SubprocessError signalled(const QString &name, int signal, QString stdout, QString stderr);
    static SubprocessError exited(const QString &name, qint32 status, QString stdout, QString stderr);

    Case kind() const noexcept { return m_case; }
    // The runner's own sentence, in the application language.
    const QString &message() const noexcept { return m_message; }
    // What the tool printed before it failed, decoded and trimmed; empty when it never started.
    const QString &stdout() const noexcept { return m_stdout; }
    const QString &stderr() const noexcept { return m_stderr; }
    // Present only for a normal exit with a non-zero status.
    std::optional<qint32> exitCode() const noexcept { return m_exitCode; }
    // The message wins over the tool's own error text (time-out, too much output).
    bool messageFirst() const noexcept { return m_messageFirst; }

    // What the user is shown: the message when it comes first, else the tool's error text
    // when it printed one, else the message; at most 1,200 characters.
    QString errorDescription() const;
    const char *what() const noexcept override { return m_what.c_str(); }

    bool operator==(const SubprocessError &other) const
    {
        return m_case == other.m_case && m_message == other.m_message && m_stdout == other.m_stdout
            && m_stderr == other.m_stderr && m_exitCode == other.m_exitCode && m_messageFirst == other.m_messageFirst;
    }

private:
    SubprocessError(Case c, QString message, QString stdout, QString stderr, std::optional<qint32> exitCode,
                    bool messageFirst);

    Case m_case;
    QString m_message;
    QString m_stdout;
    QString m_stderr;
    std::optional<qint32> m_exitCode;
    bool m_messageFirst;
    std::string m_what;
};

// Runs command-line tools: found with Executables::find, started as a ChildProcess (no
// shell, a process group of its own, the whole group ended at the time-out, the output
// limit, and once the tool has exited) with Executables::environment(), less the variables
// that tie git to one repository (GIT_DIR, GIT_WORK_TREE, GIT_INDEX_FILE and the others
// `git rev-parse --local-env-vars` lists), so no tool's git acts on a repository the application
// was started in. Every way a run can go wrong is a SubprocessError.
namespace Subprocess {

using namespace std::chrono_literals;

struct Output
{
    QString stdout; // UTF-8 (invalid bytes replaced), trailing spaces, tabs and line breaks removed
    QString stderr; // the same
    QByteArray data; // standard output as received

    bool operator==(const Output &) const = default;
};

// A piece of a tool's output as it arrived.
struct Chunk
{
    using Stream = ChildProcessSpec::Stream;
    Stream stream = Stream::standardOutput;
    QByteArray bytes;

    bool operator==(const Chunk &) const = default;
};

// What a caller may add to a run. It has a constructor, not aggregate initialisation, so it
// can be built inside a co_await expression (GCC 12 destroys such aggregates twice).
struct Options
{
    Options() {}

    // Fed to standard input, which is then closed; absent: standard input is the null device.
    std::optional<QByteArray> input;
    // Start from the application's own environment, unchanged but for git's variables above,
    // instead of the tools' one (Executables::environment()); for a tool that must see what the
    // user's shell gave us.
    bool keepsApplicationEnvironment = false;
    // Applied over that environment (the git variables above may be set again here), the
    // removals last.
    QMap<QString, QString> setEnvironment;
    QStringList unsetEnvironment;
    // Between SIGTERM and SIGKILL.
    std::chrono::milliseconds killGrace = 5s;
    // Cancelling ends the tool's whole group (SIGTERM, then SIGKILL after the grace) and the
    // run throws Async::Cancelled; a tool that had already ended keeps its result. run() only:
    // runBlocking() looks at it once, before starting.
    Async::CancellationToken cancellation;
    // Each piece of output while the tool runs, in order, on the caller's thread (for run(),
    // through its event loop), all before the run returns or throws. Only output within the
    // limit is told, and all of it is in the result too.
    std::function<void(const Chunk &chunk)> onOutput;
    // The tool is killed when the program ends, however it ends (a kill included), rather than
    // running on without it.
    bool endsWithCaller = false;
    // Told the tool's pid, which is also its group's id, on the thread that runs it, before the
    // tool runs: it starts only once this returned, and a throw fails the run with that error.
    std::function<void(qint64 pid)> onStarted;
};

// Resolves name, then runs the tool on pool() and resumes the caller on its own thread.
// Only options.cancellation, the time-out and the output limit end the tool early.
// An empty working directory keeps the application's own.
// Name the argument list before the co_await: GCC 12 rejects a braced list inside it.
QCoro::Task<Output> run(QString name, QStringList arguments, QString workingDirectory,
                        std::chrono::milliseconds timeout, qint64 maxBytes, Options options = Options());

// The same run, blocking the calling thread (any thread) for its whole length: up to the
// time-out, the kill grace, 5 s more after SIGKILL and 2 s of waiting for output.
Output runBlocking(const QString &name, const QStringList &arguments, const QString &workingDirectory,
                   std::chrono::milliseconds timeout, qint64 maxBytes, const Options &options = Options());

// The threads runs block; apart from the global pool, so long runs never starve it.
QThreadPool *pool();

}
