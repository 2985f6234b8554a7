#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// The symbols of the kit: our own SVG drawings, compiled in, tinted when they are painted.
// A symbol set "at a font size" fills a square of 1.3 × that size; its weight sets the
// thickness of its lines. Main thread.
namespace Symbols {
bool exists(const QString &name);
double side(double points);
// Paints the symbol centred on `centre`. An unknown name paints nothing.
void paint(QPainter &painter, const QString &name, QPointF centre, double points, QFont::Weight weight,
           const QColor &colour);
}
