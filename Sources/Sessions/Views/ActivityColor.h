#pragma once

#include "Sessions/ActivitySummary.h"

#include <QColor>

// The colour of a provider's agent activity, as its activity arc draws it: a host theme's
// colour of the role where it sets one, else the built-in one. Main thread.
namespace ActivityColor {
QColor of(ActivitySummary::State state, bool isDark);
inline QColor of(const ActivitySummary &summary, bool isDark) { return of(summary.state, isDark); }
}
