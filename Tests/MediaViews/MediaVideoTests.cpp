/*
 * Makes one-colour videos with GStreamer, opens them in the media player view and checks where the
 * picture and its controls sit as they move between tab, full screen and picture in picture. One
 * fixture drives a single stand-alone player; a second puts players into a console window and
 * deletes and reopens them, watching through QPointer what outlives the view. Between the two, a
 * test records Qt's multimedia debug lines to check the order in which sink and file reach the
 * pipeline. The tests skip when the backend reports missing GStreamer elements. Moves of the
 * picture are followed by a drain, so that queued events run before the final state is read.
 */
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/WindowCovers.h"
#include "Media/Views/MediaBackend.h"
#include "Media/Views/MediaErrorView.h"
#include "Media/Views/MediaPlayerViewer.h"
#include "Media/Views/MediaVideoWindow.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVBoxLayout>
#include <QVideoWidget>
#include <QWindow>
#include <gst/gst.h>
#include <gtest/gtest.h>
#include <mutex>

namespace MediaVideoTests {

using namespace std::chrono_literals;

// A video of one colour, ten pictures a second, made by GStreamer itself: false when it cannot.
bool writeVideo(const QString &path, const char *colour, int pictures = 20)
{
    // Later calls do nothing once GStreamer is initialised, so it does not matter whether Qt or an
    // earlier test got there first.
    gst_init(nullptr, nullptr);
    // The number of buffers sets the length: at ten pictures a second the default 20 give two
    // seconds, and 300 give thirty. The location is quoted so that a path with spaces stays one
    // value in the launch syntax.
    const QByteArray description = QByteArray("videotestsrc num-buffers=") + QByteArray::number(pictures)
                                   + " pattern=solid-color foreground-color=" + colour
                                   + " ! video/x-raw,width=160,height=90,framerate=10/1 ! jpegenc ! avimux ! filesink location=\""
                                   + QFile::encodeName(path) + "\"";
    GError *error = nullptr;
    // A null pipeline means the description could not be built, for example because an element is
    // not installed. The error belongs to the caller then and is freed before giving up.
    GstElement *pipeline = gst_parse_launch(description.constData(), &error);
    if (!pipeline) {
        if (error)
            g_error_free(error);
        return false;
    }
    // This only starts the work: the pictures flow on GStreamer's own threads, and the outcome is
    // read from the bus below.
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus *bus = gst_element_get_bus(pipeline);
    // Blocks until the whole file went through, an element failed or 20 seconds passed. End of
    // stream comes after the muxer has finished the file, so stopping earlier could leave an AVI
    // that does not open. A timeout gives a null message, which counts as not written.
    GstMessage *end = gst_bus_timed_pop_filtered(bus, 20 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool written = end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_EOS;
    if (end)
        gst_message_unref(end);
    gst_object_unref(bus);
    // An element has to be back in the NULL state before its last reference goes. This also closes
    // the file, so the caller can open it at once.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return written;
}

// One player in a top-level window of its own over a two-second green video. The player is the
// last member and so the first destroyed: it lets go of the file before the directory is removed.
class MediaVideoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in SetUp keeps the test body from running, so the bodies may
        // use the player and its video widget without checking them again.
        if (!MediaBackend::canPlay())
            GTEST_SKIP() << "GStreamer lacks " << MediaBackend::missingElements().join(", ").toStdString();
        // The colour is alpha, red, green, blue: ff 00 c0 00 is opaque with green at 192 and no
        // red or blue.
        ASSERT_TRUE(writeVideo(dir.filePath("green.avi"), "0xff00c000"));
        player = std::make_unique<MediaPlayerViewer>(dir.filePath("green.avi"), false);
        player->resize(480, 360);
        player->QWidget::show();
        // Opening ends either in a model or in an error view. Waiting for both lets a failed open
        // end the wait at once instead of using up the whole timeout.
        ASSERT_TRUE(Testing::pumpUntil([&] { return player->model() || qobject_cast<MediaErrorView *>(player->shown()); }));
        ASSERT_NE(player->videoWidget(), nullptr);
    }

    // The tests compare help and label texts with English words, so the language is held for as
    // long as the fixture lives.
    Testing::AppLanguageScope english{"en"};
    QTemporaryDir dir;
    std::unique_ptr<MediaPlayerViewer> player;
};

