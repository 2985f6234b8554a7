/*
 * Draws a faint full ring, a stronger three-quarter arc over it and a dot in the middle. paint
 * scales an 18-unit design to fit the given square, and image calls it on a transparent bitmap.
 */
#include "App/Views/TrayMark.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

void TrayMark::paint(QPainter &painter, const QRectF &square, const QColor &ink)
{
    const double unit = std::min(square.width(), square.height()) / TrayMark::side;
    // Written as a negation so that a NaN unit is turned away along with an empty square.
    if (!(unit > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(square.center());
    painter.scale(unit, unit);

    const QRectF ring(-7, -7, 14, 14);
    QColor track = ink;
    track.setAlphaF(ink.alphaF() * 0.35f);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(track, 1.5));
    painter.drawEllipse(ring);

    QPainterPath arc;
    arc.arcMoveTo(ring, 90);
    // Qt counts angles anticlockwise, so this runs clockwise from twelve o'clock to nine.
    arc.arcTo(ring, 90, -270);
    painter.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arc);

    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(0, 0), 2.25, 2.25);
    painter.restore();
}

QImage TrayMark::image(double side, double devicePixelRatio)
{
    // Rounded up: side 15 at ratio 1.5 takes 23 pixels.
    const int pixels = int(std::ceil(side * devicePixelRatio));
    if (pixels <= 0)
        return {};
    QImage result(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(devicePixelRatio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(painter, QRectF(0, 0, side, side));
    return result;
}
