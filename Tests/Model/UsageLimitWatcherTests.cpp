/*
 * Drives UsageLimitWatcher with sequences of readings and checks when a reached limit is
 * announced. Each call compares a reading with what the watcher remembers of that provider's
 * session and weekly windows, so the order of readings is the actual input. A window is announced
 * once on becoming exhausted and must be armed again, by falling low enough or by a later reset
 * time, before it can be announced a second time. Events land in a list through the callback, and
 * a muted set can hold them back.
 */
#include "Model/UsageLimitWatcher.h"
#include "UsageAlertTesting.h"

#include <QSet>
#include <gtest/gtest.h>

namespace UsageLimitWatcherTests {

using namespace AlertTesting;

namespace {
// Hours after the common start, so at(2) is 11:00 UTC.
QDateTime at(double hours) { return start.addSecs(qint64(hours * 3600)); }

struct Step
{
    // Not explicit, so that a table can write {0.4} for a step without a reset time and {1.0,
    // at(5)} for one with it.
    Step(std::optional<double> fraction, std::optional<QDateTime> resetsAt = std::nullopt)
        : fraction(fraction), resetsAt(std::move(resetsAt))
    {
    }
    std::optional<double> fraction;
    std::optional<QDateTime> resetsAt;
};

class UsageLimitWatcherTest : public ::testing::Test
{
protected:
    QSet<QString> muted;
    QList<UsageAlertEvent> events;
    // Comes after muted and events, which its callbacks reach through the fixture pointer, and is
    // therefore destroyed before them.
    UsageLimitWatcher watcher{[this](const QString &id) { return muted.contains(id); },
                              [this](const UsageAlertEvent &event) { events.append(event); }};

    // The watcher takes a list of providers; most tests need a list of one.
    void see(const ProviderSnapshot &snapshot) { watcher.observe({snapshot}); }

    // A reading with a session headline and a weekly window.
    static ProviderSnapshot both(const char *id, Step session, Step weekly)
    {
        return reading(id,
                       {window("session", session.fraction, session.resetsAt, "5-hour"),
                        window("weekly", weekly.fraction, weekly.resetsAt, "Weekly")},
                       QString("session"), QString("weekly"));
    }
};
}

// An app started with a full window should not report a limit that was reached earlier, so the
// first reading only sets the state. Repeats, and even a rise to 1.2, leave it as it is.
TEST_F(UsageLimitWatcherTest, AWindowExhaustedAtFirstSightIsNeverAnnounced)
{
    see(both("claude", {1.0, at(2)}, {1.0, at(50)}));
    see(both("claude", {1.0, at(2)}, {1.0, at(50)}));
    see(both("claude", {1.2, at(2)}, {1.0, at(50)}));
    EXPECT_TRUE(events.isEmpty());

    // It is armed again like any other once it falls back.
    see(both("claude", {0.1, at(7)}, {1.0, at(50)}));
    // Only the session fires: the week has stayed at 1.0 with the same reset time since first
    // sight, so it was not armed.
    see(both("claude", {1.0, at(7)}, {1.0, at(50)}));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].kind, UsageAlertKind::sessionLimitReached);
}

TEST_F(UsageLimitWatcherTest, ReachingTheLimitAlertsOnceWithEveryField)
{
    ProviderSnapshot s = single("claude", 0.4, at(2), "5-hour");
    s.displayName = "Claude";
    s.glyph = ProviderGlyph::claude;
    see(s);
    // The same snapshot is changed and sent again, so the fraction is the only difference. The
    // event pairs the old 0.4 with the new 1.0, and the two repeats add nothing.
    s.windows[0].usedFraction = 1.0;
    see(s);
    see(s);
    see(s);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0], (UsageAlertEvent{UsageAlertKind::sessionLimitReached, "claude", "Claude", "5-hour",
                                          ProviderGlyph::claude, 0.4, 1.0, at(2)}));
}

TEST_F(UsageLimitWatcherTest, ArmsAgainBelow95PercentOrInALaterPeriod)
{
    struct Row
    {
        const char *name;
        std::initializer_list<Step> steps;
        QList<std::pair<double, double>> expected; // previous, current
    };
    // Arming needs a fraction strictly below 0.95, so 0.95 itself keeps the window announced. It
    // also happens when the reset time moves later than a known one, and if that reading is full
    // it fires at once, giving 1.0 to 1.0. A window first seen without a fraction is not treated
    // as already full: the next full reading fires, with 0.0 as its previous value.
    const Row rows[] = {
        {"stays announced between 95 and 100 %", {{0.4}, {1.0}, {0.97}, {1.0}}, {{0.4, 1.0}}},
        {"exactly 95 % does not arm", {{0.4}, {1.0}, {0.95}, {1.0}}, {{0.4, 1.0}}},
        {"arms below 95 %", {{0.4}, {1.0}, {0.94}, {1.0}}, {{0.4, 1.0}, {0.94, 1.0}}},
        {"over the limit", {{0.5}, {1.3}, {1.5}}, {{0.5, 1.3}}},
        {"a later reset time arms and fires at once",
         {{0.4, at(5)}, {1.0, at(5)}, {1.0, at(10)}, {1.0, at(10)}},
         {{0.4, 1.0}, {1.0, 1.0}}},
        {"an earlier reset time does not arm", {{0.4, at(5)}, {1.0, at(5)}, {1.0, at(4)}}, {{0.4, 1.0}}},
        {"a reset time where there was none does not arm", {{0.4}, {1.0}, {1.0, at(5)}}, {{0.4, 1.0}}},
        {"a reading without a fraction keeps what was tracked", {{0.4}, {std::nullopt}, {1.0}}, {{0.4, 1.0}}},
        {"first seen without a fraction, then full", {{std::nullopt}, {1.0}}, {{0.0, 1.0}}},
    };
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        events.clear();
        // State is kept by provider id, so each row needs its own.
        const QByteArray id = "p" + QByteArray::number(n++);
        for (const Step &step : row.steps)
            see(single(id.constData(), step.fraction, step.resetsAt));
        // Stops the test on a mismatch, because the loop below would index past the shorter list.
        ASSERT_EQ(events.size(), row.expected.size());
        for (int i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].kind, UsageAlertKind::sessionLimitReached);
            EXPECT_EQ(events[i].previousFraction, row.expected[i].first);
            EXPECT_EQ(events[i].currentFraction, row.expected[i].second);
        }
    }
}

