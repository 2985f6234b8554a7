/*
 * Checks how used fractions turn into alerts at 80 and 100 percent, and how those alerts and the
 * limit and reset events turn into notification texts. The fixture sends snapshots through one
 * ThresholdNotifier, whose callbacks look up a muted set and append to a list that the tests
 * compare. The notifier keeps a level for each provider between observations, so the outcome of a
 * call depends on the readings before it. The text tests build alerts and events by hand with a
 * fixed instant, language and calendar, and the delivery test compares what is posted under two
 * application languages.
 */
#include "Model/AlertCopy.h"
#include "Model/ThresholdAlerts.h"
#include "Model/ThresholdNotifier.h"
#include "Model/UsageAlertNotifications.h"
#include "TestSupport/AppLanguageScope.h"
#include "UsageAlertTesting.h"

#include <QSet>
#include <gtest/gtest.h>
#include <limits>

namespace ThresholdAlertsTests {

using namespace AlertTesting;

namespace {
const Locale en("en");
// Texts in English, times of day as German writes them (24 hours) in UTC.
const Calendar utcClock{QTimeZone::utc(), Locale("de")};
// The reset instant behind the "14:05" in the bodies. It is held in UTC, so a calendar in another
// zone shows another hour.
const QDateTime afternoon(QDate(2026, 3, 2), QTime(14, 5), QTimeZone::utc());

// GoogleTest builds a new fixture object for each test, so levels and muted ids do not leak
// between tests, but they do carry over between feed calls inside one test.
class ThresholdNotifierTest : public ::testing::Test
{
protected:
    QSet<QString> muted;
    QList<ThresholdAlert> alerts;
    // Declared after muted and alerts because its callbacks use both: members are destroyed in
    // reverse order, so the notifier goes first.
    ThresholdNotifier notifier{[this](const QString &id) { return muted.contains(id); },
                               [this](const ThresholdAlert &alert) { alerts.append(alert); }};

    // (threshold, usedPercent) of every alert raised while observing the fractions one by one.
    QList<std::pair<int, int>> feed(const char *id, std::initializer_list<std::optional<double>> fractions)
    {
        // Only the collected alerts are dropped. The levels stay in the notifier, so a second feed
        // with the same id goes on from where the first one ended.
        alerts.clear();
        for (const auto &fraction : fractions)
            notifier.observe({single(id, fraction)});
        QList<std::pair<int, int>> raised;
        for (const ThresholdAlert &alert : alerts)
            raised.append({alert.threshold, alert.usedPercent});
        return raised;
    }
};
}

TEST_F(ThresholdNotifierTest, AlertsOncePerCrossing)
{
    struct Row
    {
        const char *name;
        // Row must stay an aggregate: the array behind this list then lives as long as the row. A
        // constructor that took the list and stored it would leave it pointing at an array that is
        // gone.
        std::initializer_list<std::optional<double>> fractions;
        QList<std::pair<int, int>> expected;
    };
    // The recorded level follows the reading down as well as up: 1.0, 0.9, 1.0 repeats only the
    // alert at 100, while 1.0, 0.5, 0.85 repeats the one at 80. A jump past both thresholds raises
    // both, lower one first. The percentage is rounded but the crossing is decided on the
    // fraction, so 0.9999 reports 100 percent and still raises only the 80 alert.
    const Row rows[] = {
        {"a first reading at 85 %", {0.85, 0.9}, {{80, 85}}},
        {"a first reading over the limit", {1.2}, {{80, 120}, {100, 120}}},
        {"back under the limit and up again", {1.0, 0.9, 1.0}, {{80, 100}, {100, 100}, {100, 100}}},
        {"under 80 % and up again", {1.0, 0.5, 0.85}, {{80, 100}, {100, 100}, {80, 85}}},
        {"a climb", {0.5, 0.85, 0.95, 1.0, 1.1}, {{80, 85}, {100, 100}}},
        {"exactly 80 %", {0.8}, {{80, 80}}},
        {"just under 80 %", {0.799}, {}},
        {"just under 100 % rounds to 100", {0.9999}, {{80, 100}}},
        {"halves round away from zero", {0.875}, {{80, 88}}},
        {"a reading without a fraction changes nothing", {0.85, std::nullopt, 0.9, std::nullopt, 1.0},
         {{80, 85}, {100, 100}}},
    };
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh id for each row keeps the level of one row out of the next. The byte array has
        // to be a named variable because feed gets a bare pointer into it.
        const QByteArray id = "p" + QByteArray::number(n++);
        EXPECT_EQ(feed(id.constData(), row.fractions), row.expected);
    }
}

