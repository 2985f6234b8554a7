#include "Platform/Terminal/TerminalScreenAccess.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace TerminalScreenDetail {
namespace {

// libvterm's answer to a status request for the rendition (DCS 1 $ r … m ST), with the font
// that carries dim and concealed text taken out and the pen as the program set it put in, each
// in its place in the order of the numbers.
QByteArray renditionAnswer(const std::string &answer, const TerminalSequenceGuard::Pen &pen)
{
    const std::size_t from = answer.find("$r");
    const std::size_t to = answer.rfind('m');
    if (from == std::string::npos || to == std::string::npos || to < from + 2)
        return QByteArray::fromStdString(answer);
    QList<QByteArray> parameters;
    for (const QByteArray &parameter : QByteArray::fromStdString(answer.substr(from + 2, to - from - 2)).split(';')) {
        const int number = parameter.split(':').constFirst().toInt();
        if (!parameter.isEmpty() && (number < 10 || number > 19))
            parameters.append(parameter);
    }
    const auto put = [&](int number) {
        qsizetype at = 0;
        while (at < parameters.size() && parameters[at].split(':').constFirst().toInt() < number)
            ++at;
        parameters.insert(at, QByteArray::number(number));
    };
    if (pen.dim)
        put(2);
    if (pen.conceal)
        put(8);
    if (pen.font)
        put(10 + pen.font);
    return QByteArray::fromStdString(answer.substr(0, from + 2)) + parameters.join(';')
           + QByteArray::fromStdString(answer.substr(to));
}

}
}

TerminalScreen::TerminalScreen(int rows, int columns)
    : m_rows(std::max(rows, 1))
    , m_columns(std::max(columns, minimumColumns))
{
    m_vterm = vterm_new(m_rows, m_columns);
    m_input = [this](const char *bytes, std::size_t size) { deliver(bytes, size); };
    m_onPoint = [this](TerminalSequenceGuard::Point point) { atPoint(point); };
    m_rowContinues.assign(std::size_t(m_rows), 0);
    m_otherRowContinues.assign(std::size_t(m_rows), 0);
    m_guard.setSize(m_rows, m_columns);
    vterm_set_utf8(m_vterm, 1);
    m_state = vterm_obtain_state(m_vterm);
    m_screen = vterm_obtain_screen(m_vterm);
    TerminalScreenAccess::installCallbacks(*this);
    // Damage is merged per write: what a view needs is which rows changed since it painted.
    // Scrolls are told one by one, for the record of which rows go on in the next.
    vterm_screen_set_damage_merge(m_screen, VTERM_DAMAGE_SCREEN);
    vterm_screen_enable_altscreen(m_screen, 1);
    vterm_screen_reset(m_screen, 1);
    markDirty(0, m_rows - 1);
}

TerminalScreen::~TerminalScreen()
{
    vterm_free(m_vterm);
}

void TerminalScreen::atPoint(TerminalSequenceGuard::Point point)
{
    switch (point) {
    case TerminalSequenceGuard::Point::cursorRestored:
        // libvterm restores a cursor saved on a larger screen as it was, off this one.
        keepCursorOnScreen();
        break;
    case TerminalSequenceGuard::Point::statusRequestRefused:
        emitOutput(QByteArray("\x1bP0$r\x1b\\"));
        break;
    case TerminalSequenceGuard::Point::renditionReport:
        emitOutput(TerminalScreenDetail::renditionAnswer(probe("\x1bP$qm\x1b\\"), m_guard.pen()));
        break;
    case TerminalSequenceGuard::Point::positionReport:
    case TerminalSequenceGuard::Point::extendedPositionReport: {
        // As xterm reports it: in origin mode from the margins' corner.
        VTermPos cursor{};
        vterm_state_get_cursorpos(m_state, &cursor);
        int row = cursor.row + 1;
        int column = cursor.col + 1;
        const auto isSet = [this](const char *mode) { return probe(mode).find(";1$y") != std::string::npos; };
        // The first number of a status answer (DCS 1 $ r top;bottom r ST), 1 when missing.
        const auto firstOf = [this](const char *request) {
            const std::string answer = probe(request);
            const std::size_t at = answer.find("$r");
            return at == std::string::npos ? 1 : std::max(1, std::atoi(answer.c_str() + at + 2));
        };
        if (isSet("\x1b[?6$p")) {
            row -= firstOf("\x1bP$qr\x1b\\") - 1;
            if (isSet("\x1b[?69$p"))
                column -= firstOf("\x1bP$qs\x1b\\") - 1;
        }
        const bool extended = point == TerminalSequenceGuard::Point::extendedPositionReport;
        emitOutput(QByteArray(extended ? "\x1b[?" : "\x1b[") + QByteArray::number(row) + ';' + QByteArray::number(column) + 'R');
        break;
    }
    }
}

