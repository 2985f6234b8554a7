/*
 * Builds circular arcs as paths and strokes them. Both area and strokeArc take their centre line
 * from path and their pen from penOf, so the computed region and the painted line follow the same
 * width, caps and dashes.
 */
#include "Features/Views/ArcStroke.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>

QPainterPath ArcStroke::path(QPointF centre) const
{
    // More than a full turn is cut to one. The negated tests below also turn away NaN.
    const double share = std::min(trimEnd - trimStart, 1.0);
    if (!(radius > 0) || !(share > 0))
        return {};
    // Qt counts angles counter-clockwise: clockwise on screen is negative.
    const double from = startAngle + trimStart * 360;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath line;
    // Without this move arcTo would first draw a straight line from the path's origin. A start
    // angle of -90 with a trim from 0 to 0.25 begins at the top and runs clockwise to the right.
    line.arcMoveTo(box, -from);
    line.arcTo(box, -from, -share * 360);
    return line;
}

namespace {
QPen penOf(const ArcStroke &arc)
{
    QPen pen(arc.color, arc.lineWidth, Qt::SolidLine, arc.cap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    if (!arc.dash.isEmpty()) {
        // Qt measures dashes in line widths.
        QList<qreal> pattern;
        // Lengths of 6 and 3 at a width of 2 become 3 and 1.5. Both callers return before this
        // point unless the width is positive, so the division holds.
        for (qreal length : arc.dash)
            pattern << length / arc.lineWidth;
        pen.setDashPattern(pattern);
    }
    return pen;
}
}

QPainterPath ArcStroke::area(QPointF centre) const
{
    const QPainterPath line = path(centre);
    if (line.isEmpty() || !(lineWidth > 0))
        return {};
    return QPainterPathStroker(penOf(*this)).createStroke(line);
}

void strokeArc(QPainter &painter, QPointF centre, const ArcStroke &arc)
{
    const QPainterPath line = arc.path(centre);
    if (line.isEmpty() || !(arc.lineWidth > 0))
        return;
    const QPen pen = penOf(arc);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawPath(line);
    painter.restore();
}

QPainterPath strokedBand(const QPainterPath &outline, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(10);
    // Merges the overlapping parts of the stroke into one outline.
    return stroker.createStroke(outline).simplified();
}
