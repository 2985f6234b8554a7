/*
 * Stores token statistics as raw JSON and derives figures from them on demand. Reading checks just
 * the outer shapes; the accessors decode the contents leniently, so an odd entry costs that entry
 * and not the record. The daily figures all start from buckets() and match days by their
 * "yyyy-MM-dd" text, with today taken in the calendar's time zone.
 */
#include "Model/CodexTokenUsage.h"

#include "Platform/JsonRead.h"

#include <QHash>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

void to_json(json &out, const CodexTokenUsage &usage)
{
    out = json::object();
    out["summary"] = usage.summary.value();
    out["dailyUsageBuckets"] = usage.dailyUsageBuckets.value();
}

void from_json(const json &in, CodexTokenUsage &usage)
{
    if (!in.is_object())
        throw std::invalid_argument("token usage is not an object");
    const json &summary = in.at("summary");
    if (!summary.is_object() && !summary.is_null())
        throw std::invalid_argument("summary is neither an object nor null");
    const json &buckets = in.at("dailyUsageBuckets");
    if (!buckets.is_array())
        throw std::invalid_argument("dailyUsageBuckets is not an array");
    usage = CodexTokenUsage{summary, buckets};
}

namespace {
// A count; a figure sent with a fraction counts without it.
std::optional<qint64> count(const json &object, const char *key)
{
    // The whole-number reading comes first because a double is exact only up to 2^53.
    if (const std::optional<qint64> whole = JsonRead::integer(object, key))
        return whole;
    const std::optional<double> number = JsonRead::number(object, key);
    // The bound lies below 2^63, about 9.22e18, so the cast cannot overflow; it cuts toward zero,
    // so 12.9 counts as 12. NaN fails the comparison.
    if (number && std::abs(*number) < 9.0e18)
        return qint64(*number);
    return std::nullopt;
}

// The zone is applied before the date is taken: 23:30 UTC is already the next day at UTC+2.
QString dayKey(const QDateTime &date, const Calendar &calendar)
{
    return date.toTimeZone(calendar.timeZone).date().toString(QStringLiteral("yyyy-MM-dd"));
}
}

std::optional<CodexTokenUsage::Summary> CodexTokenUsage::summaryFigures() const
{
    const json &s = summary.value();
    if (!s.is_object())
        return std::nullopt;
    return Summary{count(s, "lifetimeTokens"), count(s, "peakDailyTokens"),
                   JsonRead::number(s, "longestRunningTurnSeconds"), count(s, "currentStreakDays"),
                   count(s, "longestStreakDays")};
}

QList<CodexTokenUsage::DailyBucket> CodexTokenUsage::buckets() const
{
    QList<DailyBucket> out;
    const json &list = dailyUsageBuckets.value();
    if (!list.is_array())
        return out;
    for (const json &entry : list) {
        if (!entry.is_object())
            continue;
        const std::optional<QString> day = JsonRead::text(entry, "startDate");
        if (!day)
            continue;
        out.append({*day, count(entry, "tokens").value_or(0)});
    }
    return out;
}

QList<CodexTokenUsage::DailyBucket> CodexTokenUsage::last30Days(const QDateTime &now, const Calendar &calendar) const
{
    QHash<QString, qint64> byDay;
    for (const DailyBucket &bucket : buckets())
        byDay.insert(bucket.startDate, bucket.tokens); // the last of a key wins
    const QDate today = now.toTimeZone(calendar.timeZone).date();
    QList<DailyBucket> out;
    // Counting from 29 down to 0 gives 30 days with today last. Stepping calendar dates keeps
    // daylight-saving changes from skipping or repeating a day.
    for (int back = 29; back >= 0; --back) {
        const QString key = today.addDays(-back).toString(QStringLiteral("yyyy-MM-dd"));
        out.append({key, byDay.value(key, 0)});
    }
    return out;
}

// Days without a bucket add 0, and a repeated day counts once, by its last bucket.
qint64 CodexTokenUsage::usageInLast30Days(const QDateTime &now, const Calendar &calendar) const
{
    qint64 sum = 0;
    for (const DailyBucket &bucket : last30Days(now, calendar))
        sum += bucket.tokens;
    return sum;
}

// Absent differs from 0 here: a stored bucket with no readable count gives 0.
std::optional<qint64> CodexTokenUsage::usageToday(const QDateTime &now, const Calendar &calendar) const
{
    const QString key = dayKey(now, calendar);
    for (const DailyBucket &bucket : buckets())
        if (bucket.startDate == key)
            return bucket.tokens;
    return std::nullopt;
}
