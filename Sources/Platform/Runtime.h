#pragma once

// Process-wide run-time flags.
class Runtime
{
public:
    // True when the process is hosted by our test runner: the environment holds
    // QUIBCREST_UNDER_TEST (any value, even empty). Computed once, constant afterwards.
    static bool isUnderTest();

    // The same test read afresh, for the localisation rule that does not use the cached flag.
    static bool testHostEnvironmentPresent();
};
