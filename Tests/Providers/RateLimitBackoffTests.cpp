/*
 * Drives RateLimitBackoff with a hand-moved clock and a throwaway defaults file. Repeated limits
 * double the wait up to a cap, the stored deadline outlives the object that wrote it, and a
 * success clears it.
 */
#include "Providers/RateLimitBackoff.h"

#include "Platform/UserDefaults.h"
#include "TestSupport/Printers.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace RateLimitBackoffTests {

using namespace std::chrono_literals;

TEST(RateLimitBackoff, DoublesFromAMinuteUpToFifteenAndHoldsAcrossARestart)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("d.json"));
    const UsageArchive archive(defaults);
    Async::ManualClock clock{QDateTime(QDate(2029, 12, 31), QTime(12, 0), QTimeZone::utc())};
    RateLimitBackoff backoff(archive, "glm", clock);
    EXPECT_EQ(backoff.remaining(), std::nullopt);

    for (const double expected : {60.0, 120.0, 240.0, 480.0, 900.0, 900.0}) {
        const double delay = backoff.delayAfterRateLimit(std::nullopt);
        EXPECT_EQ(delay, expected);
        backoff.recordRateLimit(delay);
    }
    EXPECT_EQ(backoff.delayAfterRateLimit(QByteArray("1200")), 900) << "never more than 15 minutes";
    // The clock stands still through the loop, so the stored deadline is exactly the last recorded
    // delay from now.
    EXPECT_EQ(*defaults.date("backoffUntil.glm"), clock.now().addSecs(900));

    clock.advance(300s);
    const RateLimitBackoff restarted(archive, "glm", clock);
    // 900 s were stored and 300 s have passed, which leaves 600. With a slack of 600 that
    // remainder no longer counts as waiting.
    EXPECT_EQ(restarted.remaining(), 600);
    EXPECT_EQ(restarted.remaining(600), std::nullopt) << "within the slack";
    EXPECT_EQ(restarted.consecutiveRateLimits(), 0) << "the count is not kept";

    backoff.recordSuccess();
    EXPECT_EQ(backoff.remaining(), std::nullopt);
    EXPECT_EQ(backoff.delayAfterRateLimit(QByteArray("90")), 90) << "the server's delay wins over the first minute";
    EXPECT_FALSE(defaults.contains("backoffUntil.glm"));
}

} // namespace RateLimitBackoffTests
