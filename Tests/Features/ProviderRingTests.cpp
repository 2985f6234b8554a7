/*
 * Checks how a usage ring turns its fields into a drawable look, and how that look moves over
 * time. The earlier tests call look() on plain ProviderRing values and compare numbers, or paint
 * the look and sample pixels by clock angle and radius. The later ones feed values to a
 * ProviderRingState through setValue(), advance a manual clock by hand and read presentedLook(),
 * so every motion runs at known times. Several of them also count the redraws the state asks for
 * through its callback. The state compares each value with the one before, so the order of
 * setValue() calls, clock steps and paints is part of what is tested.
 */
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/NotchMotion.h"
#include "Features/Views/ProviderRing.h"
#include "TestSupport/Render.h"

#include "FeaturesTesting.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>

namespace ProviderRingTests {

using FeaturesTesting::accent;
using FeaturesTesting::environment;
using FeaturesTesting::onClock;
using Primary = ProviderRingLook::Primary;

namespace {
// The smallest input that gives a ring an activity arc: one busy session. The result of make() is
// dereferenced directly, so these tests rely on a busy session yielding a summary.
ActivitySummary working()
{
    AgentSession session;
    session.id = QStringLiteral("claude.1");
    session.state = AgentSession::State::busy;
    return *ActivitySummary::make({session});
}

// The dark variant, because that is what the looks made with environment() are compared against.
// The critical colour has no variants to pick from.
const QColor watchColour = Palette::BuiltIn::watch.dark;
const QColor criticalColour = Palette::BuiltIn::critical;
}

// Runs one table through look(): each row gives a ring and the arc kind, length, colour, band and
// glyph opacity it must produce.
TEST(ProviderRing, BandArcAndDimming)
{
    struct Case
    {
        const char *name;
        ProviderRing ring;
        Primary primary;
        // The drawn share of the circle, 0 to 1, which can differ from the fraction put in.
        double trim;
        QColor colour;
        UsageBand band;
        double glyphOpacity;
    };
    // NaN fails every ordered comparison, so it can slip past limit checks. The table expects it
    // to read as a full, exhausted ring, not as an empty one.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A limit belongs to the band it opens: 0.49 is ample, 0.5 is watch, 0.7 is critical and 1.0
    // is exhausted. The arc is clamped, so 1.4 draws 1 and -0.2 draws 0, while the band comes from
    // the fraction unless a block or an override decides it. A block keeps the arc at 0.1 but
    // makes the band exhausted; an override turns 0.95 into watch. A local context of 0.01 is
    // drawn as 0.06 so that it stays visible, and its band still follows usedFraction. A local
    // speed alone fills the circle.
    const Case cases[] = {
        {"nothing but a glyph", {}, Primary::none, 0, {}, UsageBand::ample, 1},
        {"below the watch limit", {.usedFraction = 0.49}, Primary::usage, 0.49, accent, UsageBand::ample, 1},
        {"at the watch limit", {.usedFraction = 0.5}, Primary::usage, 0.5, watchColour, UsageBand::watch, 1},
        {"at the critical limit", {.usedFraction = 0.7}, Primary::usage, 0.7, criticalColour, UsageBand::critical, 1},
        {"all used", {.usedFraction = 1.0}, Primary::usage, 1, criticalColour, UsageBand::exhausted, 0.35},
        {"beyond the limit", {.usedFraction = 1.4}, Primary::usage, 1, criticalColour, UsageBand::exhausted, 0.35},
        {"negative", {.usedFraction = -0.2}, Primary::usage, 0, accent, UsageBand::ample, 1},
        {"not a number", {.usedFraction = nan}, Primary::usage, 1, criticalColour, UsageBand::exhausted, 0.35},
        {"blocked", {.usedFraction = 0.1, .isBlocked = true}, Primary::usage, 0.1, criticalColour, UsageBand::exhausted,
         0.35},
        {"override", {.usedFraction = 0.95, .bandOverride = UsageBand::watch}, Primary::usage, 0.95, watchColour,
         UsageBand::watch, 1},
        {"local context", {.usedFraction = 0.5, .localContextFraction = 0.01}, Primary::local, 0.06,
         Palette::BuiltIn::textSecondary.dark, UsageBand::watch, 1},
        {"local speed", {.localPerformance = LocalModelPerformance{15, 1, {}, false}}, Primary::local, 1,
         Palette::BuiltIn::watch.dark, UsageBand::ample, 1},
    };
    const ViewEnvironment env = environment();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProviderRingLook look = c.ring.look(env);
        EXPECT_EQ(look.primaryKind, c.primary);
        EXPECT_EQ(look.band, c.band);
        EXPECT_EQ(look.glyphOpacity, c.glyphOpacity);
        EXPECT_EQ(look.readingOpacity, 1);
        // A ring without an arc has no meaningful length or colour to compare.
        if (c.primary != Primary::none) {
            EXPECT_DOUBLE_EQ(look.primary.trimEnd, c.trim);
            EXPECT_EQ(look.primary.color, c.colour);
        }
    }
}

