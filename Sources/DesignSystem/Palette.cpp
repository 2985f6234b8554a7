/*
 * Resolves the colour roles of the readings in two stages. The overloads taking HostColors choose
 * between the host's colour and the built-in one; those taking a ViewEnvironment make the same
 * choice with its host colours, then pick the light or dark side. A changed fallback in the first
 * stage therefore reaches both.
 */
#include "DesignSystem/Palette.h"

#include "DesignSystem/ViewEnvironment.h"

QColor withOpacity(QColor colour, double opacity)
{
    // Scales the alpha already there: 0.5 at an opacity of 0.18 becomes 0.09.
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

namespace Palette {

namespace {
DynamicColor hostOr(const std::optional<QColor> &host, const DynamicColor &builtIn)
{
    // A host colour has no light and dark variants, so it fills both sides and looks the same in
    // either appearance.
    return host ? DynamicColor::fixed(*host) : builtIn;
}

DynamicColor track(const HostColors &host, double opacity, const DynamicColor &builtIn)
{
    // The opacity applies to the host's text colour only; the built-in tracks carry their own
    // alpha.
    return host.text ? DynamicColor::fixed(withOpacity(*host.text, opacity)) : builtIn;
}
}

DynamicColor watch(const HostColors &host) { return hostOr(host.watch, BuiltIn::watch); }
DynamicColor critical(const HostColors &host) { return hostOr(host.critical, DynamicColor::fixed(BuiltIn::critical)); }
DynamicColor text(const HostColors &host) { return hostOr(host.text, BuiltIn::text); }
DynamicColor textSecondary(const HostColors &host) { return hostOr(host.textSecondary, BuiltIn::textSecondary); }
DynamicColor success(const HostColors &host) { return hostOr(host.success, ample); }
DynamicColor surface(const HostColors &host) { return hostOr(host.surface, DynamicColor::fixed(BuiltIn::surface)); }
DynamicColor ringTrack(const HostColors &host) { return track(host, 0.18, BuiltIn::ringTrack); }
DynamicColor barTrack(const HostColors &host) { return track(host, 0.16, BuiltIn::barTrack); }

// Without a host colour, a dark environment gets the dark side of the built-in pair, here (242,
// 255, 0).
QColor watch(const ViewEnvironment &env) { return watch(env.hostColors).resolved(env.colorScheme); }
QColor critical(const ViewEnvironment &env) { return critical(env.hostColors).resolved(env.colorScheme); }
QColor text(const ViewEnvironment &env) { return text(env.hostColors).resolved(env.colorScheme); }
QColor textSecondary(const ViewEnvironment &env) { return textSecondary(env.hostColors).resolved(env.colorScheme); }
QColor success(const ViewEnvironment &env) { return success(env.hostColors).resolved(env.colorScheme); }
QColor surface(const ViewEnvironment &env) { return surface(env.hostColors).resolved(env.colorScheme); }
QColor ringTrack(const ViewEnvironment &env) { return ringTrack(env.hostColors).resolved(env.colorScheme); }
QColor barTrack(const ViewEnvironment &env) { return barTrack(env.hostColors).resolved(env.colorScheme); }
}
