#pragma once

#include "Notch/NotchEdges.h"

#include <QPointF>
#include <QSizeF>

// Where the notch panel stands: its edge and its size (the panel's frame size, or the size
// the model computes for its cells while there is no panel).
struct NotchPlacement
{
    NotchEdge edge = NotchEdge::right;
    QSizeF size{};

    bool operator==(const NotchPlacement &) const = default;

    // A point's coordinate on the along axis.
    double along(QPointF point) const { return NotchEdges::isVertical(edge) ? point.y() : point.x(); }

    // A length along the edge and a depth into the screen as a width and a height.
    static QSizeF panelSize(NotchEdge edge, double length, double depth)
    {
        return NotchEdges::isVertical(edge) ? QSizeF(depth, length) : QSizeF(length, depth);
    }
};
