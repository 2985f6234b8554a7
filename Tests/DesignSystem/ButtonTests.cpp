/*
 * Checks the button styles as plain calculations and the button widgets in a real window. Style
 * tests pass a ButtonState to look() and compare the colours, sizes and opacities it returns.
 * Widget tests share the ButtonHost fixture and read the presented look, rendered pixels, focus or
 * click signals. Time is moved by hand: ManualAnimationDriver steps the hover fade and the spin,
 * while Async::ManualClock runs the asynchronous button's minimum busy time. After a clock or
 * promise moves, Testing::drain() lets the waiting run continue before its outcome is read.
 */
#include "DesignSystem/ChromeButtonStyles.h"
#include "DesignSystem/Views/ChromeAsyncButton.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeLinkButton.h"
#include "DesignSystemTesting.h"
#include "Platform/Clock.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "TestSupport/Render.h"
#include "TestSupport/Testing.h"
#include "Platform/SharedTask.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace ButtonTests {

using namespace DesignSystemTesting;
using Kind = ChromeButtonStyle::Kind;

namespace {
// Pressed comes first, then hovered, then enabled. The flags are plain bools, so a swapped pair
// would still compile.
ButtonState state(bool pressed, bool hovered, bool enabled = true, ButtonRole role = ButtonRole::none)
{
    return ButtonState{pressed, hovered, enabled, role};
}
}

TEST(ChromeButtonStyle, FillOpacityByKindAndState)
{
    struct Case
    {
        Kind kind;
        bool pressed, hovered;
        double opacity;
    };
    // Pressed wins over hovered.
    const Case cases[] = {
        {Kind::standard, true, true, 0.2},    {Kind::standard, false, true, 0.14},  {Kind::standard, false, false, 0.08},
        {Kind::prominent, true, true, 0.72},  {Kind::prominent, false, true, 0.86}, {Kind::prominent, false, false, 0.96},
        {Kind::accent, true, false, 0.72},    {Kind::accent, false, true, 0.86},    {Kind::accent, false, false, 1.0},
    };
    const ViewEnvironment env = environment();
    for (const Case &c : cases) {
        // Packs the case into one number for a failure message: a kind with value 1, pressed and
        // not hovered, reads 110.
        SCOPED_TRACE(int(c.kind) * 100 + c.pressed * 10 + c.hovered);
        const ChromeButtonStyle style{c.kind, false};
        EXPECT_DOUBLE_EQ(style.fillOpacity(state(c.pressed, c.hovered)), c.opacity);
        // Only the accent kind fills with the accent colour; standard and prominent both tint the
        // ink and differ in opacity.
        const QColor base = c.kind == Kind::accent ? env.chromePalette.accent : env.chromePalette.ink;
        EXPECT_EQ(style.look(state(c.pressed, c.hovered), env).fill, withOpacity(base, c.opacity));
    }
}

TEST(ChromeButtonStyle, LabelBorderScaleAndOpacity)
{
    const ViewEnvironment env = environment();
    const ChromePalette &p = env.chromePalette;
    const ChromeButtonStyle standard{Kind::standard, false};
    // Pressed and hovered at once shows which part follows which flag: the scale follows the
    // press, the border the hover.
    ChromeButtonLook look = standard.look(state(true, true), env);
    EXPECT_EQ(look.border, withOpacity(p.ink, 0.16)) << "pressed and hovered: the hovered border";
    EXPECT_EQ(look.foreground, withOpacity(p.ink, 1.0));
    EXPECT_DOUBLE_EQ(look.scale, 0.97);
    // Margins run left, top, right, bottom: 12 at the sides, 5 above and below. The compact form
    // further down has 9 and 3.
    EXPECT_EQ(look.insets, QMarginsF(12, 5, 12, 5));
    EXPECT_EQ(look.font.pixelSize(), 12);
    EXPECT_EQ(look.font.weight(), QFont::Medium);
    look = standard.look(state(false, false), env);
    EXPECT_EQ(look.border, withOpacity(p.ink, 0.09));
    EXPECT_EQ(look.foreground, withOpacity(p.ink, 0.9));

    const ChromeButtonLook compact = ChromeButtonStyle{Kind::prominent, true}.look(state(false, false), env);
    EXPECT_EQ(compact.insets, QMarginsF(9, 3, 9, 3));
    EXPECT_EQ(compact.font.pixelSize(), 11);
    EXPECT_EQ(compact.font.weight(), QFont::DemiBold);
    // The border is optional, and a prominent button has none at all rather than a transparent
    // one.
    EXPECT_FALSE(compact.border);
    EXPECT_EQ(compact.foreground, p.onInk);

    // A destructive prominent button: destructive text on ink at 0.96.
    const ChromeButtonLook destructive =
        ChromeButtonStyle{Kind::prominent, false}.look(state(false, false, true, ButtonRole::destructive), env);
    EXPECT_EQ(destructive.foreground, p.destructive);
    EXPECT_EQ(destructive.fill, withOpacity(p.ink, 0.96));

    // Disabled: no hover reaches the look from the host, and the whole draws at 0.4.
    EXPECT_DOUBLE_EQ(standard.look(state(false, false, false), env).opacity, 0.4);

    // Without animations a press changes the fill but does not shrink the button.
    const ChromeButtonLook reduced = standard.look(state(true, false), environment(false, true));
    // The second argument of environment() asks for reduced motion. The scale stays at 1.0 instead
    // of 0.97, while the fill still takes the pressed 0.2, so a press remains visible.
    EXPECT_DOUBLE_EQ(reduced.scale, 1.0);
    EXPECT_EQ(reduced.fill, withOpacity(p.ink, 0.2));
}

