#include "Console/Editor/CodeEditing.h"
#include "Console/Editor/CodeSyntax.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace CodeEditingTests {

using CodeEditing::Edit;
using CodeEditing::Selection;

// Texts mark the caret with "|" and a selection with "«" and "»".
struct Marked
{
    QString text;
    Selection selection;
};

// The text must hold either one caret or both selection marks. The opening mark is removed before
// the closing one is looked up, so both positions count in the clean text: "f(«ab»)" becomes
// "f(ab)" with the selection from 2 to 4.
Marked unmarked(const QString &marked)
{
    QString text = marked;
    if (const qsizetype open = text.indexOf(QStringLiteral("«")); open >= 0) {
        text.remove(open, 1);
        const qsizetype close = text.indexOf(QStringLiteral("»"));
        text.remove(close, 1);
        return {text, {open, close}};
    }
    const qsizetype caret = text.indexOf(QLatin1Char('|'));
    text.remove(caret, 1);
    return {text, {caret, caret}};
}

QString marked(QString text, Selection selection)
{
    if (selection.isEmpty())
        return text.insert(selection.start, QLatin1Char('|'));
    // The end mark goes in first; inserting at the start would push the end one place to the
    // right.
    text.insert(selection.end, QStringLiteral("»"));
    return text.insert(selection.start, QStringLiteral("«"));
}

// No edit gives back the text as it was, so a case that expects its own input passes both when the
// command declines and when its edit changes nothing.
QString applied(const Marked &before, const std::optional<Edit> &edit)
{
    if (!edit)
        return marked(before.text, before.selection);
    QString text = before.text;
    text.replace(edit->range.location, edit->range.length, edit->text);
    // The edit's selection counts in the text after the replacement, not in the one before it.
    return marked(text, edit->selection);
}

// What the view hands a command: the lines the selection touches and one on either side, the
// one after with its line feed.
struct Stretch
{
    // Where the stretch begins in the whole text; positions within the stretch are smaller by this
    // much.
    qsizetype from = 0;
    QString text;
};

// For "v\nw\nx|\ny\nz" the caret is at 5, its line starts at 4 and the line before at 2, the line
// after ends at 8, and the stretch is "w\nx\ny\n" from 2. At the first or last line there is no
// neighbour to add and the stretch stops at the text's edge.
Stretch around(const QString &text, Selection selection)
{
    // Position 0 needs its own answer: a search from -1 would begin at the text's last character.
    const auto lineStart = [&](qsizetype p) { return p <= 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), p - 1) + 1; };
    const auto lineEnd = [&](qsizetype p) {
        const qsizetype feed = text.indexOf(QLatin1Char('\n'), p);
        return feed < 0 ? text.size() : feed + 1;
    };
    const qsizetype first = lineStart(selection.start);
    // One before the line's start is the line feed that ends the previous line, so its line start
    // is that previous line's.
    const qsizetype from = first == 0 ? 0 : lineStart(first - 1);
    const qsizetype last = lineEnd(selection.end);
    const qsizetype to = last >= text.size() ? text.size() : lineEnd(last);
    return {from, text.mid(from, to - from)};
}

// The view's document holds carriage returns and paragraph separators as noncharacters.
QString standingIn(QString text)
{
    // One character replaces one, so every position stays valid and edits on both texts can be
    // compared directly.
    return text.replace(QLatin1Char('\r'), QChar(0xFDED)).replace(QChar::ParagraphSeparator, QChar(0xFDEC));
}

using Command = std::optional<Edit> (*)(QStringView text, Selection selection);

// The file name picks the grammar, and with it the characters that open a block: a colon at the
// line's end indents in "a.py" but not in "a.c".
CodeEditing::Indentation indentation(const char *file, const char *unit = "    ")
{
    return {QString::fromLatin1(unit), CodeEditing::blockOpeners(CodeSyntax::grammar(QString::fromLatin1(file)))};
}

// The flag tells the command that the closer at the caret was put there automatically, so typing
// it again steps over it.
CodeEditing::Typing cTyping(bool atAutoClosed)
{
    CodeEditing::Typing typing;
    typing.openers = CodeSyntax::grammar(QStringLiteral("a.c")).autoOpeners();
    typing.atAutoClosed = atAutoClosed;
    return typing;
}

