/*
 * Drives folding in a CodeView and checks which lines stay visible: folding at the caret, through
 * the console's command interface, through the ruler's accessibility actions, by clicks on chips
 * and on the ruler, and through edits that shift or open folds. Each test builds a Fixture, which
 * shows a view and loads its text, then acts on it and compares the visible lines, the fold ranges
 * or the caret. The view keeps its folds from one step to the next, so the steps within a test
 * build on each other, while separate tests share nothing but the constant sample text.
 */
#include "Console/Editor/CodeSyntax.h"
#include "Console/Editor/Views/CodeView.h"
#include "Console/Editor/Views/LineNumberRuler.h"
#include "Console/Root/ConsoleEditor.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QScrollBar>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace CodeViewFoldingTests {

using CodeSyntax::TextRange;

const QString nested = QStringLiteral("void f() {\n"     // 1
                                      "    if (x) {\n"   // 2
                                      "        y();\n"   // 3
                                      "    }\n"          // 4
                                      "}\n"              // 5
                                      "int z;");         // 6

struct Fixture
{
    CodeView view;

    // The file name serves to pick the grammar, and with it how fold regions are found: the
    // default gives C++ braces, "a.py" Python indentation.
    explicit Fixture(const QString &text, const char *file = "a.cpp")
    {
        // Puts the pointer at a fixed place before the view appears, so that hovering does not
        // depend on where an earlier test left it.
        QCursor::setPos(1000, 1000);
        view.resize(500, 300);
        view.show();
        view.setGrammar(CodeSyntax::grammar(QString::fromUtf8(file)));
        view.load(text);
    }
    void caret(qsizetype position)
    {
        QTextCursor cursor = view.textCursor();
        cursor.setPosition(int(position));
        view.setTextCursor(cursor);
    }
    qsizetype caret() const { return view.textCursor().position(); }
    qsizetype lineEnd(int line) const
    {
        const QTextBlock block = view.document()->findBlockByNumber(line - 1);
        return block.position() + block.length() - 1;
    }
    // The 1-based numbers of the lines shown.
    QList<int> visibleLines() const
    {
        QList<int> lines;
        // Folded lines remain blocks of the document and are merely invisible, so the walk covers
        // the whole document and keeps the original numbering, gaps included.
        for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
            if (b.isVisible())
                lines.append(b.blockNumber() + 1);
        return lines;
    }
};

TEST(CodeFolding, foldAtCaretGoesOutwardAndUnfoldOpensTheOuterFirst)
{
    Fixture f(nested);
    f.caret(nested.indexOf(QStringLiteral("y()")));
    f.view.foldAtCaret();
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 2, 4, 5, 6}));
    // The caret was at 32, inside the text now hidden, so it moves to the end of the header, 23.
    EXPECT_EQ(f.caret(), f.lineEnd(2));

    f.view.foldAtCaret();
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 5, 6}));
    EXPECT_EQ(f.caret(), f.lineEnd(1));
    // The inner fold lies inside the outer one: one stretch.
    ASSERT_EQ(f.view.foldedStretches().size(), 1);
    // The outer fold runs from 10 to 42 and so hides the newlines at 10, 23 and 36. The one at 42
    // stays, as it separates the header from the closing brace's line.
    EXPECT_EQ(f.view.foldedStretches()[0].newlines, 3);

    f.view.unfoldAtCaret();
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(f.view.folds().size(), 1);
}

TEST(CodeFolding, foldAllReplacesChosenFoldsAndUnfoldAllClearsThemThroughTheConsoleSeam)
{
    Fixture f(nested);
    // The view is used through its CodeFolding base here, so the commands take the route of
    // apply() instead of the view's own methods.
    CodeFolding &folding = f.view;
    f.caret(nested.indexOf(QStringLiteral("y()")));
    folding.apply(CodeFold::fold);
    folding.apply(CodeFold::foldAll);
    // Two folds, not three: the inner block folded by hand is not counted again when everything is
    // folded.
    EXPECT_EQ(f.view.folds().size(), 2);
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 5, 6}));
    folding.apply(CodeFold::unfoldAll);
    EXPECT_TRUE(f.view.folds().isEmpty());
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 2, 3, 4, 5, 6}));
}

