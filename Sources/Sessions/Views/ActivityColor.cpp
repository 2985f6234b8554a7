#include "Sessions/Views/ActivityColor.h"

#include "DesignSystem/Palette.h"

namespace ActivityColor {

QColor of(ActivitySummary::State state, bool isDark)
{
    switch (state) {
    case ActivitySummary::State::working:
        return Palette::hostInfo.value_or(Palette::hostText.value_or(Palette::builtInText.resolved(isDark)));
    case ActivitySummary::State::waiting:
        return Palette::hostWatch.value_or(Palette::builtInWatch.resolved(isDark));
    case ActivitySummary::State::success:
        return Palette::hostSuccess.value_or(Palette::ample.resolved(isDark));
    case ActivitySummary::State::idle:
        break;
    }
    if (Palette::hostText) {
        QColor faded = *Palette::hostText;
        faded.setAlphaF(0.18f);
        return faded;
    }
    return Palette::builtInRingTrack.resolved(isDark);
}

}
