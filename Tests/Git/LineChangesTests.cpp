/*
 * Tests LineChanges::compute, which takes a base text and a current text and tells which current
 * lines were added or modified and after which lines base lines were removed. Fixed cases come
 * first, then the size limits, then cancellation, and last two randomized checks. Those two judge
 * the result by different means: markersOf derives the exact markers from known edits, while
 * longestCommonSubsequence only gives the number of lines that must stay unmarked, for texts where
 * several answers are equally good. Line numbers count from 1 throughout, and 0 in deletedAfter
 * stands for the place before the first line.
 */
#include "Git/LineChanges.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace LineChangesTests {

QString numbered(int count, int first = 1)
{
    QString text;
    for (int i = first; i < first + count; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    return text;
}

// The empty list is handled apart because join would give an empty string and the added line feed
// would turn "no lines" into a text with one empty line.
QString joined(const QStringList &lines)
{
    return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
}

// Builds an expected result from literals: pairs of line number and change first, then the lines
// after which something was removed.
LineChanges marks(std::initializer_list<std::pair<qint64, LineChange>> changes, std::initializer_list<qint64> deleted)
{
    LineChanges result;
    for (const auto &[line, change] : changes)
        result.changes.insert(line, change);
    for (qint64 line : deleted)
        result.deletedAfter.insert(line);
    return result;
}

TEST(LineChanges, MarksAddedModifiedAndRemovedLines)
{
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten.append(QStringLiteral("line %1").arg(i));
    const auto without = [&](std::initializer_list<int> gone) {
        QStringList lines = ten;
        for (auto it = std::rbegin(gone); it != std::rend(gone); ++it)
            lines.removeAt(*it - 1);
        return joined(lines);
    };
    QStringList fourChanged = ten;
    fourChanged[3] = QStringLiteral("line four");
    QStringList twoForThree = ten;
    twoForThree.remove(4, 2);
    twoForThree.insert(4, QStringLiteral("c"));
    twoForThree.insert(4, QStringLiteral("b"));
    twoForThree.insert(4, QStringLiteral("a"));
    const QString withCarriageReturns = QString(numbered(10)).replace(u'\n', QStringLiteral("\r\n"));
    const QString lastWithoutLineFeed = numbered(10).chopped(1);

    struct Case
    {
        const char *name;
        QString base;
        QString current;
        LineChanges expected;
    };
    const QList<Case> cases{
        {"equal", numbered(10), numbered(10), LineChanges::none},
        {"only line endings differ", numbered(10), withCarriageReturns, LineChanges::none},
        {"only the final line feed differs", numbered(10), lastWithoutLineFeed, LineChanges::none},
        {"a line appended", numbered(10), numbered(11), marks({{11, LineChange::added}}, {})},
        {"line 4 changed", numbered(10), joined(fourChanged), marks({{4, LineChange::modified}}, {})},
        {"lines 3 and 4 removed", numbered(10), without({3, 4}), marks({}, {2})},
        {"the first line removed", numbered(10), without({1}), marks({}, {0})},
        {"the last line removed", numbered(10), without({10}), marks({}, {9})},
        {"two lines replaced by three", numbered(10), joined(twoForThree),
         marks({{5, LineChange::modified}, {6, LineChange::modified}, {7, LineChange::modified}}, {})},
        {"from nothing", QString(), QStringLiteral("a\nb\nc"),
         marks({{1, LineChange::added}, {2, LineChange::added}, {3, LineChange::added}}, {})},
        {"to nothing", QStringLiteral("a\nb\nc\n"), QString(), marks({}, {0})},
        // A lone carriage return is part of its line.
        {"a lone carriage return", QStringLiteral("a\nb\n"), QStringLiteral("a\rb\n"),
         marks({{1, LineChange::modified}}, {})},
        // Canonically equal lines ("é" composed and decomposed) are the same line.
        {"canonically equal", QStringLiteral("caf\u00e9\nx\n"), QStringLiteral("cafe\u0301\nx\n"), LineChanges::none},
        {"canonically equal in the middle", QStringLiteral("a\ncaf\u00e9\nb\nc\n"),
         QStringLiteral("A\ncafe\u0301\nB\nc\n"), marks({{1, LineChange::modified}, {3, LineChange::modified}}, {})},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(LineChanges::compute(each.base, each.current), each.expected);
    }
}

// Checks both limits, on lines and on bytes, from both sides: a text exactly at the limit is still
// compared, one line or one byte more gives none. Each limit is tried on the base and on the
// current text.
TEST(LineChanges, TextsOverTheLimitsGiveNoMarkers)
{
    const QString limitLines = numbered(20'000);
    const QString overLines = numbered(20'001);
    // The base has exactly 20,000 lines and the current text 20,001, so the current text alone is
    // what exceeds the limit.
    EXPECT_EQ(LineChanges::compute(limitLines, limitLines + QStringLiteral("x\n")), LineChanges::none);
    EXPECT_EQ(LineChanges::compute(limitLines, numbered(19'999)).deletedAfter, QSet<qint64>{19'999});
    EXPECT_EQ(LineChanges::compute(overLines, numbered(10)), LineChanges::none);
    EXPECT_EQ(LineChanges::compute(numbered(10), overLines), LineChanges::none);

    // 5 MiB of UTF-8: "é" is two bytes in UTF-8 but one UTF-16 unit.
    const QString atLimit = QString(2'621'440, QChar(0x00e9));
    // 2,621,440 characters of two bytes make 5,242,880 bytes, exactly 5 MiB. Neither text has a
    // line feed, so each is a single line and the difference is one modified line. The "a" in the
    // next checks adds the one byte that goes over.
    EXPECT_EQ(LineChanges::compute(atLimit, QStringLiteral("x")), marks({{1, LineChange::modified}}, {}));
    EXPECT_EQ(LineChanges::compute(atLimit + QChar(u'a'), QStringLiteral("x")), LineChanges::none);
    EXPECT_EQ(LineChanges::compute(QStringLiteral("x"), atLimit + QChar(u'a')), LineChanges::none);
}

TEST(LineChanges, ACancelledComputationGivesNothing)
{
    QStringList base;
    QStringList current;
    // The two cycles of 7 and 5 lines share many equal lines but drift apart after the first five,
    // so the comparison has no short answer to return early with.
    for (int i = 0; i < 5'000; ++i) {
        base.append(QStringLiteral("a%1").arg(i % 7));
        current.append(QStringLiteral("a%1").arg(i % 5));
    }
    Async::CancellationSource newerEdit;
    // Running the same input once before cancelling shows that the missing result below comes from
    // the token and not from the texts.
    EXPECT_TRUE(LineChanges::compute(joined(base), joined(current), newerEdit.token()).has_value());
    newerEdit.cancel();
    EXPECT_EQ(LineChanges::compute(joined(base), joined(current), newerEdit.token()), std::nullopt);
}

// The markers an alignment gives, walked independently of the code under test: runs of
// removed base lines and inserted current lines between kept ones.
LineChanges markersOf(const std::vector<bool> &removed, const std::vector<bool> &inserted)
{
    LineChanges result;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < removed.size() || j < inserted.size()) {
        std::size_t r = 0;
        while (i + r < removed.size() && removed[i + r])
            ++r;
        std::size_t k = 0;
        while (j + k < inserted.size() && inserted[j + k])
            ++k;
        // Neither side has a run here, so both cursors stand on the same kept line and must move
        // together.
        if (r == 0 && k == 0) {
            ++i;
            ++j;
            continue;
        }
        // j counts from 0 and markers from 1, so the run covers lines j + 1 to j + k. All of them
        // are modified if any base line was removed at the same place.
        for (std::size_t line = j + 1; line <= j + k; ++line)
            result.changes.insert(static_cast<qint64>(line), r > 0 ? LineChange::modified : LineChange::added);
        // With nothing inserted there is no line to mark, and j equals the number of current lines
        // before the gap.
        if (k == 0)
            result.deletedAfter.insert(static_cast<qint64>(j));
        i += r;
        j += k;
    }
    return result;
}

TEST(LineChanges, RandomEditsOfDistinctLinesGiveTheMarkersOfTheEdits)
{
    // Distinct lines have one minimal difference: the edits made. Rebuilding the current text
    // from the base and the edits must give the markers compute finds.
    QRandomGenerator random(20261218);
    // The seed is fixed, so each run of the test sees the same 300 texts. Sizes range from 0 to
    // 59, which includes an empty base.
    for (int round = 0; round < 300; ++round) {
        const int size = random.bounded(0, 60);
        QStringList base;
        for (int i = 0; i < size; ++i)
            base.append(QStringLiteral("base %1").arg(i));
        QStringList current;
        std::vector<bool> removed;
        std::vector<bool> inserted;
        int fresh = 0;
        // The loop goes one step past the last base line so that new lines can also be appended at
        // the end; the break then keeps base[i] within range.
        for (int i = 0; i <= size; ++i) {
            while (random.bounded(0, 6) == 0) {
                // The running number keeps every new line different from the others and from the
                // "base" lines, which the single minimal difference depends on.
                current.append(QStringLiteral("new %1").arg(fresh++));
                inserted.push_back(true);
            }
            if (i == size)
                break;
            const bool gone = random.bounded(0, 4) == 0;
            removed.push_back(gone);
            if (!gone) {
                current.append(base[i]);
                inserted.push_back(false);
            }
        }
        SCOPED_TRACE(joined(base).toStdString() + "=>\n" + joined(current).toStdString());
        ASSERT_EQ(LineChanges::compute(joined(base), joined(current)), markersOf(removed, inserted));
    }
}

// table[i][j] is the length for the parts of a and b that start at i and j. It is filled from the
// end because each cell needs the ones after it, and the extra row and column of zeros stand for
// an exhausted list. For "a b" and "b a" the result is 1. An empty list skips the loops and gives
// 0.
int longestCommonSubsequence(const QStringList &a, const QStringList &b)
{
    std::vector<std::vector<int>> table(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        for (qsizetype j = b.size() - 1; j >= 0; --j)
            table[i][j] = a[i] == b[j] ? table[i + 1][j + 1] + 1 : std::max(table[i + 1][j], table[i][j + 1]);
    }
    return table[0][0];
}

TEST(LineChanges, RandomTextsOfRepeatedLinesKeepALongestCommonPart)
{
    // Few distinct lines make many equally short differences; whichever is taken, the lines
    // left unmarked must be base lines in base order, as many as a longest common part has,
    // and every removal marker must sit between lines of the text.
    QRandomGenerator random(42);
    for (int round = 0; round < 400; ++round) {
        QStringList base;
        QStringList current;
        // One to four distinct letters, so even texts made of a single repeated line occur.
        const int alphabet = random.bounded(1, 5);
        for (int i = random.bounded(0, 40); i > 0; --i)
            base.append(QString(QChar(u'a' + random.bounded(0, alphabet))));
        for (int i = random.bounded(0, 40); i > 0; --i)
            current.append(QString(QChar(u'a' + random.bounded(0, alphabet))));
        SCOPED_TRACE(base.join(u' ').toStdString() + " => " + current.join(u' ').toStdString());

        const LineChanges result = LineChanges::compute(joined(base), joined(current));
        QStringList kept;
        for (qsizetype j = 0; j < current.size(); ++j) {
            if (!result.changes.contains(j + 1))
                kept.append(current[j]);
        }
        // Matching each kept line to the earliest base line still free is enough to decide whether
        // the kept lines are a subsequence of the base. Moving past the match keeps one base line
        // from serving twice.
        qsizetype at = 0;
        for (const QString &line : kept) {
            while (at < base.size() && base[at] != line)
                ++at;
            ASSERT_LT(at, base.size()) << "an unmarked line is not a base line in order";
            ++at;
        }
        EXPECT_EQ(kept.size(), longestCommonSubsequence(base, current));
        for (qint64 after : result.deletedAfter) {
            EXPECT_GE(after, 0);
            EXPECT_LE(after, current.size());
            EXPECT_FALSE(result.changes.contains(after + 1)) << "a removal beside a change is a modification";
        }
        for (LineChange change : result.changes)
            EXPECT_NE(change, LineChange::deleted);
    }
}

}
