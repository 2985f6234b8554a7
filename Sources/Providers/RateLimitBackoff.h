#pragma once

#include "Model/UsageArchive.h"
#include "Platform/Clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// A provider's own back-off after its service answered HTTP 429: a date before which it sends
// no request, persisted in the archive under the provider's back-off key (so it holds across
// a restart), and the count of rate limits in a row (not persisted). A good reading clears
// both; other failures leave them alone. Main thread, like the provider that owns it.
class RateLimitBackoff
{
public:
    // Restores the stored date when it still lies ahead.
    RateLimitBackoff(const UsageArchive &archive, QString providerID, Async::Clock &clock = Async::Clock::system());

    // The seconds still to wait when the date lies more than `slack` seconds ahead; else absent.
    std::optional<double> remaining(double slack = 0) const;

    // The delay for a 429 answered now: the larger of the server's Retry-After and
    // 60 s × 2^min(n, 4), n being the rate limits in a row so far, and never more than 900 s.
    double delayAfterRateLimit(const std::optional<QByteArray> &retryAfterHeader) const;
    // Counts the rate limit and holds requests back for `delay` seconds from now.
    void recordRateLimit(double delay);
    void recordSuccess();

    qint64 consecutiveRateLimits() const { return m_consecutiveRateLimits; }
    std::optional<QDateTime> retryNoEarlierThan() const { return m_retryNoEarlierThan; }

    // Retry-After, trimmed: a decimal number of seconds (a negative one is 0), else an HTTP
    // date (one that has passed is 0), else absent.
    static std::optional<double> retryAfter(const std::optional<QByteArray> &header, const QDateTime &now);

private:
    const UsageArchive &m_archive; // Not owned.
    QString m_providerID;
    Async::Clock &m_clock; // Not owned.
    std::optional<QDateTime> m_retryNoEarlierThan;
    qint64 m_consecutiveRateLimits = 0;
};
