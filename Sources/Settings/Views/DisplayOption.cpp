/*
 * Pairs the identifier and localized name of each screen reported by Screens, asking for every
 * identifier separately.
 */
#include "Settings/Views/DisplayOption.h"

#include "Platform/Gui/Screens.h"

QList<DisplayOption> DisplayOption::connected()
{
    QList<DisplayOption> options;
    for (const ScreenFacts &screen : Screens::connected()) {
        if (auto id = Screens::displayIdentifier(screen))
            options.append(DisplayOption{*id, screen.localizedName});
    }
    return options;
}
