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
                                     const QString &desktopCacheDirectory,
                                     const std::vector<std::shared_ptr<UsageProvider>> &webSessions)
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
    // The fixed vendors and the local engines join here, before the web sessions.
    roster.providers.insert(roster.providers.end(), webSessions.begin(), webSessions.end());
    return roster;
}

qsizetype ProviderRoster::discoveryTarget(const QUrl &url, const QStringList &webSessionIDs)
{
    const QString host = url.host();
    for (qsizetype i = 0; i < webSessionIDs.size(); ++i)
        if (!host.isEmpty() && host.contains(webSessionIDs[i], Qt::CaseSensitive))
            return i;
    return 0;
}
