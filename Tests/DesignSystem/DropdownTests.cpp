/*
 * Exercises the dropdown in a real window: where its list opens, how a choice is reported, and how
 * the mouse, Escape or the keyboard close it. The fixture places the trigger near the top right
 * with "History" chosen, and card() gives the list's visible frame in window coordinates for
 * comparison with the trigger. Closing may finish in the event loop, so most tests drain it before
 * they check that the list is gone or open it again.
 */
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/OutsideClickDismissal.h"
#include "DesignSystemTesting.h"
#include "TestSupport/Testing.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace DropdownTests {

using namespace DesignSystemTesting;

namespace {
// The third label is much longer than the others, which the test of the trigger's width relies on.
const std::vector<ChromeDropdown::Option> views{{1, "Changes"}, {2, "History"}, {3, "Stashes and worktrees"}};

class Dropdown : public ::testing::Test
{
protected:
    QWidget window;
    ChromeDropdown *dropdown = nullptr;
    QWidget *after = nullptr;

    void SetUp() override
    {
        parkCursor();
        window.resize(500, 400);
        dropdown = new ChromeDropdown("View", views, 2, environment(), &window);
        // Far enough right for a list at least 150 wide to line up with the trigger's right edge
        // without leaving the window.
        dropdown->move(300, 20);
        after = new QWidget(&window); // a later sibling the list must cover
        after->setGeometry(0, 40, 500, 200);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }

    // Uses frameRect() rather than the widget's own rectangle, so only the list's visible frame is
    // measured.
    QRectF card() const
    {
        const QRect frame = dropdown->list()->frameRect();
        return QRectF(dropdown->list()->mapTo(&window, frame.topLeft()), frame.size());
    }
};
}

TEST(DropdownLabel, FirstMatchingOptionOrNothing)
{
    EXPECT_EQ(ChromeDropdown::label(views, 2), QStringLiteral("History"));
    EXPECT_EQ(ChromeDropdown::label(views, 9), QString());
    // When a value occurs twice, the earlier option gives the label.
    EXPECT_EQ(ChromeDropdown::label({{1, "First"}, {1, "Second"}}, 1), QStringLiteral("First"));
}

TEST_F(Dropdown, OpensUnderTheTriggerRightAlignedAndAboveLaterSiblings)
{
    EXPECT_EQ(dropdown->trigger()->text(), QStringLiteral("History"));
    EXPECT_EQ(dropdown->trigger()->toolTip(), QStringLiteral("View"));
    EXPECT_EQ(dropdown->trigger()->style().kind, ChromeButtonStyle::Kind::standard);
    EXPECT_TRUE(dropdown->trigger()->style().compact);
    QTest::mouseClick(dropdown->trigger(), Qt::LeftButton);
    ASSERT_TRUE(dropdown->isOpen());
    const QRectF trigger = windowFrame(dropdown->trigger());
    EXPECT_NEAR(card().right(), trigger.right(), 1);
    // The list starts 30 below the trigger's top edge, not its bottom edge.
    EXPECT_NEAR(card().top(), trigger.top() + 30, 1);
    EXPECT_GE(card().width(), 150);
    const QList<ChromeRow *> rows = dropdown->rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[1]->isSelected());
    EXPECT_DOUBLE_EQ(rows[1]->icon().opacity, 1);
    // An unchosen row keeps its mark at opacity 0 and its 18 wide icon column, so the labels line
    // up with the chosen row's.
    EXPECT_DOUBLE_EQ(rows[0]->icon().opacity, 0);
    EXPECT_DOUBLE_EQ(rows[0]->iconWidth(), 18);
    EXPECT_TRUE(rows[0]->isDense());
    // The list is drawn over the later sibling.
    EXPECT_EQ(window.childAt(card().center().toPoint())->window(), &window);
    EXPECT_TRUE(dropdown->list()->isAncestorOf(window.childAt(rows[0]->mapTo(&window, rows[0]->rect().center()))));

    QTest::mouseClick(dropdown->trigger(), Qt::LeftButton);
    Testing::drain();
    EXPECT_FALSE(dropdown->isOpen()) << "the trigger toggles";
}

