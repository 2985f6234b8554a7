/*
 * Sums a provider's metered use and converts it to and from JSON. The totals walk the groups and
 * days directly, while visibility, the key count and hasUsage share one test of whether a group
 * carries usage. Integer sums go through a saturating add, so they stop at the 64-bit limits. The
 * JSON functions nest: a detail converts its groups and a group its days, and each builds a local
 * value that it assigns last, so an exception at any depth leaves the caller's target as it was.
 */
#include "Model/ProviderUsageDetail.h"

#include "Model/ReferenceDate.h"
#include "Platform/JsonRead.h"

#include <QSet>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

using nlohmann::json;

namespace {
// Archived figures come from disk; a sum that overflows stops at the limit instead of
// wrapping (or trapping).
qint64 add(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // Two integers can only overflow when their signs agree, so the sign of b alone tells which
    // limit was passed: the maximum plus 1 stays at the maximum.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

qint64 tokens(const UsageDetailDay &day)
{
    return add(add(day.cacheHitTokens, day.cacheMissTokens), day.outputTokens);
}

bool carriesUsage(const UsageDetailGroup &group)
{
    qint64 tokenSum = 0;
    double costSum = 0;
    qint64 requestSum = 0;
    for (const UsageDetailDay &day : group.days) {
        tokenSum = add(tokenSum, tokens(day));
        costSum += day.cost;
        requestSum = add(requestSum, day.requests);
    }
    // One positive sum is enough, so a group with cost but no tokens counts. A group without days
    // leaves all three at zero and does not.
    return tokenSum > 0 || costSum > 0 || requestSum > 0;
}

const json &required(const json &object, const char *key)
{
    // The result refers into object, so it is valid only as long as that json lives and stays
    // unchanged.
    return object.at(key); // throws out_of_range when missing
}

QDateTime date(const json &object, const char *key)
{
    const double seconds = JsonRead::requiredNumber(object, key);
    // Finite already; this keeps the millisecond count inside 64 bits.
    if (std::abs(seconds) > 9.0e15)
        throw std::invalid_argument(std::string(key) + " is out of range");
    QDateTime result = ReferenceDate::date(seconds);
    if (!result.isValid())
        throw std::invalid_argument(std::string(key) + " is out of range");
    return result;
}

double seconds(const QDateTime &date, const char *key)
{
    // Checked before the conversion, since an invalid date has no meaningful number of seconds to
    // store.
    if (!date.isValid())
        throw std::invalid_argument(std::string(key) + " is not a valid date");
    return ReferenceDate::seconds(date);
}

const json &array(const json &object, const char *key)
{
    const json &value = required(object, key);
    if (!value.is_array())
        throw std::invalid_argument(std::string(key) + " is not an array");
    return value;
}

void requireObject(const json &in, const char *what)
{
    if (!in.is_object())
        throw std::invalid_argument(std::string(what) + " is not an object");
}
}

QString UsageDetailGroup::id() const
{
    return apiKeyID + QLatin1Char('|') + model;
}

QList<UsageDetailGroup> ProviderUsageDetail::visibleGroups() const
{
    QList<UsageDetailGroup> visible;
    // Appending in loop order keeps the groups in their stored order; each call tests them afresh,
    // as nothing is cached.
    for (const UsageDetailGroup &group : groups)
        if (carriesUsage(group))
            visible.append(group);
    return visible;
}

double ProviderUsageDetail::totalCost() const
{
    double sum = 0;
    for (const UsageDetailGroup &group : groups)
        for (const UsageDetailDay &day : group.days)
            sum += day.cost;
    return sum;
}

qint64 ProviderUsageDetail::totalTokens() const
{
    qint64 sum = 0;
    for (const UsageDetailGroup &group : groups)
        for (const UsageDetailDay &day : group.days)
            sum = add(sum, tokens(day));
    return sum;
}

qint64 ProviderUsageDetail::totalRequests() const
{
    qint64 sum = 0;
    for (const UsageDetailGroup &group : groups)
        for (const UsageDetailDay &day : group.days)
            sum = add(sum, day.requests);
    return sum;
}

qint64 ProviderUsageDetail::visibleAPIKeyCount() const
{
    QSet<QString> keys;
    // The set folds groups that share a key: one key used with two models counts once, and a key
    // whose groups carry no usage is not counted.
    for (const UsageDetailGroup &group : groups)
        if (carriesUsage(group))
            keys.insert(group.apiKeyID);
    return keys.size();
}

bool ProviderUsageDetail::hasUsage() const
{
    for (const UsageDetailGroup &group : groups)
        if (carriesUsage(group))
            return true;
    return false;
}

void to_json(json &out, const UsageDetailDay &day)
{
    // The JSON library would write NaN or infinity as null, so the value is refused before
    // anything is built.
    if (!std::isfinite(day.cost))
        throw std::invalid_argument("cost is not a finite number");
    // Built aside and moved in last: a throw must leave `out` untouched, or a json being
    // constructed from this value leaks what was put into it.
    json result = json::object();
    result["date"] = seconds(day.date, "date");
    result["cacheHitTokens"] = day.cacheHitTokens;
    result["cacheMissTokens"] = day.cacheMissTokens;
    result["outputTokens"] = day.outputTokens;
    result["requests"] = day.requests;
    result["cost"] = day.cost;
    out = std::move(result);
}

void from_json(const json &in, UsageDetailDay &day)
{
    requireObject(in, "a day");
    // Every field is read into this local first; if the last one throws, day still holds its old
    // value instead of a mix.
    UsageDetailDay read;
    read.date = date(in, "date");
    read.cacheHitTokens = JsonRead::requiredWholeNumber(in, "cacheHitTokens");
    read.cacheMissTokens = JsonRead::requiredWholeNumber(in, "cacheMissTokens");
    read.outputTokens = JsonRead::requiredWholeNumber(in, "outputTokens");
    read.requests = JsonRead::requiredWholeNumber(in, "requests");
    read.cost = JsonRead::requiredNumber(in, "cost");
    day = read;
}

void to_json(json &out, const UsageDetailGroup &group)
{
    json days = json::array();
    // The push converts each day through its own to_json, so one invalid date or cost stops the
    // whole group from being written.
    for (const UsageDetailDay &day : group.days)
        days.push_back(day);
    json result = json::object();
    result["apiKeyID"] = group.apiKeyID.toStdString();
    result["apiKeyLabel"] = group.apiKeyLabel.toStdString();
    result["model"] = group.model.toStdString();
    result["days"] = std::move(days);
    out = std::move(result);
}

void from_json(const json &in, UsageDetailGroup &group)
{
    requireObject(in, "a group");
    UsageDetailGroup read;
    read.apiKeyID = JsonRead::requiredText(in, "apiKeyID");
    read.apiKeyLabel = JsonRead::requiredText(in, "apiKeyLabel");
    read.model = JsonRead::requiredText(in, "model");
    // The loop runs over a reference into in, without copying the array; get calls the from_json
    // for a day, and a bad day rejects the whole group.
    for (const json &day : array(in, "days"))
        read.days.append(day.get<UsageDetailDay>());
    group = read;
}

void to_json(json &out, const ProviderUsageDetail &detail)
{
    json groups = json::array();
    for (const UsageDetailGroup &group : detail.groups)
        groups.push_back(group);
    json result = json::object();
    // An invalid start or end throws here, after the groups were converted but before out is
    // touched.
    result["start"] = seconds(detail.start, "start");
    result["end"] = seconds(detail.end, "end");
    result["timeZoneSeconds"] = detail.timeZoneSeconds;
    result["currency"] = detail.currency.toStdString();
    result["groups"] = std::move(groups);
    out = std::move(result);
}

void from_json(const json &in, ProviderUsageDetail &detail)
{
    requireObject(in, "a usage detail");
    ProviderUsageDetail read;
    read.start = date(in, "start");
    read.end = date(in, "end");
    read.timeZoneSeconds = JsonRead::requiredWholeNumber(in, "timeZoneSeconds");
    read.currency = JsonRead::requiredText(in, "currency");
    for (const json &group : array(in, "groups"))
        read.groups.append(group.get<UsageDetailGroup>());
    // Reached only when both dates, the offset, the currency and every nested group have been
    // read.
    detail = read;
}
