/*
 * Builds the title, body and identifier of a limit alert; the body takes its window word and reset
 * time from the two helpers above it.
 */
#include "Model/AlertCopy.h"

#include "L10n.h"

namespace AlertCopy {

QString windowWord(const QString &label)
{
    // "Weekly limit" becomes "weekly", as the body's text already says "limit". The match is
    // case-sensitive.
    const QString ending = QStringLiteral(" limit");
    QString word = label.endsWith(ending) ? label.chopped(ending.size()) : label;
    return word.toLower();
}

QString timeOfDay(const QDateTime &date, const Calendar &calendar)
{
    // A calendar without a locale falls back to the current one.
    DateFormatter formatter(calendar.timeZone, calendar.locale.value_or(Locale::current()));
    formatter.setLocalizedDateFormatFromTemplate(QStringLiteral("j:mm"));
    return formatter.string(date);
}

QString limitReachedTitle(const QString &providerName, const Locale &locale)
{
    return L10n::t("%1 limit reached", locale, {providerName});
}

QString limitReachedBody(const QString &label, const std::optional<QDateTime> &resetsAt, const Locale &locale,
                         const Calendar &calendar)
{
    if (resetsAt)
        return L10n::t("Its %1 limit is spent — resets %2", locale, {windowWord(label), timeOfDay(*resetsAt, calendar)});
    return L10n::t("Its %1 limit is spent.", locale, {windowWord(label)});
}

QString identifier(const QString &providerID, const QString &what, const QDateTime &now)
{
    // Calls for the same provider and subject within one second give the same identifier.
    return providerID + u'.' + what + u'.' + QString::number(now.toMSecsSinceEpoch() / 1000); // truncated
}
}
