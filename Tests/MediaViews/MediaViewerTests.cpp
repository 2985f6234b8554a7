/*
 * Opens files of different kinds through the media viewer and checks which view ends up inside it,
 * and which words and buttons a user gets when a file cannot be shown. Each test writes its files
 * into its own temporary directory; images and PDFs load in the background, so the fixture waits
 * for the loader to settle before looking inside. Further tests cover cancelled loading, PDF zoom,
 * scroll bars in the dark theme and memory after closing. Where the outcome depends on the desktop
 * or on installed plugins, the environment is changed for a scope, and the run without plugins
 * happens in a child process.
 */
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "Media/Views/MediaBackend.h"
#include "Media/Views/MediaErrorView.h"
#include "Media/Views/MediaImageStage.h"
#include "Media/Views/MediaLoader.h"
#include "Media/Views/MediaPDF.h"
#include "Media/Views/MediaPlayerViewer.h"
#include "Media/Views/MediaViewer.h"
#include "MediaFixtures.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"

#include "Media/Views/MediaZoomableImage.h"

#include <QLabel>
#include <QPdfDocument>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace MediaViewerTests {

using namespace MediaFixtures;

// Sets environment variables for the life of a scope.
class EnvironmentScope
{
public:
    void set(const char *name, const QByteArray &value)
    {
        // The old value is saved before it is replaced. Both the value and whether it was set are
        // kept, since qgetenv returns an empty array for an unset variable as well as for an empty
        // one.
        m_previous.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv(name, value);
    }
    ~EnvironmentScope()
    {
        // Undone last to first, so that a variable set twice ends at its first value. If PATH was
        // A and was set to B and then C, the list holds A, B; going backwards restores B, then A.
        // Forwards would leave B.
        for (auto it = m_previous.crbegin(); it != m_previous.crend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Previous
    {
        // Just the pointer is kept, so the name has to outlive the scope; string literals do.
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    QList<Previous> m_previous;
};

class MediaViewerTest : public ::testing::Test
{
protected:
    Testing::AppLanguageScope english{"en"};
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

    // The viewer's loader once it settled.
    MediaLoader *settled(MediaViewer &viewer)
    {
        // Null when the viewer shows something other than a loader, as it does for audio or an
        // unknown type, so this suits just the kinds that load through one. Settled means loaded
        // or failed: callers check which. The loader stays with the viewer and must not be used
        // after it.
        auto *loader = qobject_cast<MediaLoader *>(viewer.content());
        if (loader) {
            EXPECT_TRUE(Testing::pumpUntil([&] { return loader->state() != MediaLoader::State::loading; }));
        }
        return loader;
    }
};

TEST_F(MediaViewerTest, EachKindOpensInItsView)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(path("a.png")));
    ASSERT_TRUE(write(path("anim.gif"), animatedGif(6, 4, {10, 10})));
    ASSERT_TRUE(write(path("drawing.svg"), svg));
    ASSERT_TRUE(pdf(path("two.pdf"), 2));

    // The PNG viewer gets an edit callback too, so its missing button is due to the kind of file
    // and not to a missing callback. The one edit counted at the end comes from the SVG.
    int edits = 0;
    MediaViewer png(path("a.png"), [&] { ++edits; });
    auto *pngStage = qobject_cast<MediaImageStage *>(settled(png)->shown());
    ASSERT_NE(pngStage, nullptr);
    EXPECT_EQ(pngStage->editButton(), nullptr); // raster images offer no text editing
    EXPECT_EQ(pngStage->image().size, QSizeF(30, 20));

    MediaViewer gif(path("anim.gif"), {});
    auto *gifStage = qobject_cast<MediaImageStage *>(settled(gif)->shown());
    ASSERT_NE(gifStage, nullptr);
    // Two delays went into the GIF, so two frames must come out, and with them a play button.
    EXPECT_EQ(gifStage->image().frames.size(), 2);
    EXPECT_NE(gifStage->playButton(), nullptr);

    MediaViewer drawing(path("drawing.svg"), [&] { ++edits; });
    auto *svgStage = qobject_cast<MediaImageStage *>(settled(drawing)->shown());
    ASSERT_NE(svgStage, nullptr);
    ASSERT_NE(svgStage->editButton(), nullptr);
    svgStage->editButton()->click();
    EXPECT_EQ(edits, 1);

    MediaViewer document(path("two.pdf"), {});
    auto *pdfView = qobject_cast<MediaPDFView *>(settled(document)->shown());
    ASSERT_NE(pdfView, nullptr);
    EXPECT_EQ(pdfView->document()->pageCount(), 2);
    EXPECT_EQ(pdfView->accessibleName(), "PDF document");

    // This file is never written. The error view has to be there at once, with no loader to wait
    // for, so the decision cannot come from the file's content.
    MediaViewer none(path("notes.txt"), {});
    auto *error = qobject_cast<MediaErrorView *>(none.content());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message(), "This isn't an image, video, audio file or PDF.");
    EXPECT_EQ(error->editButton(), nullptr);
}

