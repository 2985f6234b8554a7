/*
 * Answers for a screen that may have gone: a lost one has no identifier and a null frame, a live
 * one is converted through the primary screen's geometry.
 */
#include "Notch/Views/NotchScreen.h"

#include "Platform/Gui/Screens.h"

#include <QGuiApplication>

std::optional<QString> NotchScreen::displayIdentifier() const
{
    return m_screen ? Screens::displayIdentifier(m_screen.data()) : std::nullopt;
}

QRectF NotchScreen::frame() const
{
    return m_screen ? coordinates().fromQt(QRectF(m_screen->geometry())) : QRectF();
}

ScreenCoordinates NotchScreen::coordinates()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return ScreenCoordinates(primary ? QRectF(primary->geometry()) : QRectF());
}
