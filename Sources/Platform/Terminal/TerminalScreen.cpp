#include "Platform/Terminal/TerminalScreen.h"

#include "Platform/Terminal/TerminalKeys.h"
#include "Platform/Terminal/TerminalMouse.h"

#include <QByteArray>
#include <QList>

#include <string>

#include <algorithm>
#include <cstring>

extern "C" {
#include <vterm.h>
}

namespace TerminalScreenDetail {
namespace {

constexpr char32_t wideContinuation = 0xffffffff;
// A column bound no run of text is within.
constexpr long unknownColumn = 1L << 30;

static_assert(sizeof(VTermColor) == 4);
static_assert(sizeof(VTermScreenCellAttrs) == 4);

TerminalColor colorOf(const VTermColor &color, bool background)
{
    if (background ? VTERM_COLOR_IS_DEFAULT_BG(&color) : VTERM_COLOR_IS_DEFAULT_FG(&color))
        return {};
    if (VTERM_COLOR_IS_INDEXED(&color))
        return TerminalColor::indexedColor(color.indexed.idx);
    return TerminalColor::rgbColor(color.rgb.red, color.rgb.green, color.rgb.blue);
}

TerminalCell cellOf(const VTermScreenCell &source)
{
    TerminalCell cell;
    if (source.chars[0] == wideContinuation) {
        cell.width = 0;
    } else {
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && i < TerminalCell::maxCharacters && source.chars[i]; ++i)
            cell.characters[std::size_t(i)] = source.chars[i];
        cell.width = std::uint8_t(std::max(1, int(source.width)));
    }
    cell.bold = source.attrs.bold;
    // The guard hands libvterm dim and concealed text as a font.
    cell.dim = source.attrs.font & TerminalSequenceGuard::dimFont;
    cell.conceal = source.attrs.font & TerminalSequenceGuard::concealFont;
    cell.italic = source.attrs.italic;
    cell.blink = source.attrs.blink;
    cell.reverse = source.attrs.reverse;
    cell.strike = source.attrs.strike;
    cell.underline = TerminalUnderline(std::min<unsigned>(source.attrs.underline, 3));
    cell.foreground = colorOf(source.fg, false);
    cell.background = colorOf(source.bg, true);
    return cell;
}

// libvterm hands out the screen's cells already flipped by reverse screen mode; a cell says
// what the program set, and the view flips the screen.
TerminalCell screenCellOf(const VTermScreenCell &source, bool reversedScreen)
{
    TerminalCell cell = cellOf(source);
    if (reversedScreen)
        cell.reverse = !cell.reverse;
    return cell;
}

}
}

QString TerminalCell::text() const
{
    QString text;
    for (char32_t character : characters) {
        if (!character)
            break;
        text.append(QString::fromUcs4(&character, 1));
    }
    return text;
}

// libvterm's callbacks, with the screen as their user data.
struct TerminalScreenAccess
{
    static TerminalScreen &of(void *user) { return *static_cast<TerminalScreen *>(user); }

    static int damage(VTermRect rect, void *user)
    {
        of(user).markDirty(rect.start_row, rect.end_row - 1);
        return 1;
    }

    static int moveCursor(VTermPos pos, VTermPos old, int visible, void *user)
    {
        TerminalScreen &screen = of(user);
        screen.markDirty(old.row, old.row);
        screen.markDirty(pos.row, pos.row);
        screen.m_cursorVisible = visible;
        return 1;
    }

