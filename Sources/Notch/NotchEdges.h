#pragma once

#include "Settings/NotchEdge.h"

#include <QPointF>
#include <QString>
#include <array>

// The vocabulary every notch speaks about its edge. "Along" runs parallel to the edge, the
// cells lined up on it; "depth" points from the edge into the screen.

// The side of the notch on which a card opens: always away from the edge, into the screen.
enum class TooltipDirection { leading, trailing, up, down };

namespace NotchEdges {
// In the order the edge picker and the drop zones list them.
inline constexpr std::array<NotchEdge, 4> all{NotchEdge::right, NotchEdge::left, NotchEdge::top, NotchEdge::bottom};

// The side edges, whose notch is a vertical strip.
constexpr bool isVertical(NotchEdge edge)
{
    return edge == NotchEdge::right || edge == NotchEdge::left;
}

// The unit vector of the along axis (x, y): the y axis on side edges, the x axis otherwise.
inline QPointF alongDirection(NotchEdge edge)
{
    return isVertical(edge) ? QPointF(0, 1) : QPointF(1, 0);
}

// The unit vector from the notch towards its screen edge, in view coordinates (y down).
QPointF outwardDirection(NotchEdge edge);

TooltipDirection tooltipDirection(NotchEdge edge);

// Localised on every call, so a language switch needs no restart.
QString title(NotchEdge edge);
// The one-sentence description the edge picker shows.
QString explanation(NotchEdge edge);
}
