#pragma once

#include "Features/Views/RoundHandle.h"
#include "Notch/NotchEdges.h"

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

// A stroked quarter of a ring turned into a filled outline, so it can serve as a clip: the
// circle inscribed in the rectangle less half the width, trimmed, stroked with round ends.
struct ArcBand
{
    double trimStart = 0;
    double trimEnd = 0.25;
    double lineWidth = 0;

    bool operator==(const ArcBand &) const = default;

    QPainterPath path(const QRectF &rect) const;
};

// The round handle at one end of the expanded notch that opens the settings: at rest a short
// band hugging the notch's corner; under the pointer a disc with a gear that turns into place;
// each click spins the gear once and squeezes the orb.
struct SettingsOrb
{
    bool isHovered = false;
    NotchEdge edge = NotchEdge::right;
    double arcRadius = 0;
    qint64 spins = 0;

    bool operator==(const SettingsOrb &) const = default;

    // Where the resting band starts, as a fraction of its circle; it runs a quarter on.
    static double trimStart(NotchEdge edge);
    // The orb's square frame.
    double side() const { return 2 * arcRadius + RoundHandleLook::bandWidth; }

    RoundHandleLook look(const ViewEnvironment &env) const;
};

// The band and the hover disc of a round handle, in the plain (opaque) drawing.
RoundHandleLook restingHandleLook(double arcRadius, double trimStart, bool isHovered, const ViewEnvironment &env);
