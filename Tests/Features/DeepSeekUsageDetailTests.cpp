/*
 * Checks a usage detail section and its bar chart, from the derived numbers and texts up to the
 * painted pixels. The section tests mostly start from detail(), whose small round numbers let the
 * expected totals be worked out by hand. The chart tests build their own value lists and compare
 * bar rectangles and the peak label. The last two tests paint the section: one holds the returned
 * height against the notch layout's own figure, the other counts coloured pixels in the pricing
 * row. Tests that compare English words or dates hold an AppLanguageScope for their whole body.
 */
#include "Features/Views/DeepSeekUsageDetail.h"

#include "Features/FeaturesTesting.h"
#include "Features/UsageFormat.h"
#include "Notch/NotchLayout.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Render.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace DeepSeekUsageDetailTests {

namespace {
const QDateTime day1(QDate(2025, 3, 4), QTime(0, 0), QTimeZone::utc());
const QDateTime day2 = day1.addDays(1);

// Splits the tokens into three parts that add up to the given number again: 1000 becomes 500, 490
// and 10, and an odd 1001 becomes 500, 491 and 10. Pass at least 19, or the middle part turns
// negative.
UsageDetailDay day(const QDateTime &date, qint64 tokens, double cost, qint64 requests = 1)
{
    return UsageDetailDay{date, tokens / 2, tokens - tokens / 2 - 10, 10, requests, cost};
}

// The first day holds 1000 tokens and a cost of 0.5 from k1 alone. The second adds k1 and k2: 3000
// + 2000 tokens and 1.5 + 1.0 in cost. Requests come to 1 + 1 + 4 = 6. Changing a number here
// changes the expected points and metrics below.
ProviderUsageDetail detail()
{
    ProviderUsageDetail d;
    d.timeZoneSeconds = 28800;
    // Lower case on purpose: the Cost metric is still expected to read "¥3.00".
    d.currency = QStringLiteral("cny");
    d.groups = {
        {QStringLiteral("k1"), QStringLiteral("work"), QStringLiteral("deepseek-chat"), {day(day1, 1000, 0.5), day(day2, 3000, 1.5)}},
        {QStringLiteral("k2"), QStringLiteral("home"), QStringLiteral("deepseek-chat"), {day(day2, 2000, 1.0, 4)}},
        // No tokens, cost or requests: not visible, but in the totals.
        {QStringLiteral("k3"), QString(), QStringLiteral("deepseek-reasoner"), {UsageDetailDay{day1, 0, 0, 0, 0, 0}}},
    };
    return d;
}
}

