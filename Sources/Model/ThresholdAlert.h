#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The headline window of a provider crossed 80 % or reached 100 %.
struct ThresholdAlert
{
    int threshold = 80; // 80 or 100
    QString providerID;
    QString providerName;
    QString windowLabel;
    int usedPercent = 0;
    std::optional<QDateTime> resetsAt;

    bool operator==(const ThresholdAlert &) const = default;
};
