#include "App/ProviderRoster.h"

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
    return roster;
}