TEST(ChromeIconButtonStyle, GlyphSizeColoursAndFill)
{
    // The glyph is 0.46 of the button's size, rounded to a whole number: 24 gives 11.04 and so 11,
    // 22 gives 10.12 and so 10.
    EXPECT_DOUBLE_EQ(ChromeIconButtonStyle::glyphSize(28), 13); // 12.88
    EXPECT_DOUBLE_EQ(ChromeIconButtonStyle::glyphSize(25), 12); // 11.5 rounds up
    EXPECT_DOUBLE_EQ(ChromeIconButtonStyle::glyphSize(24), 11);
    EXPECT_DOUBLE_EQ(ChromeIconButtonStyle::glyphSize(22), 10);

    const ViewEnvironment env = environment();
    const ChromePalette &p = env.chromePalette;
    // The two differ only in the active flag; both are 24 in size.
    const ChromeIconButtonStyle active{true, 24}, quiet{false, 24};
    EXPECT_EQ(active.look(state(false, false, true, ButtonRole::destructive), env).foreground,
              p.destructive)
        << "an active destructive button is destructive, not accent";
    EXPECT_EQ(active.look(state(false, false), env).foreground, p.accent);
    EXPECT_EQ(quiet.look(state(false, true), env).foreground, withOpacity(p.ink, 0.95));
    EXPECT_EQ(quiet.look(state(false, false), env).foreground, withOpacity(p.ink, 0.6));
    // Pressed wins over hovered here too: 0.16, not the hovered 0.09.
    EXPECT_EQ(quiet.look(state(true, true), env).fill, withOpacity(p.ink, 0.16));
    EXPECT_EQ(quiet.look(state(false, true), env).fill, withOpacity(p.ink, 0.09));
    // Only the alpha is compared, so the colour behind a fully transparent fill is left open.
    EXPECT_EQ(quiet.look(state(false, false), env).fill.alpha(), 0);
    EXPECT_DOUBLE_EQ(quiet.look(state(true, false), env).scale, 0.92);
}

TEST(ChromeLinkButtonStyle, UnderlinesOnHoverAndFadesWhilePressed)
{
    const QColor tint(10, 20, 30);
    const ChromeLinkButtonStyle style;
    // The style underlines on hover even when disabled. Holding hover back from a disabled button
    // is up to the widget, not the style.
    EXPECT_TRUE(style.look(state(false, true, false), tint).underlined) << "disabled, still underlined";
    EXPECT_FALSE(style.look(state(false, false), tint).underlined);
    EXPECT_DOUBLE_EQ(style.look(state(true, false), tint).opacity, 0.6);
    EXPECT_EQ(style.look(state(false, false), tint).foreground, tint);
}

// Base for tests that need a widget in a window. Buttons created with the window as parent are
// deleted with it, after the test's own locals are gone.
class ButtonHost : public ::testing::Test
{
protected:
    QWidget window;
    // Runs before a test creates its button, so a cursor left over the window cannot add a hover
    // of its own.
    void SetUp() override { parkCursor(); }
    // Called only by tests that depend on focus, which needs an active window. The others work on
    // a window that was not shown.
    void show()
    {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }
};

