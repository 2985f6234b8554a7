/*
 * Builds two usage sections from small pieces of JSON and checks the texts, bar shapes and heights
 * they produce. Each section is a plain value holding its data, a fixed moment and a UTC calendar,
 * so day limits and expiry texts come out the same on any machine and date. Texts are compared in
 * English inside a language scope. The painting tests draw into an image and compare the height
 * that paint returns with the static height function, because the two have to agree.
 */
#include "Features/Views/CodexResetCreditsSection.h"
#include "Features/Views/CodexUsageSection.h"

#include "Features/FeaturesTesting.h"
#include "Model/ReferenceDate.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Render.h"

#include <QTimeZone>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace CodexSectionsTests {

using nlohmann::json;

namespace {
const Calendar utc{QTimeZone::utc(), std::nullopt};
// Thursday 6 March 2025, 12:00 UTC.
const QDateTime now(QDate(2025, 3, 6), QTime(12, 0), QTimeZone::utc());

// Pass nullptr for a summary that is JSON null and json::array() for no buckets. Bucket dates are
// read against the fixed noon of 6 March 2025.
CodexUsageSection section(const json &summary, const json &buckets)
{
    return CodexUsageSection{CodexTokenUsage{summary, buckets}, now, utc};
}

QStringList values(const QList<CodexMetric> &metrics)
{
    QStringList out;
    for (const auto &m : metrics)
        out << m.value;
    return out;
}
}

// A zero and a missing number must stay apart: a current streak of 0 reads "0d", while a null
// summary still yields all five metrics, each with a dash. The turn of 3660 seconds is 3600 + 60,
// hence "1h 1m".
TEST(CodexUsageSection, Metrics)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    const auto full = section(json::parse(R"({"lifetimeTokens": 1234567890, "peakDailyTokens": 12345678,
        "longestRunningTurnSeconds": 3660, "currentStreakDays": 0, "longestStreakDays": 12})"), json::array());
    const auto metrics = full.metrics();
    ASSERT_EQ(metrics.size(), 5);
    EXPECT_EQ(metrics[0], (CodexMetric{"lifetime", "1.23B", "Lifetime tokens"}));
    EXPECT_EQ(metrics[2], (CodexMetric{"longest", "1h 1m", "Longest chat"}));
    EXPECT_EQ(values(metrics), (QStringList{"1.23B", "12.3M", "1h 1m", "0d", "12d"}));
    const QString dash = QStringLiteral("\u2014");
    EXPECT_EQ(values(section(nullptr, json::array()).metrics()), (QStringList{dash, dash, dash, dash, dash}));
}

TEST(CodexUsageSection, TodayThirtyDaysAndScale)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    // None of the three buckets is for 6 March, so today is pending. The one of 5 March counts; 1
    // January is over thirty days back and 7 March is still to come. Their 999999 tokens must stay
    // out of the maximum as well as the sum, or they would flatten the visible bars.
    const auto none = section(nullptr, json::parse(R"([{"startDate": "2025-03-05", "tokens": 2500},
        {"startDate": "2025-01-01", "tokens": 999999}, {"startDate": "2025-03-07", "tokens": 999999}])"));
    EXPECT_EQ(none.todayText(), QStringLiteral("Pending"));
    EXPECT_EQ(none.thirtyDayText(), QStringLiteral("2K")) << "older and future days are not summed";
    EXPECT_EQ(none.maximum(), 2500);
    // A bucket for today with 0 tokens is a known value, so it reads "0" and not "Pending".
    const auto zeroToday = section(nullptr, json::parse(R"([{"startDate": "2025-03-06", "tokens": 0}])"));
    EXPECT_EQ(zeroToday.todayText(), QStringLiteral("0"));
    EXPECT_EQ(zeroToday.maximum(), 1) << "an all-zero month scales to 1";
}

TEST(CodexUsageSection, BarsShareTheWidthAndScaleToTheBusiestDay)
{
    const double W = 201.57264957264957;
    QList<CodexTokenUsage::DailyBucket> days;
    for (int i = 0; i < 30; ++i)
        days.append({QString::number(i), i == 29 ? 400 : (i == 10 ? 100 : 0)});
    const auto bars = CodexUsageSection::bars(days, 400, W);
    ASSERT_EQ(bars.size(), 30);
    // Thirty bars have 29 gaps between them; what is left of the width is split evenly. Spacing
    // after the last bar would pull today's bar away from the right edge.
    const double barWidth = (W - 29 * CodexUsageSection::barSpacing) / 30;
    EXPECT_NEAR(bars[0].rect.width(), barWidth, 1e-9);
    EXPECT_DOUBLE_EQ(bars[0].rect.height(), 0) << "no tokens, no bar";
    // Day 10 has 100 tokens against a maximum of 400, so its bar is a quarter of the chart height.
    // Bars grow upwards from the bottom edge, which lies at chartHeight.
    EXPECT_NEAR(bars[10].rect.height(), CodexUsageSection::chartHeight / 4, 1e-9);
    EXPECT_NEAR(bars[29].rect.height(), CodexUsageSection::chartHeight, 1e-9);
    EXPECT_NEAR(bars[29].rect.right(), W, 1e-9) << "today at the right end";
    EXPECT_NEAR(bars[29].rect.bottom(), CodexUsageSection::chartHeight, 1e-9);
}

