#pragma once

#include "Notch/NotchEdges.h"
#include "Features/Views/CardContract.h"
#include "Notch/ScreenDescribing.h"
#include "Platform/Gui/DesktopWindows.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class NotchViewModel;

// One entry of a notch's context menu: an action, a separator (no title) or a submenu.
struct NotchMenuItem
{
    QString title;
    QString shortcut; // shown beside the title, e.g. "✓" or "Ctrl+R"
    std::function<void()> action;
    QList<NotchMenuItem> submenu;

    bool isSeparator() const { return title.isEmpty(); }

    static NotchMenuItem separator() { return {}; }
    static NotchMenuItem command(QString title, QString shortcut, std::function<void()> action)
    {
        NotchMenuItem item;
        item.title = std::move(title);
        item.shortcut = std::move(shortcut);
        item.action = std::move(action);
        return item;
    }
};

// The window of one notch as its controller drives it. Frames are in the notch's screen
// coordinates (origin at the primary display's bottom-left, y up); points and rectangles
// inside the panel start at its top-left corner and grow downward. The window reports input
// through the callbacks, which its controller sets. Main thread.
class NotchPanelSurface
{
public:
    virtual ~NotchPanelSurface() = default;

    virtual QRectF frame() const = 0;
    virtual void setFrame(const QRectF &frame) = 0;
    // Shown on top of every window, on every workspace, without taking focus.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    virtual bool isShown() const = 0;
    // Clicks reach the panel only inside these rectangles; elsewhere they pass to the window below.
    virtual void setInputRegion(const QList<QRectF> &rects) = 0;
    // The pointing-hand cursor over the panel.
    virtual void setPointing(bool pointing) = 0;
    // Fades to `opacity` over `duration` (zero: at once).
    virtual void setOpacity(double opacity, std::chrono::milliseconds duration) = 0;
    virtual void popUpMenu(const QList<NotchMenuItem> &items, QPointF panelPoint) = 0;
    // The edge drop zones over the panel's screen while the notch is being moved; `target`
    // absent hides them.
    virtual void showDropZones(const QRectF &screen, std::optional<NotchEdge> target, double depth, double length) = 0;

    // A left press inside the input region; `alt` when the Alt key was held.
    std::function<void(QPointF panelPoint, bool alt)> onPress;
    // The pointer moving with the button held after a press, in screen coordinates, with the
    // step since the last report (x right, y down).
    std::function<void(QPointF screenPoint, double dx, double dy)> onPressedMove;
    std::function<void(QPointF screenPoint)> onRelease;
    // The press ended without a release: the panel lost its pointer grab (it was hidden, or
    // the grab was taken away) or Escape was pressed.
    std::function<void()> onPressLost;
    std::function<void(QPointF panelPoint)> onContextMenu;
    // The pointer entered or moved over the panel's input region.
    std::function<void()> onPointerMoved;
};

// What a notch needs of the desktop: the screens, the cursor, the active window and new
// panels. The application's desktop is Qt's; tests describe one of their own.
class NotchDesktop : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The connected screens, the primary first. The objects stay the same while their screen
    // stays connected.
    virtual QList<ScreenDescribing *> screens() const = 0;
    // The screen the user works on (the active window's, else the cursor's); may be none.
    virtual ScreenDescribing *activeScreen() const = 0;
    // A stable key of a connected screen: its connector name, else its origin.
    virtual QString key(const ScreenDescribing *screen) const = 0;
    // In screen coordinates.
    virtual QPointF cursor() const = 0;
    // Whether the left button is held now, wherever its release went.
    virtual bool isPrimaryButtonDown() const = 0;
    // A panel hosting the notch's root view, which takes its cards from `cards`.
    virtual std::unique_ptr<NotchPanelSurface> makePanel(NotchViewModel &model, const QRectF &frame,
                                                         const NotchCardFactory &cards) = 0;
    // The windows of the desktop, as the window manager reports them.
    virtual DesktopWindows &windows() = 0;
    // A window's bounds (device pixels of the root window) in screen coordinates.
    virtual QRectF fromDevicePixels(const QRect &bounds) const = 0;
    virtual qint64 ownProcess() const = 0;

signals:
    // A screen came, went, moved or changed size.
    void screensChanged();
};
