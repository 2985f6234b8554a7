#pragma once

#include "Model/UsageProvider.h"
#include "Platform/HttpSession.h"

#include <QUrl>

// How much of the user's Ollama cloud allowance is used: session, weekly and monthly
// windows with the requests per model, from the web service's usage endpoint with the
// user's API key (OllamaCredentials). No back-off of its own. Main thread; the keychain is
// read in the background.
class OllamaProvider : public UsageProvider
{
public:
    explicit OllamaProvider(Async::HttpSession &session, QUrl endpoint = defaultEndpoint());

    static QUrl defaultEndpoint() { return QUrl(QStringLiteral("https://ollama.com/api/usage")); }
    static QUrl manageURL() { return QUrl(QStringLiteral("https://ollama.com/settings")); }

    QString id() const override { return QStringLiteral("ollama"); }
    QString displayName() const override { return QStringLiteral("Ollama"); }
    ProviderGlyph glyph() const override { return ProviderGlyph::ollama; }
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override;
    std::optional<ProviderAccount> account() const override;
    SignInRoute signInRoute() const override;
    QCoro::Task<void> signOut() override;
    void forgetCachedCredential() override;

private:
    Async::HttpSession &m_session; // Not owned.
    QUrl m_endpoint;
};
