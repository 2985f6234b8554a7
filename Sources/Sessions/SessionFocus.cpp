/*
 * Finds the window or console terminal that belongs to a process and asks it to come forward. The
 * lookup runs on the pool and only returns a result; the console hook is then called after the
 * coroutine resumes.
 */
#include "Sessions/SessionFocus.h"

#include "Platform/Background.h"

#include <unistd.h>

namespace SessionFocus {

std::optional<quint32> windowFor(const QList<qint64> &ancestry, const QList<Window> &windows)
{
    // Ancestry is the outer loop so that the nearest process wins: with ancestry 30, 20, 10 and
    // windows of 10 and 20, the window of 20 is returned whatever the window order.
    for (const qint64 pid : ancestry)
        for (const Window &window : windows)
            if (window.pid == pid)
                return window.id;
    return std::nullopt;
}

QCoro::Task<bool> focus(qint32 pid, Hooks hooks, const ProcessInfo &processes, qint64 self)
{
    if (self == 0)
        self = ::getpid();
    struct Found
    {
        bool underConsole = false;
        std::optional<quint32> window;
    };
    auto look = [pid, self, &processes, windows = hooks.windows, underConsole = bool(hooks.console)]() -> Found {
        // mid(1) leaves out the first entry, so this application counts only as an ancestor.
        const QList<qint64> ancestry = processes.ancestry(pid);
        // The console's terminals run under this application itself.
        if (underConsole && ancestry.mid(1).contains(self))
            return Found{true, std::nullopt};
        return Found{false, windows ? windowFor(ancestry, windows()) : std::nullopt};
    };
    const Found found = co_await Async::runInBackground(std::move(look));
    if (found.underConsole)
        co_return hooks.console(pid);
    if (!found.window || !hooks.activate)
        co_return false;
    auto activate = [activate = hooks.activate, window = *found.window] { return activate(window); };
    co_return co_await Async::runInBackground(std::move(activate));
}

}
