#pragma once

// Processes for the single-instance tests: copies of the program made of small programs under
// its name, in a folder of the test's own, and this process as a start that looks for them.

#include "App/SingleInstance.h"
#include "Platform/AppInfo.h"
#include "TestSupport/Testing.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace InstanceTesting {

using namespace std::chrono_literals;

// A process started by the test, killed and reaped at the end if it is still there.
class Child
{
public:
    // With this process's environment, or the one given (NAME=value entries).
    explicit Child(const QStringList &arguments, const std::optional<QByteArrayList> &environment = std::nullopt)
    {
        QByteArrayList bytes;
        for (const QString &argument : arguments)
            bytes.append(QFile::encodeName(argument));
        std::vector<char *> argv;
        for (QByteArray &argument : bytes)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // Whatever the test runner ignores or handles, the child starts with the defaults.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int number : {SIGTERM, SIGINT, SIGHUP})
            sigaddset(&defaults, number);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        QByteArrayList variables = environment.value_or(QByteArrayList());
        std::vector<char *> envp;
        for (QByteArray &variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        if (::posix_spawn(&m_pid, argv[0], nullptr, &attributes, argv.data(), environment ? envp.data() : environ) != 0)
            m_pid = -1;
        posix_spawnattr_destroy(&attributes);
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;
    ~Child()
    {
        if (m_pid > 0 && !m_status) {
            ::kill(m_pid, SIGKILL);
            waitForEnd(10s);
        }
    }

    pid_t pid() const { return m_pid; }

    // The wait status once it ended (and was reaped), absent while it runs at the limit.
    std::optional<int> waitForEnd(std::chrono::milliseconds limit)
    {
        Testing::pumpUntil([this] { return poll(); }, limit);
        return m_status;
    }
    bool isRunning() { return !poll(); }

private:
    bool poll()
    {
        if (m_status)
            return true;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
            m_status = status;
        return m_status.has_value();
    }

    pid_t m_pid = -1;
    std::optional<int> m_status;
};

inline std::optional<int> terminatingSignal(std::optional<int> status)
{
    if (!status || !WIFSIGNALED(*status))
        return std::nullopt;
    return WTERMSIG(*status);
}

// Copies of /bin/sleep (or another program) under the names the test needs, in a folder of its own.
class SleepCopies
{
public:
    QString copy(const QString &name, const QString &program = QStringLiteral("/bin/sleep"))
    {
        const QString path = m_folder.filePath(name);
        if (!QFile::exists(path)) {
            EXPECT_TRUE(QFile::copy(program, path));
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return path;
    }

private:
    QTemporaryDir m_folder;
};

// Waits until the child runs the executable named `name` (after the exec of a shell), with its
// arguments and environment laid out, and, when asked, until it ignores SIGTERM.
inline std::optional<ProcessTable::Entry> waitUntilRunning(pid_t pid, const QString &name, bool ignoringTerminate = false)
{
    std::optional<ProcessTable::Entry> entry;
    Testing::pumpUntil([&] {
        entry = ProcessTable::read(pid);
        return entry && entry->name == name && entry->ignoresTerminate == ignoringTerminate && ProcessTable::arguments(pid);
    });
    return entry && entry->name == name ? entry : std::nullopt;
}

inline void waitForTickAfter(quint64 ticks)
{
    Testing::pumpUntil([ticks] { return ProcessTable::ticksSinceBoot() > ticks; });
}

// The process table, narrowed to the test's own children: a copy of the application that
// the user runs on this computer is never touched by a test.
inline SingleInstance::Scan onlyThese(const std::vector<pid_t> &pids)
{
    return [pids] {
        QList<ProcessTable::Entry> entries = ProcessTable::scan();
        entries.removeIf([&pids](const ProcessTable::Entry &entry) {
            return std::find(pids.begin(), pids.end(), pid_t(entry.pid)) == pids.end();
        });
        return entries;
    };
}

inline SingleInstance::Self selfStartingAt(quint64 ticks)
{
    SingleInstance::Self self;
    self.pid = ::getpid();
    self.uid = ::getuid();
    self.executableName = QString::fromLatin1(AppInfo::executable);
    self.startTicks = ticks;
    self.place = InstanceChannel::here();
    return self;
}

// A copy of the application that holds a terminal: a shell under the application's name whose
// child leads a session of its own, as the shell of a console terminal does.
class CopyWithTerminal : public Child
{
public:
    explicit CopyWithTerminal(SleepCopies &shells)
        : Child({shells.copy(QStringLiteral("quibcrest"), QStringLiteral("/bin/sh")), "-c", "setsid sleep 60 & wait"})
    {
    }
    ~CopyWithTerminal()
    {
        // The terminal's shell left its parent's session: it goes too.
        for (const ProcessTable::Entry &entry : ProcessTable::scan())
            if (entry.parentPid == pid())
                ::kill(pid_t(entry.pid), SIGKILL);
    }

    // Once it runs under the application's name with its terminal's shell.
    bool ready()
    {
        return Testing::pumpUntil([this] {
            const std::optional<ProcessTable::Entry> entry = ProcessTable::read(pid());
            return entry && entry->name == "quibcrest" && SingleInstance::holdsTerminals(pid(), ProcessTable::scan());
        });
    }
};

} // namespace InstanceTesting
