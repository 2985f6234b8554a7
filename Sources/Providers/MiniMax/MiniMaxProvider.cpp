/*
 * Reads the MiniMax coding plan's usage and returns it as a snapshot. fetchSnapshot holds fetches
 * back after a rate limit and calls fetchLane, which picks one source: the API key, else the
 * cookie, else the web provider from the options. Key and cookie requests go through get, which
 * sorts answers into a body, a missing path or an exception, and MiniMaxUsage parses the body. The
 * region chooses the addresses. The last plan read is shared with account() under m_planLock.
 */
#include "Providers/MiniMax/MiniMaxProvider.h"

#include "L10n.h"
#include "Model/Percent.h"
#include "Model/UsageProviderError.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/UserDefaults.h"
#include "Support/Executables.h"

#include <QNetworkRequest>

using namespace std::chrono_literals;

namespace {

// Appends to the base's own path, adding a slash where it lacks one: "/x" with "v1/y" gives
// "/x/v1/y". `relative` must not begin with a slash, or the path would hold two in a row.
QUrl withPath(QUrl base, const QString &relative)
{
    QString path = base.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    base.setPath(path + relative);
    return base;
}

QString noUsageWindows()
{
    return L10n::t("MiniMax reported no usage windows", L10n::locale());
}

}

// The back-off is built from m_archive because the parameter has been moved from by then. Members
// are initialised in the order they are declared, so m_archive has to be declared before
// m_backoff.
MiniMaxProvider::MiniMaxProvider(Async::HttpSession &session, UsageArchive archive, Options options, Async::Clock &clock)
    : m_session(session)
    , m_archive(std::move(archive))
    , m_options(std::move(options))
    , m_clock(clock)
    , m_backoff(m_archive, QStringLiteral("minimax"), clock)
{
    // The environment is read afresh at every call.
    const auto environment = [fixed = m_options.environment] {
        return fixed ? *fixed : Executables::applicationEnvironment();
    };
    // Loaders given in the options win over these defaults. The defaults capture a copy of the
    // environment option instead of `this`, since fetchLane runs them in the background.
    if (!m_options.loadAPIKey)
        m_options.loadAPIKey = [environment] { return MiniMaxCredentials::loadAPIKey(environment()); };
    if (!m_options.loadCookieHeader)
        m_options.loadCookieHeader = [environment] { return MiniMaxCredentials::loadCookieHeader(environment()); };
}

// A region fixed in the options wins over the setting. The setting is asked for at each call, so
// nothing here has to be reset when the user changes it.
MiniMaxRegion MiniMaxProvider::region() const
{
    if (m_options.region)
        return *m_options.region;
    // The region setting's raw value; anything but exactly "china" is international.
    return UserDefaults::standard().string(QStringLiteral("minimaxRegion")) == QLatin1String("china")
        ? MiniMaxRegion::china
        : MiniMaxRegion::international;
}

MiniMaxCredentials::Environment MiniMaxProvider::environment() const
{
    return m_options.environment ? *m_options.environment : Executables::applicationEnvironment();
}

MiniMaxProvider::Addresses MiniMaxProvider::defaultAddresses(MiniMaxRegion region)
{
    return {apiBase(region), remainsURL(region)};
}

MiniMaxProvider::Addresses MiniMaxProvider::addressesOf(MiniMaxRegion region) const
{
    return m_options.addresses ? m_options.addresses(region) : defaultAddresses(region);
}

std::optional<ProviderAccount> MiniMaxProvider::account() const
{
    // No keychain search: the settings window lists accounts on the main thread.
    std::optional<ProviderAccount> account = MiniMaxCredentials::account(region(), environment());
    // Without a key or cookie, a console signed in inside the application is the account.
    if (!account && m_options.web)
        account = m_options.web->account();
    if (!account)
        return std::nullopt;
    // A fetch may write the plan while the account is being listed. The lock is taken after the
    // lookups above, so it is not held while they run.
    std::lock_guard lock(m_planLock);
    // The plan of the last reading replaces one that came with the web account; without such a
    // reading the account's own plan stays.
    if (m_lastKnownPlan)
        account->plan = m_lastKnownPlan;
    return account;
}

// The web provider's route is used only when it is guidance; for any other kind, or without a web
// provider, the MiniMax modal is the way in.
SignInRoute MiniMaxProvider::signInRoute() const
{
    if (m_options.web)
        if (const SignInRoute lane = m_options.web->signInRoute(); lane.kind() == SignInRoute::Case::guidance)
            return lane;
    return SignInRoute::modal(QStringLiteral("MiniMax"));
}

void MiniMaxProvider::presentSignIn()
{
    if (m_options.web)
        m_options.web->presentSignIn();
}

