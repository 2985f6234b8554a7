#include "App/SingleInstance.h"

#include "L10n.h"
#include "Platform/AppInfo.h"
#include "Platform/Log.h"
#include "Platform/ProcessHandle.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace {

using Outcome = SingleInstance::Outcome;

Outcome force(const ProcessHandle &handle)
{
    const int error = handle.signal(SIGKILL);
    if (error == 0)
        return Outcome::forced;
    if (error == ESRCH)
        return Outcome::gone;
    qCWarning(Log::usage()).nospace() << "could not end the older instance (pid " << handle.pid()
                                      << "): " << std::strerror(error);
    return Outcome::failed;
}

Outcome retire(const ProcessTable::Entry &found, const SingleInstance::Self &self,
               const QList<ProcessTable::Entry> &table)
{
    std::optional<ProcessHandle> handle = ProcessHandle::open(found.pid);
    if (!handle)
        return Outcome::gone;
    // Read again once the process is held: the pid may have been given to another process
    // since the scan. With a pidfd, a reuse after this point only makes the signal fail.
    const std::optional<ProcessTable::Entry> now = ProcessTable::read(found.pid);
    if (!now || now->startTicks != found.startTicks || !SingleInstance::isOlderInstance(*now, self))
        return Outcome::gone;
    if (SingleInstance::holdsTerminals(found.pid, table)) {
        qCInfo(Log::usage()).noquote()
            << QStringLiteral("an older instance holds terminals, left running (pid %1)").arg(found.pid);
        return Outcome::spared;
    }

    qCInfo(Log::usage()).noquote() << QStringLiteral("retiring an older instance (pid %1)").arg(found.pid);
    // A process that ignores SIGTERM refuses the request before it is made.
    if (now->ignoresTerminate)
        return force(*handle);
    const int error = handle->signal(SIGTERM);
    if (error == 0)
        return Outcome::asked;
    if (error == ESRCH)
        return Outcome::gone;
    return force(*handle);
}

}

SingleInstance::Self SingleInstance::Self::current()
{
    Self self;
    self.pid = ::getpid();
    self.uid = ::getuid();
    self.executableName = QString::fromLatin1(AppInfo::executable);
    const std::optional<ProcessTable::Entry> entry = ProcessTable::read(self.pid);
    self.startTicks = entry ? entry->startTicks : ProcessTable::ticksSinceBoot();
    self.place = InstanceChannel::here();
    return self;
}

bool SingleInstance::isInPlace(qint64 pid, const Self &self)
{
    if (self.place.runtimeDirectory.isEmpty())
        return false;
    const std::optional<QByteArrayList> environment = ProcessTable::environment(pid);
    return environment && InstanceChannel::of(*environment, self.uid).isSameAs(self.place);
}

bool SingleInstance::isOlderInstance(const ProcessTable::Entry &entry, const Self &self)
{
    if (self.executableName.isEmpty() || entry.pid == self.pid)
        return false;
    // Ended but not yet reaped: nothing left to ask.
    if (entry.state == 'Z' || entry.state == 'X')
        return false;
    // Never a process of another user, nor one running with another user's rights.
    if (entry.realUid != self.uid || entry.effectiveUid != self.uid)
        return false;
    if (entry.name != self.executableName)
        return false;
    // Copies started within one clock tick are ordered by pid, so exactly one of them stays.
    return entry.startTicks < self.startTicks || (entry.startTicks == self.startTicks && entry.pid < self.pid);
}

QList<SingleInstance::Retirement> SingleInstance::retireOlderInstances(const Self &self, const Scan &scan)
{
    QList<Retirement> retirements;
    if (self.executableName.isEmpty())
        return retirements;
    // Copies are processes of the same name: only those are read whole.
    const QList<ProcessTable::Entry> table = scan ? scan() : ProcessTable::scanNamed(self.executableName);
    // Children are looked for in the whole table, read once there is a copy to ask about.
    std::optional<QList<ProcessTable::Entry>> everything;
    for (const ProcessTable::Entry &entry : table) {
        // Read before the process is held: retire() checks then that the pid still names it.
        if (!isOlderInstance(entry, self) || !isInPlace(entry.pid, self))
            continue;
        if (!everything)
            everything = ProcessTable::scan();
        retirements.append({entry.pid, retire(entry, self, *everything)});
    }
    return retirements;
}

bool SingleInstance::holdsTerminals(qint64 pid, const QList<ProcessTable::Entry> &table)
{
    for (const ProcessTable::Entry &entry : table) {
        if (entry.parentPid != pid || entry.state == 'Z' || entry.state == 'X')
            continue;
        // The table may be older than the child: read it again.
        const std::optional<ProcessTable::Stat> stat = ProcessTable::readStat(entry.pid);
        if (stat && stat->parentPid == pid && stat->session == entry.pid && stat->state != 'Z' && stat->state != 'X')
            return true;
    }
    return false;
}

SingleInstance::Start SingleInstance::settle(const Ask &ask)
{
    return settle(ask, Waits{});
}

SingleInstance::Start SingleInstance::settle(const Ask &ask, const Waits &waits, const Self &self, const Scan &scan)
{
    if (ask(waits.first))
        return Start::handedOver;
    const QList<Retirement> retired = retireOlderInstances(self, scan);
    const bool spared = std::any_of(retired.begin(), retired.end(),
                                    [](const Retirement &r) { return r.outcome == Outcome::spared; });
    if (!spared)
        return Start::launch;
    if (ask(waits.busy))
        return Start::handedOver;
    qCInfo(Log::usage(), "the running instance is busy: this start leaves it alone and ends");
    return Start::busy;
}

Alerts::Question SingleInstance::busyNotice()
{
    const auto locale = L10n::locale();
    return {L10n::t("Quibcrest is already running but busy", locale),
            L10n::t("It did not answer in time. It holds open terminals, so it was left running. Try again in a moment.",
                    locale),
            {{L10n::t("OK", locale), true, true, false}}};
}
