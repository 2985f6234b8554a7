#include "Platform/Terminal/TerminalProcess.h"

#include "Platform/Log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

// glibc 2.36 declares these without C linkage.
extern "C" {
#include <sys/pidfd.h>
}

namespace TerminalProcessDetail {
namespace {

constexpr qsizetype readChunk = 65536;
// Once the child has ended, what is still in the PTY is delivered at once, up to this much.
constexpr qsizetype finalReadLimit = 4 * 1024 * 1024;

std::system_error systemError(int code)
{
    return std::system_error(code, std::generic_category());
}

// The program as given when it names a path; else the first executable file of that name
// in the PATH of the child's environment (the application's own when the child gets none).
QString resolveProgram(const TerminalProcessSpec &spec)
{
    if (spec.program.isEmpty())
        throw systemError(ENOENT);
    if (spec.program.contains(u'/'))
        return spec.program;
    QString path = spec.environment.value(QStringLiteral("PATH"));
    if (!spec.environment.contains(QStringLiteral("PATH")))
        path = qEnvironmentVariable("PATH");
    for (const QString &folder : path.split(u':', Qt::SkipEmptyParts)) {
        const QString candidate = folder + u'/' + spec.program;
        const QByteArray encoded = QFile::encodeName(candidate);
        struct stat info = {};
        if (::stat(encoded.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::access(encoded.constData(), X_OK) == 0)
            return candidate;
    }
    throw systemError(ENOENT);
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

class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { reset(); }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// In the child, between fork and exec: only async-signal-safe calls.
void closeDescriptorsFrom(int first, int keep)
{
    const auto closeRange = [](unsigned from, unsigned to) {
        if (from > to)
            return;
        if (::close_range(from, to, 0) == 0)
            return;
        const long limit = ::sysconf(_SC_OPEN_MAX);
        for (long fd = from; fd <= std::min<long>(to, limit > 0 ? limit : 65536); ++fd)
            ::close(int(fd));
    };
    if (keep > first)
        closeRange(unsigned(first), unsigned(keep - 1));
    closeRange(unsigned(keep + 1), ~0U);
}

[[noreturn]] void failInChild(int report)
{
    const int error = errno;
    while (::write(report, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

[[noreturn]] void becomeChild(int slave, int report, const char *directory, const char *path, char *const argv[],
                              char *const envp[])
{
    if (::setsid() < 0 || ::ioctl(slave, TIOCSCTTY, 0) < 0)
        failInChild(report);
    for (int stream = 0; stream < 3; ++stream) {
        if (::dup2(slave, stream) < 0)
            failInChild(report);
    }
    closeDescriptorsFrom(3, report);

    // What the application ignores, blocks or handles is the program's own business again.
    struct sigaction defaults = {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    for (int number = 1; number < NSIG; ++number)
        ::sigaction(number, &defaults, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    if (directory && ::chdir(directory) < 0)
        failInChild(report);
    ::execve(path, argv, envp);
    failInChild(report);
}

// Waits up to `grace` for the process behind the pidfd (or the pid, without one) to end.
bool endsWithin(qint64 pid, int pidfd, std::chrono::milliseconds grace)
{
    if (pidfd >= 0) {
        pollfd fd{pidfd, POLLIN, 0};
        int result;
        do {
            result = ::poll(&fd, 1, int(grace.count()));
        } while (result < 0 && errno == EINTR);
        return result > 0;
    }
    const auto until = std::chrono::steady_clock::now() + grace;
    for (;;) {
        siginfo_t info = {};
        if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return true;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// After the owner went: ends the child's group as close() would, and reaps the child.
void reapInBackground(qint64 pid, int pidfd, std::chrono::milliseconds grace)
{
    std::thread([pid, pidfd, grace] {
        if (!endsWithin(pid, pidfd, grace)) {
            ::kill(-pid_t(pid), SIGTERM);
            ::kill(-pid_t(pid), SIGCONT);
            if (!endsWithin(pid, pidfd, grace))
                ::kill(-pid_t(pid), SIGKILL);
        }
        siginfo_t info = {};
        while (::waitid(P_PID, id_t(pid), &info, WEXITED) < 0 && errno == EINTR) {
        }
        if (pidfd >= 0)
            ::close(pidfd);
    }).detach();
}

}
}

using namespace TerminalProcessDetail;

TerminalProcess::TerminalProcess(QObject *parent)
    : QObject(parent)
{
}

TerminalProcess::~TerminalProcess()
{
    if (isRunning()) {
        signalGroups(SIGHUP);
        closeMaster();
        // The thread owns the pidfd from here.
        reapInBackground(m_pid, std::exchange(m_pidfd, -1), m_closeGrace);
    }
    closeMaster();
    if (m_pidfd >= 0)
        ::close(m_pidfd);
}

void TerminalProcess::start(const TerminalProcessSpec &spec)
{
    if (m_pid > 0)
        throw systemError(EBUSY);

    const QString program = resolveProgram(spec);
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> argumentBytes{spec.argv0.isEmpty() ? QFile::encodeName(spec.program) : spec.argv0.toUtf8()};
    for (const QString &argument : spec.arguments)
        argumentBytes.push_back(argument.toUtf8());
    std::vector<QByteArray> environmentBytes;
    for (auto it = spec.environment.cbegin(); it != spec.environment.cend(); ++it)
        environmentBytes.push_back((it.key() + u'=' + it.value()).toUtf8());
    std::vector<char *> argv = pointers(argumentBytes);
    std::vector<char *> envp = pointers(environmentBytes);
    const QByteArray directory = QFile::encodeName(spec.workingDirectory);

    // Both ends close on exec, so a program started meanwhile on another thread holds neither.
    Descriptor master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (master.get() < 0 || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0)
        throw systemError(errno);
    char slaveName[128];
    if (::ptsname_r(master.get(), slaveName, sizeof slaveName) != 0)
        throw systemError(errno);
    Descriptor slave(::open(slaveName, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (slave.get() < 0)
        throw systemError(errno);

    // UTF-8 input, so that the line editor erases a whole character.
    termios attributes = {};
    if (::tcgetattr(slave.get(), &attributes) == 0) {
        attributes.c_iflag |= IUTF8;
        attributes.c_cc[VERASE] = 0x7f;
        ::tcsetattr(slave.get(), TCSANOW, &attributes);
    }
    winsize size = {};
    size.ws_col = static_cast<unsigned short>(std::max(spec.columns, 1));
    size.ws_row = static_cast<unsigned short>(std::max(spec.rows, 1));
    ::ioctl(master.get(), TIOCSWINSZ, &size);

    int reportPipe[2];
    if (::pipe2(reportPipe, O_CLOEXEC) != 0)
        throw systemError(errno);
    Descriptor reportRead(reportPipe[0]);
    Descriptor reportWrite(reportPipe[1]);

    const pid_t pid = ::fork();
    if (pid < 0)
        throw systemError(errno);
    if (pid == 0)
        becomeChild(slave.get(), reportWrite.get(), spec.workingDirectory.isEmpty() ? nullptr : directory.constData(),
                    path.constData(), argv.data(), envp.data());

    slave.reset();
    reportWrite.reset();
    // The report pipe closes on exec: nothing to read means the program runs.
    int childError = 0;
    ssize_t count;
    do {
        count = ::read(reportRead.get(), &childError, sizeof childError);
    } while (count < 0 && errno == EINTR);
    if (count == ssize_t(sizeof childError)) {
        siginfo_t info = {};
        while (::waitid(P_PID, id_t(pid), &info, WEXITED) < 0 && errno == EINTR) {
        }
        throw systemError(childError);
    }

    m_pid = pid;
    m_reaped = false;
    m_master = master.release();
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);

    m_readNotifier = new QSocketNotifier(qintptr(m_master), QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, [this] { readOutput(false); });
    m_writeNotifier = new QSocketNotifier(qintptr(m_master), QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] { writePending(); });

    m_pidfd = ::pidfd_open(pid, 0);
    if (m_pidfd >= 0) {
        m_exitNotifier = new QSocketNotifier(qintptr(m_pidfd), QSocketNotifier::Read, this);
        connect(m_exitNotifier, &QSocketNotifier::activated, this, [this] { childEnded(); });
    } else {
        // An old kernel or valgrind: the end is polled; the child is unreaped until then,
        // so its pid cannot name another process meanwhile.
        m_exitPoll = new QTimer(this);
        m_exitPoll->setInterval(50);
        connect(m_exitPoll, &QTimer::timeout, this, [this] { childEnded(); });
        m_exitPoll->start();
    }
}

void TerminalProcess::readOutput(bool toTheEnd)
{
    if (m_master < 0)
        return;
    QPointer<TerminalProcess> alive(this);
    QElapsedTimer slice;
    slice.start();
    qsizetype total = 0;
    char buffer[readChunk];
    for (;;) {
        const ssize_t count = ::read(m_master, buffer, sizeof buffer);
        if (count > 0) {
            total += count;
            emit received(QByteArray(buffer, count));
            if (!alive || m_master < 0)
                return;
            if (toTheEnd ? total >= finalReadLimit : slice.elapsed() >= m_readSlice.count())
                return; // the notifier calls again on the next turn
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count == 0 || errno != EAGAIN) {
            // EIO: nothing holds the slave side any more; it stays so.
            if (m_readNotifier)
                m_readNotifier->setEnabled(false);
        }
        return;
    }
}

void TerminalProcess::send(QByteArrayView bytes)
{
    if (m_master < 0 || bytes.isEmpty())
        return;
    m_pending.append(bytes.data(), bytes.size());
    writePending();
}

void TerminalProcess::writePending()
{
    while (m_master >= 0 && !m_pending.isEmpty()) {
        const ssize_t count = ::write(m_master, m_pending.constData(), size_t(m_pending.size()));
        if (count > 0) {
            m_pending.remove(0, count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EAGAIN) {
            m_writeNotifier->setEnabled(true);
            return;
        }
        // The terminal hung up: what was not written is dropped.
        m_pending.clear();
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(false);
}

void TerminalProcess::resize(int columns, int rows, int pixelWidth, int pixelHeight)
{
    if (m_master < 0)
        return;
    winsize size = {};
    size.ws_col = static_cast<unsigned short>(std::clamp(columns, 1, 0xffff));
    size.ws_row = static_cast<unsigned short>(std::clamp(rows, 1, 0xffff));
    size.ws_xpixel = static_cast<unsigned short>(std::clamp(pixelWidth, 0, 0xffff));
    size.ws_ypixel = static_cast<unsigned short>(std::clamp(pixelHeight, 0, 0xffff));
    ::ioctl(m_master, TIOCSWINSZ, &size);
}

void TerminalProcess::childEnded()
{
    if (m_reaped)
        return;
    siginfo_t info = {};
    int result;
    do {
        result = ::waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == 0 && info.si_pid == 0)
        return; // not yet
    m_reaped = true;
    if (result == 0) {
        if (info.si_code == CLD_EXITED)
            m_exitCode = info.si_status;
        else
            m_exitSignal = info.si_status;
    } else {
        qCWarning(Log::console()) << "a terminal's child was reaped elsewhere; its exit status is unknown";
    }
    delete m_exitNotifier;
    m_exitNotifier = nullptr;
    delete m_exitPoll;
    m_exitPoll = nullptr;
    if (m_pidfd >= 0)
        ::close(m_pidfd);
    m_pidfd = -1;
    if (m_escalation)
        m_escalation->stop();

    QPointer<TerminalProcess> alive(this);
    readOutput(true);
    if (alive)
        emit exited();
}

void TerminalProcess::signalGroups(int signal) const
{
    if (!isRunning())
        return;
    // The child leads its session and its group; a job the shell runs in the foreground has
    // a group of its own. Both exist while the master is open and the child unreaped.
    const pid_t foreground = m_master >= 0 ? ::tcgetpgrp(m_master) : -1;
    ::kill(-pid_t(m_pid), signal);
    ::kill(-pid_t(m_pid), SIGCONT);
    if (foreground > 0 && foreground != pid_t(m_pid)) {
        ::kill(-foreground, signal);
        ::kill(-foreground, SIGCONT);
    }
}

void TerminalProcess::close()
{
    if (m_closing)
        return;
    m_closing = true;
    if (!isRunning()) {
        closeMaster();
        return;
    }
    signalGroups(SIGHUP);
    closeMaster();
    m_escalation = new QTimer(this);
    m_escalation->setInterval(int(m_closeGrace.count()));
    connect(m_escalation, &QTimer::timeout, this, [this] { escalate(); });
    m_escalation->start();
}

void TerminalProcess::escalate()
{
    if (!isRunning()) {
        m_escalation->stop();
        return;
    }
    ++m_closeStage;
    signalGroups(m_closeStage == 1 ? SIGTERM : SIGKILL);
    if (m_closeStage >= 2)
        m_escalation->stop();
}

void TerminalProcess::closeMaster()
{
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    m_pending.clear();
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}
