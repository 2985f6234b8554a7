/*
 * Turns the time left until a reset into display text, either a sentence (text) or a compact
 * counter (countdown). Both start from secondsBetween, which yields NaN for a missing date, and
 * both treat NaN like a reset that has passed. They then differ: text rounds to the nearest
 * minute, while countdown truncates. In the automatic format text also uses formatter and
 * daysApart to write a calendar date.
 */
#include "Model/ResetCopy.h"

#include "L10n.h"

#include <cmath>

namespace {
// Seconds from a to b; NaN when either date is missing.
double secondsBetween(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid() || !b.isValid())
        return std::nan("");
    return double(a.msecsTo(b)) / 1000.0;
}
}

QString title(ResetTimeFormat format)
{
    return L10n::t(enumCase(format).title, L10n::locale());
}

QString explanation(ResetTimeFormat format)
{
    return L10n::t(enumCase(format).explanation, L10n::locale());
}

namespace ResetCopy {

QString text(const QDateTime &reset, const QDateTime &now, const Calendar &calendar, ResetTimeFormat format,
             const Locale &locale)
{
    const double d = secondsBetween(now, reset);
    // Negated so that NaN, which fails every comparison, is caught here along with zero and
    // negative times.
    if (!(d > 0))
        return L10n::t("Resetting…", locale);

    const auto m = qint64(std::round(d / 60.0)); // halves away from zero
    // A reset under 30 seconds away rounds to 0 minutes and is shown as 1.
    const qint64 n = std::max<qint64>(m, 1);

    if (format == ResetTimeFormat::automatic) {
        // The test uses rounded minutes: 59.5 minutes becomes 60 and already gets the date form.
        if (m < 60)
            return L10n::t("Resets in %1 min", locale, {n});
        DateFormatter dateFormatter = formatter(calendar);
        dateFormatter.setLocale(locale);
        // Under seven calendar days a weekday is unambiguous; from the seventh day on it would
        // repeat today's name, so month and day are used.
        dateFormatter.setLocalizedDateFormatFromTemplate(daysApart(now, reset, calendar) < 7 ? QStringLiteral("E j:mm")
                                                                                            : QStringLiteral("MMM d"));
        return L10n::t("Resets %1", locale, {dateFormatter.string(reset)});
    }

    // Leftover minutes are dropped: 4520 minutes give 4520 / 1440 = 3 days and 75 % 24 = 3 hours,
    // "3 Days 3h".
    if (m >= 2880)
        return L10n::t("Resets in %1 Days %2h", locale, {n / 1440, (n / 60) % 24});
    if (m >= 1440)
        return L10n::t("Resets in %1 Day %2h", locale, {1, (n / 60) % 24});
    if (m >= 60)
        return L10n::t("Resets in %1h %2m", locale, {n / 60, n % 60});
    return L10n::t("Resets in %1 min", locale, {n});
}

std::optional<QString> countdown(const QDateTime &reset, const QDateTime &now, const Locale &locale)
{
    const double d = secondsBetween(now, reset);
    if (!(d > 0))
        return std::nullopt;
    const auto t = qint64(d / 60.0); // truncated, not rounded
    if (t < 1)
        return L10n::t("<1m", locale);
    // Minutes are padded to two digits after an hour: 125 gives "2h 05m".
    if (t >= 60)
        return L10n::t("%1h %2m", locale, {t / 60, QStringLiteral("%1").arg(t % 60, 2, 10, QLatin1Char('0'))});
    return L10n::t("%1m", locale, {t});
}

DateFormatter formatter(const Calendar &calendar)
{
    return DateFormatter(calendar.timeZone, calendar.locale.value_or(L10n::locale()));
}

int daysApart(const QDateTime &from, const QDateTime &to, const Calendar &calendar)
{
    const QDateTime start = calendar.startOfDay(from);
    const QDateTime end = calendar.startOfDay(to);
    if (!start.isValid() || !end.isValid())
        return 0;
    // Counts calendar dates, not 24-hour spans: 23:00 to 01:00 the next day is 1.
    return int(start.date().daysTo(end.date()));
}
}
