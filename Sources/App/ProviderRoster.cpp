#include "App/ProviderRoster.h"

#include "Model/OllamaEndpoint.h"
#include "Providers/Ollama/OllamaLocalProvider.h"
#include "Providers/Ollama/OllamaProvider.h"
#include "Providers/GLM/GLMProvider.h"
#include "Providers/Grok/GrokCredentials.h"
#include "Providers/Grok/GrokLocalProvider.h"
#include "Providers/Kimi/KimiCredentials.h"
#include "Providers/Kimi/KimiProvider.h"
#include "Providers/OpenCodeGo/OpenCodeProvider.h"
#include "Providers/CustomEndpoints/CustomEndpointProvider.h"
#include "Providers/LMStudio/LMStudioLocalProvider.h"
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
                                     const QString &desktopCacheDirectory, const QString &ollamaEndpoint,
                                     const QString &lmstudioEndpoint,
                                     const std::vector<std::shared_ptr<UsageProvider>> &webSessions,
                                     std::shared_ptr<UsageProvider> minimaxWeb)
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
    // MiniMax reads the region setting at every fetch; its web lane is the console session.
    MiniMaxProvider::Options minimax;
    minimax.web = std::move(minimaxWeb);
    roster.providers.push_back(std::make_shared<MiniMaxProvider>(session, archive, minimax));
    roster.providers.push_back(std::make_shared<GrokLocalProvider>(session, GrokCredentials::standardPath()));
    // Devin joins here.
    roster.providers.push_back(std::make_shared<OpenCodeProvider>(session, archive));
    // Command Code and GitHub Copilot join here.
    roster.providers.push_back(std::make_shared<KimiProvider>(session, KimiCredentials::authPath()));
    roster.providers.push_back(std::make_shared<KiroProvider>(
        session, KiroLimits::stateDatabasePath(std::nullopt, Executables::applicationEnvironment()), archive));
    // Cursor, Codex, Antigravity, Devin, Command Code and GitHub Copilot join above this line.
    // Ollama: the local engine (LM Studio follows it), then the cloud account. The stored
    // address is normalised when the preferences load; a text that still does not parse
    // falls back to the default address.
    QUrl ollamaAddress;
    try {
        ollamaAddress = OllamaEndpoint::parse(ollamaEndpoint);
    } catch (const OllamaError &) {
        ollamaAddress = QUrl(QStringLiteral("http://127.0.0.1:11434"));
    }
    roster.providers.push_back(std::make_shared<OllamaLocalProvider>(ollamaAddress, OllamaLocalProvider::makeSession()));
    roster.providers.push_back(lmStudio(lmstudioEndpoint));
    roster.providers.push_back(std::make_shared<OllamaProvider>(session));
    // The Gemini API joins here, before the web sessions.
    roster.providers.insert(roster.providers.end(), webSessions.begin(), webSessions.end());
    // The custom endpoints join below this line.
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
