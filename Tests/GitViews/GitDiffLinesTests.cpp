/*
 * Tests how a diff is filtered, measured, marked and coloured, then the scrolling view that draws
 * it. A GitDiffLines value holds the diff, search, context switch and selected hunk; filtered()
 * fills a cache from it with the kept lines and their width, and changedWords() later adds word
 * marks to that cache one line at a time. So filtered() has to run before changedWords(), and row
 * numbers count the kept lines, not those of the diff. The view owns such a cache, and its tests
 * send real mouse and key events at points worked out from row height and gutter width.
 */
#include "Git/Views/GitDiffLines.h"
#include "Git/Views/GitDiffLinesView.h"

#include "DesignSystem/Chrome.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Render.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace GitDiffLinesTests {

using Kind = GitDiff::Kind;

// Two hunks chosen for their neighbours: the first has a removed line directly followed by an
// added one and a removed line followed by context; the second opens with an added line and has
// two removed lines followed by two added ones. Three lines stand before the first hunk.
const char sample[] = "diff --git a/f.txt b/f.txt\n"
                      "--- a/f.txt\n"
                      "+++ b/f.txt\n"
                      "@@ -1,4 +1,4 @@\n"
                      " alpha\n"
                      "-bravo Foo one\n"
                      "+bravo Foo two\n"
                      " charlie\n"
                      "-delta\n"
                      " echo\n"
                      "@@ -20,2 +20,3 @@ tail\n"
                      "+golf\n"
                      " hotel\n"
                      "-india\n"
                      "-juliet x\n"
                      "+juliet y\n"
                      "+kilo\n"
                      "\\ No newline at end of file\n";

GitDiff sampleDiff()
{
    return GitDiff(QString::fromUtf8(sample));
}

QStringList contents(const QList<GitDiff::Line> &lines)
{
    QStringList result;
    for (const GitDiff::Line &line : lines)
        result << line.content;
    return result;
}

// The index in `lines` of the first line with this content.
qsizetype find(const QList<GitDiff::Line> &lines, const QString &content)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).content == content)
            return i;
    }
    // Records a failure but does not end the test, and callers use the index at once, so the
    // content asked for must be in the list.
    ADD_FAILURE() << "no line " << content.toStdString();
    return -1;
}

// The range is half open: {10, 13} on "bravo Foo one" gives "one". A missing range becomes "-", so
// the tables can list it as text.
QString marked(const QString &text, const std::optional<GitDiff::Range> &range)
{
    if (!range)
        return QStringLiteral("-");
    return text.mid(range->start, range->end - range->start);
}

TEST(GitDiffLines, FiltersBySearchAndHiddenContextKeepingEveryHunkHeader)
{
    const GitDiff diff = sampleDiff();
    ASSERT_EQ(diff.hunks.size(), 2);
    const QString first = diff.hunks.at(0).header;
    const QString second = diff.hunks.at(1).header;
    struct Row
    {
        const char *search;
        bool hidesContext;
        QStringList kept; // empty: every line of the diff but the empty one after its final line feed
    };
    // Hiding context drops alpha, charlie, echo and hotel; the file's header lines, the hunk
    // headers and the closing warning stay.
    const QStringList changedOnly{QStringLiteral("diff --git a/f.txt b/f.txt"), QStringLiteral("--- a/f.txt"),
                                  QStringLiteral("+++ b/f.txt"), first, QStringLiteral("bravo Foo one"),
                                  QStringLiteral("bravo Foo two"), QStringLiteral("delta"), second,
                                  QStringLiteral("golf"), QStringLiteral("india"), QStringLiteral("juliet x"),
                                  QStringLiteral("juliet y"), QStringLiteral("kilo"),
                                  QStringLiteral("\\ No newline at end of file")};
    // A search is trimmed and ignores case, and it drops the lines before the first hunk too
    // unless they match. Hunk headers stay without a match, as for "no such text". Search and
    // switch add up: with "a" and context hidden, "alpha" matches but goes as context, and "golf"
    // goes because it has no "a".
    const Row rows[] = {
        {"", false, {}},
        {"   \t", false, {}}, // only spaces: no filter
        {"  fOO ", false, {first, QStringLiteral("bravo Foo one"), QStringLiteral("bravo Foo two"), second}},
        {"no such text", false, {first, second}},
        {"", true, changedOnly},
        {"a", true, {QStringLiteral("diff --git a/f.txt b/f.txt"), QStringLiteral("--- a/f.txt"), first,
                     QStringLiteral("bravo Foo one"), QStringLiteral("bravo Foo two"), QStringLiteral("delta"), second,
                     QStringLiteral("india"), QStringLiteral("\\ No newline at end of file")}},
        {"newline", false, {first, second, QStringLiteral("\\ No newline at end of file")}},
    };
    ASSERT_EQ(diff.lines.last().content, QString()) << "the sample ends with a line feed";
    EXPECT_EQ(GitDiffLines::keep(diff, QString(), false).last().content, QStringLiteral("\\ No newline at end of file"));
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string("search \"") + row.search + "\", hides context " + (row.hidesContext ? "on" : "off"));
        const QList<GitDiff::Line> kept = GitDiffLines::keep(diff, QString::fromUtf8(row.search), row.hidesContext);
        // Compares whole lines, with kind, numbers and hunk, where the other rows compare contents
        // alone. The last line, the empty one, is cut from the expected list.
        if (row.kept.isEmpty())
            EXPECT_EQ(kept, diff.lines.first(diff.lines.size() - 1));
        else
            EXPECT_EQ(contents(kept), row.kept);
    }
}

