#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>

class QPainter;

// One stroked arc of a circle, as the readings describe their arcs: the trim runs in fractions
// of the circle from its rightmost point, clockwise on screen, and the whole is turned
// clockwise by `startAngle` degrees. A centred stroke: an arc drawn inside a frame's edge has
// half its width taken off its radius.
struct ArcStroke
{
    double radius{};
    double trimStart{};
    double trimEnd{};
    double startAngle{};
    double lineWidth{};
    QColor color{};
    Qt::PenCapStyle cap = Qt::RoundCap;
    QList<qreal> dash{}; // on and off lengths in points; empty for a solid line

    bool operator==(const ArcStroke &) const = default;

    // The trimmed centre line; empty when nothing of it is left.
    QPainterPath path(QPointF centre) const;
    // What strokeArc covers, dashes, caps and width included.
    QPainterPath area(QPointF centre) const;
};

// Strokes the arc about `centre`; a radius or a trim of nothing draws nothing.
void strokeArc(QPainter &painter, QPointF centre, const ArcStroke &arc);

// `outline` stroked to a filled band: rounded ends, miter joins with a limit of 10, no dash.
QPainterPath strokedBand(const QPainterPath &outline, double width);
