#pragma once

#include "Model/CustomEndpoint.h"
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
    // profile shares the located `claude` command and the desktop cache. Then the cloud plans
    // GLM, MiniMax, Grok, OpenCode Go, Kimi and Kiro. The other vendors, the local engines and the custom
    // endpoints join the roster here as their providers exist.
    // `ollamaEndpoint` and `lmstudioEndpoint` are the stored addresses of the local Ollama and
    // LM Studio servers; the custom endpoints come after the roster. The web sessions
    // (DeepSeek, then Qianwen) come after the fixed vendors and the local engines.
    // `minimaxWeb` is the MiniMax console session: MiniMax's web lane, not an entry of its own.
    static ProviderRoster build(const std::vector<ClaudeProfile> &claudeProfiles, Async::HttpSession &session,
                                const UsageArchive &archive, const std::optional<ClaudeUsageCLI> &cli,
                                const QString &desktopCacheDirectory,
                                const QString &ollamaEndpoint = QStringLiteral("http://127.0.0.1:11434"),
                                const QString &lmstudioEndpoint = QStringLiteral("http://127.0.0.1:1234"),
                                const std::vector<std::shared_ptr<UsageProvider>> &webSessions = {},
                                std::shared_ptr<UsageProvider> minimaxWeb = {});

    // Which web session a discovery run for `url` uses: the first whose id is part of the URL's
    // host (letter case counts), else the first.
    static qsizetype discoveryTarget(const QUrl &url, const QStringList &webSessionIDs);

    // LM Studio's local engine at the stored address; its place is after the local Ollama engine.
    static std::shared_ptr<UsageProvider> lmStudio(const QString &storedEndpoint);
    // One provider per enabled custom endpoint, in stored order; they come last.
    static std::vector<std::shared_ptr<UsageProvider>> customEndpoints(const QList<CustomEndpoint> &endpoints);
};
