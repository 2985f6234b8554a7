/*
 * Runs a fleet of notch windows against a fake desktop and a hand-driven clock. The fleet holds
 * one controller per screen key and reconciles that set whenever screens, scope or the preferred
 * display change, reusing controllers where it can. Settings and readings given to the fleet are
 * passed on to its window models, to attached models and to the menu model, but each of these
 * takes a different share. The tests tell reuse from rebuilding by comparing pointers and counting
 * the panels and frames the desktop recorded.
 */
#include "Notch/Views/NotchFleet.h"
#include "NotchWindowTesting.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace NotchFleetTests {

using namespace NotchTesting;
using namespace std::chrono_literals;

namespace {

// The clock and the desktop are declared before the fleet because its constructor receives them.
// Members are built in that order and destroyed in reverse, so both outlive the fleet.
struct Fleet
{
    explicit Fleet(NotchScreenScope scope = NotchScreenScope::allDisplays) : fleet(desktop, metrics(), scope, NotchEdge::right, clock) {}

    // Gives null for a key without a controller. The pointer is borrowed from the fleet, so it
    // must not be used once that controller has been removed.
    NotchWindowController *at(const QString &key) const
    {
        const auto found = fleet.controllers().find(key);
        return found == fleet.controllers().end() ? nullptr : found->second.get();
    }
    // Lists the keys in the order the fleet's container yields them, which the expectations below
    // rely on being sorted.
    QStringList keys() const
    {
        QStringList list;
        for (const auto &[key, controller] : fleet.controllers())
            list.append(key);
        return list;
    }

    Async::ManualClock clock;
    FakeDesktop desktop;
    NotchFleet fleet;
};

} // namespace

