/*
 * Works out the geometry and colours of a rounded card with a curved tail, then paints them.
 * TooltipShell::look turns height, direction and offset into a TooltipShellLook whose rectangles
 * share one origin, the top left of the frame with the tail included; silhouette and paint then
 * work from that result and need no environment. The tail's offset is clamped first, to hold its
 * base off the rounded corners. On a glass surface the fill is transparent, and the dim layer,
 * when there is one, lays down the colour instead.
 */
#include "Features/Views/TooltipShell.h"

#include "Features/Views/NotchGlass.h"
#include "Features/Views/TooltipGlassContrast.h"

#include <QPainter>
#include <algorithm>

namespace TooltipMetrics {
double tailLimit(double edgeLength)
{
    // Measured from the middle of the edge: 78.97 long gives 39.49 - 18.62 - 16.36 = 4.51 either
    // way. An edge too short for corners and tail base gives 0 instead of a negative number, which
    // keeps the range -limit to limit valid for std::clamp.
    return std::max(0.0, edgeLength / 2 - cornerRadius - halfTailBase);
}
}

QPainterPath TooltipTail::path(const QRectF &r) const
{
    const double w = r.width(), h = r.height();
    const double minX = r.left(), maxX = r.right(), minY = r.top(), maxY = r.bottom();
    const double midX = r.center().x(), midY = r.center().y();
    QPainterPath p;
    // The tip points right for leading, left for trailing, down for up and up for down. The first
    // control point lies along the base, so the side leaves the card's edge in a smooth curve. For
    // a leading tail 28.21 by 32.72 the upper control points lie 8.18 down the base, then 11.85
    // before and 3.93 above the tip.
    switch (direction) {
    case TooltipDirection::leading:
        p.moveTo(minX, minY);
        p.cubicTo(minX, minY + 0.25 * h, maxX - 0.42 * w, midY - 0.12 * h, maxX, midY);
        p.cubicTo(maxX - 0.42 * w, midY + 0.12 * h, minX, maxY - 0.25 * h, minX, maxY);
        break;
    case TooltipDirection::trailing:
        p.moveTo(maxX, minY);
        p.cubicTo(maxX, minY + 0.25 * h, minX + 0.42 * w, midY - 0.12 * h, minX, midY);
        p.cubicTo(minX + 0.42 * w, midY + 0.12 * h, maxX, maxY - 0.25 * h, maxX, maxY);
        break;
    case TooltipDirection::up:
        p.moveTo(minX, minY);
        p.cubicTo(minX + 0.25 * w, minY, midX - 0.12 * w, maxY - 0.42 * h, midX, maxY);
        p.cubicTo(midX + 0.12 * w, maxY - 0.42 * h, maxX - 0.25 * w, minY, maxX, minY);
        break;
    case TooltipDirection::down:
        p.moveTo(minX, maxY);
        p.cubicTo(minX + 0.25 * w, maxY, midX - 0.12 * w, minY + 0.42 * h, midX, minY);
        p.cubicTo(midX + 0.12 * w, minY + 0.42 * h, maxX - 0.25 * w, maxY, maxX, maxY);
        break;
    }
    // The closing line is the tail's straight base, which lies on the card's edge.
    p.closeSubpath();
    return p;
}

QPainterPath TooltipSilhouette::path(const QRectF &r) const
{
    using namespace TooltipMetrics;
    const bool horizontal = isHorizontal(direction);
    QRectF body = r;
    switch (direction) {
    case TooltipDirection::leading: body.setWidth(r.width() - tailDepth); break;
    case TooltipDirection::trailing: body.setLeft(r.left() + tailDepth); break;
    case TooltipDirection::up: body.setHeight(r.height() - tailDepth); break;
    case TooltipDirection::down: body.setTop(r.top() + tailDepth); break;
    }
    // The limit comes from the body alone, after the tail's depth has been taken off the
    // rectangle.
    const double limit = tailLimit(horizontal ? body.height() : body.width());
    const double offset = std::clamp(tailOffset, -limit, limit);
    QRectF tail;
    if (horizontal) {
        const double x = direction == TooltipDirection::leading ? body.right() : r.left();
        tail = QRectF(x, r.center().y() - halfTailBase + offset, tailDepth, tailBase);
    } else {
        const double y = direction == TooltipDirection::up ? body.bottom() : r.top();
        tail = QRectF(r.center().x() - halfTailBase + offset, y, tailBase, tailDepth);
    }
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addRoundedRect(body, cornerRadius, cornerRadius);
    p.addPath(TooltipTail{direction}.path(tail));
    return p;
}

