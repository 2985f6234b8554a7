/*
 * Checks which provider ids count as chosen for the menu bar limits. Without a value the choice is
 * a rule matching Claude and Codex profiles; with a set, only its members count.
 */
#include "Settings/MenuBarLimits.h"

#include "Support/Printers.h"

#include <gtest/gtest.h>

namespace MenuBarLimitsTests {

TEST(MenuBarLimits, TheDefaultChoiceIsEveryClaudeAndCodexProfile)
{
    const MenuBarLimits limits{true, std::nullopt};
    for (const char *id : {"claude", "claude-work", "codex", "codex-personal"})
        EXPECT_TRUE(limits.isChosen(id)) << id;
    // A bare prefix isn't enough: "claude-work" matches but "claudex" doesn't.
    for (const char *id : {"claudex", "codexy", "cursor", "gemini", ""})
        EXPECT_FALSE(limits.isChosen(id)) << id;
    EXPECT_TRUE((MenuBarLimits{false, std::nullopt}.isChosen("claude"))) << "isOn plays no part";
}

TEST(MenuBarLimits, AnExplicitEmptySetChoosesNothing)
{
    EXPECT_FALSE((MenuBarLimits{true, QSet<QString>{}}.isChosen("claude")));
}

TEST(MenuBarLimits, TheFirstEditMakesTheDefaultExplicit)
{
    const MenuBarLimits start{true, std::nullopt};
    const QStringList offered{"claude", "codex-2", "cursor"};

    // The rule is first written out over the offered ids as {claude, codex-2}, then claude is
    // taken away.
    const MenuBarLimits untick = start.choosing(false, "claude", offered);
    EXPECT_TRUE(untick.isOn);
    EXPECT_EQ(untick.chosen, (QSet<QString>{"codex-2"})) << "a Codex profile not offered is not added";

    const MenuBarLimits tick = start.choosing(true, "cursor", offered);
    EXPECT_EQ(tick.chosen, (QSet<QString>{"claude", "codex-2", "cursor"}));

    const MenuBarLimits explicitDefault{true, QSet<QString>{"claude", "codex-2"}};
    // No value and a set with the same effect are different choices, since only the rule picks up
    // later profiles.
    EXPECT_NE(start, explicitDefault);
    EXPECT_EQ(explicitDefault, (MenuBarLimits{true, QSet<QString>{"codex-2", "claude"}}));

    EXPECT_EQ(explicitDefault.choosing(false, "gemini", offered).chosen, explicitDefault.chosen)
        << "removing an absent member changes nothing";
}

} // namespace MenuBarLimitsTests
