/*
 * Checks how a weekly limit is turned into a daily one and put into a provider's snapshot. The
 * week is cut into seven days counted back from the reset time, and by the end of day n, counted
 * from 0, (n + 1) / 7 of the limit may be used. The reading divides the real use by that share,
 * the window wraps the reading as a limit of its own, and apply places it first in the snapshot.
 * The current time is always passed in, so the results are exact.
 */
#include "Features/DailyPace.h"

#include "TestSupport/AppLanguageScope.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>

namespace DailyPaceTests {

namespace {
const QDateTime now(QDate(2025, 3, 6), QTime(12, 0), QTimeZone::utc());

// The reset is given in seconds from now and may be negative; nullopt for either argument leaves
// that field unset.
LimitWindow weekly(std::optional<double> used, std::optional<qint64> resetIn)
{
    LimitWindow w;
    w.id = QStringLiteral("weekly_all");
    w.label = QStringLiteral("Weekly");
    w.usedFraction = used;
    if (resetIn)
        w.resetsAt = now.addSecs(*resetIn);
    return w;
}

LimitWindow session()
{
    LimitWindow w;
    w.id = QStringLiteral("session");
    w.label = QStringLiteral("Session");
    w.usedFraction = 0.3;
    return w;
}

// The weekly window is appended last, and tests below rely on that to remove or spoil it. Without
// the session window, headlineID still names "session", which is then not in the list.
ProviderSnapshot claude(const QString &id = QStringLiteral("claude"), bool withSession = true)
{
    ProviderSnapshot s;
    s.id = id;
    s.displayName = QStringLiteral("Claude");
    if (withSession)
        s.windows.append(session());
    s.windows.append(weekly(0.1, 604800));
    s.headlineID = QStringLiteral("session");
    s.weeklyID = QStringLiteral("weekly_all");
    return s;
}
}

TEST(DailyPace, ReadingOfTheDay)
{
    // Day two: a reset in 432000 s means 172800 s of the week are gone, so the index is 2, the
    // share is 3/7 and 0.5 / (3/7) is about 1.17; the result is not capped at 1. A reset further
    // off than a week stays on day 0, whose end moves out to 181600 s. A reset in the past stays
    // on day 6, and that day's end is the reset itself, an hour ago.
    const struct
    {
        const char *name;
        double used;
        qint64 resetIn;
        int dayIndex;
        double usedFraction;
        qint64 dayEndsIn;
    } rows[] = {
        {"period starts now", 0.1, 604800, 0, 0.7, 86400},
        {"reset beyond a period", 0.1, 700000, 0, 0.7, 700000 - 604800 + 86400},
        {"day two", 0.5, 604800 - 2 * 86400, 2, 0.5 * 7 / 3, 86400},
        {"exactly one day in", 0.2, 604800 - 86400, 1, 0.7, 86400},
        {"six and a half days in", 0.7, 43200, 6, 0.7, 43200},
        {"reset already past", 0.7, -3600, 6, 0.7, -3600},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto reading = DailyPace::reading(weekly(row.used, row.resetIn), now);
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->dayIndex, row.dayIndex);
        EXPECT_DOUBLE_EQ(reading->allowedFraction, (row.dayIndex + 1) / 7.0);
        EXPECT_NEAR(reading->usedFraction, row.usedFraction, 1e-12);
        EXPECT_EQ(reading->dayEndsAt, now.addSecs(row.dayEndsIn));
    }
}

// A missing use or reset, a negative use and an infinite one each give no reading, and with no
// reading there is no window either.
TEST(DailyPace, UnreadableWeeklyWindows)
{
    for (const auto &w : {weekly(std::nullopt, 3600), weekly(0.1, std::nullopt), weekly(-0.1, 3600),
                          weekly(std::numeric_limits<double>::infinity(), 3600)}) {
        EXPECT_FALSE(DailyPace::reading(w, now));
        EXPECT_FALSE(DailyPace::window(w, now));
    }
}

