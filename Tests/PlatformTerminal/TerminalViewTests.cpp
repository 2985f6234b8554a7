/*
 * Drives a shown terminal view from outside and checks what it sends, draws, selects and copies.
 * Input comes as synthetic key, mouse and wheel events; output comes either from a real shell
 * child or straight through feed(), which needs no process. Child output and painting arrive
 * through the event loop, so tests poll with Testing::pumpUntil before they read the screen or a
 * grabbed image. Cells are turned into pixels through cellSize(), which keeps the checks
 * independent of the font's measures. The clipboard is shared by the tests that copy or paste, so
 * each sets or fills it itself.
 */
#include "Platform/Terminal/Views/TerminalView.h"

#include "PlatformTerminal/TerminalRows.h"
#include "TestSupport/Testing.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace TerminalViewTests {

// Records everything the view sends to its child, and still sends it.
class RecordingView : public TerminalView
{
public:
    // One entry for each call, so that a test can check how the bytes were divided as well as what
    // they were.
    QList<QByteArray> sends;
    QByteArray received;

    // The call to the base class is what lets a child answer: without it cat would get no keys and
    // a shell's read would not end.
    void send(QByteArrayView bytes) override
    {
        sends.append(bytes.toByteArray());
        TerminalView::send(bytes);
    }
    QByteArray sent() const { return sends.join(); }

protected:
    // Output may come in pieces of any size, so it is gathered and searched as a whole.
    void dataReceived(const QByteArray &bytes) override { received += bytes; }
};