TEST_F(MediaViewerTest, ADamagedImageShowsTheFailureViewWithItsActions)
{
    ASSERT_TRUE(write(path("damaged.png"), pngHeaderOnly(20, 20)));
    // The tag is never closed, so this is not well-formed XML.
    ASSERT_TRUE(write(path("broken.svg"), "<svg"));
    // The desktop's opener is a script on PATH that says where it was asked to open, then fails
    // as xdg-open does when no application takes the type.
    const QString bin = path("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString asked = path("asked");
    {
        QFile opener(bin + "/xdg-open");
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        // printf adds no line end, so the recorded text can be compared with the path exactly.
        // Both the argument and the target are quoted against spaces.
        opener.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + QFile::encodeName(asked) + "\"\nexit 3\n");
        opener.close();
        // A file created by QFile is not executable by itself. It is closed first, because Linux
        // refuses to run a file that is still open for writing.
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EnvironmentScope environment;
    // The script's directory comes first so that it is found before an installed xdg-open; the
    // system directories stay reachable behind it.
    environment.set("PATH", QFile::encodeName(bin) + ":/usr/bin:/bin");

    MediaViewer raster(path("damaged.png"), [] {});
    MediaLoader *loader = settled(raster);
    ASSERT_EQ(loader->state(), MediaLoader::State::failed);
    auto *error = qobject_cast<MediaErrorView *>(loader->shown());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->emptyState()->titleLabel()->text(), "Can't show this file");
    EXPECT_EQ(error->emptyState()->messageLabel()->text(), "This image couldn't be decoded. The file may be damaged.");
    EXPECT_EQ(error->openButton()->text(), "Open in Default App");
    EXPECT_EQ(error->editButton(), nullptr); // raster images offer only the default app
    // Asked with isHidden and not isVisible, because the viewer itself is never shown in this test
    // and none of its children would count as visible.
    EXPECT_TRUE(error->failureLabel()->isHidden());
    error->openButton()->click();
    // The opener is a process of its own and its exit code comes back later, so the label is
    // waited for.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !error->failureLabel()->isHidden(); }))
        << "an opener that fails is said";
    EXPECT_EQ(error->failureLabel()->text(), "No application can open this file");
    // The script writes before it exits, so once its failure is shown the recorded path is
    // complete.
    QFile seen(asked);
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(seen.readAll()), path("damaged.png"));

    int edits = 0;
    MediaViewer vector(path("broken.svg"), [&] { ++edits; });
    auto *svgError = qobject_cast<MediaErrorView *>(settled(vector)->shown());
    ASSERT_NE(svgError, nullptr);
    ASSERT_NE(svgError->editButton(), nullptr);
    EXPECT_EQ(svgError->editButton()->text(), "Edit as Text");
    svgError->editButton()->click();
    EXPECT_EQ(edits, 1);
}

// A viewer that goes away while it decodes cancels the work; its result never shows.
TEST_F(MediaViewerTest, ClosingWhileLoadingCancelsQuietly)
{
    // Atomic because the test's thread and a pool thread both use them.
    std::atomic<bool> release = false;
    std::atomic<bool> sawCancel = false;
    auto loader = std::make_unique<MediaLoader>(
        path("x.gif"),
        [&](const QString &, const Async::CancellationToken &token) -> MediaLoader::Content {
            // Holds the worker in the middle of its work until the loader is gone. The limit of 60
            // seconds keeps a test that fails early from leaving a pool thread stuck for good.
            Testing::waitUntil([&] { return release.load(); }, std::chrono::seconds(60));
            // Recorded before the next line, which throws when cancelled and so keeps the label
            // from being offered as content.
            sawCancel = token.isCancelled();
            token.throwIfCancelled();
            return [](const ViewEnvironment &) { return new QLabel("loaded"); };
        },
        std::function<void()>{});
    EXPECT_EQ(loader->state(), MediaLoader::State::loading);
    EXPECT_EQ(loader->shown()->findChild<MediaSpinner *>()->accessibleName(), "Loading");
    // The loader goes before the worker is released. The other way round, the work could finish
    // before it is cancelled and the test would pass or fail by chance.
    loader.reset();
    release = true;
    // The worker refers to this test's local variables, so it has to end before the test returns.
    // Draining comes after that, so that anything it posted is delivered while the loader no
    // longer exists.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60'000));
    Testing::drain();
    EXPECT_TRUE(sawCancel);
}

