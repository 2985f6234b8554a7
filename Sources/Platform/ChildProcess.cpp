#include "Platform/ChildProcess.h"

#include "Platform/FileDescriptor.h"
#include "Platform/ForkedChild.h"
#include "Platform/Log.h"
#include "Platform/ProcessHandle.h"
#include "Platform/ExecVectors.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr qsizetype chunkSize = 65536;
constexpr auto killWait = 5s;     // after SIGKILL, for the child to go
constexpr auto outputWait = 2s;   // after the child exited, for a background child to let go of the pipes
constexpr auto exitPollInterval = 10ms; // without a pidfd

QString systemReason(int error)
{
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

struct Pipe
{
    FileDescriptor read;
    FileDescriptor write;
};

// Close-on-exec, so a tool started meanwhile on another thread never holds our pipes open.
bool openPipe(Pipe &pipe)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    pipe.read = FileDescriptor(fds[0]);
    pipe.write = FileDescriptor(fds[1]);
    return true;
}

// Only our ends: the tool's ends are other open file descriptions and stay blocking.
void setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

// Writing to a tool that stopped reading must fail with EPIPE, not end the application.
void ignoreBrokenPipes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action = {};
        action.sa_handler = SIG_IGN;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGPIPE, &action, nullptr);
    });
}

