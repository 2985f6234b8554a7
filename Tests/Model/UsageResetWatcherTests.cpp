/*
 * Feeds UsageResetWatcher pairs and sequences of readings under a clock the tests set, and checks
 * when a reset is announced. The watcher remembers the last fraction, the reset time and a usage
 * peak for each window of each provider, and a new reading is judged against them. With a known
 * reset time nothing is announced until the clock reaches it; without one the size of the fall
 * decides. Two further tests fix the order, names and equality of the event type that the watchers
 * share.
 */
#include "Model/UsageResetWatcher.h"
#include "UsageAlertTesting.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace UsageResetWatcherTests {

using namespace AlertTesting;

namespace {
// Takes fractions of an hour too: at(0.5) is half an hour after start.
QDateTime at(double hours) { return start.addSecs(qint64(hours * 3600)); }

class UsageResetWatcherTest : public ::testing::Test
{
protected:
    // The watcher's clock. It stands still until a test assigns it, so a period ends exactly when
    // the test says so.
    QDateTime now = start;
    QSet<QString> muted;
    // Counts how often the watcher asks about muting, which shows whether it had found a reset
    // before asking.
    int mutedAsked = 0;
    QList<UsageAlertEvent> events;
    // Needs the members above, which its three callbacks read or change, so it is declared after
    // them.
    UsageResetWatcher watcher{[this](const QString &id) {
                                  ++mutedAsked;
                                  return muted.contains(id);
                              },
                              [this](const UsageAlertEvent &event) { events.append(event); }, [this] { return now; }};

    // Observes each fraction of a window without reset times and answers the events raised.
    QList<UsageAlertEvent> feed(const char *id, std::initializer_list<std::optional<double>> fractions)
    {
        // Clears the events but not the watcher's memory; calling this twice with the same id
        // continues one history.
        events.clear();
        for (const auto &fraction : fractions)
            watcher.observe(single(id, fraction));
        return events;
    }
};
}

TEST(UsageAlertEvent, KindsKeepTheirOrderAndCaseNames)
{
    EXPECT_EQ(allCases<UsageAlertKind>(),
              (std::vector{UsageAlertKind::reset, UsageAlertKind::sessionLimitReached, UsageAlertKind::weeklyLimitReached}));
    EXPECT_EQ(toRaw(UsageAlertKind::reset), "reset");
    EXPECT_EQ(toRaw(UsageAlertKind::sessionLimitReached), "sessionLimitReached");
    EXPECT_EQ(toRaw(UsageAlertKind::weeklyLimitReached), "weeklyLimitReached");
}

TEST(UsageAlertEvent, EqualOnlyWhenEveryFieldMatches)
{
    const UsageAlertEvent base{UsageAlertKind::reset, "claude", "Claude", "5-hour limit", ProviderGlyph::claude, 0.62, 0.05,
                               start};
    UsageAlertEvent same = base;
    // QDateTime compares instants and not zones, so the same moment in Tokyo time must still be
    // equal.
    same.resetsAt = start.toTimeZone(QTimeZone("Asia/Tokyo")); // the same instant
    EXPECT_EQ(same, base);

    // One change for each field of the event, and two for the optional reset time: another value
    // and none at all. A field added to the event needs a line here, or a comparison that ignores
    // it would go unnoticed.
    const std::function<void(UsageAlertEvent &)> changes[] = {
        [](UsageAlertEvent &e) { e.kind = UsageAlertKind::weeklyLimitReached; },
        [](UsageAlertEvent &e) { e.providerID = "codex"; },
        [](UsageAlertEvent &e) { e.providerName = "Claude Max"; },
        [](UsageAlertEvent &e) { e.windowLabel = "Weekly"; },
        [](UsageAlertEvent &e) { e.glyph = ProviderGlyph::openai; },
        [](UsageAlertEvent &e) { e.previousFraction = 0.63; },
        [](UsageAlertEvent &e) { e.currentFraction = 0.06; },
        [](UsageAlertEvent &e) { e.resetsAt = start.addSecs(1); },
        [](UsageAlertEvent &e) { e.resetsAt.reset(); },
    };
    int row = 0;
    for (const auto &change : changes) {
        SCOPED_TRACE(row++);
        // Starts from an untouched copy, so a difference can only come from the one change.
        UsageAlertEvent other = base;
        change(other);
        EXPECT_NE(other, base);
    }
}

