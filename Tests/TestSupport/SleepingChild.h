#pragma once

#include <cerrno>
#include <csignal>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace Testing {

// A real child process that sleeps until end() or the end of its scope kills and reaps it.
class SleepingChild
{
public:
    SleepingChild()
    {
        const char *argv[] = {"/bin/sleep", "60", nullptr};
        if (::posix_spawn(&m_pid, argv[0], nullptr, nullptr, const_cast<char **>(argv), environ) != 0)
            m_pid = -1;
    }
    SleepingChild(const SleepingChild &) = delete;
    SleepingChild &operator=(const SleepingChild &) = delete;
    ~SleepingChild() { end(); }

    pid_t pid() const { return m_pid; }
    void end()
    {
        if (m_pid <= 0 || m_reaped)
            return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_reaped = true;
    }

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
};

}
