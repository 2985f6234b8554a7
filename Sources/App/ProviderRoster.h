#pragma once

#include "Model/UsageArchive.h"
#include "Platform/HttpSession.h"
#include "Providers/Claude/ClaudeOAuthProvider.h"
#include "Providers/Claude/ClaudeProfile.h"

#include <memory>
#include <vector>

// The providers built at launch, in the order the store polls them.
struct ProviderRoster
{
    std::vector<std::shared_ptr<UsageProvider>> providers;
    std::vector<std::shared_ptr<ClaudeOAuthProvider>> claudeProviders;

    QStringList ids() const;

    // One Claude provider per profile, in discovery order (the default profile first); every
    // profile shares the located `claude` command and the desktop cache. Then MiniMax and Kiro.
    // The other vendors, the local engines and the custom endpoints join the roster here as
    // their providers exist.
    static ProviderRoster build(const std::vector<ClaudeProfile> &claudeProfiles, Async::HttpSession &session,
                                const UsageArchive &archive, const std::optional<ClaudeUsageCLI> &cli,
                                const QString &desktopCacheDirectory);
};
