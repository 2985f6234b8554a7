/*
 * Checks how a code view colours its text: a test loads text, pumps the event loop until the pass
 * for the view's current generation reports itself applied, then reads the colours back from the
 * text layouts. Passes finish later than the call that started them, so tests go through settle()
 * before they judge a final result, and they watch analysisDropped to see a pass overtaken by an
 * edit. The remaining tests cover slicing of long texts, the size limit, caret and undo state
 * after a load, and colours derived from a theme table.
 */
#include "ConsoleKit/ConsoleColor.h"
#include "Console/Editor/CodeSyntax.h"
#include "Console/Editor/Views/CodeView.h"
#include "TestSupport/Testing.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace CodeViewColoringTests {

const QColor keyword(200, 30, 40);

// Gives every token the same dark colour and then overrides the keyword entry, so a span equal to
// keyword can only come from a keyword token.
CodeView::Colors colors()
{
    CodeView::Colors c;
    for (const CodeSyntax::Token token : CodeSyntax::allTokens)
        c.tokens.insert(token, QColor(10, 20, 30));
    c.tokens.insert(CodeSyntax::Token::keyword, keyword);
    return c;
}

// The colours a block carries, as (start, length, colour) triples.
QList<std::tuple<int, int, QColor>> colored(const CodeView &view, int line)
{
    QList<std::tuple<int, int, QColor>> out;
    // Lines count from 1 here, while block numbers count from 0.
    const QTextBlock block = view.document()->findBlockByNumber(line - 1);
    // The colours are read from the layout's additional formats, not from the characters' own
    // formats. Those formats lie outside the document's content, which is why colouring can leave
    // the undo history and the modified flag alone.
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        out.append({range.start, range.length, range.format.foreground().color()});
    return out;
}

bool anyColor(const CodeView &view)
{
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
        if (!b.layout()->formats().isEmpty())
            return true;
    return false;
}

// Waits for the pass of the view's current text.
void settle(CodeView &view)
{
    // The spy records only signals sent after this point, so settle() must be called before the
    // awaited pass ends. The generation is read again at each poll, so the result of an overtaken
    // pass does not end the wait. A timeout here returns from settle() only, and the calling test
    // goes on with a recorded failure.
    QSignalSpy applied(&view, &CodeView::analysisApplied);
    ASSERT_TRUE(Testing::pumpUntil([&] {
        for (const auto &args : applied)
            if (args.at(0).value<quint64>() == view.generation())
                return true;
        return false;
    }));
}

struct Fixture
{
    CodeView view;
    Fixture(const char *file, const QString &text)
    {
        view.setColors(colors());
        view.setGrammar(CodeSyntax::grammar(QString::fromUtf8(file)));
        view.load(text);
    }
};

TEST(CodeColoring, loadColoursKeywordsOffTheUndoHistoryAndFindsRegions)
{
    Fixture f("a.py", QStringLiteral("x = 1\nif x:\n    return x\n"));
    settle(f.view);
    const auto line3 = colored(f.view, 3);
    ASSERT_FALSE(line3.isEmpty());
    // "    return x" has four spaces before a word of six letters, hence start 4 and length 6.
    EXPECT_EQ(line3[0], std::make_tuple(4, 6, keyword));
    EXPECT_EQ(f.view.regions().size(), 1);
    EXPECT_FALSE(f.view.document()->isUndoAvailable());
    EXPECT_FALSE(f.view.document()->isModified());
}

TEST(CodeColoring, selectedCodeKeepsItsColoursOverTheSelectionBackground)
{
    Fixture f("a.py", QStringLiteral("return return return\n"));
    CodeView::Colors c = colors();
    c.background = Qt::white;
    c.selection = QColor(0, 0, 255, 77);
    f.view.setColors(c);
    f.view.resize(400, 120);
    f.view.show();
    settle(f.view);
    QTextCursor all(f.view.document());
    // The selection takes in the line break too, which puts the caret on the empty second line and
    // outside the rows examined below.
    all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    f.view.setTextCursor(all);
    f.view.setFocus();
    const QImage image = f.view.viewport()->grab().toImage();
    // The first line only: the caret stands on the next one.
    const int lineBottom = f.view.cursorRect(QTextCursor(f.view.document()->firstBlock())).bottom();
    int keywordInk = 0;
    int otherInk = 0;
    for (int y = 0; y <= lineBottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The keyword colour 200, 30, 40 passes the first test and the other tokens' 10, 20,
            // 30 the second. The selection, blue at alpha 77 of 255 over white, comes to about
            // 178, 178, 255 and counts as neither.
            if (pixel.red() > 120 && pixel.green() < 90 && pixel.blue() < 140)
                ++keywordInk;
            else if (pixel.red() < 60 && pixel.green() < 60 && pixel.blue() < 60)
                ++otherInk;
        }
    EXPECT_GT(keywordInk, 20) << "the keywords keep their colour while selected";
    EXPECT_EQ(otherInk, 0) << "no text is drawn in another colour";
}

