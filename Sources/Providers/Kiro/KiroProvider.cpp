/*
 * Turns the tool's printed report into a usage snapshot and, where possible, replaces its figures
 * with those of the usage-limits service. A fetch refreshes the stored login, runs the tool in the
 * background and parses its text, then asks the service and merges the answer into the parsed
 * windows by their ids. The report is required, so an error while reading or parsing it ends the
 * fetch. The service is optional: apart from cancellation, a failure there leaves the report's
 * windows standing. The last plan name is kept under a lock, because account() reads it outside
 * the fetch.
 */
#include "Providers/Kiro/KiroProvider.h"

#include "L10n.h"
#include "Model/Percent.h"
#include "Model/UsageProviderError.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Support/Executables.h"
#include "Support/Subprocess.h"

#include <QFileInfo>
#include <QNetworkRequest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// Printable ASCII only: anything else in a token could split or add a request header.
bool fitsInAHeader(const QString &value)
{
    // Carriage return (0x0D) and line feed (0x0A) fall below 0x20 and are refused. An empty string
    // passes, since there is no character to fail the test.
    return std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

}

// Gathered by limitsRequest() in one background read, so that enrich() can build its request
// without touching the database itself.
struct KiroProvider::LimitsRequest
{
    QUrl target;
    std::optional<QString> token;
    std::optional<QString> profile;
};

KiroProvider::KiroProvider(Async::HttpSession &session, QString database, UsageArchive archive, Options options,
                           Async::Clock &clock)
    : m_session(session)
    , m_database(std::move(database))
    , m_archive(std::move(archive))
    , m_options(std::move(options))
    , m_clock(clock)
    , m_backoff(m_archive, QStringLiteral("kiro"), clock)
    , m_login([database = m_database] { return KiroCredentials::account(std::nullopt, database); })
{
    // Filled in once here, so the other methods can call locateBinary without testing whether it
    // is set.
    if (!m_options.locateBinary)
        m_options.locateBinary = [] { return KiroCLI::locateBinary(Executables::applicationEnvironment()); };
}

std::optional<QString> KiroProvider::toolLocation() const
{
    // This path is never run: readUsage() calls the injected function instead. It only has to be
    // present, so that presence() counts the tool as found.
    if (m_options.cli)
        return QStringLiteral("/injected-kiro-cli");
    return m_options.locateBinary();
}

std::optional<ProviderAccount> KiroProvider::presence() const
{
    if (std::optional<ProviderAccount> login = m_login.value())
        return login;
    // Without a database path nothing is read: the account of the tool alone.
    const std::optional<QString> tool = toolLocation();
    return tool ? KiroCredentials::account(tool, QString()) : std::nullopt;
}

bool KiroProvider::isVisibleWhenAbsent() const
{
    return presence().has_value();
}

std::optional<ProviderAccount> KiroProvider::account() const
{
    std::optional<ProviderAccount> account = presence();
    if (!account)
        return std::nullopt;
    // Taken after presence(), so the lock covers the copy of the plan and not the search for the
    // tool. The plan is empty until a fetch has parsed a report.
    std::lock_guard lock(m_planLock);
    account->plan = m_lastKnownPlan;
    return account;
}

SignInRoute KiroProvider::signInRoute() const
{
    return SignInRoute::guidance(
        L10n::t("Run kiro-cli login — it writes and refreshes the session this reads.", L10n::locale()));
}