// Before Play the picture shows the video's first frame, not an empty black area.
TEST_F(MediaVideoTest, AVideoShowsItsFirstPictureBeforePlay)
{
    QVideoSink *sink = player->videoWidget()->videoSink();
    ASSERT_NE(sink, nullptr);
    // The model can be there before a picture is decoded, so the sink is polled for its first
    // valid frame. Nothing has clicked Play, which the next check confirms.
    ASSERT_TRUE(Testing::pumpUntil([&] { return sink->videoFrame().isValid(); }, 20s));
    EXPECT_FALSE(player->model()->isPlaying());
    EXPECT_EQ(player->controls()->playButton()->help(), "Play");
    const QImage frame = sink->videoFrame().toImage();
    ASSERT_FALSE(frame.isNull());
    // The written green is 192 and the red 0. The bounds of 150 and 60 leave room for what JPEG
    // and the colour conversion change.
    const QColor middle = frame.pixelColor(frame.width() / 2, frame.height() / 2);
    EXPECT_GT(middle.green(), 150) << middle.name().toStdString();
    EXPECT_LT(middle.red(), 60) << middle.name().toStdString();
}

TEST_F(MediaVideoTest, FullScreenTakesThePictureAndTheControlsAndEscapeBringsThemBack)
{
    // The same controls and video widget are looked at before, during and after: they are moved
    // between windows, not made anew.
    MediaPlayerControls *controls = player->controls();
    ASSERT_NE(controls->fullScreenButton(), nullptr);
    EXPECT_EQ(controls->fullScreenButton()->help(), "Full Screen");
    controls->fullScreenButton()->click();
    MediaVideoWindow *window = player->videoWindow();
    ASSERT_NE(window, nullptr);
    Testing::drain();
    EXPECT_EQ(window->mode(), MediaVideoWindow::Mode::fullScreen);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    // QWidget::window() climbs to the top-level ancestor, so being equal to the video window
    // proves that the picture now sits inside it.
    EXPECT_EQ(player->videoWidget()->window(), window);
    EXPECT_EQ(controls->window(), window);
    EXPECT_TRUE(player->videoWidget()->isVisible());
    EXPECT_EQ(controls->fullScreenButton()->help(), "Exit Full Screen");
    EXPECT_FALSE(controls->pictureInPictureButton()->isVisible());

    // From here on the window is asked for through the player again: Escape ends it, and the local
    // pointer must not be followed any more.
    QTest::keyClick(window, Qt::Key_Escape);
    Testing::drain();
    EXPECT_EQ(player->videoWindow(), nullptr);
    EXPECT_EQ(player->videoWidget()->window(), player.get());
    EXPECT_EQ(controls->window(), player.get());
    EXPECT_TRUE(player->videoWidget()->isVisible());
    EXPECT_TRUE(controls->isVisible());
    EXPECT_EQ(controls->fullScreenButton()->help(), "Full Screen");
}

