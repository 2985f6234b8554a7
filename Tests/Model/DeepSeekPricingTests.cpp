/*
 * Checks the rule that splits the week into peak and off-peak time. A schedule is a set of
 * weekdays and a list of minute windows, both read in UTC; phase places an instant in it, and
 * nextTransition finds the next boundary where the phase really changes. Both use a schedule as it
 * stands, even with values out of range, while normalized returns a cleaned copy. The last tests
 * cover the stored JSON, which decode reads strictly, giving no value for input it refuses.
 */
#include "Model/DeepSeekPricing.h"

#include "TestSupport/Printers.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace DeepSeekPricing {
// These printers must stand in the namespace of the types, because GoogleTest finds PrintTo by
// argument-dependent lookup.
inline void PrintTo(Phase phase, std::ostream *out) { *out << (phase == Phase::peak ? "peak" : "offPeak"); }
inline void PrintTo(const Transition &t, std::ostream *out)
{
    // The date is printed in UTC, so that two transitions from different zones can be compared by
    // eye in a failure message.
    PrintTo(t.phase, out);
    *out << " at " << t.date.toUTC().toString(Qt::ISODate).toStdString();
}
}

namespace DeepSeekPricingTests {

using namespace DeepSeekPricing;
using Window = Schedule::Window;

namespace {

// 2024-06-03 was a Monday.
QDateTime utc(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2024, 6, day), QTime(hour, minute, second), QTimeZone::utc());
}

// Days of June 2024, for use with utc(). They are not weekday numbers of a schedule, where Sunday
// is 1 and Saturday 7.
constexpr int monday = 3, friday = 7, saturday = 8, sunday = 9, nextMonday = 10;

// Weekday 2 is Monday.
Schedule mondayOnly(std::vector<Window> windows) { return Schedule{{2}, std::move(windows)}; }

}

TEST(DeepSeekPricing, DefaultRule)
{
    const Schedule &rule = Schedule::current();
    EXPECT_EQ(rule.peakWeekdays, (std::set<qint64>{2, 3, 4, 5, 6}));
    // Minutes since midnight UTC: 60 to 240 is 01:00 to 04:00, and 360 to 600 is 06:00 to 10:00.
    EXPECT_EQ(rule.windows, (std::vector<Window>{{60, 240}, {360, 600}}));
    // The built-in rule must already be in normal form, so normalizing it changes nothing.
    EXPECT_EQ(rule.normalized(), rule);
}

TEST(DeepSeekPricing, PhaseOfTheDefaultRule)
{
    struct Row { QDateTime at; Phase expected; };
    // A window includes its start and excludes its end: 01:00:00 is peak and 04:00:00 is not. An
    // invalid date counts as off-peak.
    const Row rows[] = {
        {utc(monday, 0, 59, 59), Phase::offPeak},
        {utc(monday, 1, 0), Phase::peak},
        {utc(monday, 3, 59, 59), Phase::peak},
        {utc(monday, 4, 0), Phase::offPeak},
        {utc(monday, 5, 59, 59), Phase::offPeak},
        {utc(monday, 6, 0), Phase::peak},
        {utc(monday, 9, 59), Phase::peak},
        {utc(monday, 10, 0), Phase::offPeak},
        {utc(friday, 2, 0), Phase::peak},
        {utc(saturday, 2, 0), Phase::offPeak},
        {utc(sunday, 2, 0), Phase::offPeak},
        {utc(monday, 0, 0), Phase::offPeak},
        {utc(monday, 23, 59, 59), Phase::offPeak},
        // UTC decides, not the zone the instant is written in: 10:30 in Tokyo is 01:30 UTC.
        {QDateTime(QDate(2024, 6, monday), QTime(10, 30), QTimeZone(9 * 3600)), Phase::peak},
        // Tuesday 00:30 in UTC+2 is Monday 22:30 UTC.
        {QDateTime(QDate(2024, 6, 4), QTime(0, 30), QTimeZone(2 * 3600)), Phase::offPeak},
        // Monday 21:30 at UTC−5 is Tuesday 02:30 UTC.
        {QDateTime(QDate(2024, 6, monday), QTime(21, 30), QTimeZone(-5 * 3600)), Phase::peak},
        {QDateTime(), Phase::offPeak},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.at.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(phase(row.at, Schedule::current()), row.expected);
    }
}

