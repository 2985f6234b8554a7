#include "Console/Editor/CodeSyntax.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace CodeSyntax {
inline void PrintTo(const FoldRegion &region, std::ostream *out)
{
    *out << "lines " << region.startLine << "-" << region.endLine << " hiding [" << region.hidden.location << ", "
         << region.hidden.end() << ")";
}
} // namespace CodeSyntax

namespace CodeFoldsTests {

using namespace CodeSyntax;

// Regions as "start-end" pairs, and each region's hidden text.
struct Folds
{
    QStringList lines;
    QStringList hidden;
};

Folds folds(const QString &text, const char *file = "a.py")
{
    const Grammar g = grammar(QString::fromUtf8(file));
    const QList<FoldRegion> regions = foldRegions(text, g.foldsBraces(), literals(tokens(text, g)));
    Folds result;
    for (const FoldRegion &region : regions) {
        result.lines.append(QStringLiteral("%1-%2").arg(region.startLine).arg(region.endLine));
        result.hidden.append(text.mid(region.hidden.location, region.hidden.length));
    }
    return result;
}

TEST(CodeFoldsTest, IndentationMakesRegionsAndBlankLinesAreSkipped)
{
    struct Case
    {
        const char *text;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\nb\n", {}},
        {"  a\nb", {}},
        {"def f():\n    a\n\n    b\n\nx", {"1-4"}},
        {"class A:\n  def f():\n    x\n  def g():\n    y\nz", {"1-5", "2-3", "4-5"}},
        // A space and a tab reach 4, like a tab alone.
        {"h\n \tx\n\ty\n    z", {"1-4"}},
        {"h\n\tx\n  y\n\tz", {"1-4", "3-4"}},
        // Carriage returns add nothing and a line of them is blank.
        {"h\r\n  x\r\n\r\n  y\r\nz", {"1-4"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(folds(QString::fromUtf8(c.text)).lines, c.lines) << c.text;

    // The blank lines after the last indented line stay visible.
    EXPECT_EQ(folds(QStringLiteral("def f():\n    a\n\n    b\n\nx")).hidden,
              QStringList{QStringLiteral("\n    a\n\n    b")});
}

TEST(CodeFoldsTest, ARegionAtTheEndHidesToTheEndOfTheText)
{
    EXPECT_EQ(folds(QStringLiteral("a\n  b\n  c")).hidden, QStringList{QStringLiteral("\n  b\n  c")});
    // The empty last line after a final line feed is blank: that line feed stays visible.
    const QString text = QStringLiteral("a\n  b\n");
    const QList<FoldRegion> regions = foldRegions(text, false, {});
    ASSERT_EQ(regions.size(), 1);
    EXPECT_EQ(regions[0], (FoldRegion{1, 2, {1, 4}}));
}

TEST(CodeFoldsTest, BracesFoldOutsideStringsAndCommentsAndTheFartherEndWins)
{
    struct Case
    {
        const char *text;
        QStringList lines;
    };
    const Case cases[] = {
        // A closing brace right on the next line gives no region.
        {"f() {\n}\n", {}},
        {"f() {\n  a;\n}", {"1-2"}},
        // Braces in a string and a comment are ignored.
        {"f {\ns = \"}\";\n// {\nx\n}", {"1-4"}},
        // An unmatched closing brace is ignored, an unclosed opening one makes nothing.
        {"}\nf {\nx\n}", {"2-3"}},
        {"f {\nx\ny", {}},
        // Indentation ends the block at line 2, the braces at line 4: the farther end is kept,
        // and the stray indentation makes a region of its own.
        {"if (a) {\n  b();\nc();\n  d();\n}", {"1-4", "3-4"}},
        // Nested blocks on one line fold once, from the outermost.
        {"a({\n  b({\n    c\n  })\n})", {"1-4", "2-3"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(folds(QString::fromUtf8(c.text), "a.c").lines, c.lines) << c.text;

    // Without brace folding (Python) the same braces make nothing.
    EXPECT_EQ(folds(QStringLiteral("f {\nx\ny\n}"), "a.py").lines, QStringList());
    EXPECT_EQ(folds(QStringLiteral("f {\nx\ny\n}"), "a.go").lines, QStringList{QStringLiteral("1-3")});
}

std::optional<std::pair<qsizetype, qsizetype>> match(const QString &text, qsizetype caret,
                                                     qsizetype limit = bracketScanLimit)
{
    return matchingBracket(text, caret, literals(tokens(text, grammar(QStringLiteral("a.c")))), limit);
}

using Match = std::optional<std::pair<qsizetype, qsizetype>>;

TEST(CodeFoldsTest, BracketsMatchBesideTheCaretSkippingLiterals)
{
    // Between a closing and an opening bracket, the one before the caret wins.
    EXPECT_EQ(match(QStringLiteral("(a)(b)"), 3), Match({2, 0}));
    EXPECT_EQ(match(QStringLiteral("(a)"), 0), Match({0, 2}));
    EXPECT_EQ(match(QStringLiteral("(a)"), 1), Match({0, 2}));
    EXPECT_EQ(match(QStringLiteral("{[()]}"), 6), Match({5, 0}));
    EXPECT_EQ(match(QStringLiteral("a b"), 1), std::nullopt);
    EXPECT_EQ(match(QString(), 0), std::nullopt);

    // Unbalanced: the outer bracket finds no partner, the one at the caret does.
    EXPECT_EQ(match(QStringLiteral("((a)"), 1), Match({1, 3}));
    EXPECT_EQ(match(QStringLiteral("(a))"), 4), std::nullopt);

    // f("(", x): a bracket inside the string is neither matched nor counted.
    const QString call = QStringLiteral("f(\"(\", x)");
    EXPECT_EQ(match(call, 4), std::nullopt);
    EXPECT_EQ(match(call, 2), Match({1, 8}));
    EXPECT_EQ(match(QStringLiteral("g(/* ) */ y)"), 2), Match({1, 11}));

    // Farther than the limit is not found; a limit of 0 finds nothing.
    const QString far = QStringLiteral("(") + QString(10, QLatin1Char('x')) + QStringLiteral(")");
    EXPECT_EQ(match(far, 0, 12), Match({0, 11}));
    EXPECT_EQ(match(far, 0, 11), std::nullopt);
    EXPECT_EQ(match(far, 12, 12), Match({11, 0}));
    EXPECT_EQ(match(far, 12, 11), std::nullopt);
    EXPECT_EQ(match(QStringLiteral("()"), 0, 0), std::nullopt);
}

TEST(CodeFoldsTest, TypingRightAfterALineCommentIsInsideItButNotAfterAClosedOne)
{
    struct Case
    {
        const char *file;
        const char *text;
        qsizetype position;
        bool inside;
    };
    const Case cases[] = {
        {"a.c", "x // c\ny", 6, true},   // at the end of a line comment
        {"a.c", "x // c\ny", 4, true},   // inside it
        {"a.c", "x // c\ny", 7, false},  // on the next line
        {"a.c", "x // c\ny", 1, false},  // before it
        {"a.c", "/* a */x", 7, false},   // right after a closed block comment
        {"a.c", "/* a */x", 5, true},
        {"a.c", "/* open", 7, true},     // an open block comment runs to the end
        {"a.html", "<!-- a -->x", 10, false},
        {"a.html", "<!-- a", 6, true},
        {"a.py", "x  # note", 9, true},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QList<TextRange> ranges = comments(tokens(text, grammar(QString::fromUtf8(c.file))));
        EXPECT_EQ(inComment(ranges, c.position, text), c.inside) << c.text << " at " << c.position;
    }
}

TEST(CodeFoldsTest, OnlyRowsInsideAFoldAfterItsFirstCharacterAreHidden)
{
    const QString text = QStringLiteral("a\n  b\n  c\nd");
    const QList<FoldRegion> regions = foldRegions(text, false, {});
    ASSERT_EQ(regions.size(), 1);
    const QList<TextRange> folded{regions[0].hidden};
    EXPECT_FALSE(isFoldedRow(0, folded));                       // the start line's row
    EXPECT_TRUE(isFoldedRow(text.indexOf(QLatin1Char('b')) - 2, folded));
    EXPECT_TRUE(isFoldedRow(text.indexOf(QLatin1Char('c')) - 2, folded));
    EXPECT_FALSE(isFoldedRow(text.indexOf(QLatin1Char('d')), folded)); // the line after the end
    EXPECT_FALSE(isFoldedRow(0, {}));

    const QList<TextRange> ranges{{2, 3}, {10, 1}, {20, 0}};
    EXPECT_FALSE(contains(ranges, 1));
    EXPECT_TRUE(contains(ranges, 2));
    EXPECT_TRUE(contains(ranges, 4));
    EXPECT_FALSE(contains(ranges, 5));
    EXPECT_TRUE(contains(ranges, 10));
    EXPECT_FALSE(contains(ranges, 11));
    EXPECT_FALSE(contains(ranges, 20));
}

} // namespace CodeFoldsTests
