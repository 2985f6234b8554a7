/*
 * Paints named SVG drawings in a single colour. paint() finds the size in device pixels and looks
 * for a finished image of that name, size, weight and colour; on a miss tinted() renders the
 * drawing and recolours it pixel by pixel. The SVG sources and the finished images sit in two
 * static caches without a lock, so calls must stay on one thread.
 */
#include "DesignSystem/Symbols.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QSvgRenderer>
#include <cmath>

// Kept outside any namespace, because Q_INIT_RESOURCE does not work inside one.
static void initSymbolResources()
{
    // The resources of a static library are only linked in when something asks for them.
    static const bool done = [] {
        Q_INIT_RESOURCE(symbols);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {
QString path(const QString &name)
{
    return QStringLiteral(":/symbols/") + name + QStringLiteral(".svg");
}

// Line thickness in the drawings' 24-unit box.
QByteArray strokeWidth(QFont::Weight weight)
{
    if (weight <= QFont::ExtraLight)
        return "1.1";
    if (weight <= QFont::Light)
        return "1.5";
    if (weight <= QFont::Normal)
        return "2";
    if (weight <= QFont::Medium)
        return "2.25";
    if (weight <= QFont::DemiBold)
        return "2.5";
    if (weight <= QFont::Bold)
        return "2.9";
    return "3.3";
}

QByteArray source(const QString &name)
{
    static QHash<QString, QByteArray> sources;
    auto found = sources.find(name);
    if (found == sources.end()) {
        initSymbolResources();
        QFile file(path(name));
        // A failed read is stored as an empty array, so an unknown name tries the file only once
        // and exists() can tell it by its emptiness.
        found = sources.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return *found;
}

// White marks on transparency become the tint; black parts of a drawing are cut out.
QImage tinted(const QString &name, int pixels, QFont::Weight weight, const QColor &colour)
{
    QByteArray svg = source(name);
    // Only strokes written exactly this way follow the weight; other widths stay as drawn. The
    // edit touches a copy, not the cached source.
    svg.replace(QByteArrayLiteral("stroke-width=\"2\""), "stroke-width=\"" + strokeWidth(weight) + '"');
    QSvgRenderer renderer(svg);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The enclosing block ends the painter before the pixels are edited directly.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, pixels, pixels));
    }
    // rgb() drops the alpha, which is multiplied into each pixel's coverage instead.
    const QRgb tint = colour.rgb();
    const double alpha = colour.alphaF();
    for (int y = 0; y < pixels; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < pixels; ++x) {
            // Skipping empty pixels also avoids dividing by a zero alpha below.
            const int a = qAlpha(line[x]);
            if (a == 0)
                continue;
            // Premultiplied: red / alpha is the drawing's own lightness.
            const double coverage = a / 255.0 * (qRed(line[x]) / double(a)) * alpha;
            // A half-covered white pixel has red 128 and alpha 128 and keeps a coverage of about
            // 0.5; an opaque black one has red 0 and becomes transparent.
            const int out = int(std::lround(std::clamp(coverage, 0.0, 1.0) * 255));
            line[x] = qPremultiply(qRgba(qRed(tint), qGreen(tint), qBlue(tint), out));
        }
    }
    return image;
}
}

namespace Symbols {
bool exists(const QString &name)
{
    return !source(name).isEmpty();
}

double side(double points)
{
    return points * 1.3;
}

void paint(QPainter &painter, const QString &name, QPointF centre, double points, QFont::Weight weight,
           const QColor &colour)
{
    if (!exists(name) || points <= 0 || colour.alpha() == 0)
        return;
    const double s = side(points);
    // Pixels per point where the symbol lands: the device's ratio and any scaling or turn.
    const QTransform device = painter.deviceTransform();
    // The length of the transformed x unit, which a rotation leaves unchanged. At a scale of 2, a
    // 12-point symbol has a side of 15.6 and gets ceil(31.2) = 32 pixels.
    const double scale = std::max(std::hypot(device.m11(), device.m12()), 1e-3);
    const int pixels = std::max(1, int(std::ceil(s * scale)));
    static QHash<QString, QImage> cache;
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(name).arg(pixels).arg(int(weight)).arg(colour.rgba(), 0, 16);
    auto found = cache.find(key);
    if (found == cache.end()) {
        // The whole cache is dropped when over its limit, before the insert, so `found` stays
        // valid for the drawing below.
        if (cache.size() > 512)
            cache.clear();
        found = cache.insert(key, tinted(name, pixels, weight, colour));
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(centre.x() - s / 2, centre.y() - s / 2, s, s), *found);
    painter.restore();
}
}
