#pragma once

#include <optional>

// The camera notch cut into the top of a display, in points. Linux reports no camera housing,
// so screens there have none; the shape that joins one is still drawn for displays that do.
struct HardwareNotch
{
    double width = 0;
    double height = 0; // the display's top safe-area inset

    bool operator==(const HardwareNotch &) const = default;

    // From the display's width, the widths of the two areas left and right of the camera
    // housing (absent when the display reports none) and its top inset. Absent unless both
    // areas exist and the notch is wider and deeper than nothing.
    static std::optional<HardwareNotch> from(double displayWidth, std::optional<double> leftAreaWidth,
                                             std::optional<double> rightAreaWidth, double topInset)
    {
        if (!leftAreaWidth || !rightAreaWidth)
            return std::nullopt;
        const HardwareNotch notch{displayWidth - *leftAreaWidth - *rightAreaWidth, topInset};
        if (!(notch.width > 0) || !(notch.height > 0))
            return std::nullopt;
        return notch;
    }
};