    static int property(VTermProp prop, VTermValue *value, void *user)
    {
        TerminalScreen &screen = of(user);
        switch (prop) {
        case VTERM_PROP_CURSORVISIBLE:
            screen.m_cursorVisible = value->boolean;
            break;
        case VTERM_PROP_CURSORBLINK:
            screen.m_cursorBlink = value->boolean;
            break;
        case VTERM_PROP_CURSORSHAPE:
            screen.m_cursorShape = value->number == VTERM_PROP_CURSORSHAPE_UNDERLINE ? TerminalCursorShape::underline
                                   : value->number == VTERM_PROP_CURSORSHAPE_BAR_LEFT ? TerminalCursorShape::bar
                                                                                      : TerminalCursorShape::block;
            break;
        case VTERM_PROP_ALTSCREEN:
            if (bool(value->boolean) != screen.m_altScreen) {
                // libvterm clears the alternate screen as it shows it and keeps the main one.
                std::swap(screen.m_rowContinues, screen.m_otherRowContinues);
                std::fill(screen.m_rowContinues.begin(), screen.m_rowContinues.end(), 0);
            }
            screen.m_altScreen = value->boolean;
            screen.markDirty(0, screen.m_rows - 1);
            break;
        case VTERM_PROP_REVERSE:
            screen.m_reverseVideo = value->boolean;
            screen.markDirty(0, screen.m_rows - 1);
            break;
        case VTERM_PROP_MOUSE:
            screen.m_mouseMode = TerminalMouseMode(std::clamp(value->number, 0, 3));
            break;
        case VTERM_PROP_TITLE:
            screen.m_title = QString::fromUtf8(value->string ? value->string : "");
            if (screen.onTitle)
                screen.onTitle(screen.m_title);
            break;
        default:
            return 0;
        }
        const int cursorRow = screen.cursorRow();
        screen.markDirty(cursorRow, cursorRow);
        return 1;
    }

    static int bell(void *user)
    {
        if (of(user).onBell)
            of(user).onBell();
        return 1;
    }

    // Whether a row that went on in the next still ends as it did then: one erased or
    // written over since ends in blanks.
    static bool endsFull(int columns, const VTermScreenCell *cells)
    {
        return columns > 0 && (cells[columns - 1].chars[0] || (columns > 1 && cells[columns - 2].chars[0]));
    }

    static int pushLine(int columns, const VTermScreenCell *cells, void *user)
    {
        TerminalScreen &screen = of(user);
        if (screen.m_reflowing)
            return 1;
        screen.m_rowsLent = 0;
        // Within a run of text every row from the run's first goes on in the next.
        const int row = screen.m_pushIndex++;
        const bool continues = (screen.rowContinues(row) || (screen.m_inRun && row >= screen.m_runRow))
                               && endsFull(columns, cells);
        if (screen.m_scrollbackLimit <= 0) {
            ++screen.m_droppedLines;
            return 1;
        }
        TerminalScreen::StoredLine line;
        if (int(screen.m_scrollback.size()) >= screen.m_scrollbackLimit) {
            line = std::move(screen.m_scrollback.front());
            screen.m_scrollback.pop_front();
            ++screen.m_droppedLines;
        }
        store(screen, columns, cells, continues, line);
        screen.m_scrollback.push_back(std::move(line));
        ++screen.m_linesScrolled;
        while (int(screen.m_scrollback.size()) > screen.m_scrollbackLimit) {
            screen.m_scrollback.pop_front();
            ++screen.m_droppedLines;
        }
        return 1;
    }

