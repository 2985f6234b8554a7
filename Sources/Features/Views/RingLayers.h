#pragma once

#include <QImage>
#include <QPointF>
#include <functional>

class QPainter;

// A drawing kept as device pixels, so that a ring redrawn on every frame of its activity arc
// blits what did not move instead of stroking and shading it again. The image is made for the
// painter's scale and for where the centre falls inside a device pixel, so an unrotated blit
// covers the same pixels with the same coverage as drawing directly.
class RingLayer
{
public:
    // Draws `draw` (which paints about the origin, in points, within `radius` of it) about
    // `centre`, turned clockwise by `rotation` degrees. `changed` says the drawing is not the
    // one of the last call: it is drawn directly until it has been asked for twice in a row,
    // so a drawing in motion is never rendered twice. Returns false, having drawn nothing,
    // where the painter's transform rules a blit out; the caller then draws directly.
    bool paint(QPainter &painter, QPointF centre, double radius, bool changed, double rotation,
               const std::function<void(QPainter &)> &draw);

private:
    QImage m_image;
    double m_scale = 0;
    QPointF m_fraction;
    bool m_stable = false;
};
