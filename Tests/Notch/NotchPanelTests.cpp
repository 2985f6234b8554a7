#include "Notch/Views/NotchFleet.h"
#include "Notch/Views/NotchPanel.h"
#include "Notch/Views/NotchRootView.h"
#include "Notch/Views/NotchScreen.h"
#include "Notch/Views/QtNotchDesktop.h"
#include "NotchTesting.h"
#include "Platform/Gui/X11Panel.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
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
