#pragma once

#include "DesignSystem/Palette.h"
#include "Settings/SettingEnumerations.h"

#include <QColor>
#include <optional>

// Whether a glass card's secondary text needs the readable ink, and which dimming colour lies
// under a glass card. Main thread: both read the host theme's surface colour.
namespace TooltipGlassContrast {
bool needsReadableDim(NotchSurfaceStyle style, ColorScheme scheme, bool reduceTransparency);
std::optional<QColor> dim(NotchSurfaceStyle style, ColorScheme scheme, bool reduceTransparency);
}
