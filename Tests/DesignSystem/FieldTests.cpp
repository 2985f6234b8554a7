/*
 * Checks the bordered text field, the search field and the switch by building real widgets on the
 * shared test environment, driving them with QTest events and reading back geometry, painted
 * pixels and drawn text. Some checks call the static look functions, which give colours and
 * positions for a palette or state with no widget involved. Others need a shown window, because
 * focus, visibility and sliding depend on it. Animation time comes from a manual clock, and focus
 * is awaited with a time limit.
 */
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeSearchField.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "DesignSystem/Views/SymbolView.h"
#include "DesignSystemTesting.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/DrawnText.h"
#include "TestSupport/Render.h"
#include "TestSupport/Testing.h"

#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace FieldTests {

using namespace DesignSystemTesting;

TEST(ChromeField, ALightPaletteDrawsOnePointEightTimesAsStrong)
{
    const ChromeField::Look dark = ChromeField::look(ChromePalette::settings());
    const ChromeField::Look light = ChromeField::look(lightPalette());
    EXPECT_NEAR(dark.fill.alphaF(), 0.045, 0.002);
    EXPECT_NEAR(dark.border.alphaF(), 0.07, 0.002);
    // Ratios rather than absolute values: 0.045 becomes about 0.081 for the fill and 0.07 about
    // 0.126 for the border.
    EXPECT_NEAR(light.fill.alphaF() / dark.fill.alphaF(), 1.8, 0.05);
    EXPECT_NEAR(light.border.alphaF() / dark.border.alphaF(), 1.8, 0.05);
}

