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
    ChromePalette p = ChromePalette::settings();
    p.window = QColor(246, 246, 247);
    p.sidebar = QColor(236, 236, 238);
    p.raised = QColor(255, 255, 255);
    p.ink = QColor(Qt::black);
    p.onInk = QColor(Qt::white);
    p.isLight = true;
    return p;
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
