/*
 * Checks which provider snapshots are offered as tray choices and how fractions become percentage
 * text. Small builders produce limit windows and snapshots, and tables of named cases feed them
 * one at a time to TrayChoice::listed. A second test runs the same values through both
 * SettingsFormat functions, so the difference between cutting and rounding shows side by side.
 */
#include "Settings/Views/TrayChoice.h"
#include "Settings/Views/SettingsFormat.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace TrayChoiceTests {

namespace {
LimitWindow window(const char *id, std::optional<double> duration, std::optional<QString> group = std::nullopt)
{
    LimitWindow w;
    w.id = QString::fromLatin1(id);
    w.duration = duration;
    w.group = std::move(group);
    return w;
}

// Display name and glyph are derived or fixed here, so a case varies just the id, windows,
// headline and kind. With no headline given, headlineID stays unset, which is a different case
// from naming a window that does not exist.
ProviderSnapshot snapshot(const char *id, QList<LimitWindow> windows, std::optional<QString> headline = std::nullopt,
                          ProviderKind kind = ProviderKind::usage)
{
    ProviderSnapshot s;
    s.id = QString::fromLatin1(id);
    s.displayName = s.id.toUpper();
    s.glyph = ProviderGlyph::glm;
    s.windows = std::move(windows);
    s.headlineID = std::move(headline);
    s.kind = kind;
    return s;
}
}

TEST(TrayChoice, OffersProvidersWithAFiveHourWindowAndClaudeAndCodexAlways)
{
    // Durations are in seconds: 5 × 3600 = 18000. The cases below pin the tolerance, as 17941 is
    // still taken for five hours and 17940 is not.
    const double five = 18000;
    struct Case
    {
        const char *name;
        ProviderSnapshot snapshot;
        bool offered;
    };
    const Case cases[] = {
        {"five-hour headline with a group", snapshot("a", {window("h", five, QStringLiteral("g"))}), true},
        {"five-hour window without a group", snapshot("a", {window("w", 604800), window("s", five)}), true},
        {"grouped five-hour window that is not the headline",
         snapshot("a", {window("w", 604800), window("s", five, QStringLiteral("g"))}), false},
        {"named headline found", snapshot("a", {window("w", 604800), window("s", five, QStringLiteral("g"))}, QStringLiteral("s")),
         true},
        {"headline named but missing, no other five-hour window",
         snapshot("a", {window("w", five, QStringLiteral("g"))}, QStringLiteral("x")), false},
        {"five hours less 59 s", snapshot("a", {window("s", five - 59)}), true},
        {"five hours less 60 s", snapshot("a", {window("s", five - 60)}), false},
        {"no windows", snapshot("a", {}), false},
        {"claude without windows", snapshot("claude", {}), true},
        {"a codex profile without windows", snapshot("codex-work", {}), true},
        {"a local engine with a five-hour window", snapshot("e", {window("s", five)}, std::nullopt, ProviderKind::localRuntime),
         false},
        {"a local claude-named engine", snapshot("claude", {}, std::nullopt, ProviderKind::localRuntime), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each list holds a single snapshot, so the size is 1 when it is offered and 0 when it is
        // not.
        EXPECT_EQ(TrayChoice::listed({c.snapshot}).size(), c.offered ? 1 : 0);
    }
    // The result keeps the order of the input, codex before claude, and drops zeta, which has no
    // windows.
    const QList<TrayChoice> both = TrayChoice::listed({snapshot("codex", {}), snapshot("zeta", {}), snapshot("claude", {})});
    EXPECT_EQ(both, (QList<TrayChoice>{{"codex", "CODEX", ProviderGlyph::glm}, {"claude", "CLAUDE", ProviderGlyph::glm}}));
}

TEST(SettingsFormat, LimitsAreCutScalesAreRounded)
{
    Testing::AppLanguageScope english("en");
    struct Case
    {
        double value;
        const char *limit;
        const char *scale;
    };
    // 0.875 is 87.5 percent, so the limit is cut to 87 and the scale rounds to 88. 0.29 has no
    // exact binary form and its product with 100 falls just under 29, which is why the cut gives
    // 28. Cutting also keeps 0.999 from reading as a full 100%.
    const Case cases[] = {
        {0.5, "50%", "50%"},     {0.7, "70%", "70%"},       {0.999, "99%", "100%"}, {0.29, "28%", "29%"},
        {1.0, "100%", "100%"},   {0.875, "87%", "88%"},     {0.75, "75%", "75%"},   {1.5, "150%", "150%"},
        {0.01, "1%", "1%"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SettingsFormat::limitPercent(c.value), QString::fromLatin1(c.limit));
        EXPECT_EQ(SettingsFormat::scalePercent(c.value), QString::fromLatin1(c.scale));
    }
}

} // namespace TrayChoiceTests
