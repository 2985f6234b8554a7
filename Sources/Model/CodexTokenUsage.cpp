#include "Model/CodexTokenUsage.h"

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
std::optional<qint64> integer(const json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    if (found->is_number_integer())
        return found->get<qint64>();
    if (found->is_number_float()) {
        const double value = found->get<double>();
        if (std::isfinite(value) && std::abs(value) < 9.0e18)
            return qint64(value);
    }
    return std::nullopt;
}

std::optional<double> number(const json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number())
        return std::nullopt;
    const double value = found->get<double>();
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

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
    return Summary{integer(s, "lifetimeTokens"), integer(s, "peakDailyTokens"), number(s, "longestRunningTurnSeconds"),
                   integer(s, "currentStreakDays"), integer(s, "longestStreakDays")};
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
        const auto day = entry.find("startDate");
        if (day == entry.end() || !day->is_string())
            continue;
        out.append({QString::fromStdString(day->get<std::string>()), integer(entry, "tokens").value_or(0)});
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
    for (int back = 29; back >= 0; --back) {
        const QString key = today.addDays(-back).toString(QStringLiteral("yyyy-MM-dd"));
        out.append({key, byDay.value(key, 0)});
    }
    return out;
}

qint64 CodexTokenUsage::usageInLast30Days(const QDateTime &now, const Calendar &calendar) const
{
    qint64 sum = 0;
    for (const DailyBucket &bucket : last30Days(now, calendar))
        sum += bucket.tokens;
    return sum;
}

std::optional<qint64> CodexTokenUsage::usageToday(const QDateTime &now, const Calendar &calendar) const
{
    const QString key = dayKey(now, calendar);
    for (const DailyBucket &bucket : buckets())
        if (bucket.startDate == key)
            return bucket.tokens;
    return std::nullopt;
}
