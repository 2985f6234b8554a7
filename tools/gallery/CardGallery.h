#pragma once

#include <QString>

// Writes the sheets of the notch's cards into `folder`: every demo card, dark and light, the
// solid surface and reduced transparency.
void writeCardSheets(const QString &folder);

// One sheet per language (English and every translation) of every demo card on the dark
// desktop, to check that no text is cut: notch-cards-language-<language>.png.
void writeCardLanguageSheets(const QString &folder);
