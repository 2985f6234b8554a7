#include "Model/CodexResetCredits.h"

#include "Model/ReferenceDate.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

namespace {
qint64 wholeNumber(const json &value)
{
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return qint64(u);
    } else if (value.is_number_integer()) {
        return value.get<qint64>();
    } else if (value.is_number_float()) {
        // "2.0" is still a whole number.
        const double d = value.get<double>();
        if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return qint64(d);
    }
    throw std::invalid_argument("availableCount is not a 64-bit integer");
}
}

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
    const qint64 availableCount = wholeNumber(in.at("availableCount"));
    const json &credits = in.at("credits");
    if (!credits.is_array())
        throw std::invalid_argument("credits is not an array");
    resetCredits = CodexResetCredits{availableCount, credits};
}

QList<CodexResetCredits::Credit> CodexResetCredits::creditList() const
{
    QList<Credit> out;
    const nlohmann::json &list = credits.value();
    if (!list.is_array())
        return out;
    const auto text = [](const nlohmann::json &object, const char *key) {
        const auto found = object.find(key);
        return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                           : QString();
    };
    for (const nlohmann::json &entry : list) {
        if (!entry.is_object())
            continue;
        Credit credit{text(entry, "id"), text(entry, "status"), std::nullopt};
        const auto expires = entry.find("expiresAt");
        // Dates far outside any calendar are treated as missing.
        if (expires != entry.end() && expires->is_number() && std::isfinite(expires->get<double>()) &&
            std::abs(expires->get<double>()) < 1.0e11)
            credit.expiresAt = ReferenceDate::date(expires->get<double>());
        out.append(credit);
    }
    return out;
}

std::optional<QDateTime> CodexResetCredits::nextExpiry() const
{
    std::optional<QDateTime> earliest;
    for (const Credit &credit : creditList())
        if (credit.status == u"available" && credit.expiresAt && (!earliest || *credit.expiresAt < *earliest))
            earliest = credit.expiresAt;
    return earliest;
}
