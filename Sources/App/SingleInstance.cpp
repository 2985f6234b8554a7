#include "App/SingleInstance.h"

#include "Platform/AppInfo.h"
#include "Platform/Log.h"
#include "Platform/ProcessHandle.h"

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

Outcome retire(const ProcessTable::Entry &found, const SingleInstance::Self &self)
{
    std::optional<ProcessHandle> handle = ProcessHandle::open(found.pid);
    if (!handle)
        return Outcome::gone;
    // Read again once the process is held: the pid may have been given to another process
    // since the scan. With a pidfd, a reuse after this point only makes the signal fail.
    const std::optional<ProcessTable::Entry> now = ProcessTable::read(found.pid);
    if (!now || now->startTicks != found.startTicks || !SingleInstance::isOlderInstance(*now, self))
        return Outcome::gone;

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
    return self;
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
    const QList<ProcessTable::Entry> table = scan ? scan() : ProcessTable::scan();
    for (const ProcessTable::Entry &entry : table) {
        if (isOlderInstance(entry, self))
            retirements.append({entry.pid, retire(entry, self)});
    }
    return retirements;
}
