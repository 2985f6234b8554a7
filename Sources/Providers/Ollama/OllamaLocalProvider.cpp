/*
 * Asks the Ollama server for its loaded models with one GET and wraps the parsed answer in a
 * snapshot. A transport failure, a status other than 200 and a body that parse() refuses each
 * surface as an OllamaError.
 */
#include "Providers/Ollama/OllamaLocalProvider.h"

#include "Model/OllamaError.h"
#include "Providers/Ollama/OllamaLocalUsage.h"

#include <QNetworkRequest>

using namespace std::chrono_literals;

OllamaLocalProvider::OllamaLocalProvider(QUrl endpoint, std::unique_ptr<Async::HttpSession> session)
    : m_endpoint(std::move(endpoint))
    , m_session(session ? std::move(session) : makeSession())
{
}

std::unique_ptr<Async::HttpSession> OllamaLocalProvider::makeSession()
{
    auto session = std::make_unique<Async::HttpSession>();
    session->makeLocalOnly();
    return session;
}

SignInRoute OllamaLocalProvider::signInRoute() const
{
    return SignInRoute::openApp(QStringLiteral("com.electron.ollama"), QStringLiteral("Ollama"));
}

QCoro::Task<ProviderSnapshot> OllamaLocalProvider::fetchSnapshot(Async::CancellationToken token)
{
    QUrl url = m_endpoint;
    // Replaces the endpoint's path instead of extending it: an endpoint path of "/base" becomes
    // "/api/ps", not "/base/api/ps".
    url.setPath(QStringLiteral("/api/ps"));
    QNetworkRequest request(url);
    // A reading must show what is loaded now, so an answer from a cache would be useless.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept", "application/json");

    Async::HttpResponse response;
    bool transportFailed = false;
    try {
        response = co_await m_session->send(request, "GET", {}, 3s, token);
    } catch (const Async::HttpError &) {
        transportFailed = true; // refused, unreachable, timed out
    }
    if (transportFailed)
        throw OllamaError::unavailable();
    // Stricter than a 2xx test: a 204 is refused as well, since only a 200 is expected to carry
    // the listing.
    if (response.status != 200)
        throw OllamaError::http(response.status);

    ProviderSnapshot snapshot;
    snapshot.id = id();
    snapshot.displayName = displayName();
    snapshot.glyph = glyph();
    snapshot.kind = kind();
    snapshot.fidelity = Fidelity::official;
    snapshot.status = ProviderStatus::ok();
    snapshot.localRuntime = OllamaLocalUsage::parse(response.body);
    co_return snapshot;
}
