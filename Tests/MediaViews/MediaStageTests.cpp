/*
 * Checks the zoom arithmetic on its own, then the two widgets that use it: the stage, with its
 * playback, buttons and read-outs, and the zoomable canvas inside it. Playback runs on a manual
 * clock that moves only when a test advances it, so frame changes are exact to the millisecond and
 * need no real waiting. Layout and read-outs do pass through the event loop, so tests drain it
 * after showing, resizing or clicking before they read such values. The canvas tests work in a 400
 * × 300 view, from which their expected scales and origins are derived.
 */
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "Media/MediaZoomRules.h"
#include "Media/Views/MediaImageStage.h"
#include "Media/Views/MediaZoomableImage.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Render.h"
#include "TestSupport/Testing.h"

#include <QCursor>
#include <QLabel>
#include <QSvgRenderer>
#include <QTest>
#include <gtest/gtest.h>

namespace MediaStageTests {

using namespace std::chrono_literals;
using namespace MediaZoomRules;

// Builds one plain frame per delay, so the list sets the frame count and {0} gives a still image.
// Hues step by 40 degrees, which keeps up to nine frames different in colour. The facts text is
// fixed and does not follow the size argument.
MediaImage animation(const QList<double> &delays, QSize size = {10, 10})
{
    MediaImage image;
    for (int i = 0; i < delays.size(); ++i) {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(QColor::fromHsv(i * 40 % 360, 200, 200));
        image.frames.append({frame, {}});
    }
    image.delays = delays;
    image.size = QSizeF(size);
    image.info = "10 × 10 · GIF";
    return image;
}

// Palette and colour scheme are set to agree, with ink and window given fixed colours so that they
// don't depend on the settings palette.
ViewEnvironment environment(bool light, bool reduceMotion = false)
{
    ViewEnvironment env;
    env.colorScheme = light ? ColorScheme::light : ColorScheme::dark;
    env.chromePalette = ChromePalette::settings();
    env.chromePalette.isLight = light;
    env.chromePalette.ink = light ? QColor(0, 0, 0) : QColor(255, 255, 255);
    env.chromePalette.window = light ? QColor(250, 250, 250) : QColor(30, 30, 30);
    env.accessibilityReduceMotion = reduceMotion;
    return env;
}

TEST(MediaZoomRules, FitClampPercentAndCentring)
{
    // The scale is the smaller of the two ratios: 400 / 100 = 4 and 300 / 100 = 3 give 3. Without
    // permission to enlarge it is capped at 1.
    EXPECT_DOUBLE_EQ(fitScale({100, 100}, {400, 300}, false), 1);
    EXPECT_DOUBLE_EQ(fitScale({100, 100}, {400, 300}, true), 3);
    EXPECT_DOUBLE_EQ(fitScale({800, 100}, {400, 300}, false), 0.5);
    // An empty image or an empty view gives 1, which avoids dividing by zero before a layout
    // exists.
    EXPECT_DOUBLE_EQ(fitScale({0, 100}, {400, 300}, true), 1);
    EXPECT_DOUBLE_EQ(fitScale({100, 100}, {0, 300}, true), 1);
    // One step past either end lands on the bound: 80 becomes 64 and 0.008 becomes 0.01.
    EXPECT_DOUBLE_EQ(clamped(64 * 1.25), 64);
    EXPECT_DOUBLE_EQ(clamped(0.01 * 0.8), 0.01);
    EXPECT_EQ(percent(64), 6400);
    EXPECT_EQ(percent(0.01), 1);
    EXPECT_EQ(percent(0.125), 13); // halves away from zero
    EXPECT_EQ(percent(0.124), 12);
    // Actual size has a small tolerance, so a scale that is off by rounding still counts as 100 %.
    EXPECT_TRUE(isActualSize(1.0009));
    EXPECT_FALSE(isActualSize(1.002));
    // Smaller than the visible area: centred (negative corner); larger: kept inside.
    EXPECT_EQ(constrainedOrigin({50, 50}, {400, 300}, {100, 100}), QPointF(-150, -100));
    // Each axis is limited by itself. The lowest origin is 0 and the highest is 1000 - 100 = 900,
    // so -20 rises to 0, 950 drops to 900, and values within the range stay.
    EXPECT_EQ(constrainedOrigin({-20, 900}, {100, 100}, {1000, 1000}), QPointF(0, 900));
    EXPECT_EQ(constrainedOrigin({950, 5}, {100, 100}, {1000, 1000}), QPointF(900, 5));
    // The limit is exclusive: smoothing stops at exactly 2.
    EXPECT_TRUE(smooths(1.99));
    EXPECT_FALSE(smooths(2));
}

TEST(MediaZoomRules, CheckerSquaresStayEightPointsOnScreen)
{
    for (const double m : {0.5, 1.0, 3.0}) {
        SCOPED_TRACE(m);
        // The area is 64 / m wide in canvas units, which is 64 points on screen at each zoom, so
        // the same squares are expected for all three scales.
        const QList<QRectF> squares = checkerSquares(QRectF(0, 0, 64 / m, 64 / m), m);
        ASSERT_FALSE(squares.isEmpty());
        for (const QRectF &square : squares) {
            EXPECT_DOUBLE_EQ(square.width() * m, 8);
            // Rounding recovers whole row and column numbers from positions that went through a
            // division by m. Only squares with an even sum are returned; the others are left to
            // the background.
            const int row = int(std::lround(square.y() * m / 8)), column = int(std::lround(square.x() * m / 8));
            EXPECT_EQ((row + column) % 2, 0);
        }
        // Rows and columns 0…8 inclusive: 41 of 81 squares are even.
        EXPECT_EQ(squares.size(), 41);
    }
}

class MediaStage : public ::testing::Test
{
protected:
    Testing::AppLanguageScope english{"en"};
    // Belongs to the fixture, so it outlives the stages that the tests hold as locals and that
    // keep timers on it.
    Async::ManualClock clock;

