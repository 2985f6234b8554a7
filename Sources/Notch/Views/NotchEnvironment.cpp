#include "Notch/Views/NotchEnvironment.h"

#include "DesignSystem/ChoiceColors.h"

QColor notchAccentColor(AccentColorChoice choice, ColorScheme colorScheme, const HostColors &host)
{
    if (host.accent)
        return *host.accent;
    return color(choice, colorScheme == ColorScheme::dark);
}

ViewEnvironment notchEnvironment(const NotchViewModel &model, ViewEnvironment env, ColorScheme colorScheme)
{
    env.quibcrestAccentColor = notchAccentColor(model.accentColor(), colorScheme, env.hostColors);
    env.setTooltipSecondaryInk(Palette::textSecondary(env.hostColors));
    env.weeklyRingDashed = model.weeklyRingDashed();
    env.usageWatchLimit = model.watchLimit();
    env.usageCriticalLimit = model.criticalLimit();
    return env;
}