QCoro::Task<ProviderSnapshot> KiroProvider::fetchSnapshot(Async::CancellationToken token)
{
    // After a failed fetch the store asks whether Kiro keeps its place: that answer follows
    // the database as it is now.
    co_await m_login.refreshed();
    // Errors from running or parsing the tool are not caught here: they leave the fetch before the
    // plan is touched, so account() goes on giving the previous one.
    const QString text = co_await readUsage();
    KiroUsage::Reading reading = KiroUsage::parseCLIOutput(text, m_clock.now());

    std::optional<KiroLimits::CreditLimits> limits;
    std::optional<QString> enrichmentFailure;
    try {
        limits = co_await enrich(token);
    } catch (const Async::Cancelled &) {
        // Cancellation has to end the whole fetch; handled like the errors below, it would let a
        // cancelled fetch return a snapshot.
        throw;
    } catch (const std::exception &error) {
        enrichmentFailure = QString::fromUtf8(error.what());
    }
    if (enrichmentFailure)
        qCDebug(Log::usage(), "kiro: keeping CLI windows after enrichment failure: %s", qPrintable(*enrichmentFailure));
    if (limits)
        apply(*limits, reading);
    {
        // The scope ends before the snapshot is built, and nothing is awaited while the mutex is
        // held. A report without a plan name clears the remembered one.
        std::lock_guard lock(m_planLock);
        m_lastKnownPlan = reading.plan;
    }

    ProviderSnapshot snapshot;
    snapshot.id = id();
    snapshot.displayName = displayName();
    snapshot.glyph = glyph();
    snapshot.fidelity = Fidelity::official;
    snapshot.status = ProviderStatus::ok();
    snapshot.windows = reading.windows;
    snapshot.headlineID = QStringLiteral("credits");
    snapshot.kind = ProviderKind::usage;
    snapshot.plan = reading.plan ? nonEmptyPlan(*reading.plan) : std::nullopt;
    co_return snapshot;
}

QCoro::Task<QString> KiroProvider::readUsage()
{
    KiroCLI::Output work = m_options.cli;
    if (!work) {
        // Located anew for each fetch, so a tool installed or removed in the meantime is noticed
        // without a restart.
        const std::optional<QString> binary = m_options.locateBinary();
        if (!binary)
            throw UsageProviderError::nothingMetered(L10n::t("Kiro CLI is not installed", L10n::locale()));
        // The path and limits are copied into the function, which runs on another thread and so
        // needs nothing from this object.
        work = [binary = *binary, limits = m_options.limits] { return KiroCLI::run(binary, limits); };
    }
    co_return co_await Async::runInBackground(std::move(work), Subprocess::pool());
}

QCoro::Task<std::optional<KiroProvider::LimitsRequest>> KiroProvider::limitsRequest()
{
    // Works on copies of the path and URL for the same reason: it runs in the background and must
    // not reach into the provider.
    auto read = [database = m_database, authURL = m_options.authURL]() -> std::optional<LimitsRequest> {
        LimitsRequest request;
        request.token = KiroLimits::accessToken(database);
        // Only the token is dropped here. With authURL set the request still goes out, without an
        // Authorization header; otherwise the missing token means no request is made.
        if (request.token && !fitsInAHeader(*request.token))
            request.token.reset();
        request.profile = KiroLimits::profileArn(database);
        // A set authURL needs just an existing database file; token and profile may both be
        // absent. Without it both are required, as the profile's region decides the address.
        if (authURL) {
            if (!QFileInfo(database).isFile())
                return std::nullopt;
            request.target = *authURL;
            return request;
        }
        if (!request.token || !request.profile)
            return std::nullopt;
        const std::optional<QUrl> endpoint = KiroLimits::endpoint(*request.profile);
        if (!endpoint)
            return std::nullopt;
        request.target = *endpoint;
        return request;
    };
    co_return co_await Async::runInBackground(std::move(read));
}

