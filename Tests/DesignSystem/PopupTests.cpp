/*
 * Checks the helpers around popups: closing on an outside press or Escape, the capped width, the
 * middle click and the look of the menu surface. The dismissal tests share a fixture whose window
 * holds a trigger, a text field and a popup, with a counter that the close callback raises. Events
 * are sent to the widgets through QTest, and the count is read after the event loop has been
 * drained, because closing is put off until the current event is over.
 */
#include "DesignSystem/Views/CappedWidth.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/MiddleClick.h"
#include "DesignSystem/Views/OutsideClickDismissal.h"
#include "DesignSystemTesting.h"
#include "TestSupport/Testing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>

namespace PopupTests {

using namespace DesignSystemTesting;

namespace {
// A window with a popup at (100, 100) 80 × 60 and a trigger at (10, 10) 40 × 20.
class Dismissal : public ::testing::Test
{
protected:
    QWidget window;
    QWidget *popup = nullptr;
    QWidget *trigger = nullptr;
    QLineEdit *field = nullptr;
    // Raised by the close callback and set back to 0 by closesAfter, so each measured action
    // starts from nothing.
    int closed = 0;

    void SetUp() override
    {
        parkCursor();
        window.resize(400, 300);
        trigger = new QWidget(&window);
        trigger->setGeometry(10, 10, 40, 20);
        field = new QLineEdit(&window);
        field->setGeometry(10, 250, 200, 24);
        popup = new QWidget(&window);
        popup->setGeometry(100, 100, 80, 60);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        new OutsideClickDismissal(popup, windowFrame(trigger), [this] { ++closed; });
        // Lets the events of showing and activating the window pass before a test sends its own.
        QCoreApplication::processEvents();
    }

    // A press at a point of the window, delivered to whatever widget is there.
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // childAt returns null over bare window, in which case the window itself takes the press;
        // mapFrom then turns the point into the target's coordinates.
        QWidget *target = window.childAt(at);
        if (!target)
            target = &window;
        QTest::mousePress(target, button, {}, target->mapFrom(&window, at));
        QTest::mouseRelease(target, button, {}, target->mapFrom(&window, at));
    }

    int closesAfter(const std::function<void()> &act)
    {
        // Counts the closes caused by one action. The counter must still be 0 right after it, and
        // only draining the event loop lets the deferred callback run.
        closed = 0;
        act();
        EXPECT_EQ(closed, 0) << "close runs after the current event, never inside it";
        Testing::drain();
        return closed;
    }
};
}

TEST_F(Dismissal, APressJustOutsideIsStillInside)
{
    // The popup begins at x = 100, so 99 is 1 outside and 97 below is 3 outside. Its far corner is
    // at (180, 160), which puts (181, 161) 1 beyond. The tolerance therefore lies between the two
    // distances.
    EXPECT_EQ(closesAfter([&] { press(QPoint(99, 120)); }), 0) << "1 pt left of the popup";
    EXPECT_EQ(closesAfter([&] { press(QPoint(181, 161)); }), 0) << "1 pt beyond its bottom-right corner";
    EXPECT_EQ(closesAfter([&] { press(QPoint(97, 120)); }), 1) << "3 pt outside";
    EXPECT_EQ(closesAfter([&] { press(QPoint(140, 130)); }), 0) << "inside";
    // The trigger covers 10 to 50 by 10 to 30. If a press there closed the popup too, a trigger
    // that toggles it would open it again.
    EXPECT_EQ(closesAfter([&] { press(QPoint(20, 15)); }), 0) << "on the trigger, left to its own action";
}

TEST_F(Dismissal, RightPressesCloseMiddlePressesDoNot)
{
    EXPECT_EQ(closesAfter([&] { press(QPoint(300, 20), Qt::RightButton); }), 1);
    EXPECT_EQ(closesAfter([&] { press(QPoint(300, 20), Qt::MiddleButton); }), 0);
}

TEST_F(Dismissal, ThePressThatClosesStillReachesItsTarget)
{
    int clicks = 0;
    auto *button = new QPushButton("Elsewhere", &window);
    button->setGeometry(250, 20, 100, 30);
    button->show();
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    // A full click, press and release: the press causes the one close and still has to go on to
    // the button.
    EXPECT_EQ(closesAfter([&] { QTest::mouseClick(button, Qt::LeftButton); }), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Dismissal, EscapeClosesAndIsSwallowedOtherKeysType)
{
    field->setFocus();
    bool shortcutFired = false;
    // A shortcut on the same key in the same window shows that Escape is taken before shortcuts
    // are matched, not just before the field sees it.
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(shortcut, &QShortcut::activated, [&] { shortcutFired = true; });
    QObject::connect(field, &QLineEdit::textChanged, [] {});
    EXPECT_EQ(closesAfter([&] { QTest::keyClick(field, Qt::Key_A); }), 0);
    EXPECT_EQ(field->text(), QStringLiteral("a"));
    bool escapeReached = false;
    struct Spy : QObject
    {
        bool *reached;
        // Returning false lets every event go on to the field, so the spy watches without changing
        // the outcome.
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                *reached = true;
            return false;
        }
    } spy;
    // The pointer has no initial value, so it is set before the filter is installed and can be
    // called.
    spy.reached = &escapeReached;
    field->installEventFilter(&spy);
    EXPECT_EQ(closesAfter([&] { QTest::keyClick(field, Qt::Key_Escape); }), 1);
    EXPECT_FALSE(escapeReached);
    EXPECT_FALSE(shortcutFired);
    field->removeEventFilter(&spy);
}

