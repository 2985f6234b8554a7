/*
 * Checks the timing curves as plain functions of elapsed seconds, then the animated value that
 * runs on them. A motion maps time to progress, and the value blends from its start to its target
 * by that progress, calling back on change. The value tests create a manual clock first and
 * advance it in milliseconds; a step of zero starts a motion before time is added.
 */
#include "DesignSystem/Animated.h"
#include "DesignSystem/Motion.h"
#include "DesignSystem/ManualAnimationDriver.h"

#include <gtest/gtest.h>

namespace MotionTests {

TEST(Motion, CurvesStartAtZeroAndEndAtOne)
{
    for (const Motion &m : {Motion::linear(0.3), Motion::easeIn(0.3), Motion::easeOut(0.3), Motion::easeInOut(0.3),
                            Motion::spring(0.34, 0.82), Motion::spring(0.3, 1.0), Motion::spring(0.3, 1.4)}) {
        EXPECT_DOUBLE_EQ(m.progress(0), 0);
        // A spring only approaches its target, so the end of its duration is where it is within
        // 0.001, not where it is exact.
        EXPECT_NEAR(m.progress(m.duration()), 1, 0.001);
        EXPECT_TRUE(m.isFinished(m.duration()));
        EXPECT_FALSE(m.isFinished(m.duration() / 2));
    }
    EXPECT_NEAR(Motion::linear(1).progress(0.25), 0.25, 1e-6);
    // ease-out (0,0,0.58,1) is ahead of linear, ease-in behind it.
    EXPECT_NEAR(Motion::easeOut(1).progress(0.5), 0.6846, 0.0005);
    // The standard ease-in mirrors ease-out, which puts it near 1 - 0.6846 = 0.3154.
    EXPECT_LT(Motion::easeIn(1).progress(0.5), 0.35);
    EXPECT_NEAR(Motion::easeInOut(1).progress(0.5), 0.5, 1e-6);
    EXPECT_TRUE(Motion::none().isFinished(0));
    // Unlike the curves above, no motion is already at its end at time 0, so a value using it
    // jumps.
    EXPECT_DOUBLE_EQ(Motion::none().progress(0), 1);
}

TEST(Motion, AnUnderdampedSpringOvershootsAndSettles)
{
    // For a damping of 0.6 the overshoot in theory is about 9 %, a comfortable margin above the
    // 1.05 asked for.
    const Motion spring = Motion::spring(0.22, 0.6);
    double peak = 0;
    for (double t = 0; t < spring.duration(); t += 0.005)
        peak = std::max(peak, spring.progress(t));
    EXPECT_GT(peak, 1.05);
    EXPECT_LT(std::abs(spring.progress(spring.duration() * 1.5) - 1), 0.001);
    EXPECT_LE(Motion::spring(0.3, 1.0).progress(0.1), 1.0) << "a critically damped spring never overshoots";
}

TEST(Motion, DelayAndRepeat)
{
    const Motion m = Motion::linear(1).delay(0.5);
    EXPECT_DOUBLE_EQ(m.progress(0.4), 0);
    // Half a second of delay is taken off first: 1.0 - 0.5 leaves 0.5 of a one second motion.
    EXPECT_NEAR(m.progress(1.0), 0.5, 1e-6);
    const Motion turn = Motion::linear(1).repeatForever(false);
    // Without reversing, each pass starts again from 0, so 2.25 is a quarter into the third.
    EXPECT_NEAR(turn.progress(2.25), 0.25, 1e-6);
    EXPECT_FALSE(turn.isFinished(100));
    const Motion breathe = Motion::linear(1).repeatForever(true);
    // With reversing, the second pass runs backwards: a quarter into it gives 1 - 0.25.
    EXPECT_NEAR(breathe.progress(1.25), 0.75, 1e-6);
}

TEST(Animated, MovesOnQtsAnimationClockAndJumpsWithoutAMotion)
{
    ManualAnimationDriver clock;
    int changes = 0;
    Animated<double> value(0.0, [&] { ++changes; });
    value.set(10, Motion::linear(0.2));
    clock.step(0);
    clock.step(100);
    EXPECT_NEAR(value.value(), 5, 0.01);
    EXPECT_TRUE(value.isAnimating());
    // The same target again does not restart the motion.
    value.set(10, Motion::linear(0.2));
    // 150 of 200 ms have now passed, hence 7.5. A restart from 5 would have reached only 6.25.
    clock.step(50);
    EXPECT_NEAR(value.value(), 7.5, 0.01);
    // The clock runs 50 ms past the end; the value must stop exactly on its target.
    clock.step(100);
    EXPECT_DOUBLE_EQ(value.value(), 10);
    EXPECT_FALSE(value.isAnimating());
    EXPECT_GT(changes, 2);

    value.set(3, Motion::none());
    EXPECT_DOUBLE_EQ(value.value(), 3);
    value.set(8, Motion::linear(1));
    clock.step(0);
    clock.step(500);
    // Called halfway from 3 to 8, reset has to drop the running motion as well as set the value.
    value.reset(1);
    EXPECT_DOUBLE_EQ(value.value(), 1);
    EXPECT_FALSE(value.isAnimating());
}

TEST(Animated, ColoursBlendComponentWise)
{
    ManualAnimationDriver clock;
    Animated<QColor> colour(QColor(0, 0, 0, 0));
    colour.set(QColor(200, 100, 0, 255), Motion::linear(1));
    clock.step(0);
    clock.step(500);
    // Channels blend without premultiplying by alpha: red is halfway at 100, where a premultiplied
    // blend from transparent black would give 200.
    EXPECT_NEAR(colour.value().red(), 100, 1);
    EXPECT_NEAR(colour.value().alpha(), 128, 1);
}

} // namespace MotionTests
