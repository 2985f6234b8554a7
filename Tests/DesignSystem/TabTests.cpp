/*
 * Drives a real tab strip and checks how it scrolls, animates, lays out and reports what the user
 * asks for. The shared fixture holds one strip, builds tabs on that strip's selection space, and
 * records the tabs' callbacks instead of acting on them. A test usually fills the strip, which
 * also shows it and runs its events so that positions are real, then changes the selection, list,
 * size or environment. Tests that look at movement create a ManualAnimationDriver first and step
 * it by hand.
 */
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeTabStrip.h"
#include "DesignSystemTesting.h"
#include "TestSupport/AppLanguageScope.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "TestSupport/Render.h"
#include "TestSupport/Testing.h"

#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace TabTests {

using namespace DesignSystemTesting;

namespace {
// What the tabs asked for, in order. The callbacks just record, so a click changes nothing in the
// strip unless the strip does it on its own.
struct Wishes
{
    std::vector<QString> selected, closed;
    std::vector<std::pair<QString, std::int64_t>> moved;
};

// GoogleTest builds a new fixture for each test, so every test starts with an empty strip and no
// recorded wishes.
class TabStrip : public ::testing::Test
{
protected:
    ChromeTabStrip strip{environment()};
    Wishes wishes;

    void SetUp() override { parkCursor(); }

    // Makes a tab whose callbacks write its id into the wishes. The id is captured by value
    // because the callbacks run long after this call has returned. The tab joins the strip's
    // selection space here, but takes its place in the strip with setTabs. An icon width of 0 goes
    // with an empty icon.
    ChromeTab *makeTab(const QString &id, const QString &title, bool dirty = false, double iconWidth = 16,
                       const ViewEnvironment &env = environment())
    {
        ChromeTab::Actions actions{[this, id] { wishes.selected.push_back(id); }, [this, id] { wishes.closed.push_back(id); },
                                   [this, id](std::int64_t to) { wishes.moved.emplace_back(id, to); }};
        return new ChromeTab(title, false, strip.selectionSpace(), dirty, iconWidth, "Close " + title, actions,
                             iconWidth > 0 ? RowIcon{"doc", 12, QFont::Normal, 1} : RowIcon{}, {}, env);
    }

    // Fills the strip with tabs whose ids are "0", "1" and so on. Showing it and running the
    // events gets the layout done, without which the positions and scroll offsets read afterwards
    // would mean nothing.
    void fill(int count, int width)
    {
        std::vector<std::pair<QString, ChromeTab *>> tabs;
        for (int i = 0; i < count; ++i)
            tabs.emplace_back(QString::number(i), makeTab(QString::number(i), QStringLiteral("file-%1.cpp").arg(i)));
        strip.setTabs(tabs);
        strip.resize(width, ChromeTabStrip::bandHeight);
        strip.show();
        QCoreApplication::processEvents();
    }

    int scroll() const { return strip.scrollArea()->horizontalScrollBar()->value(); }
};
}

TEST_F(TabStrip, SelectingAHiddenTabScrollsItInByTheLeastAmount)
{
    // Eight tabs do not fit into 400, so the last one starts out of view.
    fill(8, 400);
    strip.setSelection(QStringLiteral("1"));
    EXPECT_EQ(scroll(), 0) << "a visible tab does not scroll";
    ChromeTab *last = strip.tab("7");
    strip.setSelection(QStringLiteral("7"));
    const int viewport = strip.scrollArea()->viewport()->width();
    // QRect::right() is one less than left plus width, hence the + 1. With a right edge at 700 and
    // a viewport of 400 the least offset that shows the tab is 300.
    EXPECT_EQ(scroll(), last->geometry().right() + 1 - viewport) << "its right edge lands on the viewport's";
    const int before = scroll();
    strip.setSelection(std::nullopt);
    EXPECT_EQ(scroll(), before) << "no selection, no scrolling";
    for (const auto &[id, tab] : strip.tabs())
        EXPECT_FALSE(tab->isSelected());
}

