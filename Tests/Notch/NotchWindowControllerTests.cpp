/*
 * Runs a NotchWindowController against a fake desktop, a recording panel and a manual clock, so
 * that placing, folding, dragging and timing can be checked without real waiting. Input goes in by
 * moving the fake cursor, through the panel's callbacks such as onPress and onRelease, or by
 * calling the controller directly. Results are read from the model, the panel's recorded state and
 * the callbacks a test installs on the controller. Panel points have y growing downward and screen
 * frames have y growing upward, and the tests use both.
 */
#include "Features/Views/RoundHandle.h"
#include "Notch/Views/NotchWindowController.h"
#include "NotchWindowTesting.h"
#include "TestSupport/UsageLogCapture.h"

#include <QCoreApplication>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace NotchWindowControllerTests {

using namespace NotchTesting;
using namespace std::chrono_literals;

namespace {

// A controller with its provider cells, placed on a 1440 × 900 screen and ready for input, with no
// timer, pin or drag carried over from another test.
struct Notch
{
    explicit Notch(NotchEdge edge = NotchEdge::right, int cells = 3, NotchVisibility visibility = NotchVisibility::onHover)
    {
        screen = desktop.add(QStringLiteral("A"), QRectF(0, 0, 1440, 900));
        desktop.active = screen;
        controller = std::make_unique<NotchWindowController>(desktop, metrics(), clock);
        controller->setAssignedScreen(screen);
        QList<ProviderSnapshot> list;
        for (int i = 0; i < cells; ++i)
            list.append(reading(QStringLiteral("p%1").arg(i)));
        model().updateSnapshots(list);
        model().edge.set(edge);
        // Visibility is set before show(), so a hidden notch does not appear for a moment while it
        // is being created.
        controller->apply(visibility);
        controller->show();
        QCoreApplication::processEvents();
    }

    NotchViewModel &model() { return controller->model(); }
    RecordingPanel &panel() { return *static_cast<RecordingPanel *>(controller->panel()); }
    void point(QPointF p)
    {
        // The fake cursor moves first, because cursorMoved() takes no position and has to find it
        // through the desktop.
        pointAt(desktop, *controller, p);
        controller->cursorMoved();
    }
    void away()
    {
        pointAway(desktop);
        controller->cursorMoved();
    }
    // The panel point of cell `index`'s ring.
    QPointF cell(int index)
    {
        // ringCenter is unscaled while slack is already in panel units, so the scale applies to
        // the first part alone. A ring centre of 40 with a slack of 10 lies at 40 × 1.5 + 10 = 70
        // when the scale is 1.5.
        const double along = model().ringCenter(index) * model().sizeScale() + model().slack(model().cellCount());
        const QRectF notch = controller->notchRect();
        return NotchEdges::isVertical(model().edge()) ? QPointF(notch.center().x(), along) : QPointF(along, notch.center().y());
    }
    QPointF pill() { return controller->pillRect().center(); }

    // The order of these members matters: the last one is destroyed first, so the controller goes
    // while the clock and the desktop it was built with still exist.
    Async::ManualClock clock;
    FakeDesktop desktop;
    ScreenDescribing *screen = nullptr;
    std::unique_ptr<NotchWindowController> controller;
};

} // namespace

TEST(NotchWindowController, PlacesOnePanelAtTheEdgeAndLetsClicksThroughOutsideThePill)
{
    Notch notch;
    ASSERT_EQ(notch.desktop.panels.size(), 1u);
    const QRectF expected = NotchGeometry::panelFrame(QRectF(0, 0, 1440, 900), notch.model().panelSize(3), NotchEdge::right, 0,
                                                      notch.model().slack(3), notch.model().leadingExtent(),
                                                      notch.model().trailingExtent());
    EXPECT_EQ(notch.panel().frame(), expected);
    EXPECT_EQ(notch.panel().frame().right(), 1440);
    EXPECT_TRUE(notch.panel().shown);
    EXPECT_EQ(notch.panel().region, QList<QRectF>{notch.controller->pillRect()});
    EXPECT_EQ(notch.model().screenSize(), QSizeF(1440, 900));
    ASSERT_TRUE(notch.model().visibleAlongRange());

    // Placing again keeps the one panel; an unplugged screen leaves the panel where it was.
    notch.controller->relocate();
    EXPECT_EQ(notch.desktop.panels.size(), 1u);
    notch.desktop.remove(notch.screen);
    notch.controller->relocate();
    EXPECT_EQ(notch.panel().frame(), expected);
}

