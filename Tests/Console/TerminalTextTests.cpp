#include "Console/TerminalText.h"

#include <gtest/gtest.h>

namespace TerminalTextTests {

TEST(TerminalTextTests, EscapeSequencesAreDroppedAndEverythingElseStays)
{
    const QString esc = QStringLiteral("\x1b");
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

}
