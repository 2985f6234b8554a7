#include "Platform/Terminal/TerminalProcess.h"

#include "Platform/ExecVectors.h"
#include "Platform/FileDescriptor.h"
#include "Platform/ForkedChild.h"
#include "Platform/Log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <csignal>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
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
// What is handed on at a time: the time a turn takes is looked at after each piece, and some
// output (lines inserted, screens cleared) costs far more a byte than the rest, so pieces are
// small for the slice to end near its time whatever the bytes are.
constexpr qsizetype deliveredPiece = 4096;
// What the reader holds before the child has to wait.
constexpr qsizetype readerCapacity = 1024 * 1024;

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

    ForkedChild::restoreDefaultSignals();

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


// Reads the master on a thread of its own and hands what it read to the owner's thread.
class TerminalProcess::Reader
{
public:
    struct Taken
    {
        QByteArray bytes;
        // All the output written before the drain was asked for is in `bytes` or was taken.
        bool drained = false;
    };

    explicit Reader(int master)
        : m_master(master)
        , m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
        , m_ready(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
        if (m_wake < 0 || m_ready < 0) {
            const int error = errno;
            closeEvents();
            throw TerminalProcessDetail::systemError(error);
        }
        m_thread = std::thread([this] { run(); });
    }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    ~Reader()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_space.notify_all();
        wake();
        m_thread.join();
        closeEvents();
    }

    // Readable while output waits to be taken.
    int readyDescriptor() const { return m_ready; }
    // Keeps it readable, for output left for a later turn.
    void markReady() { ::eventfd_write(m_ready, 1); }
    void clearReady()
    {
        eventfd_t ignored;
        ::eventfd_read(m_ready, &ignored);
    }

    // Once the child has ended: read what is there, then say so.
    void requestDrain()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_drainRequested = true;
        }
        wake();
    }

    // Drops what was read and not taken yet.
    void discard()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_pending.clear();
        }
        m_space.notify_all();
    }

    // `spare` is a buffer the caller is done with, kept for its room.
    Taken take(QByteArray &&spare)
    {
        Taken taken;
        spare.resize(0);
        {
            const std::lock_guard lock(m_mutex);
            taken.bytes = std::exchange(m_pending, std::move(spare));
            taken.drained = m_drained;
            m_notified = false;
        }
        m_space.notify_all();
        return taken;
    }

private:
    void wake() { ::eventfd_write(m_wake, 1); }

    void closeEvents()
    {
        if (m_wake >= 0)
            ::close(m_wake);
        if (m_ready >= 0)
            ::close(m_ready);
        m_wake = m_ready = -1;
    }

    // With the lock held. The owner's thread sees the descriptor among its timers and input
    // (a posted call would come before them, turn after turn).
    void notify()
    {
        if (m_notified)
            return;
        m_notified = true;
        markReady();
    }

    void run()
    {
        std::vector<char> buffer(static_cast<std::size_t>(TerminalProcessDetail::readChunk));
        for (;;) {
            bool draining = false;
            {
                std::unique_lock lock(m_mutex);
                m_space.wait(lock, [this] { return m_stopping || m_pending.size() < TerminalProcessDetail::readerCapacity; });
                if (m_stopping)
                    return;
                draining = m_drainRequested && !m_drained;
            }
            if (!draining) {
                pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wake, POLLIN, 0}};
                if (::poll(fds, 2, -1) < 0)
                    continue; // EINTR
                if (fds[1].revents) {
                    eventfd_t ignored;
                    ::eventfd_read(m_wake, &ignored);
                }
                const std::lock_guard lock(m_mutex);
                if (m_stopping)
                    return;
                draining = m_drainRequested && !m_drained;
                if (!fds[0].revents && !draining)
                    continue;
            }
            for (;;) {
                const ssize_t count = ::read(m_master, buffer.data(), buffer.size());
                if (count > 0) {
                    const std::lock_guard lock(m_mutex);
                    m_pending.append(buffer.data(), count);
                    notify();
                    if (!draining || m_pending.size() >= TerminalProcessDetail::readerCapacity)
                        break;
                    continue;
                }
                if (count < 0 && errno == EINTR)
                    continue;
                const std::lock_guard lock(m_mutex);
                if (count < 0 && errno == EAGAIN) {
                    if (draining) {
                        m_drained = true;
                        notify();
                    }
                    break;
                }
                // EIO: nothing holds the slave side any more, and all it wrote was read.
                m_drained = true;
                notify();
                return;
            }
        }
    }

    const int m_master;
    int m_wake;
    int m_ready;
    std::mutex m_mutex;
    std::condition_variable m_space;
    QByteArray m_pending;
    bool m_notified = false;
    bool m_stopping = false;
    bool m_drainRequested = false;
    bool m_drained = false;
    std::thread m_thread;
};

TerminalProcess::TerminalProcess(QObject *parent)
    : QObject(parent)
{
}

