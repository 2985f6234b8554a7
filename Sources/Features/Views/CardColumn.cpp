/*
 * Paints a card section downwards and provides the text and bar drawing it needs. A CardColumn
 * holds a cursor that take moves down; rule and line each take their strip and paint into it, so
 * the order of calls is the order on the card. Text passes through drawCardText, which asks
 * cardTextFont for a fitting size before it elides.
 */
#include "Features/Views/CardColumn.h"

#include <QFontMetricsF>
#include <QPainter>

// The top stays fixed while the cursor starts there and moves, which is how height() knows what
// has been laid out.
CardColumn::CardColumn(QPainter &painter, QPointF topLeft, double width, double lineHeight)
    : m_painter(painter), m_left(topLeft.x()), m_top(topLeft.y()), m_y(topLeft.y()), m_width(width), m_line(lineHeight)
{
}

QRectF CardColumn::take(double height)
{
    const QRectF rect(m_left, m_y, m_width, height);
    m_y += height;
    return rect;
}

void CardColumn::rule(const QColor &colour, double thickness)
{
    m_painter.fillRect(take(thickness), colour);
}

void CardColumn::line(const QString &text, const QColor &colour, const QFont &font, Qt::TextElideMode elide)
{
    drawCardText(m_painter, take(m_line), text, colour, font, Qt::AlignLeft, elide);
}

QFont cardTextFont(const QString &text, const QFont &font, double width)
{
    if (QFontMetricsF(font).horizontalAdvance(text) <= width)
        return font;
    // Small steps: text is drawn at whole pixel sizes, so the width changes only now and then.
    const double original = font.pixelSize() > 0 ? font.pixelSize() * 72.0 / QFontMetricsF(font).fontDpi() : font.pointSizeF();
    // A font set in pixels has no point size of its own, hence the conversion: 16 pixels at 96 dpi
    // are 12 points.
    QFont shrunk = font;
    // Goes down by a hundredth of the original size at a time, so a 10-point font is tried at 9.9,
    // then 9.8. The smallest size is returned after the loop even if the text is still too wide,
    // leaving the rest to eliding.
    for (double scale = 0.99; scale > cardTextMinimumScale; scale -= 0.01) {
        shrunk.setPointSizeF(original * scale);
        if (QFontMetricsF(shrunk).horizontalAdvance(text) <= width)
            return shrunk;
    }
    shrunk.setPointSizeF(original * cardTextMinimumScale);
    return shrunk;
}

void drawCardText(QPainter &painter, const QRectF &rect, const QString &text, const QColor &colour, const QFont &given,
                  Qt::Alignment alignment, Qt::TextElideMode elide)
{
    if (text.isEmpty() || rect.width() <= 0)
        return;
    // With no eliding the font keeps its size, and TextDontClip lets a long text run past the
    // rectangle.
    const QFont font = elide == Qt::ElideNone ? given : cardTextFont(text, given, rect.width());
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(text, elide, rect.width());
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, shown);
    painter.restore();
}

double cardTextWidth(const QString &text, const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

void drawBarChart(QPainter &painter, const QRectF &area, const QList<QRectF> &bars, double radius,
                  const QColor &rule, double ruleHeight, const std::function<QColor(qsizetype)> &fill)
{
    // Painted first, so that the bars cover it where they meet, and before antialiasing is
    // switched on for their rounded corners.
    painter.fillRect(QRectF(area.left(), area.bottom() - ruleHeight, area.width(), ruleHeight), rule);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < bars.size(); ++i) {
        // Skipped bars still count in `i`, so the colours stay matched to their bars.
        if (bars[i].height() <= 0)
            continue;
        painter.setBrush(fill(i));
        painter.drawRoundedRect(bars[i].translated(area.topLeft()), radius, radius);
    }
    painter.restore();
}
