#pragma once

#include "DesignSystem/ChromePalette.h"
#include "DesignSystem/Motion.h"
#include "DesignSystem/Palette.h"
#include "Model/UsageBand.h"
#include "Settings/SettingEnumerations.h"

#include <QColor>
#include <optional>

// The values every view inherits from the one that contains it. Containers pass it down
// explicitly; setting a value for a subtree means copy, set and pass on. A change of the
// desktop's appearance rebuilds it (AppearanceCenter) and pushes it down again.
struct ViewEnvironment
{
    ColorScheme colorScheme = ColorScheme::light;
    // The desktop's switches: animations off, transparency off.
    bool accessibilityReduceMotion = false;
    bool accessibilityReduceTransparency = false;
    // The host theme's colours, from AppearanceCenter like the desktop's values.
    HostColors hostColors{};

    // Reading values.
    std::optional<DynamicColor> tooltipSecondaryInkValue{};
    bool quibcrestReduceTransparencyStored = false;
    QColor quibcrestAccentColor = defaultAccentColor();
    // The used shares at which a reading turns to the watch and the critical colour, and
    // whether the weekly ring is dashed; the notch sets them from its settings.
    double usageWatchLimit = defaultWatchLimit;
    double usageCriticalLimit = defaultCriticalLimit;
    bool weeklyRingDashed = false;

    // Chrome values.
    ChromePalette chromePalette = ChromePalette::settings();
    bool insideChromeSurface = false;

    bool operator==(const ViewEnvironment &) const = default;

    // The secondary ink of tooltip cards; by default the built-in secondary text colour, which
    // no host theme changes (a container sets it from the theme where it wants it).
    DynamicColor tooltipSecondaryInk() const;
    void setTooltipSecondaryInk(const DynamicColor &ink) { tooltipSecondaryInkValue = ink; }

    // On when stored on, or when the desktop asks for less transparency; setting stores only.
    bool quibcrestReduceTransparency() const
    {
        return quibcrestReduceTransparencyStored || accessibilityReduceTransparency;
    }
    void setQuibcrestReduceTransparency(bool on) { quibcrestReduceTransparencyStored = on; }

    // `motion`, or no motion at all while the desktop has animations switched off.
    Motion animation(const Motion &motion) const { return accessibilityReduceMotion ? Motion::none() : motion; }
    // This environment with every value arriving at once: for what is not on screen.
    ViewEnvironment still() const
    {
        ViewEnvironment env = *this;
        env.accessibilityReduceMotion = true;
        return env;
    }

    // The desktop's accent (highlight) colour, read once on first use.
    static QColor defaultAccentColor();
};
