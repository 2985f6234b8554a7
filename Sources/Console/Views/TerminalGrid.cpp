/*
 * Turns a stored layout text and a count of sessions into the numbers for drawing a grid, with no
 * widgets involved. The text becomes one of a fixed list of shapes; from it follow the positions
 * to show, the rows to draw, the places in them and, last, the frames. Results depend on the
 * arguments alone, so a caller must pass the same shape along, and the places index the list that
 * `shown` returned.
 */
#include "Console/Views/TerminalGrid.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace TerminalGrid {
namespace {

constexpr int mostRows = 3;
constexpr int mostColumns = 4;

std::optional<int> wholeNumber(const QString &piece)
{
    // Checked first because toLongLong would also accept spaces around the digits.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(piece).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = piece.toLongLong(&ok);
    // Read as 64 bits so that 3000000000 is dropped instead of wrapping.
    if (!ok || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

const std::vector<Shape> &offered()
{
    static const std::vector<Shape> shapes = [] {
        std::vector<Shape> list;
        for (const QString &text : offeredShapes())
            list.push_back(parse(text));
        return list;
    }();
    return shapes;
}

} // namespace

const QStringList &offeredShapes()
{
    static const QStringList shapes{QStringLiteral("1x2"), QStringLiteral("1x3"), QStringLiteral("1x4"),
                                    QStringLiteral("2x1"), QStringLiteral("2x2"), QStringLiteral("3x1"),
                                    QStringLiteral("3x2"), QStringLiteral("3x3")};
    return shapes;
}

Shape parse(const QString &text)
{
    std::vector<int> numbers;
    for (const QString &piece : text.split(u'x', Qt::SkipEmptyParts))
        if (const std::optional<int> number = wholeNumber(piece))
            numbers.push_back(*number);
    if (numbers.empty())
        return Shape{2, 2};
    // "2x3x4" gives 2 by 4, "3" gives 3 by 3 and "0x5" gives 1 by 5.
    return Shape{std::max(1, numbers.front()), std::max(1, numbers.back())};
}

Shape shape(const QString &text)
{
    const Shape parsed = parse(text);
    const Shape bounded{std::min(parsed.rows, mostRows), std::min(parsed.columns, mostColumns)};
    const Shape *best = nullptr;
    int bestDistance = INT_MAX;
    qsizetype bestPlaces = INT_MAX;
    for (const Shape &candidate : offered()) {
        const int distance = std::abs(candidate.rows - bounded.rows) + std::abs(candidate.columns - bounded.columns);
        const qsizetype places = std::abs(candidate.capacity() - bounded.capacity());
        // "2x3" is one step from 1x3, 2x2 and 3x3, whose capacities differ from 6 by 3, 2 and 3,
        // so 2x2 wins. The strict comparisons keep the earlier entry on a full tie.
        if (distance < bestDistance || (distance == bestDistance && places < bestPlaces)) {
            best = &candidate;
            bestDistance = distance;
            bestPlaces = places;
        }
    }
    return *best;
}

std::vector<qsizetype> shown(qsizetype visibleCount, std::optional<qsizetype> activePosition, qsizetype capacity)
{
    std::vector<qsizetype> positions;
    const qsizetype count = std::min<qsizetype>(std::max<qsizetype>(visibleCount, 0), std::max<qsizetype>(capacity, 0));
    for (qsizetype i = 0; i < count; ++i)
        positions.push_back(i);
    // With 6 sessions, 4 places and position 5 active, the result is 0, 1, 2, 5. An active
    // position outside the visible range is ignored.
    if (activePosition && *activePosition >= count && *activePosition < visibleCount && !positions.empty())
        positions.back() = *activePosition;
    return positions;
}

int drawnRows(qsizetype shownCount, const Shape &shape)
{
    if (shownCount <= 0)
        return 0;
    // Rounds up: 5 sessions in 2 columns need 3 rows. Columns must be at least 1, as `parse`
    // ensures.
    const qsizetype needed = (shownCount + shape.columns - 1) / shape.columns;
    return int(std::min<qsizetype>(shape.rows, needed));
}

std::vector<std::optional<qsizetype>> places(qsizetype shownCount, const Shape &shape)
{
    std::vector<std::optional<qsizetype>> result;
    const qsizetype total = qsizetype(drawnRows(shownCount, shape)) * shape.columns;
    for (qsizetype i = 0; i < total; ++i)
        result.push_back(i < shownCount ? std::optional<qsizetype>(i) : std::nullopt);
    return result;
}

std::vector<QRectF> frames(QSizeF size, int rows, int columns)
{
    std::vector<QRectF> result;
    if (rows <= 0 || columns <= 0)
        return result;
    // Two columns in a width of 800 get (800 - 12 - 6) / 2 = 391 each, the second starting at 403.
    // An area smaller than its gaps gives 0, not a negative size.
    const double width = std::max(0.0, (size.width() - 2 * padding - spacing * (columns - 1)) / columns);
    const double height = std::max(0.0, (size.height() - 2 * padding - spacing * (rows - 1)) / rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            result.emplace_back(padding + column * (width + spacing), padding + row * (height + spacing), width, height);
    return result;
}

} // namespace TerminalGrid
