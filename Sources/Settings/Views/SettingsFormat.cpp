/*
 * Turns fractions into localised whole-percentage text; one function cuts toward zero, the other
 * rounds to nearest.
 */
#include "Settings/Views/SettingsFormat.h"

#include "L10n.h"

#include <cmath>

namespace SettingsFormat {

QString limitPercent(double fraction)
{
    return L10n::t("%1%", L10n::locale(), {qint64(std::trunc(fraction * 100))});
}

QString scalePercent(double scale)
{
    return L10n::t("%1%", L10n::locale(), {qint64(std::round(scale * 100))});
}
}