TEST_F(Dropdown, NearTheWindowsBottomTheListOpensUpwardsAndStaysInside)
{
    // Room below for none of the three rows: the list ends 30 pt above the trigger's bottom.
    dropdown->move(300, 370);
    // The trigger sits at 370 in a window 400 high, which leaves only 30 below its top edge.
    QTest::mouseClick(dropdown->trigger(), Qt::LeftButton);
    ASSERT_TRUE(dropdown->isOpen());
    const QRectF trigger = windowFrame(dropdown->trigger());
    EXPECT_NEAR(card().bottom() + 1, trigger.bottom() - 30, 1);
    EXPECT_GE(card().top(), 0);
    QTest::mouseClick(dropdown->trigger(), Qt::LeftButton);
    Testing::drain();

    // Room neither below nor above: the list keeps inside the window.
    window.resize(500, 80);
    dropdown->move(300, 40);
    QTest::mouseClick(dropdown->trigger(), Qt::LeftButton);
    ASSERT_TRUE(dropdown->isOpen());
    EXPECT_GE(card().top(), -1);
}

TEST_F(Dropdown, ChoosingWritesTheValueThenCloses)
{
    QSignalSpy picks(dropdown, &ChromeDropdown::selectionChanged);
    dropdown->setOpen(true);
    QTest::mouseClick(dropdown->rows().at(2), Qt::LeftButton);
    // Checked without draining: a choice closes the list at once.
    EXPECT_FALSE(dropdown->isOpen());
    ASSERT_EQ(picks.count(), 1);
    EXPECT_EQ(picks.at(0).at(0), QVariant(3));
    EXPECT_EQ(dropdown->trigger()->text(), QStringLiteral("Stashes and worktrees"));
    EXPECT_EQ(dropdown->width(), dropdown->trigger()->sizeHint().width()) << "a long label widens the trigger";

    dropdown->setOpen(true);
    QTest::mouseClick(dropdown->rows().at(2), Qt::LeftButton);
    EXPECT_EQ(picks.count(), 2) << "the chosen value again is still written";
    Testing::drain();
}

TEST_F(Dropdown, EscapeOrAClickElsewhereClosesWithoutAChoice)
{
    QSignalSpy picks(dropdown, &ChromeDropdown::selectionChanged);
    dropdown->setOpen(true);
    QTest::keyClick(dropdown->rows().at(0), Qt::Key_Escape);
    Testing::drain();
    EXPECT_FALSE(dropdown->isOpen());
    dropdown->setOpen(true);
    // This point is bare window: the later sibling ends at 240 and the trigger is near the top.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 380));
    Testing::drain();
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(picks.count(), 0);
    // The selection is still the one the fixture started with.
    EXPECT_EQ(dropdown->selection(), QVariant(2));
}

TEST_F(Dropdown, AKeyboardUserLandsOnTheChosenRow)
{
    dropdown->trigger()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dropdown->trigger(), Qt::Key_Space);
    ASSERT_TRUE(dropdown->isOpen());
    // Focus goes to the row of the chosen value 2, not to the first row, and Escape hands it back
    // to the trigger.
    EXPECT_TRUE(dropdown->rows().at(1)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Testing::drain();
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_TRUE(dropdown->trigger()->hasFocus());
}

TEST_F(Dropdown, NoMatchAndNoOptions)
{
    // No option has the value 9, so the label is empty and no row is marked, but the list still
    // opens.
    dropdown->setSelection(9);
    EXPECT_TRUE(dropdown->label().isEmpty());
    dropdown->setOpen(true);
    for (ChromeRow *row : dropdown->rows())
        EXPECT_FALSE(row->isSelected());
    dropdown->setOpen(false);

    auto *empty = new ChromeDropdown("View", {}, 1, environment(), &window);
    empty->move(100, 300);
    // Qt keeps a child added to an already visible window hidden until it is shown.
    empty->show();
    empty->setOpen(true);
    // Without rows the list keeps its minimum width of 150, and a height of 8 is left.
    EXPECT_EQ(empty->list()->frameRect().size(), QSize(150, 8));
}

} // namespace DropdownTests
