#pragma once

#include "Model/UsageProvider.h"
#include "Platform/Clock.h"
#include "Platform/HttpSession.h"
#include "Providers/LatestRead.h"

#include <QUrl>

// Grok's credit usage, read from the billing service with the Grok command-line tool's token
// (~/.grok/auth.json, read afresh at every fetch). Keeps no state and no back-off: a 429 is a
// rate limit of 60 s and the store's next refresh asks again. Main thread; the file is read in
// the background during a fetch.
class GrokLocalProvider : public UsageProvider
{
public:
    GrokLocalProvider(Async::HttpSession &session, QString authPath, QUrl creditsURL = defaultCreditsURL(),
                      Async::Clock &clock = Async::Clock::system());

    static QUrl defaultCreditsURL() { return QUrl(QStringLiteral("https://cli-chat-proxy.grok.com/v1/billing?format=credits")); }

    QString id() const override { return QStringLiteral("grok"); }
    QString displayName() const override { return QStringLiteral("Grok"); }
    ProviderGlyph glyph() const override { return ProviderGlyph::grok; }
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override;
    // Reads the auth file on the caller's thread.
    std::optional<ProviderAccount> account() const override;
    SignInRoute signInRoute() const override;

private:
    QCoro::Task<QByteArray> body(QString token, Async::CancellationToken cancellation);

    Async::HttpSession &m_session; // Not owned.
    QString m_authPath;
    QUrl m_creditsURL;
    Async::Clock &m_clock; // Not owned.
    // The account of the file as last read in the background, at the time it was asked for.
    LatestRead<std::optional<ProviderAccount>, QDateTime> m_account;
};
