#include "Sessions/Views/ActivityColor.h"

#include "DesignSystem/Palette.h"

namespace ActivityColor {

QColor of(ActivitySummary::State state, bool isDark)
{
    switch (state) {
    case ActivitySummary::State::working:
        return Palette::hostInfo.value_or(Palette::text().resolved(isDark));
    case ActivitySummary::State::waiting:
        return Palette::watch().resolved(isDark);
    case ActivitySummary::State::success:
        return Palette::hostSuccess.value_or(Palette::ample.resolved(isDark));
    case ActivitySummary::State::idle:
        break;
    }
    return Palette::ringTrack().resolved(isDark);
}

}