    // A row of libvterm's cells as a scrollback line.
    static void store(const TerminalScreen &screen, int columns, const VTermScreenCell *cells, bool continues,
                      TerminalScreen::StoredLine &line)
    {
        line.cells.clear();
        line.marks.clear();
        line.continues = continues;
        // Trailing blanks of the default colours are not kept; spaces the program wrote before
        // the text goes on in the next row are.
        int used = columns;
        while (used > 0) {
            const VTermScreenCell &cell = cells[used - 1];
            if (cell.chars[0] && (continues || cell.chars[0] != ' '))
                break;
            if (!VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) || cell.attrs.reverse || cell.attrs.underline)
                break;
            --used;
        }
        // Room in steps of 64 cells, so that a recycled line mostly fits the next one.
        if (line.cells.capacity() < std::size_t(used))
            line.cells.reserve((std::size_t(used) + 63) / 64 * 64);
        line.cells.resize(std::size_t(used));
        for (int column = 0; column < used; ++column) {
            const VTermScreenCell &source = cells[column];
            TerminalScreen::StoredCell &stored = line.cells[std::size_t(column)];
            stored.character = source.chars[0];
            stored.width = std::uint8_t(source.width);
            std::memcpy(stored.foreground.data(), &source.fg, 4);
            std::memcpy(stored.background.data(), &source.bg, 4);
            VTermScreenCellAttrs attributes = source.attrs;
            if (screen.m_reverseVideo)
                attributes.reverse = !attributes.reverse;
            std::memcpy(&stored.attributes, &attributes, 4);
            stored.combining = 0;
            if (source.chars[1] && source.chars[0] != TerminalScreenDetail::wideContinuation) [[unlikely]] {
                stored.markOffset = std::uint16_t(line.marks.size());
                for (int i = 1; i < VTERM_MAX_CHARS_PER_CELL && source.chars[i]; ++i) {
                    line.marks.push_back(source.chars[i]);
                    ++stored.combining;
                }
            }
        }
    }

    // A scroll, told at once as damage is merged per screen: the rows' record of going on in
    // the next moves with them (a move within rows, by inserted characters, moves no row).
    static int moveRect(VTermRect dest, VTermRect src, void *user)
    {
        TerminalScreen &screen = of(user);
        screen.m_pushIndex = 0;
        if (screen.m_reflowing || dest.start_row == src.start_row || dest.start_col != 0 || src.start_col != 0
            || dest.end_col != screen.m_columns || src.end_col != screen.m_columns)
            return 0;
        std::vector<std::uint8_t> &rows = screen.m_rowContinues;
        const int top = std::max(0, std::min(dest.start_row, src.start_row));
        const int bottom = std::min(int(rows.size()), std::max(dest.end_row, src.end_row));
        const int up = src.start_row - dest.start_row;
        if (screen.m_inRun && up > 0) {
            // Text ran on past the last column at the bottom: every row from the run's first to
            // the cursor's goes on in the next.
            const int cursor = screen.cursorRow();
            for (int row = std::max(screen.m_runRow, top); row <= cursor && row < bottom; ++row)
                rows[std::size_t(row)] = 1;
        }
        const int count = std::min(dest.end_row - dest.start_row, src.end_row - src.start_row);
        if (count <= 0 || top >= bottom || src.start_row < top || src.start_row + count > bottom
            || dest.start_row < top || dest.start_row + count > bottom)
            return 0;
        const auto from = rows.begin() + src.start_row;
        const auto to = rows.begin() + dest.start_row;
        if (up > 0) {
            std::copy(from, from + count, to);
            std::fill(to + count, rows.begin() + bottom, 0);
        } else {
            std::copy_backward(from, from + count, to + count);
            std::fill(rows.begin() + top, to, 0);
        }
        if (screen.m_inRun && up > 0 && screen.m_runRow >= top)
            screen.m_runRow -= up;
        return 0;
    }

    // A scrollback cell as libvterm holds it.
    static VTermScreenCell vtermCell(const TerminalScreen::StoredLine &line, const TerminalScreen::StoredCell &stored)
    {
        VTermScreenCell cell = {};
        cell.chars[0] = stored.character;
        for (int i = 0; i < stored.combining && i + 1 < VTERM_MAX_CHARS_PER_CELL; ++i)
            cell.chars[i + 1] = line.marks[stored.markOffset + std::size_t(i)];
        cell.width = char(stored.width);
        std::memcpy(&cell.fg, stored.foreground.data(), 4);
        std::memcpy(&cell.bg, stored.background.data(), 4);
        std::memcpy(&cell.attrs, &stored.attributes, 4);
        return cell;
    }

    static TerminalCell cellOf(const TerminalScreen::StoredLine &line, std::size_t column)
    {
        if (column >= line.cells.size())
            return {};
        return TerminalScreenDetail::cellOf(vtermCell(line, line.cells[column]));
    }

    static int popLine(int columns, VTermScreenCell *cells, void *user)
    {
        TerminalScreen &screen = of(user);
        if (screen.m_scrollback.empty() || screen.m_reflowing)
            return 0;
        VTermColor defaultForeground, defaultBackground;
        vterm_state_get_default_colors(screen.m_state, &defaultForeground, &defaultBackground);
        const TerminalScreen::StoredLine &line = screen.m_scrollback.back();
        for (int column = 0; column < columns; ++column) {
            VTermScreenCell &target = cells[column];
            std::memset(&target, 0, sizeof target);
            // libvterm aborts on a wide character in the last column, where one lands that
            // comes back from the scrollback to a narrower screen than it was written on: the
            // cell is left blank.
            if (std::size_t(column) >= line.cells.size()
                || (column == columns - 1 && line.cells[std::size_t(column)].width > 1)) {
                target.width = 1;
                target.fg = defaultForeground;
                target.bg = defaultBackground;
                continue;
            }
            target = vtermCell(line, line.cells[std::size_t(column)]);
            if (screen.m_reverseVideo)
                target.attrs.reverse = !target.attrs.reverse;
        }
        screen.m_scrollback.pop_back();
        --screen.m_linesScrolled;
        return 1;
    }

    static void output(const char *bytes, size_t size, void *user) { of(user).emitOutput(bytes, size); }

    // Colour queries, which libvterm leaves unanswered: OSC 4 ; index ; ? (pairs of them), and
    // OSC 10 ; ? and OSC 11 ; ? (a further ? asks for the next of the two).
    static int osc(const char *command, size_t length, void *user)
    {
        TerminalScreen &screen = of(user);
        if (!screen.onColorQuery)
            return 0;
        const QList<QByteArray> fields = QByteArray(command, qsizetype(length)).split(';');
        bool number = false;
        const int code = fields.value(0).toInt(&number);
        if (!number || fields.size() < 2)
            return 0;
        const auto answer = [&](int slot, const QByteArray &prefix) {
            const std::optional<TerminalColor> color = screen.onColorQuery(slot);
            if (!color)
                return;
            const auto component = [](std::uint8_t value) {
                return QByteArray::number(value * 257, 16).rightJustified(4, '0');
            };
            screen.emitOutput("\x1b]" + prefix + ";rgb:" + component(color->red) + '/' + component(color->green) + '/'
                              + component(color->blue) + "\x1b\\");
        };
        if (code == 4) {
            for (qsizetype i = 1; i + 1 < fields.size(); i += 2) {
                const int index = fields[i].toInt(&number);
                if (number && index >= 0 && index < 256 && fields[i + 1] == "?")
                    answer(index, "4;" + QByteArray::number(index));
            }
            return 1;
        }
        if (code == 10 || code == 11) {
            for (qsizetype i = 1; i < fields.size() && code + i - 1 <= 11; ++i) {
                if (fields[i] == "?")
                    answer(code + i - 1 == 10 ? TerminalScreen::foregroundSlot : TerminalScreen::backgroundSlot,
                           QByteArray::number(code + i - 1));
            }
            return 1;
        }
        return 0;
    }

    // The title stack (CSI 22 t pushes, CSI 23 t pops), which libvterm does not keep; only the
    // window title's, as an icon name is not shown.
    static int csi(const char *leader, const long args[], int count, const char *intermediates, char command, void *user)
    {
        if (command != 't' || (leader && *leader) || (intermediates && *intermediates) || count < 1)
            return 0;
        TerminalScreen &screen = of(user);
        const long operation = CSI_ARG(args[0]);
        const long which = count > 1 ? CSI_ARG_OR(args[1], 0) : 0;
        if ((operation != 22 && operation != 23) || which == 1)
            return 0;
        if (operation == 22) {
            // xterm keeps ten.
            if (screen.m_titles.size() >= 10)
                screen.m_titles.erase(screen.m_titles.begin());
            screen.m_titles.push_back(screen.m_title);
            return 1;
        }
        if (screen.m_titles.empty())
            return 1;
        screen.m_title = std::move(screen.m_titles.back());
        screen.m_titles.pop_back();
        if (screen.onTitle)
            screen.onTitle(screen.m_title);
        return 1;
    }
};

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

