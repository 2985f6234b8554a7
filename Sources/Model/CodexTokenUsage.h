#pragma once

#include "Model/PassthroughJson.h"

#include "Platform/DateFormatter.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// Token statistics of a Codex account. Kept as the provider read them: nothing here looks
// inside, and the archive stores them unchanged.
struct CodexTokenUsage
{
    PassthroughJson summary; // null when there is none
    PassthroughJson dailyUsageBuckets = PassthroughJson::emptyArray();

    bool operator==(const CodexTokenUsage &) const = default;

    // The lifetime and streak figures; a member that is absent or not a number is absent.
    struct Summary
    {
        std::optional<qint64> lifetimeTokens;
        std::optional<qint64> peakDailyTokens;
        std::optional<double> longestRunningTurnSeconds;
        std::optional<qint64> currentStreakDays;
        std::optional<qint64> longestStreakDays;

        bool operator==(const Summary &) const = default;
    };

    // One local day's tokens; the day key is "yyyy-MM-dd".
    struct DailyBucket
    {
        QString startDate;
        qint64 tokens = 0;

        bool operator==(const DailyBucket &) const = default;
    };

    // Absent when the stored summary is not an object.
    std::optional<Summary> summaryFigures() const;
    // The stored buckets in their order; entries without a text day key are skipped, a
    // missing or unreadable token count reads 0.
    QList<DailyBucket> buckets() const;
    // Exactly 30 buckets, oldest first, ending with the day of `now` in the calendar; a day
    // takes the last stored bucket of its key, else 0.
    QList<DailyBucket> last30Days(const QDateTime &now, const Calendar &calendar) const;
    qint64 usageInLast30Days(const QDateTime &now, const Calendar &calendar) const;
    // The first stored bucket of today's key; absent when there is none.
    std::optional<qint64> usageToday(const QDateTime &now, const Calendar &calendar) const;
};

// {"summary", "dailyUsageBuckets"}, both keys always written and both required when reading
// (other keys are ignored): "summary" an object or null, "dailyUsageBuckets" an array.
// Reading throws nlohmann::json::exception or std::invalid_argument otherwise.
void to_json(nlohmann::json &out, const CodexTokenUsage &usage);
void from_json(const nlohmann::json &in, CodexTokenUsage &usage);
