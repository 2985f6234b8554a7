#pragma once

#include <QString>

// The code view with a C++ and a Python sample in the console's colours, dark and light: a
// folded block, the ruler with change bars and a deletion wedge, the bracket pair at the
// caret: code-view-*.png.
void writeCodeViewSheets(const QString &folder);
