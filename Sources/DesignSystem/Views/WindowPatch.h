#pragma once

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QTransform>
#include <QWindow>

#include <functional>
#include <optional>

class QRegion;
class QWidget;

// What lies under a small moving piece of a widget (a turning arc, a rolling figure) as a
// paint left it, kept so that each later step of the piece is drawn over a copy and sent
// straight to the window's pixels instead of Qt repainting the widget and the see-through ones
// under it. It is trusted only while nothing else can have changed those pixels: the paint that
// kept it covered all of it, no widget lies over it in the window and the widget has not moved.
// Otherwise `present` says no and the caller repaints as before. Main thread.
class WindowPatch
{
public:
    // In `widget`'s paint, just before the moving piece is drawn with `painter`: keeps what the
    // window holds under `rect` (the painter's coordinates). `painted` is the paint's region.
    void capture(QWidget *widget, QPainter &painter, const QRegion &painted, const QRectF &rect);
    void clear();

    // Draws over a copy of what was kept, with a painter set up as the capture's was (on an
    // image of the widget's resolution), and sends the result to the window. False when nothing
    // was sent: the caller repaints.
    bool present(QWidget *widget, const std::function<void(QPainter &)> &draw);

private:
    // Where `rect` (the widget's coordinates) lies in its window, when all of it is seen there:
    // inside every parent, with no other widget above it.
    static std::optional<QRect> unobscured(const QWidget *widget, const QRect &rect);

    QImage m_base;
    QImage m_frame;
    QPoint m_at;             // device pixels in the window
    QRect m_inWidget;        // what it covers, in the widget's coordinates
    QPoint m_widgetOffset;   // the widget's place in its window when kept
    QTransform m_transform;  // the capture's painter, to device pixels
    QPainter::RenderHints m_hints;
    QPointer<QWindow> m_window;
    qreal m_ratio = 1;
};
