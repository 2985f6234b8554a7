/*
 * Keeps a drawing as an image in device pixels and blits it for as long as it stays the same. A
 * changed drawing drops the image and returns false, the next unchanged call renders it, and later
 * calls reuse it until the scale or the sub-pixel position differs. On false the caller has to
 * draw for itself.
 */
#include "Features/Views/RingLayers.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

bool RingLayer::paint(QPainter &painter, QPointF centre, double radius, bool changed, double rotation,
                      const std::function<void(QPainter &)> &draw)
{
    if (changed) {
        m_image = QImage();
        m_stable = false;
    }
    const QTransform device = painter.deviceTransform();
    const QTransform world = painter.worldTransform();
    // Only a uniform scale and a move: anything else is drawn as it is asked.
    if (device.type() > QTransform::TxScale || world.type() > QTransform::TxScale || device.m11() <= 0 ||
        device.m11() != device.m22() || !world.isInvertible())
        return false;
    if (!m_stable) {
        m_stable = true;
        return false;
    }
    const double scale = device.m11();
    const QPointF at = device.map(centre);
    const QPointF whole(std::floor(at.x()), std::floor(at.y()));
    // A rotated blit is resampled anyway, so its image is centred exactly and survives a moving
    // centre.
    const QPointF fraction = rotation == 0 ? at - whole : QPointF();
    if (m_image.isNull() || scale != m_scale || fraction != m_fraction) {
        // Radius 22 at scale 1.5 gives 33 + 1 = 34, an image 68 pixels wide. The extra pixel
        // leaves room for the fractional shift.
        const int half = int(std::ceil(radius * scale)) + 1;
        m_image = QImage(2 * half, 2 * half, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
        QPainter image(&m_image);
        image.setRenderHint(QPainter::Antialiasing);
        image.setRenderHint(QPainter::SmoothPixmapTransform);
        image.translate(half + fraction.x(), half + fraction.y());
        image.scale(scale, scale);
        draw(image);
        m_scale = scale;
        m_fraction = fraction;
    }
    // From device pixels back to the painter's coordinates with no world transform.
    const QTransform toDevice = world.inverted() * device;
    const QTransform fromDevice = toDevice.inverted();
    const double unit = toDevice.m11();
    const double half = m_image.width() / 2.0;
    painter.save();
    painter.setWorldTransform(QTransform());
    QImage image = m_image;
    // With this ratio one image pixel covers one device pixel.
    image.setDevicePixelRatio(unit);
    if (rotation == 0) {
        // Both terms are whole pixels, so the blit lands on the pixel grid.
        painter.drawImage(fromDevice.map(whole - QPointF(half, half)), image);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(fromDevice.map(at));
        painter.rotate(rotation);
        painter.drawImage(QPointF(-half, -half) / unit, image);
    }
    painter.restore();
    return true;
}
