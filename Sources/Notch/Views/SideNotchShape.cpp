/*
 * Draws the notch outline as if it hung off the right side, then turns it onto the wanted edge.
 * path() takes depth away from the edge and length along it, and canonicalPath() draws in those
 * axes at the origin.
 */
#include "Notch/Views/SideNotchShape.h"

#include <QTransform>
#include <algorithm>

QPainterPath SideNotchShape::path(const QRectF &rect) const
{
    const bool side = NotchEdges::isVertical(edge);
    const double depth = side ? rect.width() : rect.height();
    const double length = side ? rect.height() : rect.width();
    const QPainterPath canonical = canonicalPath(QRectF(0, 0, depth, length));
    // x' = m11·x + m21·y + dx, y' = m12·x + m22·y + dy.
    QTransform turn;
    switch (edge) {
    case NotchEdge::right:
        break;
    case NotchEdge::left:
        turn = QTransform(-1, 0, 0, 1, depth, 0);
        break;
    case NotchEdge::top:
        turn = QTransform(0, -1, 1, 0, 0, depth);
        break;
    case NotchEdge::bottom:
        turn = QTransform(0, 1, 1, 0, 0, 0);
        break;
    }
    // The left factor applies first: the turn is made at the origin, then the result moves to the
    // rectangle.
    return (turn * QTransform::fromTranslate(rect.x(), rect.y())).map(canonical);
}

QPainterPath SideNotchShape::canonicalPath(const QRectF &r) const
{
    // Radii give way in turn when space is short: the corner to half the depth, the ear to the
    // depth left over, then the corner again to the length. At depth 40, length 50, curl 38.7 and
    // corner 29.6, r0 is 20, f is 20 and corner is 5.
    const double r0 = std::max(0.0, std::min(r.width() / 2, cornerRadius));
    const double f = std::max(0.0, std::min(r.width() - r0, std::min(r.height() / 2, curlRadius)));
    const double corner = std::max(0.0, std::min((r.height() - 2 * f) / 2, r0));
    const double top = r.top() + f;
    const double bottom = r.bottom() - f;
    const auto circle = [](QPointF centre, double radius) {
        return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    };
    // Qt's angles turn counter-clockwise on screen, so clockwise sweeps are negative.
    QPainterPath path(QPointF(r.right(), r.top()));
    if (f > 0)
        path.arcTo(circle({r.right() - f, r.top()}, f), 0, -90); // the upper ear
    path.lineTo(r.left() + corner, top);
    path.arcTo(circle({r.left() + corner, top + corner}, corner), 90, 90);
    path.lineTo(r.left(), bottom - corner);
    path.arcTo(circle({r.left() + corner, bottom - corner}, corner), 180, 90);
    path.lineTo(r.right() - f, bottom);
    if (f > 0)
        path.arcTo(circle({r.right() - f, r.bottom()}, f), 90, -90); // the lower ear
    path.closeSubpath();
    return path;
}
