#include "DesignSystem/Views/ChromePainting.h"

#include <QPainter>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ChromePainting {
QPainterPath rounded(const QRectF &rect, double radius)
{
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(rect, r, r);
    return path;
}

void fill(QPainter &painter, const QRectF &rect, double radius, const QColor &colour)
{
    if (colour.alpha() == 0 || rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(rounded(rect, radius), colour);
    painter.restore();
}

void strokeInside(QPainter &painter, const QRectF &rect, double radius, const QColor &colour, double width)
{
    if (colour.alpha() == 0 || rect.isEmpty())
        return;
    const double half = width / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rounded(rect.adjusted(half, half, -half, -half), std::max(0.0, radius - half)));
    painter.restore();
}

void focusRing(QPainter &painter, const QRectF &rect, double radius, const QColor &accent)
{
    QColor ring = accent;
    ring.setAlphaF(0.85f);
    strokeInside(painter, rect, radius, ring, 2);
}

void scaleAbout(QPainter &painter, const QRectF &rect, double scale)
{
    if (scale == 1)
        return;
    const QPointF c = rect.center();
    painter.translate(c);
    painter.scale(scale, scale);
    painter.translate(-c);
}
}

namespace {
// One horizontal and one vertical box pass over the alpha channel.
void boxBlur(QImage &image, int r)
{
    if (r <= 0)
        return;
    const int w = image.width(), h = image.height();
    std::vector<int> line(std::max(w, h));
    for (int pass = 0; pass < 2; ++pass) {
        const bool horizontal = pass == 0;
        const int count = horizontal ? h : w, length = horizontal ? w : h;
        for (int i = 0; i < count; ++i) {
            auto at = [&](int j) -> uchar & {
                return horizontal ? image.scanLine(i)[j] : image.scanLine(j)[i];
            };
            for (int j = 0; j < length; ++j)
                line[j] = at(j);
            int sum = 0;
            for (int j = -r; j <= r; ++j)
                sum += (j >= 0 && j < length) ? line[j] : 0;
            for (int j = 0; j < length; ++j) {
                at(j) = uchar(sum / (2 * r + 1));
                const int out = j - r, in = j + r + 1;
                sum += (in < length ? line[in] : 0) - (out >= 0 ? line[out] : 0);
            }
        }
    }
}
}

namespace ChromePainting {
void shadow(QPainter &painter, const QRectF &rect, double radius, const QColor &colour, double blur, QPointF offset)
{
    if (colour.alpha() == 0 || rect.isEmpty())
        return;
    const QTransform device = painter.deviceTransform();
    const double dpr = std::max(std::hypot(device.m11(), device.m12()), 1e-3);
    // Three box passes of this size come close to a Gaussian of half the radius.
    const double sigma = blur / 2 * dpr;
    const int box = std::max(0, int(std::lround(std::sqrt(12 * sigma * sigma / 3 + 1) - 1) / 2));
    const int pad = 3 * box + 2;
    QImage mask(int(std::ceil(rect.width() * dpr)) + 2 * pad, int(std::ceil(rect.height() * dpr)) + 2 * pad,
                QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(rounded(QRectF(pad, pad, rect.width() * dpr, rect.height() * dpr), radius * dpr), Qt::black);
    }
    for (int i = 0; i < 3; ++i)
        boxBlur(mask, box);
    QImage tinted(mask.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(colour);
    {
        QPainter p(&tinted);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, mask);
    }
    const QRectF target(rect.left() + offset.x() - pad / dpr, rect.top() + offset.y() - pad / dpr,
                        tinted.width() / dpr, tinted.height() / dpr);
    painter.drawImage(target, tinted);
}
}
