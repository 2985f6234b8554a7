#pragma once

#include "Model/ProviderSnapshot.h"
#include "Model/UsageProvider.h"
#include "Platform/Cancellation.h"
#include "Platform/HttpSession.h"
#include "Providers/CredentialLimits.h"
#include "Providers/RateLimitBackoff.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <chrono>
#include <exception>
#include <optional>

#include <qcoro/qcorotask.h>

// What the providers that read a vendor's usage API with a key borrowed from another tool share:
// the request, the bounds on what they read, and the handling of their own back-off.
namespace VendorApi {

inline constexpr std::chrono::seconds timeout{15};
// A usage answer is a few kilobytes of JSON; nothing near this is one.
inline constexpr qint64 answerLimit = 1024 * 1024;
// The files in which other tools keep their keys, and one key in them.
inline constexpr qint64 fileLimit = CredentialLimits::fileBytes;
inline constexpr qint64 keyLimit = CredentialLimits::tokenBytes;

// A request that never follows a redirect: a 3xx answer is the response, so the credential the
// request carries reaches no host but the one asked.
QNetworkRequest request(const QUrl &url);

// Sends a GET with the 15 s time-out. A transport failure or a time-out is the session's
// HttpError, unchanged, and so is an answer over answerLimit (HttpError tooLarge).
QCoro::Task<Async::HttpResponse> get(Async::HttpSession &session, QNetworkRequest request, Async::CancellationToken token);

// The body as text, when it is valid UTF-8.
std::optional<QString> utf8Text(const QByteArray &body);

// The bytes of a regular file of at most fileLimit bytes; absent when the file is missing,
// unreadable, something else than a regular file (a FIFO would block; a link there is not
// followed) or larger. Blocks on the disk: call it off the main thread.
std::optional<QByteArray> readFile(const QString &path);

// A good reading of the vendor's own usage service: the provider's identity, status ok, the
// windows with their headline and weekly ids, and the plan; nothing else.
ProviderSnapshot officialReading(const UsageProvider &provider, QList<LimitWindow> windows, QString headlineID,
                                 QString weeklyID, std::optional<QString> plan = std::nullopt);

// While the back-off holds requests back, logs "<id>: skipping fetch, backing off for Ns" and
// throws rateLimited with the seconds left. The refusal is not counted as a rate limit.
void refuseWhileBackingOff(const RateLimitBackoff &backoff, const QString &providerID);

// After a failed request or reading: a rate limit is counted, its date persisted and the line
// "<id>: rate limited (nx), next attempt in Ns" logged; any other failure changes nothing.
// Rethrows the failure either way.
[[noreturn]] void rethrowCountingRateLimits(RateLimitBackoff &backoff, const QString &providerID, std::exception_ptr failure);
}
