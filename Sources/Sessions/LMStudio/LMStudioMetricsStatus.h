#pragma once

#include <QDateTime>
#include <QString>

class LMStudioMetrics;

// The live figures under the LM Studio settings row, as texts: the link's status (in the
// warning colour while the last poll failed) and the history line with today's tokens.
struct LMStudioMetricsStatus
{
    QString status;
    bool warns = false;
    QString history;

    bool operator==(const LMStudioMetricsStatus &) const = default;

    static LMStudioMetricsStatus of(const LMStudioMetrics &metrics, const QDateTime &now);
};
