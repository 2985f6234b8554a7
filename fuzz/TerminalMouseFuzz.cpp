#include "Platform/Terminal/TerminalMouse.h"
#include "Platform/Terminal/TerminalScreen.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>

// Any mouse a user can move over a terminal of any size, in each mode and encoding a program
// may ask for: the point becomes a cell of the grid, and each report the program gets is one
// well-formed report of that encoding, of the cell the pointer is at, never with a NUL.
namespace {

[[noreturn]] void fail()
{
    __builtin_trap();
}

enum class Encoding { xterm, utf8, sgr, urxvt };

// One UTF-8 character of a report, or nothing.
std::optional<int> readUtf8(const QByteArray &bytes, qsizetype &at)
{
    if (at >= bytes.size())
        return std::nullopt;
    const auto lead = std::uint8_t(bytes.at(at));
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xe0) == 0xc0 && at + 1 < bytes.size()) {
        const auto next = std::uint8_t(bytes.at(at + 1));
        if ((next & 0xc0) != 0x80)
            return std::nullopt;
        at += 2;
        return (lead & 0x1f) << 6 | (next & 0x3f);
    }
    return std::nullopt;
}

// Three numbers split by ';' and the final byte, from `at` to the end.
bool readNumbers(const QByteArray &bytes, qsizetype at, int (&numbers)[3], char &final)
{
    for (int i = 0; i < 3; ++i) {
        if (at >= bytes.size() || bytes.at(at) < '0' || bytes.at(at) > '9')
            return false;
        long value = 0;
        while (at < bytes.size() && bytes.at(at) >= '0' && bytes.at(at) <= '9' && value < 100000)
            value = value * 10 + (bytes.at(at++) - '0');
        numbers[i] = int(value);
        if (i < 2 && (at >= bytes.size() || bytes.at(at++) != ';'))
            return false;
    }
    if (at + 1 != bytes.size())
        return false;
    final = bytes.at(at);
    return true;
}

// Checks one report: the column and row it names (1-based) against the cell.
void checkReport(const QByteArray &report, Encoding encoding, int row, int column)
{
    if (report.contains('\0') || report.size() > 24 || !report.startsWith("\x1b["))
        fail();
    int numbers[3] = {};
    char final = 0;
    switch (encoding) {
    case Encoding::sgr:
        if (!report.startsWith("\x1b[<") || !readNumbers(report, 3, numbers, final) || (final != 'M' && final != 'm'))
            fail();
        break;
    case Encoding::urxvt:
        // The button's number plus 32, as in xterm's bytes.
        if (!readNumbers(report, 2, numbers, final) || final != 'M' || numbers[0] < 32)
            fail();
        break;
    case Encoding::utf8: {
        qsizetype at = 3;
        if (!report.startsWith("\x1b[M"))
            fail();
        for (int &number : numbers) {
            const std::optional<int> value = readUtf8(report, at);
            if (!value || *value < 0x20)
                fail();
            number = *value - 0x20;
        }
        if (at != report.size())
            fail();
        break;
    }
    case Encoding::xterm:
        if (!report.startsWith("\x1b[M") || report.size() != 6)
            fail();
        for (int i = 0; i < 3; ++i) {
            numbers[i] = std::uint8_t(report.at(3 + i)) - 0x20;
            if (numbers[i] < 0)
                fail();
        }
        // One byte holds columns and rows up to 223.
        column = std::min(column, 0xff - 0x21);
        row = std::min(row, 0xff - 0x21);
        break;
    }
    if (numbers[1] != column + 1 || numbers[2] != row + 1)
        fail();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int rows = 1 + data[1] % 64;
    const int columns = TerminalScreen::minimumColumns + (data[2] | (data[0] & 0x80) << 1) % 400;
    TerminalScreen screen(rows, columns);
    QByteArray sent;
    screen.onOutput = [&](const char *bytes, std::size_t length) { sent.append(bytes, qsizetype(length)); };
    static const char *const modes[] = {"", "\x1b[?1000h", "\x1b[?1002h", "\x1b[?1003h"};
    static const char *const encodings[] = {"", "\x1b[?1005h", "\x1b[?1006h", "\x1b[?1015h"};
    screen.write(modes[data[0] & 3]);
    const auto encoding = Encoding((data[0] >> 2) & 3);
    screen.write(encodings[int(encoding)]);
    const QSizeF cell(1 + (data[0] >> 4 & 7), 2 + (data[1] >> 6) * 7);
    sent.clear();

    // Each event: what it is, its button, a point (two signed 16-bit numbers) and modifiers.
    int row = 0;
    int column = 0;
    for (std::size_t at = 3; at + 6 <= size; at += 6) {
        const std::uint8_t kind = data[at] & 3;
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton, Qt::BackButton};
        const Qt::MouseButton button = buttons[data[at] >> 2 & 3];
        const QPointF point(std::int16_t(data[at + 1] << 8 | data[at + 2]) / 4.0,
                            std::int16_t(data[at + 3] << 8 | data[at + 4]) / 4.0);
        Qt::KeyboardModifiers modifiers;
        if (data[at + 5] & 1)
            modifiers |= Qt::ShiftModifier;
        if (data[at + 5] & 2)
            modifiers |= Qt::ControlModifier;
        if (data[at + 5] & 4)
            modifiers |= Qt::AltModifier;
        if (data[at + 5] & 8)
            modifiers |= Qt::MetaModifier;
        if (!terminalReportsMouse(screen.mouseMode(), modifiers))
            continue;
        const QPoint target = terminalCellAt(point, cell, rows, columns);
        if (target.x() < 0 || target.x() >= columns || target.y() < 0 || target.y() >= rows)
            fail();
        const Qt::KeyboardModifiers reported = terminalMouseModifiers(modifiers);
        if (reported & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            fail();
        // As the view does: a press or a wheel notch moves there first; a release is where
        // the pointer was.
        if (kind != 1) {
            row = target.y();
            column = target.x();
            screen.mouseMove(row, column, reported);
            if (!sent.isEmpty())
                checkReport(std::exchange(sent, {}), encoding, row, column);
        }
        const int number = kind == 3 ? 4 + (data[at] >> 4 & 1) : terminalMouseButton(button);
        if (kind == 2 || number == 0)
            continue;
        screen.mouseButton(number, kind != 1, reported);
        if (!sent.isEmpty())
            checkReport(std::exchange(sent, {}), encoding, row, column);
    }
    return 0;
}
