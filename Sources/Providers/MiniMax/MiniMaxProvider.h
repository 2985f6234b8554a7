#pragma once

#include "Model/MiniMaxRegion.h"
#include "Model/UsageArchive.h"
#include "Model/UsageProvider.h"
#include "Platform/Clock.h"
#include "Platform/HttpSession.h"
#include "Providers/MiniMax/MiniMaxCredentials.h"
#include "Providers/MiniMax/MiniMaxUsage.h"
#include "Providers/RateLimitBackoff.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// The MiniMax coding plan's five-hour and weekly windows, through the first lane that has a
// credential: a coding-plan key (the region's API hosts, several remains paths, then the China
// hosts when the international ones refuse the key), a pasted console cookie (the region's
// remains address), or the console signed in inside the application. A rate limit on any lane
// backs every request off, across restarts. Main thread; keychain reads run in the background.
class MiniMaxProvider : public UsageProvider
{
public:
    using Loader = std::function<std::optional<QString>()>;

    // The hosts of a region that the key and cookie lanes ask.
    struct Addresses
    {
        QUrl apiBase;
        QUrl remainsURL;
    };

    struct Options
    {
        Options() {}
        // Absent: the stored "minimaxRegion" of the standard defaults, read at every use.
        std::optional<MiniMaxRegion> region;
        // The MiniMax console signed in inside the application (a web session on the region's
        // console site), driven through the provider contract alone. Absent: no web lane and
        // no sign-in window. Main thread.
        std::shared_ptr<UsageProvider> web;
        // Empty: MiniMaxCredentials' loaders over `environment`. Called off the main thread.
        Loader loadAPIKey;
        Loader loadCookieHeader;
        // Absent: the application's environment.
        std::optional<MiniMaxCredentials::Environment> environment;
        // Empty: the region's own hosts.
        std::function<Addresses(MiniMaxRegion)> addresses;
    };

    MiniMaxProvider(Async::HttpSession &session, UsageArchive archive, Options options = Options(),
                    Async::Clock &clock = Async::Clock::system());

    QString id() const override { return QStringLiteral("minimax"); }
    QString displayName() const override { return QStringLiteral("MiniMax"); }
    ProviderGlyph glyph() const override { return ProviderGlyph::minimax; }
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override;
    std::optional<ProviderAccount> account() const override;
    // The web lane's sign-in window, or why it cannot open.
    SignInRoute signInRoute() const override;
    // Deletes the saved key and cookie and signs the web lane out. Throws
    // MiniMaxCredentials::KeychainFailure, for the user, when an item could not be deleted.
    QCoro::Task<void> signOut() override;
    void presentSignIn() override;
    void presentAccountSwitch() override;
    void forgetCachedCredential() override;

    MiniMaxRegion region() const;
    qint64 consecutiveRateLimits() const { return m_backoff.consecutiveRateLimits(); }
    std::optional<QDateTime> retryNoEarlierThan() const { return m_backoff.retryNoEarlierThan(); }

    // The pieces of the request layer that hold no state.
    // A key as a coding-plan token: without a "Bearer " prefix; none when blank, an "sk-api-"
    // key, or holding anything but printable ASCII.
    static std::optional<QString> codingPlanToken(const std::optional<QString> &key);
    // The key lane's addresses, in order and each once: the token-plan path on the API host
    // and on the main web host, then the coding-plan path on the API host.
    static QList<QUrl> apiKeyRemainsURLs(const Addresses &addresses);
    static Addresses defaultAddresses(MiniMaxRegion region);

private:
    struct RemainsAnswer
    {
        bool missing = false;
        QByteArray body;
    };

    Addresses addressesOf(MiniMaxRegion region) const;
    MiniMaxCredentials::Environment environment() const;
    QCoro::Task<ProviderSnapshot> fetchLane(Async::CancellationToken token);
    QCoro::Task<RemainsAnswer> get(QUrl url, std::optional<QString> bearer, std::optional<QString> cookie,
                                   Async::CancellationToken token);
    void throwIfAuthOrRateLimited(const Async::HttpResponse &response, std::optional<qint64> envelope,
                                  bool cookieAuth) const;
    std::optional<QByteArray> acceptedRemains(const QByteArray &body) const;
    QCoro::Task<QByteArray> fetchAPIKeyRemains(QString token, MiniMaxRegion region, Async::CancellationToken cancel);
    QCoro::Task<QByteArray> fetchOfficialRemains(QString token, MiniMaxRegion region, Async::CancellationToken cancel);
    QCoro::Task<ProviderSnapshot> fetchWebRemains(std::shared_ptr<UsageProvider> web, Async::CancellationToken token);
    ProviderSnapshot readingOf(const QByteArray &body, Fidelity fidelity) const;
    ProviderSnapshot snapshot(Fidelity fidelity, QList<LimitWindow> windows, const std::optional<QString> &plan) const;

    Async::HttpSession &m_session; // Not owned.
    UsageArchive m_archive;
    Options m_options;
    Async::Clock &m_clock; // Not owned.
    RateLimitBackoff m_backoff;

    mutable std::mutex m_planLock; // account() may read it from another thread
    std::optional<QString> m_lastKnownPlan;
};