TEST(NotchWindowController, AHiddenNotchStaysHiddenFromItsCreation)
{
    Notch notch(NotchEdge::right, 2, NotchVisibility::hidden);
    EXPECT_FALSE(notch.panel().shown);
    EXPECT_EQ(notch.panel().fronts, 0);
    notch.controller->apply(NotchVisibility::onHover);
    EXPECT_TRUE(notch.panel().shown);
    notch.controller->apply(NotchVisibility::alwaysShow);
    EXPECT_TRUE(notch.model().isExpanded());
    EXPECT_TRUE(notch.model().isAlwaysOn());
    notch.controller->apply(NotchVisibility::hidden);
    EXPECT_FALSE(notch.panel().shown);
    EXPECT_FALSE(notch.model().isExpanded());
    EXPECT_FALSE(notch.model().isAlwaysOn());
}

TEST(NotchWindowController, UnfoldsUnderTheCursorAndFoldsAfterItsGraceTimes)
{
    Notch notch;
    notch.point(notch.pill());
    EXPECT_TRUE(notch.model().isExpanded());
    EXPECT_EQ(notch.panel().region.first(), notch.controller->notchRect().united(notch.controller->handleRect()));

    notch.point(notch.cell(1));
    EXPECT_EQ(notch.model().hoveredIndex(), 1);
    EXPECT_TRUE(notch.panel().pointing);

    // Out and back within the grace: nothing folds, the cell stays hovered.
    notch.away();
    // 200 ms is inside both graces. The 500 ms that follow are longer than either, so a timer that
    // the cursor's return had failed to stop would show here.
    notch.clock.advance(200ms);
    notch.point(notch.cell(1));
    notch.clock.advance(500ms);
    EXPECT_TRUE(notch.model().isExpanded());
    EXPECT_EQ(notch.model().hoveredIndex(), 1);

    // Out for good: the hover clears after 0.25 s, the notch folds after 0.45 s.
    notch.away();
    // 260 ms passes the hover's 250 ms but not the fold's 450 ms; with the next 200 ms the total
    // is 460 ms and the notch folds.
    notch.clock.advance(260ms);
    EXPECT_FALSE(notch.model().hoveredIndex());
    EXPECT_TRUE(notch.model().isExpanded());
    notch.clock.advance(200ms);
    EXPECT_FALSE(notch.model().isExpanded());
    EXPECT_FALSE(notch.panel().pointing);
    EXPECT_EQ(notch.panel().region, QList<QRectF>{notch.controller->pillRect()});
}

TEST(NotchWindowController, PinnedAndAlwaysOnNotchesStayOpen)
{
    for (const bool pinned : {true, false}) {
        Notch notch(NotchEdge::top, 2, pinned ? NotchVisibility::onHover : NotchVisibility::alwaysShow);
        notch.point(notch.pill());
        if (pinned)
            notch.controller->togglePinned();
        notch.away();
        notch.clock.advance(2s);
        EXPECT_TRUE(notch.model().isExpanded()) << pinned;
    }
}

TEST(NotchWindowController, TheCellUnderACoordinateAndTheHoverCards)
{
    Notch notch;
    // Half the distance between two rings, despite the name: how far the first cell reaches before
    // its centre. One unit beyond that there is no cell.
    const double pitch = notch.model().cellPitch() * 0.5;
    const double centre = notch.model().ringCenter(0) + notch.model().slack(3);
    EXPECT_EQ(notch.controller->cellIndex(centre), 0);
    // The border between two cells lies midway between their rings: 0.01 before it is still cell
    // 0, 0.01 after it is cell 1.
    const double between = (centre + notch.model().ringCenter(1) + notch.model().slack(3)) / 2;
    EXPECT_EQ(notch.controller->cellIndex(between - 0.01), 0);
    EXPECT_EQ(notch.controller->cellIndex(between + 0.01), 1);
    EXPECT_EQ(notch.controller->cellIndex(centre - pitch - 1), std::nullopt);
    EXPECT_FALSE(notch.controller->tooltipRect(3));
    EXPECT_FALSE(notch.controller->tooltipRect(-1));
    ASSERT_TRUE(notch.controller->tooltipRect(2));

    // The open card counts as part of the notch.
    notch.point(notch.pill());
    notch.point(notch.cell(2));
    const QRectF card = *notch.controller->tooltipRect(2);
    EXPECT_TRUE(notch.panel().region.contains(card));
    notch.point(card.center());
    notch.clock.advance(1s);
    EXPECT_TRUE(notch.model().isExpanded());
    EXPECT_EQ(notch.model().hoveredIndex(), 2);
}

