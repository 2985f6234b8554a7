/*
 * Tests the console's top bar from its smallest piece up: badge text and size, one icon button,
 * the sidebar's drag handle, the area that moves the window, then the bar as a whole. The rules
 * for items, frames and widths are checked through plain functions with no widget shown; the
 * widget tests then show a host, drain the event loop and send mouse events to it. State goes into
 * the bar through its constructor and setState, and clicks come out through callbacks, so a click
 * by itself leaves the bar as it was. The override cursor belongs to the whole application, so a
 * test that pushes one has to end with none.
 */
#include "Console/Views/ConsoleToolbar.h"
#include "Console/Views/SidebarResizer.h"
#include "Console/Views/ToolbarButton.h"
#include "Console/Views/WindowDragArea.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "TestSupport/Render.h"
#include "TestSupport/Testing.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QTest>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace ConsoleToolbarTests {

using Kind = ConsoleToolbarItem::Kind;
using TerminalSessionRules::ViewMode;

// Colour scheme and palette are switched together, so a widget that reads either one gets the same
// look. Reduced motion lets the tests read positions and pixels after a drain without waiting for
// an animation.
ViewEnvironment environment(bool light = false)
{
    ViewEnvironment env;
    env.colorScheme = light ? ColorScheme::light : ColorScheme::dark;
    env.chromePalette = light ? ChromePalette::lightPreview() : ChromePalette::settings();
    env.accessibilityReduceMotion = true;
    return env;
}

// Keeps the order of the items, so one comparison checks both which items are present and where
// they stand.
std::vector<Kind> kinds(const std::vector<ConsoleToolbarItem> &items)
{
    std::vector<Kind> kinds;
    for (const ConsoleToolbarItem &item : items)
        kinds.push_back(item.kind);
    return kinds;
}

// Returns a reference into the caller's vector, so the vector must outlive it; a temporary list
// works only when the field is read in the same expression. The kind must be in the list, because
// the found iterator is dereferenced directly.
const ConsoleToolbarItem &item(const std::vector<ConsoleToolbarItem> &items, Kind kind)
{
    return *std::find_if(items.begin(), items.end(), [kind](const ConsoleToolbarItem &i) { return i.kind == kind; });
}

// ---- ToolbarButton ------------------------------------------------------------------------

TEST(ToolbarBadge, ShowsTheCountUpToNinetyNineAndNothingBelowOne)
{
    struct Row
    {
        int count;
        std::optional<QString> text;
    };
    // The rows sit on both sides of each limit: 0 gives no text and 1 gives "1"; 99 is written out
    // and 100 becomes "99+". A negative count is treated like zero.
    for (const Row &row : {Row{-3, std::nullopt}, Row{0, std::nullopt}, Row{1, "1"}, Row{7, "7"}, Row{99, "99"},
                           Row{100, "99+"}, Row{120, "99+"}}) {
        SCOPED_TRACE(row.count);
        EXPECT_EQ(ToolbarBadge::text(row.count), row.text);
    }
    // At zero the label is the bare title, so a screen reader does not announce "0 changed".
    EXPECT_EQ(ToolbarButton::accessibleLabel(QStringLiteral("Source Control"), 0), QStringLiteral("Source Control"));
    EXPECT_EQ(ToolbarButton::accessibleLabel(QStringLiteral("Source Control"), 7),
              QStringLiteral("Source Control, 7 changed"));
}

TEST(ToolbarBadge, SitsOverTheTopTrailingCornerShiftedRightAndUp)
{
    for (const QString &text : {QStringLiteral("7"), QStringLiteral("99+")}) {
        SCOPED_TRACE(text.toStdString());
        // The frame is in the button's own coordinates, for a side of 28. The right edge is fixed
        // at 31 and the top at -1, so a longer text makes the badge grow to the left, over the
        // button.
        const QRectF frame = ToolbarBadge::frame(text, 28);
        EXPECT_DOUBLE_EQ(frame.right(), 28 + 3);
        EXPECT_DOUBLE_EQ(frame.top(), -1);
        EXPECT_GE(frame.width(), 13);
        EXPECT_GE(frame.height(), 13);
    }
    EXPECT_DOUBLE_EQ(ToolbarBadge::frame(QStringLiteral("7"), 28).width(), 13) << "one digit keeps the least width";
    EXPECT_GT(ToolbarBadge::frame(QStringLiteral("99+"), 28).width(), 13);
}

