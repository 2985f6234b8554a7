#include "Model/CodexResetCredits.h"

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