TEST(GitDiffLines, WidestLineCountsTabsAsEightColumnsAndMeasuresTabsAsCells)
{
    // 10 letters and 2 tabs of 8 columns make 26. Each tab counts in full; advancing to the next
    // multiple of 8 would give 10, 16, 24.
    const QString tabbed = QStringLiteral("abcdefghij\t\t");
    EXPECT_EQ(GitDiffLines::columns(tabbed), 26);
    EXPECT_EQ(GitDiffLines::columns(QStringLiteral("e\u0301t\u00e9")), 3); // a combining accent is no column

    auto lines = [](std::initializer_list<const char *> texts) {
        QList<GitDiff::Line> result;
        // The size is read before the append, so the ids run 0, 1, 2 and stay distinct.
        for (const char *text : texts)
            result.append(GitDiff::Line{result.size(), Kind::add, QString::fromUtf8(text), {}, {}, 0});
        return result;
    };
    // No lines have no widest one: the result is empty rather than index 0, which a caller would
    // look up in vain.
    EXPECT_EQ(GitDiffLines::widest({}), std::nullopt);
    EXPECT_EQ(GitDiffLines::widest(lines({"short", "abcdefghij\t\t", "x23456789012345678901234"})), 1); // 26 > 24
    EXPECT_EQ(GitDiffLines::widest(lines({"abcd", "wxyz", "ab"})), 0); // a tie goes to the first

    const QFontMetricsF metrics(ChromeFont::monoFont());
    const double cell = ChromeFont::monoCellWidth();
    // Letters are measured by the font, tabs as 8 cells each, hence 16 cells for the two.
    EXPECT_DOUBLE_EQ(GitDiffLines::measuredWidth(tabbed, metrics, cell),
                     metrics.horizontalAdvance(QStringLiteral("abcdefghij")) + 16 * cell);
    EXPECT_DOUBLE_EQ(GitDiffLines::measuredWidth(QString(), metrics, cell), 0);

    // The braces fill diff, search, hidesContext and selectedHunk, in that order. The header has
    // 11 columns against 26, so the width in the cache is that of the tabbed line.
    GitDiffLines value{GitDiff(QStringLiteral("@@ -1 +1 @@\n-a\n+abcdefghij\t\t\n")), {}, false, {}};
    GitDiffLines::Cache cache;
    EXPECT_DOUBLE_EQ(value.filtered(cache, metrics, cell).width,
                     metrics.horizontalAdvance(QStringLiteral("abcdefghij")) + 16 * cell);
}

