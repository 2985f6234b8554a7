/*
 * Works out the split button's geometry and draws its parts without holding any widget state. Each
 * look() turns state flags and the theme's colours into a plain value of fonts, colours and
 * opacities, and the paint functions draw from that value. Widgets can therefore blend or replace
 * single fields, such as a half-finished hover colour, before painting. Painting code saves and
 * restores the painter around its changes and multiplies opacity into what is already set, so an
 * outer fade still applies.
 */
#include "ConsoleKit/Views/SplitButton.h"

#include "DesignSystem/Animated.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Symbols.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "Providers/Views/ProviderGlyphView.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace SplitButtonLooks {
namespace {
// Takes the font by value, so the weight changes on a copy and the caller's font stays as it was.
QFont semibold(QFont font)
{
    font.setWeight(QFont::DemiBold);
    return font;
}
}
}

using SplitButtonLooks::semibold;

namespace SplitMetrics {
QRectF menuFrame(const QRectF &row, QSizeF menu, bool opensUpward)
{
    // With a row from 400 to 428 and a menu 200 high, opening downward gives a top of 432. Opening
    // upward gives 428 - 32 - 200 = 196, so the menu ends at 396. Both leave 4 pt to the row,
    // which holds only while the row is 28 high.
    const double top = opensUpward ? row.bottom() - menuOffset - menu.height() : row.top() + menuOffset;
    return QRectF(QPointF(row.right() - menu.width(), top), menu);
}

double menuHeight(double contentHeight)
{
    return std::min(contentHeight, menuMaxHeight);
}

double chevronSide()
{
    return Symbols::side(chevronPoints);
}

double triggerWidth(double contentWidth, double minWidth)
{
    // The spacing counts only when there is content: a width of 40 adds 44, while 0 adds nothing
    // and leaves the chevron alone between the insets.
    const double content = contentWidth > 0 ? contentWidth + triggerSpacing : 0;
    return std::max(minWidth, 2 * triggerInset + content + chevronSide());
}

QPainterPath halfRounded(const QRectF &rect, double radius, bool leftRounded)
{
    // The radius is capped at half of each side so the two arcs can't overlap. A rectangle 10 wide
    // with a radius of 8 gets 5.
    const double r = std::min({radius, rect.width() / 2, rect.height() / 2});
    QPainterPath path;
    if (leftRounded) {
        // Both branches run clockwise on screen. In arcTo() 0 degrees points right and positive
        // angles turn counterclockwise, so a sweep of -90 starting at 270 goes from the bottom
        // edge round to the left edge.
        path.moveTo(rect.right(), rect.top());
        path.lineTo(rect.right(), rect.bottom());
        path.lineTo(rect.left() + r, rect.bottom());
        path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * r, 2 * r, 2 * r), 270, -90);
        path.lineTo(rect.left(), rect.top() + r);
        path.arcTo(QRectF(rect.left(), rect.top(), 2 * r, 2 * r), 180, -90);
    } else {
        path.moveTo(rect.left(), rect.top());
        path.lineTo(rect.right() - r, rect.top());
        path.arcTo(QRectF(rect.right() - 2 * r, rect.top(), 2 * r, 2 * r), 90, -90);
        path.lineTo(rect.right(), rect.bottom() - r);
        path.arcTo(QRectF(rect.right() - 2 * r, rect.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
        path.lineTo(rect.left(), rect.bottom());
    }
    path.closeSubpath();
    return path;
}
}

SplitPrimaryLook SplitPrimaryLook::look(bool hovered, bool pressed, bool enabled, const ConsoleColors &colors)
{
    // Hover counts only on an enabled face, so a disabled one keeps the resting gradient and
    // shadow.
    const bool hover = hovered && enabled;
    SplitPrimaryLook look;
    look.font = semibold(ChromeFont::body());
    look.text = colors.color("bg-deep");
    look.fillTop = colors.color(hover ? "accent-light" : "accent-primary");
    look.fillBottom = colors.color(hover ? "accent-primary" : "accent-secondary");
    look.shadow = colors.color(hover ? "accent-shadow-hover" : "accent-shadow");
    look.shadowBlur = hover ? 8 : 4;
    look.shadowOffset = QPointF(0, hover ? 4 : 2);
    look.seam = colors.color("border-default");
    // Disabled is tested before pressed, so a face that is both gets 0.5, not 0.8.
    look.opacity = !enabled ? 0.5 : pressed ? 0.8 : 1;
    return look;
}

SplitPrimaryLook SplitPrimaryLook::mix(const SplitPrimaryLook &from, const SplitPrimaryLook &to, double progress)
{
    // Only the gradient, the shadow colour, its blur and its offset are blended. Font, text, seam
    // and opacity come from `to`, so both looks should be built with the same pressed and enabled
    // flags, or those fields jump.
    SplitPrimaryLook look = to;
    look.fillTop = MotionBlend::mix(from.fillTop, to.fillTop, progress);
    look.fillBottom = MotionBlend::mix(from.fillBottom, to.fillBottom, progress);
    look.shadow = MotionBlend::mix(from.shadow, to.shadow, progress);
    look.shadowBlur = MotionBlend::mix(from.shadowBlur, to.shadowBlur, progress);
    look.shadowOffset = MotionBlend::mix(from.shadowOffset, to.shadowOffset, progress);
    return look;
}