// A fixed environment, so that the scripts find stty, cat and sleep and run in a UTF-8 locale
// whatever the test runner's own settings are.
QMap<QString, QString> environment()
{
    return {{QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")},
            {QStringLiteral("TERM"), QStringLiteral("xterm-256color")},
            {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}};
}

// The script reaches sh as one argument and is parsed there, so text spliced into it between
// single quotes must not contain one.
TerminalProcessSpec shell(const QString &script)
{
    TerminalProcessSpec spec;
    spec.program = QStringLiteral("/bin/sh");
    spec.arguments = {QStringLiteral("-c"), script};
    spec.environment = environment();
    return spec;
}

// The size is set before the window is shown, so a child started afterwards begins with the final
// rows and columns. A failed assertion here returns from this helper only; the test that called it
// goes on.
void showView(TerminalView &view, QSize size = QSize(640, 320))
{
    // Puts the pointer at a fixed place first, so that a test does not depend on where it happened
    // to be.
    QCursor::setPos(1000, 1000);
    view.resize(size);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
}

// Aiming at the middle keeps the rounded point inside the cell even when cells have fractional
// sizes. With cells of 8 by 16, row 2 and column 4 give (36, 40).
QPoint centreOf(const TerminalView &view, int row, int column)
{
    const QSizeF cell = view.cellSize();
    return QPointF((column + 0.5) * cell.width(), (row + 0.5) * cell.height()).toPoint();
}

// A drag of the left button from one cell to another.
void drag(TerminalView &view, int fromRow, int fromColumn, int toRow, int toColumn,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The cells at both ends belong to the selection: a drag from column 0 to column 7 takes eight
    // characters.
    QTest::mousePress(&view, Qt::LeftButton, modifiers, centreOf(view, fromRow, fromColumn));
    QTest::mouseMove(&view, centreOf(view, toRow, toColumn));
    QTest::mouseRelease(&view, Qt::LeftButton, modifiers, centreOf(view, toRow, toColumn));
}

// Looks for a part of the row, so it can turn true before the whole row has arrived; tests wait
// for the last thing printed.
bool screenShows(const TerminalView &view, int row, const QString &text)
{
    return view.screen().lineText(row).contains(text);
}

TEST(TerminalView, DrawsWhatARealChildPrintsInItsColoursAndWideCharacters)
{
    RecordingView view;
    showView(view);
    // Four blanks on a coloured background fill columns 0 to 3, the block is at 4, the wide
    // character at 6 and 7 and the bar at 8. The sleep keeps the child alive while the image is
    // examined.
    view.startProcess(shell(QStringLiteral("printf '\\033[48;2;200;30;40m    \\033[0m\\033[38;5;46m\\342\\226\\210\\033[0m "
                                           "\\347\\225\\214|'; sleep 100")));
    // The bar is printed last, so once it is on the screen everything before it is too. Painting
    // is a separate step, which the next wait covers.
    ASSERT_TRUE(Testing::pumpUntil([&] { return screenShows(view, 0, QStringLiteral("|")); }));
    ASSERT_TRUE(Testing::pumpUntil([&] {
        const QImage image = view.grab().toImage();
        return image.pixelColor(centreOf(view, 0, 1)) == QColor(200, 30, 40);
    }));
    const QImage image = view.grab().toImage();
    const QSizeF cell = view.cellSize();
    // A full block in colour 46 of the cube (0, 255, 0).
    EXPECT_EQ(image.pixelColor(centreOf(view, 0, 4)), QColor(0, 255, 0));
    // The wide character at column 6 draws into column 7 as well.
    const auto inkIn = [&](int column) {
        int ink = 0;
        for (int y = 0; y < int(cell.height()); ++y) {
            // Leaves out a pixel at either side, so that a neighbour's smoothed edge does not
            // count as ink of this cell.
            for (int x = int(column * cell.width()) + 1; x < int((column + 1) * cell.width()) - 1; ++x) {
                if (image.pixelColor(x, y) != view.colors().background)
                    ++ink;
            }
        }
        return ink;
    };
    EXPECT_GT(inkIn(6), 0);
    EXPECT_GT(inkIn(7), 0);
    // Nothing was written at column 12, which shows that the count is zero for an empty cell.
    EXPECT_EQ(inkIn(12), 0);
    // The child would sleep on, so it is closed here, and its end is awaited because it is noticed
    // through the event loop.
    view.closeProcess();
    ASSERT_TRUE(Testing::pumpUntil([&] { return !view.isProcessRunning(); }));
}

// Runs of one look share a pen; each still gets its own colour, in every face, and a paint
// sets its first run's colour whatever the last paint ended with.
TEST(TerminalView, EachRunIsDrawnInItsOwnColourFromPaintToPaint)
{
    TerminalView view;
    showView(view);
    const TerminalColors colors = view.colors();
    // Underlined, so that each run draws a line of exactly its pen's colour.
    view.feed("\x1b[4mMMMM\x1b[31mMMMM\x1b[3;32mMMMM\x1b[23;39mMMMM\x1b[0m");
    // Searches four cells, one run, for a pixel of exactly this colour. It grabs the view anew on
    // each call, so every check is also another paint.
    const auto shows = [&](int from, const QColor &color) {
        const QImage image = view.grab().toImage();
        const QSizeF cell = view.cellSize();
        for (int y = 0; y < int(cell.height()); ++y) {
            for (int x = int(from * cell.width()); x < int((from + 4) * cell.width()); ++x) {
                if (image.pixelColor(x, y) == color)
                    return true;
            }
        }
        return false;
    };
    // The last run, at columns 12 to 15, goes back to the default colour and is upright again; the
    // runs before it start at 0, 4 and 8.
    ASSERT_TRUE(Testing::pumpUntil([&] { return shows(12, colors.foreground); }));
    EXPECT_TRUE(shows(0, colors.foreground));
    EXPECT_TRUE(shows(4, colors.ansi[1]));
    // A pen left over from the run before would underline these cells in that run's colour.
    EXPECT_FALSE(shows(4, colors.foreground));
    EXPECT_TRUE(shows(8, colors.ansi[2]));
    EXPECT_FALSE(shows(8, colors.ansi[1]));
}

TEST(TerminalView, TheChildSeesTheSizeOfTheView)
{
    RecordingView view;
    showView(view);
    // stty prints the rows and then the columns. The read holds the second stty back until Return
    // is sent, which happens after the resize.
    view.startProcess(shell(QStringLiteral("stty size; read line; stty size; sleep 100")));
    const QByteArray first = QByteArray::number(view.rows()) + ' ' + QByteArray::number(view.columns());
    ASSERT_TRUE(Testing::pumpUntil([&] { return view.received.contains(first); }));
    // Half the width and five more rows, so that both numbers differ from the first pair.
    view.resize(view.width() / 2, view.height() + 5 * int(view.cellSize().height()));
    ASSERT_TRUE(Testing::pumpUntil([&] { return view.rows() > 0 && view.width() < 640; }));
    const QByteArray second = QByteArray::number(view.rows()) + ' ' + QByteArray::number(view.columns());
    EXPECT_NE(first, second);
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_TRUE(Testing::pumpUntil([&] { return view.received.contains(second); })) << view.received.constData();
}

TEST(TerminalView, KeysGoThroughTheOneSendPathAndEcho)
{
    RecordingView view;
    showView(view);
    view.startProcess(shell(QStringLiteral("cat")));
    QTest::keyClicks(&view, QStringLiteral("hi"));
    QTest::keyClick(&view, Qt::Key_Return);
    // The terminal echoes the typed "hi" on row 0; the copy on row 1 comes from cat, which proves
    // that the bytes made the whole round trip.
    ASSERT_TRUE(Testing::pumpUntil([&] { return screenShows(view, 1, QStringLiteral("hi")); }));
    EXPECT_EQ(view.screen().lineText(0), "hi");
    QTest::keyClick(&view, Qt::Key_Up);
    QTest::keyClick(&view, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(&view, Qt::Key_Tab);
    QTest::keyClick(&view, Qt::Key_D, Qt::ControlModifier);
    // The literal is split before the "b" because b is a hexadecimal digit and would otherwise be
    // read as part of the escape.
    EXPECT_EQ(view.sent(), "hi\r\x1b[A\x1b" "b\t\x04");
    // The first Control+D only hands cat the characters still pending; the second, on an empty
    // line, gives it a read of zero bytes, and it exits.
    QTest::keyClick(&view, Qt::Key_D, Qt::ControlModifier); // the line was not empty
    ASSERT_TRUE(Testing::pumpUntil([&] { return !view.isProcessRunning(); }));
}

TEST(TerminalView, PastesBracketedWhenTheProgramAsks)
{
    RecordingView view;
    showView(view);
    view.feed("\x1b[?2004h");
    EXPECT_TRUE(view.bracketedPasteMode());
    view.paste(QStringLiteral("ls\nx"));
    // The markers go out as sends of their own around the text, and the newline becomes the
    // carriage return that the Return key would send.
    EXPECT_EQ(view.sends, (QList<QByteArray>{"\x1b[200~", "ls\rx", "\x1b[201~"}));
    view.sends.clear();
    QApplication::clipboard()->setText(QStringLiteral("from clipboard"));
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view.sent(), "\x1b[200~from clipboard\x1b[201~");
}

TEST(TerminalView, SelectsWithTheMouseAndCopies)
{
    RecordingView view;
    showView(view);
    view.feed("hello world\r\nsecond line\r\n\xe7\x95\x8c wide");
    // Ends on column 5 of the second row, the "d" of "second", which is included.
    drag(view, 0, 0, 1, 5);
    EXPECT_EQ(view.selectedText(), "hello world\nsecond");
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "hello world\nsecond");
    EXPECT_TRUE(view.sends.isEmpty()); // the copy key is not sent

    QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, centreOf(view, 0, 8));
    EXPECT_EQ(view.selectedText(), "world");
    // The wide character takes columns 0 and 1 and the space column 2, so column 5 is the "d": six
    // columns, but five characters.
    drag(view, 2, 0, 2, 5);
    EXPECT_EQ(view.selectedText(), QString::fromUtf8("\xe7\x95\x8c wid"));
}

