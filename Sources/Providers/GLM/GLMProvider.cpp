/*
 * Reads the GLM quota with a key borrowed from a coding tool and turns the answer into a snapshot.
 * A fetch refreshes the account, stops if a back-off is running, searches the key files in the
 * background, sends one GET and parses the body. Failures of the request or the parsing pass
 * through one place, where rate limits are counted. The plan name from the last good answer is
 * kept under a lock and added to the account on request.
 */
#include "Providers/GLM/GLMProvider.h"

#include "L10n.h"
#include "Model/Percent.h"
#include "Model/UsageProviderError.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Providers/GLM/GLMUsage.h"
#include "Providers/VendorApi.h"

namespace {
const QString quotaPath = QStringLiteral("/api/monitor/usage/quota/limit");
}

// The account search gets its own copy of the locations and so does not reach back into the
// provider. The copy is taken while m_account is initialised, so m_options must be declared before
// it.
GLMProvider::GLMProvider(Async::HttpSession &session, UsageArchive archive, Options options, Async::Clock &clock)
    : m_session(session)
    , m_archive(std::move(archive))
    , m_options(std::move(options))
    , m_clock(clock)
    , m_account([locations = m_options.locations] { return accountOf(locations); })
{
    m_backoff.emplace(m_archive, id(), m_clock);
}

std::optional<QString> GLMProvider::lastKnownPlan() const
{
    std::lock_guard lock(m_planLock);
    return m_lastKnownPlan;
}

QCoro::Task<GLMProvider::Found> GLMProvider::findCredential() const
{
    // The locations are captured by value because the search runs on a background thread. The
    // Start Plan is looked for only when no key was found, as it merely picks the error shown.
    auto search = [locations = m_options.locations]() -> Found {
        Found found;
        found.credential = GLMCredentials::load(locations);
        if (!found.credential)
            if (const std::optional<QByteArray> config = VendorApi::readFile(locations.zcodeConfig))
                found.startPlan = GLMCredentials::zcodeHasStartPlan(*config);
        return found;
    };
    co_return co_await Async::runInBackground(std::move(search));
}

QCoro::Task<ProviderSnapshot> GLMProvider::fetchSnapshot(Async::CancellationToken token)
{
    co_await m_account.refreshed();
    // Comes before the key search and the request, so a refusal here costs neither.
    VendorApi::refuseWhileBackingOff(*m_backoff, id());
    const Found found = co_await findCredential();
    if (!found.credential) {
        if (found.startPlan)
            throw UsageProviderError::nothingMetered(
                L10n::t("Z.ai does not publish usage for the GLM Start Plan yet, so there is nothing to read. The Coding "
                        "Plan is supported.",
                        L10n::locale()));
        throw UsageProviderError::needsAuth();
    }

    std::optional<GLMUsage::Payload> payload;
    std::exception_ptr failure;
    // Parsing sits inside the try as well, so an unreadable body takes the same route as a failed
    // request.
    try {
        const QByteArray body = co_await fetch(*found.credential, token);
        payload = GLMUsage::parse(body);
    } catch (...) {
        failure = std::current_exception();
    }
    // This call must not return: payload is empty after a failure and is dereferenced unchecked
    // below.
    if (failure)
        VendorApi::rethrowCountingRateLimits(*m_backoff, id(), failure);

    m_backoff->recordSuccess();
    {
        // The inner block frees the lock before the snapshot is built. An answer without a plan
        // clears the remembered one.
        std::lock_guard lock(m_planLock);
        m_lastKnownPlan = payload->plan;
    }
    co_return VendorApi::officialReading(*this, payload->windows, QStringLiteral("session"), QStringLiteral("weekly"),
                                         payload->plan ? nonEmptyPlan(*payload->plan) : std::nullopt);
}

QCoro::Task<QByteArray> GLMProvider::fetch(GLMCredentials::Credential credential, Async::CancellationToken token)
{
    // The key goes to one of the two API bases and nowhere else.
    const QUrl base = credential.baseURL == GLMCredentials::chinaBase() ? m_options.chinaBase : m_options.internationalBase;
    QUrl url = base;
    QString path = base.path();
    // quotaPath starts with a slash, so trailing ones are cut first: a base path of "/proxy/"
    // gives "/proxy/api/monitor/usage/quota/limit".
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + quotaPath);
    QNetworkRequest request = VendorApi::request(url);
    // The key is sent bare, with no "Bearer" in front.
    request.setRawHeader("Authorization", credential.token.toUtf8());
    request.setRawHeader("Content-Type", "application/json");
    qCDebug(Log::usage(), "GET %s/api/monitor/usage/quota/limit", qPrintable(url.host()));
    const Async::HttpResponse response = co_await VendorApi::get(m_session, request, token);
    qCDebug(Log::usage(), "quota endpoint answered %d", response.status);

    if (response.status == 401 || response.status == 403)
        throw UsageProviderError::needsAuth();
    // The wait is worked out from the Retry-After header and travels in the error to the handler
    // in fetchSnapshot.
    if (response.status == 429)
        throw UsageProviderError::rateLimited(m_backoff->delayAfterRateLimit(response.header("Retry-After")));
    if (response.status < 200 || response.status > 299)
        throw UsageProviderError::badResponse(response.status);
    co_return response.body;
}

std::optional<ProviderAccount> GLMProvider::accountOf(const GLMCredentials::Locations &locations)
{
    const std::optional<GLMCredentials::Credential> credential = GLMCredentials::load(locations);
    if (!credential)
        return std::nullopt;
    const QUrl manage = credential->baseURL.host() == GLMCredentials::chinaAPIHost
        ? QUrl(QStringLiteral("https://%1/usage").arg(GLMCredentials::chinaAPIHost))
        : QUrl(QStringLiteral("https://%1/manage-apikey/apikey-list").arg(GLMCredentials::internationalDomain));
    // The plan stays empty here because the key files do not tell it; account() fills it in at
    // each read, so a plan learned later shows without a new file search.
    return ProviderAccount{std::nullopt, std::nullopt, credential->source, manage};
}

std::optional<ProviderAccount> GLMProvider::account() const
{
    std::optional<ProviderAccount> account = m_account.value();
    if (account)
        account->plan = lastKnownPlan();
    return account;
}

SignInRoute GLMProvider::signInRoute() const
{
    return SignInRoute::guidance(L10n::t("Usage rides on a Z.ai GLM Coding Plan key held by a coding tool — Claude Code's "
                                         "settings.json, ZCode or OpenCode. Set one up there and the notch reads it.",
                                         L10n::locale()));
}
