#pragma once

#include "Features/Views/RoundHandle.h"
#include "Notch/NotchEdges.h"

#include <QSizeF>

// The round handle beside the expanded notch with which a move to another edge starts: at
// rest a quarter band, under the pointer a disc with a hand, while a move runs a dashed ring;
// each click turns the hand a quarter and squeezes the handle. The settings orb's twin.
struct MoveHandle
{
    bool isHovered = false;
    bool isArmed = false;
    NotchEdge edge = NotchEdge::right;
    double arcRadius = 0;
    qint64 spins = 0;

    static constexpr double armedWidth = 3.3846153846153846;
    static constexpr double armedDiameter = 46.63247863247863;

    bool operator==(const MoveHandle &) const = default;

    // Where the resting band starts; it runs a quarter on.
    static double trimStart(NotchEdge edge);
    double side() const { return 2 * arcRadius + RoundHandleLook::bandWidth; }

    RoundHandleLook look(const ViewEnvironment &env) const;
};
