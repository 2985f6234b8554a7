#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>

// Spend and balance of one allowance.
struct UsageMoneyBreakdown
{
    QString currency;
    double spent = 0;
    double remaining = 0;

    bool operator==(const UsageMoneyBreakdown &) const = default;
};

// {"currency", "spent", "remaining"}, all three required.
void to_json(nlohmann::json &out, const UsageMoneyBreakdown &money);
void from_json(const nlohmann::json &in, UsageMoneyBreakdown &money);
