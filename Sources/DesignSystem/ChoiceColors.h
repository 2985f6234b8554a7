#pragma once

#include "DesignSystem/Palette.h"
#include "Model/LocalModelPerformance.h"
#include "Settings/SettingEnumerations.h"

#include <QColor>

// The colours that settings choices and reading bands stand for. Main thread: they read the
// palette and the desktop's highlight colour.

// `green` is the palette's ample colour for the appearance; `system` is the desktop's
// highlight colour.
QColor color(AccentColorChoice choice, bool isDark = true);

// A generation speed band's colour; a host theme's colour of the same role wins.
DynamicColor color(LocalModelPerformance::Band band, const HostColors &host);