TEST(CodeColoring, plainTextIsNeverColouredButStillFolds)
{
    Fixture f("notes.txt", QStringLiteral("if x:\n    return {\n    }\n"));
    settle(f.view);
    EXPECT_FALSE(anyColor(f.view));
    EXPECT_EQ(f.view.regions().size(), 1);
}

TEST(CodeColoring, sizeLimitIsInclusiveAndGrowingPastItRemovesColours)
{
    const QString head = QStringLiteral("return 1;\n");
    // The head is 10 characters long, so the filler brings the text to exactly the limit; the
    // single letter inserted later makes it one too many.
    QString text = head + QString(CodeSyntax::tokenisingLimit - head.size(), QLatin1Char('a'));
    ASSERT_EQ(text.size(), CodeSyntax::tokenisingLimit);
    Fixture f("a.c", text);
    settle(f.view);
    EXPECT_FALSE(colored(f.view, 1).isEmpty());

    QTextCursor end(f.view.document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("a"));
    f.view.recolor();
    EXPECT_FALSE(anyColor(f.view)); // removed at once, before the analysis returns
    settle(f.view);
    EXPECT_FALSE(anyColor(f.view));
}

TEST(CodeColoring, aLateResultIsDroppedAndTheNextPassColoursTheNewText)
{
    Fixture f("a.c", QStringLiteral("int a;\n"));
    settle(f.view);
    // The spy has to exist before the pass starts, and the generation is noted before the edit, so
    // that the dropped signal can be matched to this very pass.
    QSignalSpy dropped(&f.view, &CodeView::analysisDropped);
    f.view.recolor(); // in the background now
    const quint64 stale = f.view.generation();
    QTextCursor start(f.view.document());
    start.insertText(QStringLiteral("return 0;\n"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return !dropped.isEmpty(); }));
    EXPECT_EQ(dropped.at(0).at(0).value<quint64>(), stale);
    settle(f.view); // the debounced pass after the edit
    ASSERT_FALSE(colored(f.view, 1).isEmpty());
    EXPECT_EQ(colored(f.view, 1)[0], std::make_tuple(0, 6, keyword));
}

TEST(CodeColoring, newColoursApplyWithoutWaitingForTheDebounce)
{
    Fixture f("a.c", QStringLiteral("int a;"));
    settle(f.view);
    CodeView::Colors next = colors();
    // Both token kinds get the new colour, so the check holds whichever of them the grammar
    // assigns to "int".
    next.tokens.insert(CodeSyntax::Token::type, QColor(1, 2, 3));
    next.tokens.insert(CodeSyntax::Token::keyword, QColor(1, 2, 3));
    f.view.setColors(next);
    settle(f.view);
    ASSERT_FALSE(colored(f.view, 1).isEmpty());
    EXPECT_EQ(std::get<2>(colored(f.view, 1)[0]), QColor(1, 2, 3));
}

TEST(CodeColoring, reloadClearsUndoAndKeepsTheCaretOrClampsIt)
{
    Fixture f("a.c", QStringLiteral("abcdef"));
    QTextCursor cursor = f.view.textCursor();
    cursor.setPosition(5);
    f.view.setTextCursor(cursor);
    // Typing at position 5 gives "abcdexf" with the caret at 6. Ten new characters leave room for
    // position 6; two clamp it to 2.
    QTest::keyClick(&f.view, 'x');
    ASSERT_TRUE(f.view.document()->isUndoAvailable());
    f.view.load(QStringLiteral("0123456789"));
    EXPECT_FALSE(f.view.document()->isUndoAvailable());
    EXPECT_EQ(f.view.textCursor().position(), 6);
    f.view.load(QStringLiteral("ab"));
    EXPECT_EQ(f.view.textCursor().position(), 2);
}

// Lines enough for several slices of colouring, each starting with a keyword.
QString manyLines()
{
    QString text;
    for (int i = 0; i < CodeView::colorSliceBlocks * 4; ++i)
        text += QStringLiteral("return %1;\n").arg(i);
    return text;
}

// Returns an invalid colour for a line without spans, which equals no real colour, so a line not
// yet reached fails the comparison.
QColor keywordColor(const CodeView &view, int line)
{
    const auto spans = colored(view, line);
    return spans.isEmpty() ? QColor() : std::get<2>(spans[0]);
}

