/*
 * Converts cells between libvterm's form, the compact form of stored lines and the TerminalCell
 * that callers read. A row is packed by store, which cuts blank tails and gathers combining marks
 * in one list per line; vtermCell unpacks a single cell again. Stored cells are read through that
 * unpacking, so live and stored cells share one conversion. Whole-screen reverse video is applied
 * when a row is stored, but on reading for live cells.
 */
#include "Platform/Terminal/TerminalScreenAccess.h"

#include <algorithm>
#include <cstring>

// Stored cells hold colours and attributes as four raw bytes, so another size must stop the build.
static_assert(sizeof(VTermColor) == 4);
static_assert(sizeof(VTermScreenCellAttrs) == 4);

QString TerminalCell::text() const
{
    QString text;
    for (char32_t character : characters) {
        // The first zero ends the characters: a cell that starts with one gives an empty string,
        // not a space.
        if (!character)
            break;
        text.append(QString::fromUcs4(&character, 1));
    }
    return text;
}

TerminalColor TerminalScreenAccess::colorOf(const VTermColor &color, bool background)
{
    // Asked first, because libvterm marks a default colour with a flag beside its indexed or RGB
    // type.
    if (background ? VTERM_COLOR_IS_DEFAULT_BG(&color) : VTERM_COLOR_IS_DEFAULT_FG(&color))
        return {};
    if (VTERM_COLOR_IS_INDEXED(&color))
        return TerminalColor::indexedColor(color.indexed.idx);
    return TerminalColor::rgbColor(color.rgb.red, color.rgb.green, color.rgb.blue);
}

TerminalCell TerminalScreenAccess::cellOf(const VTermScreenCell &source)
{
    TerminalCell cell;
    if (source.chars[0] == TerminalScreenDetail::wideContinuation) {
        cell.width = 0;
    } else {
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && i < TerminalCell::maxCharacters && source.chars[i]; ++i)
            cell.characters[std::size_t(i)] = source.chars[i];
        // Zero is kept for the second half of a wide character, so any other cell is at least one
        // column.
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

TerminalCell TerminalScreenAccess::screenCellOf(const VTermScreenCell &source, bool reversedScreen)
{
    TerminalCell cell = cellOf(source);
    // Flipped, not set: a cell already reversed looks normal on a reversed screen.
    if (reversedScreen)
        cell.reverse = !cell.reverse;
    return cell;
}

bool TerminalScreenAccess::endsFull(int columns, const VTermScreenCell *cells)
{
    // A wide character that does not fit in the last column leaves it empty, so the one before
    // counts too: of 80 columns, 78 or 79 being filled is enough.
    return columns > 0 && (cells[columns - 1].chars[0] || (columns > 1 && cells[columns - 2].chars[0]));
}

void TerminalScreenAccess::store(const TerminalScreen &screen, int columns, const VTermScreenCell *cells, bool continues,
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
        // With "ab", two spaces and then unwritten cells, 2 cells are kept, or 4 if the line
        // continues.
        if (cell.chars[0] && (continues || cell.chars[0] != ' '))
            break;
        // These blanks are visible. The cell's own reverse is tested, before the screen's is mixed
        // in below.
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
        // Marks of 2 and then 1 get offsets 0 and 2; markOffset means something only where
        // combining is above zero.
        if (source.chars[1] && source.chars[0] != TerminalScreenDetail::wideContinuation) [[unlikely]] {
            stored.markOffset = std::uint16_t(line.marks.size());
            for (int i = 1; i < VTERM_MAX_CHARS_PER_CELL && source.chars[i]; ++i) {
                line.marks.push_back(source.chars[i]);
                ++stored.combining;
            }
        }
    }
}

VTermScreenCell TerminalScreenAccess::vtermCell(const TerminalScreen::StoredLine &line, const TerminalScreen::StoredCell &stored)
{
    // Zeroed, so that the characters end after the last mark copied.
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

TerminalCell TerminalScreenAccess::cellOf(const TerminalScreen::StoredLine &line, std::size_t column)
{
    // Columns cut from the tail read as default cells.
    if (column >= line.cells.size())
        return {};
    return cellOf(vtermCell(line, line.cells[column]));
}
