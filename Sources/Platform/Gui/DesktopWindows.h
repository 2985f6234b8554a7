#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <memory>
#include <optional>

struct xcb_connection_t;

// One top-level window of the desktop, as the window manager describes it.
struct DesktopWindow
{
    quint32 id = 0;
    qint64 pid = 0;             // the process that owns it; 0 when it names none
    QRect bounds;               // its frame, decorations included, in root coordinates (device pixels)
    bool isApplication = true;  // an application's own window, not a dock, panel or desktop
    bool isFullScreen = false;  // the window manager shows it full screen

    bool operator==(const DesktopWindow &) const = default;
};

// What the window manager tells about the desktop's windows: which one is active and which are
// shown on the current workspace. The application uses X11's EWMH hints; tests use tables.
// Main thread. The X11 one follows the active window through the X server's events and asks
// again only after one says it changed, so a look at it costs nothing most of the time.
class DesktopWindows : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The active window; absent when there is none.
    virtual std::optional<DesktopWindow> activeWindow() = 0;
    // The windows shown on the current workspace, bottom to top; minimised ones are left out.
    virtual QList<DesktopWindow> shownWindows() = 0;

    // EWMH through Qt's own X11 connection. Without X11 (a Wayland session without XWayland,
    // the offscreen platform) nothing is active, nothing shows and nothing changes.
    static std::unique_ptr<DesktopWindows> x11(QObject *parent = nullptr);
    // The same on a connection of the caller's, which outlives it; it reads that connection's
    // events itself.
    static std::unique_ptr<DesktopWindows> x11(xcb_connection_t *connection, QObject *parent = nullptr);

signals:
    // Another window became active, the workspace changed, or the active window's state did
    // (it went full screen, say). Delivered on a later turn of the event loop.
    void changed();
};
