#include "Platform/Terminal/TerminalScreenAccess.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace TerminalScreenDetail {
namespace {

void appendReflowColor(std::string &out, const VTermColor &color, bool background)
{
    if (background ? VTERM_COLOR_IS_DEFAULT_BG(&color) : VTERM_COLOR_IS_DEFAULT_FG(&color))
        return;
    if (VTERM_COLOR_IS_INDEXED(&color)) {
        out += background ? ";48;5;" : ";38;5;";
        out += std::to_string(color.indexed.idx);
        return;
    }
    out += background ? ";48;2;" : ";38;2;";
    out += std::to_string(color.rgb.red) + ';' + std::to_string(color.rgb.green) + ';' + std::to_string(color.rgb.blue);
}

// Colours and attributes as the program would set them, from a reset.
void appendReflowPen(std::string &out, const VTermScreenCellAttrs &attrs, const VTermColor &foreground,
                     const VTermColor &background)
{
    out += "\x1b[0";
    if (attrs.bold)
        out += ";1";
    if (attrs.italic)
        out += ";3";
    if (attrs.underline == VTERM_UNDERLINE_SINGLE)
        out += ";4";
    else if (attrs.underline == VTERM_UNDERLINE_DOUBLE)
        out += ";21";
    else if (attrs.underline == VTERM_UNDERLINE_CURLY)
        out += ";4:3";
    if (attrs.blink)
        out += ";5";
    if (attrs.reverse)
        out += ";7";
    if (attrs.strike)
        out += ";9";
    if (attrs.font)
        out += ';' + std::to_string(10 + attrs.font);
    // libvterm takes 16 parameters at most, which every attribute and two 24-bit colours pass:
    // the colours go in a sequence of their own.
    std::string colours;
    appendReflowColor(colours, foreground, false);
    appendReflowColor(colours, background, true);
    if (!colours.empty()) {
        out += "m\x1b[";
        out.append(colours, 1);
    }
    out += 'm';
}

void appendReflowUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xc0 | (c >> 6));
        out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += char(0xe0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    } else {
        out += char(0xf0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3f));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    }
}

}
}

TerminalScreen::ScreenText TerminalScreen::screenText() const
{
    VTermPos cursor;
    vterm_state_get_cursorpos(m_state, &cursor);
    ScreenText text;
    text.rows = m_rows;
    text.cursorRow = std::clamp(cursor.row, 0, m_rows - 1);
    text.cursorColumn = std::clamp(cursor.col, 0, m_columns - 1);
    text.pastLastColumn = m_pastLastColumn;
    // The rows as scrollback lines, down to the last one written or the cursor's.
    text.lines.resize(std::size_t(m_rows));
    std::vector<VTermScreenCell> cells(static_cast<std::size_t>(m_columns));
    int used = text.cursorRow + 1;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column)
            vterm_screen_get_cell(m_screen, VTermPos{row, column}, &cells[std::size_t(column)]);
        StoredLine &line = text.lines[std::size_t(row)];
        TerminalScreenAccess::store(*this, m_columns, cells.data(), lineContinues(row), line);
        if (!line.cells.empty())
            used = std::max(used, row + 1);
    }
    text.lines.resize(std::size_t(used));
    return text;
}

// One run of lines (each going on in the next but the last) laid out at a width: the run's
// cells in order and those that start a row. A wide character that no longer fits at a row's
// end starts the next.
struct TerminalScreen::RunLayout
{
    std::vector<const StoredLine *> lines;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> cells; // line and column of each
    std::vector<std::size_t> starts;
    std::size_t columns = 1;

