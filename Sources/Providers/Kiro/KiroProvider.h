#pragma once

#include "Model/UsageArchive.h"
#include "Model/UsageProvider.h"
#include "Platform/Clock.h"
#include "Platform/HttpSession.h"
#include "Providers/Kiro/KiroCLI.h"
#include "Providers/Kiro/KiroLimits.h"
#include "Providers/Kiro/KiroUsage.h"
#include "Providers/LatestRead.h"
#include "Providers/RateLimitBackoff.h"

#include <QUrl>

#include <functional>
#include <mutex>
#include <optional>

// Kiro's plan and credits, from the report of `kiro-cli`'s "/usage" command, made exact
// with the usage-limits service when the tool's state database holds a login and a profile.
// A rate-limited service call backs off (across restarts); the report is read every time.
// Main thread; the tool runs and the database reads happen in the background. Whether the
// database holds a login is the answer of the last such read (one runs at construction, at
// every fetch and when asked), so asking never waits for the file.
class KiroProvider : public UsageProvider
{
public:
    using Locate = std::function<std::optional<QString>()>;

    struct Options
    {
        Options() {}
        // When set, replaces locating and running the tool.
        KiroCLI::Output cli;
        // When set, the usage-limits request goes here instead of the profile's region.
        std::optional<QUrl> authURL;
        // Empty: KiroCLI::locateBinary over the application's environment.
        Locate locateBinary;
        KiroCLI::RunLimits limits;
    };

    KiroProvider(Async::HttpSession &session, QString database, UsageArchive archive, Options options = Options(),
                 Async::Clock &clock = Async::Clock::system());

    QString id() const override { return QStringLiteral("kiro"); }
    QString displayName() const override { return QStringLiteral("Kiro"); }
    ProviderGlyph glyph() const override { return ProviderGlyph::kiro; }
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override;
    std::optional<ProviderAccount> account() const override;
    SignInRoute signInRoute() const override;
    // Kept while the tool is found or the database holds a login.
    bool isVisibleWhenAbsent() const override;

    const QString &database() const { return m_database; }
    qint64 consecutiveRateLimits() const { return m_backoff.consecutiveRateLimits(); }
    std::optional<QDateTime> retryNoEarlierThan() const { return m_backoff.retryNoEarlierThan(); }

    // Puts the service's exact figures into the report's windows: the "credits" window
    // (unless bonus credits are mixed into the figures) and the "overage" window.
    static void apply(const KiroLimits::CreditLimits &limits, KiroUsage::Reading &reading);

private:
    struct LimitsRequest;

    std::optional<QString> toolLocation() const;
    std::optional<ProviderAccount> presence() const;
    QCoro::Task<QString> readUsage();
    QCoro::Task<std::optional<KiroLimits::CreditLimits>> enrich(Async::CancellationToken token);
    QCoro::Task<std::optional<LimitsRequest>> limitsRequest();

    Async::HttpSession &m_session; // Not owned.
    QString m_database;
    UsageArchive m_archive;
    Options m_options;
    Async::Clock &m_clock; // Not owned.
    RateLimitBackoff m_backoff;
    LatestRead<std::optional<ProviderAccount>> m_login; // the account of a login in the database

    mutable std::mutex m_planLock; // account() may read it from another thread
    std::optional<QString> m_lastKnownPlan;
};
