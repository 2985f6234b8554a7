#include "App/ProviderRoster.h"
#include "Providers/Kiro/KiroProvider.h"
#include "Providers/MiniMax/MiniMaxProvider.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "Support/Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProviderRoster, OneClaudeProviderPerProfileDefaultFirst)
{
    QTemporaryDir home;
    // Profiles with a saved login; a profile folder without one is left out.
    for (const char *folder : {".claude", ".claude-work", ".claude-alt", ".claude-empty"}) {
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
    const ProviderRoster roster = ProviderRoster::build(profiles, session, UsageArchive(defaults), std::nullopt, home.filePath("cache"));

    EXPECT_EQ(roster.ids(), (QStringList{"claude", "claude-alt", "claude-work", "minimax", "kiro"}));
    ASSERT_EQ(roster.claudeProviders.size(), 3u);
    EXPECT_EQ(roster.claudeProviders[0]->displayName(), "Claude");
    EXPECT_EQ(roster.claudeProviders[2]->displayName(), "Claude (work)");
    EXPECT_EQ(roster.providers[1], roster.claudeProviders[1]);
}

TEST(ProviderRoster, MiniMaxAndKiroStartWithTheirStoredBackOff)
{
    QTemporaryDir home;
    UserDefaults defaults(home.filePath("defaults.json"));
    const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(600);
    UsageArchive(defaults).saveBackoffUntil(later, "minimax");
    Async::HttpSession session;
    const ProviderRoster roster = ProviderRoster::build({}, session, UsageArchive(defaults), std::nullopt, home.filePath("cache"));

    ASSERT_EQ(roster.ids(), (QStringList{"minimax", "kiro"}));
    const auto minimax = std::dynamic_pointer_cast<MiniMaxProvider>(roster.providers[0]);
    ASSERT_TRUE(minimax);
    EXPECT_EQ(minimax->retryNoEarlierThan()->toSecsSinceEpoch(), later.toSecsSinceEpoch());
    const auto kiro = std::dynamic_pointer_cast<KiroProvider>(roster.providers[1]);
    ASSERT_TRUE(kiro);
    EXPECT_EQ(kiro->retryNoEarlierThan(), std::nullopt);
    EXPECT_EQ(kiro->database(), Paths::dataHome() + "/kiro-cli/data.sqlite3");
}
