#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <cmath>

// Dates in stored JSON written the way the original stores wrote them: seconds since
// 2001-01-01 00:00:00 UTC.
namespace ReferenceDate {
inline constexpr qint64 offsetFromUnixEpoch = 978307200;

inline double seconds(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0 - double(offsetFromUnixEpoch);
}

inline QDateTime date(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround((seconds + double(offsetFromUnixEpoch)) * 1000.0)),
                                          QTimeZone::utc());
}
}
