/*
 * Works out the look of a round handle by mirroring the settings orb's arc and adding a ring and a
 * glyph that follow the armed and hovered states.
 */
#include "Features/Views/MoveHandle.h"

#include "DesignSystem/Palette.h"
#include "Features/Views/SettingsOrb.h"

#include <cmath>

double MoveHandle::trimStart(NotchEdge edge)
{
    const double from = NotchEdges::isVertical(edge) ? 0.75 : 1.25;
    // Adding 1 before the remainder keeps a negative difference within one turn: an orb start of
    // 0.9 on a vertical edge gives 0.85, not -0.15.
    return std::fmod(from - SettingsOrb::trimStart(edge) + 1.0, 1.0);
}

RoundHandleLook MoveHandle::look(const ViewEnvironment &env) const
{
    RoundHandleLook look = restingHandleLook(arcRadius, trimStart(edge), isHovered, env);
    look.hasArmedRing = true;
    // Stroked inside its frame.
    look.armedRing = {armedDiameter / 2 - armedWidth / 2,
                      0,
                      1,
                      0,
                      armedWidth,
                      withOpacity(Palette::text(env), 0.9),
                      Qt::RoundCap,
                      {5.264957264957265, 4.512820512820513}};
    look.armedOpacity = isArmed ? 1 : 0;
    look.armedScale = isArmed ? 1 : 0.8;
    look.glyph = isArmed ? QStringLiteral("hand.draw.fill") : QStringLiteral("hand.draw");
    look.glyphRotation = spins * 90.0 + (isHovered ? 0 : -60);
    return look;
}
