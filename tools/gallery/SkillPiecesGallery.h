#pragma once

#include <QString>

// The skills panel's small pieces in the console's colours, dark and light: every catalog logo
// and the puzzle-piece fallback, a row of buttons wrapping at three widths, and the TypeSafe
// key form without a key, with one saved, while replacing it and with an unreadable key:
// skill-pieces-*.png.
void writeSkillPiecesSheets(const QString &folder);