std::string TerminalScreen::probe(const char *request)
{
    // What libvterm answers goes here instead of to the child.
    std::string answer;
    m_capture = &answer;
    vterm_input_write(m_vterm, request, std::strlen(request));
    m_capture = nullptr;
    return answer;
}

void TerminalScreen::keepCursorOnScreen()
{
    // libvterm writes wherever its cursor is, off the screen too. As xterm does, the cursor
    // comes back to the nearest cell; moves relative to it are clamped whether or not origin
    // mode is on. libvterm is between sequences here.
    VTermPos cursor{};
    vterm_state_get_cursorpos(m_state, &cursor);
    std::string moves;
    if (cursor.col >= m_columns)
        moves += "\x1b[" + std::to_string(cursor.col - (m_columns - 1)) + 'D';
    else if (cursor.col < 0)
        moves += "\x1b[" + std::to_string(-cursor.col) + 'C';
    if (cursor.row >= m_rows)
        moves += "\x1b[" + std::to_string(cursor.row - (m_rows - 1)) + 'A';
    else if (cursor.row < 0)
        moves += "\x1b[" + std::to_string(-cursor.row) + 'B';
    if (!moves.empty())
        vterm_input_write(m_vterm, moves.data(), moves.size());
}

void TerminalScreen::resize(int rows, int columns)
{
    rows = std::max(rows, 1);
    columns = std::max(columns, minimumColumns);
    if (rows == m_rows && columns == m_columns)
        return;
    m_columnBound = TerminalScreenDetail::unknownColumn;
    // A full-screen program draws its screen again at the new size; the main screen's text is
    // laid out again here (libvterm between sequences: the guard holds any unfinished one).
    if (!m_altScreen && m_feedState == FeedState::text) {
        reflow(rows, columns);
        return;
    }
    // The main screen behind a full-screen program is laid out again when it shows.
    m_mainScreenResized = m_mainScreenResized || (m_altScreen && columns != m_columns);
    m_rowContinues.resize(std::size_t(rows), 0);
    m_otherRowContinues.resize(std::size_t(rows), 0);
    m_rows = rows;
    m_columns = columns;
    m_guard.setSize(rows, columns);
    vterm_set_size(m_vterm, rows, columns);
    // libvterm keeps a scroll region across a resize even past the new last row, and scrolling
    // in it then moves memory of a negative size. As xterm does, a resize gives the whole screen
    // back; the cursor stays where it was. libvterm is between sequences here: the guard holds
    // any unfinished one.
    if (m_guard.hasScrollRegion()) {
        VTermPos cursor{};
        vterm_state_get_cursorpos(m_state, &cursor);
        const std::string reset =
            "\x1b[r\x1b[" + std::to_string(cursor.row + 1) + ';' + std::to_string(cursor.col + 1) + 'H';
        vterm_input_write(m_vterm, reset.data(), reset.size());
        m_guard.clearScrollRegion();
    }
    // Fewer rows push lines off the top, and libvterm moves the cursor up with them, above the
    // first row when it was on a line that went.
    keepCursorOnScreen();
    vterm_screen_flush_damage(m_screen);
    markDirty(0, m_rows - 1);
}

void TerminalScreen::readLine(int row, std::vector<TerminalCell> &cells) const
{
    cells.resize(std::size_t(m_columns));
    if (row >= 0) {
        VTermScreenCell source;
        for (int column = 0; column < m_columns; ++column) {
            if (row < m_rows && vterm_screen_get_cell(m_screen, VTermPos{row, column}, &source))
                cells[std::size_t(column)] = TerminalScreenAccess::screenCellOf(source, m_reverseVideo);
            else
                cells[std::size_t(column)] = TerminalCell();
        }
        return;
    }
    const int index = scrollbackSize() + row;
    if (index < 0) {
        std::fill(cells.begin(), cells.end(), TerminalCell());
        return;
    }
    const StoredLine &line = scrollbackLine(std::size_t(index));
    for (int column = 0; column < m_columns; ++column)
        cells[std::size_t(column)] = TerminalScreenAccess::cellOf(line, std::size_t(column));
    // A line not laid out at this width yet may have half a wide character in the last column.
    if (cells.back().width == 2)
        cells.back() = TerminalCell();
}