TEST_F(ThresholdNotifierTest, AlertsCarryTheHeadlineWindow)
{
    // The headline window stands second in the list, so taking the first window would give 50
    // percent and no alert at all.
    ProviderSnapshot claude = reading("claude", {window("weekly", 0.5, afternoon.addDays(3), "Weekly"),
                                                 window("session", 0.9, afternoon, "5-hour limit")},
                                      QString("session"));
    claude.displayName = "Claude";
    const ProviderSnapshot codex = single("codex", 1.0);
    const ProviderSnapshot bare = reading("glm", {});
    // The headline id matches no window here. The 0.95 of the other window must not be used in its
    // place.
    const ProviderSnapshot elsewhere = reading("kimi", {window("a", 0.95)}, QString("missing"));

    // Alerts come out in the order of the list and, within a provider, by rising threshold: claude
    // at 0.9 raises one, codex at 1.0 raises two, and the two snapshots without a headline
    // fraction raise none.
    notifier.observe({bare, claude, elsewhere, codex});
    const QList<ThresholdAlert> expected = {
        {80, "claude", "Claude", "5-hour limit", 90, afternoon},
        {80, "codex", "CODEX", "5-hour limit", 100, std::nullopt},
        {100, "codex", "CODEX", "5-hour limit", 100, std::nullopt},
    };
    EXPECT_EQ(alerts, expected);

    // Readings without a headline fraction were not recorded at all.
    alerts.clear();
    // One alert at 80 for each provider. Had the earlier 0.95 of kimi been recorded, its level
    // would already be 80 and only one alert would come.
    notifier.observe({single("glm", 0.9), single("kimi", 0.9)});
    EXPECT_EQ(alerts.size(), 2);
}

TEST_F(ThresholdNotifierTest, AMutedCrossingIsRecordedButSilent)
{
    muted = {"claude"};
    // Muting suppresses the callback but not the bookkeeping: the level becomes 80 here, which is
    // why 0.9 stays silent after unmuting and 1.0 raises only the alert at 100.
    EXPECT_TRUE(feed("claude", {0.85, 0.9}).isEmpty());
    muted.clear();
    EXPECT_TRUE(feed("claude", {0.9}).isEmpty()) << "the level of 80 was recorded while muted";
    EXPECT_EQ(feed("claude", {1.0}), (QList<std::pair<int, int>>{{100, 100}}));
    // Falling to 0.5 takes the level back below 80, so the climb to 0.85 counts as a new crossing.
    EXPECT_EQ(feed("claude", {0.5, 0.85}), (QList<std::pair<int, int>>{{80, 85}}));
}

TEST_F(ThresholdNotifierTest, AnEndlessFractionStillAlerts)
{
    // Infinity passes both thresholds, and its percentage, which no int can hold, is reported as
    // the largest int. NaN raises nothing.
    EXPECT_EQ(feed("p", {std::numeric_limits<double>::infinity()}),
              (QList<std::pair<int, int>>{{80, std::numeric_limits<int>::max()}, {100, std::numeric_limits<int>::max()}}));
    EXPECT_TRUE(feed("q", {std::nan("")}).isEmpty());
}

TEST(AlertCopy, WindowWords)
{
    // The suffix " limit" is cut with its leading space and in lower case only, so "Weekly Limit"
    // keeps its second word and is merely lowered. A bare "limit" has no leading space and stays,
    // whereas " limit" is nothing but the suffix and leaves an empty word.
    const std::pair<const char *, const char *> rows[] = {
        {"5-hour limit", "5-hour"}, {"Weekly", "weekly"},          {"Weekly Limit", "weekly limit"},
        {"Opus limits", "opus limits"}, {"limit", "limit"},        {" limit", ""},
    };
    for (const auto &[label, word] : rows)
        EXPECT_EQ(AlertCopy::windowWord(label), word) << label;
}

TEST(ThresholdAlerts, NotificationTexts)
{
    struct Row
    {
        ThresholdAlert alert;
        const char *identifier, *title, *body;
    };
    // The threshold picks the wording, not the percentage: 120 percent at threshold 80 still reads
    // "is at 120%", and 104 percent at threshold 100 is not shown. Only the limit text names the
    // reset time, and it ends with a full stop when there is none. The number closing each
    // identifier is the passed instant, 2 March 2026 09:00 UTC, in seconds since 1970.
    const Row rows[] = {
        {{80, "claude", "Claude", "5-hour limit", 85, afternoon}, "claude.80.1772442000", "Claude is at 85%",
         "85% of its 5-hour limit used."},
        {{80, "codex", "Codex", "Weekly", 120, std::nullopt}, "codex.80.1772442000", "Codex is at 120%",
         "120% of its weekly limit used."},
        {{100, "claude", "Claude", "5-hour limit", 100, afternoon}, "claude.100.1772442000", "Claude limit reached",
         "Its 5-hour limit is spent — resets 14:05"},
        {{100, "glm", "GLM", "Monthly", 104, std::nullopt}, "glm.100.1772442000", "GLM limit reached",
         "Its monthly limit is spent."},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.title);
        // Language and clock are separate arguments: the sentences follow the English locale while
        // the time of day follows the calendar, which gives 14:05 in an English text.
        const UserNotification note = ThresholdAlerts::notification(row.alert, start, en, utcClock);
        EXPECT_EQ(note, (UserNotification{row.identifier, row.alert.providerID, row.title, row.body}));
    }
}