TEST(DeepSeekUsageDetail, TimeZoneOffsets)
{
    // Minutes appear only when there are some: 19800 s is 5 h 30 min, 28800 s exactly 8 h. A
    // negative offset shows the minutes of its magnitude, so -12600 gives -3:30. Seconds below a
    // minute are dropped: 3659 is 1 h and 59 s and reads "UTC+1".
    const std::pair<qint64, const char *> rows[] = {{28800, "UTC+8"}, {19800, "UTC+5:30"}, {20700, "UTC+5:45"},
                                                    {0, "UTC+0"},     {-3600, "UTC-1"},    {-12600, "UTC-3:30"},
                                                    {3659, "UTC+1"}};
    for (const auto &[seconds, text] : rows)
        EXPECT_EQ(DeepSeekUsageDetail::timeZoneText(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(DeepSeekUsageDetail, PointsSumVisibleGroupsPerDay)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    const DeepSeekUsageDetail section{detail(), day2, DeepSeekPricing::Schedule::current(), true};
    EXPECT_EQ(section.points(), (QList<DeepSeekUsageDetail::Point>{{day1.toSecsSinceEpoch(), 1000, 0.5},
                                                                   {day2.toSecsSinceEpoch(), 5000, 2.5}}));
    // The sums of both points, 6000 tokens and 3.0 in cost. The key count is 2 although the
    // fixture has three groups, because the all-zero k3 is not counted.
    EXPECT_EQ(section.metrics(), (QList<DeepSeekMetric>{{"Tokens", "6K"}, {"Cost", "¥3.00"}, {"Requests", "6"},
                                                        {"API keys", "2"}}));
}

TEST(DeepSeekUsageDetail, Money)
{
    // Known codes match in either case, and "rmb" gets the same sign as CNY. A code without a sign
    // is put in front with a space, spelled as it came in: "chf" stays lower case.
    const std::tuple<double, const char *, const char *> rows[] = {
        {1.5, "usd", "$1.50"}, {0, "CNY", "¥0.00"}, {2, "rmb", "¥2.00"}, {2, "GBP", "GBP 2.00"}, {2, "chf", "chf 2.00"}};
    for (const auto &[amount, code, text] : rows)
        EXPECT_EQ(DeepSeekUsageDetail::money(amount, QString::fromLatin1(code)), QString::fromUtf8(text)) << code;
}

TEST(DeepSeekUsageDetail, PricingPhaseAndNextChange)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    // Passed to the section so that the weekday and hour in nextPricingTime() do not depend on the
    // time zone of the machine.
    const Calendar utc{QTimeZone::utc(), std::nullopt};
    // Tuesday 02:00 UTC lies in the 01:00–04:00 peak; Tuesday 05:00 between the two windows.
    const QDateTime peak(QDate(2025, 3, 4), QTime(2, 0), QTimeZone::utc());
    const DeepSeekUsageDetail inPeak{detail(), peak, DeepSeekPricing::Schedule::current(), true, utc};
    EXPECT_TRUE(inPeak.isPeak());
    EXPECT_EQ(inPeak.pricingText(), QStringLiteral("Peak pricing · 2× off-peak"));
    EXPECT_EQ(inPeak.nextPricingLabel(), QStringLiteral("Next off-peak"));
    // The next change is the end of the running window, 04:00. A narrow no-break space stands
    // before AM, so an ordinary space in the expected text would not match.
    EXPECT_EQ(inPeak.nextPricingTime(), QStringLiteral("Tue 4:00\u202fAM"));
    // Three hours later it is 05:00, and the next change is the start of the second window at
    // 06:00.
    const DeepSeekUsageDetail offPeak{detail(), peak.addSecs(3 * 3600), DeepSeekPricing::Schedule::current(), true, utc};
    EXPECT_FALSE(offPeak.isPeak());
    EXPECT_EQ(offPeak.pricingText(), QStringLiteral("Off-peak pricing · baseline"));
    EXPECT_EQ(offPeak.nextPricingLabel(), QStringLiteral("Next peak"));
    EXPECT_EQ(offPeak.nextPricingTime(), QStringLiteral("Tue 6:00\u202fAM"));
}

TEST(DeepSeekUsageChart, Bars)
{
    const double W = DeepSeekUsageChart::width, H = DeepSeekUsageChart::barAreaHeight;
    const auto chart = [](QList<double> values) { return DeepSeekUsageChart{QStringLiteral("t"), values, {}}; };

    const auto one = chart({5}).bars();
    ASSERT_EQ(one.size(), 1);
    // A lone value is its own maximum, so it takes the full width and height.
    EXPECT_EQ(one[0], QRectF(0, 0, W, H));
    EXPECT_NEAR(chart({0.5}).bars()[0].height(), 0.5 * H, 1e-9) << "the scale never drops below 1";
    EXPECT_NEAR(chart({0.01}).bars()[0].height(), DeepSeekUsageChart::minimumBarHeight, 1e-9);
    // Against a maximum of 10000, the value 1 would be a ten-thousandth of the height and is
    // raised to the minimum. Zero is exempt from that minimum and keeps height 0, so an empty day
    // differs from a tiny one.
    const auto mixed = chart({1, 0, 10000}).bars();
    EXPECT_NEAR(mixed[0].height(), DeepSeekUsageChart::minimumBarHeight, 1e-9);
    EXPECT_DOUBLE_EQ(mixed[1].height(), 0);
    EXPECT_NEAR(mixed[1].width(), (W - 2 * DeepSeekUsageChart::barSpacing) / 3, 1e-9) << "an empty day keeps its slot";
    EXPECT_NEAR(mixed[2].height(), H, 1e-9);
    EXPECT_TRUE(chart({}).bars().isEmpty());

    // With 200 values the bars stop shrinking at a width of 1, and the row runs past the right
    // edge instead.
    const auto crowded = chart(QList<double>(200, 1.0)).bars();
    EXPECT_DOUBLE_EQ(crowded[0].width(), 1);
    EXPECT_GT(crowded.last().right(), W);
}

TEST(DeepSeekUsageChart, PeakText)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    const auto tokens = [](double v) { return UsageFormat::tokens(qint64(v)); };
    EXPECT_EQ((DeepSeekUsageChart{QStringLiteral("Daily tokens"), {}, tokens}.peakText()), QStringLiteral("peak 0"));
    EXPECT_EQ((DeepSeekUsageChart{QStringLiteral("Daily tokens"), {3, 12000, 40}, tokens}.peakText()),
              QStringLiteral("peak 12K"));
    const auto yuan = [](double v) { return DeepSeekUsageDetail::money(v, QStringLiteral("CNY")); };
    EXPECT_EQ((DeepSeekUsageChart{QStringLiteral("Daily cost"), {}, yuan}.peakText()), QStringLiteral("peak ¥0.00"));
}