TEST(ToolbarBadge, EveryDigitTakesTheSameWidth)
{
    const QFontMetricsF metrics(ToolbarBadge::font());
    // The font's own digits differ in width: the badge would wobble as the count changes.
    EXPECT_NE(metrics.horizontalAdvance(QStringLiteral("11")), metrics.horizontalAdvance(QStringLiteral("88")));
    // The cell is the room one digit gets, whichever digit it is. "11" therefore measures two
    // cells although its glyphs are narrower, and its second digit starts one cell in, just as in
    // "88".
    const double cell = ToolbarBadge::textWidth(QStringLiteral("8"));
    for (const char *count : {"11", "47", "88", "90"}) {
        const QString text = QString::fromLatin1(count);
        EXPECT_DOUBLE_EQ(ToolbarBadge::textWidth(text), 2 * cell) << count;
        EXPECT_EQ(ToolbarBadge::characterOffsets(text), (QList<double>{0, cell})) << count;
        EXPECT_DOUBLE_EQ(ToolbarBadge::frame(text, 28).width(), ToolbarBadge::frame(QStringLiteral("88"), 28).width());
    }
    // Only digits are put in cells; the plus sign keeps the advance the font gives it.
    EXPECT_DOUBLE_EQ(ToolbarBadge::textWidth(QStringLiteral("99+")), 2 * cell + metrics.horizontalAdvance(u'+'));
}

TEST(ToolbarButton, DrawsItsBadgeInTheAccentPastTheButtonAndRunsItsAction)
{
    const ViewEnvironment env = environment();
    // Declared before the host, so it is destroyed after the button whose callback refers to it.
    int runs = 0;
    QWidget host;
    // The host is the parent and deletes the button with itself.
    auto *button = new ToolbarButton(QStringLiteral("Source Control"), QStringLiteral("arrow.triangle.branch"), false,
                                     0, [&runs] { ++runs; }, env, &host);
    button->move(10, 10);
    host.resize(80, 60);
    QCursor::setPos(3000, 3000);
    host.show();
    Testing::drain();

    EXPECT_EQ(button->button()->toolTip(), QStringLiteral("Source Control"));
    EXPECT_EQ(button->button()->accessibleName(), QStringLiteral("Source Control"));
    EXPECT_DOUBLE_EQ(button->button()->size(), 28);
    EXPECT_EQ(button->button()->width(), 28);
    // The badge's middle, in the widget: past the button's right edge there is ink only with one.
    const QRectF badge = ToolbarBadge::frame(QStringLiteral("7"), ToolbarButton::side)
                             .translated(button->frameRect().topLeft());
    // In the button's coordinates the badge ends at 31, so the probe lies at 29, one point past
    // the button's 28-point side. Ink from the button's own face cannot be mistaken for the badge
    // there.
    const QPoint probe(int(badge.right() - 2), int(badge.center().y()));
    EXPECT_EQ(Render::grab(*button).pixelColor(probe).alpha(), 0);

    // Changing the badge on a living button must update the drawn text and the accessible name
    // together; both were set for a count of 0 when it was built.
    button->setBadge(7);
    EXPECT_EQ(button->badgeText(), QStringLiteral("7"));
    EXPECT_EQ(button->button()->accessibleName(), QStringLiteral("Source Control, 7 changed"));
    const QImage drawn = Render::grab(*button);
    EXPECT_TRUE(Render::sameColor(drawn.pixelColor(probe), env.chromePalette.accent, 40))
        << drawn.pixelColor(probe).name().toStdString();

    QTest::mouseClick(button->button(), Qt::LeftButton);
    EXPECT_EQ(runs, 1);
}

// ---- SidebarResizer -----------------------------------------------------------------------

