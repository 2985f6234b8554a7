#pragma once

#include <QColor>

// The colour set of the console and settings windows and their controls. Controls paint
// mostly with `ink` at fixed opacities, stronger where the palette is light.
struct ChromePalette
{
    QColor window;
    QColor sidebar;
    QColor raised;      // cards, popup menus
    QColor ink;         // foreground, and the base of translucent fills and borders
    QColor onInk;       // foreground on surfaces filled with ink
    QColor accent;
    QColor destructive;
    QColor success;
    QColor warning;
    bool isTranslucent = false; // the window behind is glass: surfaces paint partly transparent
    bool isLight = false;

    bool operator==(const ChromePalette &) const = default;

    // The one built-in palette (dark), what a view outside any console or settings window
    // draws with. Created once, on first use; main thread.
    static const ChromePalette &settings();
    // A light palette for previews and tests: windows draw with the console theme's.
    static ChromePalette lightPreview();
};