// Radii are measured to the middle of the stroke. The ring is 44 points wide, so 22 is its outer
// edge: the usage arc shares the track's radius of about 19.09, and the local arc sits further out
// at about 20.50.
TEST(ProviderRing, TheUsageArcRunsOnTheTrackAndTheLocalArcJustInside)
{
    const ViewEnvironment env = environment();
    const ProviderRingLook usage = ProviderRing{.usedFraction = 0.3}.look(env);
    EXPECT_DOUBLE_EQ(usage.track.radius, 22 - 5.829059829059829 / 2);
    EXPECT_DOUBLE_EQ(usage.primary.radius, usage.track.radius);
    // -90 degrees is 12 o'clock, where the reading starts before it runs clockwise.
    EXPECT_EQ(usage.primary.startAngle, -90);
    EXPECT_EQ(usage.primary.cap, Qt::RoundCap);
    const ProviderRingLook local = ProviderRing{.localContextFraction = 0.5}.look(env);
    EXPECT_DOUBLE_EQ(local.primary.radius, 22 - 1.5042735042735043);
}

// Follows one ring through its weekly settings, changing a field at a time, so each expectation
// builds on the state left by the lines before it.
TEST(ProviderRing, WeeklyRing)
{
    const ViewEnvironment env = environment();
    ProviderRing ring{.usedFraction = 0.2, .weeklyFraction = 0.8, .weeklyRing = WeeklyRing::inside};
    ProviderRingLook look = ring.look(env);
    ASSERT_TRUE(look.showsWeekly);
    EXPECT_EQ(look.weeklyArc.radius, ProviderRing::weeklyInsideRadius);
    EXPECT_EQ(look.weeklyArc.color, criticalColour);
    EXPECT_EQ(look.weeklyArc.cap, Qt::RoundCap);
    EXPECT_TRUE(look.weeklyArc.dash.isEmpty());
    EXPECT_EQ(look.weeklyTrackOpacity, 0.7);
    EXPECT_EQ(look.weeklyArcOpacity, 0.8);

    ring.activity = working(); // the inside ring gives way to the activity arc
    EXPECT_FALSE(ring.look(env).showsWeekly);
    ring.weeklyRing = WeeklyRing::outside; // the outside one stays
    look = ring.look(env);
    EXPECT_TRUE(look.showsWeekly);
    EXPECT_EQ(look.weeklyArc.radius, ProviderRing::weeklyOutsideRadius);

    ViewEnvironment dashed = env;
    dashed.weeklyRingDashed = true;
    look = ring.look(dashed);
    EXPECT_EQ(look.weeklyArc.dash, (QList<qreal>{4, 2}));
    EXPECT_EQ(look.weeklyTrack.dash, (QList<qreal>{4, 2}));
    // Round caps lengthen each dash by half a pen width at both ends and would eat into the gaps,
    // so a dashed ring goes flat.
    EXPECT_EQ(look.weeklyArc.cap, Qt::FlatCap);

    EXPECT_FALSE((ProviderRing{.weeklyFraction = 0.8}.look(env).showsWeekly)); // weekly ring off
}

// Stale dimming applies to the reading alone. With the second environment flag set the dimming is
// milder: 0.75 instead of 0.45 for a stale reading, and 0.7 instead of 0.35 for the glyph of a
// used-up ring.
TEST(ProviderRing, StaleDimsTheReadingNotTheActivity)
{
    const ProviderRing ring{.usedFraction = 0.3, .isStale = true, .activity = working()};
    EXPECT_EQ(ring.look(environment()).readingOpacity, 0.45);
    EXPECT_EQ(ring.look(environment(false, true)).readingOpacity, 0.75);
    EXPECT_EQ((ProviderRing{.usedFraction = 1}.look(environment(false, true)).glyphOpacity), 0.7);

    // Drawn: the track at 12 o'clock... dimmed; the activity arc at full strength.
    const ProviderRingLook look = ring.look(environment());
    // The activity's arc is worked out separately from the ring's look and handed to paint()
    // beside it.
    const ActivityArcLook arc = look.activity->look(environment());
    const QPointF c(22, 22);
    const QImage image = Render::paint({44, 44}, [&](QPainter &p) { look.paint(p, c, arc); }, 2);
    // The 0.3 arc ends at 108 degrees on the clock, so 200 hits bare track. The tolerance of 0.03
    // is tight enough to tell the dimmed alpha, about 0.085, from the undimmed 0.188.
    const QColor trackInk = Render::at(image, onClock(c, 22 - 2.9, 200));
    EXPECT_NEAR(trackInk.alphaF(), 0.188 * 0.45, 0.03);
    // The turning arc starts at 3 o'clock and runs a quarter clockwise.
    const QColor arcInk = Render::at(image, onClock(c, 22 - 8.4615, 135));
    EXPECT_TRUE(Render::sameColor(arcInk, Palette::BuiltIn::text.dark, 10)) << arcInk.name(QColor::HexArgb).toStdString();
}

