#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

#include <QColorDialog>

// The one colour panel every colour well shares: a colour dialog without buttons or an alpha
// control that reports every change while the user drags. It reports to the well that opened
// it last; opening it for another well retargets it without reporting anything. Main thread.
class ColorPanelAnchor : public QObject
{
    Q_OBJECT
public:
    static ColorPanelAnchor &shared();

    // Shows `color`, sends later picks to `onChange`, and places the panel beside `beside` (a
    // well's frame in the coordinates of the active window) when there is an active window;
    // otherwise the panel stays where it was. The panel comes forward without taking the focus.
    void open(const QColor &color, const QRectF &beside, std::function<void(const QColor &)> onChange);

    // The panel's top-left corner for a well at `well` (screen coordinates): 12 pt to its
    // right, top edges level, kept left of the available area's right edge and between its top
    // and bottom edges; the left edge is not limited.
    static QPoint placement(const QRectF &well, QSize panel, const QRect &available);

    QColorDialog *panel() const { return m_panel; }

private:
    ColorPanelAnchor();
    void changed(const QColor &color);

    QPointer<QColorDialog> m_panel;
    std::function<void(const QColor &)> m_onChange;
};