TEST(CodeFolding, theFoldCommandsAreNamedAccessibleActions)
{
    Fixture f(nested);
    QAccessibleInterface *ruler = QAccessible::queryAccessibleInterface(f.view.ruler());
    ASSERT_NE(ruler, nullptr);
    QAccessibleActionInterface *actions = ruler->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QStringList names = actions->actionNames();
    for (const char *name : {"Fold", "Unfold", "Fold All", "Unfold All"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.contains(QString::fromLatin1(name)));
        // The names double as the text shown to the user, so a translated or renamed label fails
        // here.
        EXPECT_EQ(actions->localizedActionName(QString::fromLatin1(name)), QString::fromLatin1(name));
    }
    EXPECT_EQ(actions->keyBindingsForAction(QStringLiteral("Fold All")), QStringList{QStringLiteral("Ctrl+Alt+Shift+[")});

    f.caret(nested.indexOf(QStringLiteral("y()")));
    actions->doAction(QStringLiteral("Fold"));
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 2, 4, 5, 6}));
    actions->doAction(QStringLiteral("Fold All"));
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 5, 6}));
    actions->doAction(QStringLiteral("Unfold"));
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 2, 4, 5, 6}));
    actions->doAction(QStringLiteral("Unfold All"));
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 2, 3, 4, 5, 6}));
}

TEST(CodeFolding, sameFoldsAgainChangeNothing)
{
    Fixture f(nested);
    f.view.foldAll();
    // The spy starts after foldAll(), so that it counts just the signals of the repeated
    // setFolds().
    QSignalSpy changed(&f.view, &CodeView::foldsChanged);
    f.view.setFolds(f.view.folds());
    EXPECT_EQ(changed.count(), 0);
}

TEST(CodeFolding, editsKeepShiftOrOpenFolds)
{
    Fixture f(nested);
    f.caret(nested.indexOf(QStringLiteral("y()")));
    f.view.foldAtCaret(); // inner block, caret at its header end
    const TextRange fold = f.view.folds().value(0);

    // Typing at the header end, before the chip, keeps the fold and moves it.
    QTest::keyClick(&f.view, 'a');
    ASSERT_EQ(f.view.folds().size(), 1);
    // The character goes in at 23, exactly where the fold begins, so the fold moves to 24 with its
    // length unchanged instead of swallowing the new text.
    EXPECT_EQ(f.view.folds()[0], (TextRange{fold.location + 1, fold.length}));
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 2, 4, 5, 6}));

    // Typing right after the hidden text opens it.
    f.caret(f.view.folds()[0].end());
    QTest::keyClick(&f.view, 'b');
    EXPECT_TRUE(f.view.folds().isEmpty());
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 2, 3, 4, 5, 6}));
}

TEST(CodeFolding, deletingAcrossAFoldOpensIt)
{
    Fixture f(nested);
    f.view.foldAll();
    QTextCursor cursor(f.view.document());
    cursor.setPosition(int(nested.indexOf(QStringLiteral("y()"))));
    cursor.setPosition(int(nested.indexOf(QStringLiteral("int"))), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    EXPECT_TRUE(f.view.folds().isEmpty());
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 2, 3}));
}

TEST(CodeFolding, rightArrowIntoTheChipOpensAndShiftSelectionTakesTheHiddenTextWhole)
{
    Fixture f(nested);
    f.caret(f.lineEnd(1));
    f.view.foldAtCaret(); // the outer block
    ASSERT_EQ(f.caret(), f.lineEnd(1));
    const TextRange hidden = f.view.folds().value(0);

    // The selection steps over the hidden lines onto the next shown line.
    QTest::keyClick(&f.view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(f.view.textCursor().selectionStart(), hidden.location);
    EXPECT_EQ(f.view.textCursor().selectionEnd(), hidden.end() + 1);
    EXPECT_EQ(f.view.folds().size(), 1);
    // A selection dragged into hidden text takes it whole.
    f.caret(0);
    QTextCursor drag(f.view.document());
    drag.setPosition(0);
    // Position 15 is inside the hidden range 10 to 42. The selection must grow to 42, or copying
    // or deleting would act on a part the user cannot see.
    drag.setPosition(int(hidden.location + 5), QTextCursor::KeepAnchor);
    f.view.setTextCursor(drag);
    EXPECT_EQ(f.view.textCursor().selectionEnd(), hidden.end());
    EXPECT_EQ(f.view.folds().size(), 1);

    // A plain caret at the header's end again: without Shift, the same key opens the fold instead
    // of stepping over it.
    f.caret(f.lineEnd(1));
    QTest::keyClick(&f.view, Qt::Key_Right);
    EXPECT_TRUE(f.view.folds().isEmpty());
}

TEST(CodeFolding, clickingTheChipOpensEveryOverlappingFold)
{
    Fixture f(nested);
    f.view.foldAll();
    const auto chips = f.view.visibleChips();
    // Both folds are closed, but the inner one lies within the outer one's hidden text, so a
    // single chip stands for the two and one click must open both.
    ASSERT_EQ(chips.size(), 1);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, chips[0].second.center().toPoint());
    EXPECT_TRUE(f.view.folds().isEmpty());
}

