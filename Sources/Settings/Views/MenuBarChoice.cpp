/*
 * Chooses the providers the menu-bar rows offer by walking the snapshots in order, dropping kinds
 * other than usage, and keeping those with a five-hour window or that MenuBarLimits counts as
 * defaults.
 */
#include "Settings/Views/MenuBarChoice.h"

#include "Settings/MenuBarLimits.h"

#include <cmath>

namespace {
constexpr double fiveHours = 18000;

bool lastsFiveHours(const LimitWindow &window)
{
    // Strictly less than 60 seconds off 18000 (5 × 3600): 17941 matches, 17940 doesn't. A window
    // without a duration never matches.
    return window.duration && std::abs(*window.duration - fiveHours) < 60;
}

// Without a headline ID the first window stands in; an ID that matches nothing gives null. The
// pointer leads into the snapshot's own list and must not outlive it.
const LimitWindow *headlineOf(const ProviderSnapshot &snapshot)
{
    if (snapshot.windows.isEmpty())
        return nullptr;
    if (!snapshot.headlineID)
        return &snapshot.windows.first();
    for (const LimitWindow &window : snapshot.windows)
        if (window.id == *snapshot.headlineID)
            return &window;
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

QList<MenuBarChoice> MenuBarChoice::listed(const QList<ProviderSnapshot> &snapshots)
{
    QList<MenuBarChoice> choices;
    for (const ProviderSnapshot &snapshot : snapshots) {
        if (snapshot.kind != ProviderKind::usage)
            continue;
        if (hasFiveHourWindow(snapshot) || MenuBarLimits::isDefaultProvider(snapshot.id))
            choices.append(MenuBarChoice{snapshot.id, snapshot.displayName, snapshot.glyph});
    }
    return choices;
}