int propertyThunk(VTermProp prop, VTermValue *value, void *user)
{
    return TerminalScreenAccess::property(prop, value, user);
}

const VTermParserCallbacks unrecognised = {
    nullptr,
    nullptr,
    nullptr,
    TerminalScreenAccess::csi,
    TerminalScreenAccess::osc,
    nullptr,
    nullptr,
};

const VTermScreenCallbacks screenCallbacks = {
    TerminalScreenAccess::damage,
    TerminalScreenAccess::moveRect, // and the moved rectangles as damage
    TerminalScreenAccess::moveCursor,
    propertyThunk,
    TerminalScreenAccess::bell,
    nullptr,
    TerminalScreenAccess::pushLine,
    TerminalScreenAccess::popLine,
};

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
    m_guard.setColumns(m_columns);
    vterm_set_utf8(m_vterm, 1);
    vterm_output_set_callback(m_vterm, TerminalScreenAccess::output, this);
    m_state = vterm_obtain_state(m_vterm);
    m_screen = vterm_obtain_screen(m_vterm);
    vterm_screen_set_callbacks(m_screen, &TerminalScreenDetail::screenCallbacks, this);
    vterm_screen_set_unrecognised_fallbacks(m_screen, &TerminalScreenDetail::unrecognised, this);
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

