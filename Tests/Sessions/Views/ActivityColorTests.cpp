#include "Sessions/Views/ActivityColor.h"

#include "DesignSystem/Palette.h"

#include <gtest/gtest.h>

using State = ActivitySummary::State;

namespace {
// Host colours set for one test only.
struct HostColors
{
    ~HostColors() { Palette::hostText = Palette::hostInfo = Palette::hostWatch = Palette::hostSuccess = std::nullopt; }
};
}

TEST(ActivityColor, BuiltInColoursWithoutAHostTheme)
{
    HostColors reset;
    EXPECT_EQ(ActivityColor::of(State::working, true), QColor(Qt::white));
    EXPECT_EQ(ActivityColor::of(State::working, false), QColor(Qt::black));
    EXPECT_EQ(ActivityColor::of(State::waiting, true), Palette::BuiltIn::watch.dark);
    EXPECT_EQ(ActivityColor::of(State::success, false), Palette::ample.light);
    // The ring track at full strength, not the text colour faded.
    EXPECT_EQ(ActivityColor::of(State::idle, true), Palette::BuiltIn::ringTrack.dark);
    EXPECT_NEAR(ActivityColor::of(State::idle, true).alphaF(), 0.188, 0.003);
}

TEST(ActivityColor, AHostThemesColoursWin)
{
    HostColors reset;
    Palette::hostText = QColor(10, 20, 30);
    EXPECT_EQ(ActivityColor::of(State::working, true), QColor(10, 20, 30));
    const QColor idle = ActivityColor::of(State::idle, true);
    EXPECT_EQ(idle.rgb(), QColor(10, 20, 30).rgb());
    EXPECT_NEAR(idle.alphaF(), 0.18, 0.003);
    Palette::hostInfo = QColor(1, 2, 3);
    Palette::hostWatch = QColor(4, 5, 6);
    Palette::hostSuccess = QColor(7, 8, 9);
    EXPECT_EQ(ActivityColor::of(State::working, false), QColor(1, 2, 3));
    EXPECT_EQ(ActivityColor::of(State::waiting, false), QColor(4, 5, 6));
    EXPECT_EQ(ActivityColor::of(State::success, false), QColor(7, 8, 9));
}
