/*
 * Computes the paced list from the preference and the clock as they stand at the call, keeping no
 * state.
 */
#include "App/Views/PacedReadings.h"

#include "Features/DailyPace.h"
#include "Settings/Preferences.h"

QList<ProviderSnapshot> pacedReadings(const QList<ProviderSnapshot> &readings, const Preferences &preferences,
                                      const Async::Clock &clock)
{
    return DailyPace::apply(readings, preferences.claudeDailyPaceRing(), clock.now());
}
