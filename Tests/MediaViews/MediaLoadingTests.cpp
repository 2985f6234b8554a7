/*
 * Feeds small files, made on the spot in a temporary directory, to the image, SVG and PDF loaders
 * and checks what comes back. A good file must yield a MediaImage or QPdfDocument with the right
 * size, delays, alpha and facts line. A bad one must throw MediaFailure, whose sentence is
 * compared word for word. One group skips the loaders and hands GIF bytes straight to the block
 * reader, so that stated delays can be told from the delays a loaded animation plays with. The
 * tests share nothing on disk, since each one gets its own fixture and directory.
 */
#include "Media/MediaFailure.h"
#include "Media/MediaImageRules.h"
#include "Media/MediaInfo.h"
#include "Media/MediaKind.h"
#include "Media/Views/MediaImageLoader.h"
#include "Media/Views/MediaPDF.h"
#include "MediaFixtures.h"
#include "TestSupport/AppLanguageScope.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPdfDocument>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace MediaLoadingTests {

using namespace MediaFixtures;

class MediaLoading : public ::testing::Test
{
protected:
    // Pins the app language, because the failure sentences and facts lines are compared with
    // English text.
    Testing::AppLanguageScope english{"en"};
    // Removed with its contents when the fixture goes, so two tests can both write "anim.gif"
    // without meeting.
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

    // Turns the outcome of a load into a string for a plain comparison. Only MediaFailure is
    // caught; another exception type escapes and fails the test.
    QString failureOf(const std::function<void()> &load)
    {
        try {
            load();
        } catch (const MediaFailure &failure) {
            return failure.errorDescription();
        }
        // Differs from the sentences the tests expect, so a load that wrongly succeeds shows up as
        // a mismatch.
        return "(no failure)";
    }
};

// What the decoder reads here is what the kind rule takes as readable.
TEST_F(MediaLoading, TheKindTableMatchesTheDecoder)
{
    // The table and the decoder are compared in both directions: a type missing from either side
    // fails, and the message names it.
    QStringList decoder;
    for (const QByteArray &type : QImageReader::supportedMimeTypes())
        decoder.append(QString::fromLatin1(type));
    for (const QString &type : decoder)
        EXPECT_TRUE(MediaKinds::readableImageTypes().contains(type)) << type.toStdString();
    for (const QString &type : MediaKinds::readableImageTypes())
        EXPECT_TRUE(decoder.contains(type)) << type.toStdString();
    // WebP support depends on the Qt image plugins installed, so the expected kind follows what
    // the decoder reports on this machine.
    EXPECT_EQ(mediaKindOf("/p/photo.webp"), decoder.contains("image/webp") ? std::optional(MediaKind::image) : std::nullopt);
}

TEST_F(MediaLoading, AStillPngLoadsWithItsFacts)
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    // An alpha of 100 out of 255 makes the picture translucent, which is what hasAlpha must pick
    // up.
    picture.fill(QColor(0, 128, 0, 100));
    ASSERT_TRUE(picture.save(path("a.png")));
    const MediaImage image = MediaImageLoader::raster(path("a.png"));
    ASSERT_EQ(image.frames.size(), 1);
    // A still image has exactly one delay, 0, so frames and delays stay the same length.
    EXPECT_EQ(image.delays, QList<double>{0});
    EXPECT_EQ(image.size, QSizeF(40, 30));
    EXPECT_TRUE(image.hasAlpha);
    EXPECT_FALSE(image.upscales);
    EXPECT_EQ(image.frames[0].raster.size(), QSize(40, 30));
    const QStringList facts = image.info.split(QString::fromUtf8(" · "));
    // An assertion rather than an expectation, since the indexing below needs at least three
    // facts.
    ASSERT_GE(facts.size(), 3) << image.info.toStdString();
    EXPECT_EQ(facts[0], QString::fromUtf8("40 × 30"));
    EXPECT_EQ(facts[1], MediaInfo::fileSize(path("a.png")));
    EXPECT_TRUE(facts[2].contains("PNG")) << facts[2].toStdString();
}

