#pragma once

#include <QByteArrayList>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// What the activity monitors and the session focus ask of the running processes: whether a
// process id is alive and is still the process a record names, its parent, and which
// programs run since when. One interface so that a test can stand in for the system; the
// system's answers come from /proc. Every method may be called from any thread and never
// fails: a process that cannot be read is simply not there.
class ProcessInfo
{
public:
    struct RunningProcess
    {
        qint64 pid = 0;
        QByteArrayList arguments; // empty when they cannot be read
        std::optional<QDateTime> started;

        bool operator==(const RunningProcess &) const = default;
    };

    virtual ~ProcessInfo();

    // Whether a signal-0 probe succeeds; a refusal (another user's process) counts as alive.
    virtual bool exists(qint64 pid) const;
    // When the process started (boot time plus the kernel's start ticks), UTC.
    virtual std::optional<QDateTime> startTime(qint64 pid) const;
    // The parent process id; absent for a process that is gone.
    virtual std::optional<qint64> parent(qint64 pid) const;
    // The processes whose executable file is named `executableName`.
    virtual QList<RunningProcess> running(const QString &executableName) const;

    // Gone processes and reused ids both answer false: a process whose start time differs by
    // 300 s or more from `startedAt` is another one under the same id. Without `startedAt`, or
    // when the start time cannot be read, only the probe counts.
    bool isAlive(qint64 pid, const std::optional<QDateTime> &startedAt) const;
    // The process and its ancestors, nearest first, up to the first process (at most 64).
    QList<qint64> ancestry(qint64 pid) const;

    // The running system. Lives as long as the program.
    static const ProcessInfo &system();
};
