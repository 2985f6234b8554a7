#include "Features/Views/TooltipGlassContrast.h"

#include "Features/Views/NotchGlass.h"

namespace TooltipGlassContrast {

bool needsReadableDim(NotchSurfaceStyle style, ColorScheme scheme, bool reduceTransparency)
{
    return !Palette::hostSurface && style == NotchSurfaceStyle::glass && NotchGlass::isAvailable &&
           scheme == ColorScheme::dark && !reduceTransparency;
}

std::optional<QColor> dim(NotchSurfaceStyle style, ColorScheme scheme, bool reduceTransparency)
{
    if (!Palette::hostSurface && style == NotchSurfaceStyle::darkGlass && NotchGlass::isAvailable)
        return Palette::darkGlassTooltipDim;
    if (needsReadableDim(style, scheme, reduceTransparency))
        return Palette::liquidGlassTooltipDim;
    return std::nullopt;
}

}