// The trailing buttons take more room (an editor's Save appears) or the strip narrows: the
// selected tab stays in view, its close button within reach, never under the buttons.
TEST_F(TabStrip, TheSelectedTabStaysInViewWhenTheRoomShrinks)
{
    auto *buttons = new QWidget;
    buttons->setFixedSize(100, 24);
    strip.setTrailing(buttons);
    fill(12, 800);
    strip.setSelection(QStringLiteral("11"));
    QCoreApplication::processEvents();
    ChromeTab *last = strip.tab("11");
    // Both rectangles are mapped into the strip's coordinates, as the tab lives in the scrolled
    // content and the buttons outside it. The tab must lie wholly in the viewport and also end
    // before the buttons begin.
    const auto inView = [&] {
        const QRect shown(last->mapTo(&strip, QPoint(0, 0)), last->size());
        const QRect viewport(strip.scrollArea()->viewport()->mapTo(&strip, QPoint(0, 0)),
                             strip.scrollArea()->viewport()->size());
        return viewport.contains(shown) && shown.right() < buttons->mapTo(&strip, QPoint(0, 0)).x();
    };
    // The later checks say something only if the tab was in view to begin with.
    ASSERT_TRUE(inView());

    // The buttons grow by 160, which the tabs lose. The new layout arrives through events, so the
    // result is waited for instead of read at once.
    buttons->setFixedSize(260, 24);
    EXPECT_TRUE(Testing::pumpUntil(inView)) << "with wider buttons";
    strip.resize(600, ChromeTabStrip::bandHeight);
    EXPECT_TRUE(Testing::pumpUntil(inView)) << "in a narrower strip";
}

TEST_F(TabStrip, ThePillSlidesUnlessMotionIsReduced)
{
    ManualAnimationDriver clock;
    fill(3, 600);
    // The first selection gives the pill a place to start from; the second makes it travel.
    strip.setSelection(QStringLiteral("0"));
    strip.setSelection(QStringLiteral("2"));
    EXPECT_TRUE(strip.selectionSpace()->isTravelling());
    clock.step(0);
    clock.step(2000);
    EXPECT_FALSE(strip.selectionSpace()->isTravelling());

    strip.setEnvironment(environment(false, true));
    strip.setSelection(QStringLiteral("1"));
    // The clock has not been stepped since the selection, so a pill that still slid would be
    // travelling here.
    EXPECT_FALSE(strip.selectionSpace()->isTravelling()) << "it jumps";
    EXPECT_TRUE(strip.tab("1")->isSelected());
}

TEST_F(TabStrip, IsThirtyEightHighWithAHairlineOverItsBottom)
{
    fill(2, 300);
    EXPECT_EQ(strip.height(), 38);
    const QImage image = Render::grab(strip, Qt::black);
    // 37.5 is the middle of the bottom pixel row and 36.5 of the one above, so the two samples
    // together show a line exactly one pixel high.
    EXPECT_TRUE(Render::sameColor(Render::at(image, QPointF(150, 37.5)), Render::over(withOpacity(Qt::white, 0.07), Qt::black)));
    EXPECT_TRUE(Render::sameColor(Render::at(image, QPointF(150, 36.5)), Qt::black));
    // 0.126 is 1.8 times the 0.07 used on the dark palette.
    EXPECT_EQ(ChromeTabStrip::hairlineColour(lightPalette()), withOpacity(Qt::black, 0.126));
}

