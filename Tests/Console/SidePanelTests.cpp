/*
 * Checks a titled side panel twice over: as plain values computed from a view environment and an
 * arrival progress, and as a live widget in a window. The fixture's make() builds the live panel
 * with a close callback that counts, one extra header button and a line edit as content. Animation
 * frames come from a ManualAnimationDriver and toast expiry from a separate manual clock, so a
 * test moves either without the other. A test that watches the arrival creates the driver before
 * make(), because showing the panel starts the animation.
 */
#include "ConsoleKit/Toaster.h"
#include "ConsoleKit/Views/SidePanel.h"
#include "ConsoleKit/Views/ToasterView.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "TestSupport/Render.h"
#include "TestSupport/Testing.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace SidePanelTests {

// The palette changes together with the colour scheme, so a test cannot pair a light scheme with
// dark ink by mistake.
ViewEnvironment environment(bool light, bool reduceMotion = false)
{
    ViewEnvironment env;
    env.colorScheme = light ? ColorScheme::light : ColorScheme::dark;
    env.chromePalette = light ? ChromePalette::lightPreview() : ChromePalette::settings();
    env.accessibilityReduceMotion = reduceMotion;
    return env;
}

TEST(SidePanelLook, HairlinesAreStrongerInALightPaletteAndTheSurfaceFollowsGlass)
{
    const ViewEnvironment dark = environment(false);
    const ViewEnvironment light = environment(true);
    // The light hairline is 1.8 times as strong as the dark one: 0.07 * 1.8 = 0.126. The tolerance
    // is just above half an 8-bit alpha step (1/510, about 0.00196), so an alpha rounded to 8 bits
    // still passes.
    EXPECT_NEAR(SidePanel::look(dark, 1).hairline.alphaF(), 0.07, 0.002);
    EXPECT_NEAR(SidePanel::look(light, 1).hairline.alphaF(), 0.126, 0.002);
    EXPECT_EQ(SidePanel::look(light, 1).hairline.rgb(), light.chromePalette.ink.rgb());
    EXPECT_EQ(SidePanel::look(dark, 1).surface, dark.chromePalette.sidebar);
    EXPECT_NEAR(SidePanel::look(dark, 1).titleColour.alphaF(), 0.95, 0.002);

    ViewEnvironment glass = dark;
    glass.chromePalette.isTranslucent = true;
    ASSERT_TRUE(SidePanel::look(glass, 1).surface);
    EXPECT_NEAR(SidePanel::look(glass, 1).surface->alphaF(), 0.6, 0.002);
    glass.insideChromeSurface = true;
    EXPECT_FALSE(SidePanel::look(glass, 1).surface) << "a nested surface over glass paints nothing";
    // Reduced transparency wins over both the glass palette and the nesting, which are still set
    // here, so the full sidebar colour comes back.
    glass.setQuibcrestReduceTransparency(true);
    EXPECT_EQ(SidePanel::look(glass, 1).surface, dark.chromePalette.sidebar);
}