TEST(GitDiffLines, WordMarksPairARemovedLineWithTheAddedLineRightAfterItInTheSameHunk)
{
    const GitDiff diff = sampleDiff();
    GitDiffLines value{diff, {}, false, {}};
    GitDiffLines::Cache cache;
    // Has to come first: changedWords() looks at the neighbours among the cache's lines, which are
    // empty until filtered() has run.
    value.filtered(cache);
    const QList<GitDiff::Line> lines = cache.lines;
    struct Row
    {
        const char *line;
        const char *mark; // "-" for none
    };
    // Only the pair where a removed block meets an added block is compared, not the first with the
    // first. In -india, -juliet x, +juliet y, +kilo that is the two juliet lines, and without
    // their common "juliet " the marks are "x" and "y".
    const Row rows[] = {
        {"bravo Foo one", "one"}, {"bravo Foo two", "two"},
        {"delta", "-"}, // followed by context
        {"golf", "-"}, // after a header
        {"india", "-"}, // not the last removed line of its block
        {"juliet x", "x"}, {"juliet y", "y"},
        {"kilo", "-"}, // not the first added line
        {"alpha", "-"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.line);
        const qsizetype index = find(lines, QString::fromUtf8(row.line));
        EXPECT_EQ(marked(lines.at(index).content, GitDiffLines::changedWords(cache, index)), QString::fromUtf8(row.mark));
    }

    // The same pair split over two hunks is not compared.
    GitDiff split(QStringLiteral("@@ -1 +1 @@\n-same one\n@@ -5 +5 @@\n+same two\n"));
    GitDiffLines splitValue{split, {}, false, {}};
    GitDiffLines::Cache splitCache;
    splitValue.filtered(splitCache);
    // The second hunk's header lies between the two lines in the cache, so neither is next to the
    // other.
    EXPECT_EQ(GitDiffLines::changedWords(splitCache, find(splitCache.lines, QStringLiteral("same one"))), std::nullopt);
    EXPECT_EQ(GitDiffLines::changedWords(splitCache, find(splitCache.lines, QStringLiteral("same two"))), std::nullopt);

    // With context hidden, lines that were apart become neighbours and are paired.
    GitDiff apart(QStringLiteral("@@ -1,3 +1,3 @@\n-red car\n keep\n+red bus\n"));
    GitDiffLines hidden{apart, {}, true, {}};
    GitDiffLines::Cache hiddenCache;
    hidden.filtered(hiddenCache);
    const qsizetype removed = find(hiddenCache.lines, QStringLiteral("red car"));
    EXPECT_EQ(marked(QStringLiteral("red car"), GitDiffLines::changedWords(hiddenCache, removed)), QStringLiteral("car"));
}

