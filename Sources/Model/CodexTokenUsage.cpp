#include "Model/CodexTokenUsage.h"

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
