#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <nlohmann/json_fwd.hpp>

// One day of one key's use of one model.
struct UsageDetailDay
{
    QDateTime date;
    qint64 cacheHitTokens = 0; // input served from the prompt cache
    qint64 cacheMissTokens = 0;
    qint64 outputTokens = 0;
    qint64 requests = 0;
    double cost = 0; // in the detail's currency

    bool operator==(const UsageDetailDay &) const = default;
};

// One API key's use of one model, day by day.
struct UsageDetailGroup
{
    QString apiKeyID;
    QString apiKeyLabel;
    QString model;
    QList<UsageDetailDay> days;

    bool operator==(const UsageDetailGroup &) const = default;

    // apiKeyID + "|" + model
    QString id() const;
};

// A provider's metered use over a period, per API key, model and day.
struct ProviderUsageDetail
{
    QDateTime start;
    QDateTime end;
    qint64 timeZoneSeconds = 0; // the offset from UTC in which the provider counts its days
    QString currency;           // of every cost below
    QList<UsageDetailGroup> groups;

    bool operator==(const ProviderUsageDetail &) const = default;

    // The groups that carry usage (a token sum, else a cost sum, else a request sum above
    // zero; never a group without days), in their order.
    QList<UsageDetailGroup> visibleGroups() const;
    // The totals run over every group, also those without usage.
    double totalCost() const;
    qint64 totalTokens() const;
    qint64 totalRequests() const;
    // Distinct key ids among the visible groups.
    qint64 visibleAPIKeyCount() const;
    bool hasUsage() const;
};

// Objects keyed by the field names; dates as seconds since 2001-01-01 00:00:00 UTC. Reading
// needs every key (others are ignored) and throws nlohmann::json::exception or
// std::invalid_argument on a missing key, a wrong type, a fraction in an integer field or a
// date out of range. Writing throws std::invalid_argument for an invalid date or a cost that
// is not finite, which JSON cannot hold, so a caller keeps what it stored before.
void to_json(nlohmann::json &out, const UsageDetailDay &day);
void from_json(const nlohmann::json &in, UsageDetailDay &day);
void to_json(nlohmann::json &out, const UsageDetailGroup &group);
void from_json(const nlohmann::json &in, UsageDetailGroup &group);
void to_json(nlohmann::json &out, const ProviderUsageDetail &detail);
void from_json(const nlohmann::json &in, ProviderUsageDetail &detail);
