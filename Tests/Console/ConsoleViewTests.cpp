/*
 * Tests the console's main view: where its parts stand, how they slide and fade, and what lies on
 * top of them. One function turns a size, a state and optional slide fractions into frames, and
 * the view places its widgets by those frames. State goes in through setState and user actions
 * come out through callbacks, so a test hands a reported change back itself when it wants it to
 * show. Most tests use reduced motion and can check right after setState; those that watch a slide
 * turn it off and step a manual driver, created before the view.
 */
#include "ConsoleKit/Toaster.h"
#include "Console/Views/ConsoleView.h"
#include "Console/Views/SidebarResizer.h"
#include "ConsoleKit/Views/ToasterView.h"
#include "Console/Views/ToolbarButton.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "TestSupport/Testing.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <QGraphicsOpacityEffect>
#include <gtest/gtest.h>

namespace ConsoleViewTests {

using TerminalSessionRules::ViewMode;

// Reduced motion is the default here, so a part reaches its place within setState. The fixture
// below overrides it for tests that look at the movement.
ViewEnvironment environment()
{
    ViewEnvironment env;
    env.colorScheme = ColorScheme::dark;
    env.chromePalette = ChromePalette::settings();
    env.accessibilityReduceMotion = true;
    return env;
}

// A place's widget that wants a given size and records the environment it is handed.
class Slot : public QWidget, public EnvironmentReceiver
{
public:
    // The hint matters to the view: it gives the tab bar its height and a panel its width, which
    // is why tests pass 36 and 360 for those.
    explicit Slot(QSize hint = {100, 30}) : m_hint(hint) {}
    QSize sizeHint() const override { return m_hint; }
    void setEnvironment(const ViewEnvironment &env) override { received = env; }
    // Empty until the view hands an environment over, so a test can tell "not received" from a
    // default one.
    std::optional<ViewEnvironment> received;

private:
    QSize m_hint;
};

TEST(ConsoleViewFrames, SidebarAndItsEdgeThenTheToolbarOverTheWorkRowAndThePanel)
{
    ConsoleViewState state;
    state.sidebarWidth = 260;
    state.panel = ConsolePanel::prompts;
    // The last two arguments are the tab bar's height and the panel's width.
    const ConsoleViewFrames f = ConsoleView::frames({1400, 850}, state, 36, 360);
    EXPECT_EQ(f.sidebar, QRectF(0, 0, 260, 850));
    EXPECT_EQ(f.resizerLine, QRectF(260, 0, 1, 850));
    // It reaches 3 points over the sidebar and 3 over the main column, so a one-point line is easy
    // to grab without taking room from either.
    EXPECT_EQ(f.resizerGrip, QRectF(257, 0, 7, 850)) << "the grip is centred on the line";
    // The sidebar's 260 and its line of 1 come off the width: 1400 - 261 = 1139.
    EXPECT_EQ(f.mainColumn, QRectF(261, 0, 1139, 850));
    EXPECT_EQ(f.toolbar, QRectF(261, 0, 1139, 40));
    EXPECT_EQ(f.panel, QRectF(1400 - 360, 40, 360, 810));
    EXPECT_EQ(f.workArea, QRectF(261, 40, 1139 - 360, 810));
    EXPECT_EQ(f.tabBar, QRectF(261, 40, 1139 - 360, 36));
    // Starts below the toolbar's 40 and the tab bar's 36, and gets the remaining 850 - 76 = 774.
    EXPECT_EQ(f.terminalArea, QRectF(261, 76, 1139 - 360, 774));

    // Sidebar hidden and no panel: the main column takes the whole width.
    state.sidebarVisible = false;
    state.panel.reset();
    const ConsoleViewFrames bare = ConsoleView::frames({1400, 850}, state, 36, 360);
    // A part that is not there has no frame at all, rather than an empty rectangle.
    EXPECT_FALSE(bare.sidebar);
    EXPECT_FALSE(bare.resizerGrip);
    EXPECT_FALSE(bare.panel);
    EXPECT_EQ(bare.workArea, QRectF(0, 40, 1400, 810));

    // A stored width out of range is drawn within the sidebar's limits.
    state.sidebarVisible = true;
    state.sidebarWidth = 5000;
    EXPECT_EQ(ConsoleView::frames({1400, 850}, state, 36, 360).sidebar->width(), 480);
}

TEST(ConsoleViewFrames, PartWayInTheSidebarComesFromTheLeadingEdgeAndThePanelFromTheTrailingOne)
{
    ConsoleViewState state;
    state.sidebarWidth = 260;
    // The two fractions say how far in the sidebar and the panel are, in that order. They decide
    // alone: the state has no panel open, and one is still framed here.
    const ConsoleViewFrames half = ConsoleView::frames({1400, 850}, state, 36, 360, 0.5, 0.5);
    // The sidebar and its line slide as one piece of 261, so halfway leaves 130.5 outside. The
    // width stays 260, so the content moves without being laid out again at each step.
    EXPECT_EQ(half.sidebar, QRectF(-130.5, 0, 260, 850));
    EXPECT_EQ(half.mainColumn.left(), 130.5);
    EXPECT_EQ(half.workArea.width(), 1400 - 130.5 - 180);
    // Half of the panel's 360 is inside, and its frame runs past the right edge. The work area
    // gives up only the visible 180.
    EXPECT_EQ(half.panel, QRectF(1400 - 180, 40, 360, 810));
    // Fully out: no sidebar, no panel, whatever the state says.
    const ConsoleViewFrames out = ConsoleView::frames({1400, 850}, state, 36, 360, 0, 0);
    EXPECT_FALSE(out.sidebar);
    EXPECT_FALSE(out.panel);
    EXPECT_EQ(out.workArea, QRectF(0, 40, 1400, 810));
    // With both fractions at 1 the result equals that of an open panel with no fractions passed,
    // so leaving them out means fully in or fully out as the state says. The lambda changes a copy
    // and leaves the state alone.
    EXPECT_EQ(ConsoleView::frames({1400, 850}, state, 36, 360, 1, 1), [&] {
        ConsoleViewState open = state;
        open.panel = ConsolePanel::git;
        return ConsoleView::frames({1400, 850}, open, 36, 360);
    }());
}

// Shows a view of 1000 by 600 in its own window and records what it reports. The callbacks keep a
// pointer to this object, so it must not move.
struct View
{
    explicit View(ConsoleViewState state = {}, bool reduceMotion = true)
    {
        // Only three callbacks are filled in; a test that clicks another kind of toolbar button
        // has to set its callback first.
        ConsoleView::Actions actions;
        actions.toolbar.toggleSidebar = [this] { calls << "sidebar"; };
        actions.toolbar.toggle = [this](ConsolePanel) { calls << "panel"; };
        actions.setSidebarWidth = [this](double width) { widths.push_back(width); };
        ViewEnvironment env = environment();
        env.accessibilityReduceMotion = reduceMotion;
        // The window is the parent and deletes the view with itself.
        view = new ConsoleView(state, actions, nullptr, env, &window);
        window.resize(1000, 600);
        // No layout joins the view to the window, so a test that resizes the window must set the
        // view's geometry again.
        view->setGeometry(window.rect());
        // Keeps the real pointer away from the widgets, so no hover starts by itself.
        QCursor::setPos(3000, 3000);
        window.show();
        Testing::drain();
    }