    void clear()
    {
        lines.clear();
        cells.clear();
    }
    // Returns where the line's cells start among the run's.
    std::size_t add(const StoredLine &line)
    {
        const std::size_t at = cells.size();
        const auto index = std::uint32_t(lines.size());
        lines.push_back(&line);
        for (std::uint32_t column = 0; column < line.cells.size(); ++column)
            cells.emplace_back(index, column);
        return at;
    }
    const StoredCell &cell(std::size_t offset) const { return lines[cells[offset].first]->cells[cells[offset].second]; }
    void layOut(int width)
    {
        columns = std::size_t(width);
        starts.assign(1, 0);
        std::size_t used = 0;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const StoredCell &at = cell(k);
            if (at.character != TerminalScreenDetail::wideContinuation) {
                const std::size_t needs = at.width == 2 ? 2 : 1;
                if (used > 0 && used + needs > columns) {
                    starts.push_back(k);
                    used = 0;
                }
            }
            ++used;
        }
    }
    std::size_t rows() const { return starts.size(); }
    // The row and column of a cell, or of a place past the text.
    std::pair<std::size_t, std::size_t> place(std::size_t offset) const
    {
        std::size_t row = std::size_t(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
        std::size_t column = offset - starts[row];
        row += column / columns;
        column %= columns;
        return {row, column};
    }
    // A row as a line; rows past the text's are empty.
    StoredLine row(std::size_t row, bool continues) const
    {
        StoredLine line;
        const std::size_t from = row < starts.size() ? starts[row] : cells.size();
        const std::size_t to = row + 1 < starts.size() ? starts[row + 1] : cells.size();
        line.cells.reserve(to - from);
        for (std::size_t k = from; k < to; ++k) {
            const StoredLine &origin = *lines[cells[k].first];
            StoredCell copy = origin.cells[cells[k].second];
            if (copy.combining) {
                const std::size_t offset = line.marks.size();
                line.marks.append(origin.marks, copy.markOffset, copy.combining);
                copy.markOffset = std::uint16_t(offset);
            }
            line.cells.push_back(copy);
        }
        line.continues = continues;
        return line;
    }
};

void TerminalScreen::reflow(int rows, int columns)
{
    layOut(screenText(), rows, columns, columns != m_columns);
}

