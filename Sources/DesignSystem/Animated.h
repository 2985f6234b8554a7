#pragma once

#include "DesignSystem/Motion.h"

#include <QAbstractAnimation>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <algorithm>

#include <functional>
#include <memory>

// The tick of every Animated value: Qt's animation timer, so a test can drive it with its own
// QAnimationDriver.
class MotionClock final : public QAbstractAnimation
{
public:
    // `counted`: whether it counts among the running clocks.
    explicit MotionClock(std::function<void(double seconds)> tick, bool counted = true)
        : m_tick(std::move(tick)), m_counted(counted)
    {
    }
    ~MotionClock() override { stop(); }
    int duration() const override { return -1; }

    // How many counted clocks run, and so keep Qt's animation timer awake.
    static int running() { return s_running; }

protected:
    void updateCurrentTime(int ms) override { m_tick(ms / 1000.0); }
    void updateState(State newState, State oldState) override
    {
        if (!m_counted)
            return;
        if (newState == Running)
            ++s_running;
        else if (oldState == Running)
            --s_running;
    }

private:
    std::function<void(double)> m_tick;
    bool m_counted;
    static inline int s_running = 0;
};

namespace MotionBlend {
inline double mix(double a, double b, double p) { return a + (b - a) * p; }
inline QPointF mix(QPointF a, QPointF b, double p) { return a + (b - a) * p; }
inline QSizeF mix(QSizeF a, QSizeF b, double p) { return a + (b - a) * p; }
inline QRectF mix(const QRectF &a, const QRectF &b, double p)
{
    return {mix(a.topLeft(), b.topLeft(), p), mix(a.size(), b.size(), p)};
}
// Component-wise in sRGB, alpha included; a spring's overshoot is clamped.
inline QColor mix(const QColor &a, const QColor &b, double p)
{
    const auto c = [p](float x, float y) { return std::clamp(x + (y - x) * float(p), 0.0f, 1.0f); };
    const QColor ra = a.toRgb(), rb = b.toRgb();
    return QColor::fromRgbF(c(ra.redF(), rb.redF()), c(ra.greenF(), rb.greenF()), c(ra.blueF(), rb.blueF()),
                            c(ra.alphaF(), rb.alphaF()));
}
}

// One drawn value that moves to its targets with a Motion. set() with the target already
// being approached does not restart the motion; reset() stops and jumps. onChange runs after
// every step (the host calls update() there). Main thread.
template<typename T>
class Animated
{
public:
    explicit Animated(T initial = T{}, std::function<void()> onChange = {})
        : m_from(initial), m_to(initial), m_value(initial), m_onChange(std::move(onChange))
    {
    }
    Animated(const Animated &) = delete;
    Animated &operator=(const Animated &) = delete;

    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    const T &value() const { return m_value; }
    const T &target() const { return m_to; }
    bool isAnimating() const { return m_clock && m_clock->state() == QAbstractAnimation::Running; }
    const Motion &motion() const { return m_motion; }

    void set(const T &target, const Motion &motion)
    {
        if (target == m_to && (isAnimating() || m_value == target))
            return;
        if (motion.isNone()) {
            reset(target);
            return;
        }
        m_from = m_value;
        m_to = target;
        m_motion = motion;
        if (!m_clock)
            m_clock = std::make_unique<MotionClock>([this](double s) { step(s); });
        m_clock->stop();
        m_clock->start();
    }

    void reset(const T &value)
    {
        if (m_clock)
            m_clock->stop();
        const bool changed = !(m_value == value);
        m_from = m_to = m_value = value;
        m_motion = Motion::none();
        if (changed && m_onChange)
            m_onChange();
    }

private:
    void step(double seconds)
    {
        if (m_motion.isFinished(seconds)) {
            m_value = m_to;
            m_clock->stop();
        } else {
            m_value = MotionBlend::mix(m_from, m_to, m_motion.progress(seconds));
        }
        if (m_onChange)
            m_onChange();
    }

    T m_from, m_to, m_value;
    Motion m_motion;
    std::function<void()> m_onChange;
    std::unique_ptr<MotionClock> m_clock;
};
