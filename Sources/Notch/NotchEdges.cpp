/*
 * Maps a notch edge to its direction, the side its card opens on and its localised texts. Each
 * function is a plain lookup without state, so they can be called in any order. Directions are in
 * view coordinates, with y growing downward.
 */
#include "Notch/NotchEdges.h"

#include "L10n.h"

namespace NotchEdges {

QPointF outwardDirection(NotchEdge edge)
{
    // Top is negative y because y grows downward in a view. The switch has no default, so
    // compilers that check enum switches can report an edge added later without a case.
    switch (edge) {
    case NotchEdge::right:
        return {1, 0};
    case NotchEdge::left:
        return {-1, 0};
    case NotchEdge::top:
        return {0, -1};
    case NotchEdge::bottom:
        return {0, 1};
    }
    // Reached only by a value outside the four enumerators; it is then treated like the right
    // edge, as in tooltipDirection.
    return {1, 0};
}

TooltipDirection tooltipDirection(NotchEdge edge)
{
    // Each answer points opposite to outwardDirection: a notch on the right edge opens its card
    // towards the leading side.
    switch (edge) {
    case NotchEdge::right:
        return TooltipDirection::leading;
    case NotchEdge::left:
        return TooltipDirection::trailing;
    case NotchEdge::top:
        return TooltipDirection::down;
    case NotchEdge::bottom:
        return TooltipDirection::up;
    }
    return TooltipDirection::leading;
}

QString title(NotchEdge edge)
{
    switch (edge) {
    case NotchEdge::right:
        return L10n::t("Right", L10n::locale());
    case NotchEdge::left:
        return L10n::t("Left", L10n::locale());
    case NotchEdge::top:
        return L10n::t("Top", L10n::locale());
    case NotchEdge::bottom:
        return L10n::t("Bottom", L10n::locale());
    }
    return {};
}

QString explanation(NotchEdge edge)
{
    switch (edge) {
    case NotchEdge::right:
        return L10n::t("Attached to the right-hand screen edge. Alt-drag to move up or down.", L10n::locale());
    case NotchEdge::left:
        return L10n::t("Attached to the left-hand screen edge. Alt-drag to move up or down.", L10n::locale());
    case NotchEdge::top:
        return L10n::t("A wide bar across the top, readings side by side. On a screen with a notch of its own it "
                       "runs up to meet it, so the two read as one shape.",
                       L10n::locale());
    case NotchEdge::bottom:
        return L10n::t("Attached to the bottom screen edge. Alt-drag to move left or right.", L10n::locale());
    }
    return {};
}

}