TEST(DeepSeekUsageDetail, PaintsTheHeightTheNotchReserves)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    const double L = 12;
    // The layout gets the same line height L as the section, otherwise the two heights could not
    // be compared.
    const NotchLayout layout(NotchTextMetrics{14, 16, L, {}});
    for (bool pricing : {true, false}) {
        const DeepSeekUsageDetail section{detail(), day2, DeepSeekPricing::Schedule::current(), pricing};
        double painted = 0;
        Render::paint(QSizeF(202, 300), [&](QPainter &p) { painted = section.paint(p, {0, 0}, 201.57, env, L); });
        EXPECT_DOUBLE_EQ(painted, DeepSeekUsageDetail::height(L, pricing)) << pricing;
        EXPECT_NEAR(painted, layout.usageDetailHeight(2, pricing), 1e-9) << pricing;
    }
    // The pricing block costs two text lines and three fixed gaps: 24 + 17.487 = 41.487 at a line
    // height of 12.
    EXPECT_NEAR(DeepSeekUsageDetail::height(L, true) - DeepSeekUsageDetail::height(L, false),
                8.461538461538462 + 2 * L + 7.521367521367521 + 1.5042735042735043, 1e-9);
}

TEST(DeepSeekUsageDetail, PricingValueColourFollowsThePhase)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    const double L = 12;
    const QDateTime peak(QDate(2025, 3, 4), QTime(2, 0), QTimeZone::utc());
    // Pixels of `ink` in the pricing row's value, right of the middle.
    const auto inkCount = [&](const QDateTime &now, const QColor &ink) {
        const DeepSeekUsageDetail section{detail(), now, DeepSeekPricing::Schedule::current(), true};
        // Painted at 4 pixels per unit, so the image is 808 pixels wide and the scan from x = 400
        // covers its right half.
        const QImage image = Render::paint(QSizeF(202, 300), [&](QPainter &p) { section.paint(p, {0, 0}, 201.57, env, L); }, 4);
        // Top of the pricing value: the gaps and three lines above it come to about 76.99 units,
        // so the scan runs over pixel rows 307 to 354. It has to follow any change to the
        // section's spacing.
        const double top = 2 * 8.461538461538462 + 3 * 7.521367521367521 + 3 * L + 1.5042735042735043;
        int count = 0;
        for (int x = 400; x < 808; ++x)
            for (int y = int(4 * top); y < int(4 * (top + L)); ++y)
                count += Render::sameColor(image.pixelColor(x, y), ink, 24);
        return count;
    };
    // Either phase must show its own colour and no pixel of the other. The lower bound of 40
    // leaves room for differences in how the glyphs are rendered.
    EXPECT_GT(inkCount(peak, Palette::watch(env)), 40);
    EXPECT_EQ(inkCount(peak, FeaturesTesting::accent), 0);
    EXPECT_GT(inkCount(peak.addSecs(3 * 3600), FeaturesTesting::accent), 40);
    EXPECT_EQ(inkCount(peak.addSecs(3 * 3600), Palette::watch(env)), 0);
}

} // namespace DeepSeekUsageDetailTests
