#include "DesignSystem/ManualAnimationDriver.h"
#include "Features/Views/ActivityArc.h"
#include "Sessions/Views/ActivityColor.h"
#include "TestSupport/Render.h"
#include "TestSupport/Testing.h"

#include "FeaturesTesting.h"

#include <gtest/gtest.h>

#include <QAnimationDriver>

#include <vector>

namespace ActivityArcTests {

using FeaturesTesting::environment;
using FeaturesTesting::onClock;
using Kind = ActivityArcLook::Kind;

namespace {
ActivitySummary summary(AgentSession::State state, qsizetype queued = 0)
{
    AgentSession session;
    session.id = QStringLiteral("codex.1");
    session.state = state;
    return *ActivitySummary::make({session}, queued);
}

const QPointF centre(22, 22);
const double radius = 22 - ActivityArc::inset;

// How many separate stretches of ink lie on the arc's circle.
int inkRuns(const QImage &image)
{
    int runs = 0;
    bool inside = false;
    for (int step = 0; step < 720; ++step) {
        const bool ink = Render::at(image, onClock(centre, radius, step * 0.5)).alpha() > 60;
        if (ink && !inside)
            ++runs;
        inside = ink;
    }
    return runs;
}
}

TEST(ActivityArc, WhatEachStateDraws)
{
    const ViewEnvironment env = environment();
    const ActivityArcLook turning = ActivityArc{summary(AgentSession::State::busy)}.look(env);
    EXPECT_EQ(turning.kind, Kind::spinning);
    EXPECT_EQ(turning.stroke.trimEnd, 0.25);
    EXPECT_TRUE(turning.turns);
    EXPECT_EQ(turning.stroke.color, ActivityColor::of(ActivitySummary::State::working, env));
    const ActivityArcLook queued = ActivityArc{summary(AgentSession::State::busy, 2)}.look(env);
    EXPECT_EQ(queued.stroke.trimEnd, 1);
    EXPECT_EQ(queued.stroke.dash, (QList<qreal>{0.01, ActivityArc::dotSpacing}));
    EXPECT_FALSE(ActivityArc{summary(AgentSession::State::busy)}.look(environment(true)).turns);
    const ActivityArcLook waiting = ActivityArc{summary(AgentSession::State::waiting)}.look(env, true);
    EXPECT_EQ(waiting.kind, Kind::pulse);
    EXPECT_EQ(waiting.stroke.cap, Qt::FlatCap);
    EXPECT_EQ(waiting.opacity, 0.3);
    EXPECT_EQ(ActivityArc{summary(AgentSession::State::success)}.look(environment(false, true), true).opacity, 0.65);
    EXPECT_EQ(ActivityArc{summary(AgentSession::State::idle)}.look(env).kind, Kind::none);
    // An inset beyond half the frame leaves nothing to draw, and no error.
    ActivityArcLook empty = turning;
    empty.stroke.radius = -3;
    const QImage nothing = Render::paint({44, 44}, [&](QPainter &p) { empty.paint(p, centre); });
    EXPECT_EQ(inkRuns(nothing), 0);
}

TEST(ActivityArc, PixelsOfTheQuarterAndTheDots)
{
    const ViewEnvironment env = environment();
    const QImage quarter = Render::paint(
        {44, 44}, [&](QPainter &p) { ActivityArc{summary(AgentSession::State::busy)}.look(env).paint(p, centre); }, 2);
    EXPECT_GT(Render::at(quarter, onClock(centre, radius, 135)).alpha(), 200); // 3 to 6 o'clock
    EXPECT_EQ(Render::at(quarter, onClock(centre, radius, 315)).alpha(), 0);
    EXPECT_EQ(inkRuns(quarter), 1);
    const QImage dots = Render::paint(
        {44, 44}, [&](QPainter &p) { ActivityArc{summary(AgentSession::State::busy, 2)}.look(env).paint(p, centre); }, 4);
    EXPECT_GT(inkRuns(dots), 12); // round dots all round, not one line
}

TEST(ActivityArcState, TurnsOnlyWhileShownAndBreathesFromItsAppearance)
{
    ManualAnimationDriver clock;
    ActivityArcState state([] {});
    const ViewEnvironment env = environment();
    state.setValue({summary(AgentSession::State::busy)}, env);
    clock.run(500);
    EXPECT_EQ(state.presentedLook().rotation, 0); // not in a window yet
    state.setShown(true);
    clock.step(0);
    clock.step(550);
    EXPECT_NEAR(state.presentedLook().rotation, 180, 1); // one turn every 1.1 s
    state.setValue({summary(AgentSession::State::busy, 3)}, env); // an update does not restart it
    clock.step(275);
    EXPECT_NEAR(state.presentedLook().rotation, 270, 1);
    state.setValue({summary(AgentSession::State::busy)}, environment(true)); // reduce motion: stops at once
    EXPECT_EQ(state.presentedLook().rotation, 0);

    state.setValue({summary(AgentSession::State::waiting)}, env);
    EXPECT_EQ(state.presentedLook().opacity, 1);
    clock.step(0);
    clock.step(900);
    EXPECT_NEAR(state.presentedLook().opacity, 0.3, 0.01);
    clock.step(900);
    EXPECT_NEAR(state.presentedLook().opacity, 1, 0.01);
    state.setShown(false);
    EXPECT_EQ(state.presentedLook().opacity, 1);

    ActivityArcState calm([] {});
    calm.setShown(true);
    calm.setValue({summary(AgentSession::State::waiting)}, environment(true));
    clock.run(1000);
    EXPECT_EQ(calm.presentedLook().opacity, 1);
}

TEST(ActivityArcState, ArcsInMotionAskForRedrawsTogetherAtHalfTheFrameRate)
{
    // A turning arc or a breathing circle reads as smooth at 30 steps a second; all of them
    // redraw on the same frames, so a window with several draws once per step.
    ManualAnimationDriver clock;
    const ViewEnvironment env = environment();
    for (const AgentSession::State state : {AgentSession::State::busy, AgentSession::State::waiting}) {
        SCOPED_TRACE(state == AgentSession::State::busy ? "turning" : "breathing");
        int frame = 0;
        std::vector<int> first, second;
        ActivityArcState early([&] { first.push_back(frame); });
        early.setValue({summary(state)}, env);
        early.setShown(true);
        clock.step(0);
        clock.run(170);
        ActivityArcState late([&] { second.push_back(frame); });
        late.setValue({summary(state)}, env);
        late.setShown(true);
        clock.step(0);
        first.clear();
        second.clear();
        // One second of frames at 60 a second.
        for (frame = 1; frame <= 60; ++frame)
            clock.step(frame * 1000 / 60 - (frame - 1) * 1000 / 60);
        EXPECT_NEAR(double(first.size()), 30, 1);
        EXPECT_EQ(second, first);
        // The value itself stays exact on every frame.
        EXPECT_NE(early.presentedLook(), late.presentedLook());
    }
}

TEST(FrameSteps, ARiderComesWithTheNextStepOrAtOnceWhenNoneRuns)
{
    ManualAnimationDriver clock;
    int rides = 0;
    FrameSteps::Rider rider([&] { ++rides; });
    // No step runs: at once.
    rider.request();
    EXPECT_EQ(rides, 1);
    // A turning arc's steps run: with the next one, once however often asked.
    int steps = 0;
    auto arc = std::make_unique<FrameSteps::Subscription>([&] { ++steps; });
    clock.step(0);
    rider.request();
    rider.request();
    EXPECT_EQ(rides, 1);
    const int before = steps;
    for (int frame = 0; frame < 4 && steps == before; ++frame)
        clock.step(17);
    ASSERT_GT(steps, before);
    EXPECT_EQ(rides, 2);
    // Asked, and then the steps end: no step is left to wait for.
    rider.request();
    EXPECT_EQ(rides, 2);
    arc.reset();
    EXPECT_EQ(rides, 3);
}

TEST(ActivityArcState, ArcsMoveOnTheirOwnStepsWithQtsAnimationTimerAsleep)
{
    // An agent may work for an hour: its arc's turn or breath steps on a coarse timer of its
    // own, never waking the animation timer Qt runs 60 times a second for every animation.
    // This driver stands in for Qt's and never moves: it only tells whether it was started.
    QAnimationDriver qtTimer;
    qtTimer.install();
    const ViewEnvironment env = environment();
    for (const AgentSession::State state : {AgentSession::State::busy, AgentSession::State::waiting}) {
        SCOPED_TRACE(state == AgentSession::State::busy ? "turning" : "breathing");
        int steps = 0;
        ActivityArcState arc([&] { ++steps; });
        arc.setValue({summary(state)}, env);
        arc.setShown(true);
        const ActivityArcLook start = arc.presentedLook();
        ASSERT_TRUE(Testing::pumpUntil([&] { return steps >= 3 && arc.presentedLook() != start; }));
        EXPECT_FALSE(qtTimer.isRunning());
    }
    qtTimer.uninstall();
}

namespace {
// Qt's animation clock, moved on by the test at real time; it says whether it is in a frame.
class FramedDriver final : public QAnimationDriver
{
public:
    bool inFrame = false;
    void frame()
    {
        inFrame = true;
        advance();
        inFrame = false;
    }
};
}

TEST(ActivityArcState, WhileAnotherMotionRunsArcsStepOnQtsOwnFrames)
{
    // A label rolling beside a turning arc keeps Qt's animation timer awake: the arc then steps
    // on every other of its frames, so the window draws both on the same frames instead of
    // adding frames of its own between them.
    FramedDriver qt;
    qt.install();
    Animated<double> other(0);
    other.set(1, Motion::linear(60));
    int steps = 0, between = 0;
    ActivityArcState arc([&] {
        ++steps;
        between += !qt.inFrame;
    });
    arc.setValue({summary(AgentSession::State::busy)}, environment());
    arc.setShown(true);
    ASSERT_TRUE(Testing::pumpUntil([&] {
        qt.frame();
        return steps >= 5;
    }));
    EXPECT_EQ(between, 0);
    qt.uninstall();
}

} // namespace ActivityArcTests
