/*
 * Keeps a TerminalScreen in step with libvterm, which calls these functions while it parses input
 * and passes the screen back as its user pointer. Scrolls update two records that must agree:
 * lines pushed off the top enter the scrollback, and then the flags telling which rows go on in
 * the next move with the rows. Changes of properties, cursor and cells are copied into the
 * screen's fields and merged into its dirty rows. Colour queries and the title stack arrive
 * through libvterm's fallbacks for sequences it does not handle, and their replies leave by the
 * same emitOutput as libvterm's own.
 */
#include "Platform/Terminal/TerminalScreenAccess.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstring>

int TerminalScreenAccess::damage(VTermRect rect, void *user)
{
    // libvterm's end_row is exclusive and markDirty's last row is inclusive: a rectangle from 3 to
    // 5 marks rows 3 and 4. Columns are dropped, as damage is kept by whole rows.
    of(user).markDirty(rect.start_row, rect.end_row - 1);
    return 1;
}

int TerminalScreenAccess::moveCursor(VTermPos pos, VTermPos old, int visible, void *user)
{
    TerminalScreen &screen = of(user);
    // Both rows need painting, the old one to remove the cursor and the new one to show it.
    screen.markDirty(old.row, old.row);
    screen.markDirty(pos.row, pos.row);
    screen.m_cursorVisible = visible;
    // A cursor that has moved is no longer known to wait past the last column.
    screen.m_pastLastColumn = false;
    return 1;
}

// libvterm stores a property's new value only when this returns 1, so a property not handled here
// is refused with 0.
int TerminalScreenAccess::property(VTermProp prop, VTermValue *value, void *user)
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
        // Every cell's look flips with this mode, so the whole screen is marked.
        screen.m_reverseVideo = value->boolean;
        screen.markDirty(0, screen.m_rows - 1);
        break;
    case VTERM_PROP_MOUSE:
        // The cast relies on TerminalMouseMode listing its values in the order of libvterm's mouse
        // modes, 0 to 3.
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
    // Visibility, blink and shape change how the cursor's cell is drawn though no cell changed, so
    // its row is marked here.
    const int cursorRow = screen.cursorRow();
    screen.markDirty(cursorRow, cursorRow);
    return 1;
}

int TerminalScreenAccess::bell(void *user)
{
    if (of(user).onBell)
        of(user).onBell();
    return 1;
}

int TerminalScreenAccess::pushLine(int columns, const VTermScreenCell *cells, void *user)
{
    TerminalScreen &screen = of(user);
    // During a reflow the lines are already being placed by the layout; storing them here too
    // would duplicate them.
    if (screen.m_reflowing)
        return 1;
    screen.m_rowsLent = 0;
    // Within a run of text every row from the run's first goes on in the next.
    const int row = screen.m_pushIndex++;
    // libvterm pushes the lines of a scroll before it reports the move, so the flags still stand
    // at the old rows. A scroll by two pushes rows 0 and 1, counted by m_pushIndex until moveRect
    // resets it. The row must also still end in text, as its end may have been erased since it
    // wrapped.
    const bool continues = (screen.rowContinues(row) || (screen.m_inRun && row >= screen.m_runRow))
                           && endsFull(columns, cells);
    // With no scrollback the line counts as dropped at once, so the stable numbers of the rows on
    // the screen still advance.
    if (screen.m_scrollbackLimit <= 0) {
        ++screen.m_firstLineNumber;
        return 1;
    }
    TerminalScreen::StoredLine line;
    // At the limit the oldest line is taken out first and its storage is handed on to the new one,
    // which spares an allocation per line in a flood of output.
    if (screen.scrollbackSize() >= screen.m_scrollbackLimit)
        line = screen.takeOldestLine();
    store(screen, columns, cells, continues, line);
    screen.m_scrollback.push_back(std::move(line));
    ++screen.m_linesScrolled;
    screen.keepScrollbackLimit();
    return 1;
}

// Returning 0 declines the move, so libvterm reports the destination as damage instead and the
// rows get painted.
int TerminalScreenAccess::moveRect(VTermRect dest, VTermRect src, void *user)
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
    // This comes before the copy below, so that the new marks move up with their rows.
    if (screen.m_inRun && up > 0) {
        // Text ran on past the last column at the bottom: every row from the run's first to
        // the cursor's goes on in the next.
        const int cursor = screen.cursorRow();
        for (int row = std::max(screen.m_runRow, top); row <= cursor && row < bottom; ++row)
            rows[std::size_t(row)] = 1;
    }
    const int count = std::min(dest.end_row - dest.start_row, src.end_row - src.start_row);
    // The copies below index the flags directly, so a move that does not fit within them is left
    // out.
    if (count <= 0 || top >= bottom || src.start_row < top || src.start_row + count > bottom
        || dest.start_row < top || dest.start_row + count > bottom)
        return 0;
    const auto from = rows.begin() + src.start_row;
    const auto to = rows.begin() + dest.start_row;
    // Scrolling 24 rows up by one has source 1 to 24 and destination 0 to 23: 23 flags move up and
    // row 23, now blank, is cleared.
    if (up > 0) {
        std::copy(from, from + count, to);
        std::fill(to + count, rows.begin() + bottom, 0);
    } else {
        // The ranges overlap when rows move down, so the copy runs from the end; otherwise flags
        // would be overwritten before they were read.
        std::copy_backward(from, from + count, to + count);
        std::fill(rows.begin() + top, to, 0);
    }
    // The run's first row moves with its text. It may end up just above the region, at -1 for a
    // full screen, and then stays there, so that every row still in the region counts as part of
    // the run.
    if (screen.m_inRun && up > 0 && screen.m_runRow >= top)
        screen.m_runRow -= up;
    return 0;
}

