/*
 * Turns counts, durations, amounts and dates into short text. Scaled counts and money get their
 * digits from fixed, which consults no locale, while duration works in whole minutes and needs no
 * decimals. Only date goes through a formatter set to the application's locale.
 */
#include "Features/UsageFormat.h"

#include "L10n.h"
#include "Model/ResetCopy.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace UsageFormat {

static const QString missing = QStringLiteral("\u2014");

QString tokens(std::optional<qint64> count)
{
    if (!count)
        return missing;
    const qint64 n = *count;
    // The largest unit is tried first. 12'345'678 gives "12.3M"; 2'500 gives "2K", as fixed rounds
    // the exact tie 2.5 to even.
    if (n >= 1'000'000'000)
        return fixed(double(n) / 1e9, 2) + u'B';
    if (n >= 1'000'000)
        return fixed(double(n) / 1e6, 1) + u'M';
    if (n >= 1'000)
        return fixed(double(n) / 1e3, 0) + u'K';
    return QString::number(n);
}

QString duration(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds) || !(*seconds > 0))
        return missing;
    // Halves away from zero; capped far beyond any real turn so the count stays an integer.
    const double rounded = std::min(std::round(*seconds / 60), 1.0e15);
    // Anything that rounds to 0 or 1 shows as one minute. 3690 seconds are 61.5 minutes, rounded
    // to 62 and written "1h 2m".
    const qint64 minutes = rounded < 2 ? 1 : qint64(rounded);
    if (minutes < 60)
        return QString::number(minutes) + u'm';
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    if (rest == 0)
        return QString::number(hours) + u'h';
    return QString::number(hours) + QStringLiteral("h ") + QString::number(rest) + u'm';
}

QString money(double amount, const QString &currency)
{
    // Upper case serves the comparison only; the fallback prefix keeps the spelling it was given.
    // A minus sign follows the prefix, as in "$-3.50".
    const QString code = currency.toUpper();
    QString prefix;
    if (code == u"CNY" || code == u"RMB" || code == u"JPY")
        prefix = QStringLiteral("¥");
    else if (code == u"USD")
        prefix = QStringLiteral("$");
    else if (code == u"EUR")
        prefix = QStringLiteral("€");
    else
        prefix = currency + u' ';
    return prefix + fixed(amount, 2);
}

QString fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // The largest double has 309 digits before the point, so this leaves ample room for the few
    // decimals used here. A request too long for it fails in to_chars and takes the fallback
    // below.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QString::number(value, 'f', decimals);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString date(const QDateTime &date, const Calendar &calendar, const char *dateTemplate)
{
    DateFormatter formatter = ResetCopy::formatter(calendar);
    formatter.setLocale(L10n::locale());
    formatter.setLocalizedDateFormatFromTemplate(QString::fromLatin1(dateTemplate));
    return formatter.string(date);
}

}
