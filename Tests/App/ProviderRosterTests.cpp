/*
 * Builds provider rosters over scratch home folders and checks which providers come out, in which
 * order and with what state. Profiles found on disk and a defaults file go in; a list of providers
 * comes out, with the Claude ones listed a second time by themselves. The tests pick providers by
 * position, so a provider added or moved in the roster shifts the indices used here as well as the
 * expected id lists.
 */
#include "Model/ProviderCapabilities.h"
#include "App/ProviderRoster.h"
#include "Providers/Kiro/KiroProvider.h"
#include "Providers/MiniMax/MiniMaxProvider.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "TestSupport/FakeProvider.h"
#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ProviderRosterTests {

TEST(ProviderRoster, OneClaudeProviderPerProfileDefaultFirst)
{
    QTemporaryDir home;
    // Profiles with a saved login; a profile folder without one is left out.
    for (const char *folder : {".claude", ".claude-work", ".claude-alt", ".claude-empty"}) {
        // The projects folder is made for all four profiles, so the login file is the one
        // difference that leaves ".claude-empty" out.
        QDir(home.path()).mkpath(QString(folder) + "/projects");
        if (QString(folder) != ".claude-empty") {
            QFile login(home.filePath(QString(folder) + "/.credentials.json"));
            ASSERT_TRUE(login.open(QIODevice::WriteOnly));
            login.write(R"({"claudeAiOauth":{"accessToken":"t","expiresAt":4102444800000}})");
        }
    }
    const std::vector<ClaudeProfile> profiles = ClaudeProfile::discover(home.path());
    Async::HttpSession session;
    UserDefaults defaults(home.filePath("defaults.json"));
    const ProviderRoster roster = ProviderRoster::build(profiles, session, UsageArchive(defaults), std::nullopt, home.filePath("cache"),
                                                        QStringLiteral("http://127.0.0.1:11500"));

    // The folders were made with "work" before "alt", yet "claude-alt" comes first: the order is
    // not that of creation. Counting from zero, "ollama-local" is entry 9, which the next check
    // relies on.
    EXPECT_EQ(roster.ids(), (QStringList{"claude", "claude-alt", "claude-work", "glm", "minimax", "grok", "opencode", "kimi", "kiro", "ollama-local", "lmstudio", "ollama"}));
    const auto *local = dynamic_cast<const LocalEndpointProvider *>(roster.providers[9].get());
    ASSERT_TRUE(local);
    EXPECT_EQ(local->endpoint(), QUrl("http://127.0.0.1:11500"));
    ASSERT_EQ(roster.claudeProviders.size(), 3u);
    EXPECT_EQ(roster.claudeProviders[0]->displayName(), "Claude");
    EXPECT_EQ(roster.claudeProviders[2]->displayName(), "Claude (work)");
    // Both lists share one object per profile; the roster does not make a second provider for the
    // Claude list.
    EXPECT_EQ(roster.providers[1], roster.claudeProviders[1]);
}

TEST(ProviderRoster, TheWebSessionsFollowTheOtherVendors)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(".claude");
    QFile login(home.filePath(".claude/.credentials.json"));
    ASSERT_TRUE(login.open(QIODevice::WriteOnly));
    login.write(R"({"claudeAiOauth":{"accessToken":"t","expiresAt":4102444800000}})");
    // This file object lives until the end of the test, so it is closed by hand: text still in its
    // buffer would be missing when the profiles are discovered below.
    login.close();
    Async::HttpSession session;
    UserDefaults defaults(home.filePath("defaults.json"));
    const std::vector<std::shared_ptr<UsageProvider>> webSessions{std::make_shared<Testing::FakeProvider>("deepseek"),
                                                                  std::make_shared<Testing::FakeProvider>("qianwenai")};
    const auto minimaxWeb = std::make_shared<Testing::FakeProvider>("minimax");
    const ProviderRoster roster = ProviderRoster::build(ClaudeProfile::discover(home.path()), session, UsageArchive(defaults),
                                                        std::nullopt, home.filePath("cache"), QStringLiteral("http://127.0.0.1:11434"),
                                                        QStringLiteral("http://127.0.0.1:1234"), webSessions, minimaxWeb);
    // One Claude profile instead of three moves the rest up by two: "minimax" is entry 2 here, and
    // the first web session is entry 10.
    EXPECT_EQ(roster.ids(), (QStringList{"claude", "glm", "minimax", "grok", "opencode", "kimi", "kiro", "ollama-local", "lmstudio", "ollama", "deepseek", "qianwenai"}));
    EXPECT_EQ(roster.providers[10], webSessions[0]);
    EXPECT_EQ(roster.claudeProviders.size(), 1u);
    // The MiniMax console session is no entry of its own but MiniMax's web lane.
    roster.providers[2]->presentSignIn();
    // The sign-in was asked of the roster's MiniMax entry and arrived at the web session handed to
    // build.
    EXPECT_EQ(minimaxWeb->signInPresented, 1);
}

TEST(ProviderRoster, ADiscoveryRunUsesTheSessionNamedInTheHost)
{
    const QStringList ids{"deepseek", "qianwenai"};
    // The result is an index into ids. A host that names none of them gives 0, as does a name
    // found only in the path, or an address without a host.
    EXPECT_EQ(ProviderRoster::discoveryTarget(QUrl("https://platform.deepseek.com/usage"), ids), 0);
    EXPECT_EQ(ProviderRoster::discoveryTarget(QUrl("https://bailian.console.qianwenai.com/?x=1"), ids), 1);
    EXPECT_EQ(ProviderRoster::discoveryTarget(QUrl("https://example.com/qianwenai"), ids), 0);
    EXPECT_EQ(ProviderRoster::discoveryTarget(QUrl("/just/a/path"), ids), 0);
}

TEST(ProviderRoster, MiniMaxAndKiroStartWithTheirStoredBackOff)
{
    QTemporaryDir home;
    UserDefaults defaults(home.filePath("defaults.json"));
    const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(600);
    // Saved before the roster is built, because the provider takes its waiting time over at that
    // point. Nothing is saved for Kiro, which shows the other case: no stored time, no wait.
    UsageArchive(defaults).saveBackoffUntil(later, "minimax");
    Async::HttpSession session;
    const ProviderRoster roster = ProviderRoster::build({}, session, UsageArchive(defaults), std::nullopt, home.filePath("cache"));

    // Without a Claude profile "minimax" is entry 1 and "kiro" entry 5, the positions used below.
    ASSERT_EQ(roster.ids().mid(1, 6), (QStringList{"minimax", "grok", "opencode", "kimi", "kiro", "ollama-local"}));
    const auto minimax = std::dynamic_pointer_cast<MiniMaxProvider>(roster.providers[1]);
    ASSERT_TRUE(minimax);
    // Compared in whole seconds, so a fraction of a second lost in storage does not matter.
    EXPECT_EQ(minimax->retryNoEarlierThan()->toSecsSinceEpoch(), later.toSecsSinceEpoch());
    const auto kiro = std::dynamic_pointer_cast<KiroProvider>(roster.providers[5]);
    ASSERT_TRUE(kiro);
    EXPECT_EQ(kiro->retryNoEarlierThan(), std::nullopt);
    EXPECT_EQ(kiro->database(), Paths::dataHome() + "/kiro-cli/data.sqlite3");
}

} // namespace ProviderRosterTests
