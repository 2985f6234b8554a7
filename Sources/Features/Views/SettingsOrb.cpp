/*
 * Turns a trimmed ring into a fillable outline and builds the look of a round handle at rest and
 * under the pointer, to which the settings orb adds its gear and rotation.
 */
#include "Features/Views/SettingsOrb.h"

#include "DesignSystem/Palette.h"

#include <cmath>

QPainterPath ArcBand::path(const QRectF &rect) const
{
    // Half the stroke lies outside its centre line. In a square of 100 with a width of 10 the
    // radius is 45, and the outer edge reaches exactly 50.
    const QRectF inset = rect.adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2);
    const double radius = std::min(inset.width(), inset.height()) / 2;
    const ArcStroke line{radius, trimStart, trimEnd, 0, lineWidth, {}, Qt::RoundCap, {}};
    return strokedBand(line.path(inset.center()), lineWidth);
}

double SettingsOrb::trimStart(NotchEdge edge)
{
    double start = 0.75;
    switch (edge) {
    case NotchEdge::right:
        break;
    case NotchEdge::left:
    case NotchEdge::top:
        start = 0.5;
        break;
    case NotchEdge::bottom:
        start = 0.25;
        break;
    }
    return start;
}

RoundHandleLook restingHandleLook(double arcRadius, double trimStart, bool isHovered, const ViewEnvironment &env)
{
    RoundHandleLook look;
    const QColor surface = Palette::surface(env);
    look.side = 2 * arcRadius + RoundHandleLook::bandWidth;
    look.band = {arcRadius, trimStart, trimStart + 0.25, 0, RoundHandleLook::bandWidth, surface, Qt::RoundCap, {}};
    // Band and disc trade places: exactly one of them is opaque, and the glyph shows with the
    // disc.
    look.bandOpacity = isHovered ? 0 : 1;
    look.bandScale = isHovered ? 0.86 : 1;
    look.discColor = surface;
    look.discOpacity = isHovered ? 1 : 0;
    look.discScale = isHovered ? 1 : 1.1;
    look.glyphColor = Palette::text(env);
    look.glyphOpacity = isHovered ? 1 : 0;
    look.glyphScale = isHovered ? 1 : 0.5;
    return look;
}

RoundHandleLook SettingsOrb::look(const ViewEnvironment &env) const
{
    RoundHandleLook look = restingHandleLook(arcRadius, trimStart(edge), isHovered, env);
    look.glyph = QStringLiteral("gearshape");
    // Whole turns leave the angle looking unchanged, so only the hover state decides how the gear
    // rests.
    look.glyphRotation = spins * 360.0 + (isHovered ? 0 : -60);
    return look;
}