void TerminalScreen::write(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    m_guard.write(bytes, m_input, m_onPoint);
    vterm_screen_flush_damage(m_screen);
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
    m_guard.setColumns(columns);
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
                cells[std::size_t(column)] = TerminalScreenDetail::screenCellOf(source, m_reverseVideo);
            else
                cells[std::size_t(column)] = TerminalCell();
        }
        return;
    }
    const int index = int(m_scrollback.size()) + row;
    if (index < 0) {
        std::fill(cells.begin(), cells.end(), TerminalCell());
        return;
    }
    const StoredLine &line = m_scrollback[std::size_t(index)];
    for (int column = 0; column < m_columns; ++column)
        cells[std::size_t(column)] = TerminalScreenAccess::cellOf(line, std::size_t(column));
}

TerminalCell TerminalScreen::cell(int row, int column) const
{
    if (column < 0 || column >= m_columns)
        return {};
    if (row >= 0) {
        VTermScreenCell source;
        if (row < m_rows && vterm_screen_get_cell(m_screen, VTermPos{row, column}, &source))
            return TerminalScreenDetail::screenCellOf(source, m_reverseVideo);
        return {};
    }
    const int index = int(m_scrollback.size()) + row;
    if (index < 0)
        return {};
    return TerminalScreenAccess::cellOf(m_scrollback[std::size_t(index)], std::size_t(column));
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
        const int index = int(m_scrollback.size()) + row;
        return index >= 0 && m_scrollback[std::size_t(index)].continues;
    }
    if (!rowContinues(row) || row >= m_rows - 1)
        return false;
    VTermScreenCell cells[2];
    const int first = std::max(0, m_columns - 2);
    for (int column = first; column < m_columns; ++column)
        vterm_screen_get_cell(m_screen, VTermPos{row, column}, &cells[column - first]);
    return TerminalScreenAccess::endsFull(m_columns - first, cells);
}

