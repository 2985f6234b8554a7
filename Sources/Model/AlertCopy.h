#pragma once

#include "Platform/DateFormatter.h"
#include "Platform/Locale.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The wording shared by the threshold and usage alert notifications. Stateless.
namespace AlertCopy {
// A window label as a body names it: "5-hour limit" becomes "5-hour", so "limit" stands
// once; any label is lowercased.
QString windowWord(const QString &label);
// The short time of day of a reset, no date, in the calendar's time zone and locale (the
// user's own locale when the calendar names none).
QString timeOfDay(const QDateTime &date, const Calendar &calendar);
// "Claude limit reached".
QString limitReachedTitle(const QString &providerName, const Locale &locale);
// "Its 5-hour limit is spent — resets 14:05", or without the time when none is known.
QString limitReachedBody(const QString &label, const std::optional<QDateTime> &resetsAt, const Locale &locale,
                         const Calendar &calendar);
// "<provider id>.<what>.<whole seconds since 1970>".
QString identifier(const QString &providerID, const QString &what, const QDateTime &now);
}