TEST(NotchWindowController, EdgeChangesFadeAndOnlyTheLatestLands)
{
    Notch notch;
    notch.controller->apply(NotchEdge::right); // the edge it has: nothing at all
    EXPECT_EQ(notch.panel().opacity, 1);

    notch.point(notch.pill());
    ASSERT_TRUE(notch.model().isExpanded());
    notch.controller->apply(NotchEdge::left);
    EXPECT_EQ(notch.panel().opacity, 0);
    // The change to left starts at 0 ms and the one to top at 100 ms. At 200 ms the first would
    // land, but it has been overtaken and the edge is still right; at 300 ms top lands. The notch
    // is folded at that moment and unfolds 50 ms later.
    notch.clock.advance(100ms);
    notch.controller->apply(NotchEdge::top);
    notch.clock.advance(100ms); // the first fade is over, but a newer change runs
    EXPECT_EQ(notch.model().edge(), NotchEdge::right);
    notch.clock.advance(100ms);
    EXPECT_EQ(notch.model().edge(), NotchEdge::top);
    EXPECT_EQ(notch.panel().opacity, 1);
    EXPECT_EQ(notch.panel().frame().bottom(), 900); // screen coordinates: y grows upward
    EXPECT_FALSE(notch.model().isExpanded());
    notch.clock.advance(50ms);
    EXPECT_TRUE(notch.model().isExpanded()); // it was open, so it opens again
}

TEST(NotchWindowController, ScaleStepsArePlacedAtMostEveryTenthOfASecond)
{
    Notch notch;
    const size_t before = notch.panel().frames.size();
    std::vector<int> placedAt;
    for (int step = 0; step < 10; ++step) {
        notch.model().sizeScale.set(1.0 + 0.01 * (step + 1));
        // Counted after the scale is written, so a frame set by the write itself would not be
        // credited to coalesceRelocate().
        const size_t count = notch.panel().frames.size();
        notch.controller->coalesceRelocate();
        if (notch.panel().frames.size() > count)
            placedAt.push_back(step);
        notch.clock.advance(20ms);
    }
    // Steps come every 20 ms, so step 5 falls at 5 × 20 = 100 ms, the first moment after step 0
    // when another placement is allowed.
    EXPECT_EQ(placedAt, (std::vector<int>{0, 5}));
    const size_t afterSteps = notch.panel().frames.size();
    // Steps 6 to 9 were held back. One more placement follows when the steps have stopped; without
    // it the panel would stay at the size of an earlier step.
    notch.clock.advance(100ms);
    EXPECT_EQ(notch.panel().frames.size(), afterSteps + 1);
    EXPECT_GT(afterSteps, before);
}

TEST(NotchWindowController, PeeksOpenAndFoldWhenTheLastPeekEnds)
{
    Testing::UsageLogCapture log;
    Notch notch;
    notch.controller->peek(5, 4242);
    EXPECT_TRUE(notch.model().isExpanded());
    EXPECT_TRUE(log.lines().contains(QStringLiteral("peek for 5.000000s, pid 4242")));
    notch.away(); // leaving during a peek does not fold
    notch.clock.advance(1s);
    // The second peek starts at 1 s and runs to 6 s. At 5.5 s the first one's end at 5 s has
    // passed without folding, and at 6.1 s the notch is closed.
    notch.controller->peek(5);
    notch.clock.advance(4500ms);
    EXPECT_TRUE(notch.model().isExpanded());
    notch.clock.advance(600ms);
    EXPECT_FALSE(notch.model().isExpanded());
    EXPECT_TRUE(log.lines().contains(QStringLiteral("peek folded")));

    // A cursor resting on the notch keeps it open at the end.
    notch.controller->peek(1);
    notch.point(notch.cell(0));
    notch.clock.advance(1s);
    EXPECT_TRUE(notch.model().isExpanded());

    notch.controller->apply(NotchVisibility::hidden);
    notch.controller->peek(1);
    EXPECT_FALSE(notch.model().isExpanded());
    EXPECT_TRUE(log.lines().contains(QStringLiteral("peek skipped: notch hidden")));
}

