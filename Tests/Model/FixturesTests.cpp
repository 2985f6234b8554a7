/*
 * Checks the sample provider snapshots that Fixtures::snapshots builds from a moment and a
 * calendar. Small helpers build calendars, zoned times, windows and whole snapshots, so that a
 * test can compare complete values. The moment sets the session resets, the calendar's time zone
 * decides where the next midnight lies, and the application language decides the window labels.
 * Tests that compare labels therefore hold an AppLanguageScope while the snapshots are built.
 */
#include "Model/Fixtures.h"

#include "Model/UsageBand.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Printers.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace FixturesTests {

using Testing::AppLanguageScope;

namespace {

// Only the time zone is replaced; the other calendar settings keep their defaults.
Calendar calendarIn(const char *zone)
{
    Calendar calendar;
    calendar.timeZone = QTimeZone(zone);
    return calendar;
}

// The date and time are wall-clock values in the given zone, so the same instant can fall on
// another day in another zone.
QDateTime at(const char *zone, int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone(zone));
}

LimitWindow window(const char *id, const char *label, double used, const QDateTime &resetsAt)
{
    LimitWindow window;
    window.id = QString::fromUtf8(id);
    window.label = QString::fromUtf8(label);
    window.usedFraction = used;
    window.resetsAt = resetsAt;
    return window;
}

ProviderSnapshot snapshot(const char *id, const char *name, ProviderGlyph glyph, Fidelity fidelity,
                          QList<LimitWindow> windows)
{
    ProviderSnapshot snapshot;
    snapshot.id = QString::fromUtf8(id);
    snapshot.displayName = QString::fromUtf8(name);
    snapshot.glyph = glyph;
    snapshot.fidelity = fidelity;
    snapshot.windows = std::move(windows);
    return snapshot;
}

}

TEST(Fixtures, ThreeFixedReadingsAroundNow)
{
    // The labels are translated, so the language must be set before the snapshots are built and
    // must stay set until then.
    AppLanguageScope english(QStringLiteral("en"));
    const QDateTime now = at("Europe/Berlin", 2025, 3, 14, 10, 30);
    const QDateTime midnight = at("Europe/Berlin", 2025, 3, 15, 0, 0);

    // Session windows reset relative to now: 10:30 plus 51 minutes is 11:21, and plus three hours
    // 13:30. The other two reset at the midnight that ends 14 March.
    const QList<ProviderSnapshot> expected{
        snapshot("claude", "Claude", ProviderGlyph::claude, Fidelity::derived,
                 {window("claude.session", "Current session", 0.73, now.addSecs(51 * 60)),
                  window("claude.all", "All models", 0.07, midnight)}),
        snapshot("openai", "OpenAI", ProviderGlyph::openai, Fidelity::manual,
                 {window("openai.session", "Current session", 0.21, now.addSecs(3 * 3600))}),
        snapshot("third", "Perplexity", ProviderGlyph::third, Fidelity::manual,
                 {window("third.daily", "Daily quota", 0.52, midnight)}),
    };
    const QList<ProviderSnapshot> snapshots = Fixtures::snapshots(now, calendarIn("Europe/Berlin"));
    // The loop indexes snapshots by the size of expected, so a shorter list has to stop the test
    // here.
    ASSERT_EQ(snapshots.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].id.toStdString());
        EXPECT_EQ(snapshots[i], expected[i]);
        EXPECT_TRUE(snapshots[i].status.is(ProviderStatus::Case::ok));
        // The headline must equal the first window, which makes the order of the windows part of
        // the expected result.
        EXPECT_EQ(snapshots[i].headline(), snapshots[i].windows.front());
        EXPECT_EQ(snapshots[i].weeklyWindow(), std::nullopt);
    }
}

TEST(Fixtures, WindowsFallInTheirBandsAtTheDefaultLimits)
{
    // Windows are flattened in snapshot order: 0.73 is critical, 0.07 and 0.21 are ample, 0.52 is
    // watch.
    QList<UsageBand> bands;
    for (const ProviderSnapshot &snapshot : Fixtures::snapshots(QDateTime::currentDateTimeUtc(), Calendar::current()))
        for (const LimitWindow &window : snapshot.windows)
            bands << usageBand(window.usedFraction);
    EXPECT_EQ(bands, (QList<UsageBand>{UsageBand::critical, UsageBand::ample, UsageBand::ample, UsageBand::watch}));
}

TEST(Fixtures, TomorrowIsTheNextMidnightOfTheGivenCalendar)
{
    struct Row { const char *name; const char *zone; QDateTime now; qint64 secondsAhead; };
    // An ordinary day has 86,400 seconds, so 00:01 leaves 86,340; the 23-hour day has 82,800 and
    // leaves 82,740. In the last row 14:59 UTC is already 23:59 in Tokyo.
    const Row rows[] = {
        {"a minute before midnight", "America/New_York", at("America/New_York", 2025, 6, 10, 23, 59), 60},
        {"a minute after midnight", "America/New_York", at("America/New_York", 2025, 6, 10, 0, 1), 86'340},
        // The clocks go forward that night: the calendar day is an hour short.
        {"a day with a missing hour", "America/New_York", at("America/New_York", 2025, 3, 9, 0, 1), 82'740},
        {"the calendar's zone, not the clock's", "Asia/Tokyo", at("UTC", 2025, 6, 10, 14, 59), 60},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QList<ProviderSnapshot> snapshots = Fixtures::snapshots(row.now, calendarIn(row.zone));
        ASSERT_EQ(snapshots.size(), 3);
        // These two windows are the ones that reset at midnight; the session windows do not depend
        // on the calendar.
        EXPECT_EQ(row.now.secsTo(*snapshots[0].windows[1].resetsAt), row.secondsAhead);
        EXPECT_EQ(row.now.secsTo(*snapshots[2].windows[0].resetsAt), row.secondsAhead);
    }
}

TEST(Fixtures, WindowLabelsFollowTheApplicationLanguage)
{
    AppLanguageScope french(QStringLiteral("fr"));
    QStringList labels;
    for (const ProviderSnapshot &snapshot : Fixtures::snapshots(QDateTime::currentDateTimeUtc(), Calendar::current()))
        for (const LimitWindow &window : snapshot.windows)
            labels << window.label;
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Session en cours"), QStringLiteral("Tous les modèles"),
                                   QStringLiteral("Session en cours"), QStringLiteral("Quota quotidien")}));
}

} // namespace FixturesTests
