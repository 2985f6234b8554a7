#pragma once

#include "Model/ThresholdAlert.h"
#include "Platform/UserNotifying.h"
#include "Platform/DateFormatter.h"
#include "Platform/Locale.h"

#include <QDateTime>

// Threshold alerts as desktop notifications. Stateless.
namespace ThresholdAlerts {
// Texts in `locale`; the reset time of day as AlertCopy::timeOfDay gives it.
UserNotification notification(const ThresholdAlert &alert, const QDateTime &now, const Locale &locale,
                              const Calendar &calendar);
// Posts the alert at once in the application language. Main thread.
void deliver(const ThresholdAlert &alert, UserNotifying &center, const QDateTime &now);
}