TEST(NotchWindowController, AClickSoonAfterAPeekFocusesTheSession)
{
    // The peek ends at 5 s, and the session stays the target of a click for a while after that: 1
    // s after the end the click still focuses it, 3 s after the end it no longer does.
    for (const auto &[delay, focuses] : {std::pair{6s, true}, std::pair{8s, false}}) {
        Notch notch;
        std::vector<qint32> focused;
        int refreshes = 0;
        notch.controller->onFocus = [&](qint32 pid) { focused.push_back(pid); };
        notch.controller->onRefreshProvider = [&](QString) -> QCoro::Task<void> {
            ++refreshes;
            co_return;
        };
        notch.controller->peek(5, 4242);
        notch.clock.advance(delay);
        notch.controller->togglePinned(); // open and pinned: a click on a cell would refresh it
        // With the session still remembered, the click goes to its process and closes the notch in
        // spite of the pin. Otherwise it is an ordinary click on cell 0, which refreshes the
        // provider and leaves the notch open.
        notch.controller->handleClick(notch.cell(0));
        EXPECT_EQ(focused, focuses ? std::vector<qint32>{4242} : std::vector<qint32>{});
        EXPECT_EQ(refreshes, focuses ? 0 : 1);
        EXPECT_EQ(notch.model().isExpanded(), !focuses);
        EXPECT_TRUE(notch.model().isPinned()); // the pin is not changed
    }
}

TEST(NotchWindowController, ANewerAlertCardReplacesTheOlderOne)
{
    Notch notch;
    UsageAlertEvent first;
    first.providerID = QStringLiteral("p0");
    UsageAlertEvent second = first;
    second.kind = UsageAlertKind::weeklyLimitReached;
    EXPECT_TRUE(notch.controller->showResetAlert(first, 5));
    EXPECT_TRUE(notch.panel().region.contains(notch.controller->resetCardRect(first)));
    notch.clock.advance(2s);
    EXPECT_TRUE(notch.controller->showResetAlert(second, 5));
    // The first card would run out at 5 s, the second at 2 + 5 = 7 s. It is now 5.5 s, so the
    // older expiry must not have taken the newer card away; at 7.1 s that one is gone too.
    notch.clock.advance(3500ms); // the first card's expiry
    EXPECT_EQ(notch.model().activeResetAlert(), second);
    notch.clock.advance(1600ms);
    EXPECT_FALSE(notch.model().activeResetAlert());

    Testing::UsageLogCapture log;
    notch.controller->apply(NotchVisibility::hidden);
    EXPECT_FALSE(notch.controller->showResetAlert(first, 5));
    EXPECT_FALSE(notch.model().activeResetAlert());
    EXPECT_TRUE(log.lines().contains(QStringLiteral("reset alert skipped: notch hidden")));
}

TEST(NotchWindowController, FullScreenWindowsOfOtherProgramsOnThisScreen)
{
    // Root coordinates: the notch's screen is 1440 × 900 at the origin, another one beside it.
    struct Case
    {
        const char *what;
        DesktopWindow window;
        bool fullScreen;
    };
    // 42 stands for a process other than ours. The second window starts 2 from the left and is 898
    // high instead of 900, and its last flag is false, yet it counts: small gaps are tolerated and
    // the flag is not required. The last window covers the whole screen, but its first flag is
    // false, which rules it out.
    const Case cases[] = {
        {"full screen here", {1, 42, QRect(0, 0, 1440, 900), true, true}, true},
        {"covers the screen without saying so", {2, 42, QRect(2, 0, 1438, 898), true, false}, true},
        {"our own window", {3, FakeDesktop::ourPid, QRect(0, 0, 1440, 900), true, true}, false},
        {"full screen on the other screen", {4, 42, QRect(1440, 0, 1920, 1080), true, true}, false},
        {"an ordinary window", {5, 42, QRect(100, 100, 800, 600), true, false}, false},
        {"a desktop window", {6, 42, QRect(0, 0, 1440, 900), false, false}, false},
    };
    for (const Case &c : cases) {
        Notch notch;
        // This frame has y growing upward: from -180 it reaches up to -180 + 1080 = 900, level
        // with the top of the first screen. In root coordinates, where y grows downward, the same
        // screen therefore starts at (1440, 0), as in the fourth case.
        notch.desktop.add(QStringLiteral("B"), QRectF(1440, -180, 1920, 1080));
        notch.desktop.table.active = c.window;
        EXPECT_EQ(notch.controller->isFullScreenActive(), c.fullScreen) << c.what;
    }
}

