/*
 * Supplies the fallback colours for an environment in which no accent or tooltip ink has been set.
 */
#include "DesignSystem/ViewEnvironment.h"

#include <QGuiApplication>
#include <QPalette>

QColor ViewEnvironment::defaultAccentColor()
{
    if (!qGuiApp)
        return QColor(0, 122, 255);
    // Read once: a later palette change does not alter this fallback.
    static const QColor accent = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    return accent;
}

DynamicColor ViewEnvironment::tooltipSecondaryInk() const
{
    if (tooltipSecondaryInkValue)
        return *tooltipSecondaryInkValue;
    return Palette::BuiltIn::textSecondary;
}
