#pragma once

#include "Platform/ProcessTable.h"

#include <QList>
#include <QString>

#include <functional>

// Retires older running copies of the application when it starts. A copy is a process of
// the same user whose executable has the application's name; it is older when it started
// before this process (launch time only: versions do not count), or in the same clock tick
// with a lower pid. Each older copy is asked
// to quit with SIGTERM; one that ignores SIGTERM, or whose request cannot be sent, is ended
// at once with SIGKILL. Signals go through a pidfd, after checking that the pid still names
// the process that was found. Nothing waits for the copies to go: launch goes on at once.
class SingleInstance
{
public:
    enum class Outcome {
        asked,  // SIGTERM sent
        forced, // SIGKILL sent
        gone,   // ended, or its pid now names another process, before it was signalled
        failed, // neither signal could be sent
    };

    struct Retirement
    {
        qint64 pid = 0;
        Outcome outcome = Outcome::failed;

        bool operator==(const Retirement &) const = default;
    };

    // This process, as the others are compared with it.
    struct Self
    {
        qint64 pid = 0;
        uint uid = 0;
        QString executableName; // empty: no identity to look for, nothing is retired
        quint64 startTicks = 0; // in the unit of ProcessTable::Entry::startTicks

        // getpid(), getuid(), the application's executable name and this process's start
        // time from /proc (the current moment when it cannot be read).
        static Self current();
    };

    using Scan = std::function<QList<ProcessTable::Entry>()>;

    // A live process of the same user and executable name, other than this one, that
    // started earlier, or in the same tick with a lower pid.
    static bool isOlderInstance(const ProcessTable::Entry &entry, const Self &self);

    // Asks every older copy to quit, in the order the table lists them. `scan` is the whole
    // process table unless a test narrows it to processes of its own.
    static QList<Retirement> retireOlderInstances(const Self &self = Self::current(), const Scan &scan = {});
};