TEST(NotchWindowController, AnAlwaysOnNotchFoldsOverFullScreenAndReturns)
{
    Notch notch(NotchEdge::right, 2, NotchVisibility::alwaysShow);
    ASSERT_TRUE(notch.model().isExpanded());
    notch.desktop.table.active = DesktopWindow{1, 42, QRect(0, 0, 1440, 900), true, true};
    notch.desktop.table.change();
    EXPECT_FALSE(notch.model().isExpanded());

    // Leaving full screen shows up on the poll.
    notch.desktop.table.active.reset();
    // The reset above was not announced with change(), so nothing but the poll can notice it, and
    // it has to do so within these 2 s.
    notch.clock.advance(2s);
    EXPECT_TRUE(notch.model().isExpanded());

    // Not while the user points at it, and not while a peek runs.
    notch.point(notch.cell(0));
    notch.desktop.table.active = DesktopWindow{1, 42, QRect(0, 0, 1440, 900), true, true};
    notch.controller->fullScreenMayHaveChanged();
    EXPECT_TRUE(notch.model().isExpanded());
    notch.away();
    notch.controller->peek(3);
    // Longer than the fold's grace, and long enough for the poll to see the full-screen window;
    // the peek still has 1 s to run and outweighs both.
    notch.clock.advance(2s);
    EXPECT_TRUE(notch.model().isExpanded());
    notch.clock.advance(1s); // the peek's end folds it, always on or not
    EXPECT_FALSE(notch.model().isExpanded());
}

TEST(NotchWindowController, ClicksReachTheirTargets)
{
    Notch notch;
    QStringList refreshed;
    notch.controller->onRefreshProvider = [&](QString id) -> QCoro::Task<void> {
        refreshed.append(id);
        co_return;
    };
    int settings = 0;
    notch.controller->onOpenSettings = [&] { ++settings; };

    notch.controller->handleClick(notch.pill()); // folded: it unfolds, nothing else
    EXPECT_TRUE(notch.model().isExpanded());
    EXPECT_TRUE(refreshed.isEmpty());
    notch.controller->handleClick(notch.cell(1));
    EXPECT_EQ(refreshed, QStringList{QStringLiteral("p1")});

    // On the body but on no cell and no handle: the pin.
    const QRectF body = notch.controller->notchRect();
    std::optional<QPointF> empty;
    // Walks down the middle of the body in steps of 1 until a point belongs to no cell and no
    // handle. On the right edge the coordinate along the notch is y, which is why cellIndex gets y
    // alone.
    for (double y = body.top(); y < body.bottom() && !empty; ++y) {
        const QPointF p(body.center().x(), y);
        if (!notch.controller->cellIndex(y) && !notch.controller->isOverHandle(p, notch.model().orbHandlePoints()) &&
            !notch.controller->isOverHandle(p, notch.model().moveHandlePoints()))
            empty = p;
    }
    ASSERT_TRUE(empty);
    notch.controller->handleClick(*empty);
    EXPECT_TRUE(notch.model().isPinned());
    EXPECT_EQ(refreshed.size(), 1);

    const QPointF orb = notch.model().orbHandlePoints().first();
    const double slack = notch.model().slack(3);
    // Handle points are given as x along the edge and y away from it. On the right edge that turns
    // into panel x = width - y and panel y = x + slack: a handle at (120, 30) in a panel 300 wide
    // with a slack of 10 is clicked at (270, 130). The scale is 1 here and can be left out.
    notch.controller->handleClick(QPointF(notch.panel().frame().width() - orb.y(), orb.x() + slack));
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(notch.model().settingsSpins(), 1);
}