TEST(DeepSeekPricing, PhaseAcrossTheEpochAndCenturies)
{
    const Schedule everyDay{{1, 2, 3, 4, 5, 6, 7}, {{60, 120}}};
    // One window over the whole day, so the answer depends on the weekday alone.
    const Schedule thursdayOnly{{5}, {{0, 1440}}};
    // 1 January 1970 was a Thursday; 31 December 1969 a Wednesday; 1 January 1900 a Monday.
    EXPECT_EQ(phase(QDateTime(QDate(1970, 1, 1), QTime(12, 0), QTimeZone::utc()), thursdayOnly), Phase::peak);
    // One second before the epoch is −1. Division that truncates toward zero would put it in day
    // 0, a Thursday, and answer peak; the day has to be rounded down.
    EXPECT_EQ(phase(QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), QTimeZone::utc()), thursdayOnly),
              Phase::offPeak);
    EXPECT_EQ(phase(QDateTime(QDate(1900, 1, 1), QTime(1, 30), QTimeZone::utc()), mondayOnly({{60, 120}})),
              Phase::peak);
    EXPECT_EQ(phase(QDateTime(QDate(1969, 12, 31), QTime(1, 0), QTimeZone::utc()), everyDay), Phase::peak);
    // The same holds for milliseconds: this instant is −82800001 ms, and cutting it to −82800 s
    // would move it forward to 01:00:00, the start of the window.
    EXPECT_EQ(phase(QDateTime(QDate(1969, 12, 31), QTime(0, 59, 59, 999), QTimeZone::utc()), everyDay),
              Phase::offPeak);
}

