#include "App/Views/ProvidersAssembly.h"

#include "App/ProviderRoster.h"
#include "L10n.h"
#include "Model/UsageArchive.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Platform/SharedTask.h"
#include "Providers/Claude/ClaudeOAuthProvider.h"
#include "Providers/CustomEndpoints/CustomEndpointProvider.h"
#include "Providers/DeepSeek/DeepSeekSite.h"
#include "Providers/MiniMax/MiniMaxSite.h"
#include "Providers/Qianwen/QianwenSite.h"
#include "Providers/WebSession/WebSessionProvider.h"
#include "Settings/Preferences.h"
#include "Support/Views/AlertDialog.h"

#include <QPointer>
#include <QUrl>

namespace {
// "~/.claude" for a folder inside the home folder.
QString shortened(const QString &path)
{
    const QString home = Paths::home() + QLatin1Char('/');
    return path.startsWith(home) ? QStringLiteral("~/") + path.mid(home.size()) : path;
}

template <typename Profile>
QString folders(const std::vector<Profile> &profiles)
{
    QStringList shown;
    for (const Profile &profile : profiles)
        shown.append(shortened(profile.configDirectory));
    return shown.join(QStringLiteral(", "));
}

// The MiniMax console of a region. A check against a fake console may move it onto a loopback
// address, the same for both regions, and nowhere else.
std::optional<QUrl> fakeMiniMaxConsole()
{
    return WebSessionSite::loopbackOrigin(qEnvironmentVariable("QUIBCREST_MINIMAX_ORIGIN"));
}

WebSessionSite minimaxSite(MiniMaxRegion region)
{
    const std::optional<QUrl> fake = fakeMiniMaxConsole();
    return fake ? Sites::minimax(MiniMaxConsole{*fake, fake->resolved(QUrl(remainsURL(region).path()))}) : Sites::minimax(region);
}
}

ProvidersAssembly::ProvidersAssembly(Preferences &preferences, const AgentProfiles &profiles,
                                     WebSignInWindowFactory signInWindows, QObject *parent)
    : QObject(parent)
    , tell([](const Alerts::Question &question) { AlertDialog::ask(question); })
    , m_preferences(preferences)
{
    WebSessionProvider::Environment environment;
    environment.signInWindows = signInWindows ? std::move(signInWindows) : WebSessionPage::signInWindows();
    // A check against a fake console may move DeepSeek onto a loopback address, and nowhere else.
    const std::optional<QUrl> fakeConsole = WebSessionSite::loopbackOrigin(qEnvironmentVariable("QUIBCREST_DEEPSEEK_ORIGIN"));
    if (fakeConsole)
        qCInfo(Log::usage(), "deepseek: console at %s", qPrintable(fakeConsole->toString()));
    m_webSessions.push_back(
        std::make_shared<WebSessionProvider>(fakeConsole ? Sites::deepSeek(*fakeConsole) : Sites::deepSeek(), environment));
    m_webSessions.push_back(std::make_shared<WebSessionProvider>(Sites::qianwen(), environment));
    // MiniMax's console, for the stored region. Its browser engine starts only when the session
    // is needed: the MiniMax provider reads it only while connected and without a key or cookie.
    if (const std::optional<QUrl> fake = fakeMiniMaxConsole())
        qCInfo(Log::usage(), "minimax: console at %s", qPrintable(fake->toString()));
    m_minimaxWeb = std::make_shared<WebSessionProvider>(minimaxSite(preferences.minimaxRegion()), environment);

    qCInfo(Log::usage(), "claude profiles: %s", qPrintable(folders(profiles.claude)));
    // The Codex and Antigravity profiles, as far as their monitors know them.
    qCInfo(Log::usage(), "codex profiles: %s", qPrintable(folders(profiles.codex)));
    qCInfo(Log::usage(), "antigravity profiles: %s", qPrintable(folders(profiles.antigravity)));

    m_session = std::make_unique<Async::HttpSession>();
    const UsageArchive archive(preferences.defaults());
    ProviderRoster roster = ProviderRoster::build(profiles.claude, *m_session, archive, ClaudeUsageCLI::locate(Paths::home()),
                                                  ClaudeDesktopUsageCache::defaultDirectory(), preferences.ollamaEndpoint(),
                                                  preferences.lmstudioEndpoint(), {m_webSessions.begin(), m_webSessions.end()},
                                                  m_minimaxWeb);
    for (auto &provider : ProviderRoster::customEndpoints(preferences.customEndpoints()))
        roster.providers.push_back(std::move(provider));
    m_providers = QList<UsageStore::ProviderPointer>(roster.providers.begin(), roster.providers.end());
    m_claudeProviders = std::move(roster.claudeProviders);
}