TEST(GitDiffLines, TheCacheKeepsItsLinesAndWordMarksUntilDiffSearchOrSwitchChange)
{
    const QFontMetricsF metrics(ChromeFont::monoFont());
    GitDiffLines value{sampleDiff(), QStringLiteral("foo"), false, 0};
    GitDiffLines::Cache cache;
    value.filtered(cache, metrics, 7);
    // Both hunk headers and the two "Foo" lines; row 1 is "bravo Foo one".
    ASSERT_EQ(cache.lines.size(), 4);
    // Called for its side effect: the mark is worked out on demand and stored under the line's id.
    // Only the row asked for gets an entry, not its partner.
    GitDiffLines::changedWords(cache, 1);
    ASSERT_EQ(cache.changed.size(), 1);

    // Another selection is no new key: the memo stays.
    value.selectedHunk = 1;
    value.filtered(cache, metrics, 7);
    EXPECT_EQ(cache.changed.size(), 1);
    // A memo entry is what is returned, also a stored none.
    const qint64 id = cache.lines.at(1).id;
    // A deliberately false entry. Working the mark out again would give {10, 13}, the place of
    // "one", so getting {0, 1} back shows that the memo was read.
    cache.changed[id] = GitDiff::Range{0, 1};
    EXPECT_EQ(GitDiffLines::changedWords(cache, 1), (GitDiff::Range{0, 1}));

    // Every change must make the key differ. "foo " filters to the same lines as "foo", yet still
    // counts as a new key, since the search is compared as typed and not trimmed.
    struct Change
    {
        const char *what;
        std::function<void(GitDiffLines &)> apply;
    };
    const Change changes[] = {
        {"search with a space more", [](GitDiffLines &v) { v.search = QStringLiteral("foo "); }},
        {"context hidden", [](GitDiffLines &v) { v.hidesContext = true; }},
        {"another diff", [](GitDiffLines &v) { v.diff.lines.last().content += u'!'; }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        GitDiffLines changed = value;
        change.apply(changed);
        // Each case starts from a copy of the filled cache, so one change cannot hide the effect
        // of the next. The marks are empty afterwards because filtered() drops the old ones and
        // works out none itself.
        GitDiffLines::Cache copy = cache;
        changed.filtered(copy, metrics, 7);
        EXPECT_TRUE(copy.changed.isEmpty());
        EXPECT_EQ(copy.key->search, changed.search); // kept as typed
        EXPECT_EQ(copy.key->hidesContext, changed.hidesContext);
    }
}

TEST(GitDiffLines, ColoursFollowTheKindAndTheSelectedHunk)
{
    const ConsoleColors theme = ConsoleColors::preview(true);
    const ChromePalette dark = ChromePalette::settings();
    const ChromePalette light = ChromePalette::lightPreview();
    const QColor info = theme.color(QStringLiteral("info"));
    const QColor add = theme.color(QStringLiteral("diff-add"));
    const QColor remove = theme.color(QStringLiteral("diff-remove"));
    auto alpha = [](QColor colour, double opacity) {
        colour.setAlphaF(float(opacity));
        return colour;
    };
    struct Row
    {
        Kind kind;
        bool selected;
        QColor background;
    };
    // Selection multiplies the opacity of a tinted row by 1.8, so 0.08 becomes 0.144 and 0.12
    // becomes 0.216. Context and meta rows have no tint to strengthen and take a faint info colour
    // instead.
    const Row rows[] = {
        {Kind::header, false, alpha(info, 0.08)},      {Kind::header, true, alpha(info, 0.08 * 1.8)},
        {Kind::remove, false, alpha(remove, 0.12)},    {Kind::remove, true, alpha(remove, 0.12 * 1.8)},
        {Kind::add, false, alpha(add, 0.12)},          {Kind::add, true, alpha(add, 0.12 * 1.8)},
        {Kind::context, false, QColor(Qt::transparent)}, {Kind::context, true, alpha(info, 0.05)},
        {Kind::meta, true, alpha(info, 0.05)},         {Kind::warning, false, QColor(Qt::transparent)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.kind) << (row.selected ? " selected" : ""));
        EXPECT_TRUE(Render::sameColor(GitDiffLines::background(row.kind, row.selected, theme), row.background, 1));
    }

    EXPECT_EQ(GitDiffLines::foreground(Kind::add, dark, theme), alpha(dark.ink, 0.95));
    EXPECT_EQ(GitDiffLines::foreground(Kind::header, dark, theme), info);
    EXPECT_TRUE(Render::sameColor(GitDiffLines::foreground(Kind::meta, dark, theme), alpha(dark.ink, 0.5), 1));
    EXPECT_TRUE(Render::sameColor(GitDiffLines::foreground(Kind::warning, light, theme), alpha(light.ink, 0.6), 1));
    EXPECT_TRUE(Render::sameColor(GitDiffLines::markColor(Kind::add, theme), alpha(add, 0.35), 1));
    EXPECT_TRUE(Render::sameColor(GitDiffLines::markColor(Kind::remove, theme), alpha(remove, 0.35), 1));

    EXPECT_EQ(GitDiffLines::sign(Kind::add), QStringLiteral("+"));
    // U+2212 is the minus sign, not the ASCII hyphen of the diff text, so code that compares signs
    // must not look for "-".
    EXPECT_EQ(GitDiffLines::sign(Kind::remove), QString(QChar(0x2212)));
    EXPECT_EQ(GitDiffLines::sign(Kind::context), QString());
}