void enter(QWidget *widget)
{
    // One point serves as both the local and the window position; only the global position is
    // mapped from the widget.
    const QPointF at(3, 50);
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack
    // and the caller can check the result without draining.
    QEnterEvent event(at, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

TEST(SidebarResizerDrag, StopsAtTheLimitsAndTurnsBackAtOnce)
{
    SidebarResizerDrag drag;
    double width = 260;
    // The second argument is the whole travel since the press, not a step. Each call adds the
    // difference from the previous travel to the current width and then clamps it.
    width = drag.change(width, -30);
    EXPECT_DOUBLE_EQ(width, 230);
    width = drag.change(width, -400);
    EXPECT_DOUBLE_EQ(width, 200) << "far to the left stops at 200";
    // The travel went from -400 to -395, so 5 is added to the clamped 200. Counting from the
    // starting width would give 260 - 395 and stay stuck at 200 until the pointer had come back to
    // -60.
    width = drag.change(width, -395);
    EXPECT_DOUBLE_EQ(width, 205) << "moving back changes the width again at once";
    drag.end();
    EXPECT_FALSE(drag.isDragging());
    // Travel counts from zero again after end(): 205 + 600 = 805, cut to 480.
    width = drag.change(width, 600);
    EXPECT_DOUBLE_EQ(width, 480) << "far to the right stops at 480; a new drag starts from nothing";
    EXPECT_DOUBLE_EQ(SidebarResizerDrag::clamped(100000), 480);
    EXPECT_DOUBLE_EQ(SidebarResizerDrag::clamped(-5), 200);
}

TEST(SidebarResizer, ADragWritesEveryWidthAndHoverPushesOneCursorPoppedOnce)
{
    std::vector<double> widths;
    QWidget host;
    auto *resizer = new SidebarResizer(260, [&widths](double w) { widths.push_back(w); }, environment(), &host);
    resizer->setGeometry(100, 0, 7, 300);
    host.resize(400, 300);
    QCursor::setPos(3000, 3000);
    host.show();
    Testing::drain();
    // A cursor left over from elsewhere would make the later checks for none fail for the wrong
    // reason, so the test stops here if one is set.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The pointer comes over the grip (the window system's enter, as Qt hands it on); a
    // repeated enter changes nothing.
    enter(resizer);
    // If this second enter pushed another cursor, the single leave further down would pop just one
    // and the application would keep the resize shape.
    enter(resizer);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeHorCursor);

    QTest::mousePress(resizer, Qt::LeftButton, {}, QPoint(3, 50));
    QTest::mouseMove(resizer, QPoint(3, 50)); // no travel: not a drag yet
    EXPECT_TRUE(widths.empty());
    // The press was at x = 3, so this is a travel of 40: 260 + 40 = 300. The next move has a
    // travel of -300, which is 340 less, and stops at 200. The last has -290, ten more, and gives
    // 210.
    QTest::mouseMove(resizer, QPoint(43, 50));
    QTest::mouseMove(resizer, QPoint(-297, 50));
    QTest::mouseMove(resizer, QPoint(-287, 50));
    QTest::mouseRelease(resizer, Qt::LeftButton, {}, QPoint(-287, 50));
    EXPECT_EQ(widths, (std::vector<double>{300, 200, 210}));

    // Hidden while hovered (the sidebar went away): the cursor is popped, and only once.
    leave(resizer);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    leave(resizer);
    enter(resizer);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    // A hidden widget may get no leave of its own from the test, so hiding has to end the hover
    // and give the cursor back.
    resizer->hide();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(resizer->isHovering());
    // The hover has already ended, so the destructor has nothing left to pop. Deleting the child
    // also takes it out of the host's list, so the host does not delete it again.
    delete resizer;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// ---- WindowDragArea -----------------------------------------------------------------------

TEST(WindowDragArea, ADoubleClickMaximisesAndRestoresTheWindow)
{
    QWidget window;
    auto *area = new WindowDragArea(&window);
    area->setGeometry(0, 0, 300, 40);
    window.resize(400, 300);
    window.show();
    Testing::drain();
    ASSERT_FALSE(window.isMaximized());
    // The area acts on the window that holds it, not on itself. The same gesture does both jobs:
    // it maximises a normal window and restores a maximised one. Each change is drained before the
    // state is read.
    QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(100, 20));
    Testing::drain();
    EXPECT_TRUE(window.isMaximized());
    QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(100, 20));
    Testing::drain();
    EXPECT_FALSE(window.isMaximized());
}

