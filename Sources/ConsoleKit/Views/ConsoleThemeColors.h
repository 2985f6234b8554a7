#pragma once

#include "ConsoleKit/ConsoleColor.h"
#include "DesignSystem/ChromePalette.h"
#include "DesignSystem/Palette.h"

#include <QColor>

#include <memory>
#include <optional>

class AppearanceCenter;
class ConsoleTheme;
struct ConsoleColors;

// The console theme's colours as the design system draws them. Main thread.
namespace ConsoleThemeColors {

QColor qColor(const ConsoleColor &colour);
// Absent for an invalid colour; others in sRGB.
std::optional<ConsoleColor> consoleColor(const QColor &colour);

// The colour of a key (gray for a key the theme lacks).
QColor color(const ConsoleTheme &theme, const QString &key);
// The palette of the console and settings windows.
ChromePalette chrome(const ConsoleTheme &theme);
ChromePalette chrome(const ConsoleColors &colors, bool translucent);
// The nine reading colours the notch and the cards take in place of their own.
HostColors hostColors(const ConsoleTheme &theme);

// The console's theme on the desktop: dark when the appearance centre (the notch's source of
// the desktop's colour scheme) says so; every refresh sets the centre's host colours; a change
// of the desktop's scheme refreshes the theme on a later turn. The host colours' own change
// announcement does not refresh it again.
std::unique_ptr<ConsoleTheme> makeDesktopTheme(AppearanceCenter &center);

}