TEST(ChromeField, OneLineAndSeveralLinesGetTheSamePaddingAndLook)
{
    auto *line = new QLineEdit("text");
    auto *editor = new QPlainTextEdit("one\ntwo\nthree");
    ChromeField a(line, environment()), b(editor, environment());
    // The one-line field is tested at its natural height, so the expected inner rectangle follows
    // the font instead of a fixed number.
    const int height = a.sizeHint().height();
    a.resize(200, height);
    b.resize(200, 80);
    // The fields are never shown, so their layouts are run by hand; without this the children
    // would not yet have their final geometry.
    a.layout()->activate();
    b.layout()->activate();
    // The insets are 9 left and right and 6 top and bottom: at 200 wide the child gets 182, and
    // the 80 high editor field leaves 68.
    EXPECT_EQ(line->geometry(), QRect(9, 6, 200 - 18, height - 12));
    EXPECT_EQ(editor->geometry(), QRect(9, 6, 200 - 18, 80 - 12));
    EXPECT_FALSE(line->hasFrame());
    EXPECT_EQ(editor->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(line->font().pixelSize(), 12);
    EXPECT_EQ(line->palette().color(QPalette::Text), QColor(Qt::white));

    // Probed in the padding: the tinted fill, the same in both fields.
    for (ChromeField *field : {&a, &b}) {
        // x = 4 lies inside the 9 wide left inset, clear of the child. White at 0.045 over black
        // comes to about 11 of 255 in each channel.
        const QImage image = Render::grab(*field, Qt::black);
        EXPECT_TRUE(Render::sameColor(Render::at(image, QPointF(4, field->height() / 2.0)),
                                      Render::over(withOpacity(Qt::white, 0.045), Qt::black)));
    }
}

TEST(ChromeSearchField, ClearButtonSubmitAndFocus)
{
    // The accessible name of the clear button is compared with English text below, so the language
    // is pinned for the whole test.
    Testing::AppLanguageScope english(QStringLiteral("en"));
    parkCursor();
    int submits = 0;
    QWidget window;
    auto *field = new ChromeSearchField("Search skills", [&] { ++submits; }, environment(), &window);
    field->resize(220, 30);
    window.show();
    window.activateWindow();
    // Keyboard focus is held only in an active window, so Qt is told directly which one that is.
    QApplication::setActiveWindow(&window);
    // Focus may arrive some events after show(), so the events are pumped until it does or two
    // seconds pass.
    EXPECT_TRUE(Testing::pumpUntil([&] { return field->lineEdit()->hasFocus(); }, std::chrono::seconds(2)))
        << "it takes the focus when shown";
    EXPECT_EQ(field->lineEdit()->placeholderText(), QStringLiteral("Search skills"));
    EXPECT_FALSE(field->clearButton()->isVisible());

    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(submits, 1) << "Return in an empty field submits";

    // Two changes are expected from here on: typing "g" is one and the clear button emptying the
    // field is the other.
    QSignalSpy changes(field, &ChromeSearchField::textChanged);
    QTest::keyClicks(field->lineEdit(), "g");
    EXPECT_TRUE(field->clearButton()->isVisible());
    EXPECT_EQ(field->clearButton()->accessibleName(), QStringLiteral("Clear search"));
    QTest::mouseClick(field->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(field->clearButton()->isVisible());
    EXPECT_EQ(submits, 1) << "clearing does not submit";
    EXPECT_EQ(changes.count(), 2);

    // The button follows the text itself, so setting it from code has to show and hide it just as
    // typing does.
    field->setText("skills");
    EXPECT_TRUE(field->clearButton()->isVisible());
    field->setText("");
    EXPECT_FALSE(field->clearButton()->isVisible());

    // Shown again: the focus comes back.
    field->lineEdit()->clearFocus();
    // The focus was dropped before hiding, so the check below cannot pass on focus that was never
    // lost.
    field->hide();
    field->show();
    EXPECT_TRUE(Testing::pumpUntil([&] { return field->lineEdit()->hasFocus(); }, std::chrono::seconds(2)));
}

TEST(ChromeSwitch, SlidesOnlyOnScreen)
{
    // Time for the slide moves by step() calls, in milliseconds, so the test does not depend on
    // real time.
    ManualAnimationDriver clock;
    parkCursor();
    QWidget window;
    auto *toggle = new ChromeSwitch("Show ignored files", false, environment(), &window);
    toggle->setChecked(true);
    EXPECT_DOUBLE_EQ(toggle->presentedLook().knobPosition, 1) << "set before it is shown: no slide";
    window.show();
    Testing::drain();
    toggle->setChecked(false);
    Testing::drain();
    // A step of zero lets the slide begin without any time passing, which exposes its first
    // position: still 1, although the switch is already unchecked.
    clock.step(0);
    EXPECT_DOUBLE_EQ(toggle->presentedLook().knobPosition, 1) << "on screen it slides from where it was";
    // 2000 ms is well past the end of the slide, so the knob must rest exactly at 0.
    clock.step(2000);
    EXPECT_DOUBLE_EQ(toggle->presentedLook().knobPosition, 0);
}

// A switch with less room than its label draws the label cut with "…" (not clipped mid-letter)
// and shows it whole as its tooltip; given the room again, the label and no tooltip.
TEST(ChromeSwitch, ALabelWithoutRoomIsCutWithAnEllipsisAndShownWholeInTheTooltip)
{
    QWidget window;
    auto *toggle = new ChromeSwitch("Automatically stage changed files", false, environment(), &window);
    window.show();
    toggle->resize(toggle->sizeHint().width() / 2, toggle->sizeHint().height());
    const QStringList narrow = Testing::DrawnText::of(*toggle);
    // An assertion that stops the test, since first() on an empty list is invalid.
    ASSERT_EQ(narrow.size(), 1);
    EXPECT_TRUE(narrow.first().endsWith(QStringLiteral("…"))) << narrow.first().toStdString();
    // chopped(1) takes off the ellipsis, a single character; what is left must be the unchanged
    // beginning of the label.
    EXPECT_TRUE(QStringLiteral("Automatically stage changed files").startsWith(narrow.first().chopped(1)));
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Automatically stage changed files"));

    toggle->resize(toggle->sizeHint());
    EXPECT_EQ(Testing::DrawnText::of(*toggle), QStringList{"Automatically stage changed files"});
    EXPECT_TRUE(toggle->toolTip().isEmpty());

    // A tooltip of the caller's own stays.
    toggle->setToolTip(QStringLiteral("Stages every change as it is made"));
    toggle->resize(toggle->sizeHint().width() / 2, toggle->sizeHint().height());
    // The drawn text is dropped on purpose: the call makes the switch paint at the narrow width
    // before the tooltip is read again.
    Testing::DrawnText::of(*toggle);
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Stages every change as it is made"));
}

TEST(ChromeSwitch, TogglesByClickAndKeyAndFadesWhenDisabled)
{
    parkCursor();
    QWidget window;
    auto *toggle = new ChromeSwitch("Show ignored files", false, environment(), &window);
    toggle->resize(toggle->sizeHint());
    window.show();
    QSignalSpy toggled(toggle, &QAbstractButton::toggled);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle->isChecked());
    toggle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_FALSE(toggle->isChecked());
    // One signal for the click that turned it on and one for Space turning it off.
    EXPECT_EQ(toggled.count(), 2);
    EXPECT_EQ(toggle->trackRect().size(), ChromeSwitch::trackSize);
    EXPECT_EQ(ChromeSwitch::look(true, false, true, environment()).track, ChromePalette::settings().accent);
    // The static look is asked directly, so no slide in progress can blur the numbers. The third
    // argument is the enabled state: false gives 0.4 opacity, while the knob position follows the
    // first.
    EXPECT_DOUBLE_EQ(ChromeSwitch::look(true, false, false, environment()).opacity, 0.4);
    EXPECT_DOUBLE_EQ(ChromeSwitch::look(true, false, true, environment()).knobPosition, 1);
}

} // namespace FieldTests