void TerminalScreen::layOutNewestUnlaid(RunLayout &run, int columns)
{
    std::size_t first = m_unlaid.size() - 1;
    while (first > 0 && m_unlaid[first - 1].continues)
        --first;
    const std::size_t count = m_unlaid.size() - first;
    m_linesLaidOut += qint64(count);
    // Most lines are one row that fits as it is, and move over whole.
    if (count == 1 && m_unlaid.back().cells.size() <= std::size_t(columns)) {
        m_scrollback.push_front(std::move(m_unlaid.back()));
        m_unlaid.pop_back();
        return;
    }
    run.clear();
    for (std::size_t i = first; i < m_unlaid.size(); ++i)
        run.add(m_unlaid[i]);
    run.layOut(columns);
    // The run's last line may go on onto the screen.
    const bool continues = m_unlaid.back().continues;
    std::vector<StoredLine> rows;
    rows.reserve(run.rows());
    for (std::size_t row = 0; row < run.rows(); ++row)
        rows.push_back(run.row(row, continues || row + 1 < run.rows()));
    m_unlaid.erase(m_unlaid.begin() + std::ptrdiff_t(first), m_unlaid.end());
    m_scrollback.insert(m_scrollback.begin(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    m_firstLineNumber -= qint64(rows.size()) - qint64(count);
    keepScrollbackLimit();
}

bool TerminalScreen::continueLayout(QDeadlineTimer deadline)
{
    RunLayout run;
    while (!m_unlaid.empty()) {
        layOutNewestUnlaid(run, m_columns);
        if (deadline.hasExpired())
            break;
    }
    return m_unlaid.empty();
}

void TerminalScreen::layOut(ScreenText text, int rows, int columns, bool newWidth)
{
    const int oldRows = text.rows;
    const VTermPos cursor{text.cursorRow, text.cursorColumn};
    std::vector<StoredLine> &screenLines = text.lines;
    RunLayout run;

    // A new width lays the scrollback out again too: now its newest lines, enough for every row
    // that may come back onto the screen and a screen above it, and the older ones later.
    if (newWidth && m_unlaid.empty()) {
        std::swap(m_unlaid, m_scrollback);
    } else if (newWidth) {
        std::move(m_scrollback.begin(), m_scrollback.end(), std::back_inserter(m_unlaid));
        m_scrollback.clear();
    }
    while (!m_unlaid.empty() && m_scrollback.size() < 2 * std::size_t(rows))
        layOutNewestUnlaid(run, columns);
    // Each run of lines that go on in the next is one line of text, laid out again at the
    // width; the newest scrollback lines are laid out with the screen's, from the start of
    // their run.
    std::size_t tailStart = m_scrollback.size() - std::min(m_scrollback.size(), std::size_t(rows));
    while (tailStart > 0 && m_scrollback[tailStart - 1].continues)
        --tailStart;
    const std::size_t kept = m_scrollback.size() - tailStart;
    m_linesLaidOut += qint64(kept);
    const std::size_t total = kept + screenLines.size();
    const std::size_t cursorLine = kept + std::size_t(cursor.row);
    const auto source = [&](std::size_t i) -> StoredLine & {
        return i < kept ? m_scrollback[tailStart + i] : screenLines[i - kept];
    };
    std::deque<StoredLine> laidOut;
    std::size_t cursorRow = 0;
    int cursorColumn = 0;
    bool cursorPastLastColumn = false;
    std::size_t screenTop = 0;
    for (std::size_t first = 0; first < total;) {
        std::size_t last = first;
        while (last + 1 < total && source(last).continues)
            ++last;
        // Most lines are one row that fits as it is, and move over whole.
        if (first == last && first != cursorLine && source(first).cells.size() <= std::size_t(columns)) {
            if (first == kept)
                screenTop = laidOut.size();
            laidOut.push_back(std::move(source(first)));
            ++first;
            continue;
        }
        run.clear();
        std::optional<std::size_t> cursorOffset;
        std::optional<std::size_t> screenOffset;
        for (std::size_t i = first; i <= last; ++i) {
            const std::size_t at = run.add(source(i));
            if (i == kept)
                screenOffset = at;
            if (i == cursorLine)
                cursorOffset = at + std::size_t(cursor.col);
        }
        run.layOut(columns);
        const std::size_t cells = run.cells.size();
        std::size_t lineRows = run.rows();
        if (cursorOffset) {
            // Where the next character goes: past the one under a cursor past the last column.
            std::size_t offset = *cursorOffset;
            if (text.pastLastColumn)
                offset += offset < cells && run.cell(offset).width == 2 ? 2 : 1;
            auto [row, column] = run.place(std::min(offset, cells));
            if (offset > cells) {
                // A cursor right of the text stays beside its end, as far as the row reaches: no
                // rows are made below the text to reach it.
                column += offset - cells;
                cursorPastLastColumn = column == std::size_t(columns) || (text.pastLastColumn && column > std::size_t(columns));
                column = std::min(column, std::size_t(columns) - 1);
            } else if (row == run.rows()) {
                // Text that fills its last row leaves the cursor on its last character, past it,
                // as writing the text at this width would.
                --row;
                column = cells - 1 - run.starts[row];
                if (column > 0 && run.cell(cells - 1).character == TerminalScreenDetail::wideContinuation)
                    --column;
                cursorPastLastColumn = true;
            }
            lineRows = std::max(lineRows, row + 1);
            cursorRow = laidOut.size() + row;
            cursorColumn = int(column);
        }
        if (screenOffset) {
            const std::size_t row = run.place(*screenOffset).first;
            lineRows = std::max(lineRows, row + 1);
            screenTop = laidOut.size() + row;
        }
        for (std::size_t row = 0; row < lineRows; ++row)
            laidOut.push_back(run.row(row, row + 1 < lineRows));
        first = last + 1;
    }

    // The screen starts at the text it started with. Text that no longer fits goes into the
    // scrollback, lent: where room is made again (a wider or a taller screen; a taller one
    // shows older lines too, as libvterm does) it comes back.
    const std::size_t bottom = std::max(laidOut.size(), cursorRow + 1);
    laidOut.resize(bottom);
    std::size_t top = screenTop;
    if (bottom - top > std::size_t(rows))
        top = std::min(bottom - std::size_t(rows), cursorRow);
    m_rowsLent += int(top - screenTop);
    if (bottom - top < std::size_t(rows)) {
        const std::size_t back = std::min({std::size_t(m_rowsLent + std::max(0, rows - oldRows)),
                                           std::size_t(rows) - (bottom - top), top});
        top -= back;
        m_rowsLent = std::max(0, m_rowsLent - int(back));
    }

    // The program's colours and attributes, to be its own again after the drawing.
    VTermScreenCellAttrs pen{};
    VTermColor penForeground, penBackground;
    VTermValue value;
    vterm_state_get_penattr(m_state, VTERM_ATTR_BOLD, &value);
    pen.bold = value.boolean;
    vterm_state_get_penattr(m_state, VTERM_ATTR_UNDERLINE, &value);
    pen.underline = unsigned(value.number) & 3;
    vterm_state_get_penattr(m_state, VTERM_ATTR_ITALIC, &value);
    pen.italic = value.boolean;
    vterm_state_get_penattr(m_state, VTERM_ATTR_BLINK, &value);
    pen.blink = value.boolean;
    vterm_state_get_penattr(m_state, VTERM_ATTR_REVERSE, &value);
    pen.reverse = value.boolean;
    vterm_state_get_penattr(m_state, VTERM_ATTR_STRIKE, &value);
    pen.strike = value.boolean;
    vterm_state_get_penattr(m_state, VTERM_ATTR_FONT, &value);
    pen.font = unsigned(value.number) & 15;
    vterm_state_get_penattr(m_state, VTERM_ATTR_FOREGROUND, &value);
    penForeground = value.color;
    vterm_state_get_penattr(m_state, VTERM_ATTR_BACKGROUND, &value);
    penBackground = value.color;

    m_scrollback.erase(m_scrollback.begin() + std::ptrdiff_t(tailStart), m_scrollback.end());
    m_scrollback.insert(m_scrollback.end(), std::make_move_iterator(laidOut.begin()),
                        std::make_move_iterator(laidOut.begin() + std::ptrdiff_t(top)));
    m_linesScrolled += qint64(top) - qint64(kept);
    keepScrollbackLimit();

    m_reflowing = true;
    m_rows = rows;
    m_columns = columns;
    m_guard.setSize(rows, columns);
    int vtermRows = 0;
    int vtermColumns = 0;
    vterm_get_size(m_vterm, &vtermRows, &vtermColumns);
    if (vtermRows != rows || vtermColumns != columns)
        vterm_set_size(m_vterm, rows, columns);
    // Drawn back as the program would draw it; cells never written stay so, in their colours.
    std::string out = "\x1b[r\x1b[0m\x1b[H\x1b[2J";
    const auto appendPen = [&out](const StoredLine &line, const StoredCell &cell) {
        const VTermScreenCell drawn = TerminalScreenAccess::vtermCell(line, cell);
        TerminalScreenDetail::appendReflowPen(out, drawn.attrs, drawn.fg, drawn.bg);
    };
    const auto appendCharacter = [&out](const StoredLine &line, const StoredCell &cell) {
        TerminalScreenDetail::appendReflowUtf8(out, cell.character);
        for (int i = 0; i < cell.combining; ++i)
            TerminalScreenDetail::appendReflowUtf8(out, line.marks[cell.markOffset + std::size_t(i)]);
    };
    m_rowContinues.assign(std::size_t(rows), 0);
    m_otherRowContinues.assign(std::size_t(rows), 0);
    for (int row = 0; row < rows && top + std::size_t(row) < laidOut.size(); ++row) {
        const StoredLine &line = laidOut[top + std::size_t(row)];
        m_rowContinues[std::size_t(row)] = line.continues;
        if (line.cells.empty())
            continue;
        out += "\x1b[" + std::to_string(row + 1) + 'H';
        const StoredCell *penCell = nullptr;
        const std::size_t end = std::min(line.cells.size(), std::size_t(columns));
        for (std::size_t column = 0; column < end;) {
            const StoredCell &cell = line.cells[column];
            if (cell.character == TerminalScreenDetail::wideContinuation) {
                ++column;
                continue;
            }
            if (!penCell || penCell->foreground != cell.foreground || penCell->background != cell.background
                || penCell->attributes != cell.attributes) {
                appendPen(line, cell);
                penCell = &cell;
            }
            if (!cell.character) {
                std::size_t blanks = 1;
                while (column + blanks < end && !line.cells[column + blanks].character
                       && line.cells[column + blanks].background == cell.background
                       && line.cells[column + blanks].attributes == cell.attributes)
                    ++blanks;
                out += "\x1b[" + std::to_string(blanks) + "X\x1b[" + std::to_string(blanks) + 'C';
                column += blanks;
                continue;
            }
            appendCharacter(line, cell);
            ++column;
        }
    }
    out += "\x1b[" + std::to_string(cursorRow - top + 1) + ';' + std::to_string(cursorColumn + 1) + 'H';
    if (cursorPastLastColumn) {
        // The character under the cursor is written again (a blank as a space), which leaves
        // the cursor past it.
        const StoredLine &line = laidOut[cursorRow];
        const std::size_t column = std::size_t(cursorColumn);
        if (column >= line.cells.size()) {
            out += "\x1b[0m ";
        } else if (const StoredCell &cell = line.cells[column]; cell.character) {
            appendPen(line, cell);
            appendCharacter(line, cell);
        } else {
            appendPen(line, cell);
            out += ' ';
        }
    }
    TerminalScreenDetail::appendReflowPen(out, pen, penForeground, penBackground);
    vterm_input_write(m_vterm, out.data(), out.size());
    m_pastLastColumn = cursorPastLastColumn;
    m_guard.clearScrollRegion();
    m_reflowing = false;
    vterm_screen_flush_damage(m_screen);
    markDirty(0, m_rows - 1);
    if (m_olderLines == OlderLines::now)
        continueLayout(QDeadlineTimer::Forever);
}
