/*
 * Turns LM Studio's HTTP model listing into a provider snapshot and remembers the last one for a
 * short interval. A fetch first tries that memory, then looks up the token in the background,
 * sends one GET request and maps its outcome to a reading or an LMStudioError. Only a successful
 * listing is remembered.
 */
#include "Providers/LMStudio/LMStudioLocalProvider.h"

#include "Model/LMStudioError.h"
#include "Platform/Background.h"
#include "Providers/LMStudio/LMStudioCredentials.h"
#include "Providers/LMStudio/LMStudioUsage.h"
#include "Providers/Ollama/OllamaLocalProvider.h"

#include <QNetworkRequest>

using namespace std::chrono_literals;

LMStudioLocalProvider::LMStudioLocalProvider(QUrl endpoint, std::unique_ptr<Async::HttpSession> session, TokenSource token,
                                             double inventoryInterval, Async::Clock &clock)
    : m_endpoint(std::move(endpoint))
    , m_session(session ? std::move(session) : OllamaLocalProvider::makeSession())
    , m_token(token ? std::move(token) : TokenSource(&LMStudioCredentials::token))
    , m_inventoryInterval(inventoryInterval)
    , m_clock(clock)
{
}

LMStudioLocalProvider::~LMStudioLocalProvider() = default;

SignInRoute LMStudioLocalProvider::signInRoute() const
{
    return SignInRoute::openApp(QStringLiteral("ai.elementlabs.lmstudio"), QStringLiteral("LM Studio"));
}

void LMStudioLocalProvider::setEndpoint(const QUrl &endpoint)
{
    // Setting the same address again keeps the remembered listing, so it causes no extra request.
    if (endpoint == m_endpoint)
        return;
    m_endpoint = endpoint;
    m_cached.reset();
}

QCoro::Task<ProviderSnapshot> LMStudioLocalProvider::fetchSnapshot(Async::CancellationToken token)
{
    const QDateTime now = m_clock.now();
    // The comparison is strict: with an interval of 5, a listing 4,999 ms old is served again and
    // one 5,000 ms old is fetched anew.
    if (m_cached && double(m_cached->at.msecsTo(now)) < m_inventoryInterval * 1000.0) {
        ProviderSnapshot kept = m_cached->snapshot; // co_return moves from what it is given
        co_return kept;
    }
    // An error leaves through this line, so nothing is stored and the next call asks the server
    // again.
    ProviderSnapshot snapshot = co_await fetchListing(token);
    // The time is read again so that the age counts from the answer, not from the start of a slow
    // request.
    m_cached = Cached{m_clock.now(), snapshot};
    co_return snapshot;
}

QCoro::Task<ProviderSnapshot> LMStudioLocalProvider::fetchListing(Async::CancellationToken token)
{
    QUrl url = m_endpoint;
    QString path = url.path();
    // Keeps a base path and avoids a missing or double slash: an empty path gives
    // "/api/v1/models", and "/lm" gives "/lm/api/v1/models".
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + QStringLiteral("api/v1/models"));

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept", "application/json");
    // The stored token may come from the keychain, which can block: look it up off the main thread.
    TokenSource lookup = m_token;
    const std::optional<QString> bearer = co_await Async::runInBackground(std::move(lookup));
    // The caller may have cancelled during the look-up; this stops before a request goes out.
    token.throwIfCancelled();
    if (bearer)
        request.setRawHeader("Authorization", "Bearer " + bearer->toUtf8());

    Async::HttpResponse response;
    try {
        response = co_await m_session->send(request, "GET", QByteArray(), 3s, token);
    } catch (const Async::HttpError &) {
        // Only HttpError is translated; other exceptions pass to the caller unchanged.
        throw LMStudioError::unavailable();
    }
    // Tested before the general status check, which would otherwise report a refused token as a
    // plain HTTP error.
    if (response.status == 401 || response.status == 403)
        throw LMStudioError::needsToken();
    if (response.status != 200)
        throw LMStudioError::http(response.status);
    const LocalRuntimeReading reading = LMStudioUsage::parse(response.body);

    ProviderSnapshot snapshot;
    snapshot.id = id();
    snapshot.displayName = displayName();
    snapshot.glyph = glyph();
    snapshot.fidelity = Fidelity::official;
    snapshot.status = ProviderStatus::ok();
    snapshot.kind = ProviderKind::localRuntime;
    snapshot.localRuntime = reading;
    co_return snapshot;
}
