#pragma once

#include "Model/UsageAlertEvent.h"
#include "Platform/UserNotifying.h"
#include "Platform/DateFormatter.h"
#include "Platform/Locale.h"

#include <QDateTime>

// Reset and limit-reached events as desktop notifications, for when no notch showed their
// card. Stateless.
namespace UsageAlertNotifications {
// Texts in `locale`; the reset time of day as AlertCopy::timeOfDay gives it.
UserNotification notification(const UsageAlertEvent &event, const QDateTime &now, const Locale &locale,
                              const Calendar &calendar);
// Posts the event at once in the application language. Main thread.
void deliver(const UsageAlertEvent &event, UserNotifying &center, const QDateTime &now);
}
