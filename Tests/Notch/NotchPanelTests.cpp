#include "Notch/Views/NotchFleet.h"
#include "Notch/Views/NotchPanel.h"
#include "Notch/Views/NotchRootView.h"
#include "Notch/Views/NotchScreen.h"
#include "Notch/Views/QtNotchDesktop.h"
#include "NotchTesting.h"
#include "Platform/Gui/X11Panel.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "TestSupport/Render.h"

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace NotchPanelTests {

using namespace NotchTesting;
using NotchTesting::FakeScreen;

// Real windows on the offscreen platform: one notch on the screen, at its right edge, drawn
// where clicks are taken and see-through elsewhere.
TEST(NotchPanel, TheFleetPutsARealWindowOnTheScreen)
{
    ManualAnimationDriver animation;
    QtNotchDesktop desktop;
    NotchFleet fleet(desktop, metrics(), NotchScreenScope::allDisplays, NotchEdge::right);
    fleet.setSnapshots({reading(QStringLiteral("claude"), {0.3, 0.8}), reading(QStringLiteral("codex"))});
    fleet.show();
    ASSERT_EQ(fleet.controllers().size(), size_t(QGuiApplication::screens().size()));
    NotchWindowController &controller = *fleet.controllers().begin()->second;
    auto *panel = dynamic_cast<NotchPanel *>(controller.panel());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_FALSE(X11Panel::isAvailable()); // the input shape waits for X11; nothing breaks without it

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(panel->geometry().right(), screen.right());
    EXPECT_EQ(panel->rootView()->size(), panel->size());
    EXPECT_EQ(panel->inputRegion(), controller.interactiveRects());

    controller.setExpanded(true);
    controller.updateInteractiveRects();
    animation.run(2000); // the unfold, to its end
    const QImage shot = panel->grab().toImage();
    const QPointF inside = controller.notchRect().center();
    EXPECT_GT(qAlpha(shot.pixel(inside.toPoint())), 200);
    EXPECT_EQ(qAlpha(shot.pixel(2, 2)), 0);

    fleet.apply(NotchVisibility::hidden);
    EXPECT_FALSE(panel->isVisible());
    fleet.stop();
    EXPECT_TRUE(fleet.controllers().empty());
}

namespace {
// What the window was cut to each time its notch was painted, beside what that frame paints.
class FrameRecorder final : public QObject
{
public:
    explicit FrameRecorder(NotchPanel &panel) : m_panel(panel) { panel.rootView()->installEventFilter(this); }
    struct Frame
    {
        QRegion cut;
        QRegion painted;
    };
    std::vector<Frame> frames;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            frames.push_back({m_panel.mask(), m_panel.rootView()->presentedLook().paintedRegion()});
        return false;
    }

private:
    NotchPanel &m_panel;
};
}

// Without a compositor each frame cuts the window to what it paints before it is painted: the
// silhouette as it unfolds, never a rectangle it does not paint. At rest nothing is cut anew.
TEST(NotchPanel, EveryFrameIsCutToWhatItPaints)
{
    ManualAnimationDriver clock;
    auto model = NotchTesting::model();
    model->edge.set(NotchEdge::right);
    model->adopt(FakeScreen({0, 0, 1512, 982}));
    model->updateSnapshots({reading(QStringLiteral("claude"), {0.3, 0.8}), reading(QStringLiteral("codex"))});
    QCursor::setPos(5000, 5000);
    NotchPanel panel(*model, QRectF(QPointF(200, 0), model->panelSize(2)), {});
    EXPECT_FALSE(panel.cutsToPainting()); // no X11 here
    panel.setCutsToPainting(true);
    panel.orderFront();
    QCoreApplication::processEvents();
    FrameRecorder recorder(panel);

    model->isExpanded.set(true);
    clock.step(0);
    for (int frame = 0; frame < 40; ++frame)
        clock.step(16);
    ASSERT_GT(recorder.frames.size(), 10u);
    const auto uncut = std::count_if(recorder.frames.begin(), recorder.frames.end(),
                                     [](const FrameRecorder::Frame &frame) { return frame.cut != frame.painted; });
    EXPECT_EQ(uncut, 0);
    // The silhouette grows frame by frame.
    const QRect early = recorder.frames.front().cut.boundingRect();
    const QRect late = recorder.frames.back().cut.boundingRect();
    EXPECT_LT(early.width() * early.height(), late.width() * late.height());

    // Drawn mid-way, the frame paints inside its cut and its cut is painted.
    model->isExpanded.set(false);
    clock.step(0);
    clock.step(60);
    QCoreApplication::processEvents();
    const QRegion cut = panel.mask();
    const QImage image = Render::grab(*panel.rootView(), Qt::transparent, 1);
    int outside = 0, unpainted = 0, inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            const bool in = cut.contains(QPoint(x, y));
            inside += in;
            outside += !in && alpha > 250;
            unpainted += in && alpha == 0;
        }
    }
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(unpainted, 0);

    // Settled: no frame, no new cut.
    clock.run(3000);
    QCoreApplication::processEvents();
    recorder.frames.clear();
    model->now.set(model->now().addSecs(60));
    clock.run(500);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.frames.empty());

    // A compositor takes the cut away.
    panel.setCutsToPainting(false);
    EXPECT_TRUE(panel.mask().isEmpty());
}

// A press on the real window whose release never comes: each way it can end reports the
// press as lost once, gives the keyboard back, and a late release then reports nothing.
TEST(NotchPanel, APressThatLosesItsReleaseIsReported)
{
    struct Case
    {
        const char *what;
        std::function<void(NotchPanel &)> lose;
    };
    const QPoint at(20, 20);
    const Case cases[] = {
        {"Escape", [](NotchPanel &panel) { QTest::keyClick(&panel, Qt::Key_Escape); }},
        {"mouse grab taken away",
         [](NotchPanel &panel) {
             QEvent ungrab(QEvent::UngrabMouse);
             QCoreApplication::sendEvent(&panel, &ungrab);
         }},
        {"window hidden", [](NotchPanel &panel) { panel.orderOut(); }},
        {"a new press",
         [at](NotchPanel &panel) {
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), panel.mapToGlobal(QPointF(at)), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(&panel, &press);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto model = NotchTesting::model();
        NotchPanel panel(*model, QRectF(0, 0, 200, 100), {});
        panel.setInputRegion({QRectF(0, 0, 200, 100)});
        panel.orderFront();
        int presses = 0, lost = 0, releases = 0;
        panel.onPress = [&](QPointF, bool) { ++presses; };
        panel.onPressLost = [&] { ++lost; };
        panel.onRelease = [&](QPointF) { ++releases; };

        QTest::mousePress(&panel, Qt::LeftButton, {}, at);
        EXPECT_EQ(QWidget::keyboardGrabber(), &panel);
        c.lose(panel);
        EXPECT_EQ(lost, 1);
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, at);
        EXPECT_EQ(releases, presses - 1); // only a press made after the lost one is released
        EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
        QTest::keyClick(&panel, Qt::Key_Escape);
        EXPECT_EQ(lost, 1);
    }
}

} // namespace NotchPanelTests
