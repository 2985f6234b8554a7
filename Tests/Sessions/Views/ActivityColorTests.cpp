/*
 * Checks which colour each activity state gets, first from the built-in palette and then from a
 * host theme. The tests build a ViewEnvironment from a colour scheme and optional host colours,
 * and pass it to ActivityColor::of. A colour set by the host takes precedence over the built-in
 * one in both schemes.
 */
#include "Sessions/Views/ActivityColor.h"

#include "DesignSystem/ViewEnvironment.h"

#include <gtest/gtest.h>

namespace ActivityColorTests {

using State = ActivitySummary::State;

namespace {
// The default HostColors sets no colour, which leaves the built-in palette in charge.
ViewEnvironment environment(ColorScheme scheme, HostColors host = {})
{
    ViewEnvironment env;
    env.colorScheme = scheme;
    env.hostColors = host;
    return env;
}
}

TEST(ActivityColor, BuiltInColoursWithoutAHostTheme)
{
    const ViewEnvironment dark = environment(ColorScheme::dark);
    const ViewEnvironment light = environment(ColorScheme::light);
    EXPECT_EQ(ActivityColor::of(State::working, dark), QColor(Qt::white));
    EXPECT_EQ(ActivityColor::of(State::working, light), QColor(Qt::black));
    EXPECT_EQ(ActivityColor::of(State::waiting, dark), Palette::BuiltIn::watch.dark);
    EXPECT_EQ(ActivityColor::of(State::success, light), Palette::ample.light);
    // The ring track at full strength, not the text colour faded.
    EXPECT_EQ(ActivityColor::of(State::idle, dark), Palette::BuiltIn::ringTrack.dark);
    EXPECT_NEAR(ActivityColor::of(State::idle, dark).alphaF(), 0.188, 0.003);
}

TEST(ActivityColor, AHostThemesColoursWin)
{
    HostColors host;
    // With only the text colour set, working takes it as it is, while idle takes it faded to about
    // 0.18 alpha.
    host.text = QColor(10, 20, 30);
    EXPECT_EQ(ActivityColor::of(State::working, environment(ColorScheme::dark, host)), QColor(10, 20, 30));
    const QColor idle = ActivityColor::of(State::idle, environment(ColorScheme::dark, host));
    // rgb() leaves alpha out, so the hue is compared here and the fading on the next line.
    EXPECT_EQ(idle.rgb(), QColor(10, 20, 30).rgb());
    EXPECT_NEAR(idle.alphaF(), 0.18, 0.003);
    host.info = QColor(1, 2, 3);
    host.watch = QColor(4, 5, 6);
    host.success = QColor(7, 8, 9);
    const ViewEnvironment light = environment(ColorScheme::light, host);
    // The host's info colour now wins over its text colour, which is still set.
    EXPECT_EQ(ActivityColor::of(State::working, light), QColor(1, 2, 3));
    EXPECT_EQ(ActivityColor::of(State::waiting, light), QColor(4, 5, 6));
    EXPECT_EQ(ActivityColor::of(State::success, light), QColor(7, 8, 9));
}

} // namespace ActivityColorTests
