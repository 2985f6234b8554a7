/*
 * Supplies the steps around one usage fetch: refuse it while a back-off runs, build a request
 * without redirects, send it under time and size bounds, decode the body strictly and pack the
 * figures into a snapshot. A failure handed to rethrowCountingRateLimits sets the back-off that
 * refuseWhileBackingOff checks before the next fetch. The functions keep no state of their own;
 * the back-off object carries it from one fetch to the next.
 */
#include "Providers/VendorApi.h"

#include "Model/UsageProviderError.h"
#include "Platform/ForeignFile.h"
#include "Platform/Log.h"

#include <QStringDecoder>

namespace VendorApi {

QNetworkRequest request(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

QCoro::Task<Async::HttpResponse> get(Async::HttpSession &session, QNetworkRequest request, Async::CancellationToken token)
{
    co_return co_await session.send(std::move(request), "GET", {}, timeout, token, answerLimit);
}

std::optional<QString> utf8Text(const QByteArray &body)
{
    // Stateless makes a character cut off at the end of the body an error instead of holding it
    // for a next chunk. Decoding happens in the conversion to QString, so hasError is meaningful
    // only after it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QByteArray> readFile(const QString &path)
{
    ForeignFile::Contents contents = ForeignFile::read(path, fileLimit);
    if (!contents)
        return std::nullopt;
    return std::move(contents.bytes);
}

ProviderSnapshot officialReading(const UsageProvider &provider, QList<LimitWindow> windows, QString headlineID,
                                 QString weeklyID, std::optional<QString> plan)
{
    ProviderSnapshot s;
    s.id = provider.id();
    s.displayName = provider.displayName();
    s.glyph = provider.glyph();
    s.fidelity = Fidelity::official;
    s.status = ProviderStatus::ok();
    s.windows = std::move(windows);
    s.headlineID = std::move(headlineID);
    s.weeklyID = std::move(weeklyID);
    s.kind = ProviderKind::usage;
    s.plan = std::move(plan);
    return s;
}

void refuseWhileBackingOff(const RateLimitBackoff &backoff, const QString &providerID)
{
    if (const std::optional<double> remaining = backoff.remaining()) {
        qCDebug(Log::usage(), "%s: skipping fetch, backing off for %.0fs", qPrintable(providerID), *remaining);
        throw UsageProviderError::rateLimited(*remaining);
    }
}

void rethrowCountingRateLimits(RateLimitBackoff &backoff, const QString &providerID, std::exception_ptr failure)
{
    // Rethrowing is how the type behind the pointer is found, so `failure` must not be null. Other
    // exception types leave from here uncaught, and the bare throw below passes on the same
    // exception with its details intact.
    try {
        std::rethrow_exception(failure);
    } catch (const UsageProviderError &error) {
        if (error.kind() == UsageProviderError::Case::rateLimited) {
            backoff.recordRateLimit(error.retryAfter());
            qCInfo(Log::usage(), "%s: rate limited (%lldx), next attempt in %.0fs", qPrintable(providerID),
                   qlonglong(backoff.consecutiveRateLimits()), error.retryAfter());
        }
        throw;
    }
}
}
