/*
 * Draws a card's header, made of a mark, a title with an optional subtitle and an optional note,
 * and the ring that shows a session's state. The header's height is the taller of mark and text,
 * and the shorter of the two is centred in it. The ring's angle is derived from the clock alone,
 * so no animation state is kept between paints.
 */
#include "Features/Views/TooltipHeader.h"

#include "DesignSystem/Typography.h"
#include "Features/Views/ArcStroke.h"
#include "Features/Views/CardColumn.h"
#include "Features/Views/CardInk.h"
#include "Model/ReferenceDate.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

double TooltipHeader::height(double titleLineHeight, double bodyLineHeight) const
{
    return std::max(titleLineHeight + (note ? bodyLineHeight : 0), markSize);
}

void TooltipHeader::paint(QPainter &painter, QPointF topLeft, double width, double titleLineHeight,
                          double bodyLineHeight, const ViewEnvironment &env) const
{
    const double total = height(titleLineHeight, bodyLineHeight);
    // With a mark of 24 and a text column of 20 the text starts 2 lower; with a column of 40 a
    // mark of 24 starts 8 lower.
    const double column = titleLineHeight + (note ? bodyLineHeight : 0);
    const CardInk inks = CardInk::of(env);
    const QColor &ink = inks.text;
    const QColor &secondary = inks.secondary;
    ProviderGlyphView glyph = mark;
    glyph.size = markSize;
    glyph.paint(painter, topLeft + QPointF(0, (total - markSize) / 2), ink);

    const double x = topLeft.x() + markSize + spacing;
    const double textWidth = width - markSize - spacing;
    const double top = topLeft.y() + (total - column) / 2;
    // The title keeps its width first; the subtitle takes what is left after the gap. A title a
    // little too long for both (a longer translation) shrinks instead, so the plan stays whole.
    QFont titleFont = Typography::cardTitle();
    double titleWidth = std::min(cardTextWidth(title, titleFont), textWidth);
    if (subtitle) {
        const double room = textWidth - subtitleGap - cardTextWidth(*subtitle, Typography::cardBody());
        const QFont shrunk = cardTextFont(title, titleFont, room);
        // With 200 for the text, a gap of 10 and a subtitle of 50, the room is 140. A title of 150
        // takes the smaller font only if that brings it to 140 or less; otherwise it keeps its
        // size and the subtitle gets the remainder.
        if (titleWidth > room && cardTextWidth(title, shrunk) <= room) {
            titleFont = shrunk;
            titleWidth = cardTextWidth(title, shrunk);
        }
    }
    drawCardText(painter, QRectF(x, top, titleWidth + 1, titleLineHeight), title, ink, titleFont);
    if (subtitle) {
        const double left = x + titleWidth + subtitleGap;
        const double right = x + textWidth;
        // A title that fills the width leaves nothing here, and the subtitle is then not drawn.
        if (right > left)
            drawCardText(painter, QRectF(left, top, right - left, titleLineHeight), *subtitle, secondary,
                         Typography::cardBody(), Qt::AlignRight);
    }
    if (note)
        drawCardText(painter, QRectF(x, top + titleLineHeight, textWidth, bodyLineHeight), *note, secondary,
                     Typography::cardBody());
}

double StatusRing::trim() const
{
    switch (state) {
    case AgentSession::State::busy: return 0.75;
    case AgentSession::State::waiting: return 0.5;
    case AgentSession::State::success:
    case AgentSession::State::idle: return 1.0;
    }
    return 1.0;
}

bool StatusRing::turns(const ViewEnvironment &env) const
{
    return state == AgentSession::State::busy && !env.accessibilityReduceMotion;
}

double StatusRing::rotation(const QDateTime &wall, const ViewEnvironment &env) const
{
    if (!turns(env))
        return 0;
    const double turns = ReferenceDate::seconds(wall) / turnSeconds;
    // Keeps the fraction of a turn: 2.5 turns give 180 degrees. Rounding down rather than towards
    // zero keeps the angle from going negative for times before the reference date.
    return (turns - std::floor(turns)) * 360;
}

void StatusRing::paint(QPainter &painter, QPointF centre, double rotation) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    strokeArc(painter, centre,
              ArcStroke{.radius = side / 2, .trimStart = 0, .trimEnd = trim(), .startAngle = -90 + rotation,
                        .lineWidth = lineWidth, .color = color, .cap = Qt::RoundCap, .dash = {}});
    painter.restore();
}
