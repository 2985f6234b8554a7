/*
 * Maps settings choices and speed bands to colours, taking some from the desktop or host theme and
 * the rest from the palette.
 */
#include "DesignSystem/ChoiceColors.h"

#include <QGuiApplication>
#include <QPalette>

QColor color(AccentColorChoice choice, bool isDark)
{
    switch (choice) {
    case AccentColorChoice::system:
        return QGuiApplication::palette().color(QPalette::Highlight);
    case AccentColorChoice::green:
        return Palette::ample.resolved(isDark);
    default:
        // The raw value must be bare hex digits, since the # is added here.
        return QColor(QLatin1Char('#') + toRaw(choice));
    }
}

DynamicColor color(LocalModelPerformance::Band band, const HostColors &host)
{
    using Band = LocalModelPerformance::Band;
    // Gives both appearances the same colour, as a host colour has no light and dark pair.
    const auto fixed = [](const QColor &colour) { return DynamicColor{colour, colour}; };
    switch (band) {
    case Band::veryFast:
        return fixed(host.info.value_or(Palette::generationFast));
    case Band::smooth:
        return host.success ? fixed(*host.success) : Palette::ample;
    case Band::slow:
        return Palette::watch(host);
    case Band::verySlow:
        return fixed(host.critical.value_or(Palette::generationSlow));
    }
    return Palette::ample;
}
