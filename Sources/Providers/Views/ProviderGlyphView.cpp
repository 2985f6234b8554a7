#include "Providers/Views/ProviderGlyphView.h"

#include "Providers/Views/CustomIconImages.h"
#include "Providers/Views/GlyphShape.h"

#include <QFile>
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
        QImageReader reader(assetPath(glyph, suffix));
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
        if (const std::optional<QImage> icon = CustomIconStore::loadIcon(*customIconFilename)) {
            painter.drawImage(fitted(icon->size(), frame), *icon);
            painter.restore();
            return;
        }
    }

    const QSize pixels = painter.deviceTransform().mapRect(frame).size().toSize();
    if (const std::optional<QImage> asset = assetImage(glyph, pixels)) {
        painter.drawImage(fitted(asset->size(), frame), tinted(*asset, foreground));
    } else {
        QPainterPath path = GlyphShape{outline(glyph)}.path(frame);
        path.setFillRule(Qt::OddEvenFill);
        painter.fillPath(path, foreground);
    }
    painter.restore();
}