TEST(ProviderRing, PixelsOfTheArcsAndTheOutsideWeeklyRing)
{
    const ViewEnvironment env = environment();
    const ProviderRing ring{.usedFraction = 0.25, .weeklyFraction = 0.5, .weeklyRing = WeeklyRing::outside};
    const ProviderRingLook look = ring.look(env);
    // A 52-point image: the ring's frame with the 4-point bleed the outside ring needs.
    const QPointF c(26, 26);
    const QImage image = Render::paint({52, 52}, [&](QPainter &p) { look.paint(p, c); }, 2);
    // The middle of the track's stroke, away from its softened edges.
    const double r = 22 - 2.9145;
    EXPECT_TRUE(Render::sameColor(Render::at(image, onClock(c, r, 45)), accent, 6));   // within the quarter
    EXPECT_TRUE(Render::sameColor(Render::at(image, onClock(c, r, 200)),               // track only
                                  Palette::BuiltIn::ringTrack.dark, 6));
    const QColor weekly = Render::at(image, onClock(c, ProviderRing::weeklyOutsideRadius, 90));
    // The weekly arc covers half the circle, so 90 degrees lies well inside it. Both layers are
    // translucent, so the expected ink is the arc at 0.8 laid over the track at 0.7, in the watch
    // colour because 0.5 is already at that limit.
    const QColor expected = Render::over(withOpacity(watchColour, 0.8), withOpacity(Palette::BuiltIn::ringTrack.dark, 0.7));
    EXPECT_TRUE(Render::sameColor(weekly, expected, 8)) << weekly.name(QColor::HexArgb).toStdString();
    // Nothing may be painted 1.5 points further out, or the ring would outgrow its bleed.
    EXPECT_EQ(Render::at(image, onClock(c, ProviderRing::weeklyOutsideRadius + 1.5, 90)).alpha(), 0);
}

TEST(ProviderRingState, ANewReadingMovesWithTheReadingSpring)
{
    // Declared before the state, so it is destroyed after it.
    ManualAnimationDriver clock;
    int redraws = 0;
    ProviderRingState state([&] { ++redraws; });
    const ViewEnvironment env = environment();
    state.setValue({.usedFraction = 0.1}, env);
    EXPECT_EQ(state.presentedLook().primary.trimEnd, 0.1); // the first value is drawn at once
    state.setValue({.usedFraction = 0.4}, env);
    clock.step(0);
    clock.step(475);
    const double p = NotchMotion::reading.progress(0.475);
    // A move from 0.1 to 0.4 covers 0.3, scaled by how far the spring has come after 0.475
    // seconds.
    EXPECT_NEAR(state.presentedLook().primary.trimEnd, 0.1 + 0.3 * p, 1e-3);
    clock.run(5000);
    // Compared exactly: the motion has to end on the target itself, not merely close to it.
    EXPECT_EQ(state.presentedLook().primary.trimEnd, 0.4);
    EXPECT_GT(redraws, 2);

    // A palette change alone jumps.
    ViewEnvironment other = env;
    other.quibcrestAccentColor = QColor(255, 0, 255);
    // The fraction is unchanged and the clock is not stepped before the check, so a colour that
    // faded in would fail here.
    state.setValue({.usedFraction = 0.4}, other);
    EXPECT_EQ(state.presentedLook().primary.color, QColor(255, 0, 255));
}