TEST(UsageAlertNotifications, NotificationTexts)
{
    // The fractions are the same in each event because none of the expected texts shows them.
    const auto event = [](UsageAlertKind kind, const char *label, std::optional<QDateTime> resetsAt) {
        return UsageAlertEvent{kind, "claude", "Claude", label, ProviderGlyph::claude, 0.95, 1.0, resetsAt};
    };
    struct Row
    {
        UsageAlertEvent event;
        const char *identifier, *title, *body;
    };
    // The kind's raw name is the middle part of the identifier, so a reset and a reached limit at
    // the same instant stay distinct. The reset text leaves out the time even though the event
    // carries one.
    const Row rows[] = {
        {event(UsageAlertKind::reset, "5-hour limit", afternoon), "claude.reset.1772442000", "Claude has reset",
         "Its 5-hour limit is available again."},
        {event(UsageAlertKind::sessionLimitReached, "5-hour", afternoon), "claude.sessionLimitReached.1772442000",
         "Claude limit reached", "Its 5-hour limit is spent — resets 14:05"},
        {event(UsageAlertKind::weeklyLimitReached, "Weekly", std::nullopt), "claude.weeklyLimitReached.1772442000",
         "Claude limit reached", "Its weekly limit is spent."},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.identifier);
        const UserNotification note = UsageAlertNotifications::notification(row.event, start, en, utcClock);
        EXPECT_EQ(note, (UserNotification{row.identifier, "claude", row.title, row.body}));
    }
}

TEST(ThresholdAlerts, ResetTimeInTheCalendarsZone)
{
    const Calendar berlin{QTimeZone("Europe/Berlin"), Locale("de")};
    const ThresholdAlert alert{100, "claude", "Claude", "5-hour limit", 100, afternoon};
    // Berlin is one hour ahead of UTC on 2 March, before summer time begins, so 14:05 UTC reads
    // 15:05.
    EXPECT_EQ(ThresholdAlerts::notification(alert, start, en, berlin).body, "Its 5-hour limit is spent — resets 15:05");
    EXPECT_EQ(AlertCopy::timeOfDay(afternoon, berlin), "15:05");
    // Whole seconds, truncated.
    EXPECT_EQ(ThresholdAlerts::notification(alert, start.addMSecs(999), en, berlin).identifier, "claude.100.1772442000");
}

TEST(ThresholdAlerts, DeliveryPostsInTheApplicationLanguage)
{
    const ThresholdAlert alert{80, "claude", "Claude", "5-hour limit", 85, std::nullopt};
    const UsageAlertEvent event{UsageAlertKind::reset, "codex", "Codex", "Weekly", ProviderGlyph::openai, 0.6, 0.0,
                                std::nullopt};
    // Collects both rounds in posting order: 0 and 1 are the English texts, 2 and 3 the German
    // ones for the same alert and event.
    RecordingNotifications center;
    {
        // The language scope needs a name, since an unnamed temporary would end on this line,
        // before the deliveries. The blocks keep the two languages from overlapping.
        Testing::AppLanguageScope english("en");
        ThresholdAlerts::deliver(alert, center, start);
        UsageAlertNotifications::deliver(event, center, start.addSecs(1));
    }
    {
        Testing::AppLanguageScope german("de");
        ThresholdAlerts::deliver(alert, center, start);
        UsageAlertNotifications::deliver(event, center, start);
    }
    ASSERT_EQ(center.posted.size(), 4);
    EXPECT_EQ(center.posted[0], (UserNotification{"claude.80.1772442000", "claude", "Claude is at 85%",
                                                  "85% of its 5-hour limit used."}));
    EXPECT_EQ(center.posted[1], (UserNotification{"codex.reset.1772442001", "codex", "Codex has reset",
                                                  "Its weekly limit is available again."}));
    EXPECT_EQ(center.posted[2].identifier, "claude.80.1772442000");
    EXPECT_EQ(center.posted[3].identifier, "codex.reset.1772442000");
    // Each German text is compared with the English one two places before it. The exact German
    // wording is left open; only the parts that must survive translation are checked below.
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_NE(center.posted[i].title, center.posted[i - 2].title);
        EXPECT_NE(center.posted[i].body, center.posted[i - 2].body);
    }
    EXPECT_TRUE(center.posted[2].title.contains("Claude") && center.posted[2].title.contains("85"));
    EXPECT_TRUE(center.posted[2].body.contains("5-hour"));
    EXPECT_TRUE(center.posted[3].title.contains("Codex"));
    EXPECT_TRUE(center.posted[3].body.contains("weekly"));
}

} // namespace ThresholdAlertsTests
