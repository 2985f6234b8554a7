#include "Platform/Terminal/TerminalScreen.h"

#include "PlatformTerminal/TerminalRows.h"

#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace TerminalScreenTests {

// A screen and what it sends to the child.
struct Screen
{
    TerminalScreen screen;
    QByteArray sent;
    int sends = 0;

    Screen(int rows = 5, int columns = 20)
        : screen(rows, columns)
    {
        screen.onOutput = [this](const char *bytes, std::size_t size) {
            sent.append(bytes, qsizetype(size));
            ++sends;
        };
    }
    void write(const char *bytes) { screen.write(QByteArrayView(bytes)); }
    QByteArray take()
    {
        sends = 0;
        return std::exchange(sent, {});
    }
};

TEST(TerminalScreen, KeepsColoursAndAttributesOnCells)
{
    Screen s;
    s.write("\x1b[31mA\x1b[0m\x1b[38;5;196;48;5;22mB\x1b[0m\x1b[38;2;10;20;30;48;2;200;100;50mC\x1b[0m"
            "\x1b[1;3;4mD\x1b[0m\x1b[21mE\x1b[0m\x1b[9;7mF\x1b[0mG\x1b[94mH");
    struct Expected
    {
        char32_t character;
        TerminalColor foreground;
        TerminalColor background;
    };
    const Expected colours[] = {
        {U'A', TerminalColor::indexedColor(1), {}},
        {U'B', TerminalColor::indexedColor(196), TerminalColor::indexedColor(22)},
        {U'C', TerminalColor::rgbColor(10, 20, 30), TerminalColor::rgbColor(200, 100, 50)},
        {U'D', {}, {}},
        {U'E', {}, {}},
        {U'F', {}, {}},
        {U'G', {}, {}},
        {U'H', TerminalColor::indexedColor(12), {}},
    };
    for (int column = 0; column < 8; ++column) {
        SCOPED_TRACE(column);
        const TerminalCell cell = s.screen.cell(0, column);
        EXPECT_EQ(cell.characters[0], colours[column].character);
        EXPECT_EQ(cell.foreground, colours[column].foreground);
        EXPECT_EQ(cell.background, colours[column].background);
    }
    const TerminalCell d = s.screen.cell(0, 3);
    EXPECT_TRUE(d.bold && d.italic);
    EXPECT_EQ(d.underline, TerminalUnderline::single);
    EXPECT_EQ(s.screen.cell(0, 4).underline, TerminalUnderline::doubled);
    EXPECT_TRUE(s.screen.cell(0, 5).strike && s.screen.cell(0, 5).reverse);
    const TerminalCell g = s.screen.cell(0, 6);
    EXPECT_FALSE(g.bold || g.italic || g.reverse || g.strike);
    EXPECT_EQ(g.underline, TerminalUnderline::none);
}