TEST(NotchWindowController, TheContextMenu)
{
    Notch notch;
    int signedIn = -1;
    int refreshes = 0;
    notch.controller->onRefresh = [&] { ++refreshes; };
    notch.controller->signInItems = {{[] { return QStringLiteral("Sign in A…"); }, [&] { signedIn = 0; }},
                                     {[] { return QStringLiteral("Sign in B…"); }, [&] { signedIn = 1; }}};
    std::optional<NotchEdge> movedTo;
    notch.controller->onMoveToEdge = [&](NotchEdge edge) { movedTo = edge; };

    QList<NotchMenuItem> menu = notch.controller->contextMenu();
    QStringList titles;
    for (const NotchMenuItem &item : menu)
        titles.append(item.title);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Keep open"), {}, QStringLiteral("Refresh now"), QStringLiteral("Sign in A…"),
                                   QStringLiteral("Sign in B…"), QStringLiteral("Move to"), {}, QStringLiteral("Quit Quibcrest")}))
        << "without the ways to the windows, the menu has no items for them";
    EXPECT_TRUE(menu.first().shortcut.isEmpty());
    // A menu is a list made at the time of the call, so the check mark for the new pin is looked
    // for in a fresh contextMenu() and not in the one held here.
    menu.first().action();
    EXPECT_TRUE(notch.model().isPinned());
    EXPECT_EQ(notch.controller->contextMenu().first().shortcut, QStringLiteral("✓"));
    menu[2].action();
    menu[4].action();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(signedIn, 1);
    // The menu item outlives its entry in signInItems, so its action must look the entry up when
    // it is chosen and do nothing if it is gone.
    notch.controller->signInItems.clear();
    menu[3].action(); // gone meanwhile: nothing
    EXPECT_EQ(signedIn, 1);

    // Refers into menu, which is assigned anew further down; edges must not be used after that.
    const QList<NotchMenuItem> &edges = menu[5].submenu;
    ASSERT_EQ(edges.size(), 4);
    edges[0].action(); // the edge it has
    EXPECT_FALSE(movedTo);
    edges[2].action();
    EXPECT_EQ(movedTo, NotchEdge::top);

    // Where the application gives them, the console and the settings window are reached from here.
    QStringList opened;
    notch.controller->onOpenConsole = [&] { opened << QStringLiteral("console"); };
    // Two callbacks concern the settings: the menu item calls onShowSettings, while a click on the
    // orb handle calls onOpenSettings. The recorded texts differ so that a mix-up would show.
    notch.controller->onOpenSettings = [&] { opened << QStringLiteral("settings control"); };
    notch.controller->onShowSettings = [&] { opened << QStringLiteral("settings"); };
    menu = notch.controller->contextMenu();
    titles.clear();
    for (const NotchMenuItem &item : menu)
        titles.append(item.title);
    ASSERT_GE(titles.size(), 5);
    EXPECT_EQ(titles.mid(titles.size() - 5), (QStringList{{}, QStringLiteral("Open Quib Deck"), QStringLiteral("Settings…"),
                                                          {}, QStringLiteral("Quit Quibcrest")}));
    menu[menu.size() - 4].action();
    menu[menu.size() - 3].action();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("console"), QStringLiteral("settings")}));
}

TEST(NotchWindowController, TheNearestEdgeOfAScreen)
{
    EXPECT_EQ(NotchWindowController::edgeAt({1500, 500}, {1512, 982}), NotchEdge::right);
    // Each edge is 500 away here, and the tie goes to right.
    EXPECT_EQ(NotchWindowController::edgeAt({500, 500}, {1000, 1000}), NotchEdge::right);
    EXPECT_EQ(NotchWindowController::edgeAt({-10, 500}, {1512, 982}), NotchEdge::left);
    // In edgeAt y counts from the top, unlike in the drag positions used below: 5 is close to the
    // top, and 980 is 982 - 980 = 2 from the bottom.
    EXPECT_EQ(NotchWindowController::edgeAt({700, 5}, {1512, 982}), NotchEdge::top);
    EXPECT_EQ(NotchWindowController::edgeAt({700, 980}, {1512, 982}), NotchEdge::bottom);
}

