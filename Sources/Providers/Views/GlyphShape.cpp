/*
 * Maps outline points, given as fractions of the rectangle, to its coordinates: in a 40 × 80
 * rectangle at (10, 20), the point (0.5, 0.25) lands at (30, 40).
 */
#include "Providers/Views/GlyphShape.h"

QPainterPath GlyphShape::path(const QRectF &rect) const
{
    const auto place = [&rect](const QPointF &point) {
        return QPointF(rect.x() + point.x() * rect.width(), rect.y() + point.y() * rect.height());
    };
    QPainterPath path;
    for (const GlyphPolygon &polygon : outline) {
        if (polygon.isEmpty())
            continue;
        path.moveTo(place(polygon.first()));
        for (qsizetype index = 1; index < polygon.size(); ++index)
            path.lineTo(place(polygon.at(index)));
        path.closeSubpath();
    }
    return path;
}
