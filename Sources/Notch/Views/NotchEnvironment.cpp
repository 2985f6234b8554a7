#include "Notch/Views/NotchEnvironment.h"

#include "DesignSystem/ChoiceColors.h"
#include "Features/Views/TooltipGlassContrast.h"

QColor notchAccentColor(AccentColorChoice choice, ColorScheme colorScheme)
{
    if (Palette::hostAccent)
        return *Palette::hostAccent;
    return color(choice, colorScheme == ColorScheme::dark);
}

ViewEnvironment notchEnvironment(const NotchViewModel &model, ViewEnvironment env, ColorScheme colorScheme,
                                 bool reduceTransparency)
{
    env.quibcrestAccentColor = notchAccentColor(model.accentColor(), colorScheme);
    env.notchSurfaceStyle = model.surfaceStyle();
    const bool readable = TooltipGlassContrast::needsReadableDim(model.surfaceStyle(), colorScheme, reduceTransparency);
    env.setTooltipSecondaryInk(readable ? Palette::readableTooltipTextSecondary : Palette::textSecondary());
    env.weeklyRingDashed = model.weeklyRingDashed();
    env.usageWatchLimit = model.watchLimit();
    env.usageCriticalLimit = model.criticalLimit();
    return env;
}
