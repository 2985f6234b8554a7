#pragma once

#include "Model/UsageArchive.h"
#include "Model/UsageProvider.h"
#include "Platform/Clock.h"
#include "Platform/HttpSession.h"
#include "Providers/LatestRead.h"
#include "Providers/GLM/GLMCredentials.h"
#include "Providers/RateLimitBackoff.h"

#include <QUrl>
#include <mutex>
#include <optional>

// The GLM Coding Plan's quota windows, read with the key a coding tool already holds (Claude
// Code, ZCode or OpenCode; looked up afresh at every fetch). The key only ever goes to the
// international or the China API base. Backs off after HTTP 429, across restarts. Main thread;
// the key files are read in the background during a fetch.
class GLMProvider : public UsageProvider
{
public:
    struct Options
    {
        Options() {}
        GLMCredentials::Locations locations = GLMCredentials::Locations::standard();
        // Where a credential's international or China API base is reached.
        QUrl internationalBase = GLMCredentials::internationalBase();
        QUrl chinaBase = GLMCredentials::chinaBase();
    };

    GLMProvider(Async::HttpSession &session, UsageArchive archive, Options options = Options(),
                Async::Clock &clock = Async::Clock::system());

    QString id() const override { return QStringLiteral("glm"); }
    QString displayName() const override { return QStringLiteral("GLM"); }
    ProviderGlyph glyph() const override { return ProviderGlyph::glm; }
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override;
    // The key files as last read in the background (at construction, every fetch and every
    // time this is asked), with the last known plan.
    std::optional<ProviderAccount> account() const override;
    SignInRoute signInRoute() const override;

    qint64 consecutiveRateLimits() const { return m_backoff->consecutiveRateLimits(); }
    std::optional<QDateTime> retryNoEarlierThan() const { return m_backoff->retryNoEarlierThan(); }
    std::optional<QString> lastKnownPlan() const;

private:
    struct Found
    {
        std::optional<GLMCredentials::Credential> credential;
        bool startPlan = false;
    };

    QCoro::Task<Found> findCredential() const;
    // Reads the key files; the account without its plan.
    static std::optional<ProviderAccount> accountOf(const GLMCredentials::Locations &locations);
    QCoro::Task<QByteArray> fetch(GLMCredentials::Credential credential, Async::CancellationToken token);

    Async::HttpSession &m_session; // Not owned.
    UsageArchive m_archive;
    Options m_options;
    Async::Clock &m_clock; // Not owned.
    std::optional<RateLimitBackoff> m_backoff; // made once the archive is in place
    // Written by a fetch, read by account() from any thread.
    mutable std::mutex m_planLock;
    std::optional<QString> m_lastKnownPlan;
    LatestRead<std::optional<ProviderAccount>> m_account;
};
