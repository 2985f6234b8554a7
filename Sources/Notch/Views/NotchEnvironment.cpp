#include "Notch/Views/NotchEnvironment.h"

#include "DesignSystem/ChoiceColors.h"

QColor notchAccentColor(AccentColorChoice choice, ColorScheme colorScheme)
{
    if (Palette::hostAccent)
        return *Palette::hostAccent;
    return color(choice, colorScheme == ColorScheme::dark);
}

ViewEnvironment notchEnvironment(const NotchViewModel &model, ViewEnvironment env, ColorScheme colorScheme)
{
    env.quibcrestAccentColor = notchAccentColor(model.accentColor(), colorScheme);
    env.setTooltipSecondaryInk(Palette::textSecondary());
    env.weeklyRingDashed = model.weeklyRingDashed();
    env.usageWatchLimit = model.watchLimit();
    env.usageCriticalLimit = model.criticalLimit();
    return env;
}