TEST_F(MediaLoading, AnOpaqueJpegHasNoAlphaAndATurnedOneIsShownUpright)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QImageWriter writer(path("turned.jpg"));
    // The JPEG keeps its pixels as 40 × 30 and records the quarter turn as metadata. The loader
    // has to apply it, so size, raster and facts line all swap to 30 × 40.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(picture));
    const MediaImage image = MediaImageLoader::raster(path("turned.jpg"));
    EXPECT_FALSE(image.hasAlpha);
    EXPECT_EQ(image.size, QSizeF(30, 40));
    EXPECT_EQ(image.frames[0].raster.size(), QSize(30, 40));
    EXPECT_TRUE(image.info.startsWith(QString::fromUtf8("30 × 40"))) << image.info.toStdString();
}

TEST_F(MediaLoading, AnAnimatedGifKeepsItsFramesAndDelays)
{
    // Delays of 0, 1/100, 50/100, 100/100 and none: 0.1, 0.1, 0.5, 1 and 0.1 s.
    ASSERT_TRUE(write(path("anim.gif"), animatedGif(6, 4, {0, 1, 50, 100, std::nullopt})));
    const MediaImage image = MediaImageLoader::raster(path("anim.gif"));
    ASSERT_EQ(image.frames.size(), 5);
    ASSERT_EQ(image.delays.size(), 5);
    // Delays of 0 and 0.01 s are both raised to 0.1 s, while 0.5 s and 1 s pass unchanged.
    EXPECT_DOUBLE_EQ(image.delays[0], 0.1);
    EXPECT_DOUBLE_EQ(image.delays[1], 0.1);
    EXPECT_DOUBLE_EQ(image.delays[2], 0.5);
    EXPECT_DOUBLE_EQ(image.delays[3], 1.0);
    EXPECT_DOUBLE_EQ(image.delays[4], 0.1); // not the delay of the frame before
    EXPECT_EQ(image.size, QSizeF(6, 4));
    // animatedGif fills frame f with table colour f % 4, so frame 0 is red and frame 1 green.
    // Matching colours show that the frames are distinct and in order.
    EXPECT_EQ(QColor(image.frames[0].raster.pixel(1, 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.frames[1].raster.pixel(1, 1)), QColor(0, 255, 0));
    EXPECT_TRUE(image.info.endsWith(" · 5 frames")) << image.info.toStdString();
}

// The blocks of a GIF say which frames state a delay, also in a file cut short.
TEST_F(MediaLoading, GifBlocksGiveEachFramesOwnDelay)
{
    const QByteArray gif = animatedGif(3, 2, {std::nullopt, 7, 250});
    const QList<std::optional<double>> delays = MediaImageRules::gifFrameDelays(gif);
    ASSERT_EQ(delays.size(), 3);
    EXPECT_EQ(delays[0], std::nullopt);
    // The block reader reports the delay as stated: 0.07 s is not raised to 0.1 s here, and a
    // frame without a control block gives nullopt instead of a default.
    EXPECT_DOUBLE_EQ(*delays[1], 0.07);
    EXPECT_DOUBLE_EQ(*delays[2], 2.5);
    // Twelve bytes from the end falls inside the third frame's descriptor: 1 byte of trailer, 6 of
    // pixel data block, 1 of code size, 1 of flags, 2 of height and 1 of width. Its control block
    // is still whole, but a delay without a complete frame is not counted.
    EXPECT_EQ(MediaImageRules::gifFrameDelays(gif.left(gif.size() - 12)).size(), 2);
    EXPECT_TRUE(MediaImageRules::gifFrameDelays("GIF89a").isEmpty());
    EXPECT_TRUE(MediaImageRules::gifFrameDelays(QByteArray(40, 'x')).isEmpty());
}

TEST_F(MediaLoading, AGifOfOneFrameIsAStillImage)
{
    // The single frame states 0.2 s, yet the loaded delay is 0: with nothing to play, the stated
    // delay is dropped.
    ASSERT_TRUE(write(path("one.gif"), animatedGif(6, 4, {20})));
    const MediaImage image = MediaImageLoader::raster(path("one.gif"));
    EXPECT_EQ(image.frames.size(), 1);
    EXPECT_EQ(image.delays, QList<double>{0});
    EXPECT_FALSE(image.info.contains("frames"));
}

TEST_F(MediaLoading, DecodingAnAnimationStopsWhenCancelled)
{
    ASSERT_TRUE(write(path("anim.gif"), animatedGif(6, 4, {10, 10, 10})));
    Async::CancellationSource source;
    // Cancelling before the load begins keeps the result independent of timing.
    source.cancel();
    EXPECT_THROW(MediaImageLoader::raster(path("anim.gif"), source.token()), Async::Cancelled);
}

// The limit holds before decoding: a still image is decoded at most 8192 pixels long.
TEST_F(MediaLoading, AWideImageIsDecodedWithinTheLimit)
{
    QImage picture(9000, 4, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(path("wide.png")));
    const MediaImage image = MediaImageLoader::raster(path("wide.png"));
    EXPECT_EQ(image.size, QSizeF(9000, 4)); // shown at its stated size
    // Only the raster shrinks. Size and facts line keep 9000 × 4, so layout follows the stated
    // size and not the decoded one.
    EXPECT_EQ(image.frames[0].raster.width(), 8192);
    EXPECT_TRUE(image.info.startsWith(QString::fromUtf8("9000 × 4")));
}

// Valid photos beyond Qt's default decode limit of 128 MB are shown, downscaled when longer
// than the limit allows.
TEST_F(MediaLoading, LargePhotosAreDecodedNotCalledDamaged)
{
    // At four bytes a pixel, 6000 × 6000 takes 144,000,000 bytes, about 137 MiB, already over the
    // default limit. For the last case the scale is 8192 / 12000, which turns a height of 9000
    // into 6144.
    const struct
    {
        const char *name;
        QSize stated;
        QSize decoded;
    } cases[] = {
        {"square.png", {6000, 6000}, {6000, 6000}},
        {"wide.jpg", {8192, 5464}, {8192, 5464}},
        {"huge.jpg", {12000, 9000}, {8192, 6144}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // One byte a pixel keeps the source small, and the enclosing block frees it before the
            // loader allocates its own image.
            QImage picture(c.stated, QImage::Format_Grayscale8);
            picture.fill(90);
            ASSERT_TRUE(picture.save(path(c.name)));
        }
        // The failure is kept as text so that the comparison below prints the loader's sentence,
        // with the case name from the trace.
        QString failure;
        try {
            const MediaImage image = MediaImageLoader::raster(path(c.name));
            EXPECT_EQ(image.size, QSizeF(c.stated));
            EXPECT_EQ(image.frames[0].raster.size(), c.decoded);
            EXPECT_TRUE(image.info.startsWith(MediaImageRules::pixelSizeText(c.stated.width(), c.stated.height())));
        } catch (const MediaFailure &error) {
            failure = error.errorDescription();
        }
        EXPECT_EQ(failure, QString());
        // Deleted at once, so that the directory holds at most one of these large files.
        QFile::remove(path(c.name));
    }
}

TEST_F(MediaLoading, DamagedAndForeignFilesFailWithTheirSentence)
{
    // The header and its checksums are valid, so the size can be read and only the pixel data
    // fails. That separates "couldn't be decoded" from the "format isn't supported" answer that
    // noise gets.
    ASSERT_TRUE(write(path("damaged.png"), pngHeaderOnly(20, 20)));
    ASSERT_TRUE(write(path("huge.png"), pngHeaderOnly(100000, 90000)));
    ASSERT_TRUE(write(path("noise.png"), QByteArray("this is not an image at all")));
    ASSERT_TRUE(write(path("empty.png"), QByteArray()));
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    // A loader that simply opened the path would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.png")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    // "missing.png" is the one name that is never created above.
    const struct
    {
        const char *name;
        const char *sentence;
    } cases[] = {
        {"damaged.png", "This image couldn't be decoded. The file may be damaged."},
        // The stated size is never allocated, and the refusal says why.
        {"huge.png", "This image is too large to show (100000 × 90000 pixels)."},
        {"noise.png", "This image is empty, or its format isn't supported."},
        {"empty.png", "This image is empty, or its format isn't supported."},
        // A pipe is refused without waiting for a writer.
        {"pipe.png", "The file couldn't be read."},
        {"folder.png", "The file couldn't be read."},
        {"missing.png", "The file couldn't be read."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf([&] { MediaImageLoader::raster(path(c.name)); }), c.sentence);
    }
}

TEST_F(MediaLoading, AnSvgLoadsAsADrawingOfItsPointSize)
{
    ASSERT_TRUE(write(path("drawing.svg"), svg));
    const MediaImage image = MediaImageLoader::vector(path("drawing.svg"));
    ASSERT_EQ(image.frames.size(), 1);
    ASSERT_TRUE(image.frames[0].isVector());
    // The renderer is a QObject and belongs to a thread, so it must end up on the thread that
    // asked for it.
    EXPECT_EQ(image.frames[0].vector->thread(), QThread::currentThread());
    EXPECT_EQ(image.size, QSizeF(120, 60));
    EXPECT_TRUE(image.hasAlpha);
    // A drawing may be enlarged beyond its stated size to fill the view, unlike the still PNG
    // above.
    EXPECT_TRUE(image.upscales);
    EXPECT_EQ(image.delays, QList<double>{0});
    EXPECT_TRUE(image.info.startsWith(QString::fromUtf8("120 × 60 pt · "))) << image.info.toStdString();
    EXPECT_TRUE(image.info.contains("SVG")) << image.info.toStdString();

    // The first file breaks off inside a tag, so it is not well-formed XML. The second is
    // well-formed but has no area to draw. Both get the same sentence as a missing file.
    ASSERT_TRUE(write(path("broken.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect"));
    ASSERT_TRUE(write(path("empty.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"/>"));
    for (const char *name : {"broken.svg", "empty.svg", "missing.svg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(failureOf([&] { MediaImageLoader::vector(path(name)); }),
                  "This SVG couldn't be drawn. It may use features Linux can't render.");
    }
}

TEST_F(MediaLoading, PdfDocumentsOpenAndDamagedOrLockedOnesAreRefused)
{
    ASSERT_TRUE(pdf(path("two.pdf"), 2));
    const std::shared_ptr<QPdfDocument> document = MediaPDF::open(path("two.pdf"));
    EXPECT_EQ(document->pageCount(), 2);
    // QPdfDocument is a QObject too, so the same thread rule holds as for the SVG renderer.
    EXPECT_EQ(document->thread(), QThread::currentThread());

    // A locked file has its own sentence, so a reader is not told that a sound document is
    // damaged.
    ASSERT_TRUE(write(path("locked.pdf"), lockedPdf()));
    EXPECT_EQ(failureOf([&] { MediaPDF::open(path("locked.pdf")); }), "This PDF is password protected.");
    ASSERT_TRUE(write(path("damaged.pdf"), "%PDF-1.4\nnothing here"));
    // As with images, the pipe has no writer, so opening it must not wait.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.pdf")).constData(), 0600), 0);
    for (const char *name : {"damaged.pdf", "pipe.pdf", "missing.pdf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(failureOf([&] { MediaPDF::open(path(name)); }), "This PDF couldn't be opened. The file may be damaged.");
    }
}

} // namespace MediaLoadingTests
