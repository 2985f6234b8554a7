#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// The interface font of the surfaces we draw (notch, cards, chrome controls, settings) at a size
// in points (one point is one logical pixel, as the geometry is). Their fixed sizes were drawn
// for a face of Inter's width, so Inter comes first; characters it lacks (Japanese, Korean,
// Chinese…) come from the desktop's own font and then the system's fallbacks, and without
// Inter the desktop's font draws everything. Whole sizes are pixel sizes; fractional ones go
// through the screen's logical dpi, since a QFont holds only whole pixel sizes. Main thread.
QFont systemFont(double points, QFont::Weight weight = QFont::Normal);

// The font for names, paths and code: the text is drawn as typed, without the OpenType
// substitutions Latin text does not need (Inter's contextual alternates draw the x of
// "6000x4000" as a multiplication sign and "->" as an arrow). Kerning goes with them.
QFont literalFont(QFont font);

// Counts set with each digit in a cell of one width, the widest digit's, so that a count keeps
// its width as it changes (the interface font's digits are proportional and Qt sets no
// OpenType features). Other characters keep their own advance.
namespace DigitCells {
// Where each character of `text` starts, from the text's left edge.
QList<double> offsets(const QFont &font, const QString &text);
double width(const QFont &font, const QString &text);
// Draws `text` in the painter's font and pen, centred in `frame`, a digit in the middle of its cell.
void draw(QPainter &painter, const QRectF &frame, const QString &text);
}

// The family tried first by systemFont.
inline constexpr const char *interfaceFamily = "Inter";

// The type tokens of the readings.
namespace Typography {
inline constexpr double percentSize = 14.221073044602456;  // 22000/1547
inline constexpr double cardTitleSize = 13.694366635543108;
inline constexpr double cardBodySize = 9.480715363068304;  // 44000/4641

const QFont &percent();
const QFont &cardTitle();
const QFont &cardBody();
}