TEST(WindowDragArea, ADragMovesTheWindowAndASmallTwitchDoesNot)
{
    QWidget window;
    auto *area = new WindowDragArea(&window);
    area->setGeometry(0, 0, 300, 40);
    window.resize(400, 300);
    window.move(200, 150);
    window.show();
    Testing::drain();
    // Read after the window is shown, so the later comparisons hold wherever the platform really
    // placed it.
    const QPoint start = window.pos();
    // The offscreen platform has no window manager to hand the move to: the window follows.
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(100, 20));
    // A travel of 2 by 1 is too short to count as a drag, so a slightly unsteady click leaves the
    // window in place.
    QTest::mouseMove(area, QPoint(102, 21));
    EXPECT_EQ(window.pos(), start);
    QTest::mouseMove(area, QPoint(150, 60));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(150, 60));
    // The window moves by the full travel from the press point, 150 - 100 and 60 - 20. The part
    // used up before the drag began is not lost, so the grabbed point stays under the pointer.
    EXPECT_EQ(window.pos(), start + QPoint(50, 40));
}

// ---- ConsoleToolbar -----------------------------------------------------------------------

TEST(ConsoleToolbarItems, TheBarFollowsTheStateInItsOrder)
{
    // The default state has the sidebar visible, tabs rather than the grid, and no panel open.
    ConsoleToolbarState state;
    EXPECT_EQ(kinds(ConsoleToolbar::items(state)),
              (std::vector<Kind>{Kind::rings, Kind::flexibleSpace, Kind::sidebar, Kind::layout, Kind::skills, Kind::git,
                                 Kind::prompts, Kind::settings}));

    // Each change adds one item: a hidden sidebar puts the corner space in front of the rings, and
    // the grid mode puts its shape menu directly after the layout button. The rest keep their
    // order.
    state.sidebarVisible = false;
    state.viewMode = ViewMode::grid;
    EXPECT_EQ(kinds(ConsoleToolbar::items(state)),
              (std::vector<Kind>{Kind::cornerSpace, Kind::rings, Kind::flexibleSpace, Kind::sidebar, Kind::layout,
                                 Kind::gridLayout, Kind::skills, Kind::git, Kind::prompts, Kind::settings}));
}

TEST(ConsoleToolbarItems, HelpTextsActiveStatesAndTheBadge)
{
    ConsoleToolbarState state;
    // The item carries the raw count of 120; shortening it to "99+" is left to the badge's own
    // text function.
    state.gitCount = 120;
    std::vector<ConsoleToolbarItem> items = ConsoleToolbar::items(state);
    EXPECT_EQ(item(items, Kind::sidebar).help, QStringLiteral("Toggle Sidebar (Ctrl+Shift+B)"));
    EXPECT_TRUE(item(items, Kind::sidebar).active);
    // The help text names the view a click leads to, not the current one, so tabs offer "Show
    // Grid". The button counts as active while the grid is shown.
    EXPECT_EQ(item(items, Kind::layout).help, QStringLiteral("Show Grid"));
    EXPECT_FALSE(item(items, Kind::layout).active);
    EXPECT_EQ(item(items, Kind::git).help, QStringLiteral("Source Control (Ctrl+Shift+G)"));
    EXPECT_EQ(item(items, Kind::git).badge, 120);
    EXPECT_EQ(item(items, Kind::prompts).help, QStringLiteral("Saved Prompts (Ctrl+Shift+S)"));
    EXPECT_EQ(item(items, Kind::skills).help, QStringLiteral("Skills"));
    EXPECT_EQ(item(items, Kind::settings).help, QStringLiteral("Settings"));
    for (Kind kind : {Kind::skills, Kind::git, Kind::prompts, Kind::settings})
        EXPECT_FALSE(item(items, kind).active);
    // Git is left out of this list because it is the one item here with a count.
    for (Kind kind : {Kind::sidebar, Kind::layout, Kind::skills, Kind::prompts, Kind::settings})
        EXPECT_EQ(item(items, kind).badge, 0);

    state.sidebarVisible = false;
    state.viewMode = ViewMode::grid;
    // The state holds at most one open panel, so making prompts active leaves git inactive.
    state.panel = ConsolePanel::prompts;
    items = ConsoleToolbar::items(state);
    EXPECT_FALSE(item(items, Kind::sidebar).active);
    EXPECT_EQ(item(items, Kind::layout).help, QStringLiteral("Show Tabs"));
    EXPECT_TRUE(item(items, Kind::layout).active);
    EXPECT_TRUE(item(items, Kind::prompts).active);
    EXPECT_FALSE(item(items, Kind::git).active);
    // A list of items is a snapshot of the state it was built from, so it has to be built again
    // after each change of panel.
    state.panel = ConsolePanel::skills;
    EXPECT_TRUE(item(ConsoleToolbar::items(state), Kind::skills).active);
    state.panel = ConsolePanel::git;
    EXPECT_TRUE(item(ConsoleToolbar::items(state), Kind::git).active);
}

