/*
 * Places the notch panel against a screen edge and reports which stretch of it is on screen. Both
 * functions work in screen coordinates with y growing upward, yet measure along a side edge from
 * the top down, so the vertical branches flip the sign.
 */
#include "Notch/NotchGeometry.h"

#include <cmath>

namespace NotchGeometry {

namespace {
// Frames here are in screen coordinates, where y grows upward: a rectangle's y is its bottom.
double minY(const QRectF &r) { return r.y(); }
double maxY(const QRectF &r) { return r.y() + r.height(); }
double minX(const QRectF &r) { return r.x(); }
double maxX(const QRectF &r) { return r.x() + r.width(); }

// The centred position moved by the offset, kept within lower … upper; the lower bound wins
// when the two cross.
double bounded(double centred, double lower, double upper)
{
    // The bounds cross when the panel is longer than its room: a height of 1000 on a 900 screen,
    // without slack or extents, gives 0 and -100, and 0 is used.
    if (upper < lower)
        return lower;
    double position = centred;
    if (position <= lower)
        position = lower;
    if (position > upper)
        position = upper;
    return position;
}
}

QRectF panelFrame(const QRectF &screen, QSizeF panelSize, NotchEdge edge, double alongOffset, double slack,
                  double leadingExtent, double trailingExtent)
{
    const double w = std::ceil(panelSize.width());
    const double h = std::ceil(panelSize.height());
    double x = 0, y = 0;
    if (NotchEdges::isVertical(edge)) {
        // Slack widens the range and the extents narrow it. The trailing end is the bottom here,
        // so its extent raises the lower bound.
        const double lower = minY(screen) - slack + trailingExtent;
        const double upper = maxY(screen) - h + slack - leadingExtent;
        // Subtracting makes a positive offset move the panel down: on a 900 high screen starting
        // at 0, a height of 200 and an offset of 50 give y = 300.
        y = bounded(screen.center().y() - h / 2 - alongOffset, lower, upper);
        x = edge == NotchEdge::right ? maxX(screen) - w : minX(screen);
    } else {
        const double lower = minX(screen) - slack + leadingExtent;
        const double upper = maxX(screen) - w + slack - trailingExtent;
        x = bounded(screen.center().x() - w / 2 + alongOffset, lower, upper);
        y = edge == NotchEdge::top ? maxY(screen) - h : minY(screen);
    }
    return {std::round(x), std::round(y), w, h};
}

std::optional<AlongRange> visibleAlongRange(const QRectF &panel, const QRectF &screen, NotchEdge edge)
{
    const QRectF visible = panel.intersected(screen);
    if (visible.isEmpty())
        return std::nullopt;
    // A 200 high panel with its bottom 50 below the screen yields 0 to 150, counted from the
    // panel's top.
    if (NotchEdges::isVertical(edge))
        return AlongRange{maxY(panel) - maxY(visible), maxY(panel) - minY(visible)};
    return AlongRange{minX(visible) - minX(panel), maxX(visible) - minX(panel)};
}

}