TEST(GitDiffLines, SelectionClicksAndRowsMapToHunks)
{
    const GitDiff diff = sampleDiff();
    const QList<GitDiff::Line> &lines = diff.lines;
    const GitDiff::Line &meta = lines.at(find(lines, QStringLiteral("--- a/f.txt")));
    // Lines before the first hunk carry a negative hunk number. Plain equality could therefore
    // match a selection of -1, which is why isSelected() has to rule such lines out.
    ASSERT_LT(meta.hunk, 0);
    EXPECT_FALSE(GitDiffLines::isSelected(meta, 0));
    EXPECT_FALSE(GitDiffLines::isSelected(meta, -1)); // lines outside every hunk, whatever the selection
    const GitDiff::Line &golf = lines.at(find(lines, QStringLiteral("golf")));
    EXPECT_TRUE(GitDiffLines::isSelected(golf, 1));
    EXPECT_FALSE(GitDiffLines::isSelected(golf, 0));
    EXPECT_FALSE(GitDiffLines::isSelected(golf, std::nullopt));

    EXPECT_EQ(GitDiffLines::hunkOnClick(lines.at(find(lines, diff.hunks.at(1).header))), 1);
    // "golf" belongs to hunk 1, yet only a header line answers a click with its hunk.
    EXPECT_EQ(GitDiffLines::hunkOnClick(golf), std::nullopt);
    EXPECT_EQ(GitDiffLines::hunkOnClick(meta), std::nullopt);

    const QList<GitDiff::Line> kept = GitDiffLines::keep(diff, QStringLiteral("juliet"), false);
    // Filtered for "juliet" the rows are header, header, juliet x, juliet y, so hunk 1 starts at
    // row 1 and not at its place in the whole diff. Hunk 5 does not exist and gives none.
    EXPECT_EQ(GitDiffLines::headerRow(kept, 1), 1);
    EXPECT_EQ(GitDiffLines::headerRow(kept, 5), std::nullopt);

    EXPECT_EQ(GitDiffLines::rowAt(5.9, 18, 3), std::nullopt); // the padding above
    // With 6 pixels of padding and rows of 18, row 0 covers 6 up to but not including 24. 59.5 is
    // still in row 2, which ends at 60, and 60 is past the last of the three rows.
    EXPECT_EQ(GitDiffLines::rowAt(6, 18, 3), 0);
    EXPECT_EQ(GitDiffLines::rowAt(6 + 18 * 2 + 17.5, 18, 3), 2);
    EXPECT_EQ(GitDiffLines::rowAt(6 + 18 * 3, 18, 3), std::nullopt);

    EXPECT_EQ(GitDiffLines::shownText(QString()), QStringLiteral(" "));
    const GitDiffRowLook empty =
        GitDiffRowLook::of(GitDiff::Line{0, Kind::add, QString(), {}, 4, 0}, GitDiff::Range{0, 2}, 0,
                           ChromePalette::settings(), ConsoleColors::preview(true));
    EXPECT_EQ(empty.text, QStringLiteral(" "));
    EXPECT_EQ(empty.mark, std::nullopt); // a range beyond the content is not drawn
    EXPECT_EQ(empty.newNumber, QStringLiteral("4"));
    EXPECT_EQ(empty.oldNumber, QString());
    EXPECT_EQ(empty.selectionBar, ChromePalette::settings().accent);
}

// A diff of `count` changed lines in hunks of ten.
GitDiff longDiff(int count)
{
    // Every step of ten adds a header and five removed and added pairs, 11 rows. A count of 50,000
    // gives 5,000 hunks and 55,000 rows, plus the three lines at the top.
    QString text = QStringLiteral("diff --git a/big b/big\n--- a/big\n+++ b/big\n");
    for (int i = 0; i < count; i += 10) {
        text += QStringLiteral("@@ -%1,5 +%1,5 @@\n").arg(i + 1);
        for (int j = 0; j < 5; ++j) {
            text += QStringLiteral("-line %1 old\n").arg(i + j);
            text += QStringLiteral("+line %1 new\n").arg(i + j);
        }
    }
    return GitDiff(text);
}