// Copying a selection whose lines have left the scrollback copies nothing: the clipboard keeps
// what it had.
TEST(TerminalView, ASelectionWhoseLinesAreGoneLeavesTheClipboardAsItWas)
{
    RecordingView view;
    showView(view);
    view.feed("old text");
    drag(view, 0, 0, 0, 7);
    ASSERT_EQ(view.selectedText(), "old text");
    // The cursor is on row 0, so all but one of these newlines only move it down to the last row.
    // The final one scrolls by a single line, just enough to push the selected text out.
    view.feed(QByteArray(view.rows(), '\n'));
    EXPECT_EQ(view.selectedText(), "old text"); // in the scrollback now
    view.clearScrollback();
    EXPECT_FALSE(view.hasSelection());
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

// After a change of width the view lays out the rest of its scrollback between its other work,
// and then shows what a screen laid out at once shows; a selection is made of lines laid out.
TEST(TerminalView, LaysOutTheRestOfItsScrollbackAfterANewWidth)
{
    RecordingView view;
    showView(view);
    QByteArray output;
    // Every third line is long, so a change of width wraps some lines and leaves others alone.
    for (int i = 0; i < 3000; ++i)
        output += "line " + QByteArray::number(i) + (i % 3 ? "" : " that runs on past the last column of a narrow window") + "\r\n";
    view.feed(output);
    // The reference screen gets the same bytes and the same sizes, so the two can be compared row
    // by row.
    TerminalScreen atOnce(view.rows(), view.columns());
    atOnce.write(output);
    const int columns = view.columns();
    view.resize(view.width() / 2, view.height());
    // The new width shows before the scrollback has been laid out for it, so both conditions are
    // needed before the rows are compared.
    ASSERT_TRUE(Testing::pumpUntil([&] { return view.columns() != columns && !view.screen().layoutPending(); }));
    atOnce.resize(view.rows(), view.columns());
    EXPECT_EQ(TerminalRows::all(view.screen()), TerminalRows::all(atOnce));

    view.resize(view.width() * 2, view.height());
    // Waits for the width alone, so layout may still be pending when selectAll() is called; that
    // call has to finish it, as the check after it shows.
    ASSERT_TRUE(Testing::pumpUntil([&] { return view.columns() == columns; }));
    atOnce.resize(view.rows(), view.columns());
    view.selectAll();
    EXPECT_FALSE(view.screen().layoutPending());
    TerminalSelection all;
    all.selectAll(atOnce);
    EXPECT_EQ(view.selectedText(), all.text(atOnce));
}

TEST(TerminalView, ReportsTheMouseToAProgramThatAsksUnlessShiftIsHeld)
{
    RecordingView view;
    showView(view);
    // Mode 1000 asks for reports of presses and releases, and mode 1006 for their SGR form, which
    // ends in M for a press and m for a release.
    view.feed("\x1b[?1000h\x1b[?1006h");
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, centreOf(view, 2, 4));
    // Reports count from one and give the column first, so row 2 and column 4 become 5;3.
    EXPECT_EQ(view.sent(), "\x1b[<0;5;3M\x1b[<0;5;3m");
    EXPECT_FALSE(view.hasSelection());
    view.sends.clear();
    view.feed("abcdef");
    // Shift keeps the drag for the view: the program's mouse modes are still on, yet nothing is
    // sent and the text is selected.
    drag(view, 0, 1, 0, 3, Qt::ShiftModifier);
    EXPECT_TRUE(view.sends.isEmpty());
    EXPECT_EQ(view.selectedText(), "bcd");
}

