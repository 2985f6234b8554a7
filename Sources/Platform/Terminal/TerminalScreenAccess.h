#pragma once

// For TerminalScreen's own files only: libvterm's callbacks, with the screen as their user data
// (TerminalScreenCallbacks.cpp), and cells converted between libvterm's form, the scrollback's
// and the one the screen hands out (TerminalScreenCells.cpp).

#include "Platform/Terminal/TerminalScreen.h"

extern "C" {
#include <vterm.h>
}

namespace TerminalScreenDetail {
// What libvterm puts in the cell a wide character's right half covers.
inline constexpr char32_t wideContinuation = 0xffffffff;
// A column bound no run of text is within.
inline constexpr long unknownColumn = 1L << 30;
}

struct TerminalScreenAccess
{
    static TerminalScreen &of(void *user) { return *static_cast<TerminalScreen *>(user); }
    static void installCallbacks(TerminalScreen &screen);

    static int damage(VTermRect rect, void *user);
    static int moveCursor(VTermPos pos, VTermPos old, int visible, void *user);
    static int property(VTermProp prop, VTermValue *value, void *user);
    static int bell(void *user);
    static int pushLine(int columns, const VTermScreenCell *cells, void *user);
    // A scroll, told at once as damage is merged per screen: the rows' record of going on in
    // the next moves with them (a move within rows, by inserted characters, moves no row).
    static int moveRect(VTermRect dest, VTermRect src, void *user);
    static int popLine(int columns, VTermScreenCell *cells, void *user);
    static void output(const char *bytes, size_t size, void *user);
    // Colour queries, which libvterm leaves unanswered: OSC 4 ; index ; ? (pairs of them), and
    // OSC 10 ; ? and OSC 11 ; ? (a further ? asks for the next of the two).
    static int osc(const char *command, size_t length, void *user);
    // The title stack (CSI 22 t pushes, CSI 23 t pops), which libvterm does not keep; only the
    // window title's, as an icon name is not shown.
    static int csi(const char *leader, const long args[], int count, const char *intermediates, char command, void *user);

    static TerminalColor colorOf(const VTermColor &color, bool background);
    static TerminalCell cellOf(const VTermScreenCell &source);
    // libvterm hands out the screen's cells already flipped by reverse screen mode; a cell says
    // what the program set, and the view flips the screen.
    static TerminalCell screenCellOf(const VTermScreenCell &source, bool reversedScreen);
    // Whether a row that went on in the next still ends as it did then: one erased or
    // written over since ends in blanks.
    static bool endsFull(int columns, const VTermScreenCell *cells);
    // A row of libvterm's cells as a scrollback line.
    static void store(const TerminalScreen &screen, int columns, const VTermScreenCell *cells, bool continues,
                      TerminalScreen::StoredLine &line);
    // A scrollback cell as libvterm holds it.
    static VTermScreenCell vtermCell(const TerminalScreen::StoredLine &line, const TerminalScreen::StoredCell &stored);
    static TerminalCell cellOf(const TerminalScreen::StoredLine &line, std::size_t column);
};