TEST_F(ButtonHost, ADisabledButtonShowsNoHoverAndDrawsAtPointFour)
{
    const ViewEnvironment env = environment();
    auto *button = new ChromeButton("Commit", {Kind::standard, false}, env, &window);
    button->setEnabled(false);
    // The button remembers the pointer although it reports no hover while disabled. That is why
    // enabling it below turns hover on without the pointer entering again.
    button->setPointerInside(true);
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(button->presentedLook().fill, withOpacity(env.chromePalette.ink, 0.08));

    // Probed at the capsule's left end, clear of the label: the idle fill at 0.4 over the window.
    button->resize(button->sizeHint());
    const QColor background = env.chromePalette.window;
    const QImage image = Render::grab(*button, background);
    // The label starts 12 in from the left, so x = 6 at mid height hits the fill alone.
    const QPointF probe(6, button->height() / 2.0);
    // The two opacities multiply: 0.08 for the idle fill times 0.4 for a disabled button leaves
    // 0.032 over the window colour.
    const QColor expected = Render::over(withOpacity(env.chromePalette.ink, 0.08 * 0.4), background);
    EXPECT_TRUE(Render::sameColor(Render::at(image, probe), expected)) << Render::at(image, probe).name().toStdString();

    button->setEnabled(true);
    EXPECT_TRUE(button->isHovered()) << "the pointer is still inside";
}

TEST_F(ButtonHost, HoverFillFadesInWithItsEaseOut)
{
    ManualAnimationDriver clock;
    const ViewEnvironment env = environment();
    auto *button = new ChromeButton("Commit", {Kind::standard, false}, env, &window);
    button->setPointerInside(true);
    // The step at 0 starts the fade, and the next one puts it 60 ms in.
    clock.step(0);
    clock.step(60);
    const double p = ChromeButtonMotion::hover.progress(0.06);
    // The fill runs from the idle 0.08 to the hovered 0.14, so halfway along the curve it would be
    // 0.11. progress() takes seconds, hence 0.06 for 60 ms.
    EXPECT_NEAR(button->presentedLook().fill.alphaF(), 0.08 + (0.14 - 0.08) * p, 0.01);
    clock.step(200);
    EXPECT_EQ(button->presentedLook().fill, withOpacity(env.chromePalette.ink, 0.14));

    // The fill is what the capsule paints.
    button->resize(button->sizeHint());
    // On black the white ink at 0.14 gives a grey of about 36 of 255, so a missing fill would show
    // as plain black.
    const QImage image = Render::grab(*button, Qt::black);
    EXPECT_TRUE(Render::sameColor(Render::at(image, QPointF(6, button->height() / 2.0)),
                                  Render::over(withOpacity(Qt::white, 0.14), Qt::black)));
}

TEST_F(ButtonHost, KeyboardPressesAndTabOrder)
{
    // The buttons are created without a parent; adding them to this layout gives them the window
    // as parent and sets their visual order.
    auto *layout = new QHBoxLayout(&window);
    auto *first = new ChromeButton("One", {}, environment());
    auto *second = new ChromeIconButton("Two", "plus", 24, ButtonRole::none, false, environment());
    auto *third = new ChromeLinkButton("Three", environment());
    for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second), static_cast<QWidget *>(third)})
        layout->addWidget(w);
    show();
    QSignalSpy clicks(second, &QAbstractButton::clicked);

    first->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(first->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus()) << "Tab follows the visual order";
    int expected = 0;
    // Each key must add exactly one click. The test waits for the count because the click may come
    // after the key event has returned.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(second, key);
        ++expected;
        EXPECT_TRUE(Testing::pumpUntil([&] { return clicks.count() == expected; }, std::chrono::seconds(2))) << key;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(third->hasFocus());

    // A click does not take the focus away from where it was.
    first->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(first->hasFocus());
    // Three clicks from the keys and one from the mouse.
    EXPECT_EQ(clicks.count(), 4);
}

TEST_F(ButtonHost, IconButtonFrameRoleAndHelp)
{
    auto *button = new ChromeIconButton("Delete branch", "trash", 25, ButtonRole::destructive, true, environment(), &window);
    EXPECT_EQ(button->QWidget::size(), QSize(25, 25));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Delete branch"));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Delete branch"));
    // 0.46 of 25 is 11.5, which rounds up to 12.
    EXPECT_DOUBLE_EQ(button->glyphPoints(), 12);
    // The button is both active and destructive, and the destructive colour wins over the accent.
    EXPECT_EQ(button->presentedLook().foreground, ChromePalette::settings().destructive);
}

// --- the asynchronous button

namespace {
// An action that a test holds open: it counts its starts and then waits until the test resolves
// the promise.
struct Gate
{
    // Empty until the action has started, so a test must click before it calls resolve().
    std::optional<Async::Promise<void>> promise;
    int started = 0;
    ChromeAsyncButton::Action action()
    {
        // The captured pointer lives in the lambda object, not in the coroutine, so it is used
        // only before the coroutine suspends. Keep it that way: the button, and the action with
        // it, may be deleted during the wait.
        return [this]() -> QCoro::Task<void> {
            ++started;
            promise.emplace();
            // A local task keeps the wait independent of the optional, which the next start would
            // replace.
            Async::SharedTask<void> task = promise->task();
            co_await task;
        };
    }
};
}