TerminalProcess::~TerminalProcess()
{
    stopReader();
    if (isRunning()) {
        signalGroups(SIGHUP);
        closeMaster();
        // The thread owns the pidfd from here.
        TerminalProcessDetail::reapInBackground(m_pid, std::exchange(m_pidfd, -1), m_closeGrace);
    }
    closeMaster();
    if (m_pidfd >= 0)
        ::close(m_pidfd);
}

void TerminalProcess::start(const TerminalProcessSpec &spec)
{
    if (m_pid > 0)
        throw TerminalProcessDetail::systemError(EBUSY);

    const QString program = TerminalProcessDetail::resolveProgram(spec);
    const QByteArray path = QFile::encodeName(program);
    const ExecVectors vectors(spec.argv0.isEmpty() ? QFile::encodeName(spec.program) : spec.argv0.toUtf8(), spec.arguments,
                              spec.environment);
    const QByteArray directory = QFile::encodeName(spec.workingDirectory);

    // Both ends close on exec, so a program started meanwhile on another thread holds neither.
    FileDescriptor master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (master.get() < 0 || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0)
        throw TerminalProcessDetail::systemError(errno);
    char slaveName[128];
    if (::ptsname_r(master.get(), slaveName, sizeof slaveName) != 0)
        throw TerminalProcessDetail::systemError(errno);
    FileDescriptor slave(::open(slaveName, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (slave.get() < 0)
        throw TerminalProcessDetail::systemError(errno);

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
        throw TerminalProcessDetail::systemError(errno);
    FileDescriptor reportRead(reportPipe[0]);
    FileDescriptor reportWrite(reportPipe[1]);

    const pid_t pid = ::fork();
    if (pid < 0)
        throw TerminalProcessDetail::systemError(errno);
    if (pid == 0)
        TerminalProcessDetail::becomeChild(slave.get(), reportWrite.get(), spec.workingDirectory.isEmpty() ? nullptr : directory.constData(),
                    path.constData(), vectors.argv(), vectors.envp());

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
        throw TerminalProcessDetail::systemError(childError);
    }

    m_pid = pid;
    m_reaped = false;
    m_master = master.release();
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);

    m_reader = std::make_unique<Reader>(m_master);
    m_readyNotifier = new QSocketNotifier(qintptr(m_reader->readyDescriptor()), QSocketNotifier::Read, this);
    connect(m_readyNotifier, &QSocketNotifier::activated, this, [this] { takeOutput(); });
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

void TerminalProcess::takeOutput()
{
    if (!m_reader)
        return;
    QPointer<TerminalProcess> alive(this);
    QElapsedTimer slice;
    slice.start();
    bool drained = false;
    // Cleared before taking, so output that comes after the take marks it again.
    m_reader->clearReady();
    for (;;) {
        if (m_backlogOffset >= m_backlog.size()) {
            Reader::Taken taken = m_reader->take(std::move(m_backlog));
            m_backlog = std::move(taken.bytes);
            m_backlogOffset = 0;
            drained = taken.drained;
            if (m_backlog.isEmpty())
                break;
        }
        const qsizetype size = std::min(TerminalProcessDetail::deliveredPiece, m_backlog.size() - m_backlogOffset);
        emit received(m_backlog.mid(m_backlogOffset, size));
        if (!alive || !m_reader)
            return;
        m_backlogOffset += size;
        if (slice.nsecsElapsed() >= std::chrono::nanoseconds(m_readSlice).count()) {
            // The rest on a later turn, after what else waits (input, timers, paints).
            m_reader->markReady();
            return;
        }
    }
    if (m_reaped && drained && !m_exitDelivered) {
        m_exitDelivered = true;
        emit exited();
    }
}

qint64 TerminalProcess::foregroundGroup() const
{
    if (m_master < 0)
        return 0;
    const pid_t group = ::tcgetpgrp(m_master);
    return group > 0 ? group : 0;
}

void TerminalProcess::send(QByteArrayView bytes)
{
    if (m_master < 0 || bytes.isEmpty())
        return;
    // The interrupt key, when the terminal turns it into SIGINT: the kernel drops the output
    // still in the terminal, and what was read of it but not shown goes too, so the screen
    // stops with the program rather than after all of it. Dropped before the key is written:
    // once it is, the program's answer to it (a trap's last words) may already be read.
    termios mode = {};
    if (bytes.size() == 1 && m_reader && ::tcgetattr(m_master, &mode) == 0 && (mode.c_lflag & ISIG)
        && !(mode.c_lflag & NOFLSH) && mode.c_cc[VINTR] != _POSIX_VDISABLE && bytes[0] == char(mode.c_cc[VINTR])) {
        m_reader->discard();
        m_backlog.clear();
        m_backlogOffset = 0;
    }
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

    // Output the child wrote before it ended comes first.
    if (m_reader) {
        m_reader->requestDrain();
        takeOutput();
        return;
    }
    m_exitDelivered = true;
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

void TerminalProcess::stopReader()
{
    delete m_readyNotifier;
    m_readyNotifier = nullptr;
    m_reader.reset();
    m_backlog.clear();
    m_backlogOffset = 0;
}

void TerminalProcess::closeMaster()
{
    stopReader();
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    m_pending.clear();
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

#include "moc_TerminalProcess.cpp"
