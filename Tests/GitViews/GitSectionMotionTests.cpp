/*
 * Drives a changes list with simulated mouse input and a hand-stepped clock, then compares the
 * working section's header scale and reveal with what the motion curves give for the same elapsed
 * time. The fixture's environment reduces motion, so the spring test has to switch that off, while
 * the second test keeps it and expects jumps.
 */
#include "GitViewsFixtures.h"

#include "DesignSystem/ManualAnimationDriver.h"

#include <gtest/gtest.h>

// The section header's press and the content's spring, and none of it with reduced motion.
namespace GitSectionMotionTests {

using namespace GitViewsFixtures;

TEST_F(MixedProject, TheHeaderPressesToItsScaleAndTheContentFollowsTheSpring)
{
    ManualAnimationDriver clock;
    ViewEnvironment moving = environment();
    moving.accessibilityReduceMotion = false;
    GitChangesList list(*panel.model, ConsoleColors::preview(false), {}, moving);
    list.resize(360, 800);
    list.show();
    GitSection *working = section(&list, QStringLiteral("working"));
    ASSERT_TRUE(working);
    QAbstractButton *header = working->headerButton();

    QTest::mousePress(header, Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    clock.step(0);
    clock.step(60);
    // The clock steps in milliseconds and progress takes seconds, so step(60) is compared with
    // progress(0.06). The scale runs from 1 towards 0.98; half the progress would give 0.99.
    const double pressed = 1 + (0.98 - 1) * ChromePressStyle::motion.progress(0.06);
    EXPECT_NEAR(working->headerScale(), pressed, 0.002);
    clock.run(1000);
    EXPECT_DOUBLE_EQ(working->headerScale(), 0.98);
    const QImage whilePressed = header->grab().toImage();
    EXPECT_FALSE(whilePressed.isNull());

    // Press and release use the same point inside the header, because a button counts a click when
    // the release still falls on it.
    QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    clock.step(0);
    clock.step(100);
    const double closing = 1 - GitSection::toggleMotion.progress(0.1);
    EXPECT_NEAR(working->reveal(), closing, 0.01);
    EXPECT_TRUE(working->content()->isVisible()) << "it closes over its height";
    // The shrinking limit sits on the box around the content, which is why the rows get covered
    // rather than squeezed.
    EXPECT_LT(working->contentBox()->maximumHeight(), working->content()->sizeHint().height());
    EXPECT_EQ(working->content()->height(), working->content()->sizeHint().height()) << "its rows keep their heights";
    clock.run(2000);
    EXPECT_DOUBLE_EQ(working->reveal(), 0);
    EXPECT_FALSE(working->content()->isVisible());
    EXPECT_DOUBLE_EQ(working->headerScale(), 1);

    // The chevron opens it again along the same spring.
    working->chevron()->click();
    clock.step(0);
    clock.step(100);
    EXPECT_NEAR(working->reveal(), GitSection::toggleMotion.progress(0.1), 0.01);
    clock.run(2000);
    EXPECT_DOUBLE_EQ(working->reveal(), 1);
    // Once the section is open the height limit is lifted, so content that grows later is not cut
    // off.
    EXPECT_EQ(working->contentBox()->maximumHeight(), QWIDGETSIZE_MAX);
}

TEST_F(MixedProject, WithReducedMotionTheHeaderAndContentJump)
{
    ManualAnimationDriver clock;
    GitChangesList list(*panel.model, ConsoleColors::preview(false), {}, environment());
    list.resize(360, 800);
    list.show();
    GitSection *working = section(&list, QStringLiteral("working"));
    ASSERT_TRUE(working);
    QAbstractButton *header = working->headerButton();
    QTest::mousePress(header, Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    clock.step(0);
    clock.step(60);
    EXPECT_DOUBLE_EQ(working->headerScale(), 1);
    QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    // No clock step lies between the release and this check, so the close must be complete at
    // once.
    EXPECT_DOUBLE_EQ(working->reveal(), 0);
    EXPECT_FALSE(working->content()->isVisible());
}

} // namespace GitSectionMotionTests