void TerminalScreen::deliver(const char *bytes, std::size_t size)
{
    const char *chunk = bytes;
    const char *at = bytes;
    const char *const end = bytes + size;
    const auto isText = [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; };
    while (at < end) {
        const auto byte = static_cast<unsigned char>(*at);
        switch (m_feedState) {
        case FeedState::text:
            if (isText(*at)) {
                // How far the run can reach: a column for each character, two for one that may
                // be wide (from U+1000 on), one for each byte outside a character.
                const char *run = at;
                long reach = 0;
                int following = 0;
                while (at < end) {
                    // Eight bytes at a time while they are all printable ASCII.
                    if (end - at >= 8 && following == 0 && TerminalSequenceGuard::eightPrintable(at)) {
                        at += 8;
                        reach += 8;
                        continue;
                    }
                    if (!isText(*at))
                        break;
                    const auto c = static_cast<unsigned char>(*at++);
                    if (c >= 0x80 && c < 0xc0 && following > 0) {
                        --following;
                        continue;
                    }
                    following = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
                    reach += c >= 0xe1 ? 2 : 1;
                }
                if (m_columnBound + reach < m_columns) {
                    m_columnBound += reach;
                    continue;
                }
                vterm_input_write(m_vterm, chunk, std::size_t(run - chunk));
                deliverRun(run, std::size_t(at - run));
                chunk = at;
                continue;
            }
            if (byte == 0x1b && end - at > 2 && at[1] == '[') {
                // A change of colours, the most common sequence, leaves the cursor and the
                // state as they were: it is stepped over at once.
                const char *final = at + 2;
                while (final < end && static_cast<unsigned char>(*final) >= 0x30 && static_cast<unsigned char>(*final) < 0x3c)
                    ++final;
                if (final < end && *final == 'm') {
                    at = final + 1;
                    continue;
                }
            }
            ++at;
            if (byte == 0x1b)
                m_feedState = FeedState::escape;
            else if (byte == '\r')
                m_columnBound = 0;
            else if (byte != '\n' && byte != '\v' && byte != '\f' && byte != '\b' && byte != '\a' && byte != 0x7f
                     && byte != 0x0e && byte != 0x0f && byte != 0)
                m_columnBound = TerminalScreenDetail::unknownColumn; // a tab, say
            continue;
        case FeedState::escape:
            ++at;
            // A control sequence is judged by its final byte: colours leave the cursor alone.
            if (byte != '[')
                m_columnBound = TerminalScreenDetail::unknownColumn;
            if (byte == '[') {
                m_feedState = FeedState::csi;
                m_csiBody.clear();
            }
            else if (byte == ']' || byte == 'P' || byte == 'X' || byte == '^' || byte == '_')
                m_feedState = FeedState::string;
            else if (byte == 0x18 || byte == 0x1a || (byte >= 0x30 && byte < 0x7f))
                m_feedState = FeedState::text;
            continue;
        case FeedState::csi:
            if (byte >= 0x20 && byte < 0x40) {
                // Parameters and intermediates, a run at a time: only the first few are kept.
                const char *run = at;
                while (run < end && static_cast<unsigned char>(*run) >= 0x20 && static_cast<unsigned char>(*run) < 0x40)
                    ++run;
                const std::size_t kept = std::min(std::size_t(run - at), std::size_t(8) - std::min<std::size_t>(m_csiBody.size(), 8));
                m_csiBody.append(at, kept);
                at = run;
                continue;
            }
            ++at;
            if (byte >= 0x40 && byte < 0x7f) {
                // Only a change of colours or attributes leaves the cursor where it was.
                if (byte != 'm')
                    m_columnBound = TerminalScreenDetail::unknownColumn;
                m_feedState = FeedState::text;
                // libvterm cuts the main screen's lines when it is resized behind a full-screen
                // program: as it was when the program started, it is laid out again when the
                // program ends.
                if ((byte == 'h' || byte == 'l')
                    && (m_csiBody == "?1049" || m_csiBody == "?1047")) {
                    if (byte == 'h' && !m_altScreen) {
                        vterm_input_write(m_vterm, chunk, std::size_t(at - 1 - chunk));
                        chunk = at - 1;
                        m_mainScreen = screenText();
                        m_mainScreenResized = false;
                    } else if (byte == 'l' && m_altScreen) {
                        vterm_input_write(m_vterm, chunk, std::size_t(at - chunk));
                        chunk = at;
                        if (m_mainScreen && m_mainScreenResized && !m_altScreen)
                            layOut(std::move(*m_mainScreen), m_rows, m_columns);
                        m_mainScreen.reset();
                        m_mainScreenResized = false;
                    }
                }
            } else if (byte == 0x1b) {
                m_feedState = FeedState::escape;
            } else if (byte == 0x18 || byte == 0x1a) {
                m_feedState = FeedState::text;
            } else if (byte < 0x20) {
                m_columnBound = TerminalScreenDetail::unknownColumn;
            } else if (m_csiBody.size() < 8) {
                m_csiBody.push_back(char(byte));
            }
            continue;
        case FeedState::string:
            ++at;
            if (byte == 0x07 || byte == 0x18 || byte == 0x1a)
                m_feedState = FeedState::text;
            else if (byte == 0x1b)
                m_feedState = FeedState::escape;
            continue;
        }
    }
    if (end > chunk)
        vterm_input_write(m_vterm, chunk, std::size_t(end - chunk));
}

void TerminalScreen::deliverRun(const char *bytes, std::size_t size)
{
    // Text alone moves the cursor down only where it runs on past the last column.
    m_inRun = true;
    m_runRow = cursorRow();
    vterm_input_write(m_vterm, bytes, size);
    m_inRun = false;
    VTermPos cursor;
    vterm_state_get_cursorpos(m_state, &cursor);
    for (int row = std::max(m_runRow, 0); row < cursor.row && row < int(m_rowContinues.size()); ++row)
        m_rowContinues[std::size_t(row)] = 1;
    m_columnBound = cursor.col;
}

void TerminalScreen::setScrollbackLimit(int lines)
{
    m_scrollbackLimit = std::max(lines, 0);
    while (int(m_scrollback.size()) > m_scrollbackLimit) {
        m_scrollback.pop_front();
        ++m_droppedLines;
    }
}

