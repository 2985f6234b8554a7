#include "App/ProviderRoster.h"

#include "Providers/CustomEndpoints/CustomEndpointProvider.h"
#include "Providers/LMStudio/LMStudioLocalProvider.h"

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

std::shared_ptr<UsageProvider> ProviderRoster::lmStudio(const QString &storedEndpoint)
{
    // The preferences keep the address in its checked, normal form.
    return std::make_shared<LMStudioLocalProvider>(QUrl(storedEndpoint));
}

std::vector<std::shared_ptr<UsageProvider>> ProviderRoster::customEndpoints(const QList<CustomEndpoint> &endpoints)
{
    std::vector<std::shared_ptr<UsageProvider>> providers;
    for (const CustomEndpoint &endpoint : endpoints)
        if (endpoint.isEnabled)
            providers.push_back(std::make_shared<CustomEndpointProvider>(endpoint.id));
    return providers;
}
