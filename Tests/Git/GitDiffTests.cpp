#include "Git/GitDiff.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace GitDiffTests {

// One row as "<kind> <old> <new> <hunk> <content>", "." for an absent number.
QString row(const GitDiff::Line &line)
{
    static const char kinds[] = {'c', '+', '-', 'h', 'm', 'w'};
    const auto number = [](const std::optional<qint64> &value) {
        return value ? QString::number(*value) : QStringLiteral(".");
    };
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(QChar::fromLatin1(kinds[static_cast<int>(line.kind)]), number(line.oldNumber), number(line.newNumber),
             QString::number(line.hunk), line.content);
}

QStringList rows(const GitDiff &diff)
{
    QStringList result;
    for (const GitDiff::Line &line : diff.lines)
        result.append(row(line));
    return result;
}

QString lines(std::initializer_list<const char *> pieces)
{
    QStringList list;
    for (const char *piece : pieces)
        list.append(QString::fromUtf8(piece));
    return list.join(u'\n');
}

struct Case
{
    const char *name;
    QString text;
    QStringList rows;
    qint64 added;
    qint64 removed;
    bool binary;
};

TEST(GitDiff, ParsesTheRowsOfEveryKindOfDiff)
{
    const QList<Case> cases{
        {"empty", QString(), {QStringLiteral("m . . -1 ")}, 0, 0, false},
        {"notice", QStringLiteral("(No diff available)"), {QStringLiteral("m . . -1 (No diff available)")}, 0, 0, false},
        {"rename with a missing final newline",
         lines({"diff --git a/a.txt b/b.txt", "similarity index 77%", "rename from a.txt", "rename to b.txt",
                "index 4cb29ea..c40a3bd 100644", "--- a/a.txt", "+++ b/b.txt", "@@ -1,3 +1,4 @@", " one", " two",
                " three", "+four", "\\ No newline at end of file", ""}),
         {QStringLiteral("m . . -1 diff --git a/a.txt b/b.txt"), QStringLiteral("m . . -1 similarity index 77%"),
          QStringLiteral("m . . -1 rename from a.txt"), QStringLiteral("m . . -1 rename to b.txt"),
          QStringLiteral("m . . -1 index 4cb29ea..c40a3bd 100644"), QStringLiteral("m . . -1 --- a/a.txt"),
          QStringLiteral("m . . -1 +++ b/b.txt"), QStringLiteral("h . . 0 @@ -1,3 +1,4 @@"),
          QStringLiteral("c 1 1 0 one"), QStringLiteral("c 2 2 0 two"), QStringLiteral("c 3 3 0 three"),
          QStringLiteral("+ . 4 0 four"), QStringLiteral("w . . 0 \\ No newline at end of file"),
          QStringLiteral("c 4 5 0 ")},
         1, 0, false},
        {"mode change only",
         lines({"diff --git a/run.sh b/run.sh", "old mode 100644", "new mode 100755"}),
         {QStringLiteral("m . . -1 diff --git a/run.sh b/run.sh"), QStringLiteral("m . . -1 old mode 100644"),
          QStringLiteral("m . . -1 new mode 100755")},
         0, 0, false},
        {"binary, then a text file",
         lines({"diff --git a/b.bin b/b.bin", "index bdc955b..8835708 100644", "Binary files a/b.bin and b/b.bin differ",
                "diff --git a/c b/c", "--- a/c", "+++ b/c", "@@ -2 +2 @@", "-old", "+new"}),
         {QStringLiteral("m . . -1 diff --git a/b.bin b/b.bin"), QStringLiteral("m . . -1 index bdc955b..8835708 100644"),
          QStringLiteral("m . . -1 Binary files a/b.bin and b/b.bin differ"), QStringLiteral("m . . -1 diff --git a/c b/c"),
          QStringLiteral("m . . -1 --- a/c"), QStringLiteral("m . . -1 +++ b/c"), QStringLiteral("h . . 0 @@ -2 +2 @@"),
          QStringLiteral("- 2 . 0 old"), QStringLiteral("+ . 2 0 new")},
         1, 1, true},
        {"the words of the binary notice inside a hunk are content",
         lines({"--- a/notes.md", "+++ b/notes.md", "@@ -1 +1,2 @@", " Binary files a and b differ",
                "+Binary files x and y differ", "Binary files p and q differ"}),
         {QStringLiteral("m . . -1 --- a/notes.md"), QStringLiteral("m . . -1 +++ b/notes.md"),
          QStringLiteral("h . . 0 @@ -1 +1,2 @@"), QStringLiteral("c 1 1 0 Binary files a and b differ"),
          QStringLiteral("+ . 2 0 Binary files x and y differ"), QStringLiteral("c 2 3 0 Binary files p and q differ")},
         1, 0, false},
        {"a new file from nothing",
         lines({"--- /dev/null", "+++ b/new.txt", "@@ -0,0 +1,3 @@", "+a", "+b", "+c"}),
         {QStringLiteral("m . . -1 --- /dev/null"), QStringLiteral("m . . -1 +++ b/new.txt"),
          QStringLiteral("h . . 0 @@ -0,0 +1,3 @@"), QStringLiteral("+ . 1 0 a"), QStringLiteral("+ . 2 0 b"),
          QStringLiteral("+ . 3 0 c")},
         3, 0, false},
        {"a header that does not read keeps the counters",
         lines({"@@ -3,2 +7,2 @@ fn main()", " kept", "@@ broken @@", " next", "-gone", "\\ No newline at end of file",
                "+++twice", "---dashes"}),
         {QStringLiteral("h . . 0 @@ -3,2 +7,2 @@ fn main()"), QStringLiteral("c 3 7 0 kept"),
          QStringLiteral("h . . 1 @@ broken @@"), QStringLiteral("c 4 8 1 next"), QStringLiteral("- 5 . 1 gone"),
          QStringLiteral("w . . 1 \\ No newline at end of file"), QStringLiteral("+ . 9 1 ++twice"),
          QStringLiteral("- 6 . 1 --dashes")},
         1, 2, false},
        {"a first header that does not read starts from zero",
         lines({"@@@ -1,2 -1,2 +1,3 @@@", " a", "\ttab"}),
         {QStringLiteral("h . . 0 @@@ -1,2 -1,2 +1,3 @@@"), QStringLiteral("c 0 0 0 a"), QStringLiteral("c 1 1 0 \ttab")},
         0, 0, false},
        {"carriage returns stay and a marker before any hunk",
         lines({"\\ stray", "--- a/w\r", "+++ b/w\r", "@@ -1 +1 @@\r", "-x\r", "+y\r"}),
         {QStringLiteral("w . . -1 \\ stray"), QStringLiteral("m . . -1 --- a/w\r"), QStringLiteral("m . . -1 +++ b/w\r"),
          QStringLiteral("h . . 0 @@ -1 +1 @@\r"), QStringLiteral("- 1 . 0 x\r"), QStringLiteral("+ . 1 0 y\r")},
         1, 1, false},
        {"a number too large for 64 bits does not read",
         lines({"@@ -99999999999999999999 +1 @@", " a"}),
         {QStringLiteral("h . . 0 @@ -99999999999999999999 +1 @@"), QStringLiteral("c 0 0 0 a")}, 0, 0, false},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        const GitDiff diff(each.text);
        EXPECT_EQ(rows(diff), each.rows);
        EXPECT_EQ(diff.added, each.added);
        EXPECT_EQ(diff.removed, each.removed);
        EXPECT_EQ(GitDiff::isBinary(each.text), each.binary);
        for (qsizetype i = 0; i < diff.lines.size(); ++i)
            EXPECT_EQ(diff.lines[i].id, i);
    }
}