// A command is a plain function pointer, so these lambdas capture nothing, and the wrapping in an
// optional gives them the return type the pointer asks for.
const Command newline = [](QStringView t, Selection s) { return std::optional(CodeEditing::newline(t, s, indentation("a.c"))); };
const Command newlinePython = [](QStringView t, Selection s) {
    return std::optional(CodeEditing::newline(t, s, indentation("a.py")));
};
const Command tab = [](QStringView t, Selection s) { return CodeEditing::indent(t, s, indentation("a.c")); };
const Command tabAsTab = [](QStringView t, Selection s) { return CodeEditing::indent(t, s, indentation("a.c", "\t")); };
const Command backtab = [](QStringView t, Selection s) { return CodeEditing::outdent(t, s, indentation("a.c")); };
const Command backspace = [](QStringView t, Selection s) { return CodeEditing::deleteBackward(t, s); };
const Command up = [](QStringView t, Selection s) { return CodeEditing::moveLines(t, s, true); };
const Command down = [](QStringView t, Selection s) { return CodeEditing::moveLines(t, s, false); };
const Command duplicate = [](QStringView t, Selection s) { return std::optional(CodeEditing::duplicateLines(t, s)); };
const Command comment = [](QStringView t, Selection s) {
    return CodeEditing::toggleComment(t, s, QStringLiteral("//"));
};
// The character is a template argument because a function pointer has no room to carry it.
template <char16_t c>
std::optional<Edit> typed(QStringView t, Selection s)
{
    return CodeEditing::typeCharacter(t, s, QChar(c), indentation("a.c"), cTyping(false));
}
template <char16_t c>
std::optional<Edit> typedAtAutoClosed(QStringView t, Selection s)
{
    return CodeEditing::typeCharacter(t, s, QChar(c), indentation("a.c"), cTyping(true));
}

// A line of every character a plain-text round trip turns into another: a no-break space, a line
// separator, a paragraph separator, a noncharacter and a lone carriage return.
const QString odd = QStringLiteral("\u00A0a\u2028b\u2029c\uFDEFd\re");

struct Case
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in its suite.
    const char *name;
    Command command;
    QString before;
    QString after;
};

// GoogleTest finds this by the type's namespace and prints the name in place of the raw bytes.
void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

// Every capital L becomes the odd line, so these texts must not use that letter for anything else.
QString withOdd(const char *text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('L'), odd);
}

class Commands : public ::testing::TestWithParam<Case>
{
};

TEST_P(Commands, EditTheTextAsExpected)
{
    const Case &c = GetParam();
    const Marked before = unmarked(c.before);
    const std::optional<Edit> edit = c.command(before.text, before.selection);
    EXPECT_EQ(applied(before, edit), c.after);

    // The same edit from the stretch the view hands over, shifted by where it starts.
    const Stretch stretch = around(before.text, before.selection);
    // In "lineMovesOverAnOddOne" the caret is on the third line and the stretch starts at 2, so
    // the command sees positions smaller by 2.
    std::optional<Edit> local = c.command(stretch.text, {before.selection.start - stretch.from,
                                                         before.selection.end - stretch.from});
    if (local) {
        // Range, selection and closer are all positions and must be shifted back together. When
        // the command declines there is nothing to shift, and both results must be empty.
        local->range.location += stretch.from;
        local->selection = {local->selection.start + stretch.from, local->selection.end + stretch.from};
        if (local->closer)
            *local->closer += stretch.from;
    }
    // Equality here shows that the command needs nothing beyond the neighbouring lines, which is
    // all the view hands it.
    EXPECT_EQ(local, edit) << "over the lines around the selection";

    // And from the document's text, which holds two of the odd characters as stand-ins.
    std::optional<Edit> held = c.command(standingIn(before.text), before.selection);
    std::optional<Edit> expected = edit;
    if (expected)
        expected->text = standingIn(expected->text);
    EXPECT_EQ(held, expected) << "over the text with stand-ins";
}

// After an opener the new line gets one more unit, so 2 spaces become 6. A no-break space or line
// separator behind the opener is skipped as blank, but a carriage return or paragraph separator
// counts as the line's last character and the indentation stays at 2.
INSTANTIATE_TEST_SUITE_P(
    Return, Commands,
    ::testing::Values(
        Case{"keepsIndentation", newline, "    x = 1;|", "    x = 1;\n    |"},
        Case{"braceSplitsAndIndents", newline, "    if (x) {|}", "    if (x) {\n        |\n    }"},
        Case{"pythonColonIndents", newlinePython, "    if x:|", "    if x:\n        |"},
        Case{"colonKeepsInC", newline, "    case 1:|", "    case 1:\n    |"},
        Case{"selectionIsReplaced", newline, "f(«ab»)", "f(\n    |)"},
        Case{"noBreakSpaceAfterOpenerIsBlank", newline, "  {\u00A0|", "  {\u00A0\n      |"},
        Case{"lineSeparatorAfterOpenerIsBlank", newline, "  {\u2028|", "  {\u2028\n      |"},
        Case{"carriageReturnIsTheLinesLast", newline, "  {\r|", "  {\r\n  |"},
        Case{"paragraphSeparatorIsTheLinesLast", newline, "  {\u2029|", "  {\u2029\n  |"},
        Case{"oddLineKeepsItsCharacters", newline, withOdd("  L|"), withOdd("  L\n  |")}),
    [](const auto &info) { return std::string(info.param.name); });

