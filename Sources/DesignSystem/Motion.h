#pragma once

#include <QEasingCurve>

// How a value moves from where it is to a new target: a jump, a timing curve or a damped
// spring, optionally delayed and repeated. Values, compared field by field.
class Motion
{
public:
    enum class Kind { none, curve, spring };

    // No motion: the target is drawn at once.
    static Motion none();
    static Motion linear(double duration);
    static Motion easeIn(double duration);
    static Motion easeOut(double duration);
    static Motion easeInOut(double duration);
    // A cubic Bézier from (0,0) to (1,1) through the two control points.
    static Motion timingCurve(double x1, double y1, double x2, double y2, double duration);
    // A damped oscillator at rest at the start: ω₀ = 2π / response, damping ratio ζ.
    static Motion spring(double response, double dampingFraction);

    Motion delay(double seconds) const;
    Motion repeatForever(bool autoreverses = true) const;

    Kind kind() const { return m_kind; }
    bool isNone() const { return m_kind == Kind::none; }
    bool repeats() const { return m_repeats; }
    bool autoreverses() const { return m_autoreverses; }
    double delaySeconds() const { return m_delay; }
    // The length of one pass in seconds; for a spring, until it stays within 0.1 % of its
    // target.
    double duration() const;

    // The share of the way travelled `seconds` after the start (delay included); may overshoot
    // 1 for a spring. A repeating motion never settles.
    double progress(double seconds) const;
    bool isFinished(double seconds) const;

    bool operator==(const Motion &) const = default;

private:
    double passProgress(double t) const;

    Kind m_kind = Kind::none;
    double m_duration = 0;
    double m_x1 = 0, m_y1 = 0, m_x2 = 1, m_y2 = 1;
    double m_response = 0, m_damping = 1;
    double m_delay = 0;
    bool m_repeats = false;
    bool m_autoreverses = false;
};