TEST(GitDiffLinesView, PaintsAndMarksOnlyTheRowsOnScreen)
{
    GitDiffLinesView view(GitDiffLines{longDiff(50'000), {}, false, 0}, ConsoleColors::preview(true));
    view.resize(700, 400);
    ASSERT_GT(view.cache().lines.size(), 50'000);
    // A view that starts in the middle of a row touches one row more than its height holds: 400
    // pixels with rows of 18 need 23 rows, or 24 when the first is cut.
    const int visible = int(std::ceil(view.viewport()->height() / view.rowHeight())) + 1;

    // The top, a place far down and the very end, where the last row and the lower padding have to
    // fit.
    for (int value : {0, 123'457, view.verticalScrollBar()->maximum()}) {
        SCOPED_TRACE(value);
        view.verticalScrollBar()->setValue(value);
        // Grabbing paints at once; paintedRows() tells what that paint covered, so it is read
        // afterwards.
        Render::grab(view);
        // The second value is one past the last painted row: the difference is the row count, and
        // last times the row height is the lower edge of the painted part.
        const auto [first, last] = view.paintedRows();
        EXPECT_GT(last, first);
        EXPECT_LE(last - first, visible);
        EXPECT_LE(first * view.rowHeight(), value);
        EXPECT_GE(GitDiffLines::verticalPadding + last * view.rowHeight(), value + view.viewport()->height() - 1);
    }
    // Word marks were worked out for the painted rows alone.
    EXPECT_LE(view.cache().changed.size(), 3 * visible);
    // The range is the padding above and below plus all rows, rounded up so that a fraction of a
    // pixel can still be reached, less the height in view.
    EXPECT_EQ(view.verticalScrollBar()->maximum(),
              int(std::ceil(2 * GitDiffLines::verticalPadding + view.cache().lines.size() * view.rowHeight())) -
                  view.viewport()->height());
}

TEST(GitDiffLinesView, ScrollsSidewaysToTheWidestLineOrStretchesRowsToTheView)
{
    const QString wide = QString(300, u'w');
    GitDiffLinesView view(GitDiffLines{GitDiff(QStringLiteral("@@ -1 +1 @@\n-a\n+") + wide + u'\n'), {}, false, 0},
                          ConsoleColors::preview(false), ViewEnvironment{.chromePalette = ChromePalette::lightPreview()});
    view.resize(400, 300);
    // The cache's width covers the text alone; the gutter and the space after the text are added
    // by the view.
    const double wanted = view.cache().width + GitDiffLines::gutterWidth + GitDiffLines::trailingSpace;
    EXPECT_DOUBLE_EQ(view.rowWidth(), wanted);
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), int(std::ceil(wanted)) - view.viewport()->width());

    view.setValue(GitDiffLines{GitDiff(QStringLiteral("@@ -1 +1 @@\n-a\n+b\n")), {}, false, 0});
    view.resize(900, 300);
    // The new lines are far narrower than the view, so the row takes the view's width and there is
    // nothing left to scroll sideways.
    EXPECT_DOUBLE_EQ(view.rowWidth(), view.viewport()->width());
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);

    // The row colour spans the whole width; the selected hunk has the accent bar at its edge.
    const QImage image = Render::grab(view);
    const double y = GitDiffLines::verticalPadding + view.rowHeight() * 2.5; // the "+b" row
    const QColor fill = GitDiffLines::background(Kind::add, true, ConsoleColors::preview(false));
    // The point lies 3 pixels from the right edge, far beyond the one letter of text, so only a
    // fill across the whole row colours it.
    EXPECT_TRUE(Render::sameColor(Render::at(image, {view.viewport()->width() - 3.0, y}), fill, 2));
    EXPECT_TRUE(Render::sameColor(Render::at(image, {1, y}), ChromePalette::lightPreview().accent, 2));
}

TEST(GitDiffLinesView, AClickOnAHunkHeaderSelectsItAndADragCopiesWholeLines)
{
    const GitDiff diff = sampleDiff();
    GitDiffLinesView view(GitDiffLines{diff, {}, false, 0}, ConsoleColors::preview(true));
    QList<int> selected;
    // Collects every call, so that a click selecting too much, or twice, shows up in the list.
    view.setSelect([&](int hunk) { selected << hunk; });
    view.resize(600, 500);
    QCursor::setPos(1000, 1000);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // The middle of a row, found through the cache because rows count kept lines. The scroll
    // position is not subtracted, so the points are right only while the view is at the top.
    auto rowPoint = [&](const QString &content) {
        const qsizetype row = find(view.cache().lines, content);
        return QPoint(200, int(GitDiffLines::verticalPadding + (double(row) + 0.5) * view.rowHeight()));
    };
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rowPoint(diff.hunks.at(1).header));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rowPoint(QStringLiteral("golf")));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rowPoint(QStringLiteral("--- a/f.txt")));
    EXPECT_EQ(selected, QList<int>{1});

    // A drag over the line numbers takes whole lines.
    const auto gutterPoint = [&](const QString &content) { return QPoint(20, rowPoint(content).y()); };
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, gutterPoint(QStringLiteral("charlie")));
    QTest::mouseMove(view.viewport(), gutterPoint(QStringLiteral("delta")));
    QTest::mouseMove(view.viewport(), gutterPoint(QStringLiteral("echo")));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, gutterPoint(QStringLiteral("echo")));
    // The copied text is the plain content: "delta" is a removed line and comes without its minus
    // sign.
    EXPECT_EQ(view.selectedText(), QStringLiteral("charlie\ndelta\necho"));
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("charlie\ndelta\necho"));
    EXPECT_EQ(selected, QList<int>{1}); // a drag selects no hunk

    // A selection is held as row numbers, which would point at other lines once the search has
    // changed the rows.
    view.setValue(GitDiffLines{diff, QStringLiteral("juliet"), false, 0});
    EXPECT_EQ(view.selectedRows(), std::nullopt); // the rows changed under it
}