void MiniMaxProvider::presentAccountSwitch()
{
    if (m_options.web)
        m_options.web->presentAccountSwitch();
}

// Drops the cached values but leaves the keychain items alone, so the next lookup reads them
// again.
void MiniMaxProvider::forgetCachedCredential()
{
    MiniMaxCredentials::apiKeyCache().forget();
    MiniMaxCredentials::cookieCache().forget();
}

// Removes the saved items first, then signs the web provider out. A keychain failure is held back
// until both are done, so it cannot leave the console signed in.
QCoro::Task<void> MiniMaxProvider::signOut()
{
    // Deleting may wait for the keychain's unlock prompt.
    auto remove = [] { return MiniMaxCredentials::removeSaved(); };
    const std::optional<QString> failure = co_await Async::runInBackground(std::move(remove));
    if (const std::shared_ptr<UsageProvider> web = m_options.web)
        co_await web->signOut();
    if (failure)
        throw MiniMaxCredentials::KeychainFailure(*failure);
}

// Every source shares one back-off: while it lasts, the call throws rateLimited before reading
// credentials or sending anything. A reading clears the back-off, and a rate limit from any source
// extends it.
QCoro::Task<ProviderSnapshot> MiniMaxProvider::fetchSnapshot(Async::CancellationToken token)
{
    if (const std::optional<double> left = m_backoff.remaining()) {
        qCDebug(Log::usage(), "minimax: skipping fetch, backing off for %.0fs", *left);
        throw UsageProviderError::rateLimited(*left);
    }
    std::optional<ProviderSnapshot> reading;
    std::exception_ptr failure;
    try {
        reading = co_await fetchLane(token);
    } catch (...) {
        // Kept for later so that success and failure are handled apart: after this block either
        // `reading` or `failure` is set.
        failure = std::current_exception();
    }
    if (reading) {
        m_backoff.recordSuccess();
        std::lock_guard lock(m_planLock);
        // A reading without a plan clears the remembered one as well.
        m_lastKnownPlan = reading->plan;
        co_return *reading;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const UsageProviderError &error) {
        // Only a rate limit touches the back-off. Other errors, and exceptions of other types,
        // leave it as it is and go on to the caller.
        if (error.kind() == UsageProviderError::Case::rateLimited) {
            m_backoff.recordRateLimit(error.retryAfter());
            qCInfo(Log::usage(), "minimax: rate limited (%lldx), next attempt in %.0fs",
                   qlonglong(m_backoff.consecutiveRateLimits()), error.retryAfter());
        }
        throw;
    }
}

// The source is chosen by which credentials exist, not by which one works: a key that the server
// refuses does not lead on to the cookie. A key that codingPlanToken turns down does.
QCoro::Task<ProviderSnapshot> MiniMaxProvider::fetchLane(Async::CancellationToken token)
{
    const MiniMaxRegion region = this->region();
    // Both are read, the key first, even when the key alone decides; either may wait for the
    // keychain, so not on the main thread.
    auto load = [key = m_options.loadAPIKey, cookie = m_options.loadCookieHeader] {
        // The key is read in a statement of its own because C++ leaves the order open in which a
        // call's arguments are evaluated.
        std::optional<QString> rawKey = key();
        return std::make_pair(rawKey, cookie());
    };
    const std::pair<std::optional<QString>, std::optional<QString>> credentials =
        co_await Async::runInBackground(std::move(load));

    if (const std::optional<QString> planToken = codingPlanToken(credentials.first)) {
        const QByteArray body = co_await fetchOfficialRemains(*planToken, region, token);
        co_return readingOf(body, Fidelity::official);
    }
    if (const std::optional<QString> cookie = credentials.second) {
        const RemainsAnswer answer = co_await get(addressesOf(region).remainsURL, std::nullopt, *cookie, token);
        // The cookie has a single address, so there is no next one to try and a missing path is an
        // error.
        if (answer.missing)
            throw UsageProviderError::badResponse(404);
        co_return readingOf(answer.body, Fidelity::derived);
    }
    if (const std::shared_ptr<UsageProvider> web = m_options.web)
        co_return co_await fetchWebRemains(web, token);
    throw UsageProviderError::needsAuth();
}

// Gives readings from every source the same identity and window roles; fidelity, windows and plan
// are what differ.
ProviderSnapshot MiniMaxProvider::snapshot(Fidelity fidelity, QList<LimitWindow> windows,
                                           const std::optional<QString> &plan) const
{
    ProviderSnapshot s;
    s.id = id();
    s.displayName = displayName();
    s.glyph = glyph();
    s.fidelity = fidelity;
    s.status = ProviderStatus::ok();
    s.windows = std::move(windows);
    s.headlineID = QStringLiteral("session");
    s.weeklyID = QStringLiteral("weekly");
    s.kind = ProviderKind::usage;
    s.plan = plan ? nonEmptyPlan(*plan) : std::nullopt;
    return s;
}