TEST(CodeColoring, slicesColourEveryLineWhereverTheViewIsScrolled)
{
    Fixture f("a.c", manyLines());
    f.view.resize(600, 400);
    f.view.show();
    settle(f.view);
    // The text ends in a line break, so the last block is empty and has no keyword to check.
    const int lines = f.view.document()->blockCount() - 1;
    for (int line = 1; line <= lines; ++line)
        ASSERT_EQ(keywordColor(f.view, line), keyword) << line;

    // Scrolled to the middle: the lines there are coloured first, the rest still follow.
    f.view.verticalScrollBar()->setValue(lines / 2);
    CodeView::Colors next = colors();
    next.tokens.insert(CodeSyntax::Token::keyword, QColor(1, 2, 3));
    f.view.setColors(next);
    const int middle = f.view.cursorForPosition(QPoint(0, 0)).block().blockNumber() + 1;
    // The top visible line must lie beyond the first slice, or colouring from the top down would
    // reach it just as early.
    ASSERT_GT(middle, CodeView::colorSliceBlocks);
    ASSERT_TRUE(Testing::pumpUntil([&] { return keywordColor(f.view, middle) == QColor(1, 2, 3); }));
    settle(f.view);
    for (int line = 1; line <= lines; ++line)
        ASSERT_EQ(keywordColor(f.view, line), QColor(1, 2, 3)) << line;
}

TEST(CodeColoring, anEditDropsTheRestOfAPassStillColouring)
{
    Fixture f("a.c", manyLines());
    f.view.resize(600, 400);
    f.view.show();
    settle(f.view);
    const int last = f.view.document()->blockCount() - 1;
    CodeView::Colors next = colors();
    next.tokens.insert(CodeSyntax::Token::keyword, QColor(1, 2, 3));
    QSignalSpy dropped(&f.view, &CodeView::analysisDropped);
    QSignalSpy applied(&f.view, &CodeView::analysisApplied);
    f.view.setColors(next);
    const quint64 stale = f.view.generation();
    // Stops the pump as soon as the first line has changed, which leaves the pass part way
    // through; the two assertions after it confirm that state before the edit is made.
    ASSERT_TRUE(Testing::pumpUntil([&] { return keywordColor(f.view, 1) == QColor(1, 2, 3); }));
    // The first lines have the new colours, the last ones not yet.
    ASSERT_TRUE(applied.isEmpty());
    ASSERT_EQ(keywordColor(f.view, last), keyword);

    QTextCursor start(f.view.document());
    start.insertText(QStringLiteral("int x;\n"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return !dropped.isEmpty(); }));
    EXPECT_EQ(dropped.at(0).at(0).value<quint64>(), stale);
    EXPECT_TRUE(applied.isEmpty());
    // The pass after the edit colours the new text, to its last line.
    settle(f.view);
    EXPECT_EQ(keywordColor(f.view, 2), QColor(1, 2, 3));
    EXPECT_EQ(keywordColor(f.view, last + 1), QColor(1, 2, 3));
}

TEST(CodeColoring, themeColoursFollowTheTableAndThePalette)
{
    const QMap<QString, QString> values{{"bg-primary", "#101010"},   {"text-primary", "#eeeeee"},
                                        {"text-muted", "#202020"},   {"accent-primary", "#3366ff"},
                                        {"success", "#00ff00"},      {"info", "#0000ff"},
                                        {"error", "#ff0000"}};
    const CodeView::Colors dark = CodeView::Colors::fromTheme(values, QColor(255, 255, 255), false);
    const CodeView::Colors light = CodeView::Colors::fromTheme(values, QColor(255, 255, 255), true);
    EXPECT_EQ(dark.text, QColor(0xee, 0xee, 0xee));
    // rgb() leaves out the alpha, so the accent colour and its transparency are checked
    // separately.
    EXPECT_EQ(dark.selection.rgb(), QColor(0x33, 0x66, 0xff).rgb());
    EXPECT_NEAR(dark.selection.alphaF(), 0.3, 0.01);
    EXPECT_NEAR(dark.currentLine.alphaF(), 0.05, 0.01);
    EXPECT_NEAR(light.currentLine.alphaF(), 0.09, 0.01);
    // The muted colour is made readable on the background.
    const auto contrast = [](const QColor &a, const QColor &b) {
        const auto c = [](const QColor &q) {
            return ConsoleColor{q.redF(), q.greenF(), q.blueF(), 1};
        };
        return ConsoleColor::contrast(c(a), c(b));
    };
    // #202020 on #101010 is nearly invisible, so a ratio of 3 is reached only if the muted colour
    // is adjusted rather than copied from the table.
    EXPECT_GE(contrast(dark.rulerNumber, dark.background), 3);
    EXPECT_EQ(dark.added, QColor(0, 255, 0));
    EXPECT_EQ(dark.deleted, QColor(255, 0, 0));
}

} // namespace CodeViewColoringTests