TEST(NotchWindowController, AltDraggingSlidesTheNotchAlongItsEdge)
{
    Notch notch;
    std::vector<double> reported;
    notch.controller->onReposition = [&](double offset) { reported.push_back(offset); };
    const double top = notch.panel().frame().top();
    notch.point(notch.cell(0));
    notch.panel().onPress(notch.cell(0), true);
    notch.panel().onPress(notch.cell(0), true); // a second start changes nothing
    EXPECT_FALSE(notch.model().hoveredIndex());
    // Three moves of 10 add up to 30. The 5 across has no effect, since a notch on the right edge
    // slides up and down.
    for (int step = 0; step < 3; ++step)
        notch.panel().onPressedMove({}, 5, 10);
    EXPECT_EQ(notch.model().alongOffset(), 30);
    EXPECT_EQ(notch.panel().frame().top(), top - 30); // down the screen
    // The offset is applied while dragging but reported at the release, once and with the total.
    EXPECT_TRUE(reported.empty());
    notch.panel().onRelease({});
    EXPECT_EQ(reported, std::vector<double>{30});
}

TEST(NotchWindowController, TheMoveHandleDropsTheNotchOnAnotherEdge)
{
    Notch notch;
    std::vector<NotchEdge> moves;
    notch.controller->onMoveToEdge = [&](NotchEdge edge) { moves.push_back(edge); };
    notch.point(notch.pill());
    const QPointF handle = notch.model().moveHandlePoints().first();
    const QPointF press(notch.panel().frame().width() - handle.y(), handle.x() + notch.model().slack(3));
    notch.panel().onPress(press, false);
    ASSERT_TRUE(notch.controller->isMoving());
    EXPECT_TRUE(notch.model().isMoving());
    EXPECT_EQ(notch.panel().zonesTarget, NotchEdge::right);
    EXPECT_EQ(notch.panel().zonesDepth, 9.777777777777779);

    notch.panel().onPressedMove({700, 890}, 0, 0); // near the top (y up)
    EXPECT_EQ(notch.model().moveTarget(), NotchEdge::top);
    EXPECT_EQ(notch.panel().zonesTarget, NotchEdge::top);
    notch.panel().onRelease({700, 890});
    EXPECT_EQ(moves, std::vector<NotchEdge>{NotchEdge::top});
    EXPECT_FALSE(notch.model().isMoving());
    EXPECT_FALSE(notch.model().moveTarget());
    EXPECT_FALSE(notch.panel().zonesTarget);

    // Dropped where it is: nothing to report.
    notch.panel().onPress(press, false);
    notch.panel().onRelease({1435, 450});
    EXPECT_EQ(moves.size(), 1u);
}

// A press anywhere on the drawn move handle starts a move: the resting band's outer half
// included, at any size, and the panel takes the press there instead of passing it below.
TEST(NotchWindowController, TheWholeDrawnMoveHandleTakesThePress)
{
    // The band is centred on orbReach, so half its width lies beyond that radius, and the sum is
    // the outer rim of the drawn handle.
    const double rim = NotchViewModel::orbReach + RoundHandleLook::bandWidth / 2;
    for (const double scale : {1.0, 1.5}) {
        Notch notch;
        notch.model().sizeScale.set(scale);
        notch.controller->relocate();
        notch.point(notch.pill());
        ASSERT_TRUE(notch.model().isExpanded());
        const QPointF handle = notch.model().moveHandlePoints().first();
        // Handle points are unscaled, so both coordinates are multiplied by scale to match the
        // panel; slack is added as it is.
        const QPointF centre(notch.panel().frame().width() - handle.y() * scale, handle.x() * scale + notch.model().slack(3));
        for (const double degrees : {0, 45, 90, 135, 180, 225, 270, 315}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", " << degrees << "°");
            const double radians = qDegreesToRadians(degrees);
            const QPointF direction(std::cos(radians), std::sin(radians));
            // Half a unit inside the rim, scaled like the handle, is still on the band and must
            // answer. Further down, rim + 1 is just outside and must not.
            const QPointF onBand = centre + direction * (rim - 0.5) * scale;
            EXPECT_TRUE(std::any_of(notch.panel().region.begin(), notch.panel().region.end(),
                                    [&](const QRectF &r) { return r.contains(onBand); }));
            notch.point(onBand);
            EXPECT_TRUE(notch.model().isHoveringMove());
            EXPECT_TRUE(notch.panel().pointing);
            notch.panel().onPress(onBand, false);
            EXPECT_TRUE(notch.controller->isMoving());
            // Released near the right edge, where the notch already is, so it stays put and the
            // next angle is tried around the same centre.
            notch.panel().onRelease({1435, 450});
            EXPECT_FALSE(notch.controller->isMoving());
            EXPECT_FALSE(notch.controller->isOverHandle(centre + direction * (rim + 1) * scale,
                                                        notch.model().moveHandlePoints()));
        }
    }
}

