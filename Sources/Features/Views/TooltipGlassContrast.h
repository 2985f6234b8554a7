#pragma once

#include "DesignSystem/Palette.h"
#include "Settings/SettingEnumerations.h"

#include <QColor>
#include <optional>

// Whether a glass card's secondary text needs the readable ink, and which dimming colour lies
// under a glass card; a host theme's surface colour means no glass.
namespace TooltipGlassContrast {
bool needsReadableDim(NotchSurfaceStyle style, ColorScheme scheme, bool reduceTransparency, const HostColors &host);
std::optional<QColor> dim(NotchSurfaceStyle style, ColorScheme scheme, bool reduceTransparency, const HostColors &host);
}