// Gives the newest scrollback line back when the screen grows taller. Returning 0 tells libvterm
// there is none, and it leaves the row blank.
int TerminalScreenAccess::popLine(int columns, VTermScreenCell *cells, void *user)
{
    TerminalScreen &screen = of(user);
    if (screen.scrollbackSize() == 0 || screen.m_reflowing)
        return 0;
    VTermColor defaultForeground, defaultBackground;
    vterm_state_get_default_colors(screen.m_state, &defaultForeground, &defaultBackground);
    // m_unlaid holds the older lines, so it is used only once m_scrollback is empty.
    std::deque<TerminalScreen::StoredLine> &lines = screen.m_scrollback.empty() ? screen.m_unlaid : screen.m_scrollback;
    const TerminalScreen::StoredLine &line = lines.back();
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
        // libvterm flips cells as it hands them out in reverse screen mode, so a cell handed in is
        // flipped beforehand to match.
        if (screen.m_reverseVideo)
            target.attrs.reverse = !target.attrs.reverse;
    }
    lines.pop_back();
    --screen.m_linesScrolled;
    return 1;
}

void TerminalScreenAccess::output(const char *bytes, size_t size, void *user)
{
    of(user).emitOutput(bytes, size);
}

int TerminalScreenAccess::osc(const char *command, size_t length, void *user)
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
            // Widens 8 bits to the 16 that the reply carries by repeating the byte: 0x80 becomes
            // 8080, and 5 becomes 505, padded to 0505.
            return QByteArray::number(value * 257, 16).rightJustified(4, '0');
        };
        screen.emitOutput("\x1b]" + prefix + ";rgb:" + component(color->red) + '/' + component(color->green) + '/'
                          + component(color->blue) + "\x1b\\");
    };
    if (code == 4) {
        // Fields come in pairs after the code: "4;1;?;7;?" asks for slots 1 and 7. A pair that
        // sets a colour instead of asking is passed over.
        for (qsizetype i = 1; i + 1 < fields.size(); i += 2) {
            const int index = fields[i].toInt(&number);
            if (number && index >= 0 && index < 256 && fields[i + 1] == "?")
                answer(index, "4;" + QByteArray::number(index));
        }
        return 1;
    }
    if (code == 10 || code == 11) {
        // Each further field stands for the next code: "10;?;?" answers 10 with the foreground and
        // 11 with the background, and the loop ends before 12.
        for (qsizetype i = 1; i < fields.size() && code + i - 1 <= 11; ++i) {
            if (fields[i] == "?")
                answer(code + i - 1 == 10 ? TerminalScreen::foregroundSlot : TerminalScreen::backgroundSlot,
                       QByteArray::number(code + i - 1));
        }
        return 1;
    }
    return 0;
}

int TerminalScreenAccess::csi(const char *leader, const long args[], int count, const char *intermediates, char command, void *user)
{
    if (command != 't' || (leader && *leader) || (intermediates && *intermediates) || count < 1)
        return 0;
    TerminalScreen &screen = of(user);
    const long operation = CSI_ARG(args[0]);
    // A missing second argument counts as 0, icon and window title together, which is handled like
    // the window title alone.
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
    // A pop without a matching push leaves the title as it is, but still counts as handled.
    if (screen.m_titles.empty())
        return 1;
    screen.m_title = std::move(screen.m_titles.back());
    screen.m_titles.pop_back();
    if (screen.onTitle)
        screen.onTitle(screen.m_title);
    return 1;
}

namespace TerminalScreenDetail {
namespace {

int propertyThunk(VTermProp prop, VTermValue *value, void *user)
{
    return TerminalScreenAccess::property(prop, value, user);
}

// The entries are matched by position: only the control sequence and OSC slots are filled, and the
// other kinds stay unhandled.
const VTermParserCallbacks unrecognised = {
    nullptr,
    nullptr,
    nullptr,
    TerminalScreenAccess::csi,
    TerminalScreenAccess::osc,
    nullptr,
    nullptr,
};

// Also matched by position; the empty slot is the resize callback, as TerminalScreen sets the size
// itself. libvterm keeps a pointer to the table, not a copy, so it must outlive every terminal.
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

// Needs the terminal and its screen to exist, and has to run before the first vterm_screen_reset,
// so that the properties set by the reset reach the fields. The screen's address is kept as user
// data, so the object must stay where it is.
void TerminalScreenAccess::installCallbacks(TerminalScreen &screen)
{
    vterm_output_set_callback(screen.m_vterm, output, &screen);
    vterm_screen_set_callbacks(screen.m_screen, &TerminalScreenDetail::screenCallbacks, &screen);
    vterm_screen_set_unrecognised_fallbacks(screen.m_screen, &TerminalScreenDetail::unrecognised, &screen);
}
