#pragma once

#include <QString>

// Numbers the settings panes write.
namespace SettingsFormat {
// A limit as a whole percentage cut toward zero: 0.5 reads 50%, 0.999 reads 99%.
QString limitPercent(double fraction);
// A notch scale as a whole percentage, halves away from zero: 0.875 reads 88%.
QString scalePercent(double scale);
}
