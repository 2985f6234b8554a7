#pragma once

#include <QString>

// Writes the hover card's sections (rows, money, local model, Codex and DeepSeek sections),
// dark and light, into `folder`.
void writeCardSectionSheets(const QString &folder);