TEST_F(MediaVideoTest, PictureInPictureKeepsPlayingInASmallWindowAboveAndClosesBackIntoTheTab)
{
    MediaPlayerControls *controls = player->controls();
    ASSERT_NE(controls->pictureInPictureButton(), nullptr);
    // Full screen and back first: the picture moves a second time.
    controls->fullScreenButton()->click();
    Testing::drain();
    controls->fullScreenButton()->click();
    Testing::drain();
    ASSERT_EQ(player->videoWindow(), nullptr);
    controls->playButton()->click();
    // A click only asks for playback; the backend reports the playing state later, so it is waited
    // for before the picture moves.
    ASSERT_TRUE(Testing::pumpUntil([&] { return player->model()->isPlaying(); }, 20s));
    controls->pictureInPictureButton()->click();
    MediaVideoWindow *window = player->videoWindow();
    ASSERT_NE(window, nullptr);
    Testing::drain();
    EXPECT_EQ(window->mode(), MediaVideoWindow::Mode::pictureInPicture);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // The native window exists only after the widget was created on the platform. The stay-on-top
    // flag is read from there, since those are the flags the platform window carries.
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_TRUE(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
    // The tab's viewer is 480 wide, so a width of at most 400 makes the window smaller than the
    // place it left.
    EXPECT_LE(window->width(), 400);
    EXPECT_EQ(player->videoWidget()->window(), window);
    EXPECT_TRUE(player->videoWidget()->isVisible());
    // The controls stay in the tab, which says where the picture went.
    EXPECT_EQ(controls->window(), player.get());
    // The label has to be visible as well as present, because one that is hidden would tell the
    // user nothing.
    bool said = false;
    for (QLabel *label : player->findChildren<QLabel *>())
        said = said || (label->isVisible() && label->text() == "Playing in Picture in Picture");
    EXPECT_TRUE(said);

    // The console shows something else: it goes on playing.
    player->hide();
    Testing::drain();
    EXPECT_TRUE(player->model()->isPlaying());
    player->QWidget::show();

    ASSERT_NE(window->backButton(), nullptr);
    static_cast<QAbstractButton *>(window->backButton())->click();
    Testing::drain();
    EXPECT_EQ(player->videoWindow(), nullptr);
    EXPECT_EQ(player->videoWidget()->window(), player.get());
    EXPECT_TRUE(player->videoWidget()->isVisible());
}

// What Qt's GStreamer player says it does with its pipeline, caught while a file opens.
namespace {
// Qt calls a message handler on whichever thread logs, and the multimedia code uses several, so
// the list is touched only under this lock.
std::mutex pipelineSaidLock;
QStringList pipelineSaid;
QtMessageHandler pipelineSaidBefore = nullptr;

// Keeps the lines of two multimedia categories in the order they arrive, which the test below
// depends on, and swallows them. Other lines go on to the handler that was installed before,
// outside the lock. A null category is read as an empty one.
void catchPipelineSaid(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    if (category == "qt.multimedia.player" || category == "qt.multimedia.videooutput") {
        const std::lock_guard lock(pipelineSaidLock);
        pipelineSaid << category + ' ' + message;
        return;
    }
    if (pipelineSaidBefore)
        pipelineSaidBefore(type, context, message);
}
} // namespace

// The picture's sink is in the pipeline before the file is: swapped in while the file prerolls,
// GStreamer may push into an unlinked pad, and the video fails or its picture stops at random.
TEST(MediaVideoOpeningTest, TheFileLoadsStraightIntoThePicturesSink)
{
    if (!MediaBackend::canPlay())
        GTEST_SKIP() << "GStreamer lacks " << MediaBackend::missingElements().join(", ").toStdString();
    Testing::AppLanguageScope english{"en"};
    QTemporaryDir dir;
    ASSERT_TRUE(writeVideo(dir.filePath("green.avi"), "0xff00c000"));
    // Debug lines of Qt's own categories are off by default. Without these rules the handler would
    // catch none of them and the search for the loading line would find nothing.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.player.debug=true\nqt.multimedia.videooutput.debug=true"));
    {
        const std::lock_guard lock(pipelineSaidLock);
        pipelineSaid.clear();
    }
    pipelineSaidBefore = qInstallMessageHandler(catchPipelineSaid);
    QStringList said;
    {
        // The lines are copied while the viewer still lives, so what its teardown logs does not
        // count. The lock is declared after the viewer and so released before the viewer is
        // destroyed; held any longer, a line logged during that teardown would wait for it
        // forever.
        MediaPlayerViewer viewer(dir.filePath("green.avi"), false);
        viewer.resize(480, 360);
        viewer.QWidget::show();
        // A valid frame means that opening and preroll are over, so a sink swapped during either
        // has been logged by now.
        EXPECT_TRUE(Testing::pumpUntil([&] { return viewer.videoWidget() && viewer.videoWidget()->videoSink()->videoFrame().isValid(); }, 20s));
        const std::lock_guard lock(pipelineSaidLock);
        said = pipelineSaid;
    }
    qInstallMessageHandler(pipelineSaidBefore);
    QLoggingCategory::setFilterRules(QString());

    // Both words and path are needed, so that the line found is the loading of this file.
    const auto loading = std::find_if(said.begin(), said.end(), [&](const QString &line) {
        return line.contains("setting location") && line.contains(dir.filePath("green.avi"));
    });
    ASSERT_NE(loading, said.end()) << said.join('\n').toStdString();
    // Searches from the loading line to the end. A sink change logged before the location passes;
    // the same line after it fails the test.
    EXPECT_EQ(std::find_if(loading, said.end(), [](const QString &line) { return line.contains("sinkChanged"); }), said.end())
        << said.join('\n').toStdString();
}

// Players in the console's window, as its editor tabs hold them: a view goes when its tab is
// switched away from or closed, and a new one is made when the file is shown again.
class MediaKeptPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MediaBackend::canPlay())
            GTEST_SKIP() << "GStreamer lacks " << MediaBackend::missingElements().join(", ").toStdString();
        // Thirty seconds: it is still playing when it is looked at again.
        ASSERT_TRUE(writeVideo(dir.filePath("long.avi"), "0xff00c000", 300));
        // The console owns this layout, and widgets added to it become the console's children.
        // That is why a picture in its tab reports the console as its window.
        column = new QVBoxLayout(&console);
        console.resize(480, 360);
        console.show();
    }

    MediaPlayerViewer *open(const QString &name)
    {
        // The console owns the viewer once it is added. A test deletes it to close its tab; one
        // left over goes with the console. The checks are EXPECTs because a fatal ASSERT cannot be
        // used in a function that returns a value, so callers test what they need.
        auto *viewer = new MediaPlayerViewer(dir.filePath(name), false);
        column->addWidget(viewer);
        EXPECT_TRUE(Testing::pumpUntil([&] { return viewer->model() || qobject_cast<MediaErrorView *>(viewer->shown()); }));
        EXPECT_NE(viewer->videoWidget(), nullptr);
        return viewer;
    }

    // Plays it and moves the picture into picture in picture.
    MediaVideoWindow *playSmall(MediaPlayerViewer *viewer)
    {
        viewer->controls()->playButton()->click();
        EXPECT_TRUE(Testing::pumpUntil([&] { return viewer->model()->isPlaying(); }, 20s));
        viewer->controls()->pictureInPictureButton()->click();
        Testing::drain();
        // Null when no window opened; the tests that use it assert on that.
        return viewer->videoWindow();
    }

    Testing::AppLanguageScope english{"en"};
    QTemporaryDir dir;
    // Declared after the directory and so destroyed before it: the viewers inside close their
    // files first.
    QWidget console;
    QVBoxLayout *column = nullptr;
};

