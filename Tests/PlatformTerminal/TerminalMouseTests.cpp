/*
 * Follows the mouse from a point in the view to the bytes a program reads. The first tests take
 * the pure steps alone: point to cell, whether a mode and its modifiers let the program have the
 * event, and how modifiers and buttons are mapped. The last one drives a TerminalScreen, which is
 * put in a mode by writing escape sequences to it and then given a press, a move and a release,
 * whose reports are gathered through onOutput.
 */
#include "Platform/Terminal/TerminalMouse.h"

#include <gtest/gtest.h>

#include <string>

namespace TerminalMouseTests {

TEST(TerminalMouse, APointIsTheCellUnderItKeptInsideTheGrid)
{
    // Cells are 8 wide and 16 high. The point (35, 33) lies in column 35 / 8 = 4 and row 33 / 16 =
    // 2.
    const QSizeF cell(8, 16);
    const struct
    {
        QPointF point;
        QPoint cell;
    } cases[] = {
        {{0, 0}, {0, 0}},
        {{7.9, 15.9}, {0, 0}},
        {{8, 16}, {1, 1}},
        {{4 * 8 + 3, 2 * 16 + 1}, {4, 2}},
        {{-0.5, -0.5}, {0, 0}},
        {{-400, 30}, {0, 1}},
        {{10 * 8, 5 * 16}, {9, 4}},
        {{5000, 5000}, {9, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        // Rows come before columns here, while the expected QPoint has the column first. With 5
        // rows and 10 columns, a point past the far corner ends at (9, 4).
        EXPECT_EQ(terminalCellAt(c.point, cell, 5, 10), c.cell);
    }
}

TEST(TerminalMouse, GoesToTheProgramWhenItAsksAndShiftDoesNotHoldItBack)
{
    EXPECT_FALSE(terminalReportsMouse(TerminalMouseMode::none, Qt::NoModifier));
    for (const TerminalMouseMode mode : {TerminalMouseMode::click, TerminalMouseMode::drag, TerminalMouseMode::move}) {
        EXPECT_TRUE(terminalReportsMouse(mode, Qt::NoModifier));
        EXPECT_TRUE(terminalReportsMouse(mode, Qt::ControlModifier | Qt::AltModifier));
        // Shift withholds the event from the program even in a mode that asks for it; Ctrl and Alt
        // above do not.
        EXPECT_FALSE(terminalReportsMouse(mode, Qt::ShiftModifier));
    }
    EXPECT_EQ(terminalMouseModifiers(Qt::ShiftModifier | Qt::MetaModifier | Qt::KeypadModifier), Qt::ShiftModifier);
    EXPECT_EQ(terminalMouseButton(Qt::RightButton), 3);
    EXPECT_EQ(terminalMouseButton(Qt::BackButton), 0);
}

// Bytes as one would write them: ESC as \e, other bytes outside printable ASCII in hex.
std::string readable(const std::string &bytes)
{
    std::string text;
    // Unsigned matters: where char is signed, 0x9b would be negative and index outside digits. As
    // it is, it gives 9 and b.
    for (const unsigned char byte : bytes) {
        if (byte == 0x1b) {
            text += "\\e";
        } else if (byte >= 0x20 && byte < 0x7f) {
            text += char(byte);
        } else {
            static const char digits[] = "0123456789abcdef";
            text += "\\x";
            text += digits[byte >> 4];
            text += digits[byte & 0xf];
        }
    }
    return text;
}

struct EncodingCase
{
    const char *name;
    const char *modes;
    // Counted from 0, while the reports count from 1. Column 4 is 5 in SGR, and in xterm's bytes
    // 32 + 5 = 37, a percent sign. Column 299 gives 32 + 300 = 0x14c, which in UTF-8 is c5 8c.
    int column;
    // A press of the left button at row 2, the pointer one column on, the release there.
    std::string expected;
};

// The reports a program gets in each mode and encoding it may ask for.
TEST(TerminalMouse, ReportsInTheModeAndEncodingTheProgramAsks)
{
    // A literal is split after \x9b because a hex escape would also take the digits that follow
    // it.
    const EncodingCase cases[] = {
        {"clicks, xterm's bytes", "\x1b[?1000h", 4, "\x1b[M %#" "\x1b[M#&#"},
        {"drags, xterm's bytes", "\x1b[?1002h", 4, "\x1b[M %#" "\x1b[M@&#" "\x1b[M#&#"},
        {"clicks, UTF-8", "\x1b[?1000h\x1b[?1005h", 4, "\x1b[M %#" "\x1b[M#&#"},
        {"clicks far right, UTF-8", "\x1b[?1000h\x1b[?1005h", 299, "\x1b[M \xc5\x8c#" "\x1b[M#\xc5\x8d#"},
        {"drags, SGR", "\x1b[?1002h\x1b[?1006h", 4, "\x1b[<0;5;3M" "\x1b[<32;6;3M" "\x1b[<0;6;3m"},
        {"clicks far right, SGR", "\x1b[?1000h\x1b[?1006h", 299, "\x1b[<0;300;3M" "\x1b[<0;301;3m"},
        {"drags, urxvt", "\x1b[?1002h\x1b[?1015h", 4, "\x1b[32;5;3M" "\x1b[64;6;3M" "\x1b[35;6;3M"},
        {"clicks, urxvt, 8-bit controls", "\x1b G\x1b[?1000h\x1b[?1015h", 4, "\x9b" "32;5;3M" "\x9b" "35;6;3M"},
    };
    for (const EncodingCase &c : cases) {
        SCOPED_TRACE(c.name);
        TerminalScreen screen(5, 320);
        std::string sent;
        screen.onOutput = [&](const char *bytes, std::size_t size) { sent.append(bytes, size); };
        screen.write(c.modes);
        // mouseButton takes no position, so the pointer is placed first. No button is down yet,
        // and none of these modes reports such a move.
        screen.mouseMove(2, c.column, Qt::NoModifier);
        screen.mouseButton(1, true, Qt::NoModifier);
        if (c.column + 1 < screen.columns())
            screen.mouseMove(2, c.column + 1, Qt::NoModifier);
        // The release carries the new column even in the click modes, where the move itself sent
        // nothing.
        screen.mouseButton(1, false, Qt::NoModifier);
        EXPECT_EQ(readable(sent), readable(c.expected));
    }
}

}
