#pragma once

#include "Model/LimitWindow.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// The OpenCode Go usage answer ("/zen/go/v1/usage"): a rolling five-hour window, a week and a
// month. Pure functions: any thread.
namespace OpenCodeUsage {
QUrl endpoint();

// The windows present in the answer, in the order rolling, weekly, monthly. Throws
// badResponse(0) when the body is not a JSON object with a "usage" object, or no window reads.
// Labels are in the application language.
QList<LimitWindow> windows(QByteArrayView json);

// 18,000 s for "rolling", 604,800 s for "weekly", and for "monthly" the length of the calendar
// month (UTC) that ends at the reset time; absent for any other id, or a month without a reset time.
std::optional<double> duration(const QString &id, const std::optional<QDateTime> &endingAt);
}
