#pragma once

#include "Notch/NotchGeometry.h"
#include "Notch/ScreenDescribing.h"

#include <QPointer>
#include <QScreen>

// A connected screen as the notch reads it. Frames are in the notch's screen coordinates
// (bottom-left origin, y up), reckoned from the primary screen. Main thread.
class NotchScreen final : public ScreenDescribing
{
public:
    explicit NotchScreen(QScreen *screen) : m_screen(screen) {}

    QScreen *screen() const { return m_screen; }

    std::optional<QString> displayIdentifier() const override;
    QRectF frame() const override;

    // Between the notch's screen coordinates and Qt's, from the primary screen.
    static ScreenCoordinates coordinates();

private:
    QPointer<QScreen> m_screen;
};
