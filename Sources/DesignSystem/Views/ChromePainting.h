#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// Drawing pieces the kit's widgets share. Corners are plain circular arcs: close enough to
// continuous corners at these sizes.
namespace ChromePainting {
// A rounded rectangle; a radius beyond half the shorter side makes a capsule.
QPainterPath rounded(const QRectF &rect, double radius);
void fill(QPainter &painter, const QRectF &rect, double radius, const QColor &colour);
// A line of `width` drawn inside the shape's edge.
void strokeInside(QPainter &painter, const QRectF &rect, double radius, const QColor &colour, double width = 1);
// The keyboard focus ring: 2 pt of the accent inside the shape's edge.
void focusRing(QPainter &painter, const QRectF &rect, double radius, const QColor &accent);
// Scales what is painted next about the rectangle's centre.
void scaleAbout(QPainter &painter, const QRectF &rect, double scale);
}

namespace ChromePainting {
// A soft shadow of a rounded rectangle: `blur` is the shadow's radius in points.
void shadow(QPainter &painter, const QRectF &rect, double radius, const QColor &colour, double blur, QPointF offset);
}