TerminalCell TerminalScreen::cell(int row, int column) const
{
    if (column < 0 || column >= m_columns)
        return {};
    if (row >= 0) {
        VTermScreenCell source;
        if (row < m_rows && vterm_screen_get_cell(m_screen, VTermPos{row, column}, &source))
            return TerminalScreenAccess::screenCellOf(source, m_reverseVideo);
        return {};
    }
    const int index = scrollbackSize() + row;
    if (index < 0)
        return {};
    const TerminalCell cell = TerminalScreenAccess::cellOf(scrollbackLine(std::size_t(index)), std::size_t(column));
    return column == m_columns - 1 && cell.width == 2 ? TerminalCell() : cell;
}

QString TerminalScreen::lineText(int row, int from, int to, bool keepSpaces) const
{
    std::vector<TerminalCell> cells;
    readLine(row, cells);
    if (keepSpaces) {
        while (to >= from && to < int(cells.size()) && !cells[std::size_t(to)].characters[0]
               && cells[std::size_t(to)].width != 0)
            --to;
    }
    QString text;
    for (int column = from; column <= to && column < int(cells.size()); ++column) {
        const TerminalCell &cell = cells[std::size_t(column)];
        if (cell.width == 0)
            continue;
        if (!cell.characters[0])
            text.append(u' ');
        else
            text.append(cell.text());
    }
    while (!keepSpaces && text.endsWith(u' '))
        text.chop(1);
    return text;
}

bool TerminalScreen::rowContinues(int row) const
{
    return row >= 0 && row < int(m_rowContinues.size()) && m_rowContinues[std::size_t(row)];
}

bool TerminalScreen::lineContinues(int row) const
{
    if (row < 0) {
        const int index = scrollbackSize() + row;
        return index >= 0 && scrollbackLine(std::size_t(index)).continues;
    }
    if (!rowContinues(row) || row >= m_rows - 1)
        return false;
    VTermScreenCell cells[2];
    const int first = std::max(0, m_columns - 2);
    for (int column = first; column < m_columns; ++column)
        vterm_screen_get_cell(m_screen, VTermPos{row, column}, &cells[column - first]);
    return TerminalScreenAccess::endsFull(m_columns - first, cells);
}

void TerminalScreen::setScrollbackLimit(int lines)
{
    m_scrollbackLimit = std::max(lines, 0);
    keepScrollbackLimit();
}

void TerminalScreen::clearScrollback()
{
    m_firstLineNumber += scrollbackSize();
    m_unlaid.clear();
    m_scrollback.clear();
}

TerminalScreen::StoredLine TerminalScreen::takeOldestLine()
{
    std::deque<StoredLine> &lines = m_unlaid.empty() ? m_scrollback : m_unlaid;
    StoredLine line = std::move(lines.front());
    lines.pop_front();
    ++m_firstLineNumber;
    return line;
}

void TerminalScreen::keepScrollbackLimit()
{
    while (scrollbackSize() > m_scrollbackLimit)
        takeOldestLine();
}

int TerminalScreen::cursorRow() const
{
    VTermPos cursor;
    vterm_state_get_cursorpos(m_state, &cursor);
    return cursor.row;
}

int TerminalScreen::cursorColumn() const
{
    VTermPos cursor;
    vterm_state_get_cursorpos(m_state, &cursor);
    return cursor.col;
}

TerminalScreen::Damage TerminalScreen::takeDamage()
{
    return std::exchange(m_damage, Damage{});
}

void TerminalScreen::markDirty(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, m_rows - 1);
    if (first > last)
        return;
    if (!m_damage.any()) {
        m_damage = {first, last};
        return;
    }
    m_damage.first = std::min(m_damage.first, first);
    m_damage.last = std::max(m_damage.last, last);
}