TEST(NotchFleet, OneNotchPerScreenFollowingTheScreens)
{
    Fleet f;
    ScreenDescribing *a = f.desktop.add(QStringLiteral("A"), QRectF(0, 0, 1920, 1080));
    ScreenDescribing *b = f.desktop.add(QStringLiteral("B"), QRectF(1920, 0, 1920, 1080));
    f.desktop.add(QStringLiteral("C"), QRectF(3840, 0, 1920, 1080));
    f.fleet.show();
    ASSERT_EQ(f.keys(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // Both pointers are kept to show later that removing another screen neither replaces this
    // controller nor its panel.
    NotchWindowController *left = f.at(QStringLiteral("A"));
    NotchPanelSurface *leftPanel = left->panel();
    EXPECT_EQ(leftPanel->frame().right(), 1920);
    EXPECT_EQ(f.at(QStringLiteral("B"))->panel()->frame().right(), 3840);

    f.desktop.remove(b);
    EXPECT_EQ(f.keys(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(f.at(QStringLiteral("A")), left);
    EXPECT_EQ(left->panel(), leftPanel);
    f.desktop.add(QStringLiteral("B"), QRectF(1920, 0, 1920, 1080));
    f.desktop.changed();
    EXPECT_EQ(f.keys().size(), 3);
    // Three panels from the first show plus one for the returning B. The desktop's list still
    // counts the panel B had before, and the screens that stayed needed no new one.
    EXPECT_EQ(f.desktop.panels.size(), 4u);

    f.desktop.remove(a);
    EXPECT_EQ(f.keys(), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    f.fleet.stop();
    EXPECT_TRUE(f.keys().isEmpty());
}

TEST(NotchFleet, PlansRemoveInKeyOrderAndAddInScreenOrder)
{
    // The first list holds the current keys and the second the wanted ones. 5 is in both and
    // stays, 3 and 9 go in sorted order, and 7 and 1 are added as listed, with the repeated 7
    // taken once.
    const NotchFleet::Plan plan = NotchFleet::planReconciliation({QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("5")},
                                                                 {QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("1"),
                                                                  QStringLiteral("7")});
    EXPECT_EQ(plan.remove, (QStringList{QStringLiteral("3"), QStringLiteral("9")}));
    EXPECT_EQ(plan.add, (QStringList{QStringLiteral("7"), QStringLiteral("1")}));
}

TEST(NotchFleet, ASingleNotchMovesToThePreferredScreenWithItsWindow)
{
    Fleet f(NotchScreenScope::mainDisplay);
    ScreenDescribing *a = f.desktop.add(QStringLiteral("A"), QRectF(0, 0, 1920, 1080), QStringLiteral("id-a"));
    f.desktop.add(QStringLiteral("B"), QRectF(1920, 0, 1920, 1080), QStringLiteral("id-b"));
    f.desktop.active = a;
    f.fleet.apply(DisplayPreference::display(QStringLiteral("id-unknown")));
    f.fleet.show();
    ASSERT_EQ(f.keys(), QStringList{QStringLiteral("A")}); // an unknown display: the active screen
    NotchWindowController *only = f.at(QStringLiteral("A"));

    // Changing the preferred display re-keys the one controller from A to B and moves its panel,
    // which is why the desktop has still made a single panel.
    f.fleet.apply(DisplayPreference::display(QStringLiteral("id-b")));
    EXPECT_EQ(f.keys(), QStringList{QStringLiteral("B")});
    EXPECT_EQ(f.at(QStringLiteral("B")), only);
    EXPECT_EQ(only->panel()->frame().right(), 3840);
    EXPECT_EQ(f.desktop.panels.size(), 1u);

    // Widening the scope only adds the missing screen; the controller already on B stays where it
    // is.
    f.fleet.apply(NotchScreenScope::allDisplays);
    EXPECT_EQ(f.keys(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(f.at(QStringLiteral("B")), only);
}

TEST(NotchFleet, ScreensThatCannotBeToldApartShareOneNotch)
{
    Fleet f;
    f.desktop.add(QStringLiteral("same"), QRectF(0, 0, 1920, 1080));
    // The name is the key here, so a second screen with the same one adds nothing, even though its
    // size differs.
    f.desktop.add(QStringLiteral("same"), QRectF(0, 0, 1280, 1024));
    f.fleet.show();
    EXPECT_EQ(f.keys(), QStringList{QStringLiteral("same")});

    // With no screen connected, showing the fleet is allowed and creates nothing.
    Fleet none;
    none.fleet.show();
    EXPECT_TRUE(none.keys().isEmpty());
}

TEST(NotchFleet, SettingsGivenBeforeShowReachTheFirstWindows)
{
    Fleet f;
    f.desktop.add(QStringLiteral("A"), QRectF(0, 0, 1920, 1080));
    int opened = 0;
    f.fleet.onOpenSettings = [&] { ++opened; };
    f.fleet.setCardFactory([](NotchCardRequest::Kind, QWidget *) { return nullptr; });
    f.fleet.apply(NotchScreenScope::mainDisplay); // stored only
    EXPECT_TRUE(f.keys().isEmpty());
    // No window exists yet, so this and the following settings have to be held by the fleet and
    // handed to the controller that show creates.
    f.fleet.apply(NotchEdge::top);
    f.fleet.applyAlongOffset(40);
    f.fleet.applyScale(1.25);
    f.fleet.apply(NotchVisibility::hidden);
    f.fleet.apply(0.6, 0.9);
    f.fleet.setSnapshots({reading(QStringLiteral("claude")), reading(QStringLiteral("codex"))});
    f.fleet.show();

    ASSERT_EQ(f.keys().size(), 1);
    NotchWindowController &c = *f.at(QStringLiteral("A"));
    EXPECT_EQ(c.model().edge(), NotchEdge::top);
    EXPECT_EQ(c.model().alongOffset(), 40);
    EXPECT_EQ(c.model().sizeScale(), 1.25);
    // The second value given to apply above is the critical limit.
    EXPECT_EQ(c.model().criticalLimit(), 0.9);
    EXPECT_EQ(c.model().cellCount(), 2);
    EXPECT_EQ(c.visibility(), NotchVisibility::hidden);
    EXPECT_FALSE(c.panel()->isShown()); // hidden from its creation
    EXPECT_EQ(f.desktop.factories, std::vector<bool>{true});
    // The window model's callback leads to the one set on the fleet, so a click in any window ends
    // in the same handler.
    c.model().onOpenSettings();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(f.fleet.menuModel().cellCount(), 2);
    EXPECT_EQ(f.fleet.menuModel().edge(), NotchEdge::right); // the tray's model takes readings only
}

TEST(NotchFleet, WindowSettingsTouchOnlyWindowsThatChange)
{
    Fleet f;
    f.desktop.add(QStringLiteral("A"), QRectF(0, 0, 1920, 1080));
    f.fleet.show();
    auto &panel = *f.desktop.panels.front();
    NotchWindowController &c = *f.at(QStringLiteral("A"));
    NotchViewModel attached(metrics(), f.clock);
    f.fleet.attach(attached);

    // The later counts are relative to this, since showing the window has already placed it.
    const size_t placed = panel.frames.size();
    // These equal the current values, so neither may place the window again.
    f.fleet.applyAlongOffset(0);
    f.fleet.applyScale(1.0);
    EXPECT_EQ(panel.frames.size(), placed);
    f.fleet.applyScale(1.04); // a slider step: placed now, the next one coalesced
    EXPECT_EQ(panel.frames.size(), placed + 1);
    f.fleet.applyScale(1.06);
    EXPECT_EQ(panel.frames.size(), placed + 1);
    f.fleet.applyScale(1.3); // a jump: at once, and the pending one is dropped
    EXPECT_EQ(panel.frames.size(), placed + 2);
    // Long enough for a postponed placement to run. The count staying at two shows that the step
    // to 1.06 was cancelled by the jump and does not bring the old size back.
    f.clock.advance(200ms);
    EXPECT_EQ(panel.frames.size(), placed + 2);
    EXPECT_EQ(attached.sizeScale(), 1.0); // attached models keep their window settings

    f.fleet.apply(NotchVisibility::alwaysShow);
    EXPECT_TRUE(c.model().isExpanded());
    f.fleet.apply(NotchEdge::left);
    // The clock only moves by hand, so the edge change needs this push before the panel is
    // expected at its new place.
    f.clock.advance(300ms);
    EXPECT_EQ(c.model().edge(), NotchEdge::left);
    EXPECT_EQ(panel.frame().left(), 0);
    EXPECT_EQ(attached.edge(), NotchEdge::right);
    // Unlike edge and scale, the weekly ring does reach attached models, while the menu model
    // still keeps its own.
    f.fleet.apply(WeeklyRing::inside);
    EXPECT_EQ(attached.weeklyRing(), WeeklyRing::inside);
    EXPECT_EQ(f.fleet.menuModel().weeklyRing(), WeeklyRing::off);
}

TEST(NotchFleet, ReadingsReachEveryModel)
{
    Fleet f;
    f.desktop.add(QStringLiteral("A"), QRectF(0, 0, 1920, 1080));
    f.fleet.show();
    NotchWindowController &c = *f.at(QStringLiteral("A"));

    AgentSession session;
    session.id = QStringLiteral("s1");
    f.fleet.setSessions(QStringLiteral("codex"), {session});
    f.fleet.setSessions(QStringLiteral("claude"), {session, session});
    // A call replaces the list of the named provider only: codex becomes empty and claude keeps
    // its two sessions.
    f.fleet.setSessions(QStringLiteral("codex"), {});
    EXPECT_EQ(f.fleet.sessions().value(QStringLiteral("claude")).size(), 2);
    EXPECT_EQ(c.model().sessions().value(QStringLiteral("claude")).size(), 2);
    EXPECT_TRUE(f.fleet.menuModel().sessions().value(QStringLiteral("codex")).isEmpty());

    // Both sources report a model with the same name, so they must be stored apart for one to be
    // dropped without the other.
    f.fleet.setPerformances({{QStringLiteral("m"), LocalModelPerformance{}}}, QStringLiteral("ollama-local"));
    f.fleet.setPerformances({{QStringLiteral("m"), LocalModelPerformance{}}}, QStringLiteral("lmstudio"));
    f.fleet.setThinkingModels({{QStringLiteral("m"), f.clock.now()}});
    // Switching the metrics off clears the thinking models and the readings of ollama-local, but
    // leaves those of lmstudio.
    f.fleet.setLocalMetricsEnabled(false);
    EXPECT_TRUE(f.fleet.thinkingModels().isEmpty());
    // Attached after all the calls above, so whatever it holds was handed over by attach itself.
    NotchViewModel later(metrics(), f.clock);
    f.fleet.attach(later);
    EXPECT_FALSE(later.performances().contains(QStringLiteral("ollama-local")));
    EXPECT_TRUE(later.performances().contains(QStringLiteral("lmstudio")));
    EXPECT_EQ(later.sessions().value(QStringLiteral("claude")).size(), 2);

    f.fleet.setRefreshing({QStringLiteral("claude")});
    EXPECT_TRUE(later.refreshing().contains(QStringLiteral("claude")));
    // The menu model gets sessions but not the refreshing state.
    EXPECT_TRUE(f.fleet.menuModel().refreshing().isEmpty());
}

TEST(NotchFleet, AlertCardsAndPeeksGoToEveryWindow)
{
    Fleet f;
    UsageAlertEvent event;
    event.providerID = QStringLiteral("claude");
    // There is no window to take the alert, and the result says so.
    EXPECT_FALSE(f.fleet.showResetAlert(event, 5));
    f.desktop.add(QStringLiteral("A"), QRectF(0, 0, 1920, 1080));
    f.desktop.add(QStringLiteral("B"), QRectF(1920, 0, 1920, 1080));
    f.fleet.show();
    // Hidden on this controller alone, so the two windows differ. The alert counts as shown
    // because B takes it, although A refuses.
    f.at(QStringLiteral("A"))->apply(NotchVisibility::hidden);
    EXPECT_TRUE(f.fleet.showResetAlert(event, 5));
    EXPECT_FALSE(f.at(QStringLiteral("A"))->model().activeResetAlert());
    EXPECT_EQ(f.at(QStringLiteral("B"))->model().activeResetAlert(), event);
    f.fleet.peek(1.2);
    EXPECT_TRUE(f.at(QStringLiteral("B"))->isPeeking());
}

} // namespace NotchFleetTests
