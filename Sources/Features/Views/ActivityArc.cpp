#include "Features/Views/ActivityArc.h"

#include "Sessions/Views/ActivityColor.h"

#include <QPainter>

ActivityArcLook ActivityArc::look(const ViewEnvironment &env, bool pulsing) const
{
    ActivityArcLook look;
    const QColor colour = ActivityColor::of(summary, env);
    const double radius = frame / 2 - inset;
    switch (summary.state) {
    case ActivitySummary::State::working: {
        const bool queued = summary.queued > 0;
        look.kind = ActivityArcLook::Kind::spinning;
        look.stroke = {radius, 0, queued ? 1 : arcFraction, 0, lineWidth, colour, Qt::RoundCap,
                       queued ? QList<qreal>{0.01, dotSpacing} : QList<qreal>{}};
        look.turns = !env.accessibilityReduceMotion;
        break;
    }
    case ActivitySummary::State::waiting:
    case ActivitySummary::State::success:
        look.kind = ActivityArcLook::Kind::pulse;
        look.stroke = {radius, 0, 1, 0, lineWidth, colour, Qt::FlatCap, {}};
        look.opacity = pulsing ? (env.quibcrestReduceTransparency() ? 0.65 : 0.3) : 1;
        break;
    case ActivitySummary::State::idle:
        break;
    }
    return look;
}

void ActivityArcLook::paint(QPainter &painter, QPointF centre) const
{
    if (kind == Kind::none)
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    if (rotation != 0) {
        painter.translate(centre);
        painter.rotate(rotation);
        painter.translate(-centre);
    }
    strokeArc(painter, centre, stroke);
    painter.restore();
}

ActivityArcState::ActivityArcState(std::function<void()> onChange) : m_onChange(std::move(onChange)) {}

double ActivityArcState::Cycle::value() const
{
    return MotionBlend::mix(from, to, motion.progress(FrameSteps::now() - start));
}

void ActivityArcState::setValue(const ActivityArc &value, const ViewEnvironment &env)
{
    const bool pulseBefore = m_target.kind == ActivityArcLook::Kind::pulse;
    m_value = value;
    m_env = env;
    m_target = m_value.look(m_env);
    // A circle that newly appears starts at full strength.
    if (!pulseBefore && m_strength) {
        m_strength.reset();
        stopped();
    }
    evaluate();
}

void ActivityArcState::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    evaluate();
}

// A stop is drawn at once.
void ActivityArcState::stopped()
{
    if (m_onChange)
        m_onChange();
}

void ActivityArcState::evaluate()
{
    const bool turns = m_target.kind == ActivityArcLook::Kind::spinning && m_target.turns && m_shown;
    const bool breathes = m_target.kind == ActivityArcLook::Kind::pulse && m_shown && !m_env.accessibilityReduceMotion;
    // The clock runs only while something is subscribed: subscribed first, each motion begins
    // at the clock's time after.
    const bool moving = turns || breathes;
    if (moving && !m_steps)
        m_steps = std::make_unique<FrameSteps::Subscription>([this] {
            if (m_onChange)
                m_onChange();
        });
    // The turn: one full turn clockwise every 1.1 s, never restarted by an update; it stops
    // at once and starts again from 0.
    if (turns && !m_turn)
        m_turn = Cycle{0, 360, Motion::linear(ActivityArc::turnSeconds).repeatForever(false), FrameSteps::now()};
    const bool turnStops = !turns && m_turn;
    if (turnStops)
        m_turn.reset();
    // The breathing: between full and the lower strength, 0.9 s each way, from its appearance;
    // a new lower strength is breathed to from where it is.
    const double lower = m_value.look(m_env, true).opacity;
    if (breathes && (!m_strength || m_strength->to != lower)) {
        const double from = m_strength ? m_strength->value() : 1;
        m_strength = Cycle{from, lower, Motion::easeInOut(0.9).repeatForever(true), FrameSteps::now()};
    }
    const bool breathStops = !breathes && m_strength;
    if (breathStops)
        m_strength.reset();
    if (!moving)
        m_steps.reset();
    if (turnStops || breathStops)
        stopped();
}

ActivityArcLook ActivityArcState::presentedLook() const
{
    ActivityArcLook look = m_target;
    look.rotation = m_turn ? m_turn->value() : 0;
    look.opacity = m_strength ? m_strength->value() : 1;
    return look;
}
