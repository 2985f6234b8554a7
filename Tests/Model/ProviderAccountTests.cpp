#include "Model/ProviderAccount.h"
#include "Model/ProviderSummary.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace ProviderAccountTests {

TEST(ProviderAccount, Summary)
{
    EXPECT_EQ((ProviderAccount{std::nullopt, std::nullopt, "Claude Code", std::nullopt}).summary(), "via Claude Code");
    EXPECT_EQ((ProviderAccount{QString("ann@example.com"), QString("max plan"), "Claude Code", std::nullopt}).summary(),
              "ann@example.com · Max Plan · via Claude Code");
    EXPECT_EQ((ProviderAccount{std::nullopt, QString("PRO"), "Codex", std::nullopt}).summary(), "Pro · via Codex");
    EXPECT_EQ(capitalizedWords("tEAM  plus"), "Team  Plus");
}

TEST(SignInRoute, Texts)
{
    const auto modal = SignInRoute::modal("DeepSeek");
    EXPECT_EQ(modal.actionTitle(), "Sign in to DeepSeek");
    EXPECT_EQ(modal.explanation(), "Sign in to DeepSeek to read this account.");
    EXPECT_EQ(modal.switchHint(), "Sign out in the DeepSeek window to use another account.");
    EXPECT_EQ(modal.signOutCaveat(), "Signs out of DeepSeek — the session belongs to Quibcrest.");

    const auto app = SignInRoute::openApp("com.example.cursor", "Cursor");
    EXPECT_EQ(app.actionTitle(), "Open Cursor");
    EXPECT_EQ(app.explanation(), "Sign in with Cursor to read this account.");
    EXPECT_EQ(app.signOutCaveat(), "You stay signed in to Cursor — end that session in Cursor itself.");
    EXPECT_FALSE(app.switchHint().contains("com.example")) << "the bundle id is never shown";
    EXPECT_EQ(SignInRoute::openApp("x", "Antigravity").explanation(), "Ensure Antigravity IDE is running to read this account.");
    EXPECT_EQ(SignInRoute::openApp("x", "Antigravity IDE").explanation(), "Sign in with Antigravity IDE to read this account.");
    EXPECT_EQ(SignInRoute::openApp("x", "antigravity").explanation(), "Sign in with antigravity to read this account.");

    const auto guidance = SignInRoute::guidance("Führe „kiro-cli login“ aus.");
    EXPECT_EQ(guidance.actionTitle(), std::nullopt);
    EXPECT_EQ(guidance.explanation(), "Führe „kiro-cli login“ aus.");
    EXPECT_EQ(guidance.switchHint(), "Switch accounts in the tool that owns it; the notch follows.");
    EXPECT_NE(SignInRoute::modal("A"), SignInRoute::modal("B"));

    Testing::AppLanguageScope german("de");
    EXPECT_NE(modal.actionTitle(), "Sign in to DeepSeek");
    EXPECT_TRUE(modal.actionTitle()->contains("DeepSeek"));
}

TEST(ProviderSummary, RowsWithTheSameIdCanDiffer)
{
    ProviderSummary a;
    a.id = "claude";
    ProviderSummary b = a;
    b.wasRefusedAccess = true;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.id, b.id);
}

} // namespace ProviderAccountTests