TEST_F(UsageLimitWatcherTest, ABlockExhaustsTheSessionOnly)
{
    ProviderSnapshot s = both("claude", {0.5, at(2)}, {0.5, at(50)});
    see(s);
    // The block makes the session count as exhausted while its fraction stays 0.5. The event
    // reports that real fraction, not 1.0, and the week at 0.5 is unaffected.
    s.block = UsageBlock{"Paused by the vendor", at(3)};
    see(s);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].kind, UsageAlertKind::sessionLimitReached);
    EXPECT_EQ(events[0].currentFraction, 0.5);

    // The same block on later readings is the same exhaustion, announced once.
    see(s);
    see(s);
    EXPECT_EQ(events.size(), 1);

    // Once the block is lifted at a low fraction the session arms again.
    s.block.reset();
    see(s);
    s.block = UsageBlock{"Paused again", std::nullopt};
    see(s);
    ASSERT_EQ(events.size(), 2);

    // A block alone never fills the week.
    events.clear();
    ProviderSnapshot w = both("codex", {0.2, at(2)}, {0.5, at(50)});
    see(w);
    w.block = UsageBlock{"Paused", std::nullopt};
    w.windows[0].usedFraction = 0.2;
    see(w);
    // Now the week itself is full and fires. The session is still blocked but already announced,
    // so the total is two.
    w.windows[1].usedFraction = 1.0;
    see(w);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].kind, UsageAlertKind::sessionLimitReached);
    EXPECT_EQ(events[1], (UsageAlertEvent{UsageAlertKind::weeklyLimitReached, "codex", "CODEX", "Weekly",
                                          ProviderGlyph::openai, 0.5, 1.0, at(50)}));
}

TEST_F(UsageLimitWatcherTest, SessionAndWeekAreTrackedApart)
{
    // Both windows are seen below the limit first; without this reading the full ones would be a
    // first sight and stay silent.
    see(both("claude", {0.5, at(2)}, {0.9, at(50)}));
    // One reading can raise two events, the session before the week.
    see(both("claude", {1.0, at(2)}, {1.0, at(50)}));
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].kind, UsageAlertKind::sessionLimitReached);
    EXPECT_EQ(events[0].windowLabel, "5-hour");
    EXPECT_EQ(events[1].kind, UsageAlertKind::weeklyLimitReached);
    EXPECT_EQ(events[1].previousFraction, 0.9);

    // The session's new period arms only the session.
    see(both("claude", {1.0, at(7)}, {1.0, at(50)}));
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[2].kind, UsageAlertKind::sessionLimitReached);
}

TEST_F(UsageLimitWatcherTest, AWeeklyIDThatNamesTheHeadlineIsNoWeeklyWindow)
{
    // Both ids name the same window. It is judged once, as the session, so a full reading gives
    // one event and not a second one of the weekly kind.
    const auto same = [](double f) {
        return reading("claude", {window("weekly", f, at(50), "Weekly")}, QString("weekly"), QString("weekly"));
    };
    see(same(0.5));
    see(same(1.0));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].kind, UsageAlertKind::sessionLimitReached);
    EXPECT_EQ(events[0].windowLabel, "Weekly");
}

TEST_F(UsageLimitWatcherTest, AMutedProviderStaysUnannounced)
{
    muted = {"claude"};
    see(single("claude", 0.4));
    // Unlike a muted threshold crossing, a muted limit is not marked as announced. The reading is
    // still remembered, so the event raised after unmuting has 1.0 as its previous fraction too.
    see(single("claude", 1.0));
    see(single("claude", 1.0));
    EXPECT_TRUE(events.isEmpty());

    muted.clear();
    see(single("claude", 1.0));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].previousFraction, 1.0);
}

TEST_F(UsageLimitWatcherTest, ProvidersInAListAreTrackedApart)
{
    watcher.observe({single("claude", 0.5), single("codex", 1.0)});
    // The order of providers changes between the calls, so state must be matched by id and not by
    // position. Codex was full at first sight, and glm is seen for the first time, so only claude
    // fires.
    watcher.observe({single("codex", 1.0), single("claude", 1.0), single("glm", 1.0)});
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].providerID, "claude");
}

} // namespace UsageLimitWatcherTests