TEST_F(TabStrip, TabsAreCappedAndKeepTheirWidthOnHover)
{
    ChromeTab *plain = makeTab("a", "zsh", false, 0);
    // Without an icon the indent of -10 cancels the row's leading 10, leaving the 10 of spacing
    // before the title.
    EXPECT_DOUBLE_EQ(plain->row()->indent(), -10);
    EXPECT_DOUBLE_EQ(plain->row()->titleLeft(), 10) << "no space before the content but the spacing";
    ChromeTab *withIcon = makeTab("b", "zsh", false, 16);
    EXPECT_DOUBLE_EQ(withIcon->row()->indent(), 0);
    EXPECT_EQ(plain->row()->truncation(), Qt::ElideMiddle);

    ChromeTab *longTab = makeTab("c", QStringLiteral("a-very-long-file-name-for-an-editor-tab-that-goes-on.cpp"));
    ChromeTab *dirty = makeTab("d", "notes.md", true);
    strip.setTabs({{"a", plain}, {"b", withIcon}, {"c", longTab}, {"d", dirty}});
    strip.resize(900, 38);
    strip.show();
    QCoreApplication::processEvents();
    // Its title would need more than 200, so this is the cap and not the natural width.
    EXPECT_EQ(longTab->width(), 200);
    const QString shown = longTab->row()->shownTitle();
    // Shortening in the middle keeps both the start of the name and its extension.
    EXPECT_TRUE(shown.startsWith("a-very") && shown.endsWith(".cpp") && shown.contains(QChar(0x2026)));

    // A dirty tab shows its dot until hovered, then the close button; the width never changes.
    const int width = dirty->width();
    EXPECT_TRUE(dirty->showsDirtyDot());
    EXPECT_FALSE(dirty->closeButton()->isVisible());
    dirty->row()->setPointerInside(true);
    EXPECT_FALSE(dirty->showsDirtyDot());
    EXPECT_TRUE(dirty->closeButton()->isVisible());
    // A change of width would come with the next layout, so the events run before the width is
    // compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(dirty->width(), width);
    dirty->row()->setPointerInside(false);
    EXPECT_TRUE(dirty->showsDirtyDot());

    // A clean tab shows its close button on hover, always when selected.
    EXPECT_FALSE(plain->showsCloseButton());
    strip.setSelection(QStringLiteral("a"));
    EXPECT_TRUE(plain->showsCloseButton());
}

TEST_F(TabStrip, ClicksMiddleClicksAndTheCloseButtonReportWishes)
{
    fill(3, 600);
    strip.setSelection(QStringLiteral("0"));
    ChromeTab *second = strip.tab("1");
    QTest::mouseClick(second->row(), Qt::LeftButton);
    // The whole list is compared, so a click reported twice would fail too.
    EXPECT_EQ(wishes.selected, std::vector<QString>{"1"});

    QTest::mousePress(second->row(), Qt::MiddleButton);
    QTest::mouseRelease(second->row(), Qt::MiddleButton);
    EXPECT_EQ(wishes.closed, std::vector<QString>{"1"}) << "closed";
    EXPECT_EQ(wishes.selected.size(), 1u) << "and not selected";

    ChromeTab *first = strip.tab("0");
    // Tab 0 is clean, so its visible close button shows that it is still selected: the click on
    // tab 1 was reported, not carried out.
    ASSERT_TRUE(first->closeButton()->isVisible());
    QTest::mouseClick(first->closeButton(), Qt::LeftButton);
    EXPECT_EQ(wishes.closed.back(), QStringLiteral("0"));
    // Still the one entry from tab 1: pressing a close button does not select its tab as well.
    EXPECT_EQ(wishes.selected.size(), 1u);
    EXPECT_EQ(first->closeButton()->toolTip(), QStringLiteral("Close file-0.cpp"));
}