void TerminalScreen::clearScrollback()
{
    m_droppedLines += qint64(m_scrollback.size());
    m_scrollback.clear();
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

bool TerminalScreen::bracketedPaste() const
{
    // libvterm keeps the mode to itself; its start-of-paste sequence is sent only in that mode.
    m_probing = true;
    m_probed = 0;
    vterm_keyboard_start_paste(m_vterm);
    m_probing = false;
    return m_probed > 0;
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

void TerminalScreen::emitOutput(const char *bytes, std::size_t size)
{
    if (m_probing) {
        m_probed += size;
        return;
    }
    if (m_capture) {
        m_capture->append(bytes, size);
        return;
    }
    if (onOutput && size > 0)
        onOutput(bytes, size);
}

bool TerminalScreen::pressKey(int key, Qt::KeyboardModifiers modifiers, const QString &text, bool altIsMeta)
{
    const TerminalKeyInput input = terminalKeyInput(key, modifiers, text, altIsMeta);
    switch (input.kind) {
    case TerminalKeyInput::Kind::nothing:
        return false;
    case TerminalKeyInput::Kind::bytes:
        emitOutput(input.bytes);
        return true;
    case TerminalKeyInput::Kind::modalKey:
        vterm_keyboard_key(m_vterm, input.key, input.modifiers);
        return true;
    }
    return false;
}

void TerminalScreen::sendText(const QString &text)
{
    emitOutput(text.toUtf8());
}

void TerminalScreen::paste(const QString &text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    lines.replace(u'\n', u'\r');
    // A control character in pasted text would act as typed (ESC [201~ ends a bracketed paste
    // early, and what follows runs): as xterm does, only tab and line breaks go through.
    lines.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\r') || (u >= 0x7f && u <= 0x9f);
    });
    if (lines.isEmpty())
        return;
    pasteBytes(lines.toUtf8());
}

void TerminalScreen::pasteBytes(QByteArrayView bytes)
{
    // libvterm sends the start and the end of a paste only in bracketed paste mode.
    vterm_keyboard_start_paste(m_vterm);
    emitOutput(bytes.data(), std::size_t(bytes.size()));
    vterm_keyboard_end_paste(m_vterm);
}

void TerminalScreen::mouseMove(int row, int column, Qt::KeyboardModifiers modifiers)
{
    // libvterm tracks buttons even when the program asked for no reports.
    if (m_mouseMode == TerminalMouseMode::none)
        return;
    std::string report;
    m_capture = &report;
    vterm_mouse_move(m_vterm, std::clamp(row, 0, m_rows - 1), std::clamp(column, 0, m_columns - 1),
                     terminalVTermModifiers(modifiers));
    m_capture = nullptr;
    if (!report.empty())
        emitOutput(terminalMouseReport(QByteArrayView(report.data(), qsizetype(report.size()))));
}

void TerminalScreen::mouseButton(int button, bool pressed, Qt::KeyboardModifiers modifiers)
{
    if (m_mouseMode == TerminalMouseMode::none)
        return;
    std::string report;
    m_capture = &report;
    vterm_mouse_button(m_vterm, button, pressed, terminalVTermModifiers(modifiers));
    m_capture = nullptr;
    if (!report.empty())
        emitOutput(terminalMouseReport(QByteArrayView(report.data(), qsizetype(report.size()))));
}

void TerminalScreen::setFocused(bool focused)
{
    if (focused)
        vterm_state_focus_in(m_state);
    else
        vterm_state_focus_out(m_state);
}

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

void TerminalScreen::reflow(int rows, int columns)
{
    layOut(screenText(), rows, columns);
}

