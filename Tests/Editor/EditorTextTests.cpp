#include "Console/Editor/EditorText.h"

#include <gtest/gtest.h>

namespace EditorTextTests {

TEST(EditorText, LineStarts)
{
    const QString three = QStringLiteral("a\nb\nc");
    struct Case { int line; qsizetype start; };
    for (const Case &c : {Case{-3, 0}, Case{0, 0}, Case{1, 0}, Case{2, 2}, Case{3, 4}, Case{4, 5}, Case{99, 5}})
        EXPECT_EQ(EditorText::location(three, c.line), c.start) << c.line;
    EXPECT_EQ(EditorText::location(QString(), 2), 0);
}

TEST(EditorText, LineNumbers)
{
    const QString text = QStringLiteral("ab\ncd\r\ne\rf\n");
    struct Case { qsizetype at; int line; };
    for (const Case &c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{6, 2}, Case{7, 3}, Case{10, 3},
                          Case{11, 4}, Case{500, 4}})
        EXPECT_EQ(EditorText::lineNumber(text, c.at), c.line) << c.at;
    // Carriage returns alone never start a line.
    EXPECT_EQ(EditorText::lineNumber(QStringLiteral("a\rb\rc\r"), 6), 1);
    // Counting on from a known pair; a target before it gives its line.
    EXPECT_EQ(EditorText::lineNumber(text, 11, 3, 2), 4);
    EXPECT_EQ(EditorText::lineNumber(text, 1, 7, 3), 3);
}

TEST(EditorText, CountsAcrossChunks)
{
    // Line feeds on both sides of the buffer's edges are each counted once.
    QString text;
    for (int i = 0; i < 3 * int(EditorText::chunk); ++i)
        text += (i % 7 == 6) ? QChar(u'\n') : QChar(u'x');
    const int feeds = int(text.count(u'\n'));
    EXPECT_EQ(EditorText::lineNumber(text, text.size()), feeds + 1);
    const qsizetype last = text.lastIndexOf(u'\n') + 1;
    EXPECT_EQ(EditorText::location(text, feeds + 1), last);
    EXPECT_EQ(EditorText::lineNumber(text, last), feeds + 1);
    EXPECT_EQ(EditorText::lineNumber(text, last - 1), feeds);
}

} // namespace EditorTextTests
