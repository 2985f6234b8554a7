/*
 * Checks which colour each accent choice and each generation speed band maps to, and that a colour
 * supplied by the host replaces the built-in one.
 */
#include "DesignSystem/ChoiceColors.h"

#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace ChoiceColorsTests {

using Band = LocalModelPerformance::Band;

TEST(ChoiceColors, AccentColours)
{
    EXPECT_EQ(color(AccentColorChoice::pink), QColor(0xFF, 0x33, 0xE1));
    EXPECT_EQ(color(AccentColorChoice::offWhite, false), QColor(0xF7, 0xF6, 0xF5));
    EXPECT_EQ(color(AccentColorChoice::green, true), Palette::ample.dark);
    EXPECT_EQ(color(AccentColorChoice::green, false), QColor(0x00, 0xA3, 0x56)) << "the palette's light colour, not 00ff88";
    // The system accent varies with the platform, so only its validity can be checked.
    EXPECT_TRUE(color(AccentColorChoice::system).isValid());
    for (AccentColorChoice choice : allCases<AccentColorChoice>())
        EXPECT_EQ(color(choice).alpha(), 255);
}

TEST(ChoiceColors, GenerationBandsPreferTheHostTheme)
{
    // A colour that is the same in light and dark.
    const auto fixed = [](const QColor &colour) { return DynamicColor{colour, colour}; };
    // With no host colours set, each band falls back to its built-in colour.
    const HostColors none;
    EXPECT_EQ(color(Band::veryFast, none), fixed(QColor(10, 132, 255)));
    EXPECT_EQ(color(Band::smooth, none), Palette::ample);
    EXPECT_EQ(color(Band::slow, none), Palette::BuiltIn::watch);
    EXPECT_EQ(color(Band::verySlow, none), fixed(QColor(255, 69, 58)));

    HostColors host;
    // Four different values, so a band reading the wrong host field would fail.
    host.info = QColor(1, 1, 1);
    host.success = QColor(2, 2, 2);
    host.watch = QColor(3, 3, 3);
    host.critical = QColor(4, 4, 4);
    EXPECT_EQ(color(Band::veryFast, host), fixed(QColor(1, 1, 1)));
    EXPECT_EQ(color(Band::smooth, host), fixed(QColor(2, 2, 2)));
    EXPECT_EQ(color(Band::slow, host), fixed(QColor(3, 3, 3)));
    EXPECT_EQ(color(Band::verySlow, host), fixed(QColor(4, 4, 4)));
}

} // namespace ChoiceColorsTests
