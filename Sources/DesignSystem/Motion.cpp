/*
 * Works out how far a value has travelled at a given time. The factories and modifiers fill in a
 * value; progress() then takes off the delay, folds a repeating motion into a single pass and
 * leaves the curve or spring formula to passProgress(). No clock is kept here: the caller passes
 * the seconds since the start, so equal arguments give equal results.
 */
#include "DesignSystem/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Motion Motion::none()
{
    return {};
}

Motion Motion::linear(double duration)
{
    return timingCurve(0, 0, 1, 1, duration);
}

Motion Motion::easeIn(double duration)
{
    return timingCurve(0.42, 0, 1, 1, duration);
}

Motion Motion::easeOut(double duration)
{
    return timingCurve(0, 0, 0.58, 1, duration);
}

Motion Motion::easeInOut(double duration)
{
    return timingCurve(0.42, 0, 0.58, 1, duration);
}

Motion Motion::timingCurve(double x1, double y1, double x2, double y2, double duration)
{
    Motion m;
    // A curve without length becomes a jump, which also keeps passProgress() from dividing by a
    // zero duration.
    m.m_kind = duration > 0 ? Kind::curve : Kind::none;
    m.m_duration = std::max(0.0, duration);
    m.m_x1 = x1;
    m.m_y1 = y1;
    m.m_x2 = x2;
    m.m_y2 = y2;
    return m;
}

Motion Motion::spring(double response, double dampingFraction)
{
    Motion m;
    // The spring formulas divide by the response, so one of zero or less turns into a jump.
    m.m_kind = response > 0 ? Kind::spring : Kind::none;
    m.m_response = response;
    m.m_damping = std::max(0.0, dampingFraction);
    return m;
}

Motion Motion::delay(double seconds) const
{
    Motion m = *this;
    m.m_delay = std::max(0.0, seconds);
    return m;
}

Motion Motion::repeatForever(bool autoreverses) const
{
    Motion m = *this;
    m.m_repeats = m.m_kind != Kind::none;
    m.m_autoreverses = autoreverses;
    return m;
}

double Motion::duration() const
{
    switch (m_kind) {
    case Kind::none:
        return 0;
    case Kind::curve:
        return m_duration;
    case Kind::spring: {
        // The envelope of the oscillation bounds the distance to the target.
        const double omega = 2 * std::numbers::pi / m_response;
        // The floor keeps the decay above zero; with no damping at all the length would be
        // infinite.
        const double zeta = std::max(m_damping, 0.05);
        // Above critical damping the slower of the two exponentials sets the length.
        const double decay = zeta < 1 ? zeta * omega : omega * (zeta - std::sqrt(zeta * zeta - 1));
        const double amplitude = zeta < 1 ? 1 / std::sqrt(1 - zeta * zeta) : (zeta == 1 ? 4.0 : 2.0);
        // Solves amplitude · e^(-decay · t) = 0.001 for t. With response 0.42 and damping 0.78 the
        // decay is 11.67 and the amplitude 1.6, so a pass lasts about 0.63 s.
        return std::log(amplitude / 0.001) / decay;
    }
    }
    return 0;
}

namespace {
// One coordinate of a cubic Bézier from 0 to 1 with control values a and b.
double bezier(double t, double a, double b)
{
    const double u = 1 - t;
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

double bezierSlope(double t, double a, double b)
{
    const double u = 1 - t;
    return 3 * u * u * a + 6 * u * t * (b - a) + 3 * t * t * (1 - b);
}
}

double Motion::passProgress(double t) const
{
    switch (m_kind) {
    case Kind::none:
        return 1;
    case Kind::curve: {
        const double x = std::clamp(t / m_duration, 0.0, 1.0);
        // Solve bezier(s) = x for s, then read y at s.
        double s = x;
        // Newton's method, which gives up where the curve is too flat to divide by its slope.
        for (int i = 0; i < 8; ++i) {
            const double slope = bezierSlope(s, m_x1, m_x2);
            if (std::abs(slope) < 1e-7)
                break;
            s = std::clamp(s - (bezier(s, m_x1, m_x2) - x) / slope, 0.0, 1.0);
        }
        // Bisection takes over only if Newton's result is still off by more than 1e-7. It relies
        // on x rising with s, which holds while both x control values lie within 0 to 1.
        double lo = 0, hi = 1;
        for (int i = 0; i < 30 && std::abs(bezier(s, m_x1, m_x2) - x) > 1e-7; ++i) {
            s = (lo + hi) / 2;
            (bezier(s, m_x1, m_x2) < x ? lo : hi) = s;
        }
        return bezier(s, m_y1, m_y2);
    }
    case Kind::spring: {
        if (t <= 0)
            return 0;
        const double omega = 2 * std::numbers::pi / m_response;
        const double zeta = m_damping;
        if (zeta < 1) {
            const double wd = omega * std::sqrt(1 - zeta * zeta);
            return 1 - std::exp(-zeta * omega * t) * (std::cos(wd * t) + zeta * omega / wd * std::sin(wd * t));
        }
        // Equal roots need their own formula: the general one below would divide by r2 - r1, which
        // is zero here.
        if (zeta == 1)
            return 1 - std::exp(-omega * t) * (1 + omega * t);
        const double root = std::sqrt(zeta * zeta - 1);
        const double r1 = -omega * (zeta - root);
        const double r2 = -omega * (zeta + root);
        return 1 - (r2 * std::exp(r1 * t) - r1 * std::exp(r2 * t)) / (r2 - r1);
    }
    }
    return 1;
}

double Motion::progress(double seconds) const
{
    if (m_kind == Kind::none)
        return 1;
    const double t = seconds - m_delay;
    if (t <= 0)
        return 0;
    const double pass = duration();
    // At the end of its pass a motion lands on exactly 1, dropping whatever distance a spring
    // still had left.
    if (!m_repeats || pass <= 0)
        return t >= pass ? 1 : passProgress(t);
    const double cycles = t / pass;
    const double whole = std::floor(cycles);
    const double within = (cycles - whole) * pass;
    // Odd passes run back. With a linear pass of 1 s, 1.25 s is a quarter into the second one and
    // gives 1 - 0.25 = 0.75. The progress is mirrored, not the time, so an ease-in also starts its
    // way back slowly.
    const bool backwards = m_autoreverses && static_cast<long long>(whole) % 2 == 1;
    const double p = passProgress(within);
    return backwards ? 1 - p : p;
}

bool Motion::isFinished(double seconds) const
{
    if (m_kind == Kind::none)
        return true;
    return !m_repeats && seconds - m_delay >= duration();
}