TEST_F(ButtonHost, AsyncButtonStaysBusyForItsMinimumAfterAnInstantAction)
{
    ManualAnimationDriver animation;
    Async::ManualClock clock;
    int runs = 0;
    auto *button = new ChromeAsyncButton("Refresh", "arrow.clockwise", 22, [&runs]() -> QCoro::Task<void> {
        ++runs;
        co_return;
    }, environment(), &window, clock);
    EXPECT_DOUBLE_EQ(button->glyphPoints(), 11) << "11 pt whatever the size";
    button->click();
    button->click(); // dropped: still running
    // Already 1 with no pumping in between: a click starts the action directly.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(button->isRunning());
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("Working"));
    animation.step(0);
    animation.step(250);
    // 250 ms is a quarter of a one second turn, so 90 degrees.
    EXPECT_NEAR(button->spin(), 90, 1) << "a turn a second";
    // The minimum busy time is 700 ms: at 699 the button is still running, and one more
    // millisecond ends it.
    clock.advance(std::chrono::milliseconds(699));
    EXPECT_TRUE(button->isRunning());
    clock.advance(std::chrono::milliseconds(1));
    Testing::drain();
    EXPECT_FALSE(button->isRunning());
    EXPECT_DOUBLE_EQ(button->spin(), 0);
    EXPECT_TRUE(button->accessibleDescription().isEmpty());
}

TEST_F(ButtonHost, AsyncButtonWaitsForALongActionAndIgnoresClicksMeanwhile)
{
    Async::ManualClock clock;
    Gate gate;
    auto *button = new ChromeAsyncButton("Fetch", "arrow.clockwise", 24, gate.action(), environment(), &window, clock);
    // A double click carries two presses and releases; with the click() after it the button gets
    // three requests, and only the first may start the action.
    QTest::mouseDClick(button, Qt::LeftButton);
    button->click();
    EXPECT_EQ(gate.started, 1) << "a double click starts the action once";
    // Well past the 700 ms minimum, so only the action itself still keeps the button busy.
    clock.advance(std::chrono::seconds(3));
    EXPECT_TRUE(button->isRunning()) << "the minimum is over, the action is not";
    gate.promise->resolve();
    Testing::drain();
    EXPECT_FALSE(button->isRunning());
}

TEST_F(ButtonHost, AsyncButtonOutlivedByItsActionTouchesNothing)
{
    Async::ManualClock clock;
    Gate gate;
    auto *button = new ChromeAsyncButton("Fetch", "arrow.clockwise", 24, gate.action(), environment(), &window, clock);
    button->click();
    // Deleted while its action is suspended. The clock and the promise then both move on, so
    // either path back to the button would reach a deleted object.
    delete button;
    clock.advance(std::chrono::seconds(1));
    gate.promise->resolve();
    Testing::drain();
    EXPECT_EQ(gate.started, 1);
}

// A button that goes during its busy time ends its run: nothing waits on the clock for it,
// and the run lets go of the action (which the held token shows), without a clock tick.
TEST_F(ButtonHost, AsyncButtonGoneDuringItsBusyTimeEndsItsRun)
{
    Async::ManualClock clock;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    auto *button = new ChromeAsyncButton("Refresh", "arrow.clockwise", 24, [held]() -> QCoro::Task<void> { co_return; },
                                         environment(), &window, clock);
    // Drops the test's own reference, so from here the token lives only as long as some copy of
    // the action does.
    held.reset();
    button->click();
    Testing::drain();
    ASSERT_TRUE(button->isRunning());
    ASSERT_EQ(clock.pendingCount(), 1) << "the busy time";
    delete button;
    // The deleted button's run unwinds in the event loop. The clock is not advanced, so an expired
    // busy time cannot be what ends it.
    Testing::drain();
    EXPECT_EQ(clock.pendingCount(), 0);
    EXPECT_TRUE(watch.expired()) << "the run still holds the action";
}

TEST_F(ButtonHost, WithoutAnimationsTheAsyncSymbolDoesNotSpin)
{
    ManualAnimationDriver animation;
    Async::ManualClock clock;
    auto *button = new ChromeAsyncButton("Refresh", "arrow.clockwise", 24, []() -> QCoro::Task<void> { co_return; },
                                         environment(false, true), &window, clock);
    button->click();
    animation.step(0);
    animation.step(300);
    // Reduced motion affects only the symbol: the button is still busy after 300 ms, when the spin
    // would otherwise have reached 108 degrees.
    EXPECT_TRUE(button->isRunning());
    EXPECT_DOUBLE_EQ(button->spin(), 0);
    // Passes the 700 ms minimum, so no busy time stays pending on the clock, which is destroyed
    // before the fixture's window and the button in it.
    clock.advance(std::chrono::seconds(1));
}

} // namespace ButtonTests