TEST_F(UsageResetWatcherTest, FirstReadingOfAProviderNeverAlerts)
{
    now = at(10);
    watcher.observe(single("a", 0.0));
    // Even a period that is over by the clock does not count, as there is no earlier reading to
    // compare with.
    watcher.observe(single("b", 0.9, at(1))); // its period already ended
    watcher.observe(single("c", 1.0, at(20)));
    watcher.observe(reading("d", {window("session", 0.8)}, QString("session")));
    EXPECT_TRUE(events.isEmpty());
    // With nothing to announce, the muted callback is not consulted.
    EXPECT_EQ(mutedAsked, 0);
}

TEST_F(UsageResetWatcherTest, ReadingsWithoutAFractionLeaveTheMemoryAlone)
{
    watcher.observe(single("claude", 0.9));
    watcher.observe(single("claude", std::nullopt));
    watcher.observe(reading("claude", {}));
    watcher.observe(reading("claude", {window("session", 0.1)}, QString("missing"))); // names no window
    EXPECT_TRUE(events.isEmpty());

    // The fall is measured from 0.9, so the three readings in between left no trace. Had the 0.1
    // been stored, 0.6 would be a rise.
    watcher.observe(single("claude", 0.6));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].previousFraction, 0.9);
    EXPECT_EQ(events[0].currentFraction, 0.6);

    // A provider seen only without a fraction is still new.
    events.clear();
    watcher.observe(single("codex", std::nullopt));
    watcher.observe(single("codex", 0.9));
    watcher.observe(single("codex", 0.0));
    ASSERT_EQ(events.size(), 1) << "0.9 was its first reading, 0.0 a real drop";
}

TEST_F(UsageResetWatcherTest, FallsWithoutResetTimes)
{
    struct Row
    {
        const char *name;
        std::initializer_list<std::optional<double>> fractions;
        QList<std::pair<double, double>> expected; // previous, current
    };
    // Two ways lead to an alert. A large fall between neighbouring readings is enough: 0.3 alerts,
    // 0.15 does not. Otherwise a fall to 0.1 or less counts if the peak was high: 0.3, 0.15, 0.1
    // alerts although its last step is only 0.05. The event names the last reading, 0.15, not the
    // peak. After an alert the peak starts again from the new reading, so 0.6 seen twice is quiet,
    // while 0.5 down to 0.05 alerts again.
    const Row rows[] = {
        {"a drop of 0.3", {0.9, 0.6}, {{0.9, 0.6}}},
        {"a drop below 0.2 that stays above 0.1", {0.35, 0.2}, {}},
        {"a high peak falling to 0.1", {0.3, 0.15, 0.1}, {{0.15, 0.1}}},
        {"a high peak falling to just above 0.1", {0.4, 0.25, 0.11}, {}},
        {"a peak under 0.15", {0.14, 0.0}, {}},
        {"a rise", {0.2, 0.9}, {}},
        {"the same drop seen twice", {0.9, 0.6, 0.6}, {{0.9, 0.6}}},
        {"each drop after a new peak", {0.9, 0.5, 0.8, 0.05}, {{0.9, 0.5}, {0.8, 0.05}}},
        {"a further fall right after an alert", {0.9, 0.5, 0.05}, {{0.9, 0.5}, {0.5, 0.05}}},
    };
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray id = "p" + QByteArray::number(n++);
        const QList<UsageAlertEvent> raised = feed(id.constData(), row.fractions);
        // The loop below relies on equal sizes, so a mismatch has to end the test here.
        ASSERT_EQ(raised.size(), row.expected.size());
        for (int i = 0; i < raised.size(); ++i) {
            EXPECT_EQ(raised[i].kind, UsageAlertKind::reset);
            EXPECT_EQ(raised[i].previousFraction, row.expected[i].first);
            EXPECT_EQ(raised[i].currentFraction, row.expected[i].second);
        }
    }
}

