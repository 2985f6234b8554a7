#pragma once

#include <QString>

// Writes the sheets of the notch's cards into `folder`: every demo card, dark and light, the
// solid surface and reduced transparency.
void writeCardSheets(const QString &folder);