TEST_F(Dismissal, APressInAnotherWindowIsJudgedInThatWindowsCoordinates)
{
    QWidget other;
    other.resize(300, 300);
    auto *inside = new QWidget(&other);
    inside->setGeometry(110, 110, 10, 10); // where the popup is in its own window
    other.move(600, 0);
    other.show();
    // The click lands at (115, 115) of the other window. Those numbers lie within the popup's
    // rectangle, so it counts as inside although the popup is in a different window.
    EXPECT_EQ(closesAfter([&] { QTest::mouseClick(inside, Qt::LeftButton); }), 0);
    EXPECT_EQ(closesAfter([&] { QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(250, 250)); }), 1);
}

TEST_F(Dismissal, AHiddenPopupStopsWatching)
{
    popup->hide();
    EXPECT_EQ(closesAfter([&] { press(QPoint(300, 20)); }), 0);
    EXPECT_EQ(closesAfter([&] { QTest::keyClick(&window, Qt::Key_Escape); }), 0);
    // Hiding only pauses the watching: the same dismissal works again once the popup is shown.
    popup->show();
    EXPECT_EQ(closesAfter([&] { press(QPoint(300, 20)); }), 1);
    // Deleting the popup ends the watching for good. Its destructor also takes it out of the
    // window's children, so the window does not delete it a second time.
    delete popup;
    EXPECT_EQ(closesAfter([&] { press(QPoint(300, 20)); }), 0);
}

TEST(CappedWidth, TakesTheIdealWidthUpToItsMaximum)
{
    // The maximum comes first and the ideal width second; the smaller of the two is the result.
    EXPECT_EQ(CappedWidth::cappedWidth(200, 150), 150);
    EXPECT_EQ(CappedWidth::cappedWidth(200, 300), 200);
    QLabel *narrow = new QLabel;
    narrow->setFixedWidth(150);
    narrow->setMinimumHeight(20);
    CappedWidth small(200, narrow);
    EXPECT_EQ(small.sizeHint().width(), 150);
    auto *wide = new QLabel(QStringLiteral("word ").repeated(30));
    wide->setWordWrap(true);
    CappedWidth capped(200, wide);
    // Guards the premise: without wrapping, this text is wider than 200, otherwise the cap would
    // not be tested at all.
    ASSERT_GT(QLabel(QStringLiteral("word ").repeated(30)).sizeHint().width(), 200);
    EXPECT_EQ(capped.sizeHint().width(), 200);
    EXPECT_GT(capped.sizeHint().height(), QFontMetrics(wide->font()).height()) << "laid out, and wrapped, at 200";
    // With no content there is nothing to measure, and the hint is an empty size rather than the
    // maximum.
    EXPECT_EQ(CappedWidth(200, nullptr).sizeHint(), QSize(0, 0));
}

TEST(MiddleClick, TakesMiddlePressesAndLetsTheOthersThrough)
{
    QWidget tab;
    auto *button = new QPushButton("Title", &tab);
    button->setGeometry(0, 0, 100, 20);
    int middle = 0, clicks = 0;
    // It is attached to the tab, while the presses go to the button inside, so presses on children
    // have to be caught too.
    new MiddleClick(&tab, [&] { ++middle; });
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    tab.show();
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mousePress(button, Qt::MiddleButton);
    QTest::mouseRelease(button, Qt::MiddleButton);
    EXPECT_EQ(clicks, 1);
    // The left click must not count here, and the middle press must not click the button: one
    // each.
    EXPECT_EQ(middle, 1);
}

TEST(ChromeMenuSurface, LookByPalette)
{
    const ChromePalette dark = ChromePalette::settings(), light = lightPalette();
    const ChromeMenuSurface::Look d = ChromeMenuSurface::look(dark), l = ChromeMenuSurface::look(light);
    EXPECT_EQ(d.fill, dark.raised);
    EXPECT_EQ(d.border, withOpacity(dark.ink, 0.09));
    // 0.09 * 1.8 = 0.162, the strengthening for light palettes that the text field uses as well.
    // The shadow goes the other way, from 0.35 on dark to 0.12 on light.
    EXPECT_EQ(l.border, withOpacity(light.ink, 0.162));
    EXPECT_NEAR(d.shadow.alphaF(), 0.35, 0.01);
    EXPECT_NEAR(l.shadow.alphaF(), 0.12, 0.01);
    EXPECT_DOUBLE_EQ(d.radius, 10);
    EXPECT_DOUBLE_EQ(d.shadowBlur, 14);
    EXPECT_EQ(d.shadowOffset, QPointF(0, 6));
}

} // namespace PopupTests
