#pragma once

#include <QtGlobal>

#include <optional>

// A running process held so that a signal reaches it and no other: through a pidfd, which
// goes on naming this process after it ended, even once its pid is given to another one.
// Where the kernel has no pidfd_open (old kernels, valgrind) the handle falls back to the
// bare pid, which the caller should check just before signalling.
class ProcessHandle
{
public:
    // Absent when there is no such process or no descriptor is left to hold it.
    static std::optional<ProcessHandle> open(qint64 pid);

    ProcessHandle(ProcessHandle &&other) noexcept;
    ProcessHandle &operator=(ProcessHandle &&other) noexcept;
    ProcessHandle(const ProcessHandle &) = delete;
    ProcessHandle &operator=(const ProcessHandle &) = delete;
    ~ProcessHandle();

    qint64 pid() const noexcept { return m_pid; }
    bool holdsPidfd() const noexcept { return m_pidfd >= 0; }
    // The pidfd, readable once the process has ended; -1 without one. Still owned by the handle.
    int descriptor() const noexcept { return m_pidfd; }

    // Sends the signal: 0, or the errno of the failure (ESRCH once the process has ended).
    int signal(int number) const;

private:
    ProcessHandle(qint64 pid, int pidfd) : m_pid(pid), m_pidfd(pidfd) {}

    qint64 m_pid = 0;
    int m_pidfd = -1;
};
