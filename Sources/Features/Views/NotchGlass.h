#pragma once

#include "DesignSystem/Palette.h"
#include "Settings/SettingEnumerations.h"

#include <QColor>

// The glass material of the notch and its cards. Linux has none, so whatever would be glass
// is drawn opaque: the rule is kept whole so the surfaces read the same where it exists.
namespace NotchGlass {
inline constexpr bool isAvailable = false;

// Glass is drawn when no host theme sets a surface, the style is a glass one, the platform
// has the material and transparency is not reduced.
inline bool isUsed(NotchSurfaceStyle style, bool reduceTransparency, const HostColors &host)
{
    const bool glassStyle = style == NotchSurfaceStyle::glass || style == NotchSurfaceStyle::darkGlass;
    return !host.surface && glassStyle && isAvailable && !reduceTransparency;
}

// The opaque surface: the host theme's, else black.
inline QColor surface(const HostColors &host)
{
    return host.surface.value_or(QColor(Qt::black));
}
}

namespace NotchGlass {
// The appearance the notch's panel draws in: the desktop's own only under glass, else dark,
// since every opaque surface of the notch is dark.
inline ColorScheme panelColorScheme(NotchSurfaceStyle style, bool reduceTransparency, ColorScheme desktop,
                                    const HostColors &host)
{
    return isUsed(style, reduceTransparency, host) && style == NotchSurfaceStyle::glass ? desktop : ColorScheme::dark;
}
}
