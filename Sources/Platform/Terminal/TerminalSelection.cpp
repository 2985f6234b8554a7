/*
 * Holds one selection as an anchor and an extent in stable line numbers, and reads its text from
 * the screen on demand. A drag runs through begin, extendTo and finish, while selectWord and
 * selectLine set both ends at once and end the drag. Line numbers become rows only when the screen
 * is read.
 */
#include "Platform/Terminal/TerminalSelection.h"

#include "Platform/Terminal/TerminalScreen.h"

#include <algorithm>
#include <vector>

namespace TerminalSelectionDetail {
namespace {

bool isWordCharacter(char32_t character)
{
    if (!character)
        return false;
    const QString text = QString::fromUcs4(&character, 1);
    return text.at(0).isLetterOrNumber() || QStringLiteral("-_.~/:@%+#=?&").contains(text);
}

}
}

bool TerminalSelection::contains(qint64 line, int column) const
{
    if (!m_range)
        return false;
    const Place place{line, column};
    return start() <= place && place <= end();
}

void TerminalSelection::select(Place anchor, Place extent)
{
    m_range = Range{anchor, extent};
}

void TerminalSelection::begin(Place place)
{
    select(place, place);
    m_dragging = true;
}

bool TerminalSelection::extendTo(Place place)
{
    // clear() leaves m_dragging set, so the range needs its own check before its extent is
    // written.
    if (!m_dragging || !m_range || place == m_range->extent)
        return false;
    m_range->extent = place;
    return true;
}

bool TerminalSelection::finish()
{
    m_dragging = false;
    return !(m_range && m_range->anchor == m_range->extent);
}

void TerminalSelection::selectWord(const TerminalScreen &screen, Place place)
{
    using TerminalSelectionDetail::isWordCharacter;
    std::vector<TerminalCell> cells;
    screen.readLine(rowOfLine(screen, place.line), cells);
    // A column outside the row leaves the earlier selection and drag as they were.
    if (place.column < 0 || place.column >= int(cells.size()))
        return;
    int start = place.column;
    int end = place.column;
    if (isWordCharacter(cells[std::size_t(place.column)].characters[0])) {
        while (start > 0 && isWordCharacter(cells[std::size_t(start - 1)].characters[0]))
            --start;
        while (end + 1 < int(cells.size()) && isWordCharacter(cells[std::size_t(end + 1)].characters[0]))
            ++end;
    }
    select({place.line, start}, {place.line, end});
    m_dragging = false;
}

void TerminalSelection::selectLine(const TerminalScreen &screen, Place place)
{
    int first = rowOfLine(screen, place.line);
    int last = first;
    // A row's flag says it runs on into the next, so going up asks the row above, and going down
    // the row itself.
    while (first > -screen.scrollbackSize() && screen.lineContinues(first - 1))
        --first;
    while (last < screen.rows() - 1 && screen.lineContinues(last))
        ++last;
    select({lineOfRow(screen, first), 0}, {lineOfRow(screen, last), screen.columns() - 1});
    m_dragging = false;
}

void TerminalSelection::selectAll(const TerminalScreen &screen)
{
    select({screen.firstLineNumber(), 0}, {lineOfRow(screen, screen.rows() - 1), screen.columns() - 1});
}

bool TerminalSelection::clear()
{
    if (!m_range)
        return false;
    m_range.reset();
    return true;
}

bool TerminalSelection::dropLinesBefore(qint64 first)
{
    if (!m_range || start().line >= first)
        return false;
    if (end().line < first) {
        m_range.reset();
        m_dragging = false;
        return true;
    }
    Place &gone = m_range->anchor < m_range->extent ? m_range->anchor : m_range->extent;
    gone = {first, 0};
    return true;
}

QString TerminalSelection::text(const TerminalScreen &screen) const
{
    if (!m_range)
        return {};
    const Place first = start();
    const Place last = end();
    QString text;
    // When the first line is already gone, the loop starts at a later one, which is read from
    // column 0.
    for (qint64 line = std::max(first.line, screen.firstLineNumber()); line <= last.line; ++line) {
        const int row = rowOfLine(screen, line);
        if (row >= screen.rows())
            break;
        const int from = line == first.line ? first.column : 0;
        const int to = line == last.line ? last.column : screen.columns() - 1;
        const bool continues = line != last.line && screen.lineContinues(row);
        text.append(screen.lineText(row, from, to, continues));
        if (line != last.line && !continues)
            text.append(u'\n');
    }
    return text;
}

qint64 TerminalSelection::lineOfRow(const TerminalScreen &screen, int row)
{
    return screen.firstLineNumber() + screen.scrollbackSize() + row;
}

int TerminalSelection::rowOfLine(const TerminalScreen &screen, qint64 line)
{
    return int(line - screen.firstLineNumber() - screen.scrollbackSize());
}