    QWidget window;
    ConsoleView *view = nullptr;
    QStringList calls;
    std::vector<double> widths;
};

TEST(ConsoleView, ThePlacesStandWhereTheFramesSayAndFollowTheState)
{
    View v;
    auto *sidebar = new Slot;
    auto *tabBar = new Slot({100, 36});
    auto *area = new Slot;
    v.view->setSidebar(sidebar);
    v.view->setTerminalTabBar(tabBar);
    v.view->setTerminalArea(area);
    // Read after the tab bar is set, because its height comes from that widget.
    const ConsoleViewFrames f = v.view->currentFrames();
    // Only the top edge moves down; the left, right and bottom edges stay on the frame.
    EXPECT_EQ(sidebar->geometry(), f.sidebar->adjusted(0, 34, 0, 0).toRect()) << "34 points of room at its top";
    // The tab bar and the terminal area sit inside a column of their own, so their positions are
    // mapped to the view before they are compared.
    EXPECT_EQ(tabBar->mapTo(v.view, QPoint(0, 0)), f.tabBar.topLeft().toPoint());
    EXPECT_EQ(tabBar->height(), 36);
    EXPECT_EQ(area->mapTo(v.view, QPoint(0, 0)), f.terminalArea.topLeft().toPoint());
    EXPECT_EQ(area->size(), f.terminalArea.size().toSize());
    EXPECT_EQ(v.view->resizer()->geometry(), f.resizerGrip->toRect());
    ASSERT_TRUE(sidebar->received);
    // The helper environment does not set this flag, so the check looks at what the view hands to
    // its sidebar.
    EXPECT_TRUE(sidebar->received->insideChromeSurface);

    // Hiding the sidebar takes it and its handle away and gives the toolbar the corner.
    ConsoleViewState state = v.view->state();
    state.sidebarVisible = false;
    v.view->setState(state);
    EXPECT_FALSE(sidebar->isVisible());
    EXPECT_FALSE(v.view->resizer()->isVisible());
    EXPECT_EQ(v.view->toolbar()->geometry().x(), 0);
    EXPECT_EQ(v.view->toolbar()->placed().front().first, ConsoleToolbarItem::Kind::cornerSpace);
    EXPECT_EQ(area->mapTo(v.view, QPoint(0, 0)).x(), 0);

    // The toolbar's buttons reach the model.
    QTest::mouseClick(v.view->toolbar()->button(ConsoleToolbarItem::Kind::sidebar)->button(), Qt::LeftButton);
    EXPECT_EQ(v.calls, QStringList{"sidebar"});
}

TEST(ConsoleView, TheEditorCoversTheTerminalsWhichStayAlive)
{
    View v;
    auto *area = new Slot;
    v.view->setTerminalArea(area);
    // Turns null when the widget is destroyed, which lets the test tell a hidden terminal from a
    // deleted one.
    QPointer<Slot> alive(area);
    ConsoleViewState state = v.view->state();
    state.editorShown = true;
    v.view->setState(state);
    // No editor pane: the terminal column still shows.
    EXPECT_TRUE(v.view->terminalColumn()->isVisible());

    auto *editor = new Slot;
    // The state already asks for the editor, so the pane shows as soon as it is set, with no
    // second setState.
    v.view->setEditorPane(editor);
    EXPECT_TRUE(editor->isVisible());
    // The editor takes the whole work area, including the tab bar's row, so it starts at 40 and
    // not at 76.
    EXPECT_EQ(editor->geometry(), v.view->currentFrames().workArea.toRect());
    EXPECT_FALSE(v.view->terminalColumn()->isVisible());
    EXPECT_TRUE(alive) << "the terminals keep their views behind the editor";

    state.editorShown = false;
    v.view->setState(state);
    EXPECT_FALSE(editor->isVisible());
    // A widget counts as visible only when its parents are, so this also proves that the column is
    // back.
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(v.view->terminalArea(), area);
}

TEST(ConsoleView, APanelIsMadeWhenItOpensAndGoesWhenAnotherTakesItsPlace)
{
    View v;
    std::vector<ConsolePanel> made;
    // The view asks the factory when a panel opens. Null is a valid answer and means there is no
    // widget for that panel.
    v.view->setPanelFactory([&made](ConsolePanel panel) -> QWidget * {
        made.push_back(panel);
        // The git panel is not built yet: its place stays empty.
        return panel == ConsolePanel::git ? nullptr : new Slot({360, 100});
    });
    EXPECT_EQ(v.view->panel(), nullptr);

    ConsoleViewState state = v.view->state();
    state.panel = ConsolePanel::prompts;
    v.view->setState(state);
    // Watches the widget so that its deletion can be seen later.
    QPointer<QWidget> prompts = v.view->panel();
    ASSERT_TRUE(prompts);
    EXPECT_EQ(prompts->geometry(), v.view->currentFrames().panel->toRect());
    EXPECT_EQ(prompts->width(), 360);
    EXPECT_TRUE(v.view->toolbar()->button(ConsoleToolbarItem::Kind::prompts)->isActive());

    // The same state again makes nothing new.
    v.view->setState(state);
    // The same pointer shows that the panel was kept, with its contents. Building it again on
    // every state change would lose what the user had typed or scrolled.
    EXPECT_EQ(v.view->panel(), prompts.data());

    state.panel = ConsolePanel::skills;
    v.view->setState(state);
    // Nothing is drained in between, so with reduced motion the old panel is already deleted when
    // setState returns.
    EXPECT_FALSE(prompts) << "the old panel goes with its state";
    ASSERT_NE(v.view->panel(), nullptr);

    state.panel = ConsolePanel::git;
    v.view->setState(state);
    EXPECT_EQ(v.view->panel(), nullptr);
    // Room is given for a widget that exists, not for the state's wish: the state still names the
    // git panel here.
    EXPECT_EQ(v.view->currentFrames().panel, std::nullopt) << "an empty place takes no room";
    // Git is listed once although nothing was made for it, and prompts once although its state was
    // set twice.
    EXPECT_EQ(made, (std::vector<ConsolePanel>{ConsolePanel::prompts, ConsolePanel::skills, ConsolePanel::git}));
}

TEST(ConsoleView, TheSidebarAndAPanelSlideInAndOutAndWhatLeftIsLetGo)
{
    // Created before the view, so its slides advance only when the test steps them.
    ManualAnimationDriver animations;
    View v({}, false);
    auto *sidebar = new Slot;
    v.view->setSidebar(sidebar);
    v.view->setPanelFactory([](ConsolePanel) -> QWidget * { return new Slot({360, 100}); });

    ConsoleViewState state = v.view->state();
    state.sidebarVisible = false;
    state.panel = ConsolePanel::prompts;
    v.view->setState(state);
    // The step of 0 gives the slide its first frame, and 120 lands partway through it. The later
    // 3000 runs well past its end.
    animations.step(0);
    animations.step(120);
    // Part of the way: the sidebar still shows, leaving to the left; the panel is coming in.
    EXPECT_TRUE(sidebar->isVisible());
    EXPECT_LT(sidebar->x(), 0);
    // Fully out would be -261, the sidebar's 260 plus its line.
    EXPECT_GT(sidebar->x(), -261);
    QPointer<QWidget> panel = v.view->panel();
    ASSERT_TRUE(panel);
    // The panel rests at 1000 - 360 = 640; a larger x means it is still on its way in.
    EXPECT_GT(panel->x(), v.window.width() - 360);
    EXPECT_FALSE(v.view->resizer()->isVisible()) << "the handle goes at once";

    animations.step(3000);
    EXPECT_FALSE(sidebar->isVisible());
    EXPECT_EQ(v.view->terminalColumn()->x(), 0);
    EXPECT_EQ(panel->x(), v.window.width() - 360);

    // Closing the panel: it slides out, then goes.
    state.panel.reset();
    v.view->setState(state);
    animations.step(0);
    animations.step(120);
    // The state has no panel any more, but the widget must live on until its slide is over.
    ASSERT_TRUE(panel);
    EXPECT_GT(panel->x(), v.window.width() - 360);
    animations.step(3000);
    // After a slide the old panel's deletion is left to the event loop, so the test drains before
    // it looks.
    Testing::drain();
    EXPECT_FALSE(panel);
    EXPECT_EQ(v.view->terminalColumn()->width(), v.window.width());

    // Back in.
    state.sidebarVisible = true;
    v.view->setState(state);
    animations.step(0);
    animations.step(3000);
    // The sidebar is the same widget as before. Unlike a panel it is only hidden when it leaves,
    // so it can come back without a factory.
    EXPECT_TRUE(sidebar->isVisible());
    EXPECT_EQ(sidebar->x(), 0);
    EXPECT_TRUE(v.view->resizer()->isVisible());
}

// The opacity a sliding part is drawn with: 1 when no effect is set.
double drawnOpacity(QWidget *widget)
{
    // A null widget and an effect of another kind both count as fully opaque.
    auto *effect = widget ? qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect()) : nullptr;
    return effect ? effect->opacity() : 1.0;
}