// Spaces fill up to the next multiple of four: column 6 gets two, column 8 gets four. Empty lines
// gain no trailing spaces, and a selection that ends right after a break leaves the next line
// alone. Outdenting a line from a bare caret selects that line.
INSTANTIATE_TEST_SUITE_P(
    Indentation, Commands,
    ::testing::Values(
        Case{"column6GetsTwo", tab, "abcdef|", "abcdef  |"},
        Case{"column8GetsFour", tab, "abcdefgh|", "abcdefgh    |"},
        Case{"tabUnitReplacesTheSelection", tabAsTab, "a«b»c", "a\t|c"},
        Case{"linesSkipEmptyOnes", tab, "«a\n\nb»", "«    a\n\n    b»"},
        Case{"selectionEndingAfterBreakTakesNoNextLine", tab, "«a\nb\n»c", "«    a\n    b»\nc"},
        Case{"lineOfACarriageReturnIsNotEmpty", tab, "«a\n\r»", "«    a\n    \r»"},
        Case{"oddLinesIndent", tab, withOdd("«x\n    L»\nz"), withOdd("«    x\n        L»\nz")},
        Case{"backtabRemovesOneTab", backtab, "\t\tx|", "«\tx»"},
        Case{"backtabRemovesFourOfSix", backtab, "      x|", "«  x»"},
        Case{"backtabWithNothingToDo", backtab, "x|", "x|"},
        Case{"backtabTakesNoNoBreakSpace", backtab, "\u00A0x|", "\u00A0x|"},
        Case{"oddLinesOutdent", backtab, withOdd("«    x\n        L»\nz"), withOdd("«x\n    L»\nz")}),
    [](const auto &info) { return std::string(info.param.name); });

// An unchanged result means the character is left to plain typing. A parenthesis pairs before a
// blank or a line feed but not before a word, so wrapping existing code by hand gets no stray
// closer. A closing brace moves back one unit, from 8 spaces to 4, when nothing but blanks stand
// before it.
INSTANTIATE_TEST_SUITE_P(
    Typing, Commands,
    ::testing::Values(
        Case{"parenBeforeSpacePairs", typed<u'('>, "| x", "(|) x"},
        Case{"parenBeforeWordIsLeft", typed<u'('>, "|x", "|x"},
        Case{"parenBeforeBreakPairs", typed<u'('>, "|\nx", "(|)\nx"},
        Case{"parenBeforeNoBreakSpacePairs", typed<u'('>, "|\u00A0x", "(|)\u00A0x"},
        Case{"parenBeforeCarriageReturnIsLeft", typed<u'('>, "|\rx", "|\rx"},
        Case{"parenBeforeParagraphSeparatorIsLeft", typed<u'('>, "|\u2029x", "|\u2029x"},
        Case{"quoteAfterLetterIsLeft", typed<u'"'>, "a|", "a|"},
        Case{"quoteAfterSpacePairs", typed<u'"'>, "a |", "a \"|\""},
        Case{"closerStepsOverAnAutomaticOne", typedAtAutoClosed<u')'>, "(|)", "()|"},
        Case{"closerBeforeATypedOneIsLeft", typed<u')'>, "(|)", "(|)"},
        Case{"closingBraceOutdents", typed<u'}'>, "x\n        |", "x\n    }|"},
        Case{"closingBraceAfterCodeIsLeft", typed<u'}'>, "  x|", "  x|"},
        Case{"selectionIsLeftToPlainTyping", typed<u'('>, "«x»", "«x»"},
        Case{"backspaceDeletesAPair", backspace, "(|)", "|"},
        Case{"backspaceDeletesQuotes", backspace, "a\"|\"", "a|"},
        Case{"backspaceOtherwiseIsPlain", backspace, "ab|", "ab|"}),
    [](const auto &info) { return std::string(info.param.name); });

