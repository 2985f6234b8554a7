#include "Media/Views/MediaImageLoader.h"

#include "L10n.h"
#include "Media/MediaFailure.h"
#include "Media/MediaImageRules.h"
#include "Media/MediaInfo.h"
#include "Platform/ForeignFile.h"
#include "Platform/FreedMemory.h"
#include "Platform/RawEnum.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QSvgRenderer>
#include <QThread>
#include <mutex>

namespace MediaImageLoader {
namespace {

[[noreturn]] void fail(const char *sentence)
{
    throw MediaFailure(L10n::t(sentence, L10n::locale()));
}

// Decodes beyond Qt's own allocation limit run one at a time, so several large photos opened
// together never need their memory at once.
std::mutex largeDecodes;

// The description of the type named by an extension, or none.
std::optional<QString> typeDescription(const QString &extension)
{
    if (extension.isEmpty())
        return std::nullopt;
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(QStringLiteral("file.") + extension, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault() || type.comment().isEmpty())
        return std::nullopt;
    return type.comment();
}

std::optional<QString> colourText(const QImage &frame)
{
    const QString profile = frame.colorSpace().isValid() ? frame.colorSpace().description() : QString();
    if (!profile.isEmpty())
        return profile;
    if (frame.isGrayscale())
        return QStringLiteral("Gray");
    return QStringLiteral("RGB");
}

QImage ready(QImage frame)
{
    // Converted once here, so drawing never converts.
    frame.convertTo(frame.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return frame;
}

bool quarterTurned(QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

} // namespace

MediaImage raster(const QString &path, const Async::CancellationToken &token)
{
    // A closed photo's memory goes back to the system, not to the decoding thread's heap.
    returnLargeBuffersWhenFreed();
    ForeignFile opened = ForeignFile::open(path, ForeignFile::Links::follow);
    QFile file;
    // Qt's GIF decoder hands a frame without a delay of its own the one before it; the file's
    // blocks say which frames state none.
    std::optional<QList<std::optional<double>>> gifDelays;
    if (opened.isOpen() && opened.size() <= rasterFileLimit && opened.readAt(0, 4) == QByteArray("GIF8"))
        if (const ForeignFile::Contents contents = opened.readAll(rasterFileLimit))
            gifDelays = MediaImageRules::gifFrameDelays(contents.bytes);
    if (!opened.isOpen() || opened.size() > rasterFileLimit || !opened.moveInto(file))
        fail(L10N_NOOP("The file couldn't be read."));

    QImageReader reader(&file);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        fail(L10N_NOOP("This image is empty, or its format isn't supported."));
    const int stated = reader.imageCount();
    const qint64 count = stated > 0 ? stated : 1;
    const bool animation = count >= 2 && reader.supportsAnimation();

    // The image whose header describes what is shown.
    int index = 0;
    if (count >= 2 && !animation) {
        QList<std::pair<qint64, qint64>> sizes;
        for (int i = 0; i < count; ++i) {
            const QSize size = reader.jumpToImage(i) ? reader.size() : QSize();
            sizes.append({size.width(), size.height()});
        }
        index = MediaImageRules::largestImage(sizes);
        reader.jumpToImage(index);
    }
    const QSize storedSize = reader.size().isValid() ? reader.size() : QSize();
    qint64 width = storedSize.width() > 0 ? storedSize.width() : 0;
    qint64 height = storedSize.height() > 0 ? storedSize.height() : 0;
    const bool turned = quarterTurned(reader.transformation());
    if (turned)
        std::swap(width, height);

    // Qt refuses any image over its default limit before decoding; the stated size is allowed
    // up to the budget, and past it the refusal says so, naming the size.
    std::unique_lock<std::mutex> largeDecode;
    if (storedSize.width() > 0 && storedSize.height() > 0) {
        const std::optional<int> megabytes = MediaImageRules::decodeMegabytes(storedSize.width(), storedSize.height());
        if (!megabytes)
            throw MediaFailure(L10n::t("This image is too large to show (%1 pixels).", L10n::locale(),
                                       {MediaImageRules::pixelSizeText(width, height)}));
        if (*megabytes > reader.allocationLimit()) {
            reader.setAllocationLimit(*megabytes);
            largeDecode = std::unique_lock(largeDecodes);
        }
    }

    // The limits hold before anything is decoded: the reader scales while it decodes.
    const int longest = animation ? MediaImageRules::animationLongestSide(width, height, count)
                                  : MediaImageRules::stillLongestSide(width, height);
    if (std::max(width, height) > longest) {
        const auto [w, h] = MediaImageRules::scaledToLongest(storedSize.width(), storedSize.height(), longest);
        reader.setScaledSize(QSize(w, h));
    }

    MediaImage image;
    qint64 decoded = 0;
    if (animation) {
        const qint64 n = std::min<qint64>(count, MediaImageRules::maximumFrames);
        for (qint64 i = 0; i < n; ++i) {
            token.throwIfCancelled();
            // Each read moves on to the next frame.
            const QImage frame = reader.read();
            if (frame.isNull()) {
                if (!reader.canRead())
                    break;
                continue; // a damaged frame is left out
            }
            const int delay = reader.nextImageDelay();
            std::optional<double> stated = delay > 0 ? std::optional(delay / 1000.0) : std::nullopt;
            if (gifDelays && i < gifDelays->size())
                stated = gifDelays->at(int(i));
            image.frames.append({ready(frame), {}});
            image.delays.append(MediaImageRules::frameDelay(stated));
            ++decoded;
        }
    } else {
        const QImage frame = reader.read();
        if (!frame.isNull()) {
            image.frames.append({ready(frame), {}});
            image.delays.append(0);
        }
    }
    if (image.frames.isEmpty())
        fail(L10N_NOOP("This image couldn't be decoded. The file may be damaged."));

    const QImage &first = image.frames.first().raster;
    if (width == 0 || height == 0) {
        width = first.width();
        height = first.height();
    }
    image.size = QSizeF(double(width), double(height));
    image.hasAlpha = first.hasAlphaChannel();
    image.upscales = false;
    const QString extension = QFileInfo(path).suffix();
    std::optional<QString> format = typeDescription(QString::fromLatin1(reader.format()));
    if (!format)
        format = extension.toUpper();
    std::optional<QString> frames;
    if (animation)
        frames = MediaImageRules::frameCountText(count, decoded);
    image.info = MediaInfo::facts({MediaImageRules::pixelSizeText(width, height), MediaInfo::fileSize(path), format,
                                   colourText(first), frames});
    return image;
}

MediaImage vector(const QString &path)
{
    const ForeignFile::Contents contents = ForeignFile::read(path, vectorFileLimit, ForeignFile::Links::follow);
    if (!contents)
        fail(L10N_NOOP("This SVG couldn't be drawn. It may use features Linux can't render."));
    auto renderer = std::make_shared<QSvgRenderer>(contents.bytes);
    const QSizeF size = renderer->isValid() ? QSizeF(renderer->defaultSize()) : QSizeF();
    if (!renderer->isValid() || !(size.width() > 0) || !(size.height() > 0))
        fail(L10N_NOOP("This SVG couldn't be drawn. It may use features Linux can't render."));
    // Drawn on the main thread from now on.
    if (QCoreApplication *app = QCoreApplication::instance())
        renderer->moveToThread(app->thread());

    MediaImage image;
    image.frames.append({QImage(), renderer});
    image.delays.append(0);
    image.size = size;
    image.hasAlpha = true;
    image.upscales = true;
    image.info = MediaInfo::facts({MediaImageRules::pointSizeText(size.width(), size.height()), MediaInfo::fileSize(path),
                                   typeDescription(QFileInfo(path).suffix().toLower()).value_or(QStringLiteral("SVG"))});
    return image;
}

} // namespace MediaImageLoader
