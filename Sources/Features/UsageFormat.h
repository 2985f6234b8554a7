#pragma once

#include "Platform/DateFormatter.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The compact figures of the card sections. Figures are written the same in every language
// (point as decimal separator, no grouping); only dates follow the application language.
// Pure functions; any thread.
namespace UsageFormat {
// "—" when absent; "1.00B", "12.3M", "2K", plain digits below a thousand and when negative.
QString tokens(std::optional<qint64> count);
// "—" unless a positive finite number of seconds; "1m" at least, "59m", "1h", "1h 1m".
QString duration(std::optional<double> seconds);
// The card money text: "$3.50", "¥10.00", "€0.50", or the code as stored and a blank: "gbp 2.00".
QString money(double amount, const QString &currency);

// Date templates of the card sections; the locale picks its own pattern for the fields.
inline constexpr const char *weekdayTimeTemplate = "E j:mm";
inline constexpr const char *monthDayTemplate = "MMM d";
inline constexpr const char *timeTemplate = "j:mm";
// `value` with `decimals` digits after a point, rounded as printf rounds the double (ties to
// even on its exact value), in no locale: "%.2f" of the POSIX locale.
QString fixed(double value, int decimals);

// The date in the calendar's time zone, by the template, in the application language.
QString date(const QDateTime &date, const Calendar &calendar, const char *dateTemplate);
}
