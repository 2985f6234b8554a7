#pragma once

#include "DesignSystem/ViewEnvironment.h"

#include <QColor>

// The colours of the hover card's sections, resolved for one environment. A host theme's
// colour of a role wins over the built-in one. Main thread: reads the palette.
struct CardInk
{
    QColor text;      // labels and figures
    QColor secondary; // the tooltip's secondary ink
    QColor rule;      // rules, chart bases and chart tracks
    QColor barTrack;  // the empty part of a usage bar
    QColor watch;
    QColor critical;
    QColor accent; // the ample band

    bool operator==(const CardInk &) const = default;

    static CardInk of(const ViewEnvironment &env);
};
