#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

namespace Testing {

// CI runs scripts/install-deps first, so there a missing dependency is a fault, not a reason to skip.
inline bool dependenciesMustBeInstalled()
{
    return qgetenv("CI") == "true";
}

} // namespace Testing

// Skips the test when `installed` is false, naming what is missing; under CI=true fails it instead.
// Only for what scripts/install-deps provides. Use it in a test body or SetUp().
#define QUIB_SKIP_UNLESS_INSTALLED(installed, what)                                                           \
    do {                                                                                                      \
        if (!(installed)) {                                                                                   \
            if (::Testing::dependenciesMustBeInstalled())                                                     \
                GTEST_FAIL() << "not installed, though scripts/install-deps provides it: " << (what);         \
            else                                                                                              \
                GTEST_SKIP() << "not installed: " << (what);                                                  \
        }                                                                                                     \
    } while (false)
