/*
 * Carries colours between the console's value type, Qt and the design system. Theme keys are
 * mapped by hand to the fields of two palettes, and a key the theme lacks shows as gray instead of
 * failing. makeDesktopTheme() ties a theme to the appearance centre in both directions: the
 * centre's scheme decides dark or light, and each publish sends host colours back.
 */
#include "ConsoleKit/Views/ConsoleThemeColors.h"

#include "ConsoleKit/ConsoleTheme.h"
#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/AppearanceCenter.h"

QColor ConsoleThemeColors::qColor(const ConsoleColor &colour)
{
    // Qt returns an invalid colour when alpha lies outside 0 to 1.
    return QColor::fromRgbF(float(colour.red), float(colour.green), float(colour.blue), float(colour.alpha));
}

std::optional<ConsoleColor> ConsoleThemeColors::consoleColor(const QColor &colour)
{
    if (!colour.isValid())
        return std::nullopt;
    // Colours held as HSV, HSL or CMYK are converted first, so the components are read from one
    // form.
    const QColor rgb = colour.toRgb();
    return ConsoleColor{rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

QColor ConsoleThemeColors::color(const ConsoleTheme &theme, const QString &key)
{
    return qColor(theme.color(key));
}

ChromePalette ConsoleThemeColors::chrome(const ConsoleTheme &theme)
{
    // Goes through a snapshot, so both overloads share one mapping of keys.
    return chrome(ConsoleColors::of(theme), theme.isTranslucent());
}

ChromePalette ConsoleThemeColors::chrome(const ConsoleColors &colors, bool translucent)
{
    const auto c = [&colors](const char *key) { return colors.color(QString::fromLatin1(key)); };
    ChromePalette palette;
    palette.window = c("bg-primary");
    palette.sidebar = c("bg-secondary");
    palette.raised = c("bg-elevated");
    palette.ink = c("text-primary");
    palette.onInk = c("bg-deep");
    palette.accent = c("accent-primary");
    palette.destructive = c("error");
    palette.success = c("success");
    palette.warning = c("warning");
    palette.isTranslucent = translucent;
    palette.isLight = !colors.isDark;
    return palette;
}

HostColors ConsoleThemeColors::hostColors(const ConsoleTheme &theme)
{
    const auto c = [&theme](const char *key) { return color(theme, QString::fromLatin1(key)); };
    HostColors colours;
    colours.accent = c("accent-primary");
    colours.watch = c("warning");
    colours.critical = c("error");
    colours.surface = c("bg-secondary");
    colours.card = c("bg-elevated");
    colours.text = c("text-primary");
    colours.textSecondary = c("text-muted");
    colours.success = c("success");
    colours.info = c("info");
    return colours;
}

std::unique_ptr<ConsoleTheme> ConsoleThemeColors::makeDesktopTheme(AppearanceCenter &center)
{
    // Both functions hold the centre by reference and run at each publish, so the centre must
    // outlive the theme.
    ConsoleTheme::Environment environment{
        [&center] { return center.colorScheme() == ColorScheme::dark; },
        [&center](const ConsoleTheme &theme) { center.setHostColors(hostColors(theme)); },
    };
    // The constructor publishes once, so the host colours are set before the connection below
    // exists.
    auto theme = std::make_unique<ConsoleTheme>(std::move(environment));
    // The centre announces every change, its host colours included: only a new scheme counts.
    QObject::connect(&center, &AppearanceCenter::changed, theme.get(),
                     [&center, theme = theme.get(), seen = center.colorScheme()]() mutable {
                         // Setting host colours makes the centre announce a change; without this
                         // test, that would queue another publish, which sets them again, and so
                         // on.
                         if (center.colorScheme() == seen)
                             return;
                         seen = center.colorScheme();
                         theme->systemAppearanceChanged();
                     });
    return theme;
}