// Just a line feed ends a line here, so "a\rb" is one line, already the first, and cannot move up.
// The empty line after a final line feed is no line to swap with. A duplicate leaves the caret in
// the lower copy.
INSTANTIATE_TEST_SUITE_P(
    Lines, Commands,
    ::testing::Values(
        Case{"moveUp", up, "a\nb|b\nc", "b|b\na\nc"},
        Case{"moveDown", down, "a\nb|b\nc", "a\nc\nb|b"},
        Case{"moveSelectionKeepsIt", up, "a\n«b\nc»\nd", "«b\nc»\na\nd"},
        Case{"firstLineUpDoesNothing", up, "a|\nb", "a|\nb"},
        Case{"lastLineDownDoesNothing", down, "a\nb|", "a\nb|"},
        Case{"beforeFinalEmptyLineDownDoesNothing", down, "a\nb|\n", "a\nb|\n"},
        Case{"downOverAnEmptyLine", down, "a|\n\nb", "\na|\nb"},
        Case{"carriageReturnEndsNoLine", up, "a\rb|\nc", "a\rb|\nc"},
        Case{"paragraphSeparatorEndsNoLine", down, "a|\u2029b", "a|\u2029b"},
        Case{"oddLineMovesUpWhole", up, withOdd("x\nL|\nz"), withOdd("L|\nx\nz")},
        Case{"oddLineMovesDownWhole", down, withOdd("x\nL|\nz"), withOdd("x\nz\nL|")},
        Case{"lineMovesOverAnOddOne", up, withOdd("x\nL\nz|"), withOdd("x\nz|\nL")},
        Case{"duplicate", duplicate, "a|b\nc", "ab\na|b\nc"},
        Case{"duplicateSelectionEndingAfterBreak", duplicate, "«a\n»b", "a\n«a\n»b"},
        Case{"duplicateOddLine", duplicate, withOdd("x\n  |L"), withOdd("x\n  L\n  |L")}),
    [](const auto &info) { return std::string(info.param.name); });

// The prefix goes in at the smallest indentation of the lines that are not blank, 2 in the first
// case. One line there is already commented, but the others are not, so it gets a second prefix;
// comments come off when all lines that are not blank have one.
INSTANTIATE_TEST_SUITE_P(
    Comments, Commands,
    ::testing::Values(
        Case{"atCommonIndent", comment, "«    a\n\n  b\n    // c»", "«  //   a\n\n  // b\n  //   // c»"},
        Case{"offRemovesPrefixAndOneSpace", comment, "«  // a\n  //b»", "«  a\n  b»"},
        Case{"blankLinesOnlyDoNothing", comment, "«  \n\t»", "«  \n\t»"},
        Case{"lineOfNoBreakSpacesIsBlank", comment, "«\u00A0\nx»", "«\u00A0\n// x»"},
        Case{"lineOfACarriageReturnIsNot", comment, "«\r\nx»", "«// \r\n// x»"},
        Case{"oddLineOn", comment, withOdd("x\n    L|\nz"), withOdd("x\n«    // L»\nz")},
        Case{"oddLineOff", comment, withOdd("x\n    // L|\nz"), withOdd("x\n«    L»\nz")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CodeEditing, TypingsOwnEditsJoinTheTypingAroundThem)
{
    const auto at = [](const char *text) { return unmarked(QString::fromUtf8(text)); };
    struct Expectation
    {
        const char *name;
        Command command;
        const char *before;
        bool typed;
        // Position of the automatic closer in the edited text: "a |" becomes "a (|)", with the
        // closer at 3.
        std::optional<qsizetype> closer;
    };
    // A tab character counts as typed, but spaces put in for the same key do not.
    for (const Expectation &e : {
             Expectation{"pair", typed<u'('>, "a |", true, 3},
             Expectation{"stepOver", typedAtAutoClosed<u')'>, "(|)", true, std::nullopt},
             Expectation{"tab", tabAsTab, "a|", true, std::nullopt},
             Expectation{"spaces", tab, "a|", false, std::nullopt},
             Expectation{"brace", typed<u'}'>, "    |", false, std::nullopt},
             Expectation{"newline", newline, "a|", false, std::nullopt},
             Expectation{"backspace", backspace, "(|)", false, std::nullopt},
             Expectation{"duplicate", duplicate, "a|", false, std::nullopt},
         }) {
        const Marked before = at(e.before);
        const std::optional<Edit> edit = e.command(before.text, before.selection);
        // The checks below read the edit, so an empty one has to end the test here.
        ASSERT_TRUE(edit.has_value()) << e.name;
        EXPECT_EQ(edit->typed, e.typed) << e.name;
        EXPECT_EQ(edit->closer, e.closer) << e.name;
    }
}

} // namespace CodeEditingTests
