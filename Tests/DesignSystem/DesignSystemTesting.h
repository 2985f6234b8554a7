#pragma once

#include "DesignSystem/ViewEnvironment.h"

#include <QColor>
#include <QCursor>
#include <ostream>

inline void PrintTo(const QColor &colour, std::ostream *out)
{
    *out << colour.name(QColor::HexArgb).toStdString();
}

namespace DesignSystemTesting {
// The dark settings palette, or a light one as a console theme would supply it.
inline ChromePalette lightPalette()
{
    return ChromePalette::lightPreview();
}

inline ViewEnvironment environment(bool light = false, bool reduceMotion = false)
{
    ViewEnvironment env;
    env.colorScheme = light ? ColorScheme::light : ColorScheme::dark;
    env.chromePalette = light ? lightPalette() : ChromePalette::settings();
    env.accessibilityReduceMotion = reduceMotion;
    return env;
}

// The offscreen cursor stays where the last test left it: park it away from new windows.
inline void parkCursor()
{
    QCursor::setPos(5000, 5000);
}
}