TEST_F(UsageResetWatcherTest, ResetTimesDecideOnceTheTrackedPeriodEnded)
{
    struct Reading
    {
        double fraction;
        std::optional<QDateTime> resetsAt;
    };
    struct Row
    {
        const char *name;
        Reading first;
        QDateTime now;
        Reading next;
        bool alerts;
    };
    // While the tracked period runs, even a fall from 0.62 to 0.05 is ignored; at the very instant
    // it ends the period counts as over. After that a later reset time is enough, even with usage
    // unchanged at 0.62, provided the peak was at least 0.15. If the reset time is the same,
    // earlier or gone, the fall has to be large. A reset time appearing where none was known is
    // not a new period by itself.
    const Row rows[] = {
        {"a new period after the tracked one ended", {0.62, at(1)}, at(2), {0.05, at(6)}, true},
        {"the tracked period still runs", {0.62, at(1)}, at(0.5), {0.05, at(6)}, false},
        {"the tracked period ends this instant", {0.62, at(1)}, at(1), {0.05, at(6)}, true},
        {"a new period with the usage still high", {0.62, at(1)}, at(2), {0.62, at(6)}, true},
        {"a new period after a peak of exactly 0.15", {0.15, at(1)}, at(2), {0.0, at(6)}, true},
        {"a new period after a peak of 0.14", {0.14, at(1)}, at(2), {0.0, at(6)}, false},
        {"the same reset time and a drop", {0.9, at(1)}, at(2), {0.5, at(1)}, true},
        {"the same reset time and a small drop", {0.5, at(1)}, at(2), {0.4, at(1)}, false},
        {"no reset time any more and a drop", {0.9, at(1)}, at(2), {0.05, std::nullopt}, true},
        {"an earlier reset time and a small drop", {0.9, at(1)}, at(2), {0.8, at(0.5)}, false},
        {"a reset time where there was none, no drop", {0.9, std::nullopt}, at(2), {0.85, at(5)}, false},
    };
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        events.clear();
        const QByteArray id = "p" + QByteArray::number(n++);
        // The clock goes back to start for the first reading and moves to the row's time only for
        // the second, so the tracked period ends or still runs as the row says.
        now = start;
        watcher.observe(single(id.constData(), row.first.fraction, row.first.resetsAt));
        now = row.now;
        watcher.observe(single(id.constData(), row.next.fraction, row.next.resetsAt));
        ASSERT_EQ(events.size(), row.alerts ? 1 : 0);
        if (row.alerts) {
            // The event carries the new reading's reset time, not that of the period that ended.
            // Name and glyph are what the reading helper fills in.
            const UsageAlertEvent expected{UsageAlertKind::reset, QString(id), QString(id).toUpper(), "5-hour limit",
                                           ProviderGlyph::openai, row.first.fraction, row.next.fraction,
                                           row.next.resetsAt};
            EXPECT_EQ(events[0], expected);
        }
    }
}

TEST_F(UsageResetWatcherTest, AFallDuringTheTrackedPeriodKeepsThePeak)
{
    watcher.observe(single("claude", 0.62, at(1)));
    now = at(0.5);
    watcher.observe(single("claude", 0.05, at(6)));
    EXPECT_TRUE(events.isEmpty());

    // The period of the stored reading ends; the next one begins. The peak of 0.62 still
    // counts, and the stored fraction is the 0.05 seen meanwhile.
    now = at(7);
    watcher.observe(single("claude", 0.05, at(11)));
    ASSERT_EQ(events.size(), 1);
    // Previous and current are equal and the alert is still right: the peak decides whether the
    // ended period had seen any use, while the event shows the last two fractions.
    EXPECT_EQ(events[0].previousFraction, 0.05);
    EXPECT_EQ(events[0].currentFraction, 0.05);
}

TEST_F(UsageResetWatcherTest, OneAlertPerPeriod)
{
    // The peak of 0.62 lets the first alert through. Afterwards it starts over at 0.05, which
    // alone would be too low for another.
    watcher.observe(single("claude", 0.62, at(1)));
    now = at(2);
    watcher.observe(single("claude", 0.05, at(6)));
    ASSERT_EQ(events.size(), 1);

    // The same reading again: the tracked reset time is the new one and the peak starts over.
    watcher.observe(single("claude", 0.05, at(6)));
    // The clock passes at(6), but the reading still names at(6). With neither a later reset time
    // nor a fall, there is nothing to announce.
    now = at(8);
    watcher.observe(single("claude", 0.05, at(6))); // the period ended, nothing new came
    EXPECT_EQ(events.size(), 1);

    // The next period is announced once its reading arrives, after usage rose again.
    watcher.observe(single("claude", 0.5, at(6)));
    // The reading of 0.5 before this one lifted the peak above 0.15 again, so the move from at(6)
    // to at(11) counts as a used period ending.
    watcher.observe(single("claude", 0.0, at(11)));
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1].previousFraction, 0.5);
    EXPECT_EQ(events[1].resetsAt, at(11));
}