TEST_F(MediaViewerTest, ALockedPdfShowsItsSentenceWithoutEditAsText)
{
    ASSERT_TRUE(write(path("locked.pdf"), lockedPdf()));
    // An edit callback is given, so the missing button checked below is the viewer's own choice
    // for a PDF.
    MediaViewer viewer(path("locked.pdf"), [] {});
    auto *error = qobject_cast<MediaErrorView *>(settled(viewer)->shown());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message(), "This PDF is password protected.");
    EXPECT_EQ(error->editButton(), nullptr);
}

ViewEnvironment darkEnvironment()
{
    // Starts from the settings palette and turns it dark: white ink on a window of grey 30. The
    // colour scheme and the palette's own light flag are both set so that they agree.
    ViewEnvironment env;
    env.colorScheme = ColorScheme::dark;
    env.chromePalette = ChromePalette::settings();
    env.chromePalette.isLight = false;
    env.chromePalette.ink = QColor(255, 255, 255);
    env.chromePalette.window = QColor(30, 30, 30);
    return env;
}

// Opaque pixels lighter than any part of a dark theme's scroll bar.
int lightPixels(QWidget *bar)
{
    // Draws the bar into an image without reading the screen. The fixed format makes alpha and
    // colour read the same whatever the platform's pixmaps use.
    const QImage image = bar->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 or 0. Grey 200 has lightness 200 and counts; grey 120 does
            // not, nor does a light pixel that is partly transparent.
            light += c.alpha() == 255 && c.lightness() > 160;
        }
    return light;
}