TEST(GitDiff, EachHunkPatchRepeatsTheFileHeaderAndLeavesOutEmptyLines)
{
    const QString text = lines({"diff --git a/f b/f", "index 1..2 100644", "--- a/f", "+++ b/f", "", "@@ -1,2 +1,2 @@",
                                "-a", "+A", " b", "", "@@ -10 +10,2 @@ tail", " j", "+k", "\\ No newline at end of file", ""});
    const GitDiff diff(text);
    const QString header = QStringLiteral("diff --git a/f b/f\nindex 1..2 100644\n--- a/f\n+++ b/f\n");
    ASSERT_EQ(diff.hunks.size(), 2);
    EXPECT_EQ(diff.hunks[0],
              (GitDiff::Hunk{QStringLiteral("@@ -1,2 +1,2 @@"), 1, 1, header + QStringLiteral("@@ -1,2 +1,2 @@\n-a\n+A\n b\n")}));
    EXPECT_EQ(diff.hunks[1], (GitDiff::Hunk{QStringLiteral("@@ -10 +10,2 @@ tail"), 10, 10,
                                            header + QStringLiteral("@@ -10 +10,2 @@ tail\n j\n+k\n\\ No newline at end of file\n")}));
    // Rows still come one per piece, the empty ones included, and point at their hunk.
    EXPECT_EQ(diff.lines.size(), 15);
    EXPECT_EQ(diff.lines[9].kind, GitDiff::Kind::context);
    EXPECT_EQ(diff.lines[9].hunk, 0);
    EXPECT_EQ(diff.lines[13].hunk, 1);
    EXPECT_EQ(diff.lines.last().oldNumber, 11);
    EXPECT_EQ(diff.lines.last().newNumber, 12);

    // A header that does not read gives a hunk with no starts; no header, no hunks.
    const GitDiff odd(QStringLiteral("@@ nonsense\n+x\n"));
    ASSERT_EQ(odd.hunks.size(), 1);
    EXPECT_EQ(odd.hunks[0].oldStart, std::nullopt);
    EXPECT_EQ(odd.hunks[0].patch, QStringLiteral("@@ nonsense\n+x\n"));
    EXPECT_TRUE(GitDiff(QStringLiteral("diff --git a/x b/x\nold mode 100644\nnew mode 100755")).hunks.isEmpty());
    EXPECT_EQ(GitDiff(QStringLiteral("@@ -1 +1 @@")).hunks[0].header, QStringLiteral("@@ -1 +1 @@"));
}

