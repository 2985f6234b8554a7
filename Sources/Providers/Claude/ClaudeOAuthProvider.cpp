/*
 * Builds a usage snapshot from the first source that answers: the desktop cache, then the command,
 * then the usage endpoint with the saved login. The first two return nothing when they cannot
 * help, which passes control on; the last one throws, and its error becomes the result unless the
 * command's own failure says more. Each source has its own throttle: a time of the last miss, a
 * time of the last attempt, and the back-off. The coroutines share the member state without a
 * lock, so they rely on running on one thread.
 */
#include "Providers/Claude/ClaudeOAuthProvider.h"

#include "L10n.h"
#include "Model/Percent.h"
#include "Model/UsageProviderError.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/UserDefaults.h"
#include "Providers/Claude/ClaudeUsageResponse.h"

#include <QNetworkRequest>
#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {
// The answer is a few kilobytes of JSON; anything near this is not a usage answer.
constexpr qint64 usageAnswerLimit = 2 * 1024 * 1024;

// Signed: 1500 ms gives 1.5, and the result is negative when `to` is the earlier time.
double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

// No failure counts as not asking for sign-in.
bool asksForSignIn(const std::exception_ptr &failure, const QDateTime &now)
{
    return failure && UsageProviderError::status(failure, now).is(ProviderStatus::Case::needsAuth);
}
}

// The account reader captures its own copy of the profile, so it does not depend on this object
// while it reads in the background. It copies from `m_profile`, which must stay declared before
// it. A slug of "work" gives the id "claude-work" and the name "Claude (work)".
ClaudeOAuthProvider::ClaudeOAuthProvider(ClaudeProfile profile, Async::HttpSession &session, UsageArchive archive,
                                         Options options, Async::Clock &clock)
    : m_profile(std::move(profile))
    , m_profileAccount([profile = m_profile] { return profile.account(); })
    , m_session(session)
    , m_archive(std::move(archive))
    , m_options(std::move(options))
    , m_clock(clock)
{
    if (m_profile.slug) {
        m_id = QStringLiteral("claude-") + *m_profile.slug;
        m_displayName = QStringLiteral("Claude (%1)").arg(*m_profile.slug);
    } else {
        m_id = QStringLiteral("claude");
        m_displayName = QStringLiteral("Claude");
    }
    // A keychain passed in the options wins, and `refusals` is then not looked at.
    m_keychain = m_options.keychain
        ? m_options.keychain
        : ClaudeKeychain::forProfile(m_profile, m_options.refusals ? m_options.refusals : &UserDefaults::standard());
    // Has to follow the choice of `m_id`, which the back-off is given to tell this provider's
    // record in the archive.
    m_backoff.emplace(m_archive, m_id, m_clock);
}

QCoro::Task<ClaudeCredentials> ClaudeOAuthProvider::loadCredentials()
{
    // A loader from the options replaces only the read itself; the refusal and prompt checks in
    // `fetchSnapshot` still ask `m_keychain`.
    if (m_options.loadCredentials)
        co_return co_await m_options.loadCredentials();
    co_return co_await ClaudeKeychain::loadInBackground(m_keychain);
}

bool ClaudeOAuthProvider::hasExpiredWindow(const QList<LimitWindow> &windows, const QDateTime &at)
{
    // A window without a reset time never counts as expired; one that resets exactly at `at` does.
    return std::any_of(windows.begin(), windows.end(), [&](const LimitWindow &w) { return w.resetsAt && *w.resetsAt <= at; });
}

ProviderSnapshot ClaudeOAuthProvider::snapshot(const QList<LimitWindow> &windows, const std::optional<QString> &plan) const
{
    ProviderSnapshot s;
    s.id = m_id;
    s.displayName = m_displayName;
    s.glyph = ProviderGlyph::claude;
    s.fidelity = Fidelity::official;
    s.status = ProviderStatus::ok();
    s.windows = windows;
    s.headlineID = QStringLiteral("session");
    s.weeklyID = QStringLiteral("weekly_all");
    s.kind = ProviderKind::usage;
    s.plan = plan ? nonEmptyPlan(*plan) : std::nullopt;
    return s;
}

