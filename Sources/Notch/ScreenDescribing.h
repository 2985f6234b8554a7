#pragma once

#include "Notch/HardwareNotch.h"

#include <QRectF>
#include <QString>
#include <optional>

// What the notch reads of a display. The window layer adapts its screens; tests describe
// displays of their own, with a camera notch where they need one.
class ScreenDescribing
{
public:
    virtual ~ScreenDescribing() = default;

    // Stable across launches and rearrangements; absent when the display names nothing.
    virtual std::optional<QString> displayIdentifier() const = 0;
    virtual std::optional<HardwareNotch> hardwareNotch() const = 0;
    // In screen coordinates: origin at the primary display's bottom-left, y upward.
    virtual QRectF frame() const = 0;
};