// A move or an Alt-drag that ends without a release, however it was lost, changes nothing:
// no edge or offset is reported, the drop zones go away, the notch is back where it was, and
// hover tracking resumes. The cursor poll finds a release that never reached the panel once
// the button was up in two polls running; a release still on its way after one poll lands.
TEST(NotchWindowController, ADragThatLosesItsReleaseChangesNothing)
{
    // How the release goes missing: the panel says so itself, or the poll finds the button up
    // twice. In the third case it is merely late, as a counter-check that a single poll does not
    // cancel a drag that should land.
    enum class Loss { panelReports, buttonUpInThePoll, releaseAfterOnePoll };
    for (const bool alt : {false, true}) {
        for (const Loss loss : {Loss::panelReports, Loss::buttonUpInThePoll, Loss::releaseAfterOnePoll}) {
            SCOPED_TRACE(testing::Message() << (alt ? "Alt-drag" : "move") << ", loss " << int(loss));
            Notch notch;
            std::vector<NotchEdge> moves;
            std::vector<double> offsets;
            notch.controller->onMoveToEdge = [&](NotchEdge edge) { moves.push_back(edge); };
            notch.controller->onReposition = [&](double offset) { offsets.push_back(offset); };
            notch.point(notch.pill());
            const QRectF before = notch.panel().frame();
            const QPointF handle = notch.model().moveHandlePoints().first();
            const QPointF press = alt ? notch.cell(1) : QPointF(before.width() - handle.y(), handle.x() + notch.model().slack(3));
            notch.panel().onPress(press, alt);
            // One call serves both kinds of drag: a move goes by the position, 10 below the top of
            // the screen, and an Alt-drag by the 40 of downward travel.
            notch.panel().onPressedMove({700, 890}, 0, 40); // towards the top edge, or 40 down it
            ASSERT_TRUE(alt ? notch.model().alongOffset() == 40 : notch.panel().zonesTarget == NotchEdge::top);

            // This is what the cursor poll reads. The panel is told nothing, so the drag goes on
            // until a callback or the poll ends it.
            notch.desktop.buttonDown = false;
            switch (loss) {
            case Loss::panelReports:
                notch.panel().onPressLost();
                break;
            case Loss::buttonUpInThePoll:
                notch.clock.advance(NotchWindowController::cursorInterval);
                EXPECT_TRUE(alt || notch.controller->isMoving());
                notch.clock.advance(NotchWindowController::cursorInterval);
                break;
            case Loss::releaseAfterOnePoll:
                notch.clock.advance(NotchWindowController::cursorInterval);
                notch.panel().onRelease({700, 890});
                break;
            }
            const bool landed = loss == Loss::releaseAfterOnePoll;
            EXPECT_EQ(moves, landed && !alt ? std::vector<NotchEdge>{NotchEdge::top} : std::vector<NotchEdge>{});
            EXPECT_EQ(offsets, landed && alt ? std::vector<double>{40} : std::vector<double>{});
            EXPECT_FALSE(notch.controller->isMoving());
            EXPECT_FALSE(notch.model().isMoving());
            EXPECT_FALSE(notch.model().moveTarget());
            EXPECT_FALSE(notch.panel().zonesTarget);
            if (!landed) {
                EXPECT_EQ(notch.model().alongOffset(), 0);
                EXPECT_EQ(notch.panel().frame(), before);
            }

            // Hover tracking is back: the cell under the cursor is marked, and leaving folds.
            notch.point(notch.cell(2));
            EXPECT_EQ(notch.model().hoveredIndex(), 2);
            notch.away();
            notch.clock.advance(1s);
            EXPECT_FALSE(notch.model().isExpanded());
            // A late release changes nothing either.
            notch.panel().onRelease({700, 890});
            // A landed drag was reported once and a lost one not at all; the extra release finds
            // no drag in progress and must leave both counts alone.
            EXPECT_EQ(moves.size() + offsets.size(), landed ? 1u : 0u);
        }
    }
}

} // namespace NotchWindowControllerTests
