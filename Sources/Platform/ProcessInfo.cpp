/*
 * Answers questions about processes from a signal probe and from what ProcessTable reads. isAlive
 * and ancestry are built on the virtual exists, startTime and parent, so overriding those changes
 * their answers too. No process data is kept between calls, so two answers can describe different
 * moments.
 */
#include "Platform/ProcessInfo.h"

#include "Platform/ProcessTable.h"

#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <QTimeZone>

#include <unistd.h>

ProcessInfo::~ProcessInfo() = default;

bool ProcessInfo::exists(qint64 pid) const
{
    // 0 and negative ids would name process groups.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // errno is looked at only when kill failed. The range check above keeps the cast from cutting
    // a large id down to another process's.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

std::optional<QDateTime> ProcessInfo::startTime(qint64 pid) const
{
    // The boot moment never changes while we run.
    static const std::optional<qint64> boot = ProcessTable::bootTime();
    const std::optional<ProcessTable::Stat> entry = boot ? ProcessTable::readStat(pid) : std::nullopt;
    if (!entry)
        return std::nullopt;
    const long hz = ::sysconf(_SC_CLK_TCK);
    const qint64 ticksPerSecond = hz > 0 ? hz : 100;
    // At 100 ticks a second, 250 ticks give 2500 ms; multiplying first keeps the fraction of a
    // second.
    const qint64 milliseconds = qint64(entry->startTicks) * 1000 / ticksPerSecond;
    return QDateTime::fromMSecsSinceEpoch(*boot * 1000 + milliseconds, Qt::UTC);
}

std::optional<qint64> ProcessInfo::parent(qint64 pid) const
{
    const std::optional<ProcessTable::Stat> stat = ProcessTable::readStat(pid);
    return stat ? std::optional<qint64>(stat->parentPid) : std::nullopt;
}

QList<ProcessInfo::RunningProcess> ProcessInfo::running(const QString &executableName) const
{
    QList<RunningProcess> found;
    for (const ProcessTable::Entry &entry : ProcessTable::scan()) {
        if (entry.name != executableName || entry.state == 'Z')
            continue;
        RunningProcess process;
        process.pid = entry.pid;
        // A process that ends after the scan is still listed, without arguments or start time.
        process.arguments = ProcessTable::arguments(entry.pid).value_or(QByteArrayList());
        process.started = startTime(entry.pid);
        found.append(process);
    }
    return found;
}

bool ProcessInfo::isAlive(qint64 pid, const std::optional<QDateTime> &startedAt) const
{
    if (!exists(pid))
        return false;
    if (!startedAt)
        return true;
    const std::optional<QDateTime> started = startTime(pid);
    if (!started)
        return true;
    // The sign is dropped: 299 s earlier or later still matches, 300 s does not.
    return std::llabs(started->msecsTo(*startedAt)) < 300'000;
}

QList<qint64> ProcessInfo::ancestry(qint64 pid) const
{
    QList<qint64> chain;
    // The first process has parent 0, which ends the walk, as does a parent that cannot be read.
    for (std::optional<qint64> current = pid; current && *current > 0 && chain.size() < 64; current = parent(*current)) {
        // Each parent is read at a different moment, so a reused id could close a loop.
        if (chain.contains(*current))
            break;
        chain.append(*current);
    }
    return chain;
}

const ProcessInfo &ProcessInfo::system()
{
    static const ProcessInfo instance;
    return instance;
}