// Errors from the parser are not caught here; they reach fetchSnapshot like those of the request.
// The log gets what Log::shapeOf makes of the body instead of the body itself.
ProviderSnapshot MiniMaxProvider::readingOf(const QByteArray &body, Fidelity fidelity) const
{
    qCDebug(Log::usage(), "minimax usage answer: %s", qPrintable(Log::shapeOf(body)));
    MiniMaxUsage::Reading reading = MiniMaxUsage::parse(body, m_clock.now());
    return snapshot(fidelity, std::move(reading.windows), reading.plan);
}

// Rebuilds the web provider's snapshot under this provider's identity, carrying over its windows,
// plan and usage detail. The pointer is taken by value so that the provider stays alive while the
// coroutine is suspended.
QCoro::Task<ProviderSnapshot> MiniMaxProvider::fetchWebRemains(std::shared_ptr<UsageProvider> web,
                                                               Async::CancellationToken token)
{
    std::optional<ProviderSnapshot> page;
    std::exception_ptr failure;
    try {
        page = co_await web->fetchSnapshot(token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const UsageProviderError &error) {
            // The page gives no Retry-After: the doubling alone decides.
            if (error.kind() == UsageProviderError::Case::badResponse && error.httpStatus() == 429)
                throw UsageProviderError::rateLimited(m_backoff.delayAfterRateLimit(std::nullopt));
            throw;
        }
    }
    ProviderSnapshot reading = snapshot(Fidelity::derived, page->windows, page->plan);
    reading.usageDetail = page->usageDetail;
    co_return reading;
}

// ---------------------------------------------------------------------------------------------
// Requests

std::optional<QString> MiniMaxProvider::codingPlanToken(const std::optional<QString> &key)
{
    if (!key)
        return std::nullopt;
    QString token = key->trimmed();
    // "bearer " is 7 characters long, so "Bearer abc" becomes "abc". get puts the word in front
    // itself, and without this step it would be sent twice.
    if (token.startsWith(QLatin1String("bearer "), Qt::CaseInsensitive))
        token = token.mid(7).trimmed();
    // An "sk-api-" key belongs to the pay-as-you-go API, which has no coding plan.
    if (token.isEmpty() || token.startsWith(QLatin1String("sk-api-"), Qt::CaseInsensitive))
        return std::nullopt;
    // The empty token was ruled out above, since fitsInAHeader accepts an empty string.
    if (!MiniMaxCredentials::fitsInAHeader(token))
        return std::nullopt;
    return token;
}

// The order matters, because fetchAPIKeyRemains stops at the first address with a readable answer.
QList<QUrl> MiniMaxProvider::apiKeyRemainsURLs(const Addresses &addresses)
{
    QList<QUrl> urls;
    const auto add = [&urls](const QUrl &url) {
        // Two of the addresses can coincide: if the API base is the bare https origin of the
        // remains host, the second equals the first and would only repeat the request.
        if (url.isValid() && !urls.contains(url))
            urls.append(url);
    };
    add(withPath(addresses.apiBase, QStringLiteral("v1/token_plan/remains")));
    if (!addresses.remainsURL.host().isEmpty()) {
        QUrl web;
        web.setScheme(QStringLiteral("https"));
        web.setHost(addresses.remainsURL.host());
        // QUrl::port() gives -1 when no port is written, and setting -1 leaves the new address
        // without one.
        web.setPort(addresses.remainsURL.port()); // none for the real hosts
        web.setPath(QStringLiteral("/v1/token_plan/remains"));
        add(web);
    }
    add(withPath(addresses.apiBase, QStringLiteral("v1/api/openplatform/coding_plan/remains")));
    return urls;
}