QCoro::Task<std::optional<KiroLimits::CreditLimits>> KiroProvider::enrich(Async::CancellationToken token)
{
    // Checked before the database is read, so a fetch during the waiting time costs neither a file
    // read nor a request.
    if (m_backoff.remaining())
        co_return std::nullopt; // the report alone, until the service may be asked again
    const std::optional<LimitsRequest> target = co_await limitsRequest();
    if (!target)
        co_return std::nullopt;

    QNetworkRequest request(target->target);
    request.setRawHeader("Content-Type", "application/x-amz-json-1.0");
    request.setRawHeader("X-Amz-Target", "AmazonCodeWhispererService.GetUsageLimits");
    if (target->token)
        request.setRawHeader("Authorization", "Bearer " + target->token->toUtf8());
    // The profile can be missing only when authURL is set; it is then sent as an empty string.
    const nlohmann::json body = {{"profileArn", target->profile.value_or(QString()).toStdString()}};
    const QByteArray payload = QByteArray::fromStdString(body.dump());

    qCDebug(Log::usage(), "POST GetUsageLimits");
    Async::HttpResponse response;
    std::optional<QString> failure;
    try {
        response = co_await m_session.send(request, "POST", payload, 10s, token);
    } catch (const Async::Cancelled &) {
        throw;
    } catch (const Async::HttpError &error) {
        failure = error.message();
    }
    if (failure) {
        qCDebug(Log::usage(), "GetUsageLimits failed: %s", qPrintable(*failure));
        co_return std::nullopt;
    }
    qCDebug(Log::usage(), "GetUsageLimits answered %d", response.status);

    // The delay is recorded in the back-off, which the check at the top of this method consults on
    // later fetches. Other unsuccessful statuses give up on this answer without recording
    // anything.
    if (response.status == 429) {
        const double delay = m_backoff.delayAfterRateLimit(response.header("Retry-After"));
        m_backoff.recordRateLimit(delay);
        qCInfo(Log::usage(), "kiro: GetUsageLimits rate limited, next enrichment in %.0fs", delay);
        co_return std::nullopt;
    }
    if (response.status < 200 || response.status > 299)
        co_return std::nullopt;
    // Recorded before parsing: a 2xx answer ends the rate limiting even if its body then turns out
    // to be unreadable.
    m_backoff.recordSuccess();
    try {
        co_return KiroLimits::parse(response.body);
    } catch (const UsageProviderError &) {
    }
    co_return std::nullopt;
}

void KiroProvider::apply(const KiroLimits::CreditLimits &limits, KiroUsage::Reading &reading)
{
    // The positive limit also guards the division: 250 used of 1000 gives 0.25. With bonus credits
    // mixed in, the report's own credits window is left as it is.
    if (limits.planLimit > 0 && !limits.hasUnseparatedBonus) {
        const auto existing = std::find_if(reading.windows.begin(), reading.windows.end(),
                                           [](const LimitWindow &w) { return w.id == QLatin1String("credits"); });
        const bool has = existing != reading.windows.end();
        // Starts from an empty window, so whatever is not copied from the existing one below is
        // lost when it is replaced. Label, reset time and duration are carried over where the
        // service has nothing better.
        LimitWindow credits;
        credits.id = QStringLiteral("credits");
        credits.label = has ? existing->label : L10n::t("Credits", L10n::locale());
        credits.usedFraction = limits.planUsed / limits.planLimit;
        credits.used = KiroUsage::roundedCount(limits.planUsed);
        credits.resetsAt = limits.resetAt ? limits.resetAt : (has ? existing->resetsAt : std::nullopt);
        // The report's duration wins. Failing that, a known reset time is taken to mean a monthly
        // window; with neither, the duration stays empty.
        if (has && existing->duration)
            credits.duration = existing->duration;
        else if (credits.resetsAt)
            credits.duration = KiroUsage::monthlyDuration;
        // A new window goes to the front, keeping "credits" ahead of "bonus" as Reading promises.
        if (has)
            *existing = credits;
        else
            reading.windows.prepend(credits);
        reading.hasUsageMetrics = true;
    }

    // Without a positive ceiling there is nothing to divide by, so no overage window is made. With
    // one, 5 used of 20 gives 0.25.
    if (limits.overageCap && *limits.overageCap > 0) {
        LimitWindow overage;
        overage.id = QStringLiteral("overage");
        overage.label = L10n::t("Overage", L10n::locale());
        overage.usedFraction = limits.overageUsed / *limits.overageCap;
        overage.used = KiroUsage::roundedCount(limits.overageUsed);
        overage.resetsAt = limits.resetAt;
        // Searching by id first means that applying limits again to the same reading updates the
        // window and does not add a second one.
        const auto existing = std::find_if(reading.windows.begin(), reading.windows.end(),
                                           [](const LimitWindow &w) { return w.id == QLatin1String("overage"); });
        if (existing != reading.windows.end())
            *existing = overage;
        else
            reading.windows.append(overage);
    }
}
