#pragma once

#include <QColor>
#include <QList>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

// Lays a card section out from the top down at fractional points, painting as it goes. The
// sections compute their height from their own terms before any layout; `height()` here is
// what was actually laid out, so a test can hold the two equal.
class CardColumn
{
public:
    // `lineHeight` is the card body line height the section's height was computed with.
    CardColumn(QPainter &painter, QPointF topLeft, double width, double lineHeight);

    QPainter &painter() const { return m_painter; }
    double width() const { return m_width; }
    double lineHeight() const { return m_line; }
    double left() const { return m_left; }
    double y() const { return m_y; }
    double height() const { return m_y - m_top; }

    void space(double points) { m_y += points; }
    // The next `height` points of the column, and the cursor moved below them.
    QRectF take(double height);
    // A full-width rule.
    void rule(const QColor &colour, double thickness);
    // One line of text, elided at the end (or where `elide` says) to the width.
    void line(const QString &text, const QColor &colour, const QFont &font,
              Qt::TextElideMode elide = Qt::ElideRight);

private:
    QPainter &m_painter;
    double m_left;
    double m_top;
    double m_y;
    double m_width;
    double m_line;
};

// One line of text in `rect`, vertically centred; one too long is shrunk (down to
// cardTextMinimumScale of its size) and then elided to the width, unless `elide` is none. A
// longer translation so stays whole where a little room is missing.
void drawCardText(QPainter &painter, const QRectF &rect, const QString &text, const QColor &colour, const QFont &font,
                  Qt::Alignment alignment = Qt::AlignLeft, Qt::TextElideMode elide = Qt::ElideRight);
inline constexpr double cardTextMinimumScale = 0.85;
// The font drawCardText draws the text in, to fit `width`.
QFont cardTextFont(const QString &text, const QFont &font, double width);
// A chart's bars standing on a base rule along the bottom of `area`; bars are in the area's
// coordinates, and one without height draws nothing. `fill(i)` colours bar i.
void drawBarChart(QPainter &painter, const QRectF &area, const QList<QRectF> &bars, double radius,
                  const QColor &rule, double ruleHeight, const std::function<QColor(qsizetype)> &fill);
// The advance of a text set in `font`.
double cardTextWidth(const QString &text, const QFont &font);
