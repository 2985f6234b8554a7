#pragma once

#include "Model/UsageArchive.h"
#include "Providers/RateLimitBackoff.h"
#include "Model/UsageProvider.h"
#include "Platform/Clock.h"
#include "Platform/HttpSession.h"
#include "Providers/Claude/ClaudeCredentials.h"
#include "Providers/Claude/ClaudeDesktopUsageCache.h"
#include "Providers/Claude/ClaudeKeychain.h"
#include "Providers/Claude/ClaudeProfile.h"
#include "Providers/Claude/ClaudeUsageCLI.h"
#include "Providers/LatestRead.h"

#include <QUrl>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

// Claude Code's session and weekly limits for one configuration profile, from the first source
// that has them: the desktop application's cached answer, the `claude` command's usage report
// (at most once every 300 s), or the OAuth usage endpoint with the profile's saved login, with
// rate-limit back-off that survives restarts. Main thread; blocking reads run in the background.
class ClaudeOAuthProvider : public UsageProvider
{
public:
    using LoadCredentials = std::function<QCoro::Task<ClaudeCredentials>()>;

    struct Options
    {
        Options() {}
        // Empty: the profile's keychain reader, off the main thread.
        LoadCredentials loadCredentials;
        std::optional<ClaudeUsageCLI> cli;
        double cliRefreshInterval = 300;
        std::optional<ClaudeDesktopUsageCache> desktopCache;
        double desktopFreshness = 1800;
        double desktopRescanInterval = 300;
        QUrl endpoint = defaultEndpoint();
        // Where refusals are remembered; the standard store when absent.
        UserDefaults *refusals = nullptr;
        std::shared_ptr<ClaudeKeychain> keychain; // built from the profile when absent
    };

    ClaudeOAuthProvider(ClaudeProfile profile, Async::HttpSession &session, UsageArchive archive, Options options = Options(),
                        Async::Clock &clock = Async::Clock::system());

    static QUrl defaultEndpoint() { return QUrl(QStringLiteral("https://api.anthropic.com/api/oauth/usage")); }
    static QUrl manageURL() { return QUrl(QStringLiteral("https://claude.ai/settings/usage")); }

    QString id() const override { return m_id; }
    QString displayName() const override { return m_displayName; }
    ProviderGlyph glyph() const override { return ProviderGlyph::claude; }
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override;
    std::optional<ProviderAccount> account() const override;
    SignInRoute signInRoute() const override;
    void forgetCachedCredential() override;

    const ClaudeProfile &profile() const { return m_profile; }
    std::optional<QDateTime> tokenExpiry() const { return m_tokenExpiry; }
    // Reads the login afresh and gives its expiry; absent when it cannot be read.
    QCoro::Task<std::optional<QDateTime>> reloadTokenExpiry();

    // Seconds from a Retry-After value (seconds or an HTTP date), never negative.
    static bool hasExpiredWindow(const QList<LimitWindow> &windows, const QDateTime &at);
    qint64 consecutiveRateLimits() const { return m_backoff->consecutiveRateLimits(); }
    std::optional<QDateTime> retryNoEarlierThan() const { return m_backoff->retryNoEarlierThan(); }

private:
    QCoro::Task<ProviderSnapshot> fetchFromKeychain(Async::CancellationToken token);
    QCoro::Task<std::optional<QList<LimitWindow>>> desktopWindows();
    QCoro::Task<std::optional<QList<LimitWindow>>> cliWindows();
    QCoro::Task<ProviderSnapshot> fetch(bool retryingOnUnauthorized, Async::CancellationToken token);
    QCoro::Task<QString> currentToken();
    ProviderSnapshot snapshot(const QList<LimitWindow> &windows, const std::optional<QString> &plan) const;
    QCoro::Task<ClaudeCredentials> loadCredentials();

    ClaudeProfile m_profile;
    // The account file as last read in the background, for the answers on the main thread.
    LatestRead<std::optional<ClaudeProfile::AccountFile::Account>> m_profileAccount;
    QString m_id;
    QString m_displayName;
    Async::HttpSession &m_session; // Not owned.
    UsageArchive m_archive;
    Options m_options;
    Async::Clock &m_clock; // Not owned.
    std::shared_ptr<ClaudeKeychain> m_keychain;

    std::optional<ClaudeCredentials> m_credentials;
    std::optional<QDateTime> m_tokenExpiry;
    std::optional<RateLimitBackoff> m_backoff; // made once the id is known
    std::optional<QDateTime> m_lastDesktopMiss;
    std::optional<std::pair<QList<LimitWindow>, QDateTime>> m_lastCLIWindows;
    std::optional<QString> m_lastCLIPlan;
    std::optional<QDateTime> m_lastCLIAttempt;
    std::exception_ptr m_lastCLIFailure; // of the last run, when it failed
    static constexpr double backoffSlack = 1;
};