namespace TooltipSurface {
bool glassy(const ViewEnvironment &env)
{
    return NotchGlass::isUsed(env.notchSurfaceStyle, env.quibcrestReduceTransparency(), env.hostColors);
}

QColor fill(const ViewEnvironment &env)
{
    if (glassy(env))
        return Qt::transparent;
    return env.hostColors.card.value_or(QColor(Qt::black));
}

std::optional<QColor> border(const ViewEnvironment &env)
{
    if (!env.quibcrestReduceTransparency())
        return std::nullopt;
    return Palette::ringTrack(env);
}
}

QPainterPath TooltipShellLook::silhouette() const
{
    if (tail)
        return TooltipSilhouette{direction, clampedTailOffset}.path(QRectF(QPointF(), size));
    QPainterPath p;
    p.addRoundedRect(card, TooltipMetrics::cornerRadius, TooltipMetrics::cornerRadius);
    return p;
}

void TooltipShellLook::paint(QPainter &painter, const std::function<void(QPainter &, const QRectF &)> &content) const
{
    using TooltipMetrics::cornerRadius;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The dim covers card and tail as one path, below the surface fill. With glass that fill is
    // transparent, so the draws that follow add no colour over it.
    if (glassy && glassDim) {
        painter.setBrush(*glassDim);
        painter.drawPath(silhouette());
    }
    painter.setBrush(surfaceFill);
    painter.drawRoundedRect(card, cornerRadius, cornerRadius);
    if (tail) {
        painter.drawPath(TooltipTail{direction}.path(*tail));
    }
    painter.restore();

    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(card, cornerRadius, cornerRadius);
    // Intersecting keeps a clip the caller has already set. The restore below drops the card's
    // clip before the border is drawn.
    painter.setClipPath(clip, Qt::IntersectClip);
    if (content)
        content(painter, this->content);
    painter.restore();

    if (border) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(*border, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A pen 1 wide is centred on its path, so moving half a unit inwards keeps the stroke
        // inside the card, and the radius shrinks by the same half to follow the corner. The tail
        // gets no border.
        painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5, cornerRadius - 0.5);
        painter.restore();
    }
}

double TooltipShell::clampedTailOffset() const
{
    using namespace TooltipMetrics;
    const double limit = isHorizontal(direction) ? tailLimit(height) : alongWidthTailLimit;
    return std::clamp(tailOffset, -limit, limit);
}

QSizeF TooltipShell::size() const
{
    using namespace TooltipMetrics;
    if (!showsTail)
        return {cardWidth, height};
    return isHorizontal(direction) ? QSizeF(cardWidth + tailDepth, height) : QSizeF(cardWidth, height + tailDepth);
}

TooltipShellLook TooltipShell::look(const ViewEnvironment &env) const
{
    using namespace TooltipMetrics;
    TooltipShellLook look;
    look.size = size();
    look.direction = direction;
    look.clampedTailOffset = clampedTailOffset();
    // A trailing or down tail comes before the card, so the card moves over by the tail's depth: a
    // trailing card starts at x = 28.21, its tail at 0. Without a tail nothing moves, in step with
    // size().
    const double tailX = direction == TooltipDirection::trailing && showsTail ? tailDepth : 0;
    const double tailY = direction == TooltipDirection::down && showsTail ? tailDepth : 0;
    look.card = QRectF(tailX, tailY, cardWidth, height);
    if (showsTail) {
        const double o = look.clampedTailOffset;
        switch (direction) {
        case TooltipDirection::leading:
            look.tail = QRectF(cardWidth, height / 2 - halfTailBase + o, tailDepth, tailBase);
            break;
        case TooltipDirection::trailing:
            look.tail = QRectF(0, height / 2 - halfTailBase + o, tailDepth, tailBase);
            break;
        case TooltipDirection::up:
            look.tail = QRectF(cardWidth / 2 - halfTailBase + o, height, tailBase, tailDepth);
            break;
        case TooltipDirection::down:
            look.tail = QRectF(cardWidth / 2 - halfTailBase + o, 0, tailBase, tailDepth);
            break;
        }
    }
    look.content = look.card.adjusted(contentPadding, contentPadding, -contentPadding, -contentPadding);
    look.glassy = TooltipSurface::glassy(env);
    look.surfaceFill = TooltipSurface::fill(env);
    if (look.glassy)
        look.glassDim =
            TooltipGlassContrast::dim(env.notchSurfaceStyle, env.colorScheme, env.quibcrestReduceTransparency(), env.hostColors);
    look.border = TooltipSurface::border(env);
    return look;
}
