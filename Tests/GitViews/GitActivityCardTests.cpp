/*
 * Tests the activity card from its rules up to the shown widget. Days with commit counts are
 * grouped into Monday-to-Sunday weeks, each count is turned into a shade, and the weeks become
 * squares that can be painted and looked up by position. The card combines that map with a total,
 * a committing note and a line on branch, upstream and running operation. The card tests feed it
 * values through the constructor and setValue, then compare the visible texts and the scroll
 * position.
 */
#include "Git/Views/GitActivityCard.h"

#include "TestSupport/Render.h"
#include "TestSupport/Testing.h"

#include "DesignSystem/Palette.h"
#include "Git/Views/GitShared.h"

#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <vector>

#include <gtest/gtest.h>

namespace GitActivityCardTests {

// `count` consecutive days from `first`, each with the count `counts` gives for its index.
QList<GitActivityDay> daysFrom(QDate first, int count, const std::function<int(int)> &counts = [](int) { return 0; })
{
    QList<GitActivityDay> days;
    for (int i = 0; i < count; ++i)
        days.append({first.addDays(i).toString(QStringLiteral("yyyy-MM-dd")), counts(i)});
    return days;
}

QStringList dates(const GitActivity::Week &week)
{
    QStringList result;
    for (const GitActivityDay &day : week)
        result << day.date;
    return result;
}

TEST(GitActivityWeeks, WeeksStartOnMondayWithEmptyDaysFillingTheEnds)
{
    // leading and trailing are the filled-in days expected before and after the given ones. The
    // year from a Wednesday needs 2 before it and 4 after it: 2 + 365 + 4 = 371 days, or 53 full
    // weeks.
    struct Case
    {
        const char *name;
        QDate first;
        int days;
        int leading;
        int trailing;
        qsizetype weeks;
    };
    const Case cases[] = {
        {"a Monday needs no leading days", QDate(2024, 3, 4), 7, 0, 0, 1},
        {"a Sunday takes six", QDate(2024, 3, 10), 1, 6, 0, 1},
        {"a year from a Wednesday", QDate(2025, 1, 1), 365, 2, 4, 53},
        {"a single Tuesday", QDate(2024, 3, 5), 1, 1, 5, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The counts run from 1 to 9 and are never 0, so a filled-in day cannot pass for a given
        // one.
        const QList<GitActivityDay> days = daysFrom(c.first, c.days, [](int i) { return i % 9 + 1; });
        const QList<GitActivity::Week> weeks = GitActivity::weeks(days);
        ASSERT_EQ(weeks.size(), c.weeks);
        QList<GitActivityDay> flat;
        for (const GitActivity::Week &week : weeks) {
            EXPECT_EQ(week.size(), 7);
            flat.append(week);
        }
        ASSERT_EQ(flat.size(), c.leading + c.days + c.trailing);
        // Every column runs Monday to Sunday, in calendar order without gaps.
        const QDate monday = c.first.addDays(-c.leading);
        // Guards the table itself: a wrong number of leading days would otherwise move every
        // expected date.
        EXPECT_EQ(monday.dayOfWeek(), 1);
        for (qsizetype i = 0; i < flat.size(); ++i)
            EXPECT_EQ(flat[i].date, monday.addDays(i).toString(QStringLiteral("yyyy-MM-dd"))) << i;
        // The filled-in days have no commits; the given ones keep theirs.
        for (int i = 0; i < c.leading; ++i)
            EXPECT_EQ(flat[i].count, 0);
        EXPECT_EQ(flat.mid(c.leading, c.days), days);
        for (qsizetype i = c.leading + c.days; i < flat.size(); ++i)
            EXPECT_EQ(flat[i].count, 0);
    }
}

TEST(GitActivityWeeks, UnreadableDatesEndTheMapOrItsLastWeek)
{
    EXPECT_TRUE(GitActivity::weeks({}).isEmpty());
    // The first day decides where the Monday lies. If its date does not read, there is no map at
    // all, even though the second day is valid.
    EXPECT_TRUE(GitActivity::weeks({{QStringLiteral("yesterday"), 3}, {QStringLiteral("2024-03-05"), 1}}).isEmpty());

    // A Monday, then a last day that does not read: the week stays two days long.
    const QList<GitActivity::Week> weeks =
        GitActivity::weeks({{QStringLiteral("2024-03-04"), 1}, {QStringLiteral("2024-13-45"), 2}});
    ASSERT_EQ(weeks.size(), 1);
    EXPECT_EQ(dates(weeks[0]), (QStringList{QStringLiteral("2024-03-04"), QStringLiteral("2024-13-45")}));
}

TEST(GitActivityColor, CountsStepThroughFiveShadesOfTheGreen)
{
    const QColor green(40, 170, 80);
    // The pairs sit on both sides of each step: level 1 ends at 2 commits, level 2 at 4, level 3
    // at 7, and everything from 8 upwards checked here shares level 4.
    const struct
    {
        int count;
        int level;
        double opacity;
    } cases[] = {{1, 1, 0.3}, {2, 1, 0.3}, {3, 2, 0.5}, {4, 2, 0.5}, {5, 3, 0.75},
                 {7, 3, 0.75}, {8, 4, 1.0}, {20, 4, 1.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(GitActivity::level(c.count), c.level);
        EXPECT_EQ(GitActivity::color(c.count, green, ChromePalette::settings()), withOpacity(green, c.opacity));
    }
    // A day without commits is faint ink, a little stronger on a light palette.
    const ChromePalette light = ChromePalette::lightPreview();
    EXPECT_EQ(GitActivity::level(0), 0);
    EXPECT_EQ(GitActivity::color(0, green, light), withOpacity(light.ink, 0.18));
    EXPECT_EQ(GitActivity::color(0, green, ChromePalette::settings()), withOpacity(ChromePalette::settings().ink, 0.1));
}

TEST(GitActivityTexts, OneCommitIsSingularEverywhereButTheMapsLabel)
{
    EXPECT_EQ(GitActivity::totalCaption(0), QStringLiteral("0 commits last year"));
    EXPECT_EQ(GitActivity::totalCaption(1), QStringLiteral("1 commit last year"));
    EXPECT_EQ(GitActivity::totalCaption(12), QStringLiteral("12 commits last year"));
    EXPECT_EQ(GitActivity::dayHelp({QStringLiteral("2024-03-05"), 0}), QStringLiteral("0 commits on 2024-03-05"));
    EXPECT_EQ(GitActivity::dayHelp({QStringLiteral("2024-03-05"), 1}), QStringLiteral("1 commit on 2024-03-05"));
    EXPECT_EQ(GitActivity::dayHelp({QStringLiteral("2024-03-05"), 2}), QStringLiteral("2 commits on 2024-03-05"));
    // The map's label keeps the plural for every count, unlike the caption and the day's help text
    // above.
    EXPECT_EQ(GitActivity::mapLabel(1), QStringLiteral("1 commits in the last year"));
    EXPECT_EQ(GitActivity::aheadText(3), QStringLiteral("↑3"));
    // Zero gives no text rather than an arrow with 0, so callers can leave the label out.
    EXPECT_EQ(GitActivity::aheadText(0), std::nullopt);
    EXPECT_EQ(GitActivity::behindText(2), QStringLiteral("↓2"));
    EXPECT_EQ(GitActivity::behindText(0), std::nullopt);
}

TEST(GitHeatMapLook, ColumnsAreWeeksThreePointsApartWithTenPointSquares)
{
    const QColor green(40, 170, 80);
    // Ten days from a Wednesday are filled up with two days at each end, which makes the 14
    // squares in two columns. Each given day has its index as its count, so Monday 11 March, five
    // days after the first, has 5.
    const QList<GitActivity::Week> weeks = GitActivity::weeks(daysFrom(QDate(2024, 3, 6), 10, [](int i) { return i; }));
    ASSERT_EQ(weeks.size(), 2);
    const GitHeatMapLook look = GitHeatMapLook::of(weeks, green, ChromePalette::settings());
    ASSERT_EQ(look.squares.size(), 14u);
    // Squares are 10 wide with gaps of 3: two columns take 10 + 3 + 10 = 23, and seven rows take 7
    // * 10 + 6 * 3 = 88. The third row therefore starts at 2 * 13 = 26.
    EXPECT_EQ(look.size, QSizeF(23, 88));
    // Wednesday 6 March is the third square of the first column; Monday 11 March opens the second.
    EXPECT_EQ(look.squares[2].rect, QRectF(0, 26, 10, 10));
    EXPECT_EQ(look.squares[2].day.date, QStringLiteral("2024-03-06"));
    EXPECT_EQ(look.squares[7].rect, QRectF(13, 0, 10, 10));
    EXPECT_EQ(look.squares[7].day, (GitActivityDay{QStringLiteral("2024-03-11"), 5}));
    // The result points into look.squares, so it is valid only as long as look is alive and its
    // squares are unchanged.
    EXPECT_EQ(look.squareAt({18, 5}), &look.squares[7]);
    EXPECT_EQ(look.squareAt({11.5, 5}), nullptr); // in the gap

    // Drawn: the middle of a square holds its colour.
    const QImage image = Render::paint(look.size, [&](QPainter &painter) { look.paint(painter); }, 2);
    // This square has 5 commits, which is level 3 and so an opacity of 0.75. The gap beside it
    // must stay fully transparent.
    EXPECT_TRUE(Render::sameColor(Render::at(image, {18, 5}), withOpacity(green, 0.75)));
    EXPECT_EQ(Render::at(image, {11.5, 5}).alpha(), 0);
}

// Shared ground for the card tests: a year of days with a tracked branch, and a way to read what
// the card shows as plain texts.
class CardTest : public ::testing::Test
{
protected:
    // Puts the pointer at one fixed place, so the cards do not depend on where it was before the
    // test.
    CardTest() { QCursor::setPos(1000, 1000); }

    // Every fifth day from the first has 2 commits. The branch is three commits ahead of its
    // upstream and none behind, and the final false means that no commit is running.
    GitActivityCard::Value yearFromWednesday() const
    {
        return {daysFrom(QDate(2025, 1, 1), 365, [](int i) { return i % 5 == 0 ? 2 : 0; }),
                GitSync{QStringLiteral("main"), QStringLiteral("origin/main"), 3, 0}, false};
    }

    // Collects texts from both kinds of label the card uses. The tests look for whole entries in
    // this list, so "Rebasing main" does not count as "main".
    QStringList labels(GitActivityCard &card) const
    {
        QStringList texts;
        // Visibility is judged relative to the card, so a label hidden inside it is left out
        // whether or not the card itself is on screen.
        for (QLabel *label : card.findChildren<QLabel *>())
            if (label->isVisibleTo(&card) && !label->text().isEmpty())
                texts << label->text();
        for (GitCaption *caption : card.findChildren<GitCaption *>())
            if (caption->isVisibleTo(&card))
                texts << caption->text();
        return texts;
    }
};

TEST_F(CardTest, TheMapOpensAtTheNewestWeekAndStaysWhereTheUserLeftIt)
{
    GitActivityCard card(yearFromWednesday(), ConsoleColors::preview(true));
    // 53 weeks take 53 * 13 - 3 = 686 points, about twice this width, so the map has to scroll.
    card.resize(330, card.sizeHint().height());
    card.show();
    // The scroll range and the jump to the newest week depend on layout, so pending events must
    // run before the bar is read.
    Testing::drain();
    QScrollBar *bar = card.heatMapScroller()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    bar->setValue(0);
    // The new value differs in one day's count, so the card has something to update, while the
    // number of weeks and thus the scroll range stay the same.
    GitActivityCard::Value later = yearFromWednesday();
    later.days.first().count = 9;
    card.setValue(later);
    Testing::drain();
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(CardTest, HeaderAndSyncLineFollowTheValue)
{
    GitActivityCard card(yearFromWednesday(), ConsoleColors::preview(false));
    card.resize(330, 200);
    card.show();
    Testing::drain();
    // 73 days with 2 commits each.
    EXPECT_TRUE(labels(card).contains(QStringLiteral("146 commits last year")));
    EXPECT_TRUE(labels(card).contains(QStringLiteral("main")));
    EXPECT_TRUE(labels(card).contains(QStringLiteral("↑3")));
    EXPECT_FALSE(labels(card).contains(QStringLiteral("Committing…")));
    EXPECT_EQ(card.heatMapScroller()->accessibleName(), QStringLiteral("146 commits in the last year"));

    GitActivityCard::Value value = yearFromWednesday();
    value.committing = true;
    value.sync = GitSync{QStringLiteral("main"), std::nullopt, 0, 2};
    card.setValue(value);
    // The texts are read straight after setValue without running events, so the card has to bring
    // its labels up to date within that call.
    EXPECT_TRUE(labels(card).contains(QStringLiteral("Committing…")));
    EXPECT_FALSE(labels(card).contains(QStringLiteral("↑3")));
    // The count of commits behind is shown even though this value has no upstream.
    EXPECT_TRUE(labels(card).contains(QStringLiteral("↓2")));
    EXPECT_TRUE(labels(card).contains(QStringLiteral("No upstream")));
    ASSERT_NE(card.syncLine(), nullptr);

    // No branch: no sync line at all, whatever else the sync holds.
    value.sync = GitSync{std::nullopt, QStringLiteral("origin/main"), 4, 1};
    card.setValue(value);
    EXPECT_EQ(card.syncLine(), nullptr);
    EXPECT_FALSE(labels(card).contains(QStringLiteral("↑4")));
}

TEST_F(CardTest, ARebaseMergeOrBisectIsShownInTheSyncLine)
{
    GitActivityCard card(yearFromWednesday(), ConsoleColors::preview(false));
    card.resize(330, 200);
    card.show();
    Testing::drain();
    using Operation = GitSync::Operation;
    // shown lists texts that must be present and hidden those that must not; texts in neither list
    // are not checked.
    struct Case
    {
        GitSync sync;
        QStringList shown;
        QStringList hidden;
    };
    // Without a branch, a running operation still gives a sync line, which reads "detached" and
    // leaves out the upstream and the counts, even when the value holds them as in the first
    // bisect case. The operation's text names a branch if one is known and otherwise says that it
    // is in progress.
    const std::vector<Case> cases{
        {GitSync{std::nullopt, std::nullopt, 0, 0, std::nullopt, Operation::rebase, QStringLiteral("main")},
         {QStringLiteral("detached"), QStringLiteral("Rebasing main")},
         {QStringLiteral("No upstream")}},
        {GitSync{std::nullopt, std::nullopt, 0, 0, std::nullopt, Operation::rebase, std::nullopt},
         {QStringLiteral("detached"), QStringLiteral("Rebase in progress")},
         {QStringLiteral("No upstream")}},
        {GitSync{std::nullopt, QStringLiteral("origin/main"), 2, 1, std::nullopt, Operation::bisect, std::nullopt},
         {QStringLiteral("detached"), QStringLiteral("Bisect in progress")},
         {QStringLiteral("origin/main"), QStringLiteral("↑2"), QStringLiteral("↓1")}},
        // A bisect without checkout keeps the branch: both are shown.
        {GitSync{QStringLiteral("main"), QStringLiteral("origin/main"), 2, 0, std::nullopt, Operation::bisect, std::nullopt},
         {QStringLiteral("main"), QStringLiteral("origin/main"), QStringLiteral("↑2"), QStringLiteral("Bisect in progress")},
         {QStringLiteral("detached")}},
        // A merge stays on its branch and names the one it takes in.
        {GitSync{QStringLiteral("main"), QStringLiteral("origin/main"), 1, 0, std::nullopt, Operation::merge, QStringLiteral("side")},
         {QStringLiteral("main"), QStringLiteral("origin/main"), QStringLiteral("↑1"), QStringLiteral("Merging side")},
         {QStringLiteral("detached")}},
        {GitSync{QStringLiteral("main"), std::nullopt, 0, 0, std::nullopt, Operation::merge, std::nullopt},
         {QStringLiteral("main"), QStringLiteral("No upstream"), QStringLiteral("Merge in progress")},
         {QStringLiteral("detached")}},
    };
    // One card goes through all cases in turn, so each value must also clear what the previous one
    // showed: "detached" from the first bisect must be gone in the second.
    for (const Case &test : cases) {
        GitActivityCard::Value value = yearFromWednesday();
        value.sync = test.sync;
        card.setValue(value);
        const QStringList texts = labels(card);
        EXPECT_NE(card.syncLine(), nullptr) << texts.join(u'|').toStdString();
        for (const QString &text : test.shown)
            EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " in " << texts.join(u'|').toStdString();
        for (const QString &text : test.hidden)
            EXPECT_FALSE(texts.contains(text)) << text.toStdString() << " in " << texts.join(u'|').toStdString();
    }

    // Back on a branch, the operation goes.
    card.setValue(yearFromWednesday());
    EXPECT_FALSE(labels(card).contains(QStringLiteral("Bisect in progress")));
    EXPECT_FALSE(labels(card).contains(QStringLiteral("detached")));
}

TEST_F(CardTest, AnUnreadableFirstDayLeavesTheMapEmptyButCountsEveryDay)
{
    // The total is a plain sum, 4 + 1 = 5, and does not need the dates to read, while the weeks
    // do.
    GitActivityCard card({{{QStringLiteral("soon"), 4}, {QStringLiteral("2025-01-02"), 1}}, {}, false},
                         ConsoleColors::preview(true));
    card.show();
    Testing::drain();
    EXPECT_TRUE(card.heatMap().squares.empty());
    EXPECT_TRUE(labels(card).contains(QStringLiteral("5 commits last year")));
    // With no squares there is nothing to scroll to, so opening at the newest week must leave the
    // bar at its start.
    EXPECT_EQ(card.heatMapScroller()->horizontalScrollBar()->value(), 0);
}

}
