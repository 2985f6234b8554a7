/*
 * Turns rate-limit answers into a date before which no request should go out. The delay has to be
 * computed before it is recorded, because recording raises the count that the delay is derived
 * from. A success clears both date and count. Each change of the date is written to the archive,
 * where the constructor finds it again, while the count restarts at zero with a new object.
 */
#include "Providers/RateLimitBackoff.h"

#include "Platform/InternetDate.h"

#include <algorithm>
#include <cmath>

namespace {
double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}
}

RateLimitBackoff::RateLimitBackoff(const UsageArchive &archive, QString providerID, Async::Clock &clock)
    : m_archive(archive)
    , m_providerID(std::move(providerID))
    , m_clock(clock)
    , m_retryNoEarlierThan(archive.loadBackoffUntil(m_providerID, clock.now()))
{
}

std::optional<double> RateLimitBackoff::remaining(double slack) const
{
    if (!m_retryNoEarlierThan)
        return std::nullopt;
    const double left = secondsBetween(m_clock.now(), *m_retryNoEarlierThan);
    if (left <= slack)
        return std::nullopt;
    return left;
}

double RateLimitBackoff::delayAfterRateLimit(const std::optional<QByteArray> &retryAfterHeader) const
{
    const double n = double(std::min<qint64>(m_consecutiveRateLimits, 4));
    const double serverDelay = retryAfter(retryAfterHeader, m_clock.now()).value_or(0.0);
    // Without a header, successive rate limits wait 60, 120, 240, 480 and then 900 s: the fifth
    // step computes 960 and the cap cuts it, as it also cuts a longer Retry-After.
    return std::min(900.0, std::max(serverDelay, 60.0 * std::pow(2.0, n)));
}

void RateLimitBackoff::recordRateLimit(double delay)
{
    ++m_consecutiveRateLimits;
    m_retryNoEarlierThan = m_clock.now().addMSecs(qint64(delay * 1000));
    m_archive.saveBackoffUntil(m_retryNoEarlierThan, m_providerID);
}

void RateLimitBackoff::recordSuccess()
{
    m_retryNoEarlierThan.reset();
    m_consecutiveRateLimits = 0;
    m_archive.saveBackoffUntil(std::nullopt, m_providerID);
}

std::optional<double> RateLimitBackoff::retryAfter(const std::optional<QByteArray> &header, const QDateTime &now)
{
    if (!header)
        return std::nullopt;
    const QString text = QString::fromLatin1(*header).trimmed();
    bool isNumber = false;
    const double seconds = text.toDouble(&isNumber);
    if (isNumber && std::isfinite(seconds))
        return std::max(0.0, seconds);
    if (const auto date = InternetDate::parseHttpDate(text))
        return std::max(0.0, secondsBetween(now, *date));
    return std::nullopt;
}
