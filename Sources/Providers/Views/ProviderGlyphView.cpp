#include "Providers/Views/ProviderGlyphView.h"

#include "Providers/Views/CustomIconImages.h"
#include "Providers/Views/GlyphShape.h"

#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRectF>

static void initGlyphResources()
{
    // The resources of a static library are only linked in when something asks for them.
    static const bool done = [] {
        Q_INIT_RESOURCE(glyphs);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

QString assetPath(ProviderGlyph glyph, const char *suffix)
{
    initGlyphResources();
    return QStringLiteral(":/glyphs/") + assetName(glyph) + QLatin1String(suffix);
}

// The rectangle of that aspect that fits the frame, centred in it.
QRectF fitted(const QSizeF &content, const QRectF &frame)
{
    QRectF rect(QPointF(), content.scaled(frame.size(), Qt::KeepAspectRatio));
    rect.moveCenter(frame.center());
    return rect;
}

// Artwork shipped as a resource; vector artwork is read at the size it will be drawn.
std::optional<QImage> assetImage(ProviderGlyph glyph, const QSize &pixels)
{
    for (const char *suffix : {".svg", ".png"}) {
        const QString path = assetPath(glyph, suffix);
        if (!QFile::exists(path))
            continue;
        QImageReader reader(path);
        if (!reader.canRead())
            continue;
        const QSize natural = reader.size();
        if (natural.isValid() && !natural.isEmpty() && !pixels.isEmpty()
            && reader.supportsOption(QImageIOHandler::ScaledSize))
            reader.setScaledSize(natural.scaled(pixels, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        if (!image.isNull() && image.width() > 0 && image.height() > 0)
            return image;
    }
    return std::nullopt;
}

// The artwork is a template: only its coverage counts, drawn in the foreground colour.
QImage tinted(const QImage &image, const QColor &foreground)
{
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(foreground);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, image);
    return result;
}

// Painting a mark is on every frame of a ring's motion: decoding and tinting it each time cost
// most of a repaint. Images are kept per mark, pixel size and colour (each thread its own).
struct AssetKey
{
    ProviderGlyph glyph;
    QSize pixels;
    QRgb foreground;
    bool operator==(const AssetKey &) const = default;
};

size_t qHash(const AssetKey &key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.glyph), key.pixels.width(), key.pixels.height(), key.foreground);
}

// An empty image stands for no artwork, so the outline is drawn. Only decoded artwork is
// kept: looking a resource up costs nothing next to decoding it.
QImage tintedAsset(ProviderGlyph glyph, const QSize &pixels, const QColor &foreground)
{
    thread_local QCache<AssetKey, QImage> cache(256);
    const AssetKey key{glyph, pixels, foreground.rgba()};
    // Resources can come and go with the files registered: kept artwork counts while it is there.
    if (!QFile::exists(assetPath(glyph, ".svg")) && !QFile::exists(assetPath(glyph, ".png")))
        return {};
    if (const QImage *found = cache.object(key))
        return *found;
    const std::optional<QImage> asset = assetImage(glyph, pixels);
    if (!asset)
        return {};
    auto *image = new QImage(tinted(*asset, foreground));
    cache.insert(key, image);
    return *image;
}

// A custom icon is the user's file, which settings may replace under the same name: its
// time and size are part of the key.
std::optional<QImage> customIcon(const QString &filename)
{
    const std::optional<QString> path = CustomIconStore::iconPath(filename);
    if (!path)
        return std::nullopt;
    const QFileInfo info(*path);
    const QString key = filename + QLatin1Char('\n') + QString::number(info.lastModified().toMSecsSinceEpoch()) +
                        QLatin1Char('\n') + QString::number(info.size());
    thread_local QCache<QString, std::optional<QImage>> cache(16);
    if (const std::optional<QImage> *found = cache.object(key))
        return *found;
    auto *icon = new std::optional<QImage>(CustomIconStore::loadIcon(filename));
    cache.insert(key, icon);
    return *icon;
}

}

bool ProviderGlyphView::hasMark(ProviderGlyph glyph)
{
    return !outline(glyph).isEmpty() || QFile::exists(assetPath(glyph, ".svg")) || QFile::exists(assetPath(glyph, ".png"));
}

void ProviderGlyphView::paint(QPainter &painter, QPointF origin, const QColor &foreground) const
{
    if (!(size > 0))
        return;
    const QRectF frame(origin, frameSize());
    const QPointF centre = frame.center();
    const double factor = scale(glyph);

    painter.save();
    painter.translate(centre);
    painter.scale(factor, factor);
    painter.translate(-centre);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // The glyph's size correction applies to a custom icon too.
    if (customIconFilename) {
        if (const std::optional<QImage> icon = customIcon(*customIconFilename)) {
            painter.drawImage(fitted(icon->size(), frame), *icon);
            painter.restore();
            return;
        }
    }

    const QSize pixels = painter.deviceTransform().mapRect(frame).size().toSize();
    if (const QImage asset = tintedAsset(glyph, pixels, foreground); !asset.isNull()) {
        painter.drawImage(fitted(asset.size(), frame), asset);
    } else {
        QPainterPath path = GlyphShape{outline(glyph)}.path(frame);
        path.setFillRule(Qt::OddEvenFill);
        painter.fillPath(path, foreground);
    }
    painter.restore();
}
