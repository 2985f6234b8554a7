#pragma once

#include "Model/UsageBand.h"
#include "Model/UsageMoneyBreakdown.h"
#include "Platform/Locale.h"

#include <QDateTime>
#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// One allowance of a provider.
struct LimitWindow
{
    QString id;
    std::optional<QString> group;
    QString label;
    std::optional<double> usedFraction; // 0 nothing used, 1 all of it
    std::optional<qint64> remaining;
    std::optional<qint64> used;
    std::optional<QString> detail; // shown in place of the one-line summary
    std::optional<UsageMoneyBreakdown> money;
    std::optional<QString> usedText;
    std::optional<QDateTime> resetsAt;
    std::optional<double> duration; // seconds
    std::optional<UsageBand> bandOverride;
    bool prefersUsedText = false;

    bool operator==(const LimitWindow &) const = default;

    // A five-hour window is within a minute of 18,000 s.
    bool lastsFiveHours() const;

    // "9999", "12k", "2.5M".
    static QString compact(qint64 count);
    // The window's one-line text: "42% Used · 58% left", "12k left", "No reading"…
    QString summary(const Locale &locale) const;
};

// The archive's form: keys named after the fields; optional fields left out when absent;
// dates as seconds since 2001-01-01 00:00:00 UTC; "prefersUsedText" only when true.
// Reading throws nlohmann::json::exception (or std::invalid_argument) when "id" or "label"
// is missing, a value has the wrong type, or "bandOverride" names no band.
void to_json(nlohmann::json &out, const LimitWindow &window);
void from_json(const nlohmann::json &in, LimitWindow &window);