TEST_F(MediaViewerTest, ThePdfViewZoomsAndSaysWhichPageIsShown)
{
    ASSERT_TRUE(pdf(path("three.pdf"), 3));
    MediaViewer viewer(path("three.pdf"), {});
    auto *view = qobject_cast<MediaPDFView *>(settled(viewer)->shown());
    ASSERT_NE(view, nullptr);
    // The size is set before showing because the fitted zoom, from which the steps below are
    // measured, depends on the view's width.
    viewer.resize(500, 400);
    viewer.show();
    Testing::drain();
    EXPECT_EQ(view->pageText(), "Page 1 of 3");
    QLabel *indicator = nullptr;
    // The label is found by its text once and then kept, so the last check can see that this same
    // label changed.
    for (QLabel *label : view->findChildren<QLabel *>())
        if (label->text() == "Page 1 of 3")
            indicator = label;
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_TRUE(view->viewport()->geometry().contains(indicator->geometry()));

    // The zoom keys step from the fitted width and back to it.
    const double fitted = view->zoom();
    EXPECT_GT(fitted, 0.2);
    QTest::keyClick(view, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(view->zoomMode(), QPdfView::ZoomMode::Custom);
    // One step in multiplies by 1.25 and one step out by 0.8, which is its inverse, so a step each
    // way lands on the fitted zoom again.
    EXPECT_NEAR(view->zoom(), fitted * 1.25, 1e-9);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    // Back at the fitted zoom, held now: the page is as wide as it was, no wider than the view.
    EXPECT_NEAR(view->zoom(), fitted, 1e-9);
    Testing::drain();
    // A maximum of up to 2 pixels allows for rounding; a page wider than the view would give far
    // more.
    EXPECT_LE(view->horizontalScrollBar()->maximum(), 2);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(view->zoom(), fitted * 0.8, 1e-9);
    // Thirty steps multiply by about 800. Even from 0.16, the least the checks above allow here,
    // that would reach over 120, so the upper limit is certain to be hit.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(view, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view->zoom(), 4); // pages are drawn whole: the zoom stays bounded
    QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(view->zoomMode(), QPdfView::ZoomMode::FitToWidth);

    // Scrolled to the end, the last page is the one shown.
    Testing::drain();
    // The drain above lets the layout follow the return to the fitted width; before that, the
    // maximum would still belong to the pages at zoom 4. The page text is then read without
    // pumping, so it has to change as the bar moves.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    EXPECT_EQ(view->pageText(), "Page 3 of 3");
    EXPECT_EQ(indicator->text(), "Page 3 of 3");
}

// In the dark theme, no scroll bar of the media views is drawn light.
TEST_F(MediaViewerTest, ScrollBarsAreDarkInTheDarkTheme)
{
    ASSERT_TRUE(pdf(path("one.pdf"), 1));
    MediaViewer document(path("one.pdf"), {}, darkEnvironment());
    auto *pdfView = qobject_cast<MediaPDFView *>(settled(document)->shown());
    ASSERT_NE(pdfView, nullptr);
    document.resize(300, 200);
    document.show();

    // At 1600 by 1600 in a view of 300 by 200 the picture overflows both ways, so both scroll bars
    // appear once it is shown at its actual size.
    QImage picture(1600, 1600, QImage::Format_RGB32);
    picture.fill(QColor(60, 60, 60));
    MediaZoomableImage canvas({.content = {picture, {}}, .size = QSizeF(1600, 1600)}, nullptr, darkEnvironment());
    canvas.resize(300, 200);
    canvas.show();
    Testing::drain();
    canvas.toggleActualSize(); // at 100 %, larger than the view
    Testing::drain();

    const struct
    {
        const char *name;
        QScrollBar *bar;
    } bars[] = {
        {"pdf", pdfView->verticalScrollBar()},
        {"canvas vertical", canvas.verticalScrollBar()},
        {"canvas horizontal", canvas.horizontalScrollBar()},
    };
    for (const auto &b : bars) {
        SCOPED_TRACE(b.name);
        // A hidden bar would prove nothing about what the user sees, so it has to be visible
        // before its pixels are counted. The trace names the bar in a failure message.
        ASSERT_TRUE(b.bar->isVisible());
        EXPECT_EQ(lightPixels(b.bar), 0);
    }
}

// The memory the process holds, in megabytes.
double residentMegabytes()
{
    // The second field is the number of resident pages. With pages of 4096 bytes, 25600 of them
    // make 100 MB. An unreadable file gives 0.
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

// Photos decoded side by side (tabs opened one after another) are given back once closed.
TEST_F(MediaViewerTest, ClosingImageViewersGivesTheirMemoryBack)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the resident size does not fall";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    // Asked in an #if of its own, because a compiler without __has_feature could not parse the
    // call even beside a defined() check.
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the resident size does not fall";
#endif
#endif
    constexpr int photos = 8;
    {
        // Four bytes a pixel make 2400 × 1600 × 4, about 15 MB decoded. The picture has a scope of
        // its own so that it is freed before memory is first measured.
        QImage picture(2400, 1600, QImage::Format_RGB32);
        for (int i = 0; i < photos; ++i) {
            // The hues run from 0 to 280, within the range below 360 that fromHsv accepts.
            picture.fill(QColor::fromHsv(i * 40, 120, 200));
            ASSERT_TRUE(picture.save(path(QString("photo%1.jpg").arg(i)), nullptr, 90));
        }
    }
    // Once first, so what every viewer loads once (plugins, fonts) counts as before.
    {
        MediaViewer once(path("photo0.jpg"), {});
        settled(once);
    }
    Testing::drain();
    // Both limits are relative to this. From 100 MB, the eight open photos must take the process
    // above 180, and within five seconds of closing it must fall below 120.
    const double before = residentMegabytes();
    {
        // Holds the viewers together until the scope ends, so that their pictures are in memory at
        // the same time when the size is read.
        std::vector<std::unique_ptr<MediaViewer>> viewers;
        for (int i = 0; i < photos; ++i)
            viewers.push_back(std::make_unique<MediaViewer>(path(QString("photo%1.jpg").arg(i)), std::function<void()>()));
        // A photo that failed to load would hold no picture, and the memory check after it would
        // mean nothing.
        for (auto &viewer : viewers)
            ASSERT_EQ(settled(*viewer)->state(), MediaLoader::State::loaded);
        // Each holds its decoded picture of about 15 MB.
        EXPECT_GT(residentMegabytes(), before + photos * 10);
    }
    // No more than about one photo's worth stays.
    EXPECT_TRUE(Testing::pumpUntil([&] { return residentMegabytes() < before + 20; }, std::chrono::seconds(5)))
        << "before " << before << " MB, after closing " << residentMegabytes() << " MB";
}

// With a working backend the audio card shows the file and its controls.
TEST_F(MediaViewerTest, AnAudioFileShowsItsCard)
{
    if (!MediaBackend::canPlay())
        GTEST_SKIP() << "GStreamer lacks " << MediaBackend::missingElements().join(", ").toStdString();
    ASSERT_TRUE(write(path("tone.wav"), wav()));
    MediaViewer viewer(path("tone.wav"), {});
    // Audio goes straight to the player view without a loader, so the wait is for the player's
    // model or its error instead.
    auto *player = qobject_cast<MediaPlayerViewer *>(viewer.content());
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(Testing::pumpUntil([&] { return player->model() || qobject_cast<MediaErrorView *>(player->shown()); }));
    ASSERT_NE(player->model(), nullptr);
    MediaPlayerControls *controls = player->controls();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->playButton()->help(), "Play");
    EXPECT_EQ(controls->playButton()->systemImage(), "play.fill");
    EXPECT_EQ(controls->totalLabel()->text(), "0:00");
    EXPECT_EQ(controls->positionSlider()->accessibleName(), "Playback position");
    // The volume at 0 crosses the speaker out; the help still reads "Mute".
    controls->volumeSlider()->setValue(0);
    EXPECT_DOUBLE_EQ(player->model()->volume(), 0);
    EXPECT_EQ(controls->muteButton()->systemImage(), "speaker.slash.fill");
    EXPECT_EQ(controls->muteButton()->help(), "Mute");
    // Volume and mute are separate states. The icon crosses the speaker out at volume 0, but the
    // help follows the mute flag, which changes only with this click.
    controls->muteButton()->click();
    EXPECT_TRUE(player->model()->isMuted());
    EXPECT_EQ(controls->muteButton()->help(), "Unmute");
    bool named = false;
    for (QLabel *label : player->findChildren<QLabel *>())
        named = named || label->text() == "tone.wav";
    EXPECT_TRUE(named);
}