TEST(ConsoleToolbarItems, TheGridMenuOffersEightShapesWithTheMultiplicationSign)
{
    const std::vector<ChromeDropdown::Option> options = ConsoleToolbar::gridOptions();
    QStringList values, labels;
    for (const ChromeDropdown::Option &option : options) {
        // The value, written with a plain letter x, is what the state stores and the callback
        // reports; the label with the multiplication sign is for display. Comparing a label with a
        // stored shape would not match.
        values << option.value.toString();
        labels << option.label;
    }
    EXPECT_EQ(values, (QStringList{"1x2", "1x3", "1x4", "2x1", "2x2", "3x1", "3x2", "3x3"}));
    EXPECT_EQ(labels, (QStringList{"1×2", "1×3", "1×4", "2×1", "2×2", "3×1", "3×2", "3×3"}));
}

TEST(ConsoleToolbarFrames, PaddedSpacedCentredAndTheFlexibleSpaceTakesTheRest)
{
    // Corner space, rings, flexible space, two buttons.
    const std::vector<QSizeF> sizes{{64, 0}, {100, 30}, {12, 0}, {28, 28}, {28, 28}};
    // The last argument is the index of the flexible space in the list.
    const std::vector<QRectF> wide = ConsoleToolbar::frames(500, sizes, 2);
    ASSERT_EQ(wide.size(), 5u);
    EXPECT_DOUBLE_EQ(wide[0].left(), 10);
    EXPECT_DOUBLE_EQ(wide[1].left(), 10 + 64 + 2);
    // Items are centred in a bar 40 high: a height of 30 starts at 5, and a button of 28 starts at
    // 6.
    EXPECT_DOUBLE_EQ(wide[1].top(), 5);
    EXPECT_DOUBLE_EQ(wide[3].top(), 6);
    EXPECT_DOUBLE_EQ(wide[4].right(), 500 - 10);
    // Padding takes 20, the four gaps 8 and the fixed items 220, which leaves 252.
    EXPECT_DOUBLE_EQ(wide[2].width(), 500 - 20 - 4 * 2 - (64 + 100 + 28 + 28));
    // Too narrow: the flexible space keeps its 12 points.
    EXPECT_DOUBLE_EQ(ConsoleToolbar::frames(100, sizes, 2)[2].width(), 12);
}

// Writes the calls of all callbacks into one list, so a test can check their order as well as
// their number. The callbacks hold a pointer to this object, so it must stay where it is and
// outlive the toolbar.
struct Recorder
{
    QStringList calls;
    ConsoleToolbar::Actions actions()
    {
        // The callbacks are matched to the fields of Actions by position. The first and last have
        // the same signature, so swapping them would still compile.
        return {[this] { calls << "sidebar"; },
                [this](ViewMode mode) { calls << (mode == ViewMode::grid ? "grid" : "tabs"); },
                [this](const QString &shape) { calls << "shape " + shape; },
                [this](ConsolePanel panel) {
                    calls << (panel == ConsolePanel::skills ? "skills" : panel == ConsolePanel::git ? "git" : "prompts");
                },
                [this] { calls << "settings"; }};
    }
};

