#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Notch/NotchEdges.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <functional>
#include <optional>

// The measures every card beside the notch shares: a fixed width, one padding, one corner
// and a curved tail pointing back at the cell.
namespace TooltipMetrics {
inline constexpr double cardWidth = 225.64102564102564;
inline constexpr double contentPadding = 12.034188034188034;
inline constexpr double cornerRadius = 18.615384615384617;
inline constexpr double tailDepth = 28.205128205128204;
inline constexpr double tailBase = 32.717948717948715;
inline constexpr double halfTailBase = 16.358974358974358;
// Half the card width less the corner and half the tail base.
inline constexpr double alongWidthTailLimit = 77.84615384615384;
inline constexpr double contentWidth = cardWidth - 2 * contentPadding;

inline bool isHorizontal(TooltipDirection direction)
{
    return direction == TooltipDirection::leading || direction == TooltipDirection::trailing;
}
// How far the tail may move from the middle of an edge `edgeLength` long before it runs
// into a corner.
double tailLimit(double edgeLength);
}

// The tail alone, drawn into a rectangle: its base lies on the side facing the card, its tip
// at the middle of the opposite side.
struct TooltipTail
{
    TooltipDirection direction = TooltipDirection::leading;

    QPainterPath path(const QRectF &rect) const;
};

// The outline of card and tail together, for a rectangle covering both.
struct TooltipSilhouette
{
    TooltipDirection direction = TooltipDirection::leading;
    // Along the edge from its middle: right for cards above or below, down for side cards.
    double tailOffset = 0;

    QPainterPath path(const QRectF &rect) const;
};

// The surface rules shared by the hover card and the reset card.
namespace TooltipSurface {
// The host theme's card colour, else black.
QColor fill(const ViewEnvironment &env);
// The border drawn under reduced transparency, absent otherwise.
std::optional<QColor> border(const ViewEnvironment &env);
}

// Where the pieces of a shell stand, and what it fills them with.
struct TooltipShellLook
{
    QSizeF size{};
    QRectF card{};
    std::optional<QRectF> tail{};
    QRectF content{};
    TooltipDirection direction = TooltipDirection::leading;
    double clampedTailOffset = 0;
    QColor surfaceFill{};
    std::optional<QColor> border{};

    // The whole outline: silhouette with a tail, rounded card without.
    QPainterPath silhouette() const;
    // Draws the surface, then the content clipped to the card's rounded outline, then the
    // border. `content` gets the padded content rectangle.
    void paint(QPainter &painter, const std::function<void(QPainter &, const QRectF &)> &content) const;
};

// The container of every hover card: a rounded card `height` high with an optional tail on
// the side facing the cell. The card never grows: taller content is cut off at its outline.
struct TooltipShell
{
    double height = 0;
    TooltipDirection direction = TooltipDirection::leading;
    double tailOffset = 0;
    bool showsTail = true;

    bool operator==(const TooltipShell &) const = default;

    double clampedTailOffset() const;
    // The whole frame, tail included.
    QSizeF size() const;
    TooltipShellLook look(const ViewEnvironment &env) const;
};
