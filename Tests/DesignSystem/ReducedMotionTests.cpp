#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeHoverCard.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "DesignSystem/Views/ChromeToast.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "DesignSystemTesting.h"

#include <gtest/gtest.h>

namespace ReducedMotionTests {

using namespace DesignSystemTesting;

// With the desktop's animations off, no control moves: every change is drawn at its end at
// once. The clock is held still, so anything that animated would still be at its start.
TEST(ReducedMotion, EveryControlDrawsItsEndStateAtOnce)
{
    ManualAnimationDriver clock;
    const ViewEnvironment env = environment(false, true);
    const QColor ink = env.chromePalette.ink;

    ChromeButton button("Commit", {}, env);
    button.setPointerInside(true);
    EXPECT_EQ(button.presentedLook().fill, withOpacity(ink, 0.14));

    ChromeRow row("Title", false, nullptr, 0, 18, false, Qt::ElideRight, {}, {}, env);
    row.setPointerInside(true);
    EXPECT_NEAR(row.presentedLook().hoverFill.alphaF(), 0.05, 0.002);
    EXPECT_DOUBLE_EQ(row.presentedLook().iconNudge, 0);

    DisclosureChevron chevron(false, env);
    chevron.click();
    EXPECT_DOUBLE_EQ(chevron.presentedLook().rotation, 90);

    ChromeSwitch toggle("Option", false, env);
    toggle.click();
    EXPECT_DOUBLE_EQ(toggle.presentedLook().knobPosition, 1);

    ChromeHoverCard card(std::nullopt, nullptr, env);
    card.setHovered(true);
    EXPECT_NEAR(card.presentedLook().fill.alphaF(), 0.1, 0.002);

    ChromeToast toast(std::nullopt, env);
    toast.setToast(Toast{"Saved", true});
    EXPECT_DOUBLE_EQ(toast.presence(), 1);
    toast.setToast(std::nullopt);
    EXPECT_DOUBLE_EQ(toast.presence(), 0);
}

} // namespace ReducedMotionTests
