#pragma once

#include <QString>

class ManualAnimationDriver;

// The console's controls (split button, side panel with the toaster's message) in every
// state, in the default dark and light console colours: console-*.png.
void writeConsoleSheets(const QString &folder, ManualAnimationDriver &clock);
