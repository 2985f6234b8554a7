#include "App/ProviderRoster.h"

#include "Providers/GLM/GLMProvider.h"
#include "Providers/Grok/GrokCredentials.h"
#include "Providers/Grok/GrokLocalProvider.h"
#include "Providers/Kimi/KimiCredentials.h"
#include "Providers/Kimi/KimiProvider.h"
#include "Providers/OpenCodeGo/OpenCodeProvider.h"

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
    // The cloud plans, each reading the key its coding tool keeps.
    roster.providers.push_back(std::make_shared<GLMProvider>(session, archive));
    // MiniMax joins here.
    roster.providers.push_back(std::make_shared<GrokLocalProvider>(session, GrokCredentials::standardPath()));
    // Devin joins here.
    roster.providers.push_back(std::make_shared<OpenCodeProvider>(session, archive));
    // Command Code and GitHub Copilot join here.
    roster.providers.push_back(std::make_shared<KimiProvider>(session, KimiCredentials::authPath()));
    return roster;
}
