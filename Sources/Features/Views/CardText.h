#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// Text on the notch's cards. Every line stands in a box of the font's measured line height
// (the notch sizes cards by those heights), with its baseline where the font centres in it.
namespace CardText {
double baseline(const QFont &font, double top, double lineHeight);
double width(const QFont &font, const QString &text);
// One line in `box`, cut short with an ellipsis when it does not fit.
void line(QPainter &painter, const QString &text, const QFont &font, const QColor &colour, const QRectF &box,
          Qt::Alignment alignment = Qt::AlignLeft);
// Text wrapped at `width`, a line every `lineHeight`, at most `maxLines` lines (0: all; the
// last shown line is cut short with an ellipsis). Returns the number of lines drawn.
int wrapped(QPainter &painter, const QString &text, const QFont &font, const QColor &colour, QPointF topLeft,
            double width, double lineHeight, int maxLines = 0);
}
