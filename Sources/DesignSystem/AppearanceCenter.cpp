/*
 * Answers what the desktop currently looks like and tells listeners when that may have changed.
 * Sources are asked again on every query and nothing from them is cached, so a source whose answer
 * changes stays unnoticed until announceChange() runs. Replacing a source, new host colours and an
 * application palette change announce themselves.
 */
#include "DesignSystem/AppearanceCenter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

AppearanceCenter &AppearanceCenter::shared()
{
    static AppearanceCenter *center = new AppearanceCenter; // lives for the process
    return *center;
}

// The application object must exist before the first shared() call, or its palette changes go
// unwatched.
AppearanceCenter::AppearanceCenter()
{
    // Without a desktop answer the application palette decides, so its changes count too.
    if (qGuiApp)
        qGuiApp->installEventFilter(this);
}

bool AppearanceCenter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange)
        announceChange();
    // The event is only observed: passing it on lets the application still handle it.
    return QObject::eventFilter(watched, event);
}

void AppearanceCenter::setColorSchemeSource(ColorSchemeSource source)
{
    m_colorScheme = std::move(source);
    announceChange();
}

void AppearanceCenter::setReduceMotionSource(SwitchSource source)
{
    m_reduceMotion = std::move(source);
    announceChange();
}

void AppearanceCenter::setReduceTransparencySource(SwitchSource source)
{
    m_reduceTransparency = std::move(source);
    announceChange();
}

ColorScheme AppearanceCenter::paletteColorScheme()
{
    if (!qGuiApp)
        return ColorScheme::light;
    const QColor window = QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
    // Exactly 0.5 counts as light; a window of #202020 has a lightness near 0.13 and is dark.
    return window.lightnessF() < 0.5 ? ColorScheme::dark : ColorScheme::light;
}

ColorScheme AppearanceCenter::colorScheme() const
{
    if (m_colorScheme)
        if (const std::optional<ColorScheme> scheme = m_colorScheme())
            return *scheme;
    return paletteColorScheme();
}

bool AppearanceCenter::reduceMotion() const
{
    // An empty std::function throws when called, so a source that isn't installed reads as false.
    return m_reduceMotion && m_reduceMotion();
}

bool AppearanceCenter::reduceTransparency() const
{
    return m_reduceTransparency && m_reduceTransparency();
}

void AppearanceCenter::setHostColors(const HostColors &colors)
{
    // Equal colours stop here, sparing listeners a needless rebuild.
    if (colors == m_hostColors)
        return;
    m_hostColors = colors;
    announceChange();
}

ViewEnvironment AppearanceCenter::environment() const
{
    return updated(ViewEnvironment{});
}

ViewEnvironment AppearanceCenter::updated(ViewEnvironment env) const
{
    env.colorScheme = colorScheme();
    env.accessibilityReduceMotion = reduceMotion();
    env.accessibilityReduceTransparency = reduceTransparency();
    env.hostColors = m_hostColors;
    return env;
}

void AppearanceCenter::announceChange()
{
    emit changed();
}

#include "moc_AppearanceCenter.cpp"
