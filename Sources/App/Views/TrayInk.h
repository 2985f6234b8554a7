#pragma once

#include "Platform/Gui/DesktopAppearance.h"

#include <QColor>
#include <QImage>

// The colours of the tray's template artwork. Trays show an icon as it is drawn, on a panel of
// whatever colour the desktop chose, and a panel need not follow the colour scheme (a light
// scheme under a dark panel is common). So the fill follows the scheme, and a firm halo of the
// opposite lightness, wide enough to carry the mark's whole shape, keeps it legible on a panel
// of the other kind. With no scheme known the mark is light with a dark halo.
struct TrayInk
{
    QColor fill;
    QColor outline;

    static TrayInk forScheme(DesktopAppearance::ColorScheme scheme);

    // The template's coverage (its alpha) in the fill colour over its halo.
    QImage apply(const QImage &templateImage) const;
    // The halo's width around the mark in an icon of that many pixels a side: two pixels at
    // tray sizes, wider on large icons.
    static double haloRadius(int pixels);
};
