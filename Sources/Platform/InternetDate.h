#pragma once

#include <QDateTime>
#include <QStringView>
#include <optional>

// Strict parsers of the two date forms that web services send. Pure functions: callable from
// any thread. Results are in UTC.
namespace InternetDate {

// RFC 3339 internet date-time: "2025-03-01T14:05:09Z", "2025-03-01T14:05:09.123+02:00".
// Fractional seconds are optional (any number of digits, kept to the millisecond); the zone
// ("Z" or ±hh:mm) is required. Anything else, or a field out of range, is absent.
std::optional<QDateTime> parseRfc3339(QStringView text);

// The HTTP date of RFC 9110: "Sun, 06 Nov 1994 08:49:37 GMT" (English day and month
// abbreviations, zone "GMT" or "UTC"). The day name is required but not checked against the
// date. Anything else is absent.
std::optional<QDateTime> parseHttpDate(QStringView text);
}
