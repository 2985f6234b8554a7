/*
 * Picks the dimming colour that goes under a glass card, or none when the host brings its own
 * surface colour or glass is not available.
 */
#include "Features/Views/TooltipGlassContrast.h"

#include "Features/Views/NotchGlass.h"

namespace TooltipGlassContrast {

bool needsReadableDim(NotchSurfaceStyle style, ColorScheme scheme, bool reduceTransparency, const HostColors &host)
{
    return !host.surface && style == NotchSurfaceStyle::glass && NotchGlass::isAvailable &&
           scheme == ColorScheme::dark && !reduceTransparency;
}

std::optional<QColor> dim(NotchSurfaceStyle style, ColorScheme scheme, bool reduceTransparency, const HostColors &host)
{
    // Dark glass is dimmed whatever the colour scheme and the transparency setting; plain glass
    // has to pass both.
    if (!host.surface && style == NotchSurfaceStyle::darkGlass && NotchGlass::isAvailable)
        return Palette::darkGlassTooltipDim;
    if (needsReadableDim(style, scheme, reduceTransparency, host))
        return Palette::liquidGlassTooltipDim;
    return std::nullopt;
}

}