TEST(ConsoleView, TheSidebarAndPanelsFadeAsTheySlideAndASwitchMovesTheOldPanelOut)
{
    ManualAnimationDriver animations;
    View v({}, false);
    auto *sidebar = new Slot;
    v.view->setSidebar(sidebar);
    v.view->setPanelFactory([](ConsolePanel) -> QWidget * { return new Slot({360, 100}); });
    // A panel's x when fully in, 640 here. Larger values mean it is partly outside.
    const int rest = v.window.width() - 360;

    ConsoleViewState state = v.view->state();
    state.sidebarVisible = false;
    state.panel = ConsolePanel::prompts;
    v.view->setState(state);
    animations.step(0);
    animations.step(120);
    QPointer<QWidget> prompts = v.view->panel();
    ASSERT_TRUE(prompts);
    EXPECT_GT(drawnOpacity(sidebar), 0);
    EXPECT_LT(drawnOpacity(sidebar), 1) << "the sidebar fades as it leaves";
    EXPECT_GT(drawnOpacity(prompts), 0);
    EXPECT_LT(drawnOpacity(prompts), 1) << "the panel fades in as it comes";
    animations.step(3000);
    EXPECT_EQ(drawnOpacity(prompts), 1);
    // The effect is taken off at rest, not left at an opacity of 1, since Qt would go on drawing
    // the panel through an extra buffer.
    EXPECT_EQ(prompts->graphicsEffect(), nullptr);
    EXPECT_EQ(prompts->x(), rest);

    // Another panel: the old one leaves to the trailing edge while the new one comes in.
    state.panel = ConsolePanel::skills;
    v.view->setState(state);
    animations.step(0);
    animations.step(120);
    ASSERT_TRUE(prompts);
    // Two panels live during a switch: panel() already gives the new one, and the old one is
    // reached through leavingPanel().
    EXPECT_EQ(v.view->leavingPanel(), prompts.data());
    QPointer<QWidget> skills = v.view->panel();
    ASSERT_TRUE(skills);
    EXPECT_NE(skills.data(), prompts.data());
    EXPECT_GT(prompts->x(), rest);
    EXPECT_LT(drawnOpacity(prompts), 1);
    EXPECT_GT(skills->x(), rest);
    EXPECT_LT(drawnOpacity(skills), 1);
    // One panel leaves while another comes, so the room stays at 360 throughout. Following either
    // slide would make the terminals change width for nothing.
    EXPECT_EQ(v.view->terminalColumn()->width(), rest) << "the work row keeps the new panel's room";
    animations.step(3000);
    Testing::drain();
    EXPECT_FALSE(prompts) << "the old panel goes once it has left";
    EXPECT_EQ(v.view->leavingPanel(), nullptr);
    EXPECT_EQ(skills->x(), rest);
    EXPECT_EQ(drawnOpacity(skills), 1);
}