TEST(GitDiff, ChangedRangesMarkTheTokensBetweenTheCommonEnds)
{
    using Range = GitDiff::Range;
    struct WordCase
    {
        const char *name;
        QString old;
        QString now;
        std::optional<Range> oldRange;
        std::optional<Range> newRange;
    };
    const QList<WordCase> cases{
        {"one word", QStringLiteral("let count = 1;"), QStringLiteral("let total = 1;"), Range{4, 9}, Range{4, 9}},
        {"punctuation is a token", QStringLiteral("f(a);"), QStringLiteral("f(a));"), Range{3, 5}, Range{3, 6}},
        {"a run of spaces", QStringLiteral("a  b"), QStringLiteral("a b"), Range{1, 3}, Range{1, 2}},
        {"equal", QStringLiteral("same text"), QStringLiteral("same text"), std::nullopt, std::nullopt},
        {"from nothing", QString(), QStringLiteral("new line"), std::nullopt, Range{0, 8}},
        {"suffix stops at the prefix", QStringLiteral("word word"), QStringLiteral("word"), Range{4, 9}, std::nullopt},
        {"underscore and digits are word characters", QStringLiteral("x = snake_case2 + 1"),
         QStringLiteral("x = snake_case3 + 1"), Range{4, 15}, Range{4, 15}},
        // "é" composed against "e" and a combining acute: the same token.
        {"canonically equal tokens", QStringLiteral("caf\u00e9 ok"), QStringLiteral("cafe\u0301 no"), Range{5, 7},
         Range{6, 8}},
        {"letters of other scripts", QStringLiteral("\u0434\u043e\u043c \u0441\u0430\u0434"),
         QStringLiteral("\u0434\u043e\u043c \u043b\u0435\u0441"), Range{4, 7}, Range{4, 7}},
    };
    for (const WordCase &each : cases) {
        SCOPED_TRACE(each.name);
        const auto [oldRange, newRange] = GitDiff::changedRanges(each.old, each.now);
        EXPECT_EQ(oldRange, each.oldRange);
        EXPECT_EQ(newRange, each.newRange);
    }
}

}