// The picture is a native window of its own, which the window system draws over every widget of
// the console's window: a dialog or toast laid over it hides it until it goes, while the picture
// keeps its place in the tab; in a window of its own the picture is not under the cover.
TEST_F(MediaKeptPictureTest, ACoverOverTheConsoleHidesThePictureUnderItUntilItGoes)
{
    MediaPlayerViewer *viewer = open("long.avi");
    QWidget *picture = nullptr;
    // The class of Qt's window container is private, so the child is recognised by its class name
    // instead of by a cast.
    for (QWidget *child : viewer->videoWidget()->findChildren<QWidget *>())
        if (child->inherits("QWindowContainer"))
            picture = child;
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->isVisible());
    // A child of the console as large as the console itself, so it covers the picture wherever
    // that lies. It is hidden when marked, which makes the later show a real change.
    auto *dialog = new QWidget(&console);
    dialog->setGeometry(console.rect());
    dialog->hide();
    WindowCovers::mark(dialog);

    dialog->show();
    dialog->raise();
    // No events are pumped since the dialog was shown, so the picture has to be hidden during that
    // call, not some time later.
    EXPECT_FALSE(picture->isVisible());
    EXPECT_TRUE(viewer->videoWidget()->isVisible()) << "its place in the tab stays";

    viewer->controls()->fullScreenButton()->click();
    ASSERT_NE(viewer->videoWindow(), nullptr);
    Testing::drain();
    EXPECT_TRUE(picture->isVisible()) << "full screen, it lies over the console";
    QTest::keyClick(viewer->videoWindow(), Qt::Key_Escape);
    Testing::drain();
    EXPECT_EQ(viewer->videoWidget()->window(), &console);
    EXPECT_FALSE(picture->isVisible()) << "back under the cover";

    dialog->hide();
    EXPECT_TRUE(picture->isVisible());
    delete dialog;
}

