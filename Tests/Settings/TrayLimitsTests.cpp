/*
 * Pins how TrayLimits decides which providers are chosen, and how choosing() returns an edited
 * copy. A missing set means the default rule, while a set that is present, even an empty one, is
 * taken literally.
 */
#include "Settings/TrayLimits.h"

#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace TrayLimitsTests {

TEST(TrayLimits, TheDefaultChoiceIsEveryClaudeAndCodexProfile)
{
    const TrayLimits limits{true, std::nullopt};
    for (const char *id : {"claude", "claude-work", "codex", "codex-personal"})
        EXPECT_TRUE(limits.isChosen(id)) << id;
    // A shared prefix is not enough: "claude-work" passes above, but "claudex" fails because no
    // dash follows the name.
    for (const char *id : {"claudex", "codexy", "cursor", "gemini", ""})
        EXPECT_FALSE(limits.isChosen(id)) << id;
    EXPECT_TRUE((TrayLimits{false, std::nullopt}.isChosen("claude"))) << "isOn plays no part";
}

TEST(TrayLimits, AnExplicitEmptySetChoosesNothing)
{
    EXPECT_FALSE((TrayLimits{true, QSet<QString>{}}.isChosen("claude")));
}

TEST(TrayLimits, TheFirstEditMakesTheDefaultExplicit)
{
    const TrayLimits start{true, std::nullopt};
    const QStringList offered{"claude", "codex-2", "cursor"};

    // The default picks "claude" and "codex-2" out of the three offered, and removing "claude"
    // leaves only "codex-2".
    const TrayLimits untick = start.choosing(false, "claude", offered);
    EXPECT_TRUE(untick.isOn);
    EXPECT_EQ(untick.chosen, (QSet<QString>{"codex-2"})) << "a Codex profile not offered is not added";

    const TrayLimits tick = start.choosing(true, "cursor", offered);
    EXPECT_EQ(tick.chosen, (QSet<QString>{"claude", "codex-2", "cursor"}));

    const TrayLimits explicitDefault{true, QSet<QString>{"claude", "codex-2"}};
    // Both choose the same offered rows, yet a missing set and a spelled-out one stay different
    // values.
    EXPECT_NE(start, explicitDefault);
    EXPECT_EQ(explicitDefault, (TrayLimits{true, QSet<QString>{"codex-2", "claude"}}));

    EXPECT_EQ(explicitDefault.choosing(false, "gemini", offered).chosen, explicitDefault.chosen)
        << "removing an absent member changes nothing";
}

} // namespace TrayLimitsTests
