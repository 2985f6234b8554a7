#include "Support/Subprocess.h"

#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Support/Executables.h"

#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// glibc 2.36 declares these without C linkage.
extern "C" {
#include <sys/pidfd.h>
}

namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr qsizetype chunkSize = 65536;
constexpr auto killWait = 5s;     // after SIGKILL, for the tool to go
constexpr auto outputWait = 2s;   // after the tool exited, for a background child to let go of the pipes
constexpr auto exitPollInterval = 10ms; // without a pidfd
constexpr qsizetype shownCharacters = 1200;

class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(FileDescriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor() { reset(); }

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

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

QString systemReason(int error)
{
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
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

QString decode(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    qsizetype end = text.size();
    while (end > 0) {
        const QChar c = text.at(end - 1);
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            break;
        --end;
    }
    text.truncate(end);
    return text;
}

// The first characters of text, never splitting a surrogate pair.
QString firstCharacters(const QString &text, qsizetype count)
{
    qsizetype units = 0;
    for (qsizetype characters = 0; units < text.size() && characters < count; ++characters) {
        const bool pair = text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
}

std::vector<char *> pointers(std::vector<QByteArray> &strings)
{
    std::vector<char *> list;
    list.reserve(strings.size() + 1);
    for (QByteArray &string : strings)
        list.push_back(string.data());
    list.push_back(nullptr);
    return list;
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

// One run of a tool, from launch to reaping, on the calling thread.
class Run
{
public:
    Run(QString path, std::chrono::milliseconds timeout, qint64 maxBytes, const Subprocess::Options &options)
        : m_path(std::move(path))
        , m_name(QFileInfo(m_path).fileName())
        , m_timeout(timeout)
        , m_maxBytes(maxBytes)
        , m_options(options)
    {
    }

    Subprocess::Output perform(const QStringList &arguments, const QString &workingDirectory)
    {
        launch(arguments, workingDirectory);
        wait();
        reap();
        return result();
    }

private:
    void launch(const QStringList &arguments, const QString &workingDirectory)
    {
        QMap<QString, QString> environment = Executables::environment();
        for (auto it = m_options.setEnvironment.cbegin(); it != m_options.setEnvironment.cend(); ++it)
            environment.insert(it.key(), it.value());
        for (const QString &key : m_options.unsetEnvironment)
            environment.remove(key);

        std::vector<QByteArray> argumentBytes{QFile::encodeName(m_path)};
        for (const QString &argument : arguments)
            argumentBytes.push_back(argument.toUtf8());
        std::vector<QByteArray> environmentBytes;
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            environmentBytes.push_back((it.key() + u'=' + it.value()).toUtf8());
        std::vector<char *> argv = pointers(argumentBytes);
        std::vector<char *> envp = pointers(environmentBytes);

        const bool feedsInput = m_options.input.has_value();
        Pipe out, err, in;
        FileDescriptor nullInput;
        if (!openPipe(out) || !openPipe(err) || (feedsInput && !openPipe(in)))
            throw SubprocessError::couldNotStart(m_name, systemReason(errno));
        if (!feedsInput) {
            nullInput = FileDescriptor(::open("/dev/null", O_RDONLY | O_CLOEXEC));
            if (!nullInput.isOpen())
                throw SubprocessError::couldNotStart(m_name, systemReason(errno));
        }

        Spawner spawner;
        posix_spawn_file_actions_adddup2(&spawner.actions, feedsInput ? in.read.get() : nullInput.get(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&spawner.actions, out.write.get(), STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&spawner.actions, err.write.get(), STDERR_FILENO);
        const QByteArray directory = QFile::encodeName(workingDirectory);
        if (!workingDirectory.isEmpty())
            posix_spawn_file_actions_addchdir_np(&spawner.actions, directory.constData());

        // Signals the application ignores or blocks are the tool's business again, and its
        // own group lets a time-out end everything it started.
        sigset_t all, none;
        sigfillset(&all);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&spawner.attributes, &all);
        posix_spawnattr_setsigmask(&spawner.attributes, &none);
        posix_spawnattr_setpgroup(&spawner.attributes, 0);
        posix_spawnattr_setflags(&spawner.attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

        const int error = ::posix_spawn(&m_pid, argumentBytes.front().constData(), &spawner.actions,
                                        &spawner.attributes, argv.data(), envp.data());
        if (error != 0)
            throw SubprocessError::couldNotStart(m_name, systemReason(error));
        m_launched = SteadyClock::now();

        // Without a pidfd (an old kernel, valgrind) the exit is polled; still safe, since
        // the tool is reaped only at the very end.
        m_pidfd = FileDescriptor(::pidfd_open(m_pid, 0));

        m_out = std::move(out.read);
        m_err = std::move(err.read);
        setNonBlocking(m_out.get());
        setNonBlocking(m_err.get());
        if (feedsInput && !m_options.input->isEmpty()) {
            ignoreBrokenPipes();
            m_in = std::move(in.write);
            setNonBlocking(m_in.get());
        }
        // The tool's ends close here: its copies are the only ones left.
    }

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

    void collect(QByteArray &into, const char *chunk, qsizetype size, SteadyClock::time_point now)
    {
        if (m_overflow)
            return;
        if (qint64(m_stdout.size()) + qint64(m_stderr.size()) + qint64(size) > m_maxBytes) {
            m_overflow = true;
            signalGroup(SIGTERM);
            m_overflowKillAt = now + m_options.killGrace;
            return;
        }
        into.append(chunk, size);
    }

    // One chunk per turn, so a flooding tool cannot keep the clock from being checked.
    void readFrom(FileDescriptor &fd, QByteArray &into, std::vector<char> &chunk, SteadyClock::time_point now)
    {
        const ssize_t count = ::read(fd.get(), chunk.data(), chunk.size());
        if (count > 0)
            collect(into, chunk.data(), count, now);
        else if (count == 0 || (errno != EAGAIN && errno != EINTR))
            fd.reset();
    }

    // Write errors (the tool stopped reading) only end the input.
    void writeInput()
    {
        const QByteArray &input = *m_options.input;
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

            if (!m_exited && !m_timedOut && now >= deadline) {
                m_timedOut = true;
                signalGroup(SIGTERM);
                stopKillAt = now + m_options.killGrace;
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

            if (m_exited && !outputOpen)
                return;
            if (m_exited && !stopKillAt && now >= *outputUntil)
                return;
            if (!m_exited && giveUpAt && now >= *giveUpAt)
                return;

            std::optional<SteadyClock::time_point> next;
            const auto consider = [&next](std::optional<SteadyClock::time_point> moment) {
                if (moment && (!next || *moment < *next))
                    next = moment;
            };
            if (!m_exited && !m_timedOut)
                consider(deadline);
            consider(m_overflowKillAt);
            consider(stopKillAt);
            consider(m_exited ? outputUntil : giveUpAt);
            if (!m_exited && !m_pidfd.isOpen())
                consider(now + exitPollInterval);
            const auto untilNext = next ? std::chrono::ceil<std::chrono::milliseconds>(*next - now) : 1000ms;
            const int pollTimeout = int(std::clamp<std::chrono::milliseconds::rep>(untilNext.count(), 0, 1000));

            pollfd fds[4];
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
            const pollfd *exitReady = m_exited ? nullptr : watch(m_pidfd, POLLIN);

            if (::poll(fds, count, pollTimeout) < 0) {
                if (errno != EINTR) {
                    qCWarning(Log::console()) << "poll failed while running" << m_name << systemReason(errno);
                    std::this_thread::sleep_for(exitPollInterval);
                }
                continue;
            }
            const SteadyClock::time_point polled = SteadyClock::now();
            if (outReady && outReady->revents)
                readFrom(m_out, m_stdout, chunk, polled);
            if (errReady && errReady->revents)
                readFrom(m_err, m_stderr, chunk, polled);
            if (inReady && inReady->revents)
                writeInput();
            if (!m_exited && (!m_pidfd.isOpen() || (exitReady && exitReady->revents)))
                checkExit();
        }
    }

    void reap()
    {
        m_out.reset();
        m_err.reset();
        m_in.reset();
        m_pidfd.reset();
        if (!m_exited) {
            // Stuck in the kernel even after SIGKILL: reaped whenever it finally goes.
            qCWarning(Log::console()) << m_name << "did not end after SIGKILL";
            const pid_t pid = m_pid;
            std::thread([pid] {
                siginfo_t info = {};
                while (::waitid(P_PID, id_t(pid), &info, WEXITED) < 0 && errno == EINTR) {
                }
            }).detach();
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

    Subprocess::Output result() const
    {
        Subprocess::Output output{decode(m_stdout), decode(m_stderr), m_stdout};
        if (m_timedOut)
            throw SubprocessError::timedOut(m_name, qint64(m_timeout.count() / 1000), output.stdout, output.stderr);
        if (m_overflow)
            throw SubprocessError::tooMuchOutput(m_name, output.stdout, output.stderr);
        if (m_signal)
            throw SubprocessError::signalled(m_name, *m_signal, output.stdout, output.stderr);
        if (!m_exitStatus) {
            // Someone else reaped it (SIGCHLD ignored, say): never report an unknown end as success.
            qCWarning(Log::console()) << m_name << "was reaped elsewhere; its exit status is unknown";
            throw SubprocessError::exited(m_name, -1, output.stdout, output.stderr);
        }
        if (*m_exitStatus != 0)
            throw SubprocessError::exited(m_name, *m_exitStatus, output.stdout, output.stderr);
        return output;
    }

    const QString m_path;
    const QString m_name;
    const std::chrono::milliseconds m_timeout;
    const qint64 m_maxBytes;
    const Subprocess::Options &m_options;

    pid_t m_pid = 0;
    SteadyClock::time_point m_launched;
    FileDescriptor m_pidfd;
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
    std::optional<int> m_exitStatus;
    std::optional<int> m_signal;
};

Subprocess::Output runExecutable(const QString &path, const QStringList &arguments, const QString &workingDirectory,
                                 std::chrono::milliseconds timeout, qint64 maxBytes, const Subprocess::Options &options)
{
    return Run(path, timeout, maxBytes, options).perform(arguments, workingDirectory);
}

}

SubprocessError::SubprocessError(Case c, QString message, QString stdout, QString stderr,
                                 std::optional<qint32> exitCode, bool messageFirst)
    : m_case(c)
    , m_message(std::move(message))
    , m_stdout(std::move(stdout))
    , m_stderr(std::move(stderr))
    , m_exitCode(exitCode)
    , m_messageFirst(messageFirst)
    , m_what(errorDescription().toStdString())
{
}

SubprocessError SubprocessError::notFound(const QString &name)
{
    return SubprocessError(Case::notFound, L10n::t("Command not found: %1", L10n::locale(), {name}), {}, {},
                           std::nullopt, false);
}

SubprocessError SubprocessError::couldNotStart(const QString &name, const QString &reason)
{
    return SubprocessError(Case::couldNotStart, L10n::t("Could not start %1: %2", L10n::locale(), {name, reason}), {},
                           {}, std::nullopt, false);
}

SubprocessError SubprocessError::timedOut(const QString &name, qint64 seconds, QString stdout, QString stderr)
{
    return SubprocessError(Case::timedOut, L10n::t("%1 timed out after %2 seconds.", L10n::locale(), {name, seconds}),
                           std::move(stdout), std::move(stderr), std::nullopt, true);
}

SubprocessError SubprocessError::tooMuchOutput(const QString &name, QString stdout, QString stderr)
{
    return SubprocessError(Case::tooMuchOutput, L10n::t("%1 printed too much output.", L10n::locale(), {name}),
                           std::move(stdout), std::move(stderr), std::nullopt, true);
}

SubprocessError SubprocessError::signalled(const QString &name, int signal, QString stdout, QString stderr)
{
    return SubprocessError(Case::signalled, L10n::t("%1 was terminated by signal %2.", L10n::locale(), {name, signal}),
                           std::move(stdout), std::move(stderr), std::nullopt, false);
}

SubprocessError SubprocessError::exited(const QString &name, qint32 status, QString stdout, QString stderr)
{
    return SubprocessError(Case::exited, L10n::t("%1 exited with status %2.", L10n::locale(), {name, status}),
                           std::move(stdout), std::move(stderr), status, false);
}

QString SubprocessError::errorDescription() const
{
    const QString &shown = (m_messageFirst || m_stderr.isEmpty()) ? m_message : m_stderr;
    return firstCharacters(shown, shownCharacters);
}

QCoro::Task<Subprocess::Output> Subprocess::run(QString name, QStringList arguments, QString workingDirectory,
                                                std::chrono::milliseconds timeout, qint64 maxBytes, Options options)
{
    // A tool that is not there fails before anything starts.
    const std::optional<QString> executable = Executables::find(name);
    if (!executable)
        throw SubprocessError::notFound(name);
    auto work = [path = *executable, arguments = std::move(arguments), workingDirectory = std::move(workingDirectory),
                 timeout, maxBytes, options = std::move(options)] {
        return runExecutable(path, arguments, workingDirectory, timeout, maxBytes, options);
    };
    co_return co_await Async::runInBackground(std::move(work), pool());
}

Subprocess::Output Subprocess::runBlocking(const QString &name, const QStringList &arguments,
                                           const QString &workingDirectory, std::chrono::milliseconds timeout,
                                           qint64 maxBytes, const Options &options)
{
    const std::optional<QString> executable = Executables::find(name);
    if (!executable)
        throw SubprocessError::notFound(name);
    return runExecutable(*executable, arguments, workingDirectory, timeout, maxBytes, options);
}

QThreadPool *Subprocess::pool()
{
    // Never destroyed: quitting must not wait for a tool's time-out.
    static QThreadPool *const threads = [] {
        auto *pool = new QThreadPool;
        pool->setObjectName(QStringLiteral("Subprocess"));
        pool->setMaxThreadCount(256);
        return pool;
    }();
    return threads;
}
