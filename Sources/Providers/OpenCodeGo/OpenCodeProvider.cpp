/*
 * Fetches the Go plan's usage with the stored key and turns the answer into a snapshot. A fetch
 * first refreshes the account, then checks the backoff, loads the key in the background, sends the
 * request and parses the body. HTTP statuses become typed provider errors in fetch(), while
 * fetchSnapshot() settles what each outcome means for the shared backoff. account() answers from
 * the last refreshed read and so does not wait for a fetch.
 */
#include "Providers/OpenCodeGo/OpenCodeProvider.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Providers/VendorApi.h"

OpenCodeProvider::OpenCodeProvider(Async::HttpSession &session, UsageArchive archive, Options options, Async::Clock &clock)
    : m_session(session)
    , m_archive(std::move(archive))
    , m_options(std::move(options))
    , m_clock(clock)
    , m_account([path = m_options.authPath]() -> std::optional<ProviderAccount> {
        // The key is loaded just to learn whether there is one; the account carries fixed names
        // and nothing from the file.
        if (!OpenCodeCredentials::load(path))
            return std::nullopt;
        return ProviderAccount{std::nullopt, QStringLiteral("Go"), QStringLiteral("OpenCode"), QUrl(QStringLiteral("https://opencode.ai"))};
    })
{
    // id() is virtual, but during construction it resolves to this class's override, which is the
    // name wanted here.
    m_backoff.emplace(m_archive, id(), m_clock);
}

QCoro::Task<ProviderSnapshot> OpenCodeProvider::fetchSnapshot(Async::CancellationToken token)
{
    // Comes before the backoff check, so the account is brought up to date even when the fetch is
    // then refused.
    co_await m_account.refreshed();
    VendorApi::refuseWhileBackingOff(*m_backoff, id());
    // The path is copied into the job, which runs on another thread and so does not touch this
    // object.
    auto load = [path = m_options.authPath] { return OpenCodeCredentials::load(path); };
    const std::optional<OpenCodeCredentials::Credential> credential = co_await Async::runInBackground(std::move(load));
    if (!credential)
        throw UsageProviderError::needsAuth();

    QList<LimitWindow> windows;
    std::exception_ptr failure;
    try {
        const QByteArray body = co_await fetch(credential->key, token);
        // Text that is not valid UTF-8 is refused before the JSON parser sees it; 0 stands where
        // an HTTP status would be.
        if (!VendorApi::utf8Text(body))
            throw UsageProviderError::badResponse(0);
        windows = OpenCodeUsage::windows(body);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        VendorApi::rethrowCountingRateLimits(*m_backoff, id(), failure);
    // Reached once the body has also been parsed: a 2xx answer with no readable window does not
    // count as a success.
    m_backoff->recordSuccess();

    co_return VendorApi::officialReading(*this, windows, QStringLiteral("rolling"), QStringLiteral("weekly"), QStringLiteral("Go"));
}

// The key is taken by value because a coroutine keeps its own copy of such a parameter across the
// suspension at co_await.
QCoro::Task<QByteArray> OpenCodeProvider::fetch(QString key, Async::CancellationToken token)
{
    QNetworkRequest request = VendorApi::request(m_options.endpoint);
    request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    request.setRawHeader("Accept", "application/json");
    qCDebug(Log::usage(), "GET %s%s", qPrintable(m_options.endpoint.host()), qPrintable(m_options.endpoint.path()));
    const Async::HttpResponse response = co_await VendorApi::get(m_session, request, token);
    qCDebug(Log::usage(), "go usage endpoint answered %d", response.status);

    // The delay is worked out here, while the Retry-After header is still at hand; the error
    // carries it to fetchSnapshot().
    if (response.status == 429)
        throw UsageProviderError::rateLimited(m_backoff->delayAfterRateLimit(response.header("Retry-After")));
    // Kept apart from 401: the key is accepted but has no plan, so asking for a new sign-in would
    // not help.
    if (response.status == 403)
        throw UsageProviderError::nothingMetered(L10n::t("No OpenCode Go subscription on this key", L10n::locale()));
    if (response.status == 401)
        throw UsageProviderError::needsAuth();
    if (response.status < 200 || response.status > 299)
        throw UsageProviderError::badResponse(response.status);
    co_return response.body;
}

std::optional<ProviderAccount> OpenCodeProvider::account() const
{
    return m_account.value();
}

SignInRoute OpenCodeProvider::signInRoute() const
{
    return SignInRoute::guidance(L10n::t("Usage rides on the opencode-go key OpenCode stores on sign-in — connect Go inside "
                                         "OpenCode (`opencode auth login`) and the notch reads it.",
                                         L10n::locale()));
}