TEST_F(TabStrip, TheContextMenuEndsWithTheMoves)
{
    Testing::AppLanguageScope english(QStringLiteral("en"));
    fill(2, 400);
    // The action belongs to the strip. A QMenu does not own actions added to it, so deleting the
    // menu leaves this one alone.
    auto *own = new QAction("Rename", &strip);
    ChromeTab *last = strip.tab("1");
    last->setMenu({own});
    std::unique_ptr<QMenu> menu(last->buildContextMenu(nullptr));
    const QList<QAction *> items = menu->actions();
    // The tab's own action, a separator and the two moves. The test stops on any other count,
    // because the items are then taken by index.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], own);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), QStringLiteral("Move to Start"));
    EXPECT_EQ(items[3]->text(), QStringLiteral("Move to End"));
    items[3]->trigger(); // the last tab still asks
    items[2]->trigger();
    ASSERT_EQ(wishes.moved.size(), 2u);
    // The end is asked for as the largest 64-bit number and the start as 0, so a tab need not know
    // how many others there are.
    EXPECT_EQ(wishes.moved[0], std::make_pair(QStringLiteral("1"), std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(wishes.moved[1], std::make_pair(QStringLiteral("1"), std::int64_t(0)));
}

TEST_F(TabStrip, ThePillLandsOnTheTabAfterSlidingThere)
{
    ManualAnimationDriver clock;
    std::vector<std::pair<QString, ChromeTab *>> tabs;
    // The third tab is already selected when the strip receives it, and selecting "0" takes that
    // back before anything is shown. The slide to "2" then has to end with the pill settled on
    // that row.
    for (int i = 0; i < 3; ++i) {
        ChromeTab *tab = makeTab(QString::number(i), QStringLiteral("file-%1.cpp").arg(i));
        if (i == 2)
            tab->setSelected(true);
        tabs.emplace_back(QString::number(i), tab);
    }
    strip.setTabs(tabs);
    strip.setSelection(QStringLiteral("0"));
    strip.resize(300, ChromeTabStrip::bandHeight);
    strip.show();
    QCoreApplication::processEvents();
    strip.setSelection(QStringLiteral("2"));
    clock.step(0);
    clock.step(3000);
    EXPECT_FALSE(strip.selectionSpace()->isTravelling());
    EXPECT_FALSE(strip.selectionSpace()->isInFlight(strip.tab("2")->row()));
    EXPECT_TRUE(strip.tab("2")->row()->isSelected());
}

TEST_F(TabStrip, TabsSlideToNewPlacesWhenTheListChanges)
{
    ManualAnimationDriver clock;
    fill(3, 800);
    ChromeTab *first = strip.tab("0"), *last = strip.tab("2");
    const int firstX = first->x(), lastX = last->x();
    EXPECT_EQ(firstX, ChromeTabStrip::runMargin);
    // The + 1 turns QRect's inclusive right edge into the real one, so the gap between the tabs is
    // exactly tabSpacing.
    EXPECT_EQ(strip.tab("1")->x(), first->geometry().right() + 1 + ChromeTabStrip::tabSpacing);

    // The last tab moves to the front, and the middle one goes.
    strip.setTabs({{"2", last}, {"0", first}});
    // The list has changed, but the tab keeps its old x until the clock moves, so it slides
    // instead of jumping.
    EXPECT_EQ(last->x(), lastX) << "it starts where it was";
    clock.step(0);
    clock.step(80);
    // After 80 ms it lies strictly between its old place and the front.
    EXPECT_LT(last->x(), lastX);
    EXPECT_GT(last->x(), ChromeTabStrip::runMargin);
    clock.step(2000);
    EXPECT_EQ(last->x(), ChromeTabStrip::runMargin);
    EXPECT_EQ(first->x(), last->geometry().right() + 1 + ChromeTabStrip::tabSpacing);
    // At rest the frame a tab is heading for and the one it has are the same.
    EXPECT_EQ(strip.targetFrame(first), first->geometry());

    // Without animations the tabs jump.
    strip.setEnvironment(environment(false, true));
    strip.setTabs({{"0", first}, {"2", last}});
    // Read without a step of the clock, so the tab must already be in place.
    EXPECT_EQ(first->x(), ChromeTabStrip::runMargin);
}

} // namespace TabTests
