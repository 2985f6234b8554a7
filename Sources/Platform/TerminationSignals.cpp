#include "Platform/TerminationSignals.h"

#include "Platform/Log.h"

#include <QByteArray>
#include <QPointer>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe lives as long as the process: a handler still running on another thread while
// the catcher goes away never writes into a descriptor that was closed and reused.
struct SignalPipe
{
    int read = -1;
    int write = -1;
};

const SignalPipe &signalPipe()
{
    static SignalPipe pipe;
    static std::once_flag created;
    std::call_once(created, [] {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
            pipe.read = fds[0];
            pipe.write = fds[1];
        } else {
            qCWarning(Log::usage()) << "no pipe for termination signals:" << std::strerror(errno);
        }
    });
    return pipe;
}

std::atomic<int> handlerTarget{-1};
std::atomic<bool> catcherExists{false};

extern "C" void onTerminationSignal(int number)
{
    // Async-signal-safe only: one write, errno left as it was. A full pipe drops the byte;
    // the signals already queued say enough.
    const int saved = errno;
    const int fd = handlerTarget.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(number);
        const ssize_t written = ::write(fd, &byte, 1);
        (void)written;
    }
    errno = saved;
}

}

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    static_assert(std::atomic<int>::is_always_lock_free);
    if (catcherExists.exchange(true)) {
        qCWarning(Log::usage()) << "termination signals are already caught elsewhere";
        return;
    }
    const SignalPipe &pipe = signalPipe();
    if (pipe.read < 0) {
        catcherExists = false;
        return;
    }
    // Bytes left by an earlier catcher are not ours to report.
    unsigned char stale[64];
    while (::read(pipe.read, stale, sizeof stale) > 0) {
    }

    m_notifier = new QSocketNotifier(pipe.read, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPending);
    handlerTarget = pipe.write;

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < caught.size(); ++i)
        ::sigaction(caught[i], &action, &m_previous[i]);
    m_installed = true;
}

TerminationSignals::~TerminationSignals()
{
    if (!m_installed)
        return;
    for (size_t i = 0; i < caught.size(); ++i)
        ::sigaction(caught[i], &m_previous[i], nullptr);
    handlerTarget = -1;
    catcherExists = false;
}

void TerminationSignals::readPending()
{
    QByteArray numbers;
    unsigned char bytes[64];
    for (;;) {
        const ssize_t count = ::read(signalPipe().read, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        numbers.append(reinterpret_cast<const char *>(bytes), count);
    }
    // A receiver may end this object.
    const QPointer<TerminationSignals> alive(this);
    for (const char number : std::as_const(numbers)) {
        if (!alive)
            return;
        emit received(static_cast<unsigned char>(number));
    }
}

#include "moc_TerminationSignals.cpp"
