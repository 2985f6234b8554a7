#pragma once

#include "Model/UsageProvider.h"
#include "Platform/Clock.h"
#include "Platform/HttpSession.h"
#include "Providers/LatestRead.h"
#include "Providers/Kimi/KimiUsage.h"

#include <QUrl>

// The Kimi Code plan's limits, read from the usage service with the Kimi Code agent's token
// (read afresh at every fetch). Keeps no state and no back-off: a 429 is a rate limit of 60 s
// and the store's next refresh asks again. Main thread; the file is read in the background
// during a fetch.
class KimiProvider : public UsageProvider
{
public:
    KimiProvider(Async::HttpSession &session, QString authPath, QUrl endpoint = KimiUsage::endpoint(),
                 Async::Clock &clock = Async::Clock::system());

    QString id() const override { return QStringLiteral("kimi"); }
    QString displayName() const override { return QStringLiteral("Kimi"); }
    ProviderGlyph glyph() const override { return ProviderGlyph::kimi; }
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override;
    // Reads the credentials file on the caller's thread.
    std::optional<ProviderAccount> account() const override;
    SignInRoute signInRoute() const override;

private:
    QCoro::Task<QByteArray> fetch(QString token, Async::CancellationToken cancellation);

    Async::HttpSession &m_session; // Not owned.
    QString m_authPath;
    QUrl m_endpoint;
    Async::Clock &m_clock; // Not owned.
    // The account of the file as last read in the background.
    LatestRead<std::optional<ProviderAccount>> m_account;
};
