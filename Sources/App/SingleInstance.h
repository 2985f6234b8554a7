#pragma once

#include "Platform/InstanceChannel.h"
#include "Platform/ProcessTable.h"
#include "Support/Alerts.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>

// Retires older running copies of the application when it starts. A copy is a process of
// the same user whose executable has the application's name and that was started in this
// process's place: the same runtime folder and display (InstanceChannel::Place, read from the
// environment it was started with). A copy of another session, or one whose environment
// cannot be read, is never signalled nor waited for. A copy is older when it started
// before this process (launch time only: versions do not count), or in the same clock tick
// with a lower pid. Each older copy is asked
// to quit with SIGTERM; one that ignores SIGTERM, or whose request cannot be sent, is ended
// at once with SIGKILL. Signals go through a pidfd, after checking that the pid still names
// the process that was found. Nothing waits for the copies to go: launch goes on at once.
// A copy that holds terminals (and so perhaps agents) is never signalled: it is only slow
// to answer, and ending it would end the user's work.
class SingleInstance
{
public:
    enum class Outcome {
        asked,  // SIGTERM sent
        forced, // SIGKILL sent
        gone,   // ended, or its pid now names another process, before it was signalled
        failed, // neither signal could be sent
        spared, // holds terminals: left running, not signalled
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
        InstanceChannel::Place place; // without a runtime folder, nothing is retired

        // getpid(), getuid(), the application's executable name, this process's start time
        // from /proc (the current moment when it cannot be read) and its place.
        static Self current();
    };

    using Scan = std::function<QList<ProcessTable::Entry>()>;

    // A live process of the same user and executable name, other than this one, that
    // started earlier, or in the same tick with a lower pid.
    static bool isOlderInstance(const ProcessTable::Entry &entry, const Self &self);
    // Whether the process was started in this process's place; false when its environment
    // cannot be read.
    static bool isInPlace(qint64 pid, const Self &self);

    // Whether a process has a live child that leads a session of its own, as a terminal's
    // shell does. `table` is the process table the children are looked for in.
    static bool holdsTerminals(qint64 pid, const QList<ProcessTable::Entry> &table);

    // Asks every older copy to quit, in the order the table lists them. `scan` is the whole
    // process table unless a test narrows it to processes of its own.
    static QList<Retirement> retireOlderInstances(const Self &self = Self::current(), const Scan &scan = {});

    // What a start does about a copy that already runs.
    enum class Start {
        handedOver, // the running copy answered: this start has nothing to do
        launch,     // none answered; older copies that held no terminals were retired
        busy,       // a copy holding terminals did not answer even in the longer wait
    };
    // Asks the running copy through `ask` (true when it answered within the wait). When it
    // does not answer, older copies are retired; one that holds terminals is spared and
    // asked again, with the longer wait.
    using Ask = std::function<bool(std::chrono::milliseconds wait)>;
    struct Waits
    {
        std::chrono::milliseconds first = std::chrono::seconds(2);
        std::chrono::milliseconds busy = std::chrono::seconds(30);
    };
    // What a start that found the running copy busy tells the user before it ends.
    static Alerts::Question busyNotice();
    static Start settle(const Ask &ask, const Waits &waits, const Self &self = Self::current(), const Scan &scan = {});
    // With the usual waits, for this process and the whole process table.
    static Start settle(const Ask &ask);
};
