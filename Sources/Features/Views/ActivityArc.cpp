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

ActivityArcState::ActivityArcState(std::function<void()> onChange) : m_onChange(std::move(onChange))
{
    // A frame of a running motion waits for the next step; a stop is drawn at once.
    const auto stopped = [this](const Animated<double> &field) {
        return [this, &field] {
            if (!field.isAnimating() && m_onChange)
                m_onChange();
        };
    };
    m_turn.setOnChange(stopped(m_turn));
    m_strength.setOnChange(stopped(m_strength));
}

void ActivityArcState::setValue(const ActivityArc &value, const ViewEnvironment &env)
{
    const bool pulseBefore = m_target.kind == ActivityArcLook::Kind::pulse;
    m_value = value;
    m_env = env;
    m_target = m_value.look(m_env);
    // A circle that newly appears starts at full strength.
    if (!pulseBefore)
        m_strength.reset(1);
    evaluate();
}

void ActivityArcState::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (!shown)
        m_strength.reset(1);
    evaluate();
}

void ActivityArcState::evaluate()
{
    // The turn: one full turn clockwise every 1.1 s, never restarted by an update; it stops
    // at once and starts again from 0.
    if (m_target.kind == ActivityArcLook::Kind::spinning && m_target.turns && m_shown)
        m_turn.set(360, Motion::linear(ActivityArc::turnSeconds).repeatForever(false));
    else
        m_turn.reset(0);
    // The breathing: between full and the lower strength, 0.9 s each way, from its appearance.
    if (m_target.kind == ActivityArcLook::Kind::pulse && m_shown && !m_env.accessibilityReduceMotion)
        m_strength.set(m_value.look(m_env, true).opacity, Motion::easeInOut(0.9).repeatForever(true));
    else
        m_strength.reset(1);
    followSteps();
}

void ActivityArcState::followSteps()
{
    const bool moving = m_turn.isAnimating() || m_strength.isAnimating();
    if (moving && !m_steps)
        m_steps = std::make_unique<FrameSteps::Subscription>([this] {
            if (m_onChange)
                m_onChange();
        });
    else if (!moving)
        m_steps.reset();
}

ActivityArcLook ActivityArcState::presentedLook() const
{
    ActivityArcLook look = m_target;
    look.rotation = m_turn.value();
    look.opacity = m_strength.value();
    return look;
}
