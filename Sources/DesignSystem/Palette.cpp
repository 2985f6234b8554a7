#include "DesignSystem/Palette.h"

#include "DesignSystem/ViewEnvironment.h"

QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

namespace Palette {

namespace {
DynamicColor hostOr(const std::optional<QColor> &host, const DynamicColor &builtIn)
{
    return host ? DynamicColor::fixed(*host) : builtIn;
}

DynamicColor track(double opacity, const DynamicColor &builtIn)
{
    return hostText ? DynamicColor::fixed(withOpacity(*hostText, opacity)) : builtIn;
}
}

DynamicColor watch() { return hostOr(hostWatch, BuiltIn::watch); }
DynamicColor critical() { return hostOr(hostCritical, DynamicColor::fixed(BuiltIn::critical)); }
DynamicColor text() { return hostOr(hostText, BuiltIn::text); }
DynamicColor textSecondary() { return hostOr(hostTextSecondary, BuiltIn::textSecondary); }
DynamicColor ringTrack() { return track(0.18, BuiltIn::ringTrack); }
DynamicColor barTrack() { return track(0.16, BuiltIn::barTrack); }

QColor watch(const ViewEnvironment &env) { return watch().resolved(env.colorScheme); }
QColor critical(const ViewEnvironment &env) { return critical().resolved(env.colorScheme); }
QColor text(const ViewEnvironment &env) { return text().resolved(env.colorScheme); }
QColor textSecondary(const ViewEnvironment &env) { return textSecondary().resolved(env.colorScheme); }
QColor ringTrack(const ViewEnvironment &env) { return ringTrack().resolved(env.colorScheme); }
QColor barTrack(const ViewEnvironment &env) { return barTrack().resolved(env.colorScheme); }

void resetHostColorsForTesting()
{
    for (std::optional<QColor> *host : {&hostAccent, &hostWatch, &hostCritical, &hostSurface, &hostCard, &hostText,
                                        &hostTextSecondary, &hostSuccess, &hostInfo})
        host->reset();
}
}
