#pragma once

#include "Model/LimitWindow.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Reads MiniMax's "remains" answer (the same from the API host with a key, from the
// console's address with a cookie and from the signed-in console page): the plan's name and
// the five-hour "session" and "weekly" windows of the first text-model lane that has them.
// Pure functions; any thread.
namespace MiniMaxUsage {

struct Reading
{
    std::optional<QString> plan; // trimmed; absent when the answer names none
    QList<LimitWindow> windows;  // "session", then "weekly"; never empty

    bool operator==(const Reading &) const = default;
};

// Throws UsageProviderError: badResponse(0) for bytes that are not a JSON object; needsAuth
// when the service status refuses the credential (401, 403, 1004, or a message about a
// cookie, a login or no authorisation); badResponse(status) for any other service status but
// 0 and 200; nothingMetered when no lane gives a window. `now` judges reset times and is the
// base of relative ones.
Reading parse(const QByteArray &data, const QDateTime &now);

// The service's own status code of an answer: the top level's "status_code", else its
// "code", else those of "base_resp" (or of "data"'s "base_resp"). Numbers drop their
// fraction (true is 1); texts must be whole decimal numbers. Absent when the bytes are no
// JSON object or carry none.
std::optional<qint64> envelopeStatus(const QByteArray &data);

// Whether a lane's model name is a text model's (an absent or blank name counts as one).
bool isTextLane(const std::optional<QString> &name);

// A window's units from its used share and a boost in per mille: boost / 10 units (at least
// one), used rounded half away from zero; absent without a boost of at least 1.
std::optional<std::pair<qint64, qint64>> scaledCounts(double usedFraction, std::optional<qint64> boostPermill);

}
