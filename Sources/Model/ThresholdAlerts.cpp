/*
 * Builds a desktop notification from a threshold alert and posts it through the given center. The
 * alert's threshold selects the wording, and deliver supplies the application locale and the
 * current calendar.
 */
#include "Model/ThresholdAlerts.h"

#include "L10n.h"
#include "Model/AlertCopy.h"

namespace ThresholdAlerts {

UserNotification notification(const ThresholdAlert &alert, const QDateTime &now, const Locale &locale,
                              const Calendar &calendar)
{
    UserNotification note;
    note.identifier = AlertCopy::identifier(alert.providerID, QString::number(alert.threshold), now);
    note.threadIdentifier = alert.providerID;
    // Tests the threshold, not the percentage: a jump from 50 % straight to 100 % also raises an
    // 80 alert, whose usedPercent is already 100.
    if (alert.threshold < 100) {
        note.title = L10n::t("%1 is at %2%", locale, {alert.providerName, alert.usedPercent});
        note.body = L10n::t("%1% of its %2 limit used.", locale,
                            {alert.usedPercent, AlertCopy::windowWord(alert.windowLabel)});
    } else {
        note.title = AlertCopy::limitReachedTitle(alert.providerName, locale);
        note.body = AlertCopy::limitReachedBody(alert.windowLabel, alert.resetsAt, locale, calendar);
    }
    return note;
}

void deliver(const ThresholdAlert &alert, UserNotifying &center, const QDateTime &now)
{
    center.post(notification(alert, now, L10n::locale(), Calendar::current()));
}
}