TEST(DailyPace, DerivedWindow)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    const auto derived = DailyPace::window(weekly(0.1, 604800), now);
    ASSERT_TRUE(derived);
    LimitWindow expected;
    expected.id = QStringLiteral("daily_pace");
    expected.label = QStringLiteral("Daily pace");
    // Taken from the result so that the exact comparison covers the other fields; the fraction,
    // 0.1 / (1/7), is checked on its own with a tolerance for rounding.
    expected.usedFraction = derived->usedFraction;
    expected.resetsAt = now.addSecs(86400);
    EXPECT_EQ(*derived, expected);
    EXPECT_NEAR(*derived->usedFraction, 0.7, 1e-12);
}

TEST(DailyPace, AppliesToClaudeSnapshotsOnly)
{
    ProviderSnapshot codex = claude(QStringLiteral("codex"));
    ProviderSnapshot claudette = claude(QStringLiteral("claudette"));
    // This id is not "claude" itself; its source provider is.
    ProviderSnapshot derivedFromClaude = claude(QStringLiteral("claude.model"));
    derivedFromClaude.sourceProviderID = QStringLiteral("claude");
    ProviderSnapshot noWeekly = claude();
    noWeekly.windows.removeLast();
    ProviderSnapshot badWeekly = claude();
    badWeekly.windows.last().resetsAt.reset();

    // An id with a suffix after a dash is accepted, but merely starting with the same letters is
    // not, as "claudette" shows. A Claude snapshot whose weekly window is gone or has no reset
    // must come back unchanged.
    const std::pair<ProviderSnapshot, bool> rows[] = {
        {claude(), true},   {claude(QStringLiteral("claude-work")), true}, {derivedFromClaude, true},
        {codex, false},     {claudette, false},                           {noWeekly, false},
        {badWeekly, false},
    };
    for (const auto &[snapshot, paced] : rows) {
        SCOPED_TRACE(snapshot.id.toStdString());
        const ProviderSnapshot result = DailyPace::apply(snapshot, now);
        if (!paced) {
            EXPECT_EQ(result, snapshot);
            continue;
        }
        ASSERT_EQ(result.windows.size(), snapshot.windows.size() + 1);
        EXPECT_EQ(result.windows.first().id, QStringLiteral("daily_pace"));
        EXPECT_EQ(result.windows.mid(1), snapshot.windows);
        EXPECT_EQ(result.headlineID, QStringLiteral("daily_pace"));
        // The daily window takes over the headline, and the former headline moves to the second
        // place, where the weekly window was. The weekly window itself stays in the list.
        EXPECT_EQ(result.weeklyID, QStringLiteral("session"));
        EXPECT_EQ(DailyPace::apply(result, now), result) << "applying twice changes nothing";
    }
}

// The old headline names a window that is not there, so it must not be carried over as the second
// one.
TEST(DailyPace, WithoutSessionWindowNoSecondaryRing)
{
    const ProviderSnapshot result = DailyPace::apply(claude(QStringLiteral("claude"), false), now);
    EXPECT_EQ(result.headlineID, QStringLiteral("daily_pace"));
    EXPECT_FALSE(result.weeklyID);
}

// The flag turns the whole step off. When it is on, snapshots of other providers pass through in
// their places, so positions in the list still match.
TEST(DailyPace, ListKeepsOrderAndIsUntouchedWhenDisabled)
{
    const QList<ProviderSnapshot> list{claude(QStringLiteral("codex")), claude(), claude(QStringLiteral("claude-b"))};
    EXPECT_EQ(DailyPace::apply(list, false, now), list);
    const auto paced = DailyPace::apply(list, true, now);
    ASSERT_EQ(paced.size(), 3);
    EXPECT_EQ(paced[0], list[0]);
    EXPECT_EQ(paced[1].id, QStringLiteral("claude"));
    EXPECT_EQ(paced[2].id, QStringLiteral("claude-b"));
    EXPECT_EQ(paced[1].headlineID, QStringLiteral("daily_pace"));
    EXPECT_TRUE(DailyPace::apply(QList<ProviderSnapshot>{}, true, now).isEmpty());
}

} // namespace DailyPaceTests