TEST(SidePanelLook, ContentArrivesFromBlurAndTransparencyUnlessMotionIsReduced)
{
    struct Row
    {
        double arrival;
        bool reduceMotion;
        double opacity;
        double blur;
    };
    // Opacity equals the arrival and blur is 8 * (1 - arrival), so half way gives 0.5 and 4.
    // Reduced motion removes the blur but leaves the opacity tied to the arrival.
    for (const Row row : {Row{0, false, 0, 8}, Row{0.5, false, 0.5, 4}, Row{1, false, 1, 0}, Row{0, true, 0, 0}, Row{1, true, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << row.arrival << (row.reduceMotion ? " reduced" : ""));
        const SidePanelLook look = SidePanel::look(environment(false, row.reduceMotion), row.arrival);
        EXPECT_DOUBLE_EQ(look.contentOpacity, row.opacity);
        EXPECT_DOUBLE_EQ(look.contentBlur, row.blur);
    }
}

TEST(SidePanelLook, PaintsTheSurfaceWithAHairlineOnTheLeadingEdgeAndUnderTheHeader)
{
    const SidePanelLook look = SidePanel::look(environment(true), 1);
    const QImage image = Render::paint(QSizeF(360, 200), [&](QPainter &p) { look.paint(p, QSizeF(360, 200), 38); }, 2);
    const QColor surface = *look.surface;
    // The hairline is translucent, so the expected pixel is its blend over the surface, not the
    // hairline colour itself.
    const QColor line = Render::over(look.hairline, surface);
    // Samples sit in the middle of one-point bands. The leading line covers x 0 to 1, so 0.5 hits
    // it and 1.5 misses; under a header of 38 the line covers y 37 to 38, so 37.5 hits and 36.5
    // misses.
    EXPECT_TRUE(Render::sameColor(Render::at(image, {0.5, 120}), line));
    EXPECT_TRUE(Render::sameColor(Render::at(image, {200, 37.5}), line));
    EXPECT_TRUE(Render::sameColor(Render::at(image, {200, 36.5}), surface));
    EXPECT_TRUE(Render::sameColor(Render::at(image, {1.5, 120}), surface));
    EXPECT_TRUE(Render::sameColor(Render::at(image, {200, 120}), surface));
}

// Member order matters: destruction runs in reverse, so the window, which owns the panel as its
// child, goes before the toaster the panel points to, and the toaster before its clock.
class Panel : public ::testing::Test
{
protected:
    Async::ManualClock time;
    Toaster toaster{time};
    QWidget window;
    SidePanel *panel = nullptr;
    QLineEdit *field = nullptr;
    ChromeIconButton *action = nullptr;
    int closed = 0;

    void make(const QString &title, bool reduceMotion = false)
    {
        // Parks the pointer far from the window, so that no widget starts out hovered.
        QCursor::setPos(5000, 5000);
        auto *content = new QWidget;
        field = new QLineEdit(content);
        field->setGeometry(10, 10, 200, 24);
        // The content has no layout to give it a size, so this minimum is the height the later
        // height test expects.
        content->setMinimumHeight(40);
        action = new ChromeIconButton("New prompt", "plus", 24);
        panel = new SidePanel(title, &toaster, [this] { ++closed; }, {action}, content, environment(false, reduceMotion), &window);
        panel->setGeometry(0, 0, int(SidePanel::width), 500);
        window.resize(600, 500);
        window.show();
        // A widget gets real keyboard focus only in the active window, which the Escape test
        // depends on.
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }
};

TEST_F(Panel, TheContentFadesInAfterItsDelayWhenThePanelComesOnScreen)
{
    ManualAnimationDriver clock;
    make("Saved prompts");
    EXPECT_TRUE(panel->isShown());
    clock.step(0);
    // 40 ms is half of the 80 ms delay.
    clock.step(40);
    EXPECT_NEAR(panel->presentedLook().contentOpacity, 0, 1e-9) << "nothing moves during the delay";
    EXPECT_NEAR(panel->presentedLook().contentBlur, 8, 1e-9);
    EXPECT_EQ(SidePanel::appearance, Motion::easeOut(0.28).delay(0.08));
    clock.step(100);
    // On the way: partly there, blur and opacity moving together.
    const double opacity = panel->presentedLook().contentOpacity;
    EXPECT_GT(opacity, 0.1);
    EXPECT_LT(opacity, 0.99);
    // Both values must come from one progress: at opacity 0.25 the blur has to be 6.
    EXPECT_NEAR(panel->presentedLook().contentBlur, 8 * (1 - opacity), 1e-6);
    EXPECT_NE(panel->content()->parentWidget()->graphicsEffect(), nullptr);
    // Delay and fade take 80 + 280 = 360 ms, so 400 ms passes the end.
    clock.run(400);
    EXPECT_DOUBLE_EQ(panel->presentedLook().contentOpacity, 1);
    EXPECT_EQ(panel->content()->parentWidget()->graphicsEffect(), nullptr) << "settled content is drawn directly";
}

TEST_F(Panel, WithReducedMotionTheContentIsThereAtOnceWithoutBlur)
{
    ManualAnimationDriver clock;
    make("Saved prompts", true);
    // The driver is not stepped, so the panel has to start at full arrival; reduced motion at
    // arrival 0 would still give opacity 0.
    EXPECT_DOUBLE_EQ(panel->presentedLook().contentOpacity, 1);
    EXPECT_DOUBLE_EQ(panel->presentedLook().contentBlur, 0);
    EXPECT_EQ(panel->content()->parentWidget()->graphicsEffect(), nullptr);
}

TEST_F(Panel, EscapeAndTheCloseButtonClose)
{
    make("Source control");
    ChromeIconButton *close = panel->closeButton();
    EXPECT_EQ(close->toolTip(), QStringLiteral("Close panel"));
    EXPECT_EQ(close->accessibleName(), QStringLiteral("Close panel"));
    EXPECT_EQ(close->systemImage(), QStringLiteral("xmark"));
    // The callback just counts and leaves the panel open, so Escape can close the same panel again
    // below.
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(closed, 1);

    // From a field in the content, which leaves Escape to its parents.
    field->setFocus();
    // Built by hand instead of with keyClick, because the accepted flag is read after delivery.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(field, &escape);
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(escape.isAccepted()) << "handled here, it goes no further";
    QTest::keyClick(field, Qt::Key_A);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(field->text(), QStringLiteral("a"));
}

TEST_F(Panel, ALongTitleIsCutToOneLineAndTheButtonsKeepTheirPlaces)
{
    make("Source control of a project with a remarkably long name that cannot fit");
    const QRect closeFrame = panel->closeButton()->geometry();
    // QRect::right() is the last pixel inside, hence the + 1 for the outer edge.
    EXPECT_EQ(closeFrame.right() + 1, int(SidePanel::width - SidePanel::headerTrailing));
    EXPECT_EQ(closeFrame.size(), QSize(24, 24));
    EXPECT_EQ(action->geometry().right() + 1 + int(SidePanel::headerSpacing), closeFrame.left());
    EXPECT_EQ(panel->titleFrame().left(), int(SidePanel::headerLeading));
    EXPECT_LE(panel->titleFrame().right(), action->geometry().left());
    EXPECT_TRUE(panel->drawnTitle().endsWith(QChar(0x2026)));
    EXPECT_EQ(panel->closeButton()->parentWidget()->height(), int(SidePanel::barHeight));
    EXPECT_EQ(panel->content()->mapTo(panel, QPoint(0, 0)).y(), int(SidePanel::barHeight));
}

TEST_F(Panel, ContentKeepsItsHeightAtTheTopUnlessItWantsToGrow)
{
    make("Saved prompts");
    EXPECT_EQ(panel->content()->geometry().top(), 0);
    EXPECT_EQ(panel->content()->height(), 40) << "its own height, not the panel's";
    EXPECT_EQ(panel->content()->width(), int(SidePanel::width));

    auto *list = new QWidget;
    // The vertical Expanding policy is what asks for the remaining height; the first content kept
    // the default and stayed at 40.
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *growing = new SidePanel("Skills", &toaster, [] {}, {}, list, environment(false), &window);
    growing->setGeometry(0, 0, int(SidePanel::width), 500);
    growing->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(list->height(), 500 - int(SidePanel::barHeight));
}

TEST_F(Panel, TheToastersMessageShowsAtTheFootAndGoesWithIt)
{
    ManualAnimationDriver clock;
    make("Skills");
    ToasterView *view = panel->toasterView();
    EXPECT_FALSE(view->toast());
    toaster.show("Skill installed", true);
    ASSERT_TRUE(view->toast());
    EXPECT_EQ(view->toast()->text, QStringLiteral("Skill installed"));
    EXPECT_EQ(view->geometry().bottom() + 1, panel->height());
    EXPECT_NEAR(view->geometry().center().x(), SidePanel::width / 2, 1);
    // Moves the toaster's clock alone. The message has to leave without an animation frame.
    time.advance(2000ms);
    EXPECT_FALSE(view->toast());
}

}
