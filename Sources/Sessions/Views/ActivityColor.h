#pragma once

#include "Sessions/ActivitySummary.h"

#include <QColor>

struct ViewEnvironment;

// The colour of a provider's agent activity, as its activity arc draws it: a host theme's
// colour of the role where the environment carries one, else the built-in one.
namespace ActivityColor {
QColor of(ActivitySummary::State state, const ViewEnvironment &env);
inline QColor of(const ActivitySummary &summary, const ViewEnvironment &env) { return of(summary.state, env); }
}