ProvidersAssembly::~ProvidersAssembly() = default;

std::vector<std::shared_ptr<WebSessionProvider>> ProvidersAssembly::signInSessions() const
{
    std::vector<std::shared_ptr<WebSessionProvider>> sessions = m_webSessions;
    if (m_minimaxWeb)
        sessions.insert(sessions.begin() + std::min<std::size_t>(1, sessions.size()), m_minimaxWeb);
    return sessions;
}

QList<WebConsoleSignIn> ProvidersAssembly::webConsoles() const
{
    QList<WebConsoleSignIn> consoles;
    const QPointer<const ProvidersAssembly> self = this;
    for (const auto &session : signInSessions()) {
        const std::weak_ptr<WebSessionProvider> weak = session;
        consoles.append(WebConsoleSignIn{session->id(), session->displayName(),
                                         [weak, self] {
                                             const auto provider = weak.lock();
                                             if (!provider || provider->presentSignIn(false))
                                                 return;
                                             const std::optional<QString> problem = provider->signInProblem();
                                             if (problem && self && self->tell)
                                                 self->tell({*problem, QString(), {{L10n::t("OK", L10n::locale()), true, true, false}}});
                                         },
                                         [weak] {
                                             const auto provider = weak.lock();
                                             return provider && provider->isSignedIn();
                                         }});
    }
    return consoles;
}

void ProvidersAssembly::connectStore(UsageStore &store)
{
    const QPointer<UsageStore> weakStore = &store;
    const auto keep = [this](Subscription s) { m_subscriptions.push_back(std::move(s)); };
    const Delivery queued = Delivery::queued;

    // A change of what the enabled endpoints show rebuilds their providers from the stored list.
    auto signature = std::make_shared<std::optional<QStringList>>();
    keep(m_preferences.customEndpoints.subscribe(
        &store,
        [this, &store, signature](const QList<CustomEndpoint> &endpoints) {
            const QStringList next = CustomEndpointProvider::changeSignature(endpoints);
            if (*signature == next)
                return;
            *signature = next;
            QList<UsageStore::ProviderPointer> providers;
            for (auto &provider : ProviderRoster::customEndpoints(Preferences::storedCustomEndpoints(m_preferences.defaults())))
                providers.append(std::move(provider));
            store.registerCustomProviders(providers);
        },
        queued));

    // Keys of an older version's records reach the keychain off the main thread; their
    // endpoints are read again once they have.
    Async::spawn(&store, Log::usage(), [weakStore, moved = m_preferences.legacyKeysMoved()](Async::Guard guard) -> QCoro::Task<void> {
        const QStringList ids = co_await moved;
        if (!guard.ownerAlive() || !weakStore)
            co_return;
        for (const QString &id : ids)
            weakStore->refresh(QStringLiteral("custom-endpoint-") + id);
    });

    // A web sign-in changes the accounts the settings window lists and reads the console again.
    for (const auto &session : signInSessions()) {
        session->onAuthenticated = [weakStore, id = session->id()] {
            if (!weakStore)
                return;
            weakStore->providerAccountRevision.set(weakStore->providerAccountRevision.value() + 1);
            weakStore->refresh(id);
        };
    }

    // MiniMax reads the region at every fetch: a new one is asked for at once. The console
    // session moves to the new region's console, which the next reading loads.
    keep(m_preferences.minimaxRegion.subscribe(
        &store,
        [this, &store, last = m_preferences.minimaxRegion()](const MiniMaxRegion &region) mutable {
            if (region == last)
                return;
            last = region;
            m_minimaxWeb->replaceSite(minimaxSite(region));
            store.refresh(QStringLiteral("minimax"));
        },
        queued));
}

void ProvidersAssembly::startDiscovery()
{
    const QString value = qEnvironmentVariable("QUIBCREST_DISCOVER");
    const QUrl url(value, QUrl::StrictMode);
    if (value.isEmpty() || !url.isValid() || m_webSessions.empty())
        return;
    QStringList ids;
    for (const auto &session : m_webSessions)
        ids.append(session->id());
    const std::shared_ptr<WebSessionProvider> provider = m_webSessions[std::size_t(ProviderRoster::discoveryTarget(url, ids))];
    Async::spawn(this, Log::usage(), [provider, url]() -> QCoro::Task<void> {
        const QStringList calls = co_await provider->recordCalls(url, std::chrono::seconds(8));
        // Addresses of a signed-in page may carry tokens in their queries.
        qCInfo(Log::usage(), "discovered: %s", qPrintable(WebSessionProvider::redactedForLog(calls).join(QStringLiteral(", "))));
    });
}

#include "moc_ProvidersAssembly.cpp"
