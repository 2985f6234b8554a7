#pragma once

#include "Platform/ProcessInfo.h"

#include <QList>
#include <QtGlobal>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

// Brings the user back to the application that runs an agent session: the window of the
// session's process or of its nearest ancestor that has one (the terminal that runs the
// agent, the editor), or, for a process under this application's own console, the console's
// terminal. Where no window is found nothing happens and nothing fails.
namespace SessionFocus {

struct Window
{
    quint32 id = 0;
    qint64 pid = 0;

    bool operator==(const Window &) const = default;
};

// The window system and the console, replaceable in tests. Empty hooks find nothing.
struct Hooks
{
    std::function<QList<Window>()> windows;             // any thread
    std::function<bool(quint32 window)> activate;       // any thread
    std::function<bool(qint64 pid)> console;            // main thread; joins with the console
};

// The window of the first process of `ancestry` (nearest first) that owns one.
std::optional<quint32> windowFor(const QList<qint64> &ancestry, const QList<Window> &windows);

// Whether an owning application was found and asked to come forward. The process table and
// the window list are read off the main thread; call and resume on the main thread.
// `processes` must outlive the task.
QCoro::Task<bool> focus(qint32 pid, Hooks hooks, const ProcessInfo &processes = ProcessInfo::system(),
                        qint64 self = 0);

}
