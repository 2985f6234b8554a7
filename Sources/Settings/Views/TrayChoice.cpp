/*
 * Picks from the providers' readings those the tray rows offer. listed keeps usage providers, in
 * the order given, when hasFiveHourWindow finds a fitting limit or TrayLimits counts them as
 * default providers.
 */
#include "Settings/Views/TrayChoice.h"

#include "Settings/TrayLimits.h"

#include <cmath>

namespace {
constexpr double fiveHours = 18000;

bool lastsFiveHours(const LimitWindow &window)
{
    // Less than 60 away from 18000 is close enough: 17941 passes, 17940 does not. A window without
    // a duration does not pass.
    return window.duration && std::abs(*window.duration - fiveHours) < 60;
}

const LimitWindow *headlineOf(const ProviderSnapshot &snapshot)
{
    if (snapshot.windows.isEmpty())
        return nullptr;
    if (!snapshot.headlineID)
        return &snapshot.windows.first();
    for (const LimitWindow &window : snapshot.windows)
        if (window.id == *snapshot.headlineID)
            return &window;
    // An ID that matches no window gives null, not the first window; hasFiveHourWindow then looks
    // at the ungrouped windows.
    return nullptr;
}

bool hasFiveHourWindow(const ProviderSnapshot &snapshot)
{
    // The headline counts whatever its group; another window only when it has none.
    if (const LimitWindow *headline = headlineOf(snapshot); headline && lastsFiveHours(*headline))
        return true;
    return std::any_of(snapshot.windows.begin(), snapshot.windows.end(),
                       [](const LimitWindow &window) { return lastsFiveHours(window) && !window.group; });
}
}

QList<TrayChoice> TrayChoice::listed(const QList<ProviderSnapshot> &snapshots)
{
    QList<TrayChoice> choices;
    for (const ProviderSnapshot &snapshot : snapshots) {
        if (snapshot.kind != ProviderKind::usage)
            continue;
        if (hasFiveHourWindow(snapshot) || TrayLimits::isDefaultProvider(snapshot.id))
            choices.append(TrayChoice{snapshot.id, snapshot.displayName, snapshot.glyph});
    }
    return choices;
}