TEST(ConsoleToolbar, ButtonsCallTheModelAndTheBarShowsTheStateItIsGiven)
{
    Recorder recorder;
    QWidget window;
    auto *rings = new QWidget;
    rings->setFixedSize(90, 30);
    // Starts from the default state: sidebar visible, tabs shown.
    auto *toolbar = new ConsoleToolbar({}, recorder.actions(), rings, environment(), &window);
    toolbar->setGeometry(0, 0, 700, 40);
    window.resize(700, 300);
    QCursor::setPos(3000, 3000);
    window.show();
    Testing::drain();

    // The layout button reports "grid" because tabs are shown. The bar still has no shape menu
    // afterwards, since it changes with the state it is given and not with the click.
    for (Kind kind : {Kind::sidebar, Kind::layout, Kind::skills, Kind::git, Kind::prompts, Kind::settings})
        QTest::mouseClick(toolbar->button(kind)->button(), Qt::LeftButton);
    EXPECT_EQ(recorder.calls, (QStringList{"sidebar", "grid", "skills", "git", "prompts", "settings"}));
    EXPECT_EQ(toolbar->gridDropdown(), nullptr);
    EXPECT_EQ(rings->pos(), QPoint(10, 5));

    // Sidebar hidden: the rings move past the 64-point corner; grid: the shape menu appears.
    ConsoleToolbarState state;
    state.sidebarVisible = false;
    state.viewMode = ViewMode::grid;
    state.gridLayout = QStringLiteral("3x2");
    state.gitCount = 7;
    toolbar->setState(state);
    EXPECT_EQ(rings->pos(), QPoint(10 + 64 + 2, 5));
    EXPECT_EQ(toolbar->button(Kind::git)->badgeText(), QStringLiteral("7"));
    EXPECT_EQ(toolbar->button(Kind::layout)->help(), QStringLiteral("Show Tabs"));
    EXPECT_TRUE(toolbar->button(Kind::layout)->isActive());
    // Valid while the bar stays in grid mode; it must not be used after the state goes back to
    // tabs.
    ChromeDropdown *grid = toolbar->gridDropdown();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->label(), QStringLiteral("3×2"));

    recorder.calls.clear();
    // This reports "tabs" but does not leave the grid, so the dropdown is still there for the next
    // step.
    QTest::mouseClick(toolbar->button(Kind::layout)->button(), Qt::LeftButton);
    grid->setOpen(true);
    Testing::drain();
    // The rows are read once the menu is open; the first is the shape 1x2.
    const QList<ChromeRow *> rows = grid->rows();
    ASSERT_EQ(rows.size(), 8);
    QTest::mouseClick(rows.at(0), Qt::LeftButton);
    EXPECT_EQ(recorder.calls, (QStringList{"tabs", "shape 1x2"}));

    state.viewMode = ViewMode::tabs;
    state.sidebarVisible = true;
    toolbar->setState(state);
    EXPECT_EQ(toolbar->gridDropdown(), nullptr);
    EXPECT_EQ(rings->pos(), QPoint(10, 5));
}

TEST(ConsoleToolbar, EmptyPartsOfTheBarMoveTheWindowAndTheHairlineFollowsThePalette)
{
    for (const bool light : {false, true}) {
        SCOPED_TRACE(light ? "light" : "dark");
        QWidget window;
        // The bar can be built without rings and with empty callbacks, as no button is clicked
        // here.
        auto *toolbar = new ConsoleToolbar({}, {}, nullptr, environment(light), &window);
        toolbar->setGeometry(0, 0, 600, 40);
        window.resize(600, 200);
        window.show();
        Testing::drain();
        // The drag area lies behind every control and covers the bar.
        EXPECT_EQ(toolbar->dragArea()->geometry(), toolbar->rect());
        // childAt returns the topmost child at a point. The middle of the bar falls in the
        // flexible space, where no control covers the drag area.
        EXPECT_EQ(toolbar->childAt(300, 20), toolbar->dragArea());
        EXPECT_NE(toolbar->childAt(toolbar->button(Kind::settings)->geometry().center()), toolbar->dragArea());

        const QImage drawn = Render::grab(*toolbar);
        // Row 39 is the last of a bar 40 high. The row above it must be fully transparent, which
        // keeps the line one pixel thick.
        const QColor hairline = drawn.pixelColor(300, 39);
        // Alpha is stored in steps of 1/255, about 0.004, so an exact comparison would fail on
        // rounding.
        EXPECT_NEAR(hairline.alphaF(), light ? 0.126 : 0.07, 0.01);
        EXPECT_EQ(drawn.pixelColor(300, 38).alpha(), 0);
    }
}

}
