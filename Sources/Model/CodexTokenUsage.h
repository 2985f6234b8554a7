#pragma once

#include "Model/PassthroughJson.h"

#include <nlohmann/json_fwd.hpp>

// Token statistics of a Codex account. Kept as the provider read them: nothing here looks
// inside, and the archive stores them unchanged.
struct CodexTokenUsage
{
    PassthroughJson summary; // null when there is none
    PassthroughJson dailyUsageBuckets = PassthroughJson::emptyArray();

    bool operator==(const CodexTokenUsage &) const = default;
};

// {"summary", "dailyUsageBuckets"}, both keys always written and both required when reading
// (other keys are ignored): "summary" an object or null, "dailyUsageBuckets" an array.
// Reading throws nlohmann::json::exception or std::invalid_argument otherwise.
void to_json(nlohmann::json &out, const CodexTokenUsage &usage);
void from_json(const nlohmann::json &in, CodexTokenUsage &usage);
