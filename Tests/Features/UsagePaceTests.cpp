/*
 * Checks usagePace(), which compares the share of a limit already used with the share of its
 * window already elapsed, and the sentence made from the difference. Positive points mean use runs
 * ahead of time (deficit), negative ones that it lags behind (reserved). The current time is
 * passed in, so no result depends on the system clock.
 */
#include "Features/UsagePace.h"

#include "TestSupport/AppLanguageScope.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>

namespace UsagePaceTests {

namespace {
const QDateTime now(QDate(2025, 3, 6), QTime(12, 0), QTimeZone::utc());

// Each argument may be left out to give an incomplete window. resetIn counts seconds from the
// fixed now, so 0 means a reset at this moment and a negative value one in the past.
LimitWindow window(std::optional<double> used, std::optional<double> duration, std::optional<qint64> resetIn)
{
    LimitWindow w;
    w.id = QStringLiteral("w");
    w.usedFraction = used;
    w.duration = duration;
    if (resetIn)
        w.resetsAt = now.addSecs(*resetIn);
    return w;
}
}

TEST(UsagePace, NeedsAShareADurationAndAResetAhead)
{
    const std::pair<const char *, LimitWindow> rows[] = {
        {"no reset", window(0.5, 18000, std::nullopt)},
        {"no duration", window(0.5, std::nullopt, 9000)},
        {"zero duration", window(0.5, 0, 9000)},
        {"no share", window(std::nullopt, 18000, 9000)},
        {"negative share", window(-0.1, 18000, 9000)},
        {"not a number", window(std::nan(""), 18000, 9000)},
        {"reset now", window(0.5, 18000, 0)},
        {"reset past", window(0.5, 18000, -60)},
    };
    for (const auto &[name, w] : rows)
        EXPECT_FALSE(usagePace(w, now)) << name;
}

TEST(UsagePace, PointsAndSummary)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    // Points are the used percentage minus the elapsed one. With 15000 of 18000 seconds left, a
    // sixth has elapsed, so 10 - 16.67 gives -6.67. Use above 1 counts as 1: 100 - 50 = 50. A
    // reset further away than the duration counts as nothing elapsed, so 20 - 0 = 20. Exactly zero
    // is worded as reserved.
    const struct
    {
        const char *name;
        LimitWindow window;
        double points;
        const char *summary;
    } rows[] = {
        {"on pace", window(0.5, 18000, 9000), 0, "0% reserved"},
        {"deficit", window(0.8, 604800, 302400), 30, "30% deficit"},
        {"reserve", window(0.1, 18000, 15000), 10 - 100.0 / 6, "6.7% reserved"},
        {"over used counts as all", window(1.4, 18000, 9000), 50, "50% deficit"},
        {"reset beyond a period", window(0.2, 18000, 20000), 20, "20% deficit"},
        {"full and far", window(1, 18000, 18000), 100, "100% deficit"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto pace = usagePace(row.window, now);
        ASSERT_TRUE(pace);
        EXPECT_NEAR(pace->points, row.points, 1e-9);
        EXPECT_EQ(pace->summary(), QString::fromUtf8(row.summary));
    }
}

TEST(UsagePace, SummaryRounding)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    // A nonzero figure that would round to 0.0 is shown as <0.1, and whole figures lose their
    // decimal. 12.25 is exact in binary, so the row settles that a half rounds up here, not to the
    // even 12.2.
    const std::pair<double, const char *> rows[] = {
        {0.04, "<0.1% deficit"}, {-0.04, "<0.1% reserved"}, {0.05, "0.1% deficit"},
        {12.25, "12.3% deficit"}, {-5, "5% reserved"},      {10.0, "10% deficit"},
    };
    for (const auto &[points, text] : rows)
        EXPECT_EQ(UsagePace{points}.summary(), QString::fromUtf8(text)) << points;
}

TEST(UsagePace, FiguresKeepThePointInOtherLanguages)
{
    Testing::AppLanguageScope scope(QStringLiteral("fr"));
    const QString text = UsagePace{12.3}.summary();
    EXPECT_TRUE(text.contains(QStringLiteral("12.3"))) << text.toStdString();
    // Proves that the sentence really is translated; with English text still in place the check
    // for the point would say nothing about French.
    EXPECT_NE(text, QStringLiteral("12.3% deficit"));
}

} // namespace UsagePaceTests
