#pragma once

#include "Model/PassthroughJson.h"

#include <QtGlobal>
#include <nlohmann/json_fwd.hpp>

// The rate-limit reset credits a Codex account still holds.
struct CodexResetCredits
{
    qint64 availableCount = 0;                          // unused resets, as the service reports them
    PassthroughJson credits = PassthroughJson::emptyArray(); // passed through unchanged

    bool operator==(const CodexResetCredits &) const = default;
};

// {"availableCount", "credits"}, both required when reading (other keys are ignored):
// "availableCount" a whole number, "credits" an array. Reading throws
// nlohmann::json::exception or std::invalid_argument otherwise.
void to_json(nlohmann::json &out, const CodexResetCredits &resetCredits);
void from_json(const nlohmann::json &in, CodexResetCredits &resetCredits);
