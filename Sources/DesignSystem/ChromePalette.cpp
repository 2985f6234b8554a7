/*
 * Supplies the two colour sets of the windows: a dark one built once and handed out by reference,
 * and a light one derived from it. They differ in the greys, the ink pair and the light flag, so
 * accent and status colours are shared.
 */
#include "DesignSystem/ChromePalette.h"

#include "DesignSystem/ViewEnvironment.h"

namespace {
QColor rgb(double r, double g, double b)
{
    return QColor::fromRgbF(float(r), float(g), float(b));
}
}

const ChromePalette &ChromePalette::settings()
{
    static const ChromePalette palette{
        .window = rgb(0.055, 0.055, 0.063),
        .sidebar = rgb(0.086, 0.086, 0.094),
        .raised = rgb(0.118, 0.118, 0.126),
        .ink = QColor(Qt::white),
        .onInk = QColor(Qt::black),
        .accent = ViewEnvironment::defaultAccentColor(),
        .destructive = rgb(1.0, 0.42, 0.40),
        .success = rgb(0.35, 0.80, 0.50),
        .warning = QColor(255, 159, 10), // the system orange of a dark appearance
        .isTranslucent = false,
        .isLight = false,
    };
    return palette;
}

ChromePalette ChromePalette::lightPreview()
{
    // Working on a copy leaves the shared set untouched; a field not assigned below keeps its dark
    // value.
    ChromePalette p = settings();
    p.window = QColor(246, 246, 247);
    p.sidebar = QColor(236, 236, 238);
    p.raised = QColor(255, 255, 255);
    p.ink = QColor(Qt::black);
    p.onInk = QColor(Qt::white);
    p.isLight = true;
    return p;
}
