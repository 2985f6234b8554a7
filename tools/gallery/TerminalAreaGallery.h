#pragma once

#include <QString>

class ManualAnimationDriver;

// The console's terminal tab bar over a 2×2 terminal area of real shells (three terminals, one
// free place, an agent's tab, one cell highlighted for a drop), and the area's empty state, in
// the default dark and light console colours: console-terminals-*.png.
void writeTerminalAreaSheets(const QString &folder, ManualAnimationDriver &clock);