QCoro::Task<ProviderSnapshot> ClaudeOAuthProvider::fetchSnapshot(Async::CancellationToken token)
{
    if (m_keychain->isRefused())
        throw UsageProviderError::accessDenied();
    // While a granted prompt is owed the fetch goes straight to the saved login. Otherwise the
    // desktop cache or the command could answer first and end the fetch before the login is
    // reached.
    if (m_keychain->prompt().isOwed())
        co_return co_await fetchFromKeychain(token);
    if (auto windows = co_await desktopWindows())
        co_return snapshot(*windows, std::nullopt);
    if (auto windows = co_await cliWindows())
        co_return snapshot(*windows, m_lastCLIPlan);
    std::optional<ProviderSnapshot> reading;
    std::exception_ptr failure;
    // The failure is held rather than passed on, because it must first be compared with the
    // command's last failure.
    try {
        reading = co_await fetchFromKeychain(token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (reading)
        co_return *reading;
    // The command, not the saved login, is what decides whether the user is signed out: while
    // its last run failed for another reason, that failure is what the fetch reports.
    const QDateTime now = m_clock.now();
    // If the login path asks for sign-in but the command's last run failed with, say, a time-out,
    // the time-out is reported. If both ask for sign-in, or the command has no failure on record,
    // the login path's own error goes out. The recorded failure may stem from an earlier fetch,
    // since the command is not run each time.
    if (m_lastCLIFailure && asksForSignIn(failure, now) && !asksForSignIn(m_lastCLIFailure, now)) {
        qCDebug(Log::usage(), "%s: no saved login to fall back on; claude /usage failed without saying signed out",
                qPrintable(m_id));
        std::rethrow_exception(m_lastCLIFailure);
    }
    std::rethrow_exception(failure);
}

QCoro::Task<std::optional<QList<LimitWindow>>> ClaudeOAuthProvider::desktopWindows()
{
    if (!m_options.desktopCache)
        co_return std::nullopt;
    const QDateTime now = m_clock.now();
    // With the default 300 s, a miss at 12:00:00 keeps the cache from being scanned again before
    // 12:05:00.
    if (m_lastDesktopMiss && secondsBetween(*m_lastDesktopMiss, now) < m_options.desktopRescanInterval)
        co_return std::nullopt;
    const auto account = co_await m_profileAccount.refreshed();
    // Readings are looked up by organization, so without its id there is no telling which entry
    // belongs to this profile. This counts as a miss as well.
    if (!account || !account->organizationUuid || account->organizationUuid->isEmpty()) {
        m_lastDesktopMiss = now;
        co_return std::nullopt;
    }
    // The scan runs off the main thread, so it works on copies and touches no member. The first
    // entry that yields a reading wins, in the order `recentEntries` gives.
    auto scan = [cache = *m_options.desktopCache, organization = *account->organizationUuid, start = now]()
        -> std::optional<ClaudeDesktopUsageCache::Reading> {
        for (const QString &entry : cache.recentEntries())
            if (auto reading = cache.reading(entry, organization, start))
                return reading;
        return std::nullopt;
    };
    const std::optional<ClaudeDesktopUsageCache::Reading> reading = co_await Async::runInBackground(std::move(scan));
    if (!reading) {
        m_lastDesktopMiss = now;
        co_return std::nullopt;
    }
    // The absolute value also rejects a capture time far in the future. With the default 1800 s, a
    // reading 29 minutes old passes and one exactly 30 minutes old does not.
    if (std::abs(secondsBetween(reading->capturedAt, now)) >= m_options.desktopFreshness) {
        m_lastDesktopMiss = now;
        qCDebug(Log::usage(), "%s: claude desktop snapshot is too old to show as live", qPrintable(m_id));
        co_return std::nullopt;
    }
    // Once a window has reset, its recorded use belongs to the period before, even if the reading
    // itself is recent.
    if (hasExpiredWindow(reading->windows, now)) {
        m_lastDesktopMiss = now;
        qCDebug(Log::usage(), "%s: claude desktop snapshot describes a window that has already reset", qPrintable(m_id));
        co_return std::nullopt;
    }
    // After a hit the next fetch may scan again at once; only misses are throttled.
    m_lastDesktopMiss.reset();
    qCDebug(Log::usage(), "%s: read %lld windows from the claude desktop cache entry %s", qPrintable(m_id),
            qlonglong(reading->windows.size()), qPrintable(reading->entry.section(QLatin1Char('/'), -1)));
    co_return reading->windows;
}

QCoro::Task<std::optional<QList<LimitWindow>>> ClaudeOAuthProvider::cliWindows()
{
    if (!m_options.cli)
        co_return std::nullopt;
    const QDateTime now = m_clock.now();
    // A held answer is given again only while it is younger than the interval and none of its
    // windows has reset.
    if (m_lastCLIWindows && secondsBetween(m_lastCLIWindows->second, now) < m_options.cliRefreshInterval
        && !hasExpiredWindow(m_lastCLIWindows->first, now))
    {
        QList<LimitWindow> cached = m_lastCLIWindows->first; // co_return moves from what it is given
        co_return cached;
    }
    // This limits runs even when the held answer has become unusable. After a success at 12:00:00
    // with a window that resets at 12:02:00, a fetch at 12:03:00 gets nothing here and moves on to
    // the login; the command runs again from 12:05:00.
    if (m_lastCLIAttempt && secondsBetween(*m_lastCLIAttempt, now) < m_options.cliRefreshInterval)
        co_return std::nullopt;
    // Set before the wait, so that a failed run counts as an attempt and a fetch that starts
    // meanwhile does not launch a second one.
    m_lastCLIAttempt = now;
    std::optional<ClaudeUsageCLI::Reading> reading;
    std::exception_ptr failure;
    try {
        reading = co_await m_options.cli->readWithPlan(m_profile, now);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!reading) {
        m_lastCLIFailure = failure;
        qCDebug(Log::usage(), "%s: claude /usage did not answer, falling back to the token", qPrintable(m_id));
        co_return std::nullopt;
    }
    // Cleared so that `fetchSnapshot` does not report a failure that a later run has overcome.
    m_lastCLIFailure = nullptr;
    m_lastCLIWindows = std::make_pair(reading->windows, now);
    m_lastCLIPlan = reading->plan;
    qCDebug(Log::usage(), "%s: read %lld windows from claude /usage", qPrintable(m_id), qlonglong(reading->windows.size()));
    co_return reading->windows;
}

QCoro::Task<ProviderSnapshot> ClaudeOAuthProvider::fetchFromKeychain(Async::CancellationToken token)
{
    // The back-off guards only this path; the desktop cache and the command are tried regardless
    // of it.
    if (const std::optional<double> remaining = m_backoff->remaining(backoffSlack)) {
        qCDebug(Log::usage(), "skipping fetch, backing off for %.0fs", *remaining);
        throw UsageProviderError::rateLimited(*remaining);
    }
    std::optional<ProviderSnapshot> reading;
    std::exception_ptr failure;
    try {
        reading = co_await fetch(true, token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (reading) {
        m_backoff->recordSuccess();
        co_return *reading;
    }
    try {
        // Rethrown to sort it by type. An error that is not a UsageProviderError leaves here
        // unchanged, with the back-off and the held login untouched.
        std::rethrow_exception(failure);
    } catch (const UsageProviderError &error) {
        if (error.kind() == UsageProviderError::Case::rateLimited) {
            // The delay was already worked out in `fetch` from the Retry-After header; here it is
            // recorded.
            m_backoff->recordRateLimit(error.retryAfter());
            qCInfo(Log::usage(), "rate limited (%lldx), next attempt in %.0fs", qlonglong(m_backoff->consecutiveRateLimits()),
                   error.retryAfter());
        } else if (error.kind() == UsageProviderError::Case::needsAuth
                   || error.kind() == UsageProviderError::Case::credentialExpired) {
            // Makes the next `currentToken` load the login again instead of reusing this one.
            m_credentials.reset();
        }
        throw;
    }
}

QCoro::Task<ProviderSnapshot> ClaudeOAuthProvider::fetch(bool retryingOnUnauthorized, Async::CancellationToken token)
{
    const QString accessToken = co_await currentToken();
    QNetworkRequest request(m_options.endpoint);
    request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
    request.setRawHeader("anthropic-beta", "oauth-2025-04-20");
    qCDebug(Log::usage(), "GET /api/oauth/usage");
    Async::HttpResponse response;
    try {
        response = co_await m_session.send(request, "GET", {}, 15s, token, usageAnswerLimit);
    } catch (const Async::HttpError &error) {
        // Only the time-out is translated into a provider error; other transport errors pass
        // through as they are.
        if (error.kind() == Async::HttpError::Kind::timedOut)
            throw UsageProviderError::timedOut();
        throw;
    }
    const int status = response.status;
    qCDebug(Log::usage(), "usage endpoint answered %d", status);

    if (status >= 200 && status <= 299) {
        // An answer without windows is raised as an error, so that no empty snapshot is shown as a
        // good reading.
        const QList<LimitWindow> windows = UsageResponse::decode(response.body).limitWindows();
        if (windows.isEmpty()) {
            qCInfo(Log::usage(), "claude usage endpoint answered with no limit windows");
            throw UsageProviderError::nothingMetered(
                L10n::t("Claude answered, but listed no usage limits for this account. Some Enterprise and team plans "
                        "don't report them.",
                        L10n::locale()));
        }
        // `m_credentials` can be gone by now, because `reloadTokenExpiry` may have reset it while
        // the request was under way.
        co_return snapshot(windows, m_credentials ? m_credentials->subscriptionType : std::nullopt);
    }
    if (status == 401 || status == 403) {
        // Both copies of the login must go before the retry, or `currentToken` would send the
        // rejected token again. The flag is false on the second pass, so one call makes at most
        // two requests.
        m_keychain->cache().forget();
        m_credentials.reset();
        if (retryingOnUnauthorized)
            co_return co_await fetch(false, token);
        throw UsageProviderError::needsAuth();
    }
    if (status == 429) {
        // Only computes the delay; `fetchFromKeychain` does the recording.
        throw UsageProviderError::rateLimited(m_backoff->delayAfterRateLimit(response.header("Retry-After")));
    }
    throw UsageProviderError::badResponse(status);
}

QCoro::Task<QString> ClaudeOAuthProvider::currentToken()
{
    // A token that expires exactly now is not reused.
    if (m_credentials && m_credentials->expiresAt > m_clock.now()) {
        QString token = m_credentials->accessToken; // co_return moves from what it is given
        co_return token;
    }
    const ClaudeCredentials loaded = co_await loadCredentials();
    qCDebug(Log::usage(), "%s: read keychain token, expires %s", qPrintable(m_id),
            qPrintable(loaded.expiresAt.toString(Qt::ISODate)));
    // Stored before the check, so `tokenExpiry` can tell the date of an expired login too. Such a
    // login is not kept in `m_credentials`.
    m_tokenExpiry = loaded.expiresAt;
    if (loaded.expiresAt <= m_clock.now())
        throw UsageProviderError::credentialExpired();
    m_credentials = loaded;
    co_return loaded.accessToken;
}

QCoro::Task<std::optional<QDateTime>> ClaudeOAuthProvider::reloadTokenExpiry()
{
    // Both the keychain's cache and the held copy are dropped, so that the expiry comes from a new
    // read.
    m_keychain->cache().forget();
    m_credentials.reset();
    std::optional<QDateTime> expiry;
    try {
        const ClaudeCredentials loaded = co_await loadCredentials();
        expiry = loaded.expiresAt;
    } catch (...) {
        expiry.reset();
    }
    // When the read fails the caller gets nothing, but `m_tokenExpiry` keeps the last known date.
    if (expiry)
        m_tokenExpiry = expiry;
    co_return expiry;
}

void ClaudeOAuthProvider::forgetCachedCredential()
{
    m_keychain->askAgain();
}

std::optional<ProviderAccount> ClaudeOAuthProvider::account() const
{
    const auto profileAccount = m_profileAccount.value();
    // An empty address is treated like a missing one.
    const std::optional<QString> email = profileAccount && profileAccount->emailAddress && !profileAccount->emailAddress->isEmpty()
        ? profileAccount->emailAddress
        : std::nullopt;
    // With the command as a source, the email alone identifies the account: without it there is no
    // account, and the plan is left out. Without the command a loaded login is enough, and the
    // email may be absent.
    if (m_options.cli) {
        if (!email)
            return std::nullopt;
        return ProviderAccount{email, std::nullopt, m_profile.sourceName(), manageURL()};
    }
    // Reading the login may wait for the keychain, which must not happen on the main thread
    // while the settings window lists accounts: the credential the last fetch loaded is used.
    const std::optional<ClaudeCredentials> loaded = m_credentials ? m_credentials : m_keychain->cache().stored();
    if (!loaded)
        return std::nullopt;
    return ProviderAccount{email, loaded->subscriptionType, m_profile.sourceName(), manageURL()};
}

SignInRoute ClaudeOAuthProvider::signInRoute() const
{
    // The command comes from the profile, so a profile outside the standard folder gets one that
    // names its own folder.
    return SignInRoute::guidance(L10n::t("Run `%1` once — it signs in and is what these readings come from. Use /login "
                                         "there to change account.",
                                         L10n::locale(), {m_profile.signInCommand()}));
}
