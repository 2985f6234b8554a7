/*
 * Maps each activity state to a colour taken from the view environment.
 */
#include "Sessions/Views/ActivityColor.h"

#include "DesignSystem/ViewEnvironment.h"

namespace ActivityColor {

QColor of(ActivitySummary::State state, const ViewEnvironment &env)
{
    switch (state) {
    case ActivitySummary::State::working:
        // Without a host info colour, working falls back to the text colour.
        return env.hostColors.info.value_or(Palette::text(env));
    case ActivitySummary::State::waiting:
        return Palette::watch(env);
    case ActivitySummary::State::success:
        return Palette::success(env);
    case ActivitySummary::State::idle:
        break;
    }
    return Palette::ringTrack(env);
}

}
