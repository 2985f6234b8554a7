#pragma once

#include "DesignSystem/Motion.h"
#include "DesignSystem/ViewEnvironment.h"

#include <QFont>
#include <optional>

// The font tokens of the windows: system fonts, created once on first use. Main thread.
namespace ChromeFont {
const QFont &modalTitle(); // 17 semibold
const QFont &title();      // 13 semibold
const QFont &cardTitle();  // 13 medium
const QFont &body();       // 12
const QFont &caption();    // 11
const QFont &micro();      // 10 semibold
const QFont &monoFont(); // the system's fixed-width font, 11
const QFont &mono();
// The advance of one monospaced cell: the width of "M" in monoFont.
double monoCellWidth();
}

namespace ChromeMotion {
// Sliding panels, tab indicators and rows.
inline const Motion slide = Motion::spring(0.34, 0.82);
}

// What a chrome surface paints behind its content.
namespace ChromeSurface {
// The opacity of the surface's fill, or none when it paints nothing: over a translucent
// window an outer surface is 0.6 and a nested one nothing, unless transparency is reduced.
std::optional<double> fillOpacity(const ViewEnvironment &env);
// The environment of the surface's content: nested from here on.
ViewEnvironment contentEnvironment(ViewEnvironment env);
}

// The stand-in for the system's blur views: there is no blur behind windows here, so a
// material is a tint of the palette; reduced transparency gives the opaque window background.
namespace VisualEffect {
enum class Material { windowBackground, sidebar, menu, popover, hudWindow, underWindowBackground };
QColor fill(Material material, const ViewEnvironment &env);
}
