/*
 * Holds a process through a pidfd, which keeps referring to the same process even if its number is
 * reused. Where the kernel has no such call, the handle carries -1 and signals go by number.
 */
#include "Platform/ProcessHandle.h"

#include <cerrno>
#include <csignal>
#include <utility>

#include <sys/types.h>
#include <unistd.h>

// glibc 2.36 declares these without C linkage.
extern "C" {
#include <sys/pidfd.h>
}

std::optional<ProcessHandle> ProcessHandle::open(qint64 pid)
{
    if (pid <= 0)
        return std::nullopt;
    const int pidfd = ::pidfd_open(pid_t(pid), 0);
    if (pidfd >= 0)
        return ProcessHandle(pid, pidfd);
    if (errno == ENOSYS)
        return ProcessHandle(pid, -1);
    return std::nullopt;
}

ProcessHandle::ProcessHandle(ProcessHandle &&other) noexcept
    : m_pid(other.m_pid)
    , m_pidfd(std::exchange(other.m_pidfd, -1))
{
}

ProcessHandle &ProcessHandle::operator=(ProcessHandle &&other) noexcept
{
    if (this != &other) {
        if (m_pidfd >= 0)
            ::close(m_pidfd);
        m_pid = other.m_pid;
        // Leaving -1 behind ensures that only one handle closes the descriptor.
        m_pidfd = std::exchange(other.m_pidfd, -1);
    }
    return *this;
}

ProcessHandle::~ProcessHandle()
{
    if (m_pidfd >= 0)
        ::close(m_pidfd);
}

int ProcessHandle::signal(int number) const
{
    const int result = m_pidfd >= 0 ? ::pidfd_send_signal(m_pidfd, number, nullptr, 0) : ::kill(pid_t(m_pid), number);
    // Returns the errno value itself, so 0 means the signal was accepted.
    return result == 0 ? 0 : errno;
}
