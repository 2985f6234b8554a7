#pragma once

#include "DesignSystem/Palette.h"
#include "DesignSystem/ViewEnvironment.h"

#include <QColor>
#include <QPointF>
#include <cmath>
#include <numbers>
#include <ostream>

inline void PrintTo(const QColor &colour, std::ostream *out)
{
    *out << colour.name(QColor::HexArgb).toStdString();
}

namespace FeaturesTesting {
inline const QColor accent{54, 168, 235};

// The dark notch environment with a fixed accent and no host theme.
inline ViewEnvironment environment(bool reduceMotion = false, bool reduceTransparency = false)
{
    ViewEnvironment env;
    env.colorScheme = ColorScheme::dark;
    env.quibcrestAccentColor = accent;
    env.accessibilityReduceMotion = reduceMotion;
    env.setQuibcrestReduceTransparency(reduceTransparency);
    return env;
}

// The point at `radius` from `centre`, `degrees` clockwise from 12 o'clock.
inline QPointF onClock(QPointF centre, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}
}
