#pragma once

#include "Platform/RawEnum.h"

#include <optional>

// How close a window is to its limit.
enum class UsageBand { ample, watch, critical, exhausted };

template <>
struct EnumTable<UsageBand>
{
    static constexpr EnumCase<UsageBand> cases[] = {
        {UsageBand::ample, "ample"},
        {UsageBand::watch, "watch"},
        {UsageBand::critical, "critical"},
        {UsageBand::exhausted, "exhausted"},
    };
};

// The defaults of the two thresholds that views carry in their environment.
inline constexpr double defaultWatchLimit = 0.5;
inline constexpr double defaultCriticalLimit = 0.7;

// The band of a used fraction (absent counts as 0): below watch ample, below critical watch,
// below 1 critical, otherwise exhausted. The limits must be finite.
UsageBand usageBand(std::optional<double> fraction, double watchLimit = defaultWatchLimit,
                    double criticalLimit = defaultCriticalLimit);
