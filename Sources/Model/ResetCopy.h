#pragma once

#include "Platform/DateFormatter.h"
#include "Platform/Locale.h"
#include "Platform/RawEnum.h"

#include <QDateTime>
#include <QString>
#include <optional>

// How a reset time is written.
enum class ResetTimeFormat { automatic, remaining };

template <>
struct EnumTable<ResetTimeFormat>
{
    static constexpr EnumCase<ResetTimeFormat> cases[] = {
        {ResetTimeFormat::automatic, "automatic", L10N_NOOP("Reset date"),
         L10N_NOOP("Minutes under an hour; otherwise the reset date and time.")},
        {ResetTimeFormat::remaining, "remaining", L10N_NOOP("Time remaining"),
         L10N_NOOP("Time until usage resets, such as 3 Days 3h or 3h 20m.")},
    };
};

QString title(ResetTimeFormat format);
QString explanation(ResetTimeFormat format);

// The wording of reset times and countdowns. Stateless; callable from any thread.
namespace ResetCopy {
// "Resets in 3h 20m", "Resets Thu 14:05", "Resetting…".
QString text(const QDateTime &reset, const QDateTime &now, const Calendar &calendar, ResetTimeFormat format,
             const Locale &locale);
// "2h 05m", "12m", "<1m"; absent when the reset is not in the future.
std::optional<QString> countdown(const QDateTime &reset, const QDateTime &now, const Locale &locale);
// A formatter in the calendar's time zone, with its locale or else the application locale.
DateFormatter formatter(const Calendar &calendar);
// Whole days between the starts of the two dates' days in that calendar.
int daysApart(const QDateTime &from, const QDateTime &to, const Calendar &calendar);
}
