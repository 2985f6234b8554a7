/*
 * Copies the appearance settings of one view model onto an environment taken by value and returns
 * the copy, leaving the caller's own untouched. The host colours already in that environment take
 * part in both the accent and the tooltip ink.
 */
#include "Notch/Views/NotchEnvironment.h"

#include "DesignSystem/ChoiceColors.h"
#include "Features/Views/TooltipGlassContrast.h"

QColor notchAccentColor(AccentColorChoice choice, ColorScheme colorScheme, const HostColors &host)
{
    // A host accent wins over the user's choice, whatever the scheme.
    if (host.accent)
        return *host.accent;
    return color(choice, colorScheme == ColorScheme::dark);
}

ViewEnvironment notchEnvironment(const NotchViewModel &model, ViewEnvironment env, ColorScheme colorScheme,
                                 bool reduceTransparency)
{
    env.quibcrestAccentColor = notchAccentColor(model.accentColor(), colorScheme, env.hostColors);
    env.notchSurfaceStyle = model.surfaceStyle();
    // The surface style, scheme, transparency setting and host colours together choose the tooltip
    // ink.
    const bool readable = TooltipGlassContrast::needsReadableDim(model.surfaceStyle(), colorScheme, reduceTransparency,
                                                                 env.hostColors);
    env.setTooltipSecondaryInk(readable ? Palette::readableTooltipTextSecondary
                                          : Palette::textSecondary(env.hostColors));
    env.weeklyRingDashed = model.weeklyRingDashed();
    env.usageWatchLimit = model.watchLimit();
    env.usageCriticalLimit = model.criticalLimit();
    return env;
}