// In the child process: a video and an audio viewer with GStreamer reduced to its core; ends
// with 0 when both show the unplayable sentence.
[[noreturn]] void openPlayersThenExit(const QString &video, const QString &audio)
{
    MediaViewer videoViewer(video, {});
    MediaViewer audioViewer(audio, {});
    // Gives the sentence shown, or an empty string when there is no player or no error view in
    // time. An empty string matches neither expected sentence, so the child then ends with 3.
    const auto failure = [](MediaViewer &viewer) -> QString {
        auto *player = qobject_cast<MediaPlayerViewer *>(viewer.content());
        if (!player || !Testing::pumpUntil([&] { return qobject_cast<MediaErrorView *>(player->shown()) != nullptr; }))
            return {};
        return qobject_cast<MediaErrorView *>(player->shown())->message();
    };
    const QString videoSentence = failure(videoViewer);
    const QString audioSentence = failure(audioViewer);
    const bool ok = videoSentence == "Linux can't play this video format."
                    && audioSentence == "Linux can't play this audio format.";
    if (!ok)
        fprintf(stderr, "video: %s; audio: %s\n", qPrintable(videoSentence), qPrintable(audioSentence));
    // _exit runs no destructors, exit handlers or stream flushing, so the message is flushed by
    // hand and the teardown of the viewers cannot change the result.
    fflush(stderr);
    _exit(ok ? 0 : 3);
}

TEST_F(MediaViewerTest, WithoutGStreamersPluginsThePlayerShowsTheSentenceInsteadOfCrashing)
{
    ASSERT_TRUE(write(path("tone.wav"), wav()));
    // Sixty-four letters are no video at all; the name's ending is what makes the viewer treat it
    // as one and choose the video sentence.
    ASSERT_TRUE(write(path("clip.mp4"), QByteArray(64, 'x')));
    ASSERT_TRUE(QDir(dir.path()).mkpath("no-plugins"));
    EnvironmentScope environment;
    // Both search paths lead to an empty directory. The registry moves too, since GStreamer caches
    // there which plugins it found, and the user's own cache could bring the installed ones back.
    environment.set("GST_PLUGIN_SYSTEM_PATH_1_0", QFile::encodeName(path("no-plugins")));
    environment.set("GST_PLUGIN_PATH_1_0", QFile::encodeName(path("no-plugins")));
    environment.set("GST_REGISTRY_1_0", QFile::encodeName(path("registry.bin")));
    // A child process of its own (the test program started again), so that a crash fails this
    // test instead of ending the run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(openPlayersThenExit(path("clip.mp4"), path("tone.wav")), ::testing::ExitedWithCode(0), "");
}

} // namespace MediaViewerTests

