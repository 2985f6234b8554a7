/*
 * Renders the media viewer's widgets into images and lays them out as one sheet per colour scheme.
 * The fixture files are written once into a temporary directory, and both the dark and the light
 * pass load from it, so the fixtures must exist before any row is built and the directory must
 * outlive both passes. Each widget is given its size, shown, painted into an image and hidden
 * again; the finished rows go to the shared sheet writer.
 */
#include "MediaGallery.h"
#include "Sheet.h"

#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "Media/Views/MediaErrorView.h"
#include "Media/Views/MediaImageLoader.h"
#include "Media/Views/MediaImageStage.h"
#include "Media/Views/MediaPDF.h"
#include "Media/Views/MediaZoomableImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace MediaGallery {
namespace {

// The widget must already have its size, because the image is made from it. It is shown first so
// that its layout has run by the time it is painted.
QImage render(QWidget &widget, const QColor &background)
{
    widget.show();
    // Handling one event can post another, as a show can post a layout request, so the queue is
    // emptied several times before painting.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QImage image(widget.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(background);
    QPainter painter(&image);
    // Without DrawWindowBackground the widget's own background is left out, and the fill above
    // shows through wherever its contents are transparent.
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    widget.hide();
    return image;
}

std::vector<ShotRow> rows(bool dark, const QTemporaryDir &dir)
{
    ViewEnvironment env;
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    env.chromePalette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
    env.accessibilityReduceMotion = true;
    const QColor window = env.chromePalette.window;
    std::vector<ShotRow> result;

    MediaImageStage png(MediaImageLoader::raster(dir.filePath("badge.png")), {}, env);
    png.resize(420, 280);
    // The PNG stage gets an empty callback and this one a callback that does nothing, which is the
    // difference behind the Edit as Text caption.
    MediaImageStage drawing(MediaImageLoader::vector(dir.filePath("logo.svg")), [] {}, env);
    drawing.resize(420, 280);
    result.push_back({QStringLiteral("image stage"),
                      {{QStringLiteral("transparent PNG, fitted"), render(png, window)},
                       {QStringLiteral("SVG with Edit as Text"), render(drawing, window)}}});

    MediaImage frames = MediaImageLoader::raster(dir.filePath("badge.png"));
    // Makes a two-frame animation out of a still by repeating its only picture. first() needs a
    // loaded frame, and delays must hold one entry per frame.
    frames.frames.append(frames.frames.first());
    frames.delays = {0.1, 0.1};
    frames.info += QStringLiteral(" · 2 frames");
    MediaImageStage animation(frames, {}, env);
    animation.resize(420, 280);
    MediaImageStage zoomed(MediaImageLoader::raster(dir.filePath("badge.png")), {}, env);
    zoomed.resize(420, 280);
    // The stage is shown and its events handled before the zoom, so the zoom acts on a canvas that
    // has been laid out. At 400 % the 120 by 80 badge measures 480 by 320, more than the 420 by
    // 280 stage can hold.
    zoomed.show();
    QCoreApplication::processEvents();
    zoomed.canvas()->zoomBy(4);
    QCoreApplication::processEvents();
    result.push_back({QStringLiteral("animation and zoom"),
                      {{QStringLiteral("animation, paused"), render(animation, window)},
                       {QStringLiteral("400 %, crisp pixels"), render(zoomed, window)}}});

    MediaErrorView raster(dir.filePath("broken.png"), QStringLiteral("This image couldn't be decoded. The file may be damaged."),
                          {}, env);
    raster.resize(420, 280);
    MediaErrorView vector(dir.filePath("broken.svg"),
                          QStringLiteral("This SVG couldn't be drawn. It may use features Linux can't render."), [] {}, env);
    vector.resize(420, 280);
    MediaErrorView unopened(dir.filePath("broken.png"), QStringLiteral("This image couldn't be decoded. The file may be damaged."),
                            {}, env);
    unopened.resize(420, 280);
    unopened.failureLabel()->show(); // as after an opener that failed
    result.push_back({QStringLiteral("failure view"),
                      {{QStringLiteral("raster image"), render(raster, window)},
                       {QStringLiteral("SVG: Edit as Text"), render(vector, window)},
                       {QStringLiteral("no application opened it"), render(unopened, window)}}});

    MediaPDFView pdf(MediaPDF::open(dir.filePath("pages.pdf")), env);
    pdf.resize(420, 280);
    result.push_back({QStringLiteral("PDF"), {{QStringLiteral("two pages, fitted to the width"), render(pdf, window)}}});
    return result;
}

void writeFixtures(const QTemporaryDir &dir)
{
    QImage badge(120, 80, QImage::Format_ARGB32);
    badge.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the badge is saved. The circle reaches x = 70
        // and the rounded box starts at x = 50, so their overlap shows partial opacity as well.
        QPainter painter(&badge);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(230, 120, 40));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(10, 10, 60, 60));
        painter.setBrush(QColor(40, 140, 230, 180));
        painter.drawRoundedRect(QRectF(50, 20, 60, 50), 8, 8);
    }
    badge.save(dir.filePath("badge.png"));
    QFile svg(dir.filePath("logo.svg"));
    if (svg.open(QIODevice::WriteOnly))
        svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64"><rect width="64" height="64" rx="12" fill="#6a5acd"/><circle cx="64" cy="32" r="28" fill="#ffb347" fill-opacity="0.8"/></svg>)");
    svg.close();
    QPdfWriter writer(dir.filePath("pages.pdf"));
    // At 72 dots per inch one painter unit is one point, so the text positions below are in
    // points.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 1; page <= 2; ++page) {
        // The writer starts with its first page open; asking for a new one there would leave a
        // blank page in front.
        if (page > 1)
            writer.newPage();
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 36));
        painter.drawText(QPointF(80, 160), QStringLiteral("Page %1").arg(page));
    }
}

} // namespace
} // namespace MediaGallery

void writeMediaSheets(const QString &folder)
{
    QTemporaryDir dir;
    MediaGallery::writeFixtures(dir);
    for (bool dark : {true, false}) {
        // The same palette that rows() derives, so the sheet and the pictures on it share one
        // window colour.
        const ChromePalette palette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
        writeImageSheet(QDir(folder).filePath(dark ? QStringLiteral("media-dark.png") : QStringLiteral("media-light.png")),
                        MediaGallery::rows(dark, dir), palette.window, palette.ink, sheetScale);
    }
}