TEST(TerminalView, ScrollbackHoldsItsPlaceWhileOutputArrivesAndAKeyReturns)
{
    RecordingView view;
    showView(view);
    QByteArray lines;
    for (int i = 1; i <= 100; ++i)
        lines += "line " + QByteArray::number(i) + "\r\n";
    view.feed(lines);
    const int rows = view.rows();
    // An angle of 120 is one notch of an ordinary wheel, which moves the view by three lines.
    QWheelEvent up(centreOf(view, 1, 1), view.mapToGlobal(centreOf(view, 1, 1)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &up);
    EXPECT_EQ(view.scrollOffset(), 3);
    // Scrolled back by 3, the view has row -3 of the screen at its top.
    const int topRow = -view.scrollOffset();
    const QString top = view.screen().lineText(topRow);
    view.feed("more 1\r\nmore 2\r\n");
    // Each new line pushes the text one row up, so the offset must grow from 3 to 5 for the same
    // line to stay at the top.
    EXPECT_EQ(view.scrollOffset(), 5);
    EXPECT_EQ(view.screen().lineText(-view.scrollOffset()), top);
    EXPECT_EQ(view.screen().lineText(rows - 1 - view.scrollOffset()), view.screen().lineText(rows - 1 - 5));
    QTest::keyClick(&view, Qt::Key_A);
    EXPECT_EQ(view.scrollOffset(), 0);
}

// Delivers one event to the view directly, so that a test spells out the whole sequence of a
// multiple click itself. For a release the left button is the one that changed, but it is no
// longer among those held.
void sendMouse(TerminalView &view, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

TEST(TerminalView, ATripleClickSelectsTheLine)
{
    RecordingView view;
    showView(view);
    view.feed("one two three\r\nnext");
    const QPoint at = centreOf(view, 0, 4);
    // A double click arrives as press, release, double click, release, and selects the word first.
    sendMouse(view, QEvent::MouseButtonPress, at);
    sendMouse(view, QEvent::MouseButtonRelease, at);
    sendMouse(view, QEvent::MouseButtonDblClick, at);
    sendMouse(view, QEvent::MouseButtonRelease, at);
    EXPECT_EQ(view.selectedText(), "two");
    // No event type exists for a third click: it is an ordinary press, which the view has to tell
    // apart by its following a double click at the same place.
    sendMouse(view, QEvent::MouseButtonPress, at);
    sendMouse(view, QEvent::MouseButtonRelease, at);
    EXPECT_EQ(view.selectedText(), "one two three");
}

TEST(TerminalView, EachWheelNotchIsOnePressReport)
{
    RecordingView view;
    showView(view);
    view.feed("\x1b[?1006;1000h");
    // An angle of -240 is two notches downwards in a single event, which must come out as two
    // reports. Button 65 is the wheel going down, and row 1 and column 2 become 3;2.
    QWheelEvent down(centreOf(view, 1, 2), view.mapToGlobal(centreOf(view, 1, 2)), QPoint(), QPoint(0, -240),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &down);
    EXPECT_EQ(view.sent(), "\x1b[<65;3;2M\x1b[<65;3;2M");
}

TEST(TerminalView, AFullScreenProgramClearsTheSelection)
{
    RecordingView view;
    showView(view);
    view.feed("some text");
    view.selectAll();
    ASSERT_TRUE(view.hasSelection());
    // This sequence switches to the alternate screen, where the lines that were selected are no
    // longer shown.
    view.feed("\x1b[?1049h");
    EXPECT_FALSE(view.hasSelection());
}

TEST(TerminalView, ReverseScreenShowsTheColoursSwapped)
{
    RecordingView view;
    showView(view);
    view.feed("\x1b[?5hab\x1b[7mc");
    // The cells keep only their own attribute. Reversing the screen is left to the drawing, so "a"
    // is not marked as reversed while "c" is.
    EXPECT_FALSE(view.screen().cell(0, 0).reverse);
    EXPECT_TRUE(view.screen().cell(0, 2).reverse);
    // An empty cell far from the text shows the swapped background.
    ASSERT_TRUE(Testing::pumpUntil([&] {
        return view.grab().toImage().pixelColor(centreOf(view, 3, 3)) == view.colors().foreground;
    }));
    const QImage image = view.grab().toImage();
    // A reversed cell on a reversed screen is drawn plain.
    EXPECT_EQ(image.pixelColor(QPointF(2.5 * view.cellSize().width(), 1).toPoint()), view.colors().background);
}

// Right-to-left and joining scripts keep to the grid: a bar after them is drawn at its column.
TEST(TerminalView, EveryCellIsDrawnAtItsOwnColumn)
{
    RecordingView view;
    showView(view);
    view.feed("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d      |\r\n"                      // Hebrew
              "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85      |\r\n"                      // Arabic
              "\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87      |"); // Devanagari
    ASSERT_TRUE(Testing::pumpUntil([&] { return !view.grab().toImage().isNull(); }));
    const QImage image = view.grab().toImage();
    const QSizeF cell = view.cellSize();
    const auto inkIn = [&](int row, int column) {
        int ink = 0;
        for (int y = int(row * cell.height()) + 1; y < int((row + 1) * cell.height()) - 1; ++y) {
            for (int x = int(column * cell.width()) + 1; x < int((column + 1) * cell.width()) - 1; ++x) {
                if (image.pixelColor(x, y) != view.colors().background)
                    ++ink;
            }
        }
        return ink;
    };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        int bar = 0;
        // The bar's column is taken from the screen and not counted from the text, since combining
        // marks need not take a cell of their own. In the Hebrew row, four letters and six spaces
        // put it at 10.
        while (bar < view.columns() && view.screen().cell(row, bar).characters[0] != U'|')
            ++bar;
        // Stops before the pixels are read if the row has no bar, as the column would then lie
        // outside the grid.
        ASSERT_LT(bar, view.columns());
        EXPECT_GT(inkIn(row, bar), 0) << "the bar at its column";
        // The two cells before the bar are blanks. Text drawn wider than its cells, or a bar drawn
        // too far left, would leave ink there.
        EXPECT_EQ(inkIn(row, bar - 1), 0);
        EXPECT_EQ(inkIn(row, bar - 2), 0);
    }
}

TEST(TerminalView, BlinkingTextComesAndGoes)
{
    RecordingView view;
    showView(view);
    view.feed("\x1b[5mB\x1b[0m S");
    const QSizeF cell = view.cellSize();
    // Grabs a fresh image on each call, because the answer changes with the phase of the blinking.
    const auto inkIn = [&](int column) {
        const QImage image = view.grab().toImage();
        int ink = 0;
        for (int y = 1; y < int(cell.height()) - 1; ++y)
            for (int x = int(column * cell.width()) + 1; x < int((column + 1) * cell.width()) - 1; ++x)
                ink += image.pixelColor(x, y) != view.colors().background;
        return ink;
    };
    // Waits for lit, dark and lit again in turn, so it does not matter in which phase the blinking
    // starts.
    ASSERT_TRUE(Testing::pumpUntil([&] { return inkIn(0) > 0; }));
    ASSERT_TRUE(Testing::pumpUntil([&] { return inkIn(0) == 0; })) << "the blinking cell goes dark";
    // Checked right after the dark phase was seen, to show that only the blinking cell went dark.
    EXPECT_GT(inkIn(2), 0) << "the steady one stays";
    ASSERT_TRUE(Testing::pumpUntil([&] { return inkIn(0) > 0; })) << "and comes back";
}

TEST(TerminalView, DimTextIsLighterAndConcealedTextShowsOnlyItsBackground)
{
    RecordingView view;
    showView(view);
    view.feed("M \x1b[2mM\x1b[0m \x1b[8;41mM\x1b[0m \x1b[1;2mM\x1b[0m\r\n");
    // The line break at the end takes the cursor to row 1, so that it is not drawn over the cells
    // measured on row 0.
    ASSERT_TRUE(Testing::pumpUntil([&] { return view.screen().cursorRow() == 1; }));
    const QSizeF cell = view.cellSize();
    const QColor background = view.colors().background;
    const QColor foreground = view.colors().foreground;
    // The colours drawn inside a cell, and the one farthest from the background.
    const auto strongest = [&](const QImage &image, int column) {
        // Smoothed edges blend the text colour with the background, so the pixel farthest from the
        // background stands for the full colour of the text. An empty cell gives the background
        // itself.
        QColor found = background;
        int farthest = 0;
        for (int y = 1; y < int(cell.height()) - 1; ++y) {
            for (int x = int(column * cell.width()) + 1; x < int((column + 1) * cell.width()) - 1; ++x) {
                const QColor c = image.pixelColor(x, y);
                // The distance is the sum of the differences in the three channels.
                const int distance = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                                     + std::abs(c.blue() - background.blue());
                if (distance > farthest) {
                    farthest = distance;
                    found = c;
                }
            }
        }
        return found;
    };
    ASSERT_TRUE(Testing::pumpUntil([&] { return strongest(view.grab().toImage(), 0) == foreground; }));
    const QImage image = view.grab().toImage();
    // Dim text is expected at the mean of the two colours in each channel: 200 on 20 would give
    // 110.
    const QColor halfway((foreground.red() + background.red()) / 2, (foreground.green() + background.green()) / 2,
                         (foreground.blue() + background.blue()) / 2);
    // Column 2 is dim and column 6 is bold and dim; both must come out the same.
    for (const int column : {2, 6}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(strongest(image, column), halfway) << "dim, bold or not";
    }
    // Concealed: its background all over the cell, and nothing else.
    const QColor red = image.pixelColor(QPointF(4 * cell.width() + 1, 1).toPoint());
    EXPECT_NE(red, background);
    int ink = 0;
    for (int y = 0; y < int(cell.height()); ++y)
        for (int x = int(4 * cell.width()) + 1; x < int(5 * cell.width()) - 1; ++x)
            ink += image.pixelColor(x, y) != red;
    EXPECT_EQ(ink, 0);
    // Concealing affects the drawing alone: the letter stays in the screen's text.
    EXPECT_EQ(view.screen().lineText(0), "M M M M");
}

TEST(TerminalView, CopiesALineTheProgramWroteAcrossRowsAsOneLine)
{
    RecordingView view;
    showView(view);
    const int columns = view.columns();
    // A link longer than a row, with a space at the wrap, then a line break and one more line.
    QString link = QStringLiteral("https://example.com/");
    // Fills all but the last column, so that the space appended next lands in it and the wrap
    // falls right after it. With 80 columns, that is 79 characters, the space, and then 43 more on
    // the second row.
    while (link.size() < columns - 1)
        link += u'a';
    link += QStringLiteral(" ?q=") + QString(columns / 2, u'b');
    view.startProcess(shell(QStringLiteral("stty -echo; printf '%s\\nnext\\n' '") + link + QStringLiteral("'; sleep 100")));
    // Finding "next" on row 2 also shows that the link takes exactly two rows.
    ASSERT_TRUE(Testing::pumpUntil([&] { return screenShows(view, 2, QStringLiteral("next")); }));
    // Row 0 runs on into row 1 because it wrapped, while row 1 ends in a real line break. This is
    // what decides where the copied text gets a newline.
    ASSERT_TRUE(view.screen().lineContinues(0));
    ASSERT_FALSE(view.screen().lineContinues(1));
    // Covers three rows, yet the copy has one newline, and the space in the last column of row 0
    // is kept.
    drag(view, 0, 0, 2, 3);
    EXPECT_EQ(view.selectedText(), link + QStringLiteral("\nnext"));
    // A third click takes the whole line, from either of its rows.
    const QPoint at = centreOf(view, 1, 2);
    sendMouse(view, QEvent::MouseButtonPress, at);
    sendMouse(view, QEvent::MouseButtonRelease, at);
    sendMouse(view, QEvent::MouseButtonDblClick, at);
    sendMouse(view, QEvent::MouseButtonRelease, at);
    sendMouse(view, QEvent::MouseButtonPress, at);
    sendMouse(view, QEvent::MouseButtonRelease, at);
    EXPECT_EQ(view.selectedText(), link);
    view.closeProcess();
    ASSERT_TRUE(Testing::pumpUntil([&] { return !view.isProcessRunning(); }));
}

TEST(TerminalView, ANarrowerWindowCutsNoTextAndTheProgramGoesOnAfterIt)
{
    RecordingView view;
    showView(view);
    const QString line = QStringLiteral("0123456789 the long line a program wrote, wider than half of the view");
    // The prompt ends without a newline, so the cursor waits right behind it. The read holds back
    // " and more" until the view has been narrowed and widened again.
    view.startProcess(shell(QStringLiteral("stty -echo; printf '%s\\n$ typed' '") + line
                            + QStringLiteral("'; read answer; printf ' and more'; sleep 100")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return screenShows(view, 1, QStringLiteral("$ typed")); }));
    const int columns = view.columns();
    view.resize(view.width() / 3, view.height());
    ASSERT_TRUE(Testing::pumpUntil([&] { return view.columns() < columns; }));
    QString joined;
    // Joins the rows that run on into the next one, so the last row of the line is left out. That
    // is why only the first two rows' worth of text is compared: at 26 columns, 52 of the 69
    // characters.
    for (int row = 0; view.screen().lineContinues(row); ++row)
        joined += view.screen().lineText(row, 0, view.columns() - 1, true);
    EXPECT_TRUE(joined.startsWith(line.left(view.columns() * 2)));
    // The width showView() gave, so that the columns return to their first number and the line
    // fits one row again.
    view.resize(640, view.height());
    ASSERT_TRUE(Testing::pumpUntil([&] { return view.columns() == columns; }));
    EXPECT_EQ(view.screen().lineText(0), line);
    EXPECT_EQ(view.screen().lineText(1), QStringLiteral("$ typed"));
    // Lets the program go on. Its output must follow the prompt on row 1, which holds only if the
    // cursor was carried along through both layouts.
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_TRUE(Testing::pumpUntil([&] { return screenShows(view, 1, QStringLiteral("more")); }));
    EXPECT_EQ(view.screen().lineText(1), QStringLiteral("$ typed and more"));
    view.closeProcess();
    ASSERT_TRUE(Testing::pumpUntil([&] { return !view.isProcessRunning(); }));
}

}