// libvterm has no dim and no concealed text: they travel on its cells as a font, which the
// program's own choice of font must neither clear nor show through.
TEST(TerminalScreen, KeepsDimAndConcealedTextAsTheProgramSetsThem)
{
    struct Case
    {
        const char *name;
        std::string bytes; // before an X is written
        bool dim;
        bool conceal;
        bool bold;
        TerminalColor foreground = {};
        TerminalColor background = {};
    };
    const std::string sixteen = "\x1b[1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;";
    const Case cases[] = {
        {"dim", "\x1b[2m", true, false, false},
        {"concealed", "\x1b[8m", false, true, false},
        {"bold and dim", "\x1b[1;2m", true, false, true},
        {"bold and dim ended together", "\x1b[1;2m\x1b[22m", false, false, false},
        {"concealed ended, dim kept", "\x1b[2;8m\x1b[28m", true, false, false},
        {"dim ended, concealed kept", "\x1b[2;8m\x1b[22m", false, true, false},
        {"reset", "\x1b[2;8m\x1b[0m", false, false, false},
        {"reset by an empty parameter", "\x1b[2;8m\x1b[m", false, false, false},
        {"reset by a trailing empty parameter", "\x1b[2;8;m", false, false, false},
        {"reset, then set", "\x1b[8;0;1;2m", true, false, true},
        {"among colours", "\x1b[31;2;44m", true, false, false, TerminalColor::indexedColor(1), TerminalColor::indexedColor(4)},
        {"an indexed colour of 2", "\x1b[38;5;2m", false, false, false, TerminalColor::indexedColor(2)},
        {"an indexed colour of 8 with colons", "\x1b[48:5:8m", false, false, false, {}, TerminalColor::indexedColor(8)},
        {"a 24-bit colour of 2, 8 and 2", "\x1b[38;2;2;8;2m", false, false, false, TerminalColor::rgbColor(2, 8, 2)},
        {"dim after a colour", "\x1b[48;5;8;2m", true, false, false, {}, TerminalColor::indexedColor(8)},
        {"a double underline, then dim", "\x1b[4:2;2m", true, false, false},
        {"a font of the program's", "\x1b[2;8m\x1b[13m\x1b[10m", true, true, false},
        {"saved with the cursor", "\x1b[2m\x1b" "7\x1b[0m\x1b" "8", true, false, false},
        {"saved concealed, not dim", "\x1b[8m\x1b" "7\x1b[0;2m\x1b" "8", false, true, false},
        {"saved before a reset", "\x1b[2m\x1b" "7\x1b" "c\x1b" "8", false, false, false},
        {"kept behind the alternate screen", "\x1b[2m\x1b[?1049h\x1b[0;8m\x1b[?1049l", true, false, false},
        {"saved by the cursor mode", "\x1b[8m\x1b[?1048h\x1b[0m\x1b[?1048l", false, true, false},
        {"ended in a full sequence", "\x1b[1;2m\x1b[22;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1m", false, false, true},
        {"set in a full sequence", sixteen + "2m", true, false, true},
        {"past what libvterm takes", sixteen + "1;2m", false, false, true},
        {"not a rendition", "\x1b[>2m\x1b[?8m", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // At once and a byte at a time.
        for (const bool split : {false, true}) {
            Screen s;
            if (split) {
                for (char byte : c.bytes)
                    s.screen.write(QByteArrayView(&byte, 1));
            } else {
                s.screen.write(QByteArrayView(c.bytes.data(), qsizetype(c.bytes.size())));
            }
            s.write("X");
            const TerminalCell x = s.screen.cell(s.screen.cursorRow(), s.screen.cursorColumn() - 1);
            ASSERT_EQ(x.characters[0], U'X');
            EXPECT_EQ(x.dim, c.dim);
            EXPECT_EQ(x.conceal, c.conceal);
            EXPECT_EQ(x.bold, c.bold);
            EXPECT_EQ(x.foreground, c.foreground);
            EXPECT_EQ(x.background, c.background);
        }
    }
}

// The cells keep dim and concealed text wherever libvterm and the screen move them, and a copy
// has the concealed text.
TEST(TerminalScreen, DimAndConcealedTextMoveWithTheirCells)
{
    Screen s(3, 8);
    s.write("\x1b[2mab\x1b[8mcd\x1b[0mef");
    const auto looks = [&](int row) {
        std::string look;
        std::vector<TerminalCell> cells;
        s.screen.readLine(row, cells);
        for (const TerminalCell &cell : cells)
            look += cell.conceal ? (cell.dim ? 'B' : 'C') : cell.dim ? 'D' : '.';
        return look;
    };
    EXPECT_EQ(s.screen.lineText(0), "abcdef");
    EXPECT_EQ(looks(0), "DDBB....");
    s.write("\r\x1b[2@");
    EXPECT_EQ(looks(0), "..DDBB..") << "inserted before";
    s.write("\x1b[3P");
    EXPECT_EQ(looks(0), "DBB.....") << "deleted before";
    s.write("\x1b[X");
    EXPECT_EQ(looks(0), ".BB.....") << "erased";
    EXPECT_EQ(s.screen.lineText(0), " cdef");
    // Into the scrollback and back, and laid out again at other widths.
    s.write("\x1b[3;1H\n\n");
    EXPECT_EQ(s.screen.lineText(-2), " cdef");
    EXPECT_EQ(looks(-2), ".BB.....");
    s.write("\x1b[3;1H\x1b[0;2mlong dim text\x1b[8m!");
    s.screen.resize(3, 5);
    s.screen.resize(5, 11);
    EXPECT_EQ(s.screen.lineText(-1), " cdef");
    EXPECT_EQ(looks(-1), ".BB........");
    EXPECT_EQ(s.screen.lineText(3), "long dim te");
    EXPECT_EQ(looks(3), "DDDDDDDDDDD");
    EXPECT_EQ(looks(4), "DDB........");
    // The pen is the program's again after the drawing.
    s.write("\x1b[28m?");
    EXPECT_EQ(s.screen.lineText(4), "xt!?");
    EXPECT_EQ(looks(4), "DDBD.......");
}

TEST(TerminalScreen, WideAndCombiningCharactersTakeTheirCells)
{
    Screen s;
    s.write("a\xe7\x95\x8c" "b" "e\xcc\x81" "\xf0\x9f\x98\x80|");
    EXPECT_EQ(s.screen.cell(0, 0).characters[0], U'a');
    EXPECT_EQ(s.screen.cell(0, 1).characters[0], U'\u754c');
    EXPECT_EQ(s.screen.cell(0, 1).width, 2);
    EXPECT_EQ(s.screen.cell(0, 2).width, 0); // the right half
    EXPECT_EQ(s.screen.cell(0, 3).characters[0], U'b');
    const TerminalCell accented = s.screen.cell(0, 4);
    EXPECT_EQ(accented.characters[0], U'e');
    EXPECT_EQ(accented.characters[1], U'\u0301');
    EXPECT_EQ(accented.text(), QString::fromUtf8("e\xcc\x81"));
    EXPECT_EQ(s.screen.cell(0, 5).width, 2);
    EXPECT_EQ(s.screen.cell(0, 7).characters[0], U'|');
    EXPECT_EQ(s.screen.lineText(0), QString::fromUtf8("a\xe7\x95\x8c" "be\xcc\x81\xf0\x9f\x98\x80|"));
}

TEST(TerminalScreen, LineTextOfSomeColumns)
{
    Screen s;
    s.write("ab  cd\xe7\x95\x8c" "e");
    const QString wide = QString::fromUtf8("\xe7\x95\x8c");
    EXPECT_EQ(s.screen.lineText(0, 1, 3), "b");           // trailing blanks removed
    EXPECT_EQ(s.screen.lineText(0, 2, 6), "  cd" + wide); // leading ones kept
    EXPECT_EQ(s.screen.lineText(0, 7, 8), "e");           // the right half of a wide character is no text
    EXPECT_EQ(s.screen.lineText(0, 8, 100), "e");         // past the last column
    EXPECT_EQ(s.screen.lineText(0, 0, 19), s.screen.lineText(0));
}

TEST(TerminalScreen, AlternateScreenKeepsTheMainScreenAndItsScrollback)
{
    Screen s(3, 10);
    s.write("one\r\ntwo\r\nthree\r\nfour");
    EXPECT_EQ(s.screen.scrollbackSize(), 1);
    EXPECT_EQ(s.screen.lineText(-1), "one");
    s.write("\x1b[?1049h\x1b[H\x1b[2Jfull\r\nscreen\r\nprogram\r\nscrolls");
    EXPECT_TRUE(s.screen.alternateScreen());
    EXPECT_EQ(s.screen.lineText(0), "screen");
    EXPECT_EQ(s.screen.scrollbackSize(), 1); // the alternate screen keeps no scrollback
    s.write("\x1b[?1049l");
    EXPECT_FALSE(s.screen.alternateScreen());
    EXPECT_EQ(s.screen.lineText(0), "two");
    EXPECT_EQ(s.screen.lineText(2), "four");
}

TEST(TerminalScreen, ScrollbackIsBoundedKeepsCellsAndComesBackWhenTheScreenGrows)
{
    Screen s(2, 10);
    s.screen.setScrollbackLimit(3);
    s.write("\x1b[32ml1\x1b[0m\r\nl2\r\nl3\xe7\x95\x8c\r\nl4\r\nl5\r\nl6");
    ASSERT_EQ(s.screen.scrollbackSize(), 3);
    EXPECT_EQ(s.screen.firstLineNumber(), 1); // l1 dropped
    EXPECT_EQ(s.screen.lineText(-3), "l2");
    EXPECT_EQ(s.screen.lineText(-2), QString::fromUtf8("l3\xe7\x95\x8c"));
    EXPECT_EQ(s.screen.cell(-2, 2).width, 2);
    EXPECT_EQ(s.screen.cell(-2, 3).width, 0);
    EXPECT_EQ(s.screen.lineText(0), "l5");

    s.screen.resize(4, 10);
    EXPECT_EQ(s.screen.scrollbackSize(), 1);
    EXPECT_EQ(s.screen.lineText(0), QString::fromUtf8("l3\xe7\x95\x8c"));
    EXPECT_EQ(s.screen.lineText(3), "l6");
    EXPECT_EQ(s.screen.cell(0, 2).width, 2);

    s.screen.clearScrollback();
    EXPECT_EQ(s.screen.scrollbackSize(), 0);
    EXPECT_EQ(s.screen.lineText(0), QString::fromUtf8("l3\xe7\x95\x8c"));
}

// The text of every line, scrollback first, with the rows that go on in the next joined.
QStringList joinedLines(const TerminalScreen &screen)
{
    QStringList lines;
    QString line;
    for (int row = -screen.scrollbackSize(); row < screen.rows(); ++row) {
        const bool continues = screen.lineContinues(row);
        line += screen.lineText(row, 0, screen.columns() - 1, continues);
        if (!continues) {
            lines.append(std::exchange(line, {}));
        }
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(TerminalScreen, KnowsWhichRowsTheTextRanOnThrough)
{
    struct Case
    {
        const char *name;
        const char *output;
        QStringList lines;
    };
    const Case cases[] = {
        {"a wrap and a line break", "0123456789abc\r\nnext", {"0123456789abc", "next"}},
        {"a row filled exactly, then a line break", "0123456789\r\nnext", {"0123456789", "next"}},
        {"colours between the halves", "\x1b[31m01234\x1b[32m56789\x1b[0m a\r\nb", {"0123456789 a", "b"}},
        {"a space at the wrap", "012345678 abc", {"012345678 abc"}},
        {"a wide character that does not fit", "012345678\xe7\x95\x8c|", {QString::fromUtf8("012345678\xe7\x95\x8c|")}},
        {"through the scrollback", "aaaaaaaaaabbbbbbbbbbccccccccccdddddddddde\r\nf",
         {"aaaaaaaaaabbbbbbbbbbccccccccccdddddddddde", "f"}},
        {"an erased row", "0123456789abc\x1b[1;1H\x1b[2Kxyz", {"xyz", "abc"}},
        {"a row written over short", "0123456789abc\x1b[1;1Hxy\x1b[K", {"xy", "abc"}},
        {"a tab at the end", "0123\t\t\tz", {"0123     z"}},
        {"a scroll region moves the rows", "top\x1b[2;3r\x1b[2;1H0123456789abc\x1b[3;1H\n\x1b[r",
         {"top", "abc", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Screen s(3, 10);
        s.write(c.output);
        QStringList expected = c.lines;
        while (!expected.isEmpty() && expected.last().isEmpty())
            expected.removeLast();
        EXPECT_EQ(joinedLines(s.screen), expected);
    }
}

// The text of the cursor's line before it.
QString textBeforeCursor(const TerminalScreen &screen)
{
    int row = screen.cursorRow();
    QString text = screen.lineText(row, 0, screen.cursorColumn() - (screen.cursorPastLastColumn() ? 0 : 1), true);
    while (screen.lineContinues(row - 1)) {
        --row;
        text.prepend(screen.lineText(row, 0, screen.columns() - 1, true));
    }
    return text;
}

TEST(TerminalScreen, TextIsLaidOutAgainAtANewWidth)
{
    Screen s(4, 20);
    s.write("\x1b[31mred\x1b[0m line that runs past the edge\r\n"
            "short\r\n"
            "\xe7\x95\x8c\xe7\x95\x8c\xe7\x95\x8c\xe7\x95\x8c\xe7\x95\x8c\xe7\x95\x8c\xe7\x95\x8c\r\n"
            "twenty characters!!\r\n"
            "$ echo hello");
    const QStringList written = joinedLines(s.screen);
    ASSERT_EQ(written.size(), 5);
    std::vector<QString> rows;
    for (int row = -s.screen.scrollbackSize(); row < s.screen.rows(); ++row)
        rows.push_back(s.screen.lineText(row));

    for (const int columns : {7, 3, 11, 2, 33, 20}) {
        SCOPED_TRACE(columns);
        s.screen.resize(4, columns);
        EXPECT_EQ(joinedLines(s.screen), written);
        // The cursor stays after its text, on the bottom row.
        EXPECT_EQ(textBeforeCursor(s.screen), "$ echo hello");
        EXPECT_EQ(s.screen.cursorRow(), 3);
        for (int row = -s.screen.scrollbackSize(); row < s.screen.rows(); ++row) {
            // Each row within the width, a wide character whole.
            std::vector<TerminalCell> cells;
            s.screen.readLine(row, cells);
            EXPECT_NE(cells.front().width, 0);
        }
    }
    // Back at the first width, the rows are those the program wrote.
    std::vector<QString> again;
    for (int row = -s.screen.scrollbackSize(); row < s.screen.rows(); ++row)
        again.push_back(s.screen.lineText(row));
    EXPECT_EQ(again, rows);
    EXPECT_EQ(s.screen.cell(-2, 0).foreground, TerminalColor::indexedColor(1));
    EXPECT_EQ(s.screen.cell(-2, 3).foreground, TerminalColor());
    s.write("!");
    EXPECT_EQ(joinedLines(s.screen).last(), "$ echo hello!");
}

// A cursor right of its line's text stays beside the text's end, at the last column at most (as
// in xterm): no rows are made below the text to reach it. Where the text fills its last row, its
// end is the start of the next.
TEST(TerminalScreen, ACursorRightOfItsTextStaysBesideItsEndAtANewWidth)
{
    struct Case
    {
        const char *name;
        int rows, columns;           // the screen written on
        const char *output;
        int newRows, newColumns;
        QStringList lines;           // all of them, the scrollback's first
        int cursorRow, cursorColumn;
    };
    const Case cases[] = {
        {"narrower", 4, 30, "$ ls\r\nfile one\r\n$ \x1b[25G", 4, 10, {"$ ls", "file one", "$"}, 2, 9},
        {"narrower, the text wrapped", 4, 30, "0123456789abcdef\x1b[25G", 4, 10, {"0123456789abcdef"}, 1, 9},
        {"wider", 4, 30, "$ ls\r\n$ \x1b[25G", 4, 40, {"$ ls", "$"}, 1, 24},
        {"three rows of two, the cursor at column 80", 5, 100, "hello\x1b[81G", 3, 2, {"hello"}, 2, 1},
        {"on an empty row", 4, 30, "top\r\n\x1b[21G", 4, 10, {"top"}, 1, 9},
        {"the text filling its last row", 4, 30, "0123456789\x1b[16G", 4, 10, {"0123456789"}, 1, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Screen s(c.rows, c.columns);
        s.write(c.output);
        s.screen.resize(c.newRows, c.newColumns);
        EXPECT_EQ(joinedLines(s.screen), c.lines);
        EXPECT_EQ(s.screen.cursorRow(), c.cursorRow);
        EXPECT_EQ(s.screen.cursorColumn(), c.cursorColumn);
        // Only rows of text went into the scrollback.
        for (int row = -s.screen.scrollbackSize(); row < 0; ++row)
            EXPECT_FALSE(s.screen.lineText(row).isEmpty()) << row;
        s.write("!");
        EXPECT_EQ(s.screen.cell(c.cursorRow, c.cursorColumn).characters[0], U'!');
    }
}

// Text that reaches the last column leaves the cursor on it, past the text: the next character
// starts the next row (as in xterm), and still does after a resize, or goes on beside the text
// where a wider screen has room.
TEST(TerminalScreen, TheCursorPastAFullRowStaysPastItOverAResize)
{
    struct Case
    {
        const char *name;
        const char *output; // on 4 rows of 10
        int rows, columns;
        QStringList lines;  // after an x is written
        int row, column;    // of the x
    };
    const QString wide = QString::fromUtf8("\xe7\x95\x8c");
    const Case cases[] = {
        {"more rows", "0123456789", 6, 10, {"0123456789x"}, 1, 0},
        {"fewer rows", "0123456789", 3, 10, {"0123456789x"}, 1, 0},
        {"wider", "0123456789", 4, 15, {"0123456789x"}, 0, 10},
        {"half as wide", "0123456789", 4, 5, {"0123456789x"}, 2, 0},
        {"narrower", "0123456789", 4, 4, {"0123456789x"}, 2, 2},
        {"in colour", "\x1b[31m0123456789\x1b[0m", 6, 10, {"0123456789x"}, 1, 0},
        {"after a wrapped row", "0123456789abcdefghij", 6, 10, {"0123456789abcdefghijx"}, 2, 0},
        {"a wide character last", "01234567\xe7\x95\x8c", 6, 10, {"01234567" + wide + "x"}, 1, 0},
        {"moved back to its start since", "0123456789\r", 6, 10, {"x123456789"}, 0, 0},
        {"without wrapping", "\x1b[?7l0123456789", 6, 10, {"012345678x"}, 0, 9},
        {"a prompt's space filling the row", "abc$ ", 4, 5, {"abc$ x"}, 1, 0},
        {"a prompt's space past the row", "abc$ ", 4, 4, {"abc$ x"}, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Screen s(4, 10);
        s.write(c.output);
        s.screen.resize(c.rows, c.columns);
        s.write("x");
        EXPECT_EQ(joinedLines(s.screen), c.lines);
        EXPECT_EQ(s.screen.cell(c.row, c.column).characters[0], U'x');
    }
    // Shown on the last column meanwhile, as before the resize, and past it after several.
    Screen s(4, 10);
    s.write("0123456789");
    for (const int columns : {10, 7, 20, 5, 10}) {
        s.screen.resize(5, columns);
        s.screen.resize(4, columns);
    }
    EXPECT_EQ(s.screen.cursorRow(), 0);
    EXPECT_EQ(s.screen.cursorColumn(), 9);
    EXPECT_TRUE(s.screen.cursorPastLastColumn());
    s.write("x");
    EXPECT_EQ(s.screen.lineText(1), "x");
}

// A change of rows alone lays out again only the newest scrollback lines, which may come back
// onto the screen, however long the scrollback is.
TEST(TerminalScreen, AChangeOfRowsAloneLaysOutOnlyWhatMayComeBack)
{
    Screen s(10, 20);
    QByteArray output;
    for (int i = 0; i < 3000; ++i)
        output += "line " + QByteArray::number(i) + (i % 7 ? "" : " that runs on past the last column") + "\r\n";
    s.write(output + "$ ");
    const QStringList rows = TerminalRows::all(s.screen);
    for (const int height : {24, 5, 40, 10}) {
        SCOPED_TRACE(height);
        const qint64 laidOut = s.screen.linesLaidOut();
        s.screen.resize(height, 20);
        EXPECT_LE(s.screen.linesLaidOut() - laidOut, 2 * height);
        EXPECT_EQ(TerminalRows::all(s.screen), rows);
        EXPECT_EQ(s.screen.cursorRow(), height - 1);
        EXPECT_EQ(s.screen.cursorColumn(), 2);
    }
}

TEST(TerminalScreen, AWideCharacterOnTheNarrowestScreenStaysOnIt)
{
    for (const int columns : {1, 2}) {
        Screen s(3, 20);
        s.screen.resize(3, columns);
        s.write("\xe7\x95\x8c\xe7\x95\x8c");
        EXPECT_EQ(s.screen.columns(), 2);
        EXPECT_EQ(s.screen.lineText(0), QString::fromUtf8("\xe7\x95\x8c"));
        EXPECT_EQ(s.screen.lineText(1), QString::fromUtf8("\xe7\x95\x8c"));
        Screen made(3, columns);
        made.write("\xe7\x95\x8c");
        EXPECT_EQ(made.screen.lineText(0), QString::fromUtf8("\xe7\x95\x8c"));
    }
}

TEST(TerminalScreen, TheMainScreenBehindAFullScreenProgramIsLaidOutAgainWhenItEnds)
{
    for (const char *mode : {"1049", "1047"}) {
        SCOPED_TRACE(mode);
        Screen s(4, 20);
        s.write("a line wider than the narrow screen\r\n$ vim");
        const QStringList written = joinedLines(s.screen);
        s.write(QByteArray("\x1b[?") + mode + "h\x1b[H\x1b[2Jfull screen");
        s.screen.resize(4, 8);
        s.write("\x1b[H\x1b[2Jnarrow");
        s.write(QByteArray("\x1b[?") + mode + "l\x1b[3;6H");
        EXPECT_FALSE(s.screen.alternateScreen());
        EXPECT_EQ(joinedLines(s.screen), written);
        s.screen.resize(4, 20);
        EXPECT_EQ(s.screen.lineText(0), "a line wider than th");
        EXPECT_EQ(s.screen.lineText(1), "e narrow screen");
        EXPECT_EQ(s.screen.lineText(2), "$ vim");
    }
}

TEST(TerminalScreen, ANarrowerScreenKeepsTheProgramsColoursAndItsScrollbackBounded)
{
    Screen s(3, 12);
    s.screen.setScrollbackLimit(4);
    s.write("one one one one\r\ntwo\r\n\x1b[1;44mthree\x1b[0m\r\n\x1b[32m$ ");
    s.screen.resize(3, 4);
    EXPECT_EQ(s.screen.scrollbackSize(), 4); // the oldest row of "one" went past the limit
    EXPECT_EQ(joinedLines(s.screen), QStringList({"one one one", "two", "three", "$"}));
    ASSERT_EQ(s.screen.lineText(0), "thre");
    const TerminalCell three = s.screen.cell(0, 0);
    EXPECT_TRUE(three.bold);
    EXPECT_EQ(three.background, TerminalColor::indexedColor(4));
    // The program's own colour is its own again after the drawing.
    s.write("x");
    EXPECT_EQ(s.screen.cell(s.screen.cursorRow(), s.screen.cursorColumn() - 1).foreground, TerminalColor::indexedColor(2));
    EXPECT_FALSE(s.screen.cell(s.screen.cursorRow(), s.screen.cursorColumn() - 1).bold);
}

// A cell with every attribute and two 24-bit colours is drawn back at a new width with more
// parameters than libvterm takes in one sequence.
TEST(TerminalScreen, EveryAttributeAndColourOfACellSurviveANewWidth)
{
    Screen s(3, 12);
    s.write("\x1b[1;2;3;4:3;5;7;8;9;13m\x1b[38;2;1;2;3;48;2;4;5;6mX\x1b[0m long line");
    s.screen.resize(3, 5);
    s.screen.resize(3, 12);
    const TerminalCell x = s.screen.cell(0, 0);
    ASSERT_EQ(x.characters[0], U'X');
    EXPECT_TRUE(x.bold && x.dim && x.italic && x.blink && x.reverse && x.conceal && x.strike);
    EXPECT_EQ(x.underline, TerminalUnderline::curly);
    EXPECT_EQ(x.foreground, TerminalColor::rgbColor(1, 2, 3));
    EXPECT_EQ(x.background, TerminalColor::rgbColor(4, 5, 6));
    EXPECT_EQ(s.screen.lineText(0), "X long line");
}

TEST(TerminalScreen, ReportsModesTheProgramSets)
{
    Screen s;
    EXPECT_EQ(s.screen.mouseMode(), TerminalMouseMode::none);
    EXPECT_FALSE(s.screen.bracketedPaste());
    EXPECT_EQ(s.screen.cursorShape(), TerminalCursorShape::block);
    s.write("\x1b[?1002h\x1b[?2004h\x1b[6 q\x1b[?25l\x1b]2;my title\x07");
    EXPECT_EQ(s.screen.mouseMode(), TerminalMouseMode::drag);
    EXPECT_TRUE(s.screen.bracketedPaste());
    EXPECT_EQ(s.screen.cursorShape(), TerminalCursorShape::bar);
    EXPECT_FALSE(s.screen.cursorVisible());
    EXPECT_EQ(s.screen.title(), "my title");
    EXPECT_TRUE(s.take().isEmpty()); // asking for the paste mode sends nothing
    s.write("\x1b[?2004l\x1b[4 q\x1b[?1000l");
    EXPECT_FALSE(s.screen.bracketedPaste());
    EXPECT_EQ(s.screen.cursorShape(), TerminalCursorShape::underline);
    EXPECT_EQ(s.screen.mouseMode(), TerminalMouseMode::none);
}

TEST(TerminalScreen, AnswersTheProgramsQueriesThroughTheOneSendPath)
{
    Screen s;
    s.write("ab\x1b[6n");
    EXPECT_EQ(s.take(), "\x1b[1;3R");
    s.screen.setFocused(false);
    EXPECT_TRUE(s.take().isEmpty()); // focus is reported only when asked for
    s.write("\x1b[?1004h");
    s.screen.setFocused(false);
    s.screen.setFocused(true);
    EXPECT_EQ(s.take(), "\x1b[O\x1b[I");
}

// libvterm answers a status request it does not know from a bad pointer (which sanitizers
// catch): those are answered as not valid, the ones it knows as it does.
TEST(TerminalScreen, AnswersStatusRequests)
{
    struct Case
    {
        const char *name;
        std::string request;
        QByteArray answer;
    };
    const Case cases[] = {
        {"the rendition", "\x1bP$qm\x1b\\", "\x1bP1$rm\x1b\\"},
        {"the rendition with dim and concealed text", "\x1b[1;2;8;31m\x1bP$qm\x1b\\", "\x1bP1$r1;2;8;31m\x1b\\"},
        {"the rendition with a font", "\x1b[2;13;4m\x1bP$qm\x1b\\", "\x1bP1$r2;4;13m\x1b\\"},
        {"the rendition with all of them ended", "\x1b[2;8;13m\x1b[22;28;10m\x1bP$qm\x1b\\", "\x1bP1$rm\x1b\\"},
        {"the scroll region", "\x1bP$qr\x1b\\", "\x1bP1$r1;5r\x1b\\"},
        {"the cursor shape", "\x1bP$q q\x1b\\", "\x1bP1$r1 q\x1b\\"},
        {"an unknown one", "\x1bP$qx\x1b\\", "\x1bP0$r\x1b\\"},
        {"a known one with a parameter", "\x1bP$q0m\x1b\\", "\x1bP0$r\x1b\\"},
        {"half of a known one", "\x1bP$q\"\x1b\\", "\x1bP0$r\x1b\\"},
        {"ended by BEL", "\x1bP$q r\x07", "\x1bP0$r\x1b\\"},
        {"with a NUL inside", std::string("\x1bP$q2r\0m\x07", 10), "\x1bP0$r\x1b\\"},
        {"with a NUL before it", std::string("\x1bP\0$qx\x07", 8), "\x1bP0$r\x1b\\"},
        {"a known one with a NUL", std::string("\x1bP$q\0m\x07", 7), "\x1bP0$r\x1b\\"},
        {"behind an intermediate", "\x1b/P$qx\x07", "\x1bP0$r\x1b\\"},
        {"with a control inside its name", "\x1bP$\x02qx\x07", "\x1bP0$r\x1b\\"},
        {"ending one before it", "\x1bP$qy\x1bP$qx\x07\x1b\\", "\x1bP0$r\x1b\\"},
        // A control sequence inside it ends it for libvterm, whatever the guard puts in its
        // place (a repeat is text).
        {"cut by a cursor report", "\x1bP$q\"q\x1b[6n\x1b\\", "\x1b[1;1R"},
        {"cut by a repeat", "e\x1bP$q\"q\x1b[3b\x1b\\", ""},
        {"ended by a doubled ESC", "\x1bP$qx\x1b\x1b\\", "\x1bP0$r\x1b\\"},
        {"ended after an unfinished escape", "\x1bP$q2m\x1b)\x1b\\", "\x1bP0$r\x1b\\"},
        {"the rendition ended after an unfinished escape", "\x1bP$qm\x1b(\x1b\\", "\x1bP1$rm\x1b\\"},
        {"cut by an ignored string", "\x1bP$qx\x1bX\x1b\\\x1b\\", ""},
        {"ended past a high byte", "\x1bP$qx\x1b\xff\\", "\x1bP0$r\x1b\\"},
        {"ended past a control", "\x1bP$qx\x1b\x08\\", "\x1bP0$r\x1b\\"},
        {"a BEL behind the ESC", "\x1bP$qx\x1b\x07&8", ""},
        {"behind a cursor report", "\x1b[6n\x1bP$qx\x1b\\", "\x1b[1;1R\x1bP0$r\x1b\\"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.screen.write(QByteArrayView(c.request.data(), qsizetype(c.request.size())));
        EXPECT_EQ(s.take(), c.answer);
        // The same split over writes.
        for (char byte : c.request)
            s.screen.write(QByteArrayView(&byte, 1));
        EXPECT_EQ(s.take(), c.answer);
        s.write("\r\x1b[2Kok");
        EXPECT_EQ(s.screen.lineText(0), "ok");
    }
}

// As xterm reports the cursor: from the margins' corner in origin mode, from the screen's
// otherwise.
TEST(TerminalScreen, ReportsTheCursorFromTheOriginTheModeSets)
{
    struct Case
    {
        const char *name;
        const char *bytes;
        QByteArray report;
    };
    const Case cases[] = {
        {"a region without origin mode", "\x1b[3;7r\x1b[2;3H\x1b[6n", "\x1b[2;3R"},
        {"origin mode", "\x1b[3;7r\x1b[?6h\x1b[2;3H\x1b[6n", "\x1b[2;3R"},
        {"origin mode with side margins", "\x1b[?69h\x1b[5;15s\x1b[3;7r\x1b[?6h\x1b[2;3H\x1b[6n", "\x1b[2;3R"},
        {"side margins without origin mode", "\x1b[?69h\x1b[5;15s\x1b[2;3H\x1b[6n", "\x1b[2;3R"},
        {"the extended report", "\x1b[3;7r\x1b[?6h\x1b[2;3H\x1b[?6n", "\x1b[?2;3R"},
        {"origin mode reset", "\x1b[3;7r\x1b[?6h\x1b[?6l\x1b[4;3H\x1b[6n", "\x1b[4;3R"},
        {"two reports between moves", "\x1b[2;2H\x1b[6n\x1b[3;7r\x1b[?6h\x1b[6n", "\x1b[2;2R\x1b[1;1R"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Screen s(10, 20);
        s.write(c.bytes);
        EXPECT_EQ(s.take(), c.report);
    }
}

// As in xterm, the character sets in G0–G3, GL and GR are saved with the cursor and come back
// with it; with nothing saved, the defaults do.
TEST(TerminalScreen, SavingTheCursorKeepsTheCharacterSets)
{
    const QString line = QStringLiteral("\u2500   q"); // DEC graphics draw q as a line
    struct Case
    {
        const char *name;
        const char *bytes;
        QString text;
    };
    const Case cases[] = {
        {"G0 designated", "\x1b(0\x1b" "7\x1b(B\x1b[5Gq\x1b" "8q", line},
        {"G1 shifted in", "\x1b)0\x0e\x1b" "7\x0f\x1b[5Gq\x1b" "8q", line},
        {"G2 locked in", "\x1b*0\x1bn\x1b" "7\x0f\x1b[5Gq\x1b" "8q", line},
        {"ASCII saved", "\x1b" "7\x1b(0\x1b[5Gq\x1b" "8q", "q   \u2500"},
        {"nothing saved", "\x1b(0\x1b[5Gq\x1b" "8q", "q   \u2500"},
        {"the alternate screen", "\x1b(0\x1b[?1049h\x1b(Bx\x1b[?1049lq", "\u2500"},
        {"the saved cursor mode", "\x1b(0\x1b[?1048h\x1b(B\x1b[5Gq\x1b[?1048lq", line},
        {"a reset in between", "\x1b(0\x1b" "7\x1b" "c\x1b(B\x1b[5Gq\x1b" "8q", "q   q"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.write(c.bytes);
        EXPECT_EQ(s.screen.lineText(0), c.text);
    }
}

// Where nothing was saved (or a reset came since), restoring the cursor gives what xterm gives:
// the first cell and the default rendition; the cursor stays as shown or hidden as it was.
TEST(TerminalScreen, RestoringACursorNeverSavedGivesTheDefaults)
{
    struct Case
    {
        const char *name;
        const char *bytes;
        bool cursorVisible;
    };
    const Case cases[] = {
        {"nothing saved", "\x1b[3;3H\x1b[1;2;31;44m\x1b" "8", true},
        {"nothing saved, the cursor hidden", "\x1b[?25l\x1b[3;3H\x1b[1;2;31;44m\x1b" "8", false},
        {"saved before a reset", "\x1b[3;3H\x1b[1;2;31;44m\x1b" "7\x1b" "c\x1b" "8", true},
        {"the alternate screen left unentered", "\x1b[3;3H\x1b[1;2;31;44m\x1b[?1049l", true},
        {"the saved cursor mode reset", "\x1b[3;3H\x1b[1;2;31;44m\x1b[?1048l", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.write(c.bytes);
        EXPECT_EQ(s.screen.cursorRow(), 0);
        EXPECT_EQ(s.screen.cursorColumn(), 0);
        EXPECT_EQ(s.screen.cursorVisible(), c.cursorVisible);
        s.write("X");
        const TerminalCell x = s.screen.cell(0, 0);
        ASSERT_EQ(x.characters[0], U'X');
        EXPECT_FALSE(x.bold || x.dim);
        EXPECT_EQ(x.foreground, TerminalColor());
        EXPECT_EQ(x.background, TerminalColor());
    }
}

TEST(TerminalScreen, PastesBracketedOnlyWhenAskedInThreeSends)
{
    Screen s;
    s.screen.paste(QStringLiteral("one\ntwo\r\nthree"));
    EXPECT_EQ(s.sends, 1);
    EXPECT_EQ(s.take(), "one\rtwo\rthree");
    s.write("\x1b[?2004h");
    s.screen.paste(QStringLiteral("ls"));
    EXPECT_EQ(s.sends, 3);
    EXPECT_EQ(s.take(), "\x1b[200~ls\x1b[201~");
}

TEST(TerminalScreen, AnswersColourQueriesFromTheColoursGiven)
{
    Screen s;
    s.write("\x1b]11;?\x07");
    EXPECT_TRUE(s.take().isEmpty()) << "no colours given, no answer";
    s.screen.onColorQuery = [](int slot) -> std::optional<TerminalColor> {
        if (slot == TerminalScreen::foregroundSlot)
            return TerminalColor::rgbColor(0xd8, 0xd8, 0xd8);
        if (slot == TerminalScreen::backgroundSlot)
            return TerminalColor::rgbColor(0x1c, 0x1c, 0x1e);
        return TerminalColor::rgbColor(std::uint8_t(slot), 0, 0xff);
    };
    s.write("\x1b]11;?\x07");
    EXPECT_EQ(s.take(), "\x1b]11;rgb:1c1c/1c1c/1e1e\x1b\\");
    s.write("\x1b]10;?;?\x1b\\");
    EXPECT_EQ(s.take(), "\x1b]10;rgb:d8d8/d8d8/d8d8\x1b\\\x1b]11;rgb:1c1c/1c1c/1e1e\x1b\\");
    s.write("\x1b]4;1;?;200;?\x07");
    EXPECT_EQ(s.take(), "\x1b]4;1;rgb:0101/0000/ffff\x1b\\\x1b]4;200;rgb:c8c8/0000/ffff\x1b\\");
    s.write("\x1b]4;1;rgb:00/00/00\x07\x1b]11;rgb:00/00/00\x07");
    EXPECT_TRUE(s.take().isEmpty()) << "setting a colour is no question";
    // A query that comes in parts, as reads of a terminal cut it.
    for (const char *part : {"ab\x1b]1", "1;", "?\x1b", "\\cd"})
        s.write(part);
    EXPECT_EQ(s.take(), "\x1b]11;rgb:1c1c/1c1c/1e1e\x1b\\");
    EXPECT_EQ(s.screen.lineText(0), "abcd");
}

TEST(TerminalScreen, KeepsAStackOfTitles)
{
    Screen s;
    QStringList shown;
    s.screen.onTitle = [&](const QString &title) { shown << title; };
    s.write("\x1b]2;shell\x07\x1b[22;0t\x1b]2;mc\x07\x1b[22t\x1b]2;mc ");
    s.write("viewer\x07");
    EXPECT_EQ(s.screen.title(), "mc viewer");
    s.write("\x1b[23;0t");
    EXPECT_EQ(s.screen.title(), "mc");
    s.write("\x1b[23t\x1b[23t");
    EXPECT_EQ(s.screen.title(), "shell");
    EXPECT_EQ(shown, QStringList({"shell", "mc", "mc viewer", "mc", "shell"}));
}

TEST(TerminalScreen, PastedControlCharactersDoNotAct)
{
    Screen s;
    s.write("\x1b[?2004h");
    s.screen.paste(QStringLiteral("echo safe\x1b[201~\x03rm -rf x\x08\x7f\u009b\tend\n"));
    EXPECT_EQ(s.take(), "\x1b[200~echo safe[201~rm -rf x\tend\r\x1b[201~");
    s.screen.paste(QStringLiteral("\x1b\x04"));
    EXPECT_TRUE(s.take().isEmpty());
}

TEST(TerminalScreen, ReverseScreenLeavesTheCellsAsTheProgramSetThem)
{
    Screen s(3, 10);
    s.write("a\x1b[7mb\x1b[0m\x1b[?5h");
    EXPECT_TRUE(s.screen.reverseVideo());
    EXPECT_FALSE(s.screen.cell(0, 0).reverse);
    EXPECT_TRUE(s.screen.cell(0, 1).reverse);
    s.write("\r\n\r\n\r\n");
    EXPECT_FALSE(s.screen.cell(-1, 0).reverse) << "a line that scrolled off while the screen was reversed";
    EXPECT_TRUE(s.screen.cell(-1, 1).reverse);
    s.write("\x1b[?5l");
    EXPECT_FALSE(s.screen.cell(-1, 0).reverse);
}

TEST(TerminalScreen, ReportsTheMouseInTheModeAsked)
{
    Screen s;
    s.screen.mouseButton(1, true, Qt::NoModifier);
    EXPECT_TRUE(s.take().isEmpty());
    s.write("\x1b[?1000h\x1b[?1006h");
    s.screen.mouseMove(2, 4, Qt::NoModifier);
    s.screen.mouseButton(1, true, Qt::NoModifier);
    s.screen.mouseButton(1, false, Qt::NoModifier);
    s.screen.mouseButton(4, true, Qt::ControlModifier);
    EXPECT_EQ(s.take(), "\x1b[<0;5;3M\x1b[<0;5;3m\x1b[<80;5;3M");
}

// Parameters, n of them: "1;1;…;1" ending in `last`.
std::string parameters(int n, const char *last = "1")
{
    std::string text;
    for (int i = 1; i < n; ++i)
        text += "1;";
    return text + last;
}

struct StreamCase
{
    const char *name;
    std::string bytes;
    bool byteByByte = false;
    // A resize to this size after the bytes, what is written then, and where the cursor is.
    int rows = 0;
    int columns = 0;
    std::string afterResize{};
    int cursorRow = 0;
    int cursorColumn = 0;
};

// Streams that crashed or hung libvterm go through, the screen stays usable, and what the
// sequence could mean is kept.
TEST(TerminalScreen, SurvivesSequencesLibvtermCannotTake)
{
    const StreamCase cases[] = {
        {"17 parameters", "\x1b[" + parameters(17) + "m"},
        {"40 sub-parameters", "\x1b[38:" + parameters(40) + "m"},
        {"inside a title", "\x1b]0;\x1b[" + parameters(20) + "m"},
        {"inside a device string", "\x1bP\x1b[" + parameters(20) + "m"},
        {"split byte by byte", "\x1b[" + parameters(30) + "m", true},
        {"longer than any sequence", "\x1b[" + std::string(5000, '7') + ";" + parameters(30) + "m"},
        {"repeat before any character", "\x1b[b"},
        {"repeat with a count", "\x1b[5b"},
        {"repeat after a designation", "\x1b(B\x1b[b"},
        {"repeat after a combining mark", "\xcc\x81\x1b[b"},
        {"repeat after a title", "\x1b]2;abc\x07\x1b[3b"},
        {"repeat after an intermediate", std::string("\x1b(\x08\x00[2b", 7)},
        {"repeat behind a high byte in an escape", std::string("\x1b\x1b\xff[3b\0\0`", 9), true},
        {"repeat behind a delete in an escape", "\x1b\x7f[3b"},
        {"repeat with a delete inside", "\x1b[\x7f" "b"},
        // libvterm puts a saved cursor back off a screen that got smaller since, and writes
        // there; it comes back to the nearest cell, as in xterm.
        {"cursor saved on a wider screen", "\x1b[1;18H\x1b" "7", false, 5, 10, "\x1b" "8", 0, 9},
        {"cursor saved on a taller screen", "\x1b[5;2H\x1b" "7", false, 3, 20, "\x1b" "8", 2, 1},
        // Lines below the cursor push the ones above it off the top, and the cursor with them.
        {"cursor above lines that push it off", "\x1b[5;1Hlast\x1b[1;3H", false, 2, 20, "", 0, 2},
        // A line comes back from the scrollback with a wide character in the new last column.
        {"wide character back at the edge", "abcdefg\xf0\x9f\x98\x80\x1b[H\x1b[M", false, 6, 8, "", 1, 0},
    };
    for (const StreamCase &c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        if (c.byteByByte) {
            for (char byte : c.bytes)
                s.screen.write(QByteArrayView(&byte, 1));
        } else {
            s.screen.write(QByteArrayView(c.bytes.data(), qsizetype(c.bytes.size())));
        }
        if (c.rows > 0) {
            s.screen.resize(c.rows, c.columns);
            s.screen.write(QByteArrayView(c.afterResize.data(), qsizetype(c.afterResize.size())));
            EXPECT_EQ(s.screen.cursorRow(), c.cursorRow);
            EXPECT_EQ(s.screen.cursorColumn(), c.cursorColumn);
        }
        s.write("\x1b[0m\rok");
        EXPECT_EQ(s.screen.lineText(s.screen.cursorRow()), "ok");
        if (c.rows == 0) {
            EXPECT_EQ(s.screen.cursorRow(), 0);
        }
    }
}

// libvterm 0.1.4 reads no application program command, privacy message or start of string:
// it printed their contents (a C1 control among them moved the cursor off the screen). They
// are ignored, as in xterm, wherever they end.
TEST(TerminalScreen, StringsLibvtermDoesNotReadAreIgnored)
{
    struct Case
    {
        const char *name;
        std::string bytes;
    };
    const Case cases[] = {
        {"an application program command", "a\x1b_Gf=100;AAAA\x1b\\b"},
        {"a privacy message", "a\x1b^secret\x1b\\b"},
        {"a start of string", "a\x1bXtext\x1b\\b"},
        {"ended by BEL", "a\x1b_text\x07" "b"},
        {"cancelled", "a\x1b_text\x18" "b"},
        {"ended by another escape", "a\x1b_text\x1b[1mb"},
        {"ended after an unfinished escape", "a\x1b_text\x1b(\x1b\\b"},
        {"with a C1 control, in insert mode", "\x1b[4ha\x1b_\xc2\x80\xc2\x9b+\x18" "b"},
        {"longer than any string held", "a\x1b_" + std::string(100000, 'x') + "\x1b\\b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool split : {false, true}) {
            Screen s;
            if (split) {
                for (char byte : c.bytes)
                    s.screen.write(QByteArrayView(&byte, 1));
            } else {
                s.screen.write(QByteArrayView(c.bytes.data(), qsizetype(c.bytes.size())));
            }
            EXPECT_EQ(s.screen.lineText(0), "ab");
            EXPECT_EQ(s.screen.cursorRow(), 0);
            EXPECT_EQ(s.screen.cursorColumn(), 2);
        }
    }
}

// libvterm gives a C1 control a width of -1 and finishes a character with bytes that come
// after controls: text reaches it as whole characters, malformed bytes as the replacement
// character, as libvterm shows them.
TEST(TerminalScreen, TextReachesTheScreenAsWholeCharacters)
{
    const QString replacement = QStringLiteral("\uFFFD");
    struct Case
    {
        const char *name;
        const char *bytes;
        QString text;
        int column;
    };
    const Case cases[] = {
        {"C1 controls", "ab\xc2\x99\xc2\x85" "c", "abc", 3},
        {"C1 controls first", "\xc2\x99\xc2\x99x", "x", 1},
        {"a character cut by a control", "a\xc2\rb\x99" "c", "b" + replacement + "c", 3},
        {"a character cut by an escape", "a\xe7\x95\x1b[m\x8c" "b", "a" + replacement + replacement + "b", 4},
        {"bytes that are not UTF-8", "a\xff" "b\xc0\xaf" "c", "a" + replacement + "b" + replacement + replacement + "c", 6},
        {"a high byte in a control sequence", "ab\x1b[3\xc2\x99x", "ab" + replacement + "x", 4},
        {"whole characters", "\xe7\x95\x8c\xf0\x9f\x98\x80\xc2\xa0|", QString::fromUtf8("\xe7\x95\x8c\xf0\x9f\x98\x80\xc2\xa0|"), 6},
    };
    for (const Case &c : cases) {
        for (const bool byteByByte : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byteByByte ? ", a byte at a time" : ""));
            Screen s;
            if (byteByByte) {
                for (const char *at = c.bytes; *at; ++at)
                    s.screen.write(QByteArrayView(at, 1));
            } else {
                s.write(c.bytes);
            }
            EXPECT_EQ(s.screen.lineText(0), c.text);
            EXPECT_EQ(s.screen.cursorColumn(), c.column);
        }
    }
}

// Everything the screen shows and answers, for two screens to be compared.
std::string stateOf(const TerminalScreen &screen, const QByteArray &sent)
{
    std::string state = "cursor " + std::to_string(screen.cursorRow()) + "," + std::to_string(screen.cursorColumn())
                        + " answers " + sent.toHex().toStdString() + "\n";
    std::vector<TerminalCell> cells;
    for (int row = -screen.scrollbackSize(); row < screen.rows(); ++row) {
        screen.readLine(row, cells);
        state += std::to_string(row) + (screen.lineContinues(row) ? " + " : " | ");
        for (const TerminalCell &cell : cells) {
            state += cell.text().toStdString() + char('0' + cell.width) + char('a' + cell.bold + 2 * cell.dim + 4 * cell.conceal)
                     + char('a' + int(cell.underline)) + char('a' + cell.reverse) + std::to_string(cell.foreground.index)
                     + ":" + std::to_string(int(cell.foreground.kind)) + ":" + std::to_string(cell.background.index)
                     + std::to_string(cell.foreground.red) + " ";
        }
        state += "\n";
    }
    return state;
}

// Common output goes a quicker way than the rest; both read it alike, however the writes
// split it.
TEST(TerminalScreen, ReadsOutputAlikeHoweverItIsSplit)
{
    const std::string pieces[] = {
        "plain text that runs on past the last column of the screen\r\n",
        "\x1b[31mred\x1b[0m \x1b[1;38;5;196mbold\x1b[0m \x1b[38;2;1;2;3;48;2;4;5;6mrgb\x1b[m\x1b[4:3munder\x1b[24m\r\n",
        "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xf0\x9f\x98\x80 wide \xe7\x95\x8c\xe7\x95\x8c\xe7\x95\x8c\xe7\x95\x8c\xe7\x95\x8c\r\n",
        "\x1b[2mdim\x1b[31mstill dim\x1b[22m \x1b[8mhidden\x1b[28m \x1b[1;2mboth\x1b[0m \x1b[12mfont\x1b[10m\r\n",
        "x\x1b[31my\x1b[4b \xcc\x81\x1b[2b\r\n",
        "\x1b(0\x0eqqq\x0f lines \x1b(B\r\n",
        "a\xc2\x85" "b\xff" "c\xe7\x95" "d\xc0\xaf\r\n",
        "\x1b[3;20H\x1b[32mwraps\x1b[m at the edge\x1b[1;21f\x1b[1mand\x1b[2Cthere\r\n",
        "\x1b[" + parameters(17) + "m\x1b[5;10H\x1b[Kmoved\x1b[2;3f\x1b[3Cx\x1b[2D\x1b[@\x1b[P\x1b[X\r\n",
        "\x1b[s\x1b[4;1H\x1b[7m status \x1b[0m\x1b[K\x1b[u\ttab\bback\x1b[?25l\x1b[?25h\x1b[6n\x1b[?6n\r\n",
        "\x1b]0;title\x07\x1b[2;4r\x1b[3L\x1b[2M\x1b[S\x1b[T\x1b[r\x1b" "7\x1b[31m\x1b" "8saved\r\n",
        "\x1b[?1049hfull screen\x1b[2J\x1b[?1049l\x1b[1\x7fm\x1b[3\x01m\x1b[>1m\x1b[?5m\r\n",
    };
    std::string stream;
    for (int round = 0; round < 3; ++round) {
        for (const std::string &piece : pieces)
            stream += piece;
    }
    const auto run = [&](std::size_t chunk) {
        Screen s(6, 23);
        for (std::size_t at = 0; at < stream.size(); at += chunk)
            s.screen.write(QByteArrayView(stream.data() + at, qsizetype(std::min(chunk, stream.size() - at))));
        return stateOf(s.screen, s.sent);
    };
    const std::string whole = run(stream.size());
    for (const std::size_t chunk : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(7), std::size_t(64)}) {
        SCOPED_TRACE(chunk);
        EXPECT_EQ(run(chunk), whole);
    }
}

// Lines of output in colours, one in five running on through several rows, some with wide
// characters.
QByteArray numberedLines(int from, int count)
{
    QByteArray output;
    for (int i = from; i < from + count; ++i) {
        output += "\x1b[3" + QByteArray::number(i % 8) + "mline " + QByteArray::number(i) + "\x1b[0m";
        if (i % 5 == 0)
            output += " that runs on past the last column of the screen";
        if (i % 11 == 0)
            output += " \xe7\x95\x8c\xe7\x95\x8c\xe7\x95\x8c wide";
        output += "\r\n";
    }
    return output;
}

// A row's text, whether it goes on in the next, and each cell's width and colour (but for the
// right halves of wide characters, which show nothing of theirs).
std::string rowState(const TerminalScreen &screen, int row)
{
    std::string state = screen.lineText(row).toStdString() + (screen.lineContinues(row) ? " +" : " |");
    std::vector<TerminalCell> cells;
    screen.readLine(row, cells);
    for (const TerminalCell &cell : cells)
        state += cell.width ? char('0' + cell.width) + std::to_string(cell.foreground.index) : "0";
    return state;
}

// A change of width lays out the screen and the scrollback's newest lines at once, and the rest
// of the scrollback when the screen is given time for it: the screen and a page above it are as
// a layout of everything leaves them at once, all of it once the rest is laid out, also with a
// further change and output that came meanwhile; and the older lines are as the program's text
// written at the new width makes them.
TEST(TerminalScreen, ANewWidthLaysOutTheScreenAtOnceAndTheOlderScrollbackLater)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<int, int>> sizes; // rows and columns, one after the other
    };
    const Case cases[] = {
        {"narrower", {{10, 13}}},
        {"wider", {{10, 61}}},
        {"taller and narrower", {{17, 7}}},
        {"narrower, then wider before the rest was laid out", {{10, 13}, {12, 45}}},
        {"narrower, then only lower", {{10, 13}, {6, 13}}},
    };
    const QByteArray output = numberedLines(0, 1500);
    const QByteArray meanwhile = numberedLines(1500, 30) + "$ ";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Screen later(10, 30);
        later.screen.setOlderLines(TerminalScreen::OlderLines::later);
        Screen atOnce(10, 30);
        later.write(output.constData());
        atOnce.write(output.constData());
        for (const auto &[rows, columns] : c.sizes) {
            const qint64 laidOut = later.screen.linesLaidOut();
            later.screen.resize(rows, columns);
            atOnce.screen.resize(rows, columns);
            EXPECT_LT(later.screen.linesLaidOut() - laidOut, 100);
            EXPECT_TRUE(later.screen.layoutPending());
            for (int row = -rows; row < rows; ++row)
                EXPECT_EQ(rowState(later.screen, row), rowState(atOnce.screen, row)) << row;
            EXPECT_EQ(later.screen.cursorRow(), atOnce.screen.cursorRow());
            EXPECT_EQ(later.screen.cursorColumn(), atOnce.screen.cursorColumn());
        }
        later.write(meanwhile.constData());
        atOnce.write(meanwhile.constData());
        // In the smallest slices: a run of lines at a time. The screen's lines keep their numbers.
        const qint64 firstOnScreen = later.screen.firstLineNumber() + later.screen.scrollbackSize();
        while (!later.screen.continueLayout(QDeadlineTimer(0))) {
        }
        EXPECT_FALSE(later.screen.layoutPending());
        EXPECT_EQ(later.screen.firstLineNumber() + later.screen.scrollbackSize(), firstOnScreen);
        EXPECT_EQ(stateOf(later.screen, later.sent), stateOf(atOnce.screen, atOnce.sent));
        EXPECT_EQ(later.screen.firstLineNumber(), atOnce.screen.firstLineNumber());
        const auto [rows, columns] = c.sizes.back();
        Screen written(rows, columns);
        written.write((output + meanwhile).constData());
        const int older = std::min(later.screen.scrollbackSize(), written.screen.scrollbackSize()) - 200;
        ASSERT_GT(older, 1000);
        for (int row = 0; row < older; ++row) {
            ASSERT_EQ(rowState(later.screen, row - later.screen.scrollbackSize()),
                      rowState(written.screen, row - written.screen.scrollbackSize()))
                << row;
        }
    }
}

// The main screen behind a full-screen program shows again at the width it was given meanwhile:
// its older scrollback too is laid out at once, or later where the owner asked for that.
TEST(TerminalScreen, TheMainScreenBackAtANewWidthLaysOutItsOlderScrollbackAsAsked)
{
    Screen later(10, 30);
    later.screen.setOlderLines(TerminalScreen::OlderLines::later);
    Screen atOnce(10, 30);
    for (Screen *s : {&later, &atOnce}) {
        s->write(numberedLines(0, 500).constData());
        s->write("\x1b[?1049hfull screen");
        s->screen.resize(10, 17);
        EXPECT_FALSE(s->screen.layoutPending());
        s->write("\x1b[?1049l$ ");
    }
    EXPECT_TRUE(later.screen.layoutPending());
    EXPECT_FALSE(atOnce.screen.layoutPending());
    for (int row = -10; row < 10; ++row)
        EXPECT_EQ(rowState(later.screen, row), rowState(atOnce.screen, row)) << row;
    later.screen.continueLayout(QDeadlineTimer::Forever);
    EXPECT_EQ(stateOf(later.screen, later.sent), stateOf(atOnce.screen, atOnce.sent));
}

// Where the scrollback is full, a narrower screen's rows keep it at its limit, the newest kept,
// also with output that came while the rest was laid out.
TEST(TerminalScreen, TheOlderScrollbackLaidOutLaterStaysWithinItsLimit)
{
    Screen later(10, 30);
    Screen atOnce(10, 30);
    for (Screen *s : {&later, &atOnce}) {
        s->screen.setScrollbackLimit(2000);
        s->write(numberedLines(0, 3000).constData());
    }
    later.screen.setOlderLines(TerminalScreen::OlderLines::later);
    later.screen.resize(10, 11);
    atOnce.screen.resize(10, 11);
    later.write(numberedLines(3000, 300).constData());
    atOnce.write(numberedLines(3000, 300).constData());
    later.screen.continueLayout(QDeadlineTimer::Forever);
    EXPECT_EQ(later.screen.scrollbackSize(), 2000);
    const QStringList laterRows = TerminalRows::all(later.screen);
    const QStringList atOnceRows = TerminalRows::all(atOnce.screen);
    EXPECT_EQ(laterRows.mid(laterRows.size() - 1500), atOnceRows.mid(atOnceRows.size() - 1500));
}

TEST(TerminalScreen, KeepsTheParametersLibvtermHasRoomFor)
{
    Screen s;
    // Sixteen go through; the seventeenth is dropped, the final byte kept.
    s.write(("\x1b[" + parameters(16, "31") + "mA\x1b[0m").c_str());
    s.write(("\x1b[" + parameters(16) + ";32mB").c_str());
    EXPECT_EQ(s.screen.cell(0, 0).foreground, TerminalColor::indexedColor(1));
    EXPECT_TRUE(s.screen.cell(0, 1).bold);
    EXPECT_EQ(s.screen.cell(0, 1).foreground, TerminalColor());
}

TEST(TerminalScreen, RepeatsTheLastCharacterWithItsMarks)
{
    Screen s;
    s.write("\x1b[3b");
    EXPECT_EQ(s.screen.lineText(0), "");
    EXPECT_EQ(s.screen.cursorColumn(), 0);
    s.write("x\x1b[31m\r\n\x1b[3b");
    EXPECT_EQ(s.screen.lineText(1), "xxx");
    EXPECT_EQ(s.screen.cell(1, 0).foreground, TerminalColor::indexedColor(1));
    s.write("\r\ne\xcc\x81\x1b[b");
    EXPECT_EQ(s.screen.lineText(2), QString::fromUtf8("e\xcc\x81" "e\xcc\x81"));
    // As in xterm, on past the end of the line.
    s.write("\r\n-\x1b[0b\x1b[24b");
    EXPECT_EQ(s.screen.lineText(3), QString(20, u'-'));
    EXPECT_EQ(s.screen.lineText(4), QString(6, u'-'));
}

// A count of a million screens leaves the screen and the cursor as xterm would, with a bounded
// scrollback of the repeats: as the last rows of it written out do.
TEST(TerminalScreen, AHugeRepeatEndsAsItsLastRowsWould)
{
    struct Case
    {
        const char *name;
        int rows, columns;
        const char *huge;
        std::string written;
    };
    const std::string wide = "\xe7\x95\x8c";
    const Case cases[] = {
        {"narrow characters", 3, 4, "-\x1b[999999999998b", std::string(15, '-')},
        {"a count that ends on the last column", 3, 4, "-\x1b[999999999999b", std::string(16, '-')},
        {"wide characters on an odd width", 3, 5, "\xe7\x95\x8c\x1b[999999999b", wide + wide + wide + wide + wide + wide},
        {"from the middle of a row", 3, 7, "abc\x1b[123456789b", "abc" + std::string(22, 'c')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Screen huge(c.rows, c.columns);
        huge.write(c.huge);
        Screen small(c.rows, c.columns);
        small.write(c.written.c_str());
        for (int row = 0; row < c.rows; ++row)
            EXPECT_EQ(huge.screen.lineText(row), small.screen.lineText(row)) << row;
        EXPECT_EQ(huge.screen.cursorRow(), small.screen.cursorRow());
        EXPECT_EQ(huge.screen.cursorColumn(), small.screen.cursorColumn());
        EXPECT_LE(huge.screen.scrollbackSize(), 3 * c.rows * c.columns);
        huge.write("x");
        small.write("x");
        EXPECT_EQ(huge.screen.lineText(c.rows - 1), small.screen.lineText(c.rows - 1));
    }
}

// A stream a fuzzer found: after a resize libvterm's repeat of what these scripts left never
// ended.
TEST(TerminalScreen, RepeatsAfterAResizeEnd)
{
    const QByteArray bytes("\x81 \xf0\x9f\x98\x80 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8"
                           "\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87\r\n\x1b[4h\x1b[2@\x1b[3P\x1b[2L\x1b[M\x1b[10X\x1b[20b");
    Screen s(6, 20);
    s.screen.write(bytes.first(bytes.size() / 2));
    s.screen.resize(4, 8);
    s.screen.write(bytes.sliced(bytes.size() / 2));
    s.write("\rok");
    EXPECT_TRUE(s.screen.lineText(s.screen.cursorRow()).startsWith(u"ok"));
}

TEST(TerminalScreen, AScrollRegionIsResetWhenTheScreenIsResized)
{
    // libvterm keeps a region past a smaller screen's last row and then scrolls memory of a
    // negative size: as xterm does, a resize gives the whole screen back, the cursor kept.
    Screen s(6, 20);
    s.write("\x1b[6;10r");
    s.screen.resize(4, 10);
    s.write("\x1b[?6h\x01\f1");
    s.write("\x1b[?6l\x1b[3;4Hx");
    s.screen.resize(3, 10);
    EXPECT_EQ(s.screen.cursorRow(), 2);
    EXPECT_EQ(s.screen.cursorColumn(), 4);
    s.write("\n\n\rok");
    EXPECT_EQ(s.screen.lineText(2), "ok");
}

TEST(TerminalScreen, AppliesEveryModeOfOneSequence)
{
    Screen s;
    s.write("\x1b[?1006;1000h");
    EXPECT_EQ(s.screen.mouseMode(), TerminalMouseMode::click);
    s.screen.mouseMove(1, 2, Qt::NoModifier);
    s.screen.mouseButton(1, true, Qt::NoModifier);
    EXPECT_EQ(s.take(), "\x1b[<0;3;2M");
    s.write("\x1b[?2004;;1000l");
    EXPECT_EQ(s.screen.mouseMode(), TerminalMouseMode::none);
    EXPECT_FALSE(s.screen.bracketedPaste());
    // Insert mode and line feed/new line mode, not private.
    s.write("\x1b[4;20hab\rc");
    EXPECT_EQ(s.screen.lineText(0), "cab");
    // A private marker past the start makes no sequence, in any part of it.
    s.write("\x1b[;?1049h\x1b[1;?1000h");
    EXPECT_FALSE(s.screen.alternateScreen());
    EXPECT_EQ(s.screen.mouseMode(), TerminalMouseMode::none);
}

struct KeyCase
{
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
    QByteArray expected;
    bool applicationCursor = false;
};

TEST(TerminalScreen, MapsKeysAsALinuxTerminal)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const KeyCase cases[] = {
        {"letter", Qt::Key_A, none, "a", "a"},
        {"shifted letter", Qt::Key_A, shift, "A", "A"},
        {"non-ASCII text", Qt::Key_unknown, none, "é", "\xc3\xa9"},
        {"Ctrl+A", Qt::Key_A, ctrl, "\x01", "\x01"},
        {"Ctrl+C", Qt::Key_C, ctrl, "\x03", "\x03"},
        {"Ctrl+Z", Qt::Key_Z, ctrl, "\x1a", "\x1a"},
        {"Ctrl+Space", Qt::Key_Space, ctrl, " ", QByteArray(1, '\0')},
        {"Ctrl+2", Qt::Key_2, ctrl, "2", QByteArray(1, '\0')},
        {"Ctrl+[", Qt::Key_BracketLeft, ctrl, "\x1b", "\x1b"},
        {"Ctrl+\\", Qt::Key_Backslash, ctrl, "\x1c", "\x1c"},
        {"Ctrl+]", Qt::Key_BracketRight, ctrl, "\x1d", "\x1d"},
        {"Ctrl+/", Qt::Key_Slash, ctrl, "/", "\x1f"},
        {"Ctrl+_", Qt::Key_Underscore, ctrl | shift, "_", "\x1f"},
        {"Ctrl+8", Qt::Key_8, ctrl, "8", "\x7f"},
        {"Alt+b as Meta", Qt::Key_B, alt, "b", "\x1b" "b"},
        {"Alt+Shift+B", Qt::Key_B, alt | shift, "B", "\x1b" "B"},
        {"Ctrl+Alt+A", Qt::Key_A, ctrl | alt, "\x01", "\x1b\x01"},
        {"Enter", Qt::Key_Return, none, "\r", "\r"},
        {"Shift+Enter", Qt::Key_Return, shift, "\r", "\r"},
        {"Alt+Enter", Qt::Key_Return, alt, "\r", "\x1b\r"},
        {"keypad Enter", Qt::Key_Enter, keypad, "\r", "\r"},
        {"Tab", Qt::Key_Tab, none, "\t", "\t"},
        {"Shift+Tab", Qt::Key_Backtab, shift, "", "\x1b[Z"},
        {"Backspace", Qt::Key_Backspace, none, "\x08", "\x7f"},
        {"Ctrl+Backspace", Qt::Key_Backspace, ctrl, "", "\x08"},
        {"Alt+Backspace", Qt::Key_Backspace, alt, "", "\x1b\x7f"},
        {"Escape", Qt::Key_Escape, none, "\x1b", "\x1b"},
        {"Up", Qt::Key_Up, none, "", "\x1b[A"},
        {"Up, application cursor keys", Qt::Key_Up, none, "", "\x1bOA", true},
        {"Left", Qt::Key_Left, none, "", "\x1b[D"},
        {"Ctrl+Right", Qt::Key_Right, ctrl, "", "\x1b[1;5C"},
        {"Alt+Left", Qt::Key_Left, alt, "", "\x1b[1;3D"},
        {"Shift+Up", Qt::Key_Up, shift, "", "\x1b[1;2A"},
        {"Home", Qt::Key_Home, none, "", "\x1b[H"},
        {"End", Qt::Key_End, none, "", "\x1b[F"},
        {"Insert", Qt::Key_Insert, none, "", "\x1b[2~"},
        {"Delete", Qt::Key_Delete, none, "", "\x1b[3~"},
        {"Page Up", Qt::Key_PageUp, none, "", "\x1b[5~"},
        {"Page Down", Qt::Key_PageDown, none, "", "\x1b[6~"},
        {"F1", Qt::Key_F1, none, "", "\x1bOP"},
        {"F4", Qt::Key_F4, none, "", "\x1bOS"},
        {"F5", Qt::Key_F5, none, "", "\x1b[15~"},
        {"F12", Qt::Key_F12, none, "", "\x1b[24~"},
        {"Ctrl+F5", Qt::Key_F5, ctrl, "", "\x1b[15;5~"},
        {"keypad 5", Qt::Key_5, keypad, "5", "5"},
        {"keypad plus", Qt::Key_Plus, keypad, "+", "+"},
        {"bare Shift", Qt::Key_Shift, shift, "", ""},
        {"bare Control", Qt::Key_Control, ctrl, "", ""},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        if (c.applicationCursor)
            s.write("\x1b[?1h");
        const bool handled = s.screen.pressKey(c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(handled, !c.expected.isEmpty());
        EXPECT_EQ(s.take().toHex(' '), c.expected.toHex(' '));
    }
}

TEST(TerminalScreen, AltIsPlainWhenNotMeta)
{
    Screen s;
    EXPECT_TRUE(s.screen.pressKey(Qt::Key_B, Qt::AltModifier, QStringLiteral("b"), false));
    EXPECT_EQ(s.take(), "b");
}

TEST(TerminalScreen, DamageCoversTheChangedRowsOnce)
{
    Screen s(5, 20);
    s.screen.takeDamage();
    s.write("\x1b[3;1Hx");
    const TerminalScreen::Damage damage = s.screen.takeDamage();
    EXPECT_TRUE(damage.any());
    EXPECT_LE(damage.first, 2);
    EXPECT_GE(damage.last, 2);
    EXPECT_FALSE(s.screen.takeDamage().any());
}

}
