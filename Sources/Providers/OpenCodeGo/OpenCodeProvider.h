#pragma once

#include "Model/UsageArchive.h"
#include "Model/UsageProvider.h"
#include "Platform/Clock.h"
#include "Platform/HttpSession.h"
#include "Providers/LatestRead.h"
#include "Providers/OpenCodeGo/OpenCodeCredentials.h"
#include "Providers/OpenCodeGo/OpenCodeUsage.h"
#include "Providers/RateLimitBackoff.h"

#include <QUrl>
#include <optional>

// The OpenCode Go plan's five-hour, weekly and monthly windows, read with the "opencode-go" key
// OpenCode stores (read afresh at every fetch). Backs off after HTTP 429, across restarts. Main
// thread; the file is read in the background during a fetch.
class OpenCodeProvider : public UsageProvider
{
public:
    struct Options
    {
        Options() {}
        QString authPath = OpenCodeCredentials::standardPath();
        QUrl endpoint = OpenCodeUsage::endpoint();
    };

    OpenCodeProvider(Async::HttpSession &session, UsageArchive archive, Options options = Options(),
                     Async::Clock &clock = Async::Clock::system());

    QString id() const override { return QStringLiteral("opencode"); }
    QString displayName() const override { return QStringLiteral("OpenCode"); }
    ProviderGlyph glyph() const override { return ProviderGlyph::opencode; }
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override;
    // Reads the authentication file on the caller's thread.
    std::optional<ProviderAccount> account() const override;
    SignInRoute signInRoute() const override;

    qint64 consecutiveRateLimits() const { return m_backoff->consecutiveRateLimits(); }
    std::optional<QDateTime> retryNoEarlierThan() const { return m_backoff->retryNoEarlierThan(); }

private:
    QCoro::Task<QByteArray> fetch(QString key, Async::CancellationToken token);

    Async::HttpSession &m_session; // Not owned.
    UsageArchive m_archive;
    Options m_options;
    Async::Clock &m_clock; // Not owned.
    std::optional<RateLimitBackoff> m_backoff; // made once the archive is in place
    // The account of the file as last read in the background.
    LatestRead<std::optional<ProviderAccount>> m_account;
};
