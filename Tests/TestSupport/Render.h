#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <functional>

// Offscreen drawing for pixel probes: points in, pixels at any device pixel ratio.
namespace Render {

// Paints into a transparent image of `size` points at `dpr`.
inline QImage paint(QSizeF size, const std::function<void(QPainter &)> &draw, double dpr = 1)
{
    QImage image(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    return image;
}

// A widget (and its children) drawn over `background`, without the window's own background.
inline QImage grab(QWidget &widget, const QColor &background = Qt::transparent, double dpr = 1)
{
    QImage image(int(std::ceil(widget.width() * dpr)), int(std::ceil(widget.height() * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(background);
    QPainter painter(&image);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The colour at a point given in points.
inline QColor at(const QImage &image, QPointF point)
{
    const double dpr = image.devicePixelRatio();
    return image.pixelColor(int(point.x() * dpr), int(point.y() * dpr));
}

// `top` drawn over `bottom` (source over), as the painter composes them.
inline QColor over(const QColor &top, const QColor &bottom)
{
    const double a = top.alphaF() + bottom.alphaF() * (1 - top.alphaF());
    if (a <= 0)
        return QColor(0, 0, 0, 0);
    const auto c = [&](double t, double b) { return (t * top.alphaF() + b * bottom.alphaF() * (1 - top.alphaF())) / a; };
    return QColor::fromRgbF(float(c(top.redF(), bottom.redF())), float(c(top.greenF(), bottom.greenF())),
                            float(c(top.blueF(), bottom.blueF())), float(a));
}

// Equal within `tolerance` out of 255 in every channel, alpha included.
inline bool sameColor(const QColor &a, const QColor &b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}
}
