/*
 * Builds a desktop notification from a usage event and posts it through the given center. The
 * event kind selects the text and also goes into the identifier, while the provider id serves as
 * the thread. deliver supplies the application locale and the current calendar.
 */
#include "Model/UsageAlertNotifications.h"

#include "L10n.h"
#include "Model/AlertCopy.h"

namespace UsageAlertNotifications {

UserNotification notification(const UsageAlertEvent &event, const QDateTime &now, const Locale &locale,
                              const Calendar &calendar)
{
    UserNotification note;
    note.identifier = AlertCopy::identifier(event.providerID, toRaw(event.kind), now);
    note.threadIdentifier = event.providerID;
    switch (event.kind) {
    case UsageAlertKind::reset:
        note.title = L10n::t("%1 has reset", locale, {event.providerName});
        note.body = L10n::t("Its %1 limit is available again.", locale, {AlertCopy::windowWord(event.windowLabel)});
        break;
    // Both limits share one wording; the window label passed to the body is what tells them apart.
    case UsageAlertKind::sessionLimitReached:
    case UsageAlertKind::weeklyLimitReached:
        note.title = AlertCopy::limitReachedTitle(event.providerName, locale);
        note.body = AlertCopy::limitReachedBody(event.windowLabel, event.resetsAt, locale, calendar);
        break;
    }
    return note;
}

void deliver(const UsageAlertEvent &event, UserNotifying &center, const QDateTime &now)
{
    center.post(notification(event, now, L10n::locale(), Calendar::current()));
}
}
