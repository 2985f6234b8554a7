/*
 * Checks the two round handles, the settings orb and the move handle, from their target look
 * through to animation and pixels. A handle turns its flags, radius and spin count into a
 * RoundHandleLook, which can be painted directly or given to a RoundHandleState. The state
 * compares nothing by itself in these tests: the flags passed to setLook tell it which change to
 * animate, and a first call without flags sets the starting look. The manual clock then moves the
 * animation by known amounts.
 */
#include "DesignSystem/ManualAnimationDriver.h"
#include "Features/Views/MoveHandle.h"
#include "Features/Views/SettingsOrb.h"
#include "TestSupport/Render.h"

#include "FeaturesTesting.h"

#include <gtest/gtest.h>

namespace RoundHandleTests {

using FeaturesTesting::environment;

TEST(RoundHandles, WhereTheRestingBandLies)
{
    struct Case
    {
        NotchEdge edge;
        double orb, handle;
    };
    // Values are fractions of a turn, starting at the rightmost point and running clockwise: 0.75
    // is 12 o'clock and 0.25 is 6 o'clock. On every edge the orb and the handle take different,
    // adjoining quarters, so their bands do not overlap.
    const Case cases[] = {
        {NotchEdge::right, 0.75, 0},
        {NotchEdge::left, 0.5, 0.25},
        {NotchEdge::top, 0.5, 0.75},
        {NotchEdge::bottom, 0.25, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(toRaw(c.edge).toStdString());
        EXPECT_EQ(SettingsOrb::trimStart(c.edge), c.orb);
        EXPECT_EQ(MoveHandle::trimStart(c.edge), c.handle);
    }
    EXPECT_DOUBLE_EQ((SettingsOrb{.arcRadius = 20}.side()), 40 + 88.0 / 13);
}

TEST(RoundHandles, RestingAndHovered)
{
    const ViewEnvironment env = environment();
    const RoundHandleLook resting = SettingsOrb{.arcRadius = 28.6}.look(env);
    EXPECT_EQ(resting.bandOpacity, 1);
    EXPECT_EQ(resting.discOpacity, 0);
    EXPECT_EQ(resting.glyphOpacity, 0);
    EXPECT_EQ(resting.glyphScale, 0.5);
    EXPECT_EQ(resting.glyphRotation, -60);
    EXPECT_EQ(resting.band.color, QColor(Qt::black)); // no host surface: black
    // Each spin of the orb adds 360 degrees and hovering brings the resting -60 to 0, so two spins
    // while hovered give 720. The move handle below turns 90 degrees per spin.
    const RoundHandleLook hovered = SettingsOrb{.isHovered = true, .arcRadius = 28.6, .spins = 2}.look(env);
    EXPECT_EQ(hovered.bandOpacity, 0);
    EXPECT_EQ(hovered.bandScale, 0.86);
    EXPECT_EQ(hovered.discOpacity, 1);
    EXPECT_EQ(hovered.discScale, 1);
    EXPECT_EQ(hovered.glyphRotation, 720);

    ViewEnvironment themed = env;
    themed.hostColors.surface = QColor(30, 40, 50);
    EXPECT_EQ(SettingsOrb{.arcRadius = 28.6}.look(themed).band.color, QColor(30, 40, 50));

    const RoundHandleLook armed = MoveHandle{.isHovered = true, .isArmed = true, .arcRadius = 28.6, .spins = 1}.look(env);
    EXPECT_EQ(armed.armedOpacity, 1);
    EXPECT_EQ(armed.glyph, QStringLiteral("hand.draw.fill"));
    EXPECT_EQ(armed.glyphRotation, 90);
    EXPECT_EQ(armed.bandOpacity, 0);
    EXPECT_EQ(armed.armedRing.dash, (QList<qreal>{5.264957264957265, 4.512820512820513}));
    // A stroke is centred on its radius, so half the line width is added to get the ring's outer
    // edge.
    EXPECT_DOUBLE_EQ(armed.armedRing.radius + armed.armedRing.lineWidth / 2, 46.63247863247863 / 2);
    EXPECT_EQ((MoveHandle{.arcRadius = 28.6}.look(env).glyph), QStringLiteral("hand.draw"));
}

TEST(RoundHandles, PixelsOfTheRestingBand)
{
    // A right-edge orb: the quarter from 12 o'clock to 3 o'clock.
    const ViewEnvironment env = environment();
    const SettingsOrb orb{.arcRadius = 28.58};
    const RoundHandleLook look = orb.look(env);
    const double side = orb.side();
    const QPointF c(side / 2, side / 2);
    const QImage image = Render::paint({side, side}, [&](QPainter &p) { look.paint(p, c); }, 2);
    EXPECT_TRUE(Render::sameColor(Render::at(image, FeaturesTesting::onClock(c, 28.58, 45)), Qt::black));
    // 225 degrees is the point opposite the band's middle, so a full ring painted by mistake would
    // show here.
    EXPECT_EQ(Render::at(image, FeaturesTesting::onClock(c, 28.58, 225)).alpha(), 0);
    EXPECT_EQ(Render::at(image, c).alpha(), 0); // no disc, no gear at rest
}

TEST(RoundHandles, AClickTurnsTheGlyphAndSqueezesTheHandle)
{
    ManualAnimationDriver clock;
    const ViewEnvironment env = environment();
    RoundHandleState state([] {});
    SettingsOrb orb{.isHovered = true, .arcRadius = 28.6, .spins = 2};
    state.setLook(orb.look(env), {}, env);
    EXPECT_EQ(state.presentedLook().glyphRotation, 720);
    orb.spins = 3;
    state.setLook(orb.look(env), {.spins = true}, env);
    clock.step(0);
    clock.step(90);
    EXPECT_NEAR(state.presentedLook().squash, 0.84, 0.01);
    const double turned = state.presentedLook().glyphRotation;
    EXPECT_GT(turned, 720);
    EXPECT_LT(turned, 1080);
    // The turn starts from the look already presented, 720, and covers the one added spin of 360.
    // The 90 ms step is 0.09 s for the spring; the tolerance is one degree.
    EXPECT_NEAR(turned, 720 + 360 * Motion::spring(0.55, 0.72).progress(0.09), 1);
    clock.step(340);
    EXPECT_NEAR(state.presentedLook().squash, 1, 0.01);
    clock.run(3000);
    EXPECT_EQ(state.presentedLook().glyphRotation, 1080);
    EXPECT_EQ(state.presentedLook().squash, 1);

    // Reduced motion: the turn lands at once and the squeeze stays at 1.
    const ViewEnvironment calm = environment(true);
    RoundHandleState still([] {});
    MoveHandle handle{.isHovered = true, .arcRadius = 28.6};
    still.setLook(handle.look(calm), {}, calm);
    handle.spins = 1;
    still.setLook(handle.look(calm), {.spins = true}, calm);
    // The clock is not stepped after setLook, so 90 can be presented only if the turn was applied
    // without animation.
    EXPECT_EQ(still.presentedLook().glyphRotation, 90);
    for (double t : {0.0, 0.05, 0.09, 0.2, 0.43})
        EXPECT_EQ(HandleSquash::scale(t, true), 1);
}

TEST(RoundHandles, HoverCrossFadesWithItsSpring)
{
    ManualAnimationDriver clock;
    const ViewEnvironment env = environment();
    RoundHandleState state([] {});
    SettingsOrb orb{.arcRadius = 28.6};
    state.setLook(orb.look(env), {}, env);
    orb.isHovered = true;
    state.setLook(orb.look(env), {.hover = true}, env);
    clock.step(0);
    clock.step(180);
    // One progress value drives both checks: the disc goes from 0 to 1, so its opacity is p
    // itself, while the glyph goes from -60 to 0, which gives -60 + 60p.
    const double p = Motion::spring(0.36, 0.7).progress(0.18);
    EXPECT_NEAR(state.presentedLook().discOpacity, p, 1e-3);
    EXPECT_NEAR(state.presentedLook().glyphRotation, -60 + 60 * p, 0.1);
}

TEST(ArcBand, AQuarterBandInsideItsRectangle)
{
    // A width of 6 inside a radius of 20 leaves a band from radius 14 to 20, with its middle at
    // 17. Hence 20 + 17 = 37 for the two end points, and the centre stays outside because the
    // shape is a band, not a wedge.
    const QPainterPath band = ArcBand{0, 0.25, 6}.path(QRectF(0, 0, 40, 40));
    EXPECT_TRUE(QRectF(0, 0, 40, 40).adjusted(-0.01, -0.01, 0.01, 0.01).contains(band.boundingRect()));
    EXPECT_TRUE(band.contains(QPointF(37, 20)));  // its start: the rightmost point, radius 17
    EXPECT_TRUE(band.contains(QPointF(20, 37)));  // its end: the bottom point
    EXPECT_TRUE(band.contains(FeaturesTesting::onClock({20, 20}, 17, 135)));
    EXPECT_FALSE(band.contains(QPointF(3, 20)));
    EXPECT_FALSE(band.contains(QPointF(20, 20)));
}

} // namespace RoundHandleTests
