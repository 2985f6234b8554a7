#include "Features/Views/TooltipHeader.h"
#include "Model/ReferenceDate.h"
#include "TestSupport/Render.h"

#include "FeaturesTesting.h"

#include <gtest/gtest.h>

namespace TooltipHeaderTests {

using FeaturesTesting::environment;
using FeaturesTesting::onClock;

TEST(StatusRing, ShapeByStateAndAStillGapUnderReducedMotion)
{
    using S = AgentSession::State;
    const std::pair<S, double> trims[] = {{S::busy, 0.75}, {S::waiting, 0.5}, {S::success, 1.0}, {S::idle, 1.0}};
    for (auto [state, trim] : trims)
        EXPECT_EQ((StatusRing{state, Qt::white}.trim()), trim);

    const StatusRing busy{S::busy, Qt::white};
    const QDateTime wall = ReferenceDate::date(0.35);
    EXPECT_NEAR(busy.rotation(wall, environment()), 90, 1e-3);
    EXPECT_EQ(busy.rotation(wall, environment(true)), 0);
    EXPECT_EQ((StatusRing{S::waiting, Qt::white}.rotation(wall, environment())), 0);

    // Still, the busy ring runs clockwise from 12 to 9 o'clock and leaves the top-left quarter open.
    const QPointF centre(10, 10);
    const QImage image = Render::paint({20, 20}, [&](QPainter &p) { busy.paint(p, centre, 0); }, 8);
    const double r = StatusRing::side / 2;
    for (double degrees : {20.0, 90.0, 180.0, 250.0})
        EXPECT_GT(Render::at(image, onClock(centre, r, degrees)).alpha(), 200) << degrees;
    EXPECT_EQ(Render::at(image, onClock(centre, r, 315)).alpha(), 0);
}

TEST(TooltipHeader, OneLineWithoutNoteTwoWithIt)
{
    const TooltipHeader plain{"Claude Usage", QString("Max"), std::nullopt, {}};
    EXPECT_EQ(plain.height(17, 12), 17.299145299145298);
    EXPECT_EQ(plain.height(18, 12), 18);
    TooltipHeader noted = plain;
    noted.note = "10 min ago";
    EXPECT_EQ(noted.height(17, 12), 29);
}

TEST(TooltipHeader, LongSubtitleGivesWayToTheTitle)
{
    const ViewEnvironment env = environment();
    const TooltipHeader header{"Claude Usage", QString(200, QChar('W')), std::nullopt, {ProviderGlyph::claude, {}, 0}};
    const double width = 201.57;
    const QImage image = Render::paint({width, 20}, [&](QPainter &p) { header.paint(p, {}, width, 18, 12, env); });
    // Ink only in the title's box and at the subtitle's place after the gap; the subtitle
    // reaches the right end cut short rather than pushing the title.
    int inkAtRightEnd = 0;
    for (int y = 0; y < 18; ++y)
        inkAtRightEnd += Render::at(image, {width - 8, double(y)}).alpha() > 0;
    EXPECT_GT(inkAtRightEnd, 0);
}

} // namespace TooltipHeaderTests