TEST(CodexUsageSection, PaintsTheHeightTheNotchReserves)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    const double L = 12;
    const auto s = section(nullptr, json::parse(R"([{"startDate": "2025-03-06", "tokens": 10}])"));
    double painted = 0;
    const QImage image = Render::paint(QSizeF(202, 200), [&](QPainter &p) { painted = s.paint(p, {0, 0}, 201.57, env, L); });
    // The fixed parts are written out as numbers, so a change to any of them fails here even if
    // height and paint change together. With L = 12 the sum is about 192.1, which fits the 200
    // high image.
    EXPECT_DOUBLE_EQ(CodexUsageSection::height(L), 114.7008547008547 + 2 * L + 4.512820512820513 + 5.6410256410256405 + 43.24786324786325);
    EXPECT_DOUBLE_EQ(painted, CodexUsageSection::height(L));
    // Today's bar is the whole chart high, in the secondary ink.
    const double chartTop = painted - CodexUsageSection::chartHeight;
    // The chart is the lowest part of the section, so its top is the painted height less
    // chartHeight. Today's 10 tokens are also the maximum, so the last bar is filled even 5 below
    // that top.
    EXPECT_TRUE(Render::sameColor(Render::at(image, {199, chartTop + 5}), Palette::textSecondary(env), 10));
}

TEST(CodexResetCreditsSection, CountAndExpiry)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    const auto credit = [](const char *status, std::optional<qint64> inSeconds) {
        json c = {{"id", "c"}, {"status", status}};
        // Without a time the key is left out altogether, which is how the "no date" row gets a
        // credit that has no expiry.
        if (inSeconds)
            c["expiresAt"] = ReferenceDate::seconds(now.addSecs(*inSeconds));
        return c;
    };
    // The count decides the first text, not the list: a count of 0 says there are none and shows
    // no expiry, although an available credit is listed. A count of 1 gives "Expires", a higher
    // one "Next expires". In the ten day row the used credit runs out sooner but is passed over,
    // so the date is 16 March. If the earliest available credit is already past, no expiry is
    // shown, even with a later one in the list.
    const struct
    {
        const char *name;
        qint64 count;
        json credits;
        const char *countText;
        std::optional<QString> expiry;
    } rows[] = {
        {"none", 0, json::array({credit("available", 86400)}), "No unused resets", std::nullopt},
        {"one in two days", 1, json::array({credit("available", 2 * 86400)}), "1 unused reset",
         QStringLiteral("Expires Sat 12:00\u202fPM")},
        {"several, ten days", 3, json::array({credit("available", 10 * 86400), credit("used", 86400)}),
         "3 unused resets", QStringLiteral("Next expires Mar 16")},
        {"later the same day", 2, json::array({credit("available", 3600)}), "2 unused resets",
         QStringLiteral("Next expires Thu 1:00\u202fPM")},
        {"earliest already past", 2, json::array({credit("available", -60), credit("available", 86400)}),
         "2 unused resets", std::nullopt},
        {"no date", 1, json::array({credit("available", std::nullopt)}), "1 unused reset", std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const CodexResetCreditsSection s{CodexResetCredits{row.count, row.credits}, now, utc};
        EXPECT_EQ(s.countText(), QString::fromUtf8(row.countText));
        EXPECT_EQ(s.expiryText(), row.expiry);
    }
}

// The height must not depend on the credits, so an empty list has to take the same room as one
// with a dated credit. For L = 12 that is about 61.
TEST(CodexResetCreditsSection, KeepsItsHeightWithoutAnExpiry)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    const double L = 12;
    for (const json &credits : {json::array(), json::array({{{"id", "c"}, {"status", "available"}, {"expiresAt", 760000000}}})}) {
        const CodexResetCreditsSection s{CodexResetCredits{1, credits}, now, utc};
        double painted = 0;
        Render::paint(QSizeF(202, 80), [&](QPainter &p) { painted = s.paint(p, {0, 0}, 201.57, env, L); });
        EXPECT_DOUBLE_EQ(painted, CodexResetCreditsSection::height(L));
        EXPECT_DOUBLE_EQ(painted, 3 * L + 7.521367521367521 + 9.025641025641026 + 8.461538461538462);
    }
}

} // namespace CodexSectionsTests