void TerminalScreen::layOut(ScreenText text, int rows, int columns)
{
    const int oldRows = text.rows;
    const VTermPos cursor{text.cursorRow, text.cursorColumn};
    std::vector<StoredLine> &screenLines = text.lines;

    // Each run of lines that go on in the next is one line of text, laid out again at the new
    // width; a wide character that no longer fits at a row's end starts the next.
    const std::size_t kept = m_scrollback.size();
    const std::size_t total = kept + screenLines.size();
    const std::size_t cursorLine = kept + std::size_t(cursor.row);
    const auto source = [&](std::size_t i) -> const StoredLine & {
        return i < kept ? m_scrollback[i] : screenLines[i - kept];
    };
    std::deque<StoredLine> laidOut;
    std::size_t cursorRow = 0;
    int cursorColumn = 0;
    std::size_t screenTop = 0;
    std::vector<std::pair<std::size_t, std::size_t>> refs; // line and column of each cell
    std::vector<std::size_t> starts;                       // the cells that start a row
    for (std::size_t first = 0; first < total;) {
        std::size_t last = first;
        while (last + 1 < total && source(last).continues)
            ++last;
        // Most lines are one row that fits as it is, and move over whole.
        if (first == last && first != cursorLine && source(first).cells.size() <= std::size_t(columns)) {
            if (first == kept)
                screenTop = laidOut.size();
            laidOut.push_back(std::move(first < kept ? m_scrollback[first] : screenLines[first - kept]));
            ++first;
            continue;
        }
        refs.clear();
        std::optional<std::size_t> cursorOffset;
        std::optional<std::size_t> screenOffset;
        for (std::size_t i = first; i <= last; ++i) {
            if (i == kept)
                screenOffset = refs.size();
            if (i == cursorLine)
                cursorOffset = refs.size() + std::size_t(cursor.col);
            for (std::size_t column = 0; column < source(i).cells.size(); ++column)
                refs.emplace_back(i, column);
        }
        starts.assign(1, 0);
        int width = 0;
        for (std::size_t k = 0; k < refs.size(); ++k) {
            const StoredCell &cell = source(refs[k].first).cells[refs[k].second];
            if (cell.character != TerminalScreenDetail::wideContinuation) {
                const int needs = cell.width == 2 ? 2 : 1;
                if (width > 0 && width + needs > columns) {
                    starts.push_back(k);
                    width = 0;
                }
            }
            ++width;
        }
        // The row and column of a cell, or of a place past the text.
        const auto place = [&](std::size_t offset) {
            std::size_t row = std::size_t(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
            std::size_t column = offset - starts[row];
            row += column / std::size_t(columns);
            column %= std::size_t(columns);
            return std::pair{row, column};
        };
        std::size_t lineRows = starts.size();
        if (cursorOffset) {
            const auto [row, column] = place(*cursorOffset);
            lineRows = std::max(lineRows, row + 1);
            cursorRow = laidOut.size() + row;
            cursorColumn = int(column);
        }
        if (screenOffset) {
            const std::size_t row = place(*screenOffset).first;
            lineRows = std::max(lineRows, row + 1);
            screenTop = laidOut.size() + row;
        }
        for (std::size_t row = 0; row < lineRows; ++row) {
            StoredLine line;
            const std::size_t from = row < starts.size() ? starts[row] : refs.size();
            const std::size_t to = row + 1 < starts.size() ? starts[row + 1] : refs.size();
            line.cells.reserve(to - from);
            for (std::size_t k = from; k < to; ++k) {
                const StoredLine &origin = source(refs[k].first);
                StoredCell cell = origin.cells[refs[k].second];
                if (cell.combining) {
                    const std::size_t offset = line.marks.size();
                    line.marks.append(origin.marks, cell.markOffset, cell.combining);
                    cell.markOffset = std::uint16_t(offset);
                }
                line.cells.push_back(cell);
            }
            line.continues = row + 1 < lineRows;
            laidOut.push_back(std::move(line));
        }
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

    m_scrollback.assign(std::make_move_iterator(laidOut.begin()),
                        std::make_move_iterator(laidOut.begin() + std::ptrdiff_t(top)));
    m_linesScrolled += qint64(top) - qint64(kept);
    while (int(m_scrollback.size()) > m_scrollbackLimit) {
        m_scrollback.pop_front();
        ++m_droppedLines;
    }

    m_reflowing = true;
    m_rows = rows;
    m_columns = columns;
    m_guard.setColumns(columns);
    int vtermRows = 0;
    int vtermColumns = 0;
    vterm_get_size(m_vterm, &vtermRows, &vtermColumns);
    if (vtermRows != rows || vtermColumns != columns)
        vterm_set_size(m_vterm, rows, columns);
    // Drawn back as the program would draw it; cells never written stay so, in their colours.
    std::string out = "\x1b[r\x1b[0m\x1b[H\x1b[2J";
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
                const VTermScreenCell drawn = TerminalScreenAccess::vtermCell(line, cell);
                TerminalScreenDetail::appendReflowPen(out, drawn.attrs, drawn.fg, drawn.bg);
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
            TerminalScreenDetail::appendReflowUtf8(out, cell.character);
            for (int i = 0; i < cell.combining; ++i)
                TerminalScreenDetail::appendReflowUtf8(out, line.marks[cell.markOffset + std::size_t(i)]);
            ++column;
        }
    }
    TerminalScreenDetail::appendReflowPen(out, pen, penForeground, penBackground);
    out += "\x1b[" + std::to_string(cursorRow - top + 1) + ';' + std::to_string(cursorColumn + 1) + 'H';
    vterm_input_write(m_vterm, out.data(), out.size());
    m_guard.clearScrollRegion();
    m_reflowing = false;
    vterm_screen_flush_damage(m_screen);
    markDirty(0, m_rows - 1);
}
