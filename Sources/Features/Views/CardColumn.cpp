#include "Features/Views/CardColumn.h"

#include <QFontMetricsF>
#include <QPainter>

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

void drawCardText(QPainter &painter, const QRectF &rect, const QString &text, const QColor &colour, const QFont &font,
                  Qt::Alignment alignment, Qt::TextElideMode elide)
{
    if (text.isEmpty() || rect.width() <= 0)
        return;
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
