#pragma once

#include "Platform/Gui/DesktopAppearance.h"

#include <QColor>
#include <QImage>

// The colours of the tray's template artwork. Trays show an icon as it is drawn, on a panel of
// whatever colour the desktop chose, and a panel need not follow the colour scheme (a light
// scheme under a dark panel is common). So the fill follows the scheme, and an outline of the
// opposite lightness keeps the mark legible on a panel of the other kind. With no scheme known
// the mark is light with a firm dark outline.
struct StatusItemInk
{
    QColor fill;
    QColor outline;

    static StatusItemInk forScheme(DesktopAppearance::ColorScheme scheme);

    // The template's coverage (its alpha) in the fill colour over its outline, a pixel wide
    // at tray sizes and wider on large icons.
    QImage apply(const QImage &templateImage) const;
};