    // Returns a stage that is already shown and laid out. Without an edit action it has no edit
    // button, and by default it uses the dark palette with motion allowed.
    std::unique_ptr<MediaImageStage> shown(MediaImage image, std::function<void()> edit = {},
                                           const ViewEnvironment &env = environment(false))
    {
        // Puts the pointer in a fixed place, since hover states would otherwise depend on where it
        // happened to rest.
        QCursor::setPos(1000, 1000);
        auto stage = std::make_unique<MediaImageStage>(std::move(image), std::move(edit), env, clock);
        stage->resize(400, 326);
        stage->show();
        Testing::drain();
        return stage;
    }
};

TEST_F(MediaStage, AnimationsPlayEachFrameForItsDelayAndLoop)
{
    auto stage = shown(animation({0.1, 0.5, 1.0}));
    ASSERT_TRUE(stage->playing());
    ASSERT_NE(stage->playButton(), nullptr);
    EXPECT_EQ(stage->playButton()->help(), "Pause Animation");
    EXPECT_EQ(stage->playButton()->systemImage(), "pause.fill");
    // The steps add up and stop 1 ms before each change and then on it: frames change at 100, 600
    // and 1600 ms, where the last wraps round to frame 0. A further 100 ms leads to frame 1 again,
    // so the loop keeps the delays.
    const struct
    {
        int advance;
        int frame;
    } steps[] = {{99, 0}, {1, 1}, {499, 1}, {1, 2}, {999, 2}, {1, 0}, {100, 1}};
    for (const auto &step : steps) {
        clock.advance(std::chrono::milliseconds(step.advance));
        EXPECT_EQ(stage->frame(), step.frame) << "after " << step.advance;
    }
    // The steps end on frame 1. Equal cache keys show that the canvas holds that very picture, and
    // not only that the stage's counter moved.
    EXPECT_EQ(stage->canvas()->canvas()->content->raster.cacheKey(), stage->image().frames[1].raster.cacheKey());
}

TEST_F(MediaStage, PausingKeepsTheFrameAndResumingWaitsItsWholeDelay)
{
    auto stage = shown(animation({0.1, 0.1, 0.1, 0.3, 0.1}));
    // Three delays of 0.1 s end exactly at 300 ms, so the pause falls on frame 3, the one with the
    // longer delay of 0.3 s.
    clock.advance(300ms);
    ASSERT_EQ(stage->frame(), 3);
    stage->playButton()->click();
    EXPECT_FALSE(stage->playing());
    EXPECT_EQ(stage->playButton()->help(), "Play Animation");
    EXPECT_EQ(stage->playButton()->systemImage(), "play.fill");
    // Time spent paused counts for nothing: after these five seconds the frame still needs its
    // full 300 ms, checked as 299 and then 1.
    clock.advance(5000ms);
    EXPECT_EQ(stage->frame(), 3);
    stage->playButton()->click();
    clock.advance(299ms);
    EXPECT_EQ(stage->frame(), 3);
    clock.advance(1ms);
    EXPECT_EQ(stage->frame(), 4);
}

TEST_F(MediaStage, ReduceMotionStartsPausedAndHidingStopsPlayback)
{
    auto stage = shown(animation({0.1, 0.1}), {}, environment(false, true));
    EXPECT_FALSE(stage->playing());
    clock.advance(1000ms);
    EXPECT_EQ(stage->frame(), 0);
    // Reduced motion only decides how the stage starts; the button still plays the animation on
    // request.
    stage->playButton()->click();
    clock.advance(100ms);
    EXPECT_EQ(stage->frame(), 1);
    stage->hide();
    clock.advance(1000ms);
    EXPECT_EQ(stage->frame(), 1);
    // A hidden stage must leave no timer behind, or it would go on waking up unseen.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(MediaStage, AStillImageHasNoPlayButtonAndNoTimer)
{
    // A single frame means there is nothing to play, so the button is absent rather than disabled.
    // Code that uses playButton() has to allow for null, and the same goes for editButton() when
    // no action is given.
    auto stage = shown(animation({0}));
    EXPECT_EQ(stage->playButton(), nullptr);
    EXPECT_FALSE(stage->playing());
    EXPECT_EQ(clock.pendingCount(), 0);
    EXPECT_EQ(stage->editButton(), nullptr);
}

TEST_F(MediaStage, EditAsTextIsOfferedWhereTheViewerGivesIt)
{
    int edits = 0;
    auto stage = shown(animation({0}), [&] { ++edits; });
    ASSERT_NE(stage->editButton(), nullptr);
    EXPECT_EQ(stage->editButton()->text(), "Edit as Text");
    stage->editButton()->click();
    EXPECT_EQ(edits, 1);
}

TEST_F(MediaStage, TheReadOutFollowsTheZoomButtons)
{
    MediaImage big = animation({0}, {2000, 1000});
    auto stage = shown(big);
    // Fitted into the canvas first (less than 100 %).
    Testing::pumpUntil([&] { return stage->zoom()->percent() != 100; });
    // Read from the stage instead of written down, because it depends on how much room the
    // controls leave for the canvas.
    const int fitted = stage->zoom()->percent();
    EXPECT_LT(fitted, 100);
    EXPECT_EQ(stage->percentLabel()->text(), QString::number(fitted) + "%");

    stage->actualSizeButton()->click();
    Testing::drain();
    EXPECT_EQ(stage->percentLabel()->text(), "100%");
    // The accessible text spells out the unit, where the visible label has only the sign.
    EXPECT_EQ(stage->percentLabel()->accessibleDescription(), "100 percent");
    stage->zoomInButton()->click();
    Testing::drain();
    EXPECT_EQ(stage->percentLabel()->text(), "125%");
    // Two steps down undo the step up and go one further: 125 to 100 to 80, as the factors 1.25
    // and 0.8 cancel out.
    stage->zoomOutButton()->click();
    stage->zoomOutButton()->click();
    Testing::drain();
    EXPECT_EQ(stage->percentLabel()->text(), "80%");
    stage->fitButton()->click();
    Testing::drain();
    EXPECT_EQ(stage->zoom()->percent(), fitted);
    // Actual size at 100 % goes back to fit.
    stage->actualSizeButton()->click();
    stage->actualSizeButton()->click();
    Testing::drain();
    EXPECT_EQ(stage->zoom()->percent(), fitted);
}

TEST_F(MediaStage, ALongFactsLineNeverPushesTheZoomControlsOut)
{
    MediaImage image = animation({0});
    // Far too long for a stage 400 points wide, with a marker at the end to show which part
    // survives.
    image.info = QString("a").repeated(400) + "END";
    auto stage = shown(image);
    EXPECT_LE(stage->fitButton()->geometry().right(), stage->width());
    // The ellipsis is present and the last characters are kept, so the text is not cut at its end.
    // The label gives way, and the fit button stays within the stage.
    EXPECT_TRUE(stage->factsLabel()->text().contains(QChar(0x2026)));
    EXPECT_TRUE(stage->factsLabel()->text().endsWith("END"));
}

class MediaCanvas : public ::testing::Test
{
protected:
    // Without an image, a plain red one of the given size is made. The view is returned after
    // layout, so its first fit has already happened.
    std::unique_ptr<MediaZoomableImage> canvas(QSizeF size, bool upscales, QImage image = {})
    {
        QCursor::setPos(1000, 1000);
        if (image.isNull()) {
            image = QImage(size.toSize(), QImage::Format_RGB32);
            image.fill(Qt::red);
        }
        auto view = std::make_unique<MediaZoomableImage>(
            MediaZoomableImage::Value{.content = {image, {}}, .size = size, .checker = false, .upscales = upscales, .label = "Image"},
            &proxy);
        view->resize(400, 300);
        view->show();
        Testing::drain();
        return view;
    }
    // The views get its address, so it has to outlive them. As a fixture member it does.
    MediaZoomProxy proxy;
};

TEST_F(MediaCanvas, ASmallImageFitsAtActualSizeCentredUnlessItMayBeEnlarged)
{
    // A 100 × 100 image in 400 × 300 leaves an origin of (100 - 400) / 2 = -150 and (100 - 300) /
    // 2 = -100. Negative values are the margins around it.
    auto view = canvas({100, 100}, false);
    EXPECT_DOUBLE_EQ(view->magnification(), 1);
    EXPECT_EQ(view->visibleRect().topLeft(), QPointF(-150, -100));
    // A drag leaves it centred.
    view->pan({40, 30});
    EXPECT_EQ(view->visibleRect().topLeft(), QPointF(-150, -100));
    auto enlarged = canvas({100, 100}, true);
    EXPECT_DOUBLE_EQ(enlarged->magnification(), 3);
    Testing::drain();
    // Both views report to the same proxy, and the one shown last has set it: min(4, 3) = 3, so
    // 300 %.
    EXPECT_EQ(proxy.percent(), 300);
}

TEST_F(MediaCanvas, ZoomKeysActWithCtrlOnlyAndStopAtTheBounds)
{
    auto view = canvas({100, 100}, false);
    view->canvas()->setFocus();
    // The rows build on each other: 1 × 1.25 × 1.25 = 1.5625, then × 0.8 = 1.25. The next three
    // must change nothing, and Ctrl+0 returns to the fit, which is 1 for this image.
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        double magnification;
    } keys[] = {
        {Qt::Key_Equal, Qt::ControlModifier, 1.25},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1.5625},
        {Qt::Key_Minus, Qt::ControlModifier, 1.25},
        {Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier, 1.25}, // passed on
        {Qt::Key_Equal, Qt::NoModifier, 1.25},
        {Qt::Key_Equal, Qt::ControlModifier | Qt::KeypadModifier, 1.25},
        {Qt::Key_0, Qt::ControlModifier, 1},
    };
    for (const auto &k : keys) {
        QTest::keyClick(view->canvas(), Qt::Key(k.key), k.modifiers);
        EXPECT_DOUBLE_EQ(view->magnification(), k.magnification) << k.key << " " << int(k.modifiers);
    }
    EXPECT_TRUE(view->fits());
    // From 1, steps of 1.25 pass 64 at the 19th, so the remaining ones press against the bound.
    // Going down takes about 40 steps from 64 to 0.01, and 80 are made. No step may overshoot or
    // drift.
    for (int i = 0; i < 40; ++i)
        view->zoomBy(zoomInFactor);
    EXPECT_DOUBLE_EQ(view->magnification(), 64);
    for (int i = 0; i < 80; ++i)
        view->zoomBy(zoomOutFactor);
    EXPECT_DOUBLE_EQ(view->magnification(), 0.01);
    EXPECT_FALSE(view->fits());
}