// Sends one GET with a key or a cookie. The arguments are taken by value because the coroutine
// still needs them after it has been suspended.
QCoro::Task<MiniMaxProvider::RemainsAnswer> MiniMaxProvider::get(QUrl url, std::optional<QString> bearer,
                                                                  std::optional<QString> cookie,
                                                                  Async::CancellationToken token)
{
    QNetworkRequest request(url);
    // Usage figures change, so an answer from the HTTP cache would be out of date.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // With both cookie attributes on Manual the session's cookie jar neither adds to this request
    // nor stores what comes back, so the Cookie header set below is the one sent.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Accept", "application/json");
    if (bearer)
        request.setRawHeader("Authorization", "Bearer " + bearer->toUtf8());
    if (cookie)
        request.setRawHeader("Cookie", cookie->toUtf8());
    // Host and path are logged, without the query or any header, so neither key nor cookie reaches
    // the log.
    qCDebug(Log::usage(), "GET %s%s", qPrintable(url.host()), qPrintable(url.path()));

    const Async::HttpResponse response = co_await m_session.send(request, "GET", {}, 15s, token);
    qCDebug(Log::usage(), "minimax remains answered %d", response.status);
    const std::optional<qint64> envelope = MiniMaxUsage::envelopeStatus(response.body);
    // Comes before the status tests below, because an answer with status 200 can still carry a
    // refusal in its envelope.
    throwIfAuthOrRateLimited(response, envelope, cookie.has_value());

    RemainsAnswer answer;
    // With a key, 1004 counts as a missing path, so that the next address is tried. With a cookie,
    // the same code has already been thrown as needsAuth above.
    if (response.status == 404 || response.status == 405 || (!cookie && (response.status == 1004 || envelope == 1004))) {
        answer.missing = true;
        co_return answer;
    }
    if (response.status < 200 || response.status > 299)
        throw UsageProviderError::badResponse(response.status);
    answer.body = response.body;
    co_return answer;
}

// An absent envelope status equals none of these numbers, so then the HTTP status decides alone.
// The rate limit is tested first and wins when both kinds of code appear.
void MiniMaxProvider::throwIfAuthOrRateLimited(const Async::HttpResponse &response, std::optional<qint64> envelope,
                                               bool cookieAuth) const
{
    const int status = response.status;
    if (status == 429 || envelope == 429 || envelope == 2045)
        throw UsageProviderError::rateLimited(m_backoff.delayAfterRateLimit(response.header("Retry-After")));
    if (status == 401 || status == 403 || envelope == 401 || envelope == 403
        || (cookieAuth && (status == 1004 || envelope == 1004)))
        throw UsageProviderError::needsAuth();
}

// Parses the body only to see whether it can be read; readingOf parses the accepted one again.
// Nullopt means that another address may do better, while other errors are thrown and end the
// search.
std::optional<QByteArray> MiniMaxProvider::acceptedRemains(const QByteArray &body) const
{
    try {
        MiniMaxUsage::parse(body, m_clock.now());
        return body;
    } catch (const UsageProviderError &error) {
        if (error.kind() == UsageProviderError::Case::nothingMetered
            || (error.kind() == UsageProviderError::Case::badResponse && error.httpStatus() == 0))
            return std::nullopt;
        throw;
    }
}

// Tries the addresses in turn. A missing path or an unreadable body leads to the next one; an
// exception from get, such as a refused key or a rate limit, ends the loop at once.
QCoro::Task<QByteArray> MiniMaxProvider::fetchAPIKeyRemains(QString token, MiniMaxRegion region,
                                                           Async::CancellationToken cancel)
{
    bool sawUnreadable = false;
    const QList<QUrl> urls = apiKeyRemainsURLs(addressesOf(region));
    for (const QUrl &url : urls) {
        const RemainsAnswer answer = co_await get(url, token, std::nullopt, cancel);
        if (answer.missing) {
            qCDebug(Log::usage(), "minimax: remains path missing, trying next");
            continue;
        }
        if (std::optional<QByteArray> accepted = acceptedRemains(answer.body))
            co_return *accepted;
        qCDebug(Log::usage(), "minimax: remains unreadable, trying next remains path");
        sawUnreadable = true;
    }
    // One unreadable answer outweighs missing paths: 404, unreadable, 404 ends as nothingMetered,
    // while three times 404 ends as badResponse(404).
    if (sawUnreadable)
        throw UsageProviderError::nothingMetered(noUsageWindows());
    throw UsageProviderError::badResponse(404);
}

QCoro::Task<QByteArray> MiniMaxProvider::fetchOfficialRemains(QString token, MiniMaxRegion region,
                                                             Async::CancellationToken cancel)
{
    std::optional<QByteArray> body;
    // C++ does not allow co_await inside a catch handler, so the handler sets this flag and the
    // second attempt follows after it.
    bool refused = false;
    try {
        body = co_await fetchAPIKeyRemains(token, region, cancel);
    } catch (const UsageProviderError &error) {
        // Only a refused key in the international region earns a second attempt. Rate limits,
        // other errors and any failure in the china region go straight to the caller.
        if (error.kind() != UsageProviderError::Case::needsAuth || region != MiniMaxRegion::international)
            throw;
        refused = true;
    }
    if (!refused)
        co_return *body;
    // A key sold in China is refused by the international hosts; this is not remembered.
    qCInfo(Log::usage(), "minimax: international API hosts rejected the key, retrying china");
    // There is no third attempt: if the china hosts refuse the key too, their error is the one the
    // caller sees.
    co_return co_await fetchAPIKeyRemains(token, MiniMaxRegion::china, cancel);
}