TEST_F(MediaKeptPictureTest, PictureInPicturePlaysOnWithoutItsTabAndTheNextViewOfTheFileTakesItBack)
{
    MediaPlayerViewer *viewer = open("long.avi");
    ASSERT_NE(viewer->videoWidget(), nullptr);
    // A QPointer turns null when its object is deleted, which lets the test tell what survived the
    // view. Window and player are fetched now because the viewer that hands them out is about to
    // go.
    const QPointer<MediaVideoWindow> window = playSmall(viewer);
    ASSERT_NE(window, nullptr);
    const QPointer<QMediaPlayer> player = viewer->model()->player();
    // Used after the viewer is deleted: the sink belongs to the video widget, which sits in the
    // small window by then.
    QVideoSink *sink = viewer->videoWidget()->videoSink();
    ASSERT_NE(sink, nullptr);

    delete viewer;
    Testing::drain();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState);
    // It plays on, and its pictures still reach the window. Far enough past 0.3 s that the
    // model's own time, which follows the player's a little behind, is past it too.
    const qint64 position = player->position();
    // With the position at 100 ms it waits for more than 700, with 900 for more than 1200: at
    // least 300 ms of progress in either case.
    ASSERT_TRUE(Testing::pumpUntil([&] { return player && player->position() > std::max<qint64>(position + 300, 700); }, 20s));
    const qint64 shown = sink->videoFrame().startTime();
    // A position that moves does not prove that pictures arrive, so the frame's own start time has
    // to grow as well.
    ASSERT_TRUE(Testing::pumpUntil([&] { return sink->videoFrame().startTime() > shown; }, 20s));

    // Another file's view takes nothing.
    ASSERT_TRUE(writeVideo(dir.filePath("other.avi"), "0xff0000c0"));
    MediaPlayerViewer *other = open("other.avi");
    EXPECT_EQ(other->videoWindow(), nullptr);
    EXPECT_NE(other->model()->player(), player.data());
    delete other;

    MediaPlayerViewer *again = open("long.avi");
    ASSERT_NE(again->model(), nullptr);
    // The same window and player objects, not equal new ones: the new view takes over what was
    // left playing.
    EXPECT_EQ(again->videoWindow(), window.data());
    EXPECT_EQ(again->model()->player(), player.data());
    EXPECT_TRUE(again->model()->isPlaying());
    // Where it had got to, not from the start.
    EXPECT_GT(again->model()->time(), 0.3);
    EXPECT_EQ(again->videoWidget()->window(), window.data());
    EXPECT_EQ(again->controls()->pictureInPictureButton()->help(), "Back to the Tab");
    bool said = false;
    for (QLabel *label : again->findChildren<QLabel *>())
        said = said || (label->isVisible() && label->text() == "Playing in Picture in Picture");
    EXPECT_TRUE(said);

    static_cast<QAbstractButton *>(window->backButton())->click();
    Testing::drain();
    // A null QPointer shows that the window was destroyed and not just hidden, while the playing
    // goes on in the tab.
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(again->videoWindow(), nullptr);
    EXPECT_EQ(again->videoWidget()->window(), &console);
    EXPECT_TRUE(again->videoWidget()->isVisible());
    EXPECT_TRUE(again->model()->isPlaying());
    EXPECT_EQ(again->controls()->pictureInPictureButton()->help(), "Picture in Picture");
}

TEST_F(MediaKeptPictureTest, ClosingPictureInPictureWithoutItsTabEndsThePlaying)
{
    MediaPlayerViewer *viewer = open("long.avi");
    ASSERT_NE(viewer->videoWidget(), nullptr);
    const QPointer<MediaVideoWindow> window = playSmall(viewer);
    ASSERT_NE(window, nullptr);
    const QPointer<QMediaPlayer> player = viewer->model()->player();
    // With the view gone, just the small window still shows this player, so closing the window has
    // to end both.
    delete viewer;
    Testing::drain();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(player, nullptr);

    static_cast<QAbstractButton *>(window->backButton())->click();
    Testing::drain();
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(player, nullptr);
    // The file shown again starts afresh, in its tab.
    MediaPlayerViewer *again = open("long.avi");
    ASSERT_NE(again->model(), nullptr);
    EXPECT_EQ(again->videoWindow(), nullptr);
    EXPECT_FALSE(again->model()->isPlaying());
    EXPECT_EQ(again->videoWidget()->window(), &console);
}

TEST_F(MediaKeptPictureTest, FullScreenEndsWithItsTab)
{
    MediaPlayerViewer *viewer = open("long.avi");
    ASSERT_NE(viewer->controls(), nullptr);
    viewer->controls()->fullScreenButton()->click();
    Testing::drain();
    // Full screen differs from picture in picture here: with its view deleted, neither the window
    // nor the player may remain.
    const QPointer<MediaVideoWindow> window = viewer->videoWindow();
    ASSERT_NE(window, nullptr);
    const QPointer<QMediaPlayer> player = viewer->model()->player();
    delete viewer;
    Testing::drain();
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(player, nullptr);
}

} // namespace MediaVideoTests