TEST(ConsoleView, TheResizerDragsTheSidebarWidthThroughTheModelAndTheToasterLetsClicksThrough)
{
    View v;
    SidebarResizer *resizer = v.view->resizer();
    const QPoint grip(3, 200);
    QTest::mousePress(resizer, Qt::LeftButton, {}, grip);
    QTest::mouseMove(resizer, grip + QPoint(30, 0));
    QTest::mouseRelease(resizer, Qt::LeftButton, {}, grip + QPoint(30, 0));
    // One move gives one report, 260 + 30 = 290. The view only reports it; the test then hands the
    // width back as a state, as the model would.
    EXPECT_EQ(v.widths, std::vector<double>{290});

    ConsoleViewState state = v.view->state();
    state.sidebarWidth = 290;
    v.view->setState(state);
    EXPECT_EQ(resizer->geometry(), v.view->currentFrames().resizerGrip->toRect());
    // No sidebar widget was set in this test, yet the handle works, because it depends on the
    // state and not on the widget.
    EXPECT_EQ(v.view->sidebar(), nullptr);

    Toaster toaster;
    v.view->setToaster(&toaster);
    ASSERT_NE(v.view->toasterView(), nullptr);
    // The toast layer lies over the view; with this attribute Qt passes mouse events on to the
    // widgets beneath it.
    EXPECT_TRUE(v.view->toasterView()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(ConsoleView, AnOverlayCoversTheWindowOverEverythingAndAHiddenOneStaysHidden)
{
    View v;
    // One that holds nothing yet has hidden itself; it stays so until it shows.
    auto *waiting = new Slot;
    // Hidden before it is handed over. If the view showed every new overlay, an empty one would
    // cover the window and take its clicks.
    waiting->hide();
    v.view->setOverlay(waiting);
    EXPECT_FALSE(waiting->isVisible());
    waiting->show();
    EXPECT_EQ(waiting->geometry(), v.view->rect());
    // Qt keeps siblings in stacking order with the topmost last, so the last child lies over all
    // the others.
    EXPECT_EQ(v.view->children().back(), waiting);

    auto *overlay = new Slot;
    v.view->setOverlay(overlay);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), v.view->rect());
}