TEST(GitDiffLinesView, ADragOverTheTextSelectsWithinALineOrAcrossLines)
{
    const GitDiff diff = sampleDiff();
    GitDiffLinesView view(GitDiffLines{diff, {}, false, 0}, ConsoleColors::preview(true));
    view.resize(600, 500);
    QCursor::setPos(1000, 1000);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Just right of the boundary before `column`: the nearest place is that boundary.
    const auto at = [&](const QString &content, int column) {
        const qsizetype row = find(view.cache().lines, content);
        return QPoint(int(GitDiffLines::gutterWidth + column * ChromeFont::monoCellWidth() + 1),
                      int(GitDiffLines::verticalPadding + (double(row) + 0.5) * view.rowHeight()));
    };
    const auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view.viewport(), to);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
    };
    const QString charlie = QStringLiteral("charlie");
    const QString echo = QStringLiteral("echo");
    struct Case
    {
        QPoint from;
        QPoint to;
        const char *text;
    };
    // Places lie between letters, so 1 to 5 in "charlie" takes "harl". Dragging backwards gives
    // the same text. Across lines the first gives its end from the place on, the lines between
    // come whole and the last gives its start: "lie", "delta", "ec".
    const Case cases[] = {
        {at(charlie, 1), at(charlie, 5), "harl"},
        {at(charlie, 5), at(charlie, 1), "harl"},
        {at(charlie, 4), at(echo, 2), "lie\ndelta\nec"},
        {at(echo, 2), at(charlie, 4), "lie\ndelta\nec"},
        {at(charlie, 0), QPoint(590, at(charlie, 0).y()), "charlie"}, // on past the line's end
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        drag(c.from, c.to);
        EXPECT_EQ(view.selectedText(), QString::fromUtf8(c.text));
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.text));
    }
    // A click without moving selects nothing.
    drag(at(charlie, 2), at(charlie, 2));
    EXPECT_EQ(view.selectedRows(), std::nullopt);

    // Tabs: the place under the pointer is where the row draws it.
    const QString tabbed = QStringLiteral("a\tb");
    // Column 2 is the place after "a" and the tab. In drawing, the tab runs on to the stop at
    // tabColumns cells from the start of the row; it does not add that many after the "a".
    // columnAt() has to undo the same mapping.
    const double afterTab = GitDiffLines::xOfColumn(tabbed, ChromeFont::mono(), ChromeFont::monoCellWidth(), 2);
    EXPECT_DOUBLE_EQ(afterTab, GitDiffLines::tabColumns * ChromeFont::monoCellWidth());
    EXPECT_EQ(GitDiffLines::columnAt(tabbed, ChromeFont::mono(), ChromeFont::monoCellWidth(), afterTab + 1), 2);
}

} // namespace GitDiffLinesTests
