/*
 * Checks that a used fraction maps to the right band at and around each boundary, and that bands
 * convert to and from their raw names.
 */
#include "Model/UsageBand.h"

#include <cmath>
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace UsageBandTests {

TEST(UsageBand, ThresholdsAtTheirExactBoundaries)
{
    struct Row { std::optional<double> fraction; double watch, critical; UsageBand expected; };
    // Each boundary belongs to the band above it: 0.7 is already critical and 1.0 exhausted,
    // whatever the two thresholds are. With critical set to 1.0 that band vanishes, and 0.99 is
    // still watch. An absent or negative fraction is ample, but NaN ends up as exhausted.
    const Row rows[] = {
        {0.49, 0.5, 0.7, UsageBand::ample},
        {0.5, 0.5, 0.7, UsageBand::watch},
        {0.6999, 0.5, 0.7, UsageBand::watch},
        {0.7, 0.5, 0.7, UsageBand::critical},
        {0.999, 0.5, 0.7, UsageBand::critical},
        {1.0, 0.5, 0.7, UsageBand::exhausted},
        {1.7, 0.5, 0.7, UsageBand::exhausted},
        {std::nullopt, 0.5, 0.7, UsageBand::ample},
        {-0.2, 0.5, 0.7, UsageBand::ample},
        {0.01, 0.01, 0.02, UsageBand::watch},
        {0.99, 0.5, 1.0, UsageBand::watch},
        {std::nan(""), 0.5, 0.7, UsageBand::exhausted},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.fraction ? std::to_string(*row.fraction) : "absent");
        EXPECT_EQ(usageBand(row.fraction, row.watch, row.critical), row.expected);
    }
    EXPECT_EQ(usageBand(0.5), UsageBand::watch) << "defaults 0.5 and 0.7";
}

TEST(UsageBand, RawValues)
{
    EXPECT_EQ(toRaw(UsageBand::exhausted), "exhausted");
    EXPECT_EQ(fromRaw<UsageBand>(u"watch"), UsageBand::watch);
    // Matching is case-sensitive, and an unknown name gives no value instead of a default.
    EXPECT_EQ(fromRaw<UsageBand>(u"Watch"), std::nullopt);
}

} // namespace UsageBandTests
