#include "Notch/Views/NotchFleet.h"
#include "Notch/Views/NotchPanel.h"
#include "Notch/Views/NotchRootView.h"
#include "Notch/Views/NotchScreen.h"
#include "Notch/Views/QtNotchDesktop.h"
#include "NotchTesting.h"
#include "Platform/Gui/X11Panel.h"

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace NotchTesting;

// Real windows on the offscreen platform: one notch on the screen, at its right edge, drawn
// where clicks are taken and see-through elsewhere.
TEST(NotchPanel, TheFleetPutsARealWindowOnTheScreen)
{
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
    QTest::qWait(600); // the unfold runs on Qt's animation clock
    const QImage shot = panel->grab().toImage();
    const QPointF inside = controller.notchRect().center();
    EXPECT_GT(qAlpha(shot.pixel(inside.toPoint())), 200);
    EXPECT_EQ(qAlpha(shot.pixel(2, 2)), 0);

    fleet.apply(NotchVisibility::hidden);
    EXPECT_FALSE(panel->isVisible());
    fleet.stop();
    EXPECT_TRUE(fleet.controllers().empty());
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
