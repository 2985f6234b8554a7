#pragma once

#include "Model/ProviderSnapshot.h"
#include "Platform/Clock.h"

#include <QList>

class Preferences;

// Claude's daily pace is derived from every list the store publishes, before anyone sees it:
// `readings` with the daily window when the preferences ask for it, as of the clock's now.
QList<ProviderSnapshot> pacedReadings(const QList<ProviderSnapshot> &readings, const Preferences &preferences,
                                      const Async::Clock &clock);
