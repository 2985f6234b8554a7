#pragma once

#include <QColor>
#include <optional>

// A colour that adapts to the light and dark appearance.
struct DynamicColor
{
    QColor dark;
    QColor light;

    QColor resolved(bool isDark) const { return isDark ? dark : light; }
    bool operator==(const DynamicColor &) const = default;
};

// The colour tokens of the readings. Host colours are optional overrides supplied by a host
// theme (the console's); where present they win over the built-in colour of the same role.
// Readers pick them up the next time they draw: the palette announces nothing. Main thread.
namespace Palette {
inline const DynamicColor ample{QColor(0x00, 0xFF, 0x88), QColor(0x00, 0xA3, 0x56)};
inline const DynamicColor builtInWatch{QColor(242, 255, 0), QColor(176, 136, 0)};
inline const QColor generationFast{10, 132, 255};
inline const QColor generationSlow{255, 69, 58};
// What the activity arc falls back to.
inline const DynamicColor builtInText{QColor(255, 255, 255), QColor(0, 0, 0)};
inline const DynamicColor builtInRingTrack{QColor::fromRgbF(1, 1, 1, 0.188f), QColor::fromRgbF(0, 0, 0, 0.16f)};

inline std::optional<QColor> hostText;
inline std::optional<QColor> hostInfo;
inline std::optional<QColor> hostSuccess;
inline std::optional<QColor> hostWatch;
inline std::optional<QColor> hostCritical;
}
