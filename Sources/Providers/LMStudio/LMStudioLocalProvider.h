#pragma once

#include "Model/ProviderCapabilities.h"
#include "Model/UsageProvider.h"
#include "Platform/Clock.h"
#include "Platform/HttpSession.h"

#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

// LM Studio's loaded models, read from its HTTP model listing. The store asks local engines
// every second; a listing younger than the inventory interval is answered from memory, so
// LM Studio sees at most one request per interval. Main thread; the token is looked up off it.
class LMStudioLocalProvider final : public UsageProvider, public LocalEndpointProvider
{
public:
    using TokenSource = std::function<std::optional<QString>()>;

    // An empty session gets the local-server session; an empty token source the stored token.
    LMStudioLocalProvider(QUrl endpoint, std::unique_ptr<Async::HttpSession> session = nullptr, TokenSource token = {},
                          double inventoryInterval = 5, Async::Clock &clock = Async::Clock::system());
    ~LMStudioLocalProvider() override;

    ProviderKind kind() const override { return ProviderKind::localRuntime; }
    QString id() const override { return QStringLiteral("lmstudio"); }
    QString displayName() const override { return QStringLiteral("LM Studio"); }
    ProviderGlyph glyph() const override { return ProviderGlyph::lmstudio; }
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override;
    std::optional<ProviderAccount> account() const override { return std::nullopt; }
    SignInRoute signInRoute() const override;

    QUrl endpoint() const override { return m_endpoint; }
    // A different address drops the remembered listing.
    void setEndpoint(const QUrl &endpoint) override;

private:
    QCoro::Task<ProviderSnapshot> fetchListing(Async::CancellationToken token);

    struct Cached
    {
        QDateTime at;
        ProviderSnapshot snapshot;
    };

    QUrl m_endpoint;
    std::unique_ptr<Async::HttpSession> m_session;
    TokenSource m_token;
    double m_inventoryInterval;
    Async::Clock &m_clock; // Not owned.
    std::optional<Cached> m_cached;
};