// A video's picture in the editor pane is a native window, drawn over every widget of the
// window: the overlay and the toaster's message hide it while they lie over it.
TEST(ConsoleView, TheOverlayAndTheToastHideAPictureInANativeWindowUnderThem)
{
    View v;
    auto *editor = new Slot;
    // The container takes ownership of the native window and belongs to the editor.
    QWidget *picture = QWidget::createWindowContainer(new QWindow, editor);
    v.view->setEditorPane(editor);
    ConsoleViewState state = v.view->state();
    state.editorShown = true;
    v.view->setState(state);
    // Set after the editor has its place, so the picture fills the final rectangle and really lies
    // under the overlay and the toast.
    picture->setGeometry(editor->rect());
    auto *overlay = new Slot;
    overlay->hide();
    v.view->setOverlay(overlay);
    // Time passes only when the test advances it, so the toast cannot run out before it is
    // checked.
    Async::ManualClock clock;
    Toaster toaster(clock);
    v.view->setToaster(&toaster);
    Testing::drain();
    ASSERT_TRUE(picture->isVisible());

    overlay->show();
    // Checked with no drain: the picture must be gone as soon as the overlay shows, or it would be
    // drawn over it for a moment.
    EXPECT_FALSE(picture->isVisible());
    overlay->hide();
    EXPECT_TRUE(picture->isVisible());

    toaster.show(QStringLiteral("Path copied."), true);
    Testing::drain();
    EXPECT_FALSE(picture->isVisible());
    // Ends the toast's time. The picture comes back over later turns of the event loop, so the
    // test pumps until it does.
    clock.advance(Toaster::successTime);
    EXPECT_TRUE(Testing::pumpUntil([&] { return picture->isVisible(); }));
}

}
