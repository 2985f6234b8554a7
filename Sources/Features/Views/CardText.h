#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// Text on the notch's cards that may take several lines.
namespace CardText {
// Text wrapped at `width`, a line every `lineHeight`, at most `maxLines` lines (0: all; the
// last shown line is cut short with an ellipsis). Returns the number of lines drawn.
int wrapped(QPainter &painter, const QString &text, const QFont &font, const QColor &colour, QPointF topLeft,
            double width, double lineHeight, int maxLines = 0);
}
