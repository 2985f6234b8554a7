#include "App/QuitSequence.h"
#include "Notch/NotchTesting.h"
#include "Notch/Views/NotchFleet.h"
#include "Notch/Views/NotchPanel.h"
#include "Notch/Views/QtNotchDesktop.h"
#include "TestSupport/Testing.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace QuitFromNotchTests {

using namespace NotchTesting;

namespace {

QAction *actionTitled(QMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

} // namespace

// Quit from a notch's own context menu, as the application wires it: the menu's Quit asks the
// quit sequence, whose steps stop the fleet and so delete the panel and the menu. The windows
// are torn down only after the menu has returned from the click, never inside it.
TEST(QuitFromNotch, TheNotchMenuQuitsAfterItsClickReturns)
{
    QCursor::setPos(5000, 5000);
    QtNotchDesktop desktop;
    NotchFleet fleet(desktop, metrics(), NotchScreenScope::mainDisplay, NotchEdge::right);
    QuitSequence quit;
    QStringList events;
    quit.addStep(QStringLiteral("notch windows"), [&] {
        events.append(QStringLiteral("stop"));
        fleet.stop();
    });
    quit.setExit([&] { events.append(QStringLiteral("exit")); });
    fleet.onQuit = [&] { quit.requestQuit(); };
    fleet.setSnapshots({reading(QStringLiteral("claude"), {0.3}), reading(QStringLiteral("codex"))});
    fleet.show();
    ASSERT_EQ(fleet.controllers().size(), 1u);
    NotchWindowController &controller = *fleet.controllers().begin()->second;
    const QPointer<NotchPanel> panel = dynamic_cast<NotchPanel *>(controller.panel());
    ASSERT_TRUE(panel);
    controller.setExpanded(true);
    controller.updateInteractiveRects();

    QTest::mouseClick(panel.data(), Qt::RightButton, {}, controller.notchRect().center().toPoint());
    const QPointer<QMenu> menu = panel->findChild<QMenu *>();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.data()));
    QAction *item = actionTitled(*menu, QStringLiteral("Quit Quibcrest"));
    ASSERT_NE(item, nullptr);

    const QPoint at = menu->actionGeometry(item).center();
    QTest::mouseMove(menu.data(), at);
    QTest::mouseClick(menu.data(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(events.isEmpty()) << "the windows were torn down inside the menu's click";
    EXPECT_TRUE(panel);

    ASSERT_TRUE(Testing::pumpUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (QStringList{QStringLiteral("stop"), QStringLiteral("exit")}));
    EXPECT_TRUE(fleet.controllers().empty());
    EXPECT_EQ(quit.state(), QuitSequence::State::ended);
    Testing::drain();
    EXPECT_FALSE(panel);
    EXPECT_FALSE(menu);
}

} // namespace QuitFromNotchTests
