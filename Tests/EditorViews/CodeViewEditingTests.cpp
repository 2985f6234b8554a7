/*
 * Checks what keys do to text and caret in a code view, mostly through tables of cases with a text
 * before, a list of keys and a text after. put() turns a marked text into a loaded document with a
 * caret or selection, press() sends the keys, and shown() writes the result back in the same
 * marks, so one string comparison covers both text and selection. The grammar is set from a file
 * name before the text is loaded. Single tests after the tables cover undo steps, read-only views,
 * bracket pairs, the status position and remembered automatic closers.
 */
#include "Console/Editor/CodeAnalysis.h"
#include "Console/Editor/CodeSyntax.h"
#include "Console/Editor/Views/CodeView.h"

#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace CodeViewEditingTests {

// Texts mark the caret with "|" and a selection with "«" and "»".
void put(CodeView &view, const QString &marked)
{
    QString text = marked;
    qsizetype anchor = -1;
    qsizetype position = -1;
    if (const qsizetype open = text.indexOf(QStringLiteral("«")); open >= 0) {
        text.remove(open, 1);
        // The opening mark is already gone, so this index is valid in the unmarked text: "f(«ab»)"
        // gives 2 and 4, the bounds of "ab". A text without « must hold a |, or no caret position
        // is found.
        const qsizetype close = text.indexOf(QStringLiteral("»"));
        text.remove(close, 1);
        anchor = open;
        position = close;
    } else {
        position = text.indexOf(QLatin1Char('|'));
        text.remove(position, 1);
        anchor = position;
    }
    view.load(text);
    QTextCursor cursor(view.document());
    cursor.setPosition(int(anchor));
    // The anchor goes to the opening mark and the caret to the closing one, so marked selections
    // run forwards.
    cursor.setPosition(int(position), QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
}

QString shown(const CodeView &view)
{
    QString text = view.toPlainText();
    const QTextCursor cursor = view.textCursor();
    if (!cursor.hasSelection())
        return text.insert(cursor.position(), QLatin1Char('|'));
    // The end mark goes in first, because inserting at the start would shift the end by one. The
    // marks show the range only, not which end holds the caret.
    text.insert(cursor.selectionEnd(), QStringLiteral("»"));
    return text.insert(cursor.selectionStart(), QStringLiteral("«"));
}

// A key code of 0 means that text is to be typed; otherwise the code and modifiers are sent as one
// key press.
struct Key
{
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
};
Key typed(const char *text) { return {0, Qt::NoModifier, QString::fromUtf8(text)}; }
const Key returnKey{Qt::Key_Return, Qt::NoModifier, {}};
const Key tab{Qt::Key_Tab, Qt::NoModifier, {}};
const Key backtab{Qt::Key_Backtab, Qt::ShiftModifier, {}};
const Key backspace{Qt::Key_Backspace, Qt::NoModifier, {}};
const Key altUp{Qt::Key_Up, Qt::AltModifier, {}};
const Key altDown{Qt::Key_Down, Qt::AltModifier, {}};
const Key comment{Qt::Key_Slash, Qt::ControlModifier, {}};
const Key duplicate{Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, {}};

void press(CodeView &view, const Key &key)
{
    if (key.key == 0) {
        // Characters are sent one by one as Latin-1, so typed texts must stay within that range.
        // Each press sees the state left by the one before, which is what typing over an automatic
        // closer needs.
        for (const QChar c : key.text)
            QTest::keyClick(&view, c.toLatin1());
        return;
    }
    QTest::keyClick(&view, Qt::Key(key.key), key.modifiers);
}

struct Case
{
    const char *name;
    const char *file;
    const char *before;
    QList<Key> keys;
    const char *after;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

class Keys : public ::testing::TestWithParam<Case>
{
};

TEST_P(Keys, turnTheTextIntoTheExpectedOne)
{
    const Case &c = GetParam();
    CodeView view;
    view.setGrammar(CodeSyntax::grammar(QString::fromUtf8(c.file)));
    put(view, QString::fromUtf8(c.before));
    // Comments and literals come from the analysis the fold commands also use.
    view.analyzed(CodeAnalysis::of(view.toPlainText(), view.grammar()));
    for (const Key &key : c.keys)
        press(view, key);
    EXPECT_EQ(shown(view), QString::fromUtf8(c.after));
}

// A new line copies the indentation of the old one as it stands and adds four spaces after an
// opener, so a tab is followed by spaces. The closer moves to a line of its own only when Return
// is pressed without a selection. A colon indents in Python but not in JavaScript.
INSTANTIATE_TEST_SUITE_P(
    Return, Keys,
    ::testing::Values(
        Case{"braceSplitsAndIndents", "a.c", "    if (x) {|}", {returnKey}, "    if (x) {\n        |\n    }"},
        Case{"keepsIndentation", "a.c", "    x = 1;|", {returnKey}, "    x = 1;\n    |"},
        Case{"pythonColonIndents", "a.py", "    if x:|", {returnKey}, "    if x:\n        |"},
        Case{"javascriptColonKeeps", "a.js", "    case 1:|", {returnKey}, "    case 1:\n    |"},
        Case{"selectionIsReplacedWithoutSplit", "a.c", "f(«ab»)", {returnKey}, "f(\n    |)"},
        Case{"tabIndentedLineKeepsItsTab", "a.c", "\tif (x) {|}", {returnKey}, "\tif (x) {\n\t    |\n\t}"}),
    [](const auto &info) { return std::string(info.param.name); });

// Without a selection, Tab fills up to the next multiple of four: column 6 gets two spaces, column
// 8 four. With one, the non-empty lines get four at their start. Backtab takes one tab or up to
// four spaces, and a caret turns into a selection of the line only if something was removed.
INSTANTIATE_TEST_SUITE_P(
    Tab, Keys,
    ::testing::Values(
        Case{"column6GetsTwo", "a.c", "abcdef|", {tab}, "abcdef  |"},
        Case{"column8GetsFour", "a.c", "abcdefgh|", {tab}, "abcdefgh    |"},
        Case{"blockSkipsEmptyLines", "a.c", "«a\n\nb»", {tab}, "«    a\n\n    b»"},
        Case{"selectionEndingAfterBreakTakesNoNextLine", "a.c", "«a\nb\n»c", {tab}, "«    a\n    b»\nc"},
        Case{"backtabRemovesOneTab", "a.c", "\t\tx|", {backtab}, "«\tx»"},
        Case{"backtabRemovesFourOfSix", "a.c", "      x|", {backtab}, "«  x»"},
        Case{"backtabRemovesTwoOfTwo", "a.c", "  x|", {backtab}, "«x»"},
        Case{"backtabWithNothingToDoKeepsCaret", "a.c", "x|", {backtab}, "x|"}),
    [](const auto &info) { return std::string(info.param.name); });

// Whether an opener gets its closer depends on the next character, for quotes also on the previous
// one, and on not standing in a comment. Only a closer the view inserted itself is typed over; one
// loaded with the text gets a second beside it. Backspace makes no such distinction and deletes an
// empty pair from either source.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Keys,
    ::testing::Values(
        Case{"parenBeforeWordIsAlone", "a.c", "|x", {typed("(")}, "(|x"},
        Case{"parenBeforeSpacePairs", "a.c", "| x", {typed("(")}, "(|) x"},
        Case{"parenBeforeBreakPairs", "a.c", "|\nx", {typed("(")}, "(|)\nx"},
        Case{"parenBeforeCloserPairs", "a.c", "|)", {typed("(")}, "(|))"},
        Case{"parenAtEndPairs", "a.c", "|", {typed("(")}, "(|)"},
        Case{"quoteAfterLetterIsAlone", "a.c", "a|", {typed("\"")}, "a\"|"},
        Case{"quoteAfterDigitIsAlone", "a.c", "1|", {typed("\"")}, "1\"|"},
        Case{"quoteAfterUnderscoreIsAlone", "a.c", "_|", {typed("\"")}, "_\"|"},
        Case{"quoteAfterSpacePairs", "a.c", "a |", {typed("\"")}, "a \"|\""},
        Case{"closerTypesOverItsAutomaticOne", "a.c", "|", {typed("(x)")}, "(x)|"},
        Case{"closerBeforeUserCloserInserts", "a.c", "|)", {typed(")")}, ")|)"},
        Case{"noPairInsideComment", "a.c", "// note |", {typed("{")}, "// note {|"},
        Case{"closingBraceOutdents", "a.c", "        |", {typed("}")}, "    }|"},
        Case{"backspaceDeletesTypedPair", "a.c", "(|)", {backspace}, "|"},
        Case{"backspaceDeletesAutomaticPair", "a.c", "x|", {typed(" ["), backspace}, "x |"},
        Case{"backspaceOtherwiseDeletesOne", "a.c", "ab|", {backspace}, "a|"}),
    [](const auto &info) { return std::string(info.param.name); });

// Commenting puts the prefix at the smallest indentation of the non-empty lines: with 4, 2 and 4
// spaces that is column 2. A line already commented gets a second prefix when others in the
// selection are not. Uncommenting takes off the prefix and at most one space after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, Keys,
    ::testing::Values(
        Case{"moveUp", "a.c", "a\nb|b\nc", {altUp}, "b|b\na\nc"},
        Case{"moveDown", "a.c", "a\nb|b\nc", {altDown}, "a\nc\nb|b"},
        Case{"moveSelectionKeepsIt", "a.c", "a\n«b\nc»\nd", {altUp}, "«b\nc»\na\nd"},
        Case{"firstLineUpDoesNothing", "a.c", "a|\nb", {altUp}, "a|\nb"},
        Case{"lastLineDownDoesNothing", "a.c", "a\nb|", {altDown}, "a\nb|"},
        Case{"beforeFinalEmptyLineDownDoesNothing", "a.c", "a\nb|\n", {altDown}, "a\nb|\n"},
        Case{"downOverAnEmptyLine", "a.c", "x\na|\n\nb", {altDown}, "x\n\na|\nb"},
        Case{"duplicate", "a.c", "a|b\nc", {duplicate}, "ab\na|b\nc"},
        Case{"duplicateSelectionEndingAfterBreak", "a.c", "«a\n»b", {duplicate}, "a\n«a\n»b"},
        Case{"commentAtCommonIndent", "a.c", "«    a\n\n  b\n    // c»", {comment},
             "«  //   a\n\n  // b\n  //   // c»"},
        Case{"uncommentRemovesPrefixAndOneSpace", "a.c", "«  // a\n  //b»", {comment}, "«  a\n  b»"},
        Case{"pythonCommentPrefix", "a.py", "x = 1|", {comment}, "«# x = 1»"},
        Case{"noPrefixLeavesTextAlone", "notes.txt", "a b|", {comment}, "a b|"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CodeViewEditing, lineCommandIsOneUndoStep)
{
    CodeView view;
    view.setGrammar(CodeSyntax::grammar(QStringLiteral("a.c")));
    put(view, QStringLiteral("«a\nb»\nc"));
    press(view, comment);
    // Moves both lines, since the comment command leaves them selected. The two undos below must
    // then take back the move and the commenting separately, each as a whole.
    press(view, altDown);
    ASSERT_EQ(view.toPlainText(), QStringLiteral("c\n// a\n// b"));
    view.undo();
    EXPECT_EQ(view.toPlainText(), QStringLiteral("// a\n// b\nc"));
    view.undo();
    EXPECT_EQ(view.toPlainText(), QStringLiteral("a\nb\nc"));
    EXPECT_FALSE(view.document()->isUndoAvailable()); // the load is no undo step
}

TEST(CodeViewEditing, readOnlyViewRefusesCommandsButFollowsTheCaret)
{
    CodeView view;
    view.setGrammar(CodeSyntax::grammar(QStringLiteral("a.c")));
    put(view, QStringLiteral("a\nb|c"));
    view.setReadOnly(true);
    for (const Key &key : {altUp, duplicate, comment, tab, returnKey, typed("(")})
        press(view, key);
    EXPECT_EQ(view.toPlainText(), QStringLiteral("a\nbc"));
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(1);
    view.setTextCursor(cursor);
    // Position 1 lies just after the "a", which is column 2 when columns count from 1.
    EXPECT_EQ(view.status(), (CodeView::Status{.line = 1, .column = 2, .selected = 0}));
}

TEST(CodeViewEditing, bracketPairAndCurrentLineOnlyWithoutSelection)
{
    CodeView view;
    view.resize(400, 200);
    view.show();
    view.setGrammar(CodeSyntax::grammar(QStringLiteral("a.c")));
    put(view, QStringLiteral("f(a, \")\")|;\nx"));
    view.analyzed(CodeAnalysis::of(view.toPlainText(), view.grammar()));
    // The ")" inside the string is skipped.
    QList<qsizetype> pair = view.bracketPair();
    // Sorted so that the check does not depend on which bracket is listed first. The opener is at
    // offset 1, the string's ")" at 6 and the matching one at 8.
    std::sort(pair.begin(), pair.end());
    EXPECT_EQ(pair, (QList<qsizetype>{1, 8}));
    EXPECT_TRUE(view.currentLineRect().has_value());
    ASSERT_EQ(view.extraSelections().size(), 2);
    put(view, QStringLiteral("«f(a)»;"));
    EXPECT_TRUE(view.bracketPair().isEmpty());
    EXPECT_FALSE(view.currentLineRect().has_value());
}

TEST(CodeViewEditing, statusColumnCountsUtf16Units)
{
    CodeView view;
    put(view, QStringLiteral("x\n\U0001F600|y"));
    // The emoji takes two UTF-16 units, at offsets 2 and 3, so the caret stands at 4, which is
    // column 3 of a line starting at 2.
    EXPECT_EQ(view.status(), (CodeView::Status{.line = 2, .column = 3, .selected = 0}));
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
    EXPECT_EQ(view.status(), (CodeView::Status{.line = 1, .column = 1, .selected = 4}));
}

TEST(CodeViewEditing, autoClosedIsForgottenWhenTheCaretLeavesTheLine)
{
    CodeView view;
    view.setGrammar(CodeSyntax::grammar(QStringLiteral("a.c")));
    put(view, QStringLiteral("a\n|"));
    press(view, typed("("));
    // The "(" lands at offset 2 and its automatic closer at 3, which is the offset remembered.
    EXPECT_EQ(view.autoClosed(), (QList<qsizetype>{3}));
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(0);
    view.setTextCursor(cursor);
    EXPECT_TRUE(view.autoClosed().isEmpty());
    cursor.setPosition(3);
    view.setTextCursor(cursor);
    // The caret is back before the closer, but it no longer counts as automatic, so the typed ")"
    // is inserted instead of stepping over it.
    press(view, typed(")"));
    EXPECT_EQ(shown(view), QStringLiteral("a\n()|)"));
}

} // namespace CodeViewEditingTests
