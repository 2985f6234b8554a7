/*
 * Checks how escape sequences are found in terminal text and taken out of it, with two tables over
 * the same kinds of input. stripEscapes returns the text that is left, while escapeEnd takes code
 * points and the index of an escape and returns the index just past its sequence. Other control
 * characters are not sequences and have to stay.
 */
#include "Console/State/TerminalText.h"

#include <gtest/gtest.h>

namespace TerminalTextTests {

TEST(TerminalTextTests, EscapeSequencesAreDroppedAndEverythingElseStays)
{
    const QString esc = QStringLiteral("\x1b");
    // An escape inside a title does not end it unless a backslash follows, so in the row with
    // escape and b the text up to BEL goes. An escape before ( takes just those two characters,
    // which leaves the B.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("a") + esc + QStringLiteral("[31mb"), QStringLiteral("ab")},
        {esc + QStringLiteral("]0;my title\x07prompt"), QStringLiteral("prompt")},
        {esc + QStringLiteral("]8;;https://example.com") + esc + QStringLiteral("\\text") + esc + QStringLiteral("]8;;") + esc +
             QStringLiteral("\\"),
         QStringLiteral("text")},
        {QStringLiteral("x") + esc + QStringLiteral("]2;a") + esc + QStringLiteral("b\x07y"), QStringLiteral("xy")},
        {QStringLiteral("x") + esc + QStringLiteral("[12"), QStringLiteral("x")},
        {QStringLiteral("x") + esc + QStringLiteral("]no end"), QStringLiteral("x")},
        {esc + QStringLiteral("(B"), QStringLiteral("B")},
        {esc + QStringLiteral("OAz"), QStringLiteral("z")},
        {QStringLiteral("z") + esc + QStringLiteral("O"), QStringLiteral("z")},
        {QStringLiteral("end") + esc, QStringLiteral("end")},
        {QString(), QString()},
        {QStringLiteral("cr\r bel\x07 bs\b c1\u009b ok \U0001F600"), QStringLiteral("cr\r bel\x07 bs\b c1\u009b ok \U0001F600")},
        {esc + QStringLiteral("[\U0001F600m") + QStringLiteral("after"), QStringLiteral("after")},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(TerminalText::stripEscapes(text), expected) << text.toStdString();
}

TEST(TerminalTextTests, EscapeEndIsPastTheSequenceOrAtTheEndOfTheText)
{
    // Positions count code points, not UTF-16 units: in the last row escape, bracket, emoji and m
    // make 4, not 5. A sequence that is cut off ends at the text's length.
    const struct
    {
        QString text;
        qsizetype at;
        qsizetype end;
    } cases[] = {
        {QStringLiteral("a\x1b[31mb"), 1, 6},
        {QStringLiteral("\x1b]0;t\x07p"), 0, 6},
        {QStringLiteral("\x1b]8;;u\x1b\\x"), 0, 8},
        {QStringLiteral("\x1b]2;a\x1b" "b\x07y"), 0, 8},
        {QStringLiteral("x\x1b[12"), 1, 5},
        {QStringLiteral("\x1b]no end"), 0, 8},
        {QStringLiteral("\x1b(B"), 0, 2},
        {QStringLiteral("\x1bOAz"), 0, 3},
        {QStringLiteral("z\x1bO"), 1, 3},
        {QStringLiteral("end\x1b"), 3, 4},
        {QStringLiteral("\x1b[\U0001F600m!"), 0, 4},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TerminalText::escapeEnd(c.text.toUcs4(), c.at), c.end) << c.text.toStdString();
}

}
