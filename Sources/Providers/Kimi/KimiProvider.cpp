/*
 * Fetches the plan's limits in one pass: refresh the remembered account, load the token in the
 * background, check its expiry, send one GET, and turn the parsed answer into a snapshot. Each
 * step can end the fetch by throwing, and HTTP statuses are mapped to provider errors in fetch
 * before any parsing happens.
 */
#include "Providers/Kimi/KimiProvider.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Providers/Kimi/KimiCredentials.h"
#include "Providers/VendorApi.h"

// The lambda copies m_authPath, not the authPath parameter, which has been moved from by then.
// This relies on m_authPath being declared before m_account.
KimiProvider::KimiProvider(Async::HttpSession &session, QString authPath, QUrl endpoint, Async::Clock &clock)
    : m_session(session)
    , m_authPath(std::move(authPath))
    , m_endpoint(std::move(endpoint))
    , m_clock(clock)
    , m_account([path = m_authPath] { return KimiCredentials::account(path); })
{
}

QCoro::Task<ProviderSnapshot> KimiProvider::fetchSnapshot(Async::CancellationToken token)
{
    // Awaited before the load and expiry checks, so a fetch that they end has already refreshed
    // the account.
    co_await m_account.refreshed();
    auto load = [path = m_authPath] { return KimiCredentials::load(path); };
    const KimiCredentials credentials = co_await Async::runInBackground(std::move(load));
    // An expiry equal to the current time already counts as expired, and no request is sent with
    // such a token.
    if (credentials.expiresAt <= m_clock.now())
        throw UsageProviderError::credentialExpired();

    const QByteArray answer = co_await fetch(credentials.accessToken, token);
    qCDebug(Log::usage(), "kimi usages answer: %s", qPrintable(Log::shapeOf(answer)));
    const KimiUsage::Read reading = KimiUsage::read(answer);

    co_return VendorApi::officialReading(*this, reading.windows, QStringLiteral("rolling"), QStringLiteral("weekly"), reading.plan);
}

QCoro::Task<QByteArray> KimiProvider::fetch(QString token, Async::CancellationToken cancellation)
{
    QNetworkRequest request = VendorApi::request(m_endpoint);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("Accept", "application/json");
    qCDebug(Log::usage(), "GET %s%s", qPrintable(m_endpoint.host()), qPrintable(m_endpoint.path()));
    const Async::HttpResponse response = co_await VendorApi::get(m_session, request, cancellation);
    qCDebug(Log::usage(), "kimi usages endpoint answered %d", response.status);

    if (response.status == 401 || response.status == 403)
        throw UsageProviderError::needsAuth();
    if (response.status == 404)
        throw UsageProviderError::nothingMetered(L10n::t("No Kimi Code plan on this account", L10n::locale()));
    if (response.status == 429)
        throw UsageProviderError::rateLimited(60);
    // A 2xx answer whose body fails the text check also lands here, so badResponse can carry a
    // status such as 200.
    if (response.status < 200 || response.status > 299 || !VendorApi::utf8Text(response.body))
        throw UsageProviderError::badResponse(response.status);
    co_return response.body;
}

std::optional<ProviderAccount> KimiProvider::account() const
{
    return m_account.value();
}

SignInRoute KimiProvider::signInRoute() const
{
    return SignInRoute::guidance(
        L10n::t("Run kimi and sign in with /login — it writes and refreshes the token this reads.", L10n::locale()));
}
