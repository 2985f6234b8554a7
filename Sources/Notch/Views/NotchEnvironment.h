#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Notch/NotchViewModel.h"

// The notch's settings as its readings read them: the accent colour, the surface style, the
// cards' secondary ink, the dashed weekly ring and the two usage limits, written from a view
// model onto `env` for everything inside. `colorScheme` and `reduceTransparency` are the
// caller's own and only choose the ink. The notch's root view and the console's rings both
// use it, so they show the same colours and limits. Main thread.
ViewEnvironment notchEnvironment(const NotchViewModel &model, ViewEnvironment env, ColorScheme colorScheme,
                                 bool reduceTransparency);

// A host theme's accent, else the colour of the chosen accent.
QColor notchAccentColor(AccentColorChoice choice, ColorScheme colorScheme, const HostColors &host);