TEST(DeepSeekPricing, NextTransition)
{
    struct Row { const char *what; Schedule schedule; QDateTime after; Transition expected; };
    // The answer lies strictly after the given instant, so a start asked about on the dot gives
    // the end of its window. A boundary counts only if the phase differs across it: with windows
    // 60–240 and 240–300 the peak runs on through 04:00 and ends at 05:00, and the end of a nested
    // window is passed over. The same joining works over midnight, also from Sunday, day 1, to
    // Monday. The row "a week ahead" needs a search that reaches the same weekday again.
    const Row rows[] = {
        {"before the first window", Schedule::current(), utc(monday, 0, 30), {Phase::peak, utc(monday, 1, 0)}},
        {"exactly on a start", Schedule::current(), utc(monday, 1, 0), {Phase::offPeak, utc(monday, 4, 0)}},
        {"inside a window", Schedule::current(), utc(monday, 2, 0), {Phase::offPeak, utc(monday, 4, 0)}},
        {"between windows", Schedule::current(), utc(monday, 4, 0), {Phase::peak, utc(monday, 6, 0)}},
        {"after Friday's last window", Schedule::current(), utc(friday, 10, 0),
         {Phase::peak, utc(nextMonday, 1, 0)}},
        {"weekend", Schedule::current(), utc(saturday, 12, 0), {Phase::peak, utc(nextMonday, 1, 0)}},
        {"a second before a start", Schedule::current(), utc(monday, 0, 59, 59), {Phase::peak, utc(monday, 1, 0)}},
        {"touching windows", mondayOnly({{60, 240}, {240, 300}}), utc(monday, 2, 0),
         {Phase::offPeak, utc(monday, 5, 0)}},
        {"touching windows listed backwards", mondayOnly({{240, 300}, {60, 240}}), utc(monday, 2, 0),
         {Phase::offPeak, utc(monday, 5, 0)}},
        {"nested window", mondayOnly({{60, 240}, {120, 180}}), utc(monday, 1, 30),
         {Phase::offPeak, utc(monday, 4, 0)}},
        {"window ending at midnight", Schedule{{6}, {{1200, 1440}}}, utc(friday, 21, 0),
         {Phase::offPeak, utc(saturday, 0, 0)}},
        {"a week ahead", mondayOnly({{60, 240}}), utc(monday, 5, 0), {Phase::peak, utc(nextMonday, 1, 0)}},
        {"over midnight as two windows", Schedule{{2, 3}, {{1380, 1440}, {0, 60}}}, utc(monday, 23, 30),
         {Phase::offPeak, QDateTime(QDate(2024, 6, 4), QTime(1, 0), QTimeZone::utc())}},
        {"Sunday end joins Monday start", Schedule{{1, 2}, {{0, 60}, {1380, 1440}}}, utc(sunday, 23, 30),
         {Phase::offPeak, utc(nextMonday, 1, 0)}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(nextTransition(row.after, row.schedule), row.expected);
    }
}

TEST(DeepSeekPricing, NextTransitionOfAnInstantWithMilliseconds)
{
    // One millisecond before a start must still find that start, and one millisecond after it must
    // not find it again. The result falls on the whole minute, without the milliseconds of the
    // input.
    const QDateTime after = utc(monday, 0, 59, 59).addMSecs(999);
    EXPECT_EQ(nextTransition(after, Schedule::current()), (Transition{Phase::peak, utc(monday, 1, 0)}));
    EXPECT_EQ(nextTransition(utc(monday, 1, 0).addMSecs(1), Schedule::current()),
              (Transition{Phase::offPeak, utc(monday, 4, 0)}));
}

TEST(DeepSeekPricing, NextTransitionIsAnInstantWhateverTheZone)
{
    const QDateTime tokyo(QDate(2024, 6, monday), QTime(9, 30), QTimeZone(9 * 3600)); // 00:30 UTC
    const Transition next = nextTransition(tokyo, Schedule::current());
    EXPECT_EQ(next, (Transition{Phase::peak, utc(monday, 1, 0)}));
    // Compares the raw milliseconds too, so the check does not rest on how QDateTime equality
    // treats zones.
    EXPECT_EQ(next.date.toMSecsSinceEpoch(), utc(monday, 1, 0).toMSecsSinceEpoch());
}

TEST(DeepSeekPricing, RulesWithoutChangeAnswerOffPeakEightDaysLater)
{
    // Midnight is a boundary of this window each day, but the phase is peak on both sides, so no
    // change is ever found.
    const Schedule alwaysPeak{{1, 2, 3, 4, 5, 6, 7}, {{0, 1440}}};
    const Schedule neverPeak{{}, {{60, 240}}};
    const Schedule noWindows{{2, 3}, {}};
    // The second instant has odd minutes and seconds, which shows that the fallback is counted
    // from the instant itself and not from the start of its day.
    for (const QDateTime &at : {utc(monday, 2, 0), utc(saturday, 13, 17, 5), utc(sunday, 0, 0)}) {
        SCOPED_TRACE(at.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(phase(at, alwaysPeak), Phase::peak);
        // 691200 seconds are 8 × 86400, eight days. The phase given is off-peak even where the
        // rule is peak all the time, so a caller cannot take this answer as proof of a real
        // change.
        EXPECT_EQ(nextTransition(at, alwaysPeak), (Transition{Phase::offPeak, at.addSecs(691'200)}));
        EXPECT_EQ(phase(at, neverPeak), Phase::offPeak);
        EXPECT_EQ(nextTransition(at, neverPeak), (Transition{Phase::offPeak, at.addSecs(691'200)}));
        EXPECT_EQ(nextTransition(at, noWindows), (Transition{Phase::offPeak, at.addSecs(691'200)}));
    }
    // For an invalid date just the phase is checked; the date returned is left open.
    EXPECT_EQ(nextTransition(QDateTime(), Schedule::current()).phase, Phase::offPeak);
}

TEST(DeepSeekPricing, UnnormalisedSchedulesNeverOverflow)
{
    constexpr qint64 huge = std::numeric_limits<qint64>::max();
    constexpr qint64 tiny = std::numeric_limits<qint64>::min();
    // Of these weekdays 2 alone matches a day, and the first window covers each minute of it.
    const Schedule wild{{tiny, -1, 0, 2, 8, huge}, {{tiny, huge}, {huge, tiny}, {-30, 90}, {1400, 1500}}};
    EXPECT_EQ(phase(utc(monday, 0, 10), wild), Phase::peak);
    // Weekday numbers are not wrapped: 8 does not stand for Sunday, which is day 1.
    EXPECT_EQ(phase(utc(sunday, 0, 10), wild), Phase::offPeak);
    // Monday is peak all day, but no boundary falls on its midnights: no change is found.
    EXPECT_EQ(nextTransition(utc(monday, 12, 0), wild),
              (Transition{Phase::offPeak, utc(monday, 12, 0).addSecs(691'200)}));
    // The schedule is used as it is: the start −30 is the evening before, and the missed
    // start at midnight is no transition.
    EXPECT_EQ(nextTransition(utc(saturday, 12, 0), Schedule{{1}, {{-30, 30}}}),
              (Transition{Phase::offPeak, utc(sunday, 0, 30)}));
    // One second below the largest millisecond count, so adding the eight days of the search or
    // fallback does not fit in a qint64.
    const QDateTime farFuture = QDateTime::fromMSecsSinceEpoch(huge - 1000, QTimeZone::utc());
    EXPECT_NO_FATAL_FAILURE(nextTransition(farFuture, wild));
    // The midnight that begins this day lies below the smallest qint64, so working back to it does
    // not fit either. These calls just have to return; their answers are not compared.
    const QDateTime farPast = QDateTime::fromMSecsSinceEpoch(tiny + 1000, QTimeZone::utc());
    EXPECT_NO_FATAL_FAILURE(nextTransition(farPast, wild));
    EXPECT_NO_FATAL_FAILURE(phase(farPast, wild));
}

TEST(DeepSeekPricing, Normalized)
{
    struct Row { const char *what; Schedule input; Schedule expected; };
    // Weekdays outside 1 to 7 are dropped. Windows are cut to 0 to 1440 and dropped if nothing is
    // left: {−30, 90} becomes {0, 90}, while {1440, 2000} shrinks to {1440, 1440} and goes. If no
    // window remains, the single window {60, 240} takes their place, not both windows of the
    // default rule. An empty set of weekdays gets no such replacement. Windows are neither sorted
    // nor merged.
    const Row rows[] = {
        {"weekdays and windows out of range", Schedule{{0, 2, 8}, {{-30, 90}, {500, 500}, {1400, 1500}}},
         Schedule{{2}, {{0, 90}, {1400, 1440}}}},
        {"only an inverted window", Schedule{{2}, {{900, 600}}}, Schedule{{2}, {{60, 240}}}},
        {"no window", Schedule{{2}, {}}, Schedule{{2}, {{60, 240}}}},
        {"empty weekdays stay empty", Schedule{{}, {{60, 240}}}, Schedule{{}, {{60, 240}}}},
        {"order, overlaps and duplicates kept", Schedule{{7, 1}, {{600, 700}, {0, 100}, {50, 150}, {0, 100}}},
         Schedule{{1, 7}, {{600, 700}, {0, 100}, {50, 150}, {0, 100}}}},
        {"a window wholly past the day", Schedule{{3}, {{1440, 2000}, {-100, 0}}}, Schedule{{3}, {{60, 240}}}},
        {"extreme values", Schedule{{std::numeric_limits<qint64>::min(), 4},
                                    {{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}}},
         Schedule{{4}, {{0, 1440}}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const Schedule normal = row.input.normalized();
        EXPECT_EQ(normal, row.expected);
        // Normalizing twice must give the same as once, so code may call it again on a schedule
        // that is already clean.
        EXPECT_EQ(normal.normalized(), normal);
    }
}

TEST(DeepSeekPricing, EqualityCountsWindowOrder)
{
    const Schedule a{{2, 3}, {{60, 240}, {360, 600}}};
    // Weekdays are a set, so the order they are written in is lost; windows are a list, so two
    // schedules with the same phases at all times can still be unequal.
    EXPECT_EQ(a, (Schedule{{3, 2}, {{60, 240}, {360, 600}}}));
    EXPECT_NE(a, (Schedule{{2, 3}, {{360, 600}, {60, 240}}}));
    EXPECT_NE(a, (Schedule{{2}, {{60, 240}, {360, 600}}}));
    EXPECT_NE(a, (Schedule{{2, 3}, {{60, 240}, {360, 601}}}));
}

TEST(DeepSeekPricing, EncodesTheDefaultRuleAsStored)
{
    // Compared as exact text, including the order of keys. startMinute comes before endMinute,
    // which a writer that sorts its keys would turn round.
    EXPECT_EQ(Schedule::current().encode(),
              R"({"peakWeekdays":[2,3,4,5,6],"windows":[{"startMinute":60,"endMinute":240},{"startMinute":360,"endMinute":600}]})");
    EXPECT_EQ((Schedule{{}, {}}).encode(), R"({"peakWeekdays":[],"windows":[]})");
}

TEST(DeepSeekPricing, JsonRoundTrip)
{
    // Duplicate and inverted windows come back as they were, and the extreme values show that
    // minutes do not pass through a double.
    const Schedule schedules[] = {
        Schedule::current(),
        Schedule{{}, {}},
        Schedule{{7, 1}, {{1400, 1440}, {0, 30}, {0, 30}}},
        // Not normalised: decoding keeps what was stored.
        Schedule{{-3, 9}, {{900, 600}, {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}}},
    };
    for (const Schedule &schedule : schedules) {
        SCOPED_TRACE(schedule.encode().toStdString());
        // decode returns an optional, so a refused text fails this comparison as well as a changed
        // one.
        EXPECT_EQ(Schedule::decode(schedule.encode()), schedule);
    }
}

TEST(DeepSeekPricing, DecodesWhatOthersWrite)
{
    struct Row { const char *json; Schedule expected; };
    // Key order, white space and unknown members at either level do not matter. Repeated weekdays
    // collapse in the set, so [6,2,2] gives {2, 6}, and numbers out of range are kept, since
    // decoding does not normalize.
    const Row rows[] = {
        {R"({"windows":[{"endMinute":240,"startMinute":60}],"peakWeekdays":[6,2,2]})", Schedule{{2, 6}, {{60, 240}}}},
        {R"({"peakWeekdays":[2],"windows":[{"startMinute":60,"endMinute":240,"label":"morning"}],"version":3})",
         Schedule{{2}, {{60, 240}}}},
        {" \n{ \"peakWeekdays\" : [ ] , \"windows\" : [ ] }\n", Schedule{{}, {}}},
        {R"({"peakWeekdays":[-1,0,99],"windows":[{"startMinute":-5,"endMinute":5000}]})",
         Schedule{{-1, 0, 99}, {{-5, 5000}}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(Schedule::decode(row.json), row.expected);
    }
}

TEST(DeepSeekPricing, RefusesWhatDoesNotDecode)
{
    // Numbers must be written as integers: even 60.0 is refused, though it is whole.
    // 9223372036854775808 is one more than a qint64 can hold. Text after the closing brace, a
    // trailing comma and a byte that is not UTF-8 refuse the whole input too.
    const char *refused[] = {
        // Missing members.
        R"({"peakWeekdays":[2]})",
        R"({"windows":[{"startMinute":60,"endMinute":240}]})",
        R"({"peakWeekdays":[2],"windows":[{"endMinute":240}]})",
        R"({"peakWeekdays":[2],"windows":[{"startMinute":60}]})",
        R"({})",
        // Other types.
        R"({"peakWeekdays":[2],"windows":[{"startMinute":"60","endMinute":240}]})",
        R"({"peakWeekdays":[2],"windows":[{"startMinute":60.5,"endMinute":240}]})",
        R"({"peakWeekdays":[2],"windows":[{"startMinute":60.0,"endMinute":240}]})",
        R"({"peakWeekdays":[2],"windows":[{"startMinute":true,"endMinute":240}]})",
        R"({"peakWeekdays":[2],"windows":[{"startMinute":null,"endMinute":240}]})",
        R"({"peakWeekdays":[2],"windows":[{"startMinute":9223372036854775808,"endMinute":240}]})",
        R"({"peakWeekdays":["2"],"windows":[]})",
        R"({"peakWeekdays":[true],"windows":[]})",
        R"({"peakWeekdays":[null],"windows":[]})",
        R"({"peakWeekdays":2,"windows":[]})",
        R"({"peakWeekdays":null,"windows":[]})",
        R"({"peakWeekdays":{"2":true},"windows":[]})",
        R"({"peakWeekdays":[2],"windows":{"startMinute":60,"endMinute":240}})",
        R"({"peakWeekdays":[2],"windows":[[60,240]]})",
        R"({"peakWeekdays":[2],"windows":[null]})",
        // Not a schedule at all.
        R"([{"peakWeekdays":[2],"windows":[]}])",
        R"("schedule")",
        "null",
        "",
        "   ",
        R"({"peakWeekdays":[2],"windows":[])",
        R"({"peakWeekdays":[2],"windows":[]} {})",
        R"({"peakWeekdays":[2,],"windows":[]})",
        "{\"peakWeekdays\":[2],\"windows\":[]\xff}",
    };
    for (const char *json : refused) {
        SCOPED_TRACE(json);
        // Refusal is an empty optional and not an exception, so a caller has to test the result
        // before using it.
        EXPECT_EQ(Schedule::decode(json), std::nullopt);
    }
}

} // namespace DeepSeekPricingTests
