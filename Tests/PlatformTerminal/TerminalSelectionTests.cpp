/*
 * Checks how a selection is built over a terminal screen: by word, by line, by dragging and as a
 * whole. Each test writes text into a small screen, selects at given cells and compares the text
 * that would be copied. A selection holds line numbers rather than rows, so it is read again after
 * output has scrolled its text away, and after dropLinesBefore has been told the first line the
 * screen still keeps.
 */
#include "Platform/Terminal/TerminalScreen.h"
#include "Platform/Terminal/TerminalSelection.h"

#include <gtest/gtest.h>

namespace TerminalSelectionTests {

using Place = TerminalSelection::Place;

// Rows shift as output scrolls, so the row is turned into a line number at the time of the call; a
// negative row reaches into the scrollback.
Place at(const TerminalScreen &screen, int row, int column)
{
    return {TerminalSelection::lineOfRow(screen, row), column};
}

// A blank is a word of its own, which copies as nothing.
TEST(TerminalSelection, ADoubleClickTakesTheWordUnderIt)
{
    TerminalScreen screen(3, 30);
    // The words start at columns 0, 3 and 16 and the bracket at 23; column 29 lies past the text.
    screen.write("ls ~/src/a-b.c  x=1&y  (é)");
    const struct
    {
        int column;
        const char *word;
    } cases[] = {
        {0, "ls"}, {1, "ls"}, {2, ""}, {5, "~/src/a-b.c"}, {13, "~/src/a-b.c"}, {14, ""},
        {17, "x=1&y"}, {21, ""}, {23, "("}, {24, "\xc3\xa9"}, {29, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        TerminalSelection selection;
        selection.selectWord(screen, at(screen, 0, c.column));
        EXPECT_EQ(selection.text(screen), QString::fromUtf8(c.word));
        EXPECT_FALSE(selection.isDragging());
    }
}

TEST(TerminalSelection, ALineRunsThroughTheRowsItWrappedOnAndCopiesAsOne)
{
    TerminalScreen screen(5, 10);
    screen.write("first\r\n0123456789abcdefghijklm\r\nlast");
    TerminalSelection selection;
    // The 23 characters fill rows 1 and 2 and leave "klm" on row 3. The click is on the middle
    // row, so the selection has to grow both ways, and it ends at the last column, 9, not at the
    // last character.
    selection.selectLine(screen, at(screen, 2, 3));
    EXPECT_TRUE(selection.start() == at(screen, 1, 0));
    EXPECT_TRUE(selection.end() == at(screen, 3, 9));
    EXPECT_EQ(selection.text(screen), "0123456789abcdefghijklm");
    selection.selectLine(screen, at(screen, 0, 0));
    EXPECT_EQ(selection.text(screen), "first");
}

TEST(TerminalSelection, ADragSelectsFromWhereItBeganInEitherDirection)
{
    TerminalScreen screen(3, 10);
    screen.write("abcdef\r\nghijkl");
    TerminalSelection selection;
    selection.begin(at(screen, 1, 2));
    EXPECT_TRUE(selection.isDragging());
    // The result tells whether the selection changed, so moving to the place it already reaches
    // gives false.
    EXPECT_FALSE(selection.extendTo(at(screen, 1, 2)));
    EXPECT_TRUE(selection.extendTo(at(screen, 0, 4)));
    EXPECT_TRUE(selection.finish());
    EXPECT_EQ(selection.text(screen), "ef\nghi");
    // Column 9 is past "abcdef" but inside the selection, which runs on to the next row.
    EXPECT_TRUE(selection.contains(at(screen, 0, 9).line, 9));
    EXPECT_FALSE(selection.contains(at(screen, 1, 3).line, 3));
    // Once the drag ended the pointer moves nothing.
    EXPECT_FALSE(selection.extendTo(at(screen, 2, 0)));

    // A press and release at one place selects nothing.
    selection.begin(at(screen, 0, 1));
    EXPECT_FALSE(selection.finish());
    EXPECT_TRUE(selection.clear());
    EXPECT_FALSE(selection.clear());
    EXPECT_EQ(selection.text(screen), "");
}

TEST(TerminalSelection, StaysOnItsTextWhileLinesScrollIntoTheScrollback)
{
    TerminalScreen screen(3, 10);
    screen.write("one\r\ntwo\r\nthree");
    TerminalSelection selection;
    selection.selectWord(screen, at(screen, 1, 0));
    screen.write("\r\nfour\r\nfive");
    // Two more lines on a full screen of three push out "one" and "two", which leaves "two" at row
    // -1.
    EXPECT_EQ(TerminalSelection::rowOfLine(screen, selection.start().line), -1);
    EXPECT_EQ(selection.text(screen), "two");
    selection.selectAll(screen);
    EXPECT_EQ(selection.text(screen), "one\ntwo\nthree\nfour\nfive");
    selection.columnsChanged();
    EXPECT_TRUE(selection.isEmpty());
}

// Lines that leave the scrollback take their part of a selection with them; a selection that
// had no other part is empty.
TEST(TerminalSelection, LinesThatLeaveTheScrollbackTakeTheirPartOfASelection)
{
    TerminalScreen screen(2, 10);
    screen.setScrollbackLimit(2);
    screen.write("one\r\ntwo\r\nthree\r\nfour");
    TerminalSelection selection;
    selection.begin(at(screen, -1, 1));
    selection.extendTo(at(screen, 1, 1));
    ASSERT_TRUE(selection.finish());
    EXPECT_EQ(selection.text(screen), "wo\nthree\nfo");
    screen.write("\r\nfive");
    // The limit of two lines plus two rows keeps four lines, so "five" pushes out "one" and "six"
    // pushes out "two".
    EXPECT_FALSE(selection.dropLinesBefore(screen.firstLineNumber())); // only "one" went
    screen.write("\r\nsix");
    EXPECT_TRUE(selection.dropLinesBefore(screen.firstLineNumber()));
    EXPECT_EQ(selection.text(screen), "three\nfo");
    screen.write("\r\nseven\r\neight\r\nnine");
    EXPECT_TRUE(selection.dropLinesBefore(screen.firstLineNumber()));
    EXPECT_TRUE(selection.isEmpty());
}

}