class Spawner
{
public:
    Spawner()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~Spawner()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    Spawner(const Spawner &) = delete;
    Spawner &operator=(const Spawner &) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

enum class Grouping { ownGroup, ownSession };

// Starts the program `spec` names with the given standard streams; throws std::system_error.
pid_t spawn(const ChildProcessSpec &spec, int input, int output, int error, Grouping grouping)
{
    const ExecVectors vectors(QFile::encodeName(spec.path), spec.arguments, spec.environment);

    Spawner spawner;
    posix_spawn_file_actions_adddup2(&spawner.actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&spawner.actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&spawner.actions, error, STDERR_FILENO);
    const QByteArray directory = QFile::encodeName(spec.workingDirectory);
    if (!spec.workingDirectory.isEmpty())
        posix_spawn_file_actions_addchdir_np(&spawner.actions, directory.constData());

    // Signals the application ignores or blocks are the tool's business again, and its
    // own group lets a time-out end everything it started; a program started for the user
    // leads a session of its own, apart from ours.
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&spawner.attributes, &all);
    posix_spawnattr_setsigmask(&spawner.attributes, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (grouping == Grouping::ownGroup) {
        posix_spawnattr_setpgroup(&spawner.attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    } else {
        flags |= POSIX_SPAWN_SETSID; // a new session is a new group too
    }
    posix_spawnattr_setflags(&spawner.attributes, flags);

    pid_t pid = 0;
    const int result = ::posix_spawn(&pid, vectors.argv()[0], &spawner.actions, &spawner.attributes, vectors.argv(),
                                     vectors.envp());
    if (result != 0)
        throw std::system_error(result, std::generic_category());
    return pid;
}

// What the forked child needs, all made before the fork: from there to exec it may only make
// async-signal-safe calls.
struct ForkedStart
{
    int input = -1;
    int output = -1;
    int error = -1;
    int gate = -1;       // read end: one byte lets the child run the program
    int gateWriter = -1; // the parent's end, closed in the child
    int report = -1;     // write end: the errno of a failed step, closed by exec
    pid_t parent = 0;
    bool endsWithParent = false;
    const char *directory = nullptr;
    const char *path = nullptr;
    char *const *argv = nullptr;
    char *const *envp = nullptr;
};

[[noreturn]] void leaveForked(int report)
{
    const int error = errno;
    while (::write(report, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

// A descriptor that already is the stream must not close on exec.
bool becomeStream(int fd, int stream)
{
    if (fd == stream)
        return ::fcntl(fd, F_SETFD, 0) == 0;
    return ::dup2(fd, stream) == stream;
}

[[noreturn]] void runForked(const ForkedStart &start)
{
    ::close(start.gateWriter);
    if (start.endsWithParent) {
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
            leaveForked(start.report);
        // The parent ended before the signal was asked for: nobody would wait for this child.
        if (::getppid() != start.parent)
            ::_exit(127);
    }
    if (::setpgid(0, 0) != 0)
        leaveForked(start.report);
    // Every signal came blocked through the fork, so none reached a handler of the program's.
    ForkedChild::restoreDefaultSignals();
    // Nothing runs before the parent has taken note of this child; the gate's end without its
    // byte means it gave up.
    char go = 0;
    ssize_t count;
    do {
        count = ::read(start.gate, &go, 1);
    } while (count < 0 && errno == EINTR);
    if (count != 1)
        ::_exit(127);
    if (!becomeStream(start.input, STDIN_FILENO) || !becomeStream(start.output, STDOUT_FILENO)
        || !becomeStream(start.error, STDERR_FILENO))
        leaveForked(start.report);
    if (start.directory && ::chdir(start.directory) != 0)
        leaveForked(start.report);
    ::execve(start.path, start.argv, start.envp);
    leaveForked(start.report);
}

// As spawn() for a group of its own, through fork: the child can be told to die with the
// starting thread, and the caller hears of it before it runs anything.
pid_t forkHeld(const ChildProcessSpec &spec, int input, int output, int error)
{
    const ExecVectors vectors(QFile::encodeName(spec.path), spec.arguments, spec.environment);
    const QByteArray directory = QFile::encodeName(spec.workingDirectory);
    Pipe gate, report;
    if (!openPipe(gate) || !openPipe(report))
        throw std::system_error(errno, std::generic_category());
    // A child that died before it read the gate must not end us with SIGPIPE.
    ignoreBrokenPipes();

    ForkedStart start;
    start.input = input;
    start.output = output;
    start.error = error;
    start.gate = gate.read.get();
    start.gateWriter = gate.write.get();
    start.report = report.write.get();
    start.parent = ::getpid();
    start.endsWithParent = spec.endsWithParent;
    start.directory = spec.workingDirectory.isEmpty() ? nullptr : directory.constData();
    start.path = vectors.argv()[0];
    start.argv = vectors.argv();
    start.envp = vectors.envp();

    sigset_t all, previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = ::fork();
    const int forkError = errno;
    if (pid == 0)
        runForked(start);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (pid < 0)
        throw std::system_error(forkError, std::generic_category());
    gate.read.reset();
    report.write.reset();
    // The child makes its group too; whichever comes first, it exists before anyone is told.
    ::setpgid(pid, pid);

    const auto reapNow = [pid] {
        siginfo_t info = {};
        while (::waitid(P_PID, id_t(pid), &info, WEXITED) < 0 && errno == EINTR) {
        }
    };
    if (spec.onStarted) {
        try {
            spec.onStarted(pid);
        } catch (...) {
            ::kill(pid, SIGKILL);
            reapNow();
            throw;
        }
    }
    const char go = 1;
    while (::write(gate.write.get(), &go, 1) < 0 && errno == EINTR) {
    }
    gate.write.reset();
    // The report pipe closes on exec: nothing to read means the program runs.
    int childError = 0;
    ssize_t count;
    do {
        count = ::read(report.read.get(), &childError, sizeof childError);
    } while (count < 0 && errno == EINTR);
    if (count == ssize_t(sizeof childError)) {
        reapNow();
        throw std::system_error(childError, std::generic_category());
    }
    return pid;
}

// Waits for a child on a thread of its own, so that it never stays a zombie of ours.
void reapWhenItEnds(pid_t pid)
{
    std::thread([pid] {
        siginfo_t info = {};
        while (::waitid(P_PID, id_t(pid), &info, WEXITED) < 0 && errno == EINTR) {
        }
    }).detach();
}

}

ChildProcessStop::ChildProcessStop()
    : m_event(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

ChildProcessStop::~ChildProcessStop()
{
    if (m_event >= 0)
        ::close(m_event);
}

QMap<QString, QString> ChildProcessSpec::applicationEnvironment()
{
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    QMap<QString, QString> environment;
    for (const QString &key : system.keys())
        environment.insert(key, system.value(key));
    return environment;
}

void ChildProcessStop::request()
{
    if (m_requested.exchange(true) || m_event < 0)
        return;
    const eventfd_t one = 1;
    while (::write(m_event, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

class ChildProcess::Run
{
public:
    explicit Run(const ChildProcessSpec &spec)
        : m_name(QFileInfo(spec.path).fileName())
        , m_timeout(spec.timeLimit)
        , m_timeLimited(spec.timeLimited)
        , m_keepsOutput(spec.keepsOutput)
        , m_killGrace(spec.killGrace)
        , m_maxBytes(spec.outputLimit)
        , m_input(spec.input)
        , m_onOutput(spec.onOutput)
        , m_stop(spec.stop)
    {
    }

    void launch(const ChildProcessSpec &spec)
    {
        const bool feedsInput = m_input.has_value();
        Pipe out, err, in;
        const auto refused = [] { return std::system_error(errno, std::generic_category()); };
        if (spec.capturesOutput && (!openPipe(out) || !openPipe(err)))
            throw refused();
        if (feedsInput && !openPipe(in))
            throw refused();
        FileDescriptor nullDevice(::open("/dev/null", O_RDWR | O_CLOEXEC));
        if (!nullDevice.isOpen())
            throw refused();

        // The caller writes to a pipe of its own; a child gone away must not end us with SIGPIPE.
        if (spec.inputDescriptor >= 0)
            ignoreBrokenPipes();
        const int input = spec.inputDescriptor >= 0 ? spec.inputDescriptor : feedsInput ? in.read.get() : nullDevice.get();
        const int output = spec.capturesOutput ? out.write.get() : nullDevice.get();
        const int error = spec.capturesOutput ? err.write.get() : nullDevice.get();
        m_pid = spec.endsWithParent || spec.onStarted ? forkHeld(spec, input, output, error)
                                                      : spawn(spec, input, output, error, Grouping::ownGroup);
        m_launched = SteadyClock::now();

        // Without a pidfd (an old kernel, valgrind) the exit is polled; still safe, since
        // the child is reaped only at the very end.
        m_handle = ProcessHandle::open(m_pid);

        if (spec.capturesOutput) {
            m_out = std::move(out.read);
            m_err = std::move(err.read);
            setNonBlocking(m_out.get());
            setNonBlocking(m_err.get());
        }
        if (feedsInput && !m_input->isEmpty()) {
            ignoreBrokenPipes();
            m_in = std::move(in.write);
            setNonBlocking(m_in.get());
        }
        // The child's ends close here: its copies are the only ones left.
    }

    qint64 pid() const { return m_pid; }

    ChildProcessResult finish()
    {
        wait();
        reap();
        return result();
    }

private:
    bool holdsPidfd() const { return m_handle && m_handle->holdsPidfd(); }

    // The tool is unreaped until reap(), so its process group id cannot have been reused.
    void signalGroup(int signal) const { ::kill(-m_pid, signal); }

    void checkExit()
    {
        siginfo_t info = {};
        int result;
        do {
            result = ::waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOHANG | WNOWAIT);
        } while (result < 0 && errno == EINTR);
        if ((result == 0 && info.si_pid == m_pid) || (result < 0 && errno == ECHILD))
            m_exited = true;
    }

    void collect(ChildProcessSpec::Stream stream, const char *chunk, qsizetype size, SteadyClock::time_point now)
    {
        QByteArray &into = stream == ChildProcessSpec::Stream::standardOutput ? m_stdout : m_stderr;
        if (!m_keepsOutput) {
            if (m_onOutput)
                m_onOutput(stream, QByteArray(chunk, size));
            return;
        }
        if (m_overflow)
            return;
        if (qint64(m_stdout.size()) + qint64(m_stderr.size()) + qint64(size) > m_maxBytes) {
            m_overflow = true;
            signalGroup(SIGTERM);
            m_overflowKillAt = now + m_killGrace;
            return;
        }
        into.append(chunk, size);
        if (m_onOutput)
            m_onOutput(stream, QByteArray(chunk, size));
    }

    // One chunk per turn, so a flooding tool cannot keep the clock from being checked.
    void readFrom(FileDescriptor &fd, ChildProcessSpec::Stream stream, std::vector<char> &chunk,
                  SteadyClock::time_point now)
    {
        const ssize_t count = ::read(fd.get(), chunk.data(), chunk.size());
        if (count > 0)
            collect(stream, chunk.data(), count, now);
        else if (count == 0 || (errno != EAGAIN && errno != EINTR))
            fd.reset();
    }

    // Write errors (the tool stopped reading) only end the input.
    void writeInput()
    {
        const QByteArray &input = *m_input;
        const qsizetype size = std::min(input.size() - m_written, chunkSize);
        const ssize_t count = ::write(m_in.get(), input.constData() + m_written, size_t(size));
        if (count > 0) {
            m_written += count;
            if (m_written >= input.size())
                m_in.reset();
        } else if (count < 0 && errno != EAGAIN && errno != EINTR) {
            m_in.reset();
        }
    }

    void wait()
    {
        const SteadyClock::time_point deadline = m_launched + m_timeout;
        std::optional<SteadyClock::time_point> stopKillAt, giveUpAt, outputUntil;
        std::vector<char> chunk(static_cast<size_t>(chunkSize));

        for (;;) {
            const SteadyClock::time_point now = SteadyClock::now();
            const bool outputOpen = m_out.isOpen() || m_err.isOpen();

            if (m_timeLimited && !m_exited && !m_timedOut && !m_cancelled && now >= deadline) {
                m_timedOut = true;
                signalGroup(SIGTERM);
                stopKillAt = now + m_killGrace;
            }
            if (m_stop && !m_stopSeen && m_stop->isRequested()) {
                m_stopSeen = true;
                // An end already seen stands; a group still running is asked to go either way.
                m_cancelled = !m_exited && !m_timedOut;
                if (!m_timedOut && !stopKillAt) {
                    signalGroup(SIGTERM);
                    stopKillAt = now + m_killGrace;
                }
            }
            if (m_overflowKillAt && now >= *m_overflowKillAt) {
                if (!m_exited)
                    signalGroup(SIGKILL);
                m_overflowKillAt.reset();
            }
            if (stopKillAt && now >= *stopKillAt) {
                // The tool or a child of it ignored SIGTERM, or a child still holds the pipes.
                if (!m_exited || outputOpen) {
                    signalGroup(SIGKILL);
                    giveUpAt = now + killWait;
                    if (m_exited)
                        outputUntil = now + outputWait;
                }
                stopKillAt.reset();
            }
            if (m_exited && !outputUntil)
                outputUntil = now + outputWait;

            if (m_exited && (!outputOpen || (!stopKillAt && now >= *outputUntil))) {
                // What the child left behind in its group goes with it.
                signalGroup(SIGKILL);
                return;
            }
            if (!m_exited && giveUpAt && now >= *giveUpAt)
                return;

            std::optional<SteadyClock::time_point> next;
            const auto consider = [&next](std::optional<SteadyClock::time_point> moment) {
                if (moment && (!next || *moment < *next))
                    next = moment;
            };
            if (m_timeLimited && !m_exited && !m_timedOut && !m_cancelled)
                consider(deadline);
            consider(m_overflowKillAt);
            consider(stopKillAt);
            consider(m_exited ? outputUntil : giveUpAt);
            if (!m_exited && !holdsPidfd())
                consider(now + exitPollInterval);
            const auto untilNext = next ? std::chrono::ceil<std::chrono::milliseconds>(*next - now) : 1000ms;
            const int pollTimeout = int(std::clamp<std::chrono::milliseconds::rep>(untilNext.count(), 0, 1000));

            pollfd fds[5];
            nfds_t count = 0;
            const auto watch = [&fds, &count](const FileDescriptor &fd, short events) -> pollfd * {
                if (!fd.isOpen())
                    return nullptr;
                fds[count] = pollfd{fd.get(), events, 0};
                return &fds[count++];
            };
            const pollfd *outReady = watch(m_out, POLLIN);
            const pollfd *errReady = watch(m_err, POLLIN);
            const pollfd *inReady = watch(m_in, POLLOUT);
            if (m_stop && !m_stopSeen && m_stop->descriptor() >= 0)
                fds[count++] = pollfd{m_stop->descriptor(), POLLIN, 0};
            const pollfd *exitReady = nullptr;
            if (!m_exited && holdsPidfd()) {
                fds[count] = pollfd{m_handle->descriptor(), POLLIN, 0};
                exitReady = &fds[count++];
            }

            if (::poll(fds, count, pollTimeout) < 0) {
                if (errno != EINTR) {
                    qCWarning(Log::console()) << "poll failed while running" << m_name << systemReason(errno);
                    std::this_thread::sleep_for(exitPollInterval);
                }
                continue;
            }
            const SteadyClock::time_point polled = SteadyClock::now();
            if (outReady && outReady->revents)
                readFrom(m_out, ChildProcessSpec::Stream::standardOutput, chunk, polled);
            if (errReady && errReady->revents)
                readFrom(m_err, ChildProcessSpec::Stream::standardError, chunk, polled);
            if (inReady && inReady->revents)
                writeInput();
            if (!m_exited && (!holdsPidfd() || (exitReady && exitReady->revents)))
                checkExit();
        }
    }

    void reap()
    {
        m_out.reset();
        m_err.reset();
        m_in.reset();
        m_handle.reset();
        if (!m_exited) {
            // Stuck in the kernel even after SIGKILL: reaped whenever it finally goes.
            qCWarning(Log::console()) << m_name << "did not end after SIGKILL";
            reapWhenItEnds(m_pid);
            return;
        }
        siginfo_t info = {};
        int result;
        do {
            result = ::waitid(P_PID, id_t(m_pid), &info, WEXITED);
        } while (result < 0 && errno == EINTR);
        if (result != 0)
            return;
        if (info.si_code == CLD_EXITED)
            m_exitStatus = info.si_status;
        else
            m_signal = info.si_status;
    }

    ChildProcessResult result()
    {
        ChildProcessResult outcome;
        outcome.stdout = std::move(m_stdout);
        outcome.stderr = std::move(m_stderr);
        if (m_cancelled) {
            outcome.end = ChildProcessResult::End::cancelled;
        } else if (m_timedOut) {
            outcome.end = ChildProcessResult::End::timedOut;
        } else if (m_overflow) {
            outcome.end = ChildProcessResult::End::tooMuchOutput;
        } else if (m_signal) {
            outcome.end = ChildProcessResult::End::signalled;
            outcome.status = *m_signal;
        } else if (m_exitStatus) {
            outcome.end = ChildProcessResult::End::exited;
            outcome.status = *m_exitStatus;
        } else {
            qCWarning(Log::console()) << m_name << "was reaped elsewhere; its exit status is unknown";
            outcome.end = ChildProcessResult::End::unknown;
        }
        return outcome;
    }

    const QString m_name;
    const std::chrono::milliseconds m_timeout;
    const bool m_timeLimited;
    const bool m_keepsOutput;
    const std::chrono::milliseconds m_killGrace;
    const qint64 m_maxBytes;
    const std::optional<QByteArray> m_input;
    const std::function<void(ChildProcessSpec::Stream, const QByteArray &)> m_onOutput;
    const std::shared_ptr<ChildProcessStop> m_stop;

    pid_t m_pid = 0;
    SteadyClock::time_point m_launched;
    std::optional<ProcessHandle> m_handle;
    FileDescriptor m_out;
    FileDescriptor m_err;
    FileDescriptor m_in;
    qsizetype m_written = 0;

    QByteArray m_stdout;
    QByteArray m_stderr;
    bool m_overflow = false;
    std::optional<SteadyClock::time_point> m_overflowKillAt;
    bool m_exited = false;
    bool m_timedOut = false;
    bool m_stopSeen = false;
    bool m_cancelled = false;
    std::optional<int> m_exitStatus;
    std::optional<int> m_signal;
};


std::unique_ptr<ChildProcess> ChildProcess::start(const ChildProcessSpec &spec)
{
    auto run = std::make_unique<Run>(spec);
    run->launch(spec);
    return std::unique_ptr<ChildProcess>(new ChildProcess(std::move(run)));
}

qint64 ChildProcess::startDetached(const ChildProcessSpec &spec)
{
    FileDescriptor nullDevice(::open("/dev/null", O_RDWR | O_CLOEXEC));
    if (!nullDevice.isOpen())
        throw std::system_error(errno, std::generic_category());
    const pid_t pid = spawn(spec, nullDevice.get(), nullDevice.get(), nullDevice.get(), Grouping::ownSession);
    reapWhenItEnds(pid);
    return pid;
}

std::optional<ChildProcessResult> ChildProcess::startDetachedWithin(const ChildProcessSpec &spec,
                                                                   std::chrono::milliseconds bound)
{
    FileDescriptor nullDevice(::open("/dev/null", O_RDWR | O_CLOEXEC));
    if (!nullDevice.isOpen())
        throw std::system_error(errno, std::generic_category());
    const pid_t pid = spawn(spec, nullDevice.get(), nullDevice.get(), nullDevice.get(), Grouping::ownSession);
    // The pid stays ours until it is reaped, so looking at it now and then is safe.
    const auto until = std::chrono::steady_clock::now() + bound;
    for (;;) {
        siginfo_t info = {};
        const int looked = ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG);
        if (looked < 0 && errno == EINTR)
            continue;
        if (looked < 0) {
            ChildProcessResult unknown; // reaped elsewhere
            return unknown;
        }
        if (info.si_pid == pid) {
            ChildProcessResult ended;
            ended.end = info.si_code == CLD_EXITED ? ChildProcessResult::End::exited : ChildProcessResult::End::signalled;
            ended.status = info.si_status;
            return ended;
        }
        if (std::chrono::steady_clock::now() >= until)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reapWhenItEnds(pid);
    return std::nullopt;
}

ChildProcess::ChildProcess(std::unique_ptr<Run> run)
    : m_run(std::move(run))
{
}

ChildProcess::~ChildProcess() = default;

qint64 ChildProcess::pid() const
{
    return m_run->pid();
}

ChildProcessResult ChildProcess::wait()
{
    return m_run->finish();
}
