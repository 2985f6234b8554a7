/*
 * Checks the layout's fixed sizes and the formulas built on them, using test metrics instead of
 * real fonts. Lengths along an edge, paddings and depths depend on the edge. Card heights are sums
 * of text heights and spacings, so the tests often compare two calls and look only at the
 * difference one argument makes. Slack and session rows are also tried at their limits, where a
 * minimum or a missing gap changes the formula.
 */
#include "Notch/NotchLayout.h"

#include "NotchTesting.h"

#include <gtest/gtest.h>

namespace NotchLayoutTests {

using NotchTesting::L;
using NotchTesting::P;
using NotchTesting::T;

namespace {
NotchLayout layout()
{
    return NotchLayout(NotchTesting::metrics());
}
}

TEST(NotchLayout, EdgeLengths)
{
    const NotchLayout l = layout();
    EXPECT_EQ(l.cellAlong(NotchEdge::top), 44);
    EXPECT_EQ(l.cellAlong(NotchEdge::bottom), 44);
    EXPECT_EQ(l.cellAlong(NotchEdge::left), P + 54.116239316239316);
    EXPECT_EQ(l.bodyDepth(NotchEdge::right), 69.94871794871794);
    // A cell's side length becomes its depth on a horizontal edge, with 25.948717948717942 added
    // around it.
    EXPECT_EQ(l.bodyDepth(NotchEdge::top), P + 54.116239316239316 + 25.948717948717942);
    // Side edges have unequal padding at start and end, while the top and bottom use the same
    // value for both.
    EXPECT_EQ(NotchLayout::padStart(NotchEdge::right), 26.136752136752136);
    EXPECT_EQ(NotchLayout::padEnd(NotchEdge::left), 18.84102564102564);
    EXPECT_EQ(NotchLayout::padStart(NotchEdge::top), 22.488888888888887);
    EXPECT_EQ(NotchLayout::padEnd(NotchEdge::bottom), 22.488888888888887);
    // A side card opens sideways: its depth ignores the card's height.
    EXPECT_EQ(NotchLayout::tooltipDepth(NotchEdge::right, 100), NotchLayout::tooltipDepth(NotchEdge::right, 900));
    EXPECT_DOUBLE_EQ(NotchLayout::tooltipDepth(NotchEdge::top, 100), 100 + 28.205128205128204 + 10.52991452991453);
}

TEST(NotchLayout, SlackKeepsTheEdgeFloorAndGrowsWithTheScale)
{
    // The slack is the larger of a floor and 71.45299145299145 times the scale. At 0.01 that
    // product is about 0.71, so the floor holds; at 4 it is about 285.8 and takes over.
    EXPECT_DOUBLE_EQ(NotchLayout::slack(NotchEdge::top, 400, 0.01), 131.43589743589743);
    // On a side edge the floor follows the card: half of its height, 200, plus a fixed margin.
    EXPECT_DOUBLE_EQ(NotchLayout::slack(NotchEdge::right, 400, 0.01), 400 * 0.5 + 18.615384615384617);
    EXPECT_DOUBLE_EQ(NotchLayout::slack(NotchEdge::top, 400, 4), 4 * 71.45299145299145);
    EXPECT_DOUBLE_EQ(NotchLayout::slack(NotchEdge::top, 400, 8), 2 * NotchLayout::slack(NotchEdge::top, 400, 4));
}

TEST(NotchLayout, BodyTextHeightIsWholeLines)
{
    double width = 0;
    NotchTextMetrics metrics = NotchTesting::metrics();
    // Stands in for the text measurement and records the width it was asked for. It refers to the
    // local width, which has to outlive the layout.
    metrics.bodyTextHeight = [&width](const QString &text, double w) {
        width = w;
        return text == QStringLiteral("long") ? 2.5 * L : 0.8 * L;
    };
    const NotchLayout l(metrics);
    EXPECT_EQ(l.bodyTextHeight(QString()), L);
    EXPECT_EQ(width, 0); // the empty text is not measured
    // Heights are rounded up to whole multiples of L, so 0.8 becomes 1 and 2.5 becomes 3.
    EXPECT_EQ(l.bodyTextHeight(QStringLiteral("word")), L);
    EXPECT_EQ(l.bodyTextHeight(QStringLiteral("long")), 3 * L);
    EXPECT_DOUBLE_EQ(width, 201.57264957264957);
}

TEST(NotchLayout, UsageDetailHeightDependsOnlyOnWhetherThereIsADetail)
{
    const NotchLayout l = layout();
    // A count of zero or below means no detail, whatever the flag says.
    EXPECT_EQ(l.usageDetailHeight(0, true), 0);
    EXPECT_EQ(l.usageDetailHeight(-2, false), 0);
    EXPECT_EQ(l.usageDetailHeight(1, false), l.usageDetailHeight(9, false));
    EXPECT_NEAR(l.usageDetailHeight(1, false), 5 * L + 128.991452991453, 1e-9);
    // The flag adds 2 * L + 17.48717948717949 to the same detail.
    EXPECT_NEAR(l.usageDetailHeight(1, true), 7 * L + 128.991452991453 + 17.48717948717949, 1e-9);
}

TEST(NotchLayout, MaxCardHeight)
{
    const NotchLayout l = layout();
    EXPECT_NEAR(l.maxCardHeight(0, false, false, false), std::max(T, 17.299145299145298) + 11 * L + 184.9880, 1e-3);
    // The first session row has no gap above it, so this step is smaller than the later ones.
    EXPECT_NEAR(l.maxCardHeight(1, false, false, false) - l.maxCardHeight(0, false, false, false),
                2 * L + 3.7606837606837606, 1e-9);
    // Each further row brings its gap along: 3.7607 + 7.5214 = 11.2821. The loop ends with the
    // step from 11 to 12.
    for (int cap = 1; cap < 12; ++cap)
        EXPECT_NEAR(l.maxCardHeight(cap + 1, false, false, false) - l.maxCardHeight(cap, false, false, false),
                    2 * L + 11.2821, 1e-4);
    // Each flag is then switched on alone against this base, so every difference belongs to one of
    // them.
    const double base = l.maxCardHeight(2, false, false, false);
    EXPECT_NEAR(l.maxCardHeight(2, false, true, false) - base, L, 1e-9);
    EXPECT_NEAR(l.maxCardHeight(2, false, false, true) - base, 3 * L + 25.008547008547009, 1e-9);
    EXPECT_NEAR(l.maxCardHeight(2, true, false, false) - base, 2 * L + 168.10256410256409, 1e-9);
    // A negative cap reserves no session list at all.
    EXPECT_NEAR(l.maxCardHeight(0, false, false, false) - l.maxCardHeight(-1, false, false, false),
                15.982905982905983 + L + 7.521367521367521, 1e-9);
}

} // namespace NotchLayoutTests
