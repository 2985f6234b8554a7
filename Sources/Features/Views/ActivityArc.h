#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/FrameSteps.h"
#include "DesignSystem/ViewEnvironment.h"
#include "Features/Views/ArcStroke.h"
#include "Sessions/ActivitySummary.h"

#include <functional>
#include <memory>
#include <optional>

class QPainter;

// What an activity arc draws: a turning arc (dotted all round while requests queue), a
// breathing circle, or nothing.
struct ActivityArcLook
{
    enum class Kind { none, spinning, pulse };

    Kind kind = Kind::none;
    ArcStroke stroke{};
    bool turns = false;    // the turning arc keeps rotating
    double rotation = 0;   // degrees clockwise, where the turn has got to
    double opacity = 1;    // the breathing circle's strength

    bool operator==(const ActivityArcLook &) const = default;

    // Draws about `centre`, in the 44-point frame of a ring.
    void paint(QPainter &painter, QPointF centre) const;
};

// The thin circle between a ring's glyph and its track that tells whether the provider's
// agents are at work: turning while one works, dotted and turning while requests queue,
// breathing while one waits for the user or has just finished.
struct ActivityArc
{
    ActivitySummary summary{};
    double arcFraction = 0.25;

    static constexpr double frame = 44;
    static constexpr double inset = 8.461538461538462;
    static constexpr double lineWidth = 2.068376068376068;
    static constexpr double dotSpacing = 4.55042735042735;
    static constexpr double turnSeconds = 1.1;

    bool operator==(const ActivityArc &) const = default;

    // `pulsing` is the breathing's phase: the circle at its lower strength.
    ActivityArcLook look(const ViewEnvironment &env, bool pulsing = false) const;
};

// The arc's motion: the endless turn while it is shown and may move, the breathing from the
// moment the circle appears. Both read as smooth at the shared frame steps and take their
// values from those steps' clock, so it calls `onChange` on each step while either moves (its
// host redraws), and when either stops; neither wakes Qt's animation timer.
class ActivityArcState
{
public:
    explicit ActivityArcState(std::function<void()> onChange);

    void setValue(const ActivityArc &value, const ViewEnvironment &env);
    // Whether the arc is in a shown window; the turn runs only then.
    void setShown(bool shown);

    ActivityArcLook presentedLook() const;
    // Whether it asks for redraws on the shared frame steps.
    bool isStepping() const { return m_steps != nullptr; }

private:
    // An endless motion from `from` to `to`, begun at `start` on the steps' clock.
    struct Cycle
    {
        double from = 0;
        double to = 0;
        Motion motion;
        double start = 0;

        double value() const;
    };
    void evaluate();
    void stopped();

    std::function<void()> m_onChange;
    ActivityArc m_value;
    ViewEnvironment m_env;
    ActivityArcLook m_target;
    bool m_shown = false;
    std::optional<Cycle> m_turn;
    std::optional<Cycle> m_strength;
    std::unique_ptr<FrameSteps::Subscription> m_steps;
};
