#pragma once

#include <QRectF>
#include <QString>
#include <optional>

// What the notch reads of a display. The window layer adapts its screens; tests describe
// displays of their own. Linux screens have no camera notch, so none is read.
class ScreenDescribing
{
public:
    virtual ~ScreenDescribing() = default;

    // Stable across launches and rearrangements; absent when the display names nothing.
    virtual std::optional<QString> displayIdentifier() const = 0;
    // In screen coordinates: origin at the primary display's bottom-left, y upward.
    virtual QRectF frame() const = 0;
};
