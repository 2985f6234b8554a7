/*
 * Reads, writes and interprets an account's reset credits. The list is kept as raw JSON and
 * checked only for being an array, so entries of an unfamiliar shape survive a round trip.
 * creditList decodes it afresh on each call, and nextExpiry works from that result.
 */
#include "Model/CodexResetCredits.h"

#include "Model/ReferenceDate.h"
#include "Platform/JsonRead.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

void to_json(json &out, const CodexResetCredits &resetCredits)
{
    out = json::object();
    out["availableCount"] = resetCredits.availableCount;
    out["credits"] = resetCredits.credits.value();
}

void from_json(const json &in, CodexResetCredits &resetCredits)
{
    if (!in.is_object())
        throw std::invalid_argument("reset credits are not an object");
    const qint64 availableCount = JsonRead::requiredWholeNumber(in, "availableCount");
    const json &credits = in.at("credits");
    if (!credits.is_array())
        throw std::invalid_argument("credits is not an array");
    // Assigned only after both members have passed their checks, so a throw leaves the target as
    // it was.
    resetCredits = CodexResetCredits{availableCount, credits};
}

QList<CodexResetCredits::Credit> CodexResetCredits::creditList() const
{
    QList<Credit> out;
    const nlohmann::json &list = credits.value();
    if (!list.is_array())
        return out;
    for (const nlohmann::json &entry : list) {
        if (!entry.is_object())
            continue;
        Credit credit{JsonRead::text(entry, "id").value_or(QString()), JsonRead::text(entry, "status").value_or(QString()),
                      std::nullopt};
        const std::optional<double> expires = JsonRead::number(entry, "expiresAt");
        // Dates far outside any calendar are treated as missing.
        if (expires && std::abs(*expires) < 1.0e11)
            credit.expiresAt = ReferenceDate::date(*expires);
        // An entry without a usable date is still listed; nextExpiry passes over it.
        out.append(credit);
    }
    return out;
}

// Compares the dates with each other, not with the current time, so an expiry already past can be
// returned.
std::optional<QDateTime> CodexResetCredits::nextExpiry() const
{
    std::optional<QDateTime> earliest;
    for (const Credit &credit : creditList())
        if (credit.status == u"available" && credit.expiresAt && (!earliest || *credit.expiresAt < *earliest))
            earliest = credit.expiresAt;
    return earliest;
}
