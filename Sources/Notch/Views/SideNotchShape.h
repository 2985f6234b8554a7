#pragma once

#include "Notch/NotchEdges.h"

#include <QPainterPath>
#include <QRectF>

// The outline of a notch: a slab out of one screen edge with its two far corners rounded and,
// at the edge, two concave ears that let it grow out of the edge in one line. Drawn afresh for
// each rectangle; nothing is kept.
struct SideNotchShape
{
    NotchEdge edge = NotchEdge::right;
    double curlRadius = 0;
    double cornerRadius = 0;

    // The notch's own curls and corners, also drawn by the drop zones of a move.
    static constexpr double notchCurlRadius = 38.73504273504273;
    static constexpr double notchCornerRadius = 29.634188034188032;

    bool operator==(const SideNotchShape &) const = default;

    // The closed outline in the rectangle's own coordinates (y down).
    QPainterPath path(const QRectF &rect) const;

private:
    // The outline attached to the right side of a rectangle at the origin.
    QPainterPath canonicalPath(const QRectF &r) const;
};
