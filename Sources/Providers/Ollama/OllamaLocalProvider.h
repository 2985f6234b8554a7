#pragma once

#include "Model/ProviderCapabilities.h"
#include "Model/UsageProvider.h"
#include "Platform/HttpSession.h"

#include <QUrl>

#include <memory>

// The models the user's own Ollama server has loaded right now, with their memory, context
// length, quantization and unload time: one request to "api/ps" per reading, polled every
// second by the store's local-engine timer. No cache, retry or back-off. Main thread only.
class OllamaLocalProvider : public UsageProvider, public LocalEndpointProvider
{
public:
    // `endpoint` as OllamaEndpoint::parse gives it; without a session, one from makeSession().
    explicit OllamaLocalProvider(QUrl endpoint, std::unique_ptr<Async::HttpSession> session = nullptr);

    // A session for requests to servers on this machine (Ollama, LM Studio): no cookies, no
    // proxy, and redirects are not followed. A new one on every call; the caller owns it.
    static std::unique_ptr<Async::HttpSession> makeSession();

    ProviderKind kind() const override { return ProviderKind::localRuntime; }
    QString id() const override { return QStringLiteral("ollama-local"); }
    QString displayName() const override { return QStringLiteral("Ollama"); }
    ProviderGlyph glyph() const override { return ProviderGlyph::ollamaLocal; }
    // Fails with OllamaError (its text is what the user sees) or Async::Cancelled.
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override;
    std::optional<ProviderAccount> account() const override { return std::nullopt; }
    SignInRoute signInRoute() const override;
    bool isVisibleWhenAbsent() const override { return false; }

    QUrl endpoint() const override { return m_endpoint; }
    void setEndpoint(const QUrl &endpoint) override { m_endpoint = endpoint; }

private:
    QUrl m_endpoint;
    std::unique_ptr<Async::HttpSession> m_session;
};
