#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Where the terminal area's grid puts the terminals of a project: the shape read from the
// stored layout text, the terminals it shows, and the frames of its places.
namespace TerminalGrid {

struct Shape
{
    int rows = 2;
    int columns = 2;

    qsizetype capacity() const { return qsizetype(rows) * columns; }
    bool operator==(const Shape &) const = default;
};

// The shapes the toolbar's grid menu offers, in its order.
const QStringList &offeredShapes();

// The stored text read as it stands: the pieces between lower-case "x"s that are whole
// decimal numbers (an optional sign, no spaces, within the int range); the first is the rows,
// the last the columns, each at least 1; 2 by 2 when no number is left. Not bounded.
Shape parse(const QString &text);

// The shape drawn for a stored text: the parsed shape brought to the nearest offered one, so
// that a hand-edited or corrupt value ("1x100000") still draws a grid of a few places.
// Nearest: the fewest rows and columns away after bounding to 3 rows and 4 columns, then the
// closest number of places, then the menu's order.
Shape shape(const QString &text);

// The positions (into the visible sessions, in tab order) the grid shows: the first ones that
// fit, with the active session taking the last place when it would not be among them.
std::vector<qsizetype> shown(qsizetype visibleCount, std::optional<qsizetype> activePosition, qsizetype capacity);

// The rows drawn for that many shown sessions: no row is left entirely empty.
int drawnRows(qsizetype shownCount, const Shape &shape);

// The places, row after row, each holding a position into `shown` or nothing (an empty slot).
std::vector<std::optional<qsizetype>> places(qsizetype shownCount, const Shape &shape);

constexpr double padding = 6;
constexpr double spacing = 6;

// The frames of `rows` by `columns` places in an area of `size`: padded on every side, the
// places of a row share its width equally and the rows share the height equally.
std::vector<QRectF> frames(QSizeF size, int rows, int columns);

} // namespace TerminalGrid
