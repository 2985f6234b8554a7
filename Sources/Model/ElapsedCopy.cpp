/*
 * Rounds the span between two instants to whole minutes and words it in the given locale.
 */
#include "Model/ElapsedCopy.h"

#include "L10n.h"

#include <cmath>

namespace ElapsedCopy {

QString text(const QDateTime &since, const QDateTime &now, const Locale &locale)
{
    const double e = since.isValid() && now.isValid() ? double(since.msecsTo(now)) / 1000.0 : std::nan("");
    // Negated so that NaN, which stands for an invalid date, also gives "just now", as does a
    // since later than now.
    if (!(e >= 45))
        return L10n::t("just now", locale);
    const auto m = qint64(std::round(e / 60.0));
    // 5,370 s round to 90 minutes, worded as 1 hr 30 min.
    if (m >= 60 && m % 60 != 0)
        return L10n::t("%1 hr %2 min", locale, {m / 60, m % 60});
    if (m >= 60)
        return L10n::t("%1 hr", locale, {m / 60});
    return L10n::t("%1 min", locale, {std::max<qint64>(m, 1)});
}

QString ago(const QDateTime &since, const QDateTime &now, const Locale &locale)
{
    const QString elapsed = text(since, now, locale);
    if (elapsed == L10n::t("just now", locale))
        return elapsed;
    return L10n::t("%1 ago", locale, {elapsed});
}
}