TEST(ProviderRingState, AFrameOfItsOwnMotionRedrawsOnlyWhatAnEyeCanSee)
{
    // A context arc moved on by every token, or a spring's long tail, travels a hundredth of a
    // pixel a frame: such frames wait until the ring has moved visibly since it was drawn, and
    // the motion's last value is always drawn.
    ManualAnimationDriver clock;
    const ViewEnvironment env = environment();
    struct Case
    {
        const char *name;
        ProviderRing from, to;
        // Bounds on the redraws asked for after the motion has started; the one made by setValue()
        // itself is not counted.
        int fewest, most;
    };
    // At a radius of about 20.5 the circle is some 129 points long, so a step of 0.0003 moves the
    // arc's end by about 0.04 points. That is too little to see, and one redraw for the final
    // value is enough. The larger moves must still look smooth, hence at least 25.
    const Case cases[] = {
        {"a creeping context arc", {.localContextFraction = 0.3}, {.localContextFraction = 0.3003}, 1, 1},
        {"a creeping usage arc", {.usedFraction = 0.4}, {.usedFraction = 0.4002}, 1, 1},
        {"a new reading", {.usedFraction = 0.1}, {.usedFraction = 0.4}, 25, 1000},
        {"a new context", {.localContextFraction = 0.3}, {.localContextFraction = 0.5}, 25, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        int redraws = 0;
        double lastAsked = -1;
        // The callback reads the very state it is passed to, which works as long as it is first
        // called after construction has finished.
        ProviderRingState state([&] {
            asked = true;
            ++redraws;
            lastAsked = state.presentedLook().primary.trimEnd;
        });
        QImage canvas(52, 52, QImage::Format_ARGB32_Premultiplied);
        // As a host does: a redraw asked for is painted before the next frame.
        const auto drawAsked = [&] {
            if (!asked)
                return;
            asked = false;
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            // The state has to be painted for real, since the distance that decides the next
            // redraw is counted from what was last drawn.
            state.paint(painter, QPointF(26, 26));
        };
        state.setValue(c.from, env);
        drawAsked();
        state.setValue(c.to, env);
        drawAsked();
        // Forgets the redraws caused by setting the two values, leaving those of the motion.
        redraws = 0;
        clock.step(0);
        // 300 frames of 16 ms make 4.8 seconds, which takes in the spring's long tail.
        for (int frame = 0; frame < 300; ++frame) {
            clock.step(16);
            drawAsked();
        }
        EXPECT_GE(redraws, c.fewest);
        EXPECT_LE(redraws, c.most);
        // The last redraw must have been asked for at the exact target, or the screen would keep a
        // slightly older arc. The row's own kind of fraction decides which field is compared.
        EXPECT_EQ(lastAsked, c.to.localContextFraction ? *c.to.localContextFraction : *c.to.usedFraction);
    }
}

TEST(ProviderRingState, ASlowReadingUnderATurningArcRidesOnTheArcsRedraws)
{
    // The turning arc redraws the ring 30 times a second; a context arc moving on slowly
    // under it adds no frames between those, a quick one still moves on every frame.
    ManualAnimationDriver clock;
    const ViewEnvironment env = environment();
    struct Case
    {
        const char *name;
        double to;
        int fewest, most;
    };
    // Five seconds of frames: 150 of them carry the arc's steps.
    const Case cases[] = {{"slow", 0.32, 148, 153}, {"quick", 0.9, 160, 300}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        ProviderRingState state([&] { asked = true; });
        QImage canvas(52, 52, QImage::Format_ARGB32_Premultiplied);
        int framesDrawn = 0;
        const auto drawAsked = [&] {
            if (!asked)
                return false;
            asked = false;
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            state.paint(painter, QPointF(26, 26));
            return true;
        };
        state.setValue({.activity = working(), .localContextFraction = 0.3}, env);
        state.setShown(true);
        clock.step(0);
        // Gets the arc turning and draws what is pending before the new reading arrives, so the
        // count below covers only the 300 frames that follow.
        clock.run(200);
        drawAsked();
        state.setValue({.activity = working(), .localContextFraction = c.to}, env);
        drawAsked();
        clock.step(0);
        for (int frame = 1; frame <= 300; ++frame) {
            // Whole milliseconds at 60 frames a second: the integer divisions give steps of 16,
            // 17, 17 and so on, which add up to exactly 5000 after 300 frames. A fixed 16 would
            // fall 200 ms short.
            clock.step(frame * 1000 / 60 - (frame - 1) * 1000 / 60);
            framesDrawn += drawAsked();
        }
        EXPECT_GE(framesDrawn, c.fewest);
        EXPECT_LE(framesDrawn, c.most);
        EXPECT_EQ(state.presentedLook().primary.trimEnd, c.to);
    }
}

TEST(ProviderRingState, ARefreshShrinksTheRingAndTurnsTheArcOnce)
{
    ManualAnimationDriver clock;
    ProviderRingState state([] {});
    const ViewEnvironment env = environment();
    state.setValue({.usedFraction = 0.3, .isRefreshing = true}, env); // a first value never spins
    EXPECT_EQ(state.presentedLook().primary.startAngle, -90);
    EXPECT_EQ(state.presentedLook().scale, 0.93);
    // The turn starts on the change from not refreshing to refreshing, so the flag has to be
    // dropped before it is raised again.
    state.setValue({.usedFraction = 0.3}, env);
    state.setValue({.usedFraction = 0.3, .isRefreshing = true}, env);
    clock.step(0);
    clock.step(300);
    const double turned = state.presentedLook().primary.startAngle + 90;
    // The angle turned since 12 o'clock, against a 0.95 second curve read at 0.3 seconds, with
    // half a degree of leeway.
    EXPECT_NEAR(turned, 360 * Motion::timingCurve(0.32, 0, 0.14, 1, 0.95).progress(0.3), 0.5);
    clock.run(3000);
    // The angle is not wrapped back: -90 plus 360 is 270, the same place on the circle. The scale
    // stays at 0.93 because the refresh is still on.
    EXPECT_EQ(state.presentedLook().primary.startAngle, 270); // a whole turn: at rest where it began
    EXPECT_EQ(state.presentedLook().scale, 0.93);
    EXPECT_EQ(state.presentedLook().primary.trimEnd, 0.3);

    // With reduced motion the ring still shrinks, without turning.
    ProviderRingState still([] {});
    const ViewEnvironment calm = environment(true);
    still.setValue({.usedFraction = 0.3}, calm);
    still.setValue({.usedFraction = 0.3, .isRefreshing = true}, calm);
    // Read without stepping the clock, so the smaller scale has to be in place at once.
    EXPECT_EQ(still.presentedLook().scale, 0.93);
    EXPECT_EQ(still.presentedLook().primary.startAngle, -90);
}

TEST(ProviderRingState, ATurningArcDrawsAsTheRingItselfWouldOnEveryFrame)
{
    // While an agent works only the arc moves, so the rest of the ring is blitted from an
    // image kept for it: a blit must cover the same pixels as drawing directly, at any scale
    // and wherever the centre falls inside a pixel.
    ManualAnimationDriver clock;
    // Usage, activity and weekly ring together, so every layer is compared. The weekly ring is
    // outside because an inside one would give way to the activity arc.
    const ProviderRing ring{.usedFraction = 0.6, .activity = working(), .weeklyFraction = 0.3,
                            .weeklyRing = WeeklyRing::outside};
    for (const bool turning : {false, true}) {
        for (const double dpr : {1.0, 2.0}) {
            // The second centre falls between pixels at both scales, where an image placed on
            // whole pixels would show a shift.
            for (const QPointF c : {QPointF(26, 26), QPointF(26.3, 25.7)}) {
                SCOPED_TRACE(testing::Message() << "turning " << turning << " dpr " << dpr << " centre " << c.x());
                // Reduced motion holds the arc still, which separates errors of the kept image
                // from those of turning it.
                const ViewEnvironment env = environment(!turning);
                ProviderRingState state([] {});
                state.setValue(ring, env);
                state.setShown(true);
                clock.step(0);
                clock.step(137);
                for (int frame = 0; frame < 3; ++frame) {
                    // Look and arc are read at the same clock time as both paintings below; the
                    // clock moves on only at the end of the pass, so the two images show one
                    // moment.
                    const ProviderRingLook look = state.presentedLook();
                    const std::optional<ActivityArcLook> arc = state.presentedActivity();
                    ASSERT_TRUE(arc);
                    const QImage direct = Render::paint({52, 52}, [&](QPainter &p) { look.paint(p, c, arc); }, dpr);
                    const QImage kept = Render::paint({52, 52}, [&](QPainter &p) { state.paint(p, c); }, dpr);
                    int worst = 0;
                    for (int y = 0; y < direct.height(); ++y)
                        for (int x = 0; x < direct.width(); ++x) {
                            const QRgb a = direct.pixel(x, y), b = kept.pixel(x, y);
                            // The largest difference in a single channel of a single pixel, so one
                            // misplaced pixel is not averaged away.
                            worst = std::max({worst, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                              std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                        }
                    // A turned arc is resampled from its image: its edges may differ a little.
                    EXPECT_LE(worst, turning ? 96 : 2) << "frame " << frame;
                    clock.step(16);
                }
            }
        }
    }
}

} // namespace ProviderRingTests
