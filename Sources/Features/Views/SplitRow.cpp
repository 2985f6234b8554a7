/*
 * Fits a label and a value, with an optional accessory, on one line. Painting first shrinks the
 * font, then look() divides the width and elides what is still too long; the texts are drawn with
 * eliding off because they are already cut.
 */
#include "Features/Views/SplitRow.h"

#include "DesignSystem/Typography.h"
#include "Features/Views/CardColumn.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

SplitRow::Look SplitRow::look(const QRectF &row, const ViewEnvironment &env, const QFont &font) const
{
    const QFontMetricsF metrics(font);
    const double accessoryWidth = accessory ? accessory->width + accessorySpacing : 0;
    const double leadingWidth = metrics.horizontalAdvance(leading);
    const double trailingWidth = metrics.horizontalAdvance(trailing) + accessoryWidth;
    const double room = std::max(row.width() - spacing, 0.0);

    double leadingShown = leadingWidth;
    double groupShown = trailingWidth;
    if (leadingWidth + trailingWidth > room) {
        // With a room of 100, a label of 30 leaves 70 to a value group of 120; two sides of 80 get
        // 50 each.
        const double half = room / 2;
        if (leadingWidth <= half)
            groupShown = room - leadingWidth;
        else if (trailingWidth <= half)
            leadingShown = room - trailingWidth;
        else
            leadingShown = groupShown = half;
        // The group never falls below the accessory's width unless the whole room is smaller. If
        // the accessory needs 60 of 100 and both sides were given 50, the group grows to 60 and
        // the label drops to 40.
        groupShown = std::max(groupShown, std::min(accessoryWidth, room));
        leadingShown = std::min(leadingShown, room - groupShown);
    }
    const double valueShown = std::max(groupShown - accessoryWidth, 0.0);

    Look look;
    look.leadingColor = leadingColor;
    look.trailingColor = trailingColor.value_or(env.tooltipSecondaryInk().resolved(env.colorScheme));
    look.leadingRect = QRectF(row.left(), row.top(), leadingShown, row.height());
    // The extra 0.01 keeps rounding from eliding a text that fits exactly.
    look.leading = metrics.elidedText(leading, Qt::ElideRight, leadingShown + 0.01);
    look.trailingRect = QRectF(row.right() - valueShown, row.top(), valueShown, row.height());
    look.trailing = metrics.elidedText(trailing, Qt::ElideRight, valueShown + 0.01);
    if (accessory) {
        const double x = look.trailingRect.left() - accessorySpacing - accessory->width;
        look.accessoryRect = QRectF(x, row.top(), accessory->width, row.height());
    }
    return look;
}

QFont SplitRow::fittedFont(const QRectF &row, QFont font) const
{
    const double accessoryWidth = accessory ? accessory->width + accessorySpacing : 0;
    return cardTextFont(leading + trailing, font, std::max(row.width() - spacing - accessoryWidth, 0.0));
}

void SplitRow::paint(QPainter &painter, const QRectF &row, const ViewEnvironment &env) const
{
    const QFont font = fittedFont(row, Typography::cardBody());
    const Look l = look(row, env, font);
    drawCardText(painter, l.leadingRect, l.leading, l.leadingColor, font, Qt::AlignLeft, Qt::ElideNone);
    drawCardText(painter, l.trailingRect, l.trailing, l.trailingColor, font, Qt::AlignRight, Qt::ElideNone);
    if (accessory && accessory->paint && l.accessoryRect)
        accessory->paint(painter, *l.accessoryRect);
}