void SplitPrimaryLook::paintShadow(QPainter &painter, const QRectF &face) const
{
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    // The shadow of the half-rounded shape: a rounded one whose right corners lie under the trigger.
    const QRectF shape = face.adjusted(0, 0, SplitMetrics::radius, 0);
    // The clip reaches 100 pt to the left, above and below, but its right edge is exactly the
    // face's: it starts at left - 100 and is width + 100 wide. This cuts off the 8 pt by which the
    // shape was extended, so no shadow falls on the trigger's side.
    painter.setClipRect(QRectF(face.left() - 100, face.top() - 100, face.width() + 100, face.height() + 200));
    ChromePainting::shadow(painter, shape, SplitMetrics::radius, shadow, shadowBlur, shadowOffset);
    painter.restore();
}

void SplitPrimaryLook::paint(QPainter &painter, const QRectF &face, const QString &title) const
{
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, fillTop);
    gradient.setColorAt(1, fillBottom);
    painter.fillPath(SplitMetrics::halfRounded(face, SplitMetrics::radius, true), gradient);
    // This seam is the last point inside the face's right edge. The trigger draws its own on its
    // left edge, so the joint is two lines side by side.
    painter.fillRect(QRectF(face.right() - 1, face.top(), 1, face.height()), seam);
    painter.setFont(font);
    painter.setPen(text);
    const QRectF room = face.adjusted(SplitMetrics::faceInset, 0, -SplitMetrics::faceInset, 0);
    painter.drawText(room, Qt::AlignCenter, QFontMetricsF(font).elidedText(title, Qt::ElideRight, room.width()));
    painter.restore();
}

SplitTriggerLook SplitTriggerLook::look(bool hovered, bool open, bool dimmed, const ConsoleColors &colors)
{
    SplitTriggerLook look;
    look.font = semibold(ChromeFont::caption());
    // Dimmed wins over hover and open for the foreground, while the fill below ignores it. A
    // dimmed trigger therefore still lights up under the pointer.
    look.foreground = colors.color(dimmed ? "text-muted" : hovered || open ? "text-primary" : "text-secondary");
    look.fill = colors.color(hovered || open ? "bg-hover" : "bg-tertiary");
    look.seam = colors.color("border-subtle");
    look.chevronTurn = open ? 180 : 0;
    return look;
}

void SplitTriggerLook::paint(QPainter &painter, const QRectF &trigger, QPointF chevron) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(SplitMetrics::halfRounded(trigger, SplitMetrics::radius, false), fill);
    painter.fillRect(QRectF(trigger.left(), trigger.top(), 1, trigger.height()), seam);
    // The origin moves to the chevron's centre before the rotation, so the symbol turns in place.
    // Fill and seam have to be drawn before this, both for their coordinates and because the
    // chevron's opacity must not reach them.
    painter.translate(chevron);
    painter.rotate(chevronTurn);
    painter.setOpacity(painter.opacity() * chevronOpacity);
    Symbols::paint(painter, QStringLiteral("chevron.down"), QPointF(0, 0), SplitMetrics::chevronPoints, QFont::Bold,
                   foreground);
    painter.restore();
}

SplitMenuLook SplitMenuLook::look(const ConsoleColors &colors)
{
    SplitMenuLook look;
    look.fill = colors.color("bg-elevated");
    look.border = colors.color("border-default");
    look.shadow = QColor::fromRgbF(0, 0, 0, colors.isDark ? 0.3f : 0.15f);
    return look;
}

void SplitMenuLook::paintShadow(QPainter &painter, const QRectF &card) const
{
    ChromePainting::shadow(painter, card, SplitMetrics::radius, shadow, shadowBlur, shadowOffset);
}

void SplitMenuLook::paint(QPainter &painter, const QRectF &card) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    ChromePainting::fill(painter, card, SplitMetrics::radius, fill);
    ChromePainting::strokeInside(painter, card, SplitMetrics::radius, border);
    painter.restore();
}

SplitMenuItemLook SplitMenuItemLook::look(bool checked, bool hovered, bool enabled, const ConsoleColors &colors)
{
    const bool hover = hovered && enabled;
    SplitMenuItemLook look;
    look.font = semibold(ChromeFont::caption());
    // The checked colour wins over hover, so a hovered current choice changes only its fill.
    look.text = colors.color(checked ? "accent-primary" : hover ? "text-primary" : "text-secondary");
    look.fill = hover ? colors.color("bg-hover") : QColor(Qt::transparent);
    look.opacity = enabled ? 1 : 0.5;
    return look;
}

void SplitMenuItemLook::paint(QPainter &painter, const QRectF &row, const SplitButtonItem &item) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(painter.opacity() * opacity);
    // During a fade the fill passes through partial alpha, so the test is for any alpha at all,
    // not for the hover state.
    if (fill.alpha() > 0)
        ChromePainting::fill(painter, row, SplitMetrics::rowRadius, fill);
    QRectF content = row.marginsRemoved(SplitMetrics::itemInsets);
    if (item.glyph) {
        const double side = SplitMetrics::glyphSize;
        painter.save();
        // The inner save keeps this opacity to the glyph. On a disabled row it multiplies to 0.5 *
        // 0.85 = 0.425, while the title stays at 0.5.
        painter.setOpacity(painter.opacity() * glyphOpacity);
        ProviderGlyphView{*item.glyph, std::nullopt, side}.paint(
            painter, QPointF(content.left(), content.center().y() - side / 2), text);
        painter.restore();
        // The title starts 14 + 8 = 22 pt further right. A row 182 wide has 166 left inside its
        // insets, and 144 once a glyph is shown.
        content.setLeft(content.left() + side + 8);
    }
    painter.setFont(font);
    painter.setPen(text);
    // Eliding in the middle keeps both the start and the end of a long title readable.
    painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(font).elidedText(item.title, Qt::ElideMiddle, content.width()));
    painter.restore();
}

SplitSectionLook SplitSectionLook::look(const ConsoleColors &colors)
{
    return SplitSectionLook{ChromeFont::micro(), colors.color("text-muted")};
}
