#include "App/ProviderRoster.h"

#include "Providers/Kiro/KiroProvider.h"
#include "Providers/MiniMax/MiniMaxProvider.h"
#include "Support/Executables.h"

QStringList ProviderRoster::ids() const
{
    QStringList list;
    for (const auto &provider : providers)
        list.append(provider->id());
    return list;
}

ProviderRoster ProviderRoster::build(const std::vector<ClaudeProfile> &claudeProfiles, Async::HttpSession &session,
                                     const UsageArchive &archive, const std::optional<ClaudeUsageCLI> &cli,
                                     const QString &desktopCacheDirectory)
{
    ProviderRoster roster;
    for (const ClaudeProfile &profile : claudeProfiles) {
        ClaudeOAuthProvider::Options options;
        options.cli = cli;
        options.desktopCache = ClaudeDesktopUsageCache(desktopCacheDirectory);
        auto provider = std::make_shared<ClaudeOAuthProvider>(profile, session, archive, options);
        roster.claudeProviders.push_back(provider);
        roster.providers.push_back(provider);
    }
    // MiniMax follows GLM. It reads the region setting at every fetch; its web lane (the
    // console session of the web-session provider) joins as MiniMaxProvider::Options::web.
    roster.providers.push_back(std::make_shared<MiniMaxProvider>(session, archive));
    // Kiro follows Kimi.
    roster.providers.push_back(std::make_shared<KiroProvider>(
        session, KiroLimits::stateDatabasePath(std::nullopt, Executables::applicationEnvironment()), archive));
    return roster;
}
