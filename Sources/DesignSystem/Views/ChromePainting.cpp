/*
 * Paints rounded fills, inset outlines and soft shadows through a QPainter. rounded() builds the
 * path that fills, strokes and shadow masks share. fill() and strokeInside() restore the painter
 * afterwards, while scaleAbout() leaves its transform on for what is painted next. shadow() draws
 * the card's shape into an alpha mask at device resolution, blurs and tints it, and keeps the
 * picture in a small cache per thread, so a repeat with equal measurements only draws an image.
 */
#include "DesignSystem/Views/ChromePainting.h"

#include <QPainter>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ChromePainting {
QPainterPath rounded(const QRectF &rect, double radius)
{
    // A 40 by 20 rectangle with radius 15 gets min(40, 20) / 2 = 10, so its short ends become half
    // circles.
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
    // A pen is centred on its path, so the path moves in by half the width. Width 2 and radius 8
    // give a path inset by 1 with radius 7, and the line's outer edge lands on the original shape.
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
    // Points are moved by -c, scaled, then moved back: at 0.97 the left edge of a 200 wide
    // rectangle goes from 0 to 3.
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
    // Raw rows: scanLine() per pixel checks for sharing each time, and costs more than the blur.
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    std::vector<int> line(std::max(w, h));
    for (int pass = 0; pass < 2; ++pass) {
        const bool horizontal = pass == 0;
        const int count = horizontal ? h : w, length = horizontal ? w : h;
        const qsizetype step = horizontal ? 1 : stride;
        for (int i = 0; i < count; ++i) {
            uchar *first = horizontal ? bits + i * stride : bits + i;
            // Results are written over the pixels, so the sums must read from this untouched copy.
            for (int j = 0; j < length; ++j)
                line[j] = first[j * step];
            int sum = 0;
            for (int j = -r; j <= r; ++j)
                sum += (j >= 0 && j < length) ? line[j] : 0;
            for (int j = 0; j < length; ++j) {
                // Pixels beyond the ends count as 0 but the divisor stays 2r + 1, so edges fade
                // out. With r = 1 the values 0, 255, 0 become 85, 85, 85.
                first[j * step] = uchar(sum / (2 * r + 1));
                const int out = j - r, in = j + r + 1;
                sum += (in < length ? line[in] : 0) - (out >= 0 ? line[out] : 0);
            }
        }
    }
}

// The last shadows made: a dialog repaints its card whenever anything in it changes, and each
// shadow is the same as the one before.
struct ShadowKey
{
    double width = 0; // the card's, in device pixels
    double height = 0;
    int box = 0;
    double radius = 0;
    QRgb colour = 0;
    bool operator==(const ShadowKey &) const = default;
};

struct ShadowCache
{
    static constexpr std::size_t capacity = 8;
    std::vector<std::pair<ShadowKey, QImage>> entries; // most recent last

    const QImage *find(const ShadowKey &key)
    {
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto &e) { return e.first == key; });
        if (found == entries.end())
            return nullptr;
        // A hit moves to the end, which leaves the least recently used entry at the front for
        // add() to drop. The returned pointer holds only until the cache next changes.
        std::rotate(found, found + 1, entries.end());
        return &entries.back().second;
    }
    const QImage &add(const ShadowKey &key, QImage image)
    {
        if (entries.size() >= capacity)
            entries.erase(entries.begin());
        entries.emplace_back(key, std::move(image));
        return entries.back().second;
    }
};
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
    // Blur 20 at scale 2 gives sigma 20: sqrt(1601) - 1 rounds to 39, and integer halving gives
    // 19.
    const int box = std::max(0, int(std::lround(std::sqrt(12 * sigma * sigma / 3 + 1) - 1) / 2));
    // Each pass spreads the shape by up to box pixels, so three need 3 * box of margin.
    const int pad = 3 * box + 2;
    const ShadowKey key{rect.width() * dpr, rect.height() * dpr, box, radius * dpr, colour.rgba()};
    thread_local ShadowCache cache;
    const QImage *made = cache.find(key);
    if (!made) {
        QImage mask(int(std::ceil(key.width)) + 2 * pad, int(std::ceil(key.height)) + 2 * pad, QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(rounded(QRectF(pad, pad, key.width, key.height), key.radius), Qt::black);
        }
        for (int i = 0; i < 3; ++i)
            boxBlur(mask, box);
        QImage image(mask.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        {
            QPainter p(&image);
            // Keeps the flat colour only in proportion to the mask's alpha, which turns the
            // blurred shape into a tinted one.
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            p.drawImage(0, 0, mask);
        }
        made = &cache.add(key, std::move(image));
    }
    const QImage &tinted = *made;
    // Undoes the device scale and the padding: with pad 59 and scale 2 the picture starts 29.5
    // units left of and above the offset card.
    const QRectF target(rect.left() + offset.x() - pad / dpr, rect.top() + offset.y() - pad / dpr,
                        tinted.width() / dpr, tinted.height() / dpr);
    painter.drawImage(target, tinted);
}
}