TEST_F(MediaCanvas, DoubleClickTogglesActualSizeAtThePoint)
{
    auto view = canvas({2000, 2000}, false);
    // The fit is min(400 / 2000, 300 / 2000) = 0.15. The image is then 300 points wide, which
    // leaves a margin of 50 on the left and none above.
    EXPECT_DOUBLE_EQ(view->magnification(), 0.15);
    // At (100, 50) on screen: canvas point ((100 - 50) / 0.15, 50 / 0.15), centred after the zoom.
    QTest::mouseDClick(view->canvas(), Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_DOUBLE_EQ(view->magnification(), 1);
    const QPointF target((100 - 50) / 0.15, 50 / 0.15);
    // The clicked point is about (333, 333) in the image. Its centred view starts near (133, 183),
    // inside the limits, so no edge shifts it. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(view->visibleRect().center().x(), target.x(), 1);
    EXPECT_NEAR(view->visibleRect().center().y(), target.y(), 1);
    QTest::mouseDClick(view->canvas(), Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_DOUBLE_EQ(view->magnification(), 0.15);
    EXPECT_TRUE(view->fits());
}

TEST_F(MediaCanvas, ResizingKeepsTheFitOnlyWhileItFits)
{
    auto view = canvas({800, 600}, false);
    EXPECT_DOUBLE_EQ(view->magnification(), 0.5);
    view->resize(200, 150);
    Testing::drain();
    EXPECT_DOUBLE_EQ(view->magnification(), 0.25);
    // Zooming by hand ends the fit. The later resize to 400 × 300 would fit at 0.5, but the chosen
    // 0.25 × 1.25 = 0.3125 has to stay.
    view->zoomBy(zoomInFactor);
    view->resize(400, 300);
    Testing::drain();
    EXPECT_DOUBLE_EQ(view->magnification(), 0.3125);
}

// Enlarged bitmaps stay sharp from 200 % on and are smoothed below.
TEST_F(MediaCanvas, PixelsAreSharpFromTwiceTheSize)
{
    // One black and one white pixel: a grey column on screen can then only come from blending the
    // two.
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    auto view = canvas({2, 1}, false, image);
    // The greys drawn across the image's row: none where every pixel is a sharp block.
    const auto greys = [&](double m) {
        view->apply(m, QPointF(1, 0.5));
        const QImage shot = view->canvas()->grab().toImage();
        // The visible area starts left of the image, so its negative left edge times the scale is
        // the image's position on screen. At 2.5 that is 197.5.
        const double left = -view->visibleRect().left() * m;
        int count = 0;
        // Only columns that lie wholly within the image are counted. At 2.5 it covers 197.5 to
        // 202.5, so columns 198 to 201 are read and the half-covered edges are left out.
        for (int x = int(std::ceil(left)); x < int(std::floor(left + 2 * m)); ++x) {
            const int red = Render::at(shot, QPointF(x + 0.5, shot.height() / 2.0)).red();
            // The margins of 8 at both ends let nearly black and nearly white pass as sharp.
            count += red > 8 && red < 247;
        }
        return count;
    };
    EXPECT_EQ(greys(2.5), 0);
    EXPECT_EQ(greys(7.3), 0);
    EXPECT_GT(greys(1.5), 0);
    EXPECT_GT(greys(1.99), 0);
}

TEST_F(MediaCanvas, TheCheckerUsesTheInkTwiceAsStrongOnALightPalette)
{
    ChromePalette palette = ChromePalette::settings();
    palette.ink = Qt::black;
    palette.isLight = true;
    const auto [lightFirst, lightSecond] = MediaZoomableImage::checkerColours(palette);
    // A light palette multiplies both strengths by 1.8: 0.045 becomes 0.081 and 0.05 becomes 0.09.
    // A dark one uses them as they are.
    EXPECT_NEAR(lightFirst.alphaF(), 0.045 * 1.8, 0.005);
    EXPECT_NEAR(lightSecond.alphaF(), 0.05 * 1.8, 0.005);
    palette.isLight = false;
    const auto [darkFirst, darkSecond] = MediaZoomableImage::checkerColours(palette);
    EXPECT_NEAR(darkFirst.alphaF(), 0.045, 0.005);
    EXPECT_NEAR(darkSecond.alphaF(), 0.05, 0.005);
}

} // namespace MediaStageTests