TEST_F(UsageResetWatcherTest, AMutedProviderRaisesNothingAndForgetsNothing)
{
    muted = {"claude"};
    for (double f : {0.9, 0.6})
        watcher.observe(single("claude", f));
    EXPECT_TRUE(events.isEmpty());
    // The first reading cannot be a reset, so only the fall from 0.9 to 0.6 leads to a question.
    EXPECT_EQ(mutedAsked, 1) << "asked only when a reset with a peak was found";

    muted.clear();
    watcher.observe(single("claude", 0.55));
    EXPECT_TRUE(events.isEmpty());
    watcher.observe(single("claude", 0.05)); // the peak of 0.9 was kept while muted
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].previousFraction, 0.55);

    // A period that began while muted stays unannounced; the next one alerts.
    events.clear();
    muted = {"codex"};
    watcher.observe(single("codex", 0.62, at(1)));
    now = at(2);
    // This would alert if codex were not muted. The new reset time at(6) is taken over anyway, so
    // the same reading after unmuting is no new period.
    watcher.observe(single("codex", 0.05, at(6)));
    EXPECT_TRUE(events.isEmpty());
    muted.clear();
    watcher.observe(single("codex", 0.05, at(6)));
    EXPECT_TRUE(events.isEmpty()) << "that period has not ended";
    now = at(7);
    // The last fraction, 0.05, is below the needed peak of 0.15, so this alert depends on the 0.62
    // having been kept through the muted change of period.
    watcher.observe(single("codex", 0.05, at(11)));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].providerID, "codex");
}

TEST_F(UsageResetWatcherTest, AHeadlineMovingToAnotherWindowIsNoReset)
{
    struct Row
    {
        const char *name;
        std::optional<QDateTime> sessionReset, weeklyReset;
    };
    // The two ways a shared memory would go wrong. Without reset times the switch from 0.9 to 0.3
    // looks like a large fall; with them, the session's at(1) has passed and the week's at(100)
    // looks like a new period.
    const Row rows[] = {
        {"without reset times", std::nullopt, std::nullopt},
        {"after the session period ended", at(1), at(100)},
    };
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        events.clear();
        now = start;
        const QByteArray id = "p" + QByteArray::number(n++);
        // Captures row by reference, so each row's reset times go into both windows and only the
        // fractions and the headline vary between readings.
        const auto windows = [&](double session, double weekly) {
            return QList<LimitWindow>{window("session", session, row.sessionReset, "5-hour limit"),
                                      window("weekly", weekly, row.weeklyReset, "Weekly")};
        };
        watcher.observe(reading(id.constData(), windows(0.9, 0.3), QString("session")));
        now = at(2);
        watcher.observe(reading(id.constData(), windows(0.9, 0.3), QString("weekly")));
        watcher.observe(reading(id.constData(), windows(0.9, 0.3), QString("session")));
        EXPECT_TRUE(events.isEmpty());

        // Each window keeps its own memory: a real fall of the weekly headline alerts.
        watcher.observe(reading(id.constData(), windows(0.9, 0.3), QString("weekly")));
        // Past the week's at(100), so in the second row the fall from 0.3 to 0.05 is no longer
        // held back. In the first row the clock plays no part.
        now = at(101);
        watcher.observe(reading(id.constData(), windows(0.9, 0.05), QString("weekly")));
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0].windowLabel, "Weekly");
        EXPECT_EQ(events[0].previousFraction, 0.3);
    }
}

TEST_F(UsageResetWatcherTest, ProvidersAreTrackedApart)
{
    for (double f : {0.9, 0.1}) {
        // Claude falls from 0.9 to 0.1 while codex rises from 0.1 to 0.9. If the interleaved
        // readings shared one memory, the fall from 0.9 to 0.1 would vanish between them.
        watcher.observe(single("claude", f));
        watcher.observe(single("codex", 1.0 - f));
    }
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].providerID, "claude");
    EXPECT_EQ(events[0].providerName, "CLAUDE");
    EXPECT_EQ(events[0].glyph, ProviderGlyph::openai);
}

TEST(UsageResetWatcher, ReadsTheSystemClockWhenGivenNone)
{
    QList<UsageAlertEvent> events;
    // Leaves out the third argument, the clock that the fixture supplies.
    UsageResetWatcher watcher([](const QString &) { return false; },
                              [&](const UsageAlertEvent &event) { events.append(event); });
    // Any present-day clock is past this date, so the tracked period has ended. A fall is ignored
    // while its period runs, so the single alert shows that the real time was read.
    const QDateTime past(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    watcher.observe(single("claude", 0.8, past));
    watcher.observe(single("claude", 0.0, past.addSecs(3600)));
    EXPECT_EQ(events.size(), 1);
}

} // namespace UsageResetWatcherTests
