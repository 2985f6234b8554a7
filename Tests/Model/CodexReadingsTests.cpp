/*
 * Checks the typed figures worked out from the raw JSON of the usage and credit records. Unlike
 * decoding, these readings are lenient: a member or list entry of the wrong type is left out and
 * nothing throws. The day figures depend on an instant and a calendar passed in, so fixed values
 * of both make the results repeatable.
 */
#include "Model/CodexResetCredits.h"
#include "Model/CodexTokenUsage.h"
#include "Model/ReferenceDate.h"

#include <QTimeZone>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace CodexReadingsTests {

using nlohmann::json;

namespace {
const Calendar utc{QTimeZone::utc(), std::nullopt};
// Half an hour before midnight UTC, so a zone one hour east is already on the next day.
const QDateTime now(QDate(2025, 3, 30), QTime(23, 30), QTimeZone::utc());
}

TEST(CodexTokenUsageFigures, SummaryToleratesMissingAndForeignMembers)
{
    // Null, text in place of a number, and a missing member all read as no value, while a streak
    // of 0 stays a real 0.
    const json summary = json::parse(R"({"lifetimeTokens": 123456789012, "peakDailyTokens": null,
        "longestRunningTurnSeconds": 61.5, "currentStreakDays": 0, "longestStreakDays": "9"})");
    const CodexTokenUsage usage{summary, json::array()};
    EXPECT_EQ(usage.summaryFigures(),
              (CodexTokenUsage::Summary{123456789012, std::nullopt, 61.5, 0, std::nullopt}));
    EXPECT_FALSE(CodexTokenUsage{}.summaryFigures());
}

TEST(CodexTokenUsageFigures, ThirtyDaysEndingToday)
{
    // The window is 1 to 30 March inclusive. The second bucket for 1 March replaces the first, so
    // the sum is 7 + 40 = 47, not 52. Days without a bucket still appear among the 30, and the
    // entries without a date or not an object are skipped.
    const json buckets = json::parse(R"([
        {"startDate": "2025-02-28", "tokens": 1000},
        {"startDate": "2025-03-01", "tokens": 5},
        {"startDate": "2025-03-01", "tokens": 7},
        {"startDate": "2025-03-30", "tokens": 40},
        {"startDate": "2025-03-31", "tokens": 900},
        {"tokens": 3}, 12])");
    const CodexTokenUsage usage{nullptr, buckets};
    const auto days = usage.last30Days(now, utc);
    ASSERT_EQ(days.size(), 30);
    EXPECT_EQ(days.first(), (CodexTokenUsage::DailyBucket{"2025-03-01", 7})) << "the last bucket of a key wins";
    EXPECT_EQ(days.last(), (CodexTokenUsage::DailyBucket{"2025-03-30", 40}));
    EXPECT_EQ(usage.usageInLast30Days(now, utc), 47) << "older and future days are not summed";
    EXPECT_EQ(usage.usageToday(now, utc), 40);
    // The same instant is already the 31st an hour east of UTC.
    const Calendar east{QTimeZone(3600), std::nullopt};
    EXPECT_EQ(usage.usageToday(now, east), 900);
    EXPECT_EQ(usage.last30Days(now, east).last().startDate, QStringLiteral("2025-03-31"));
    EXPECT_FALSE(CodexTokenUsage{}.usageToday(now, utc));
}

TEST(CodexResetCreditsFigures, NextExpiryIsTheEarliestAvailable)
{
    // The used credit expires first but does not count, and the undated one has no date to offer,
    // so "c" wins over "b" although it is listed later. The bare string is dropped, leaving four
    // credits.
    const json credits = json::parse(R"([
        {"id": "a", "status": "used", "expiresAt": 700000000},
        {"id": "b", "status": "available", "expiresAt": 768000000.5},
        {"id": "c", "status": "available", "expiresAt": 760000000},
        {"id": "d", "status": "available"},
        "not an object"])");
    const CodexResetCredits resetCredits{3, credits};
    EXPECT_EQ(resetCredits.creditList().size(), 4);
    EXPECT_EQ(resetCredits.nextExpiry(), ReferenceDate::date(760000000));
    const CodexResetCredits undated{1, json::parse(R"([{"id": "d", "status": "available"}])")};
    EXPECT_FALSE(undated.nextExpiry());
}

} // namespace CodexReadingsTests
