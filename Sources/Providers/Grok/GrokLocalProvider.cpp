/*
 * Runs a fetch as one sequence: refresh the account, load the credentials in the background,
 * refuse an expired token, ask the billing service and have GrokUsage turn the body into windows.
 * body() maps the HTTP status to provider errors, so only a 2xx answer that passes the text check
 * reaches the decoder. account() answers through m_account.
 */
#include "Providers/Grok/GrokLocalProvider.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Providers/Grok/GrokCredentials.h"
#include "Providers/Grok/GrokUsage.h"
#include "Providers/VendorApi.h"

// The initialiser of m_account reads m_authPath and m_clock, so both must stay declared before it
// in the class. It has to use the member, since the parameter has been moved from by then.
GrokLocalProvider::GrokLocalProvider(Async::HttpSession &session, QString authPath, QUrl creditsURL, Async::Clock &clock)
    : m_session(session)
    , m_authPath(std::move(authPath))
    , m_creditsURL(std::move(creditsURL))
    , m_clock(clock)
    , m_account([path = m_authPath](const QDateTime &now) { return GrokCredentials::account(path, now); }, m_clock.now())
{
}

QCoro::Task<ProviderSnapshot> GrokLocalProvider::fetchSnapshot(Async::CancellationToken token)
{
    co_await m_account.refreshed(m_clock.now());
    // Path and time are copied into the closure, so the background work touches no member of this
    // object.
    auto load = [path = m_authPath, now = m_clock.now()] { return GrokCredentials::load(path, now); };
    const GrokCredentials credentials = co_await Async::runInBackground(std::move(load));
    // Checked before the request, so a token known to be expired is not sent.
    if (credentials.expiresAt <= m_clock.now())
        throw UsageProviderError::credentialExpired();

    const QByteArray answer = co_await body(credentials.accessToken, token);
    qCDebug(Log::usage(), "grok credits -> %s", qPrintable(Log::privateValue(QString::fromUtf8(answer).left(400))));

    co_return VendorApi::officialReading(*this, GrokUsage::windows(answer), QStringLiteral("credits"), QStringLiteral("credits"));
}

QCoro::Task<QByteArray> GrokLocalProvider::body(QString token, Async::CancellationToken cancellation)
{
    QNetworkRequest request = VendorApi::request(m_creditsURL);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("X-XAI-Token-Auth", "xai-grok-cli");
    request.setRawHeader("Accept", "application/json");
    const Async::HttpResponse response = co_await VendorApi::get(m_session, request, cancellation);

    // These statuses must be tested before the general range check below, which would report them
    // as plain bad responses.
    if (response.status == 401 || response.status == 403)
        throw UsageProviderError::needsAuth();
    if (response.status == 429)
        throw UsageProviderError::rateLimited(60);
    // A 2xx answer whose body fails the text check is also a bad response, carrying its own 2xx
    // status.
    if (response.status < 200 || response.status > 299 || !VendorApi::utf8Text(response.body))
        throw UsageProviderError::badResponse(response.status);
    co_return response.body;
}

std::optional<ProviderAccount> GrokLocalProvider::account() const
{
    return m_account.value(m_clock.now());
}

SignInRoute GrokLocalProvider::signInRoute() const
{
    return SignInRoute::guidance(L10n::t("Run grok login — it signs in and refreshes the token this reads.", L10n::locale()));
}
