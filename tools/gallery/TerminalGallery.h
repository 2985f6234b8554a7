#pragma once

#include <QString>

// Writes terminal.png into `folder`: the terminal view showing the 16 colours, the 256-colour
// cube, a 24-bit ramp, the text attributes, wide and combining characters, a selection and the
// three cursor shapes.
void writeTerminalSheet(const QString &folder);
