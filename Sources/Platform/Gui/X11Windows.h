#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// The X11 windows of running processes, through the window manager's EWMH hints, on a
// connection of its own. Without an X display (Wayland without XWayland, a headless run)
// there are no windows and nothing is activated. Any thread; each call connects anew.
namespace X11Windows {

struct Window
{
    quint32 id = 0;
    qint64 pid = 0; // _NET_WM_PID

    bool operator==(const Window &) const = default;
};

// The windows the window manager manages (_NET_CLIENT_LIST) that name their process.
// `display` empty: $DISPLAY.
QList<Window> withProcesses(const QByteArray &display = {});
// Asks the window manager to bring the window forward (_NET_ACTIVE_WINDOW, as a pager asks).
bool activate(quint32 window, const QByteArray &display = {});
// The window the window manager reports as active; 0 when none or no display.
quint32 activeWindow(const QByteArray &display = {});

}