TEST(CodeFolding, chipsAreOnlyThoseOfTheLinesOnScreen)
{
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("if x%1:\n    y\n").arg(i);
    Fixture f(text, "a.py");
    f.view.foldAll();
    ASSERT_EQ(f.view.folds().size(), 2000);
    const auto top = f.view.visibleChips();
    ASSERT_FALSE(top.isEmpty());
    // Far below the 2000 folds: the chips must come from the lines on screen, not from a walk over
    // all folds.
    EXPECT_LT(top.size(), 100);
    EXPECT_EQ(top.front().first.location, f.lineEnd(1));
    for (const auto &[range, chip] : top)
        EXPECT_TRUE(QRectF(f.view.viewport()->rect()).intersects(chip.adjusted(-2, -2, 2, 2)));
    f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->maximum());
    const auto bottom = f.view.visibleChips();
    ASSERT_FALSE(bottom.isEmpty());
    EXPECT_EQ(bottom.back().first.location, f.lineEnd(3999));
    for (const auto &[range, chip] : bottom)
        EXPECT_TRUE(QRectF(f.view.viewport()->rect()).intersects(chip.adjusted(-2, -2, 2, 2)));
}

TEST(CodeFolding, longTextsFoldIndentedBlocksButNotBareBraces)
{
    QString text = QStringLiteral("void f()\n{\nint a;\n}\nif x:\n    y\n");
    // Grows the text just past the limit for tokenising. The filler lines are not indented, so
    // they add no region of their own.
    while (text.size() <= CodeSyntax::tokenisingLimit)
        text += QStringLiteral("int a;\n");
    Fixture f(text);
    f.view.foldAll();
    ASSERT_EQ(f.view.folds().size(), 1);
    EXPECT_EQ(f.view.folds()[0].location, f.lineEnd(5));
}

TEST(CodeFolding, rulerFoldColumnTogglesAndSkipsHiddenNumbers)
{
    Fixture f(nested);
    LineNumberRuler *ruler = f.view.ruler();
    const QTextBlock header = f.view.document()->findBlockByNumber(1);
    const int y = f.view.cursorRect(QTextCursor(header)).center().y();
    const QPoint inFoldColumn(ruler->width() - 10, y);
    QTest::mouseClick(ruler, Qt::LeftButton, {}, inFoldColumn);
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 2, 4, 5, 6}));
    QTest::mouseClick(ruler, Qt::LeftButton, {}, inFoldColumn);
    EXPECT_EQ(f.visibleLines(), (QList<int>{1, 2, 3, 4, 5, 6}));
    // Outside the fold column, or beside a line without a region, nothing happens.
    QTest::mouseClick(ruler, Qt::LeftButton, {}, QPoint(2, y));
    const int last = f.view.cursorRect(QTextCursor(f.view.document()->lastBlock())).center().y();
    QTest::mouseClick(ruler, Qt::LeftButton, {}, QPoint(ruler->width() - 10, last));
    EXPECT_TRUE(f.view.folds().isEmpty());
}

TEST(CodeFolding, rulerWidensAtTheThousandthLine)
{
    Fixture f(QStringLiteral("x"));
    const int three = f.view.ruler()->width();
    f.view.load(QString(998, QLatin1Char('\n')));
    EXPECT_EQ(f.view.document()->blockCount(), 999);
    EXPECT_EQ(f.view.ruler()->width(), three);
    QTest::keyClick(&f.view, Qt::Key_Return);
    EXPECT_GT(f.view.ruler()->width(), three);
}

} // namespace CodeViewFoldingTests
