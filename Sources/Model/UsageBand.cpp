#include "Model/UsageBand.h"

UsageBand usageBand(std::optional<double> fraction, double watchLimit, double criticalLimit)
{
    const double f = fraction.value_or(0.0);
    if (f < watchLimit)
        return UsageBand::ample;
    if (f < criticalLimit)
        return UsageBand::watch;
    if (f < 1.0)
        return UsageBand::critical;
    return UsageBand::exhausted; // NaN lands here too, as a full arc would show it
}
