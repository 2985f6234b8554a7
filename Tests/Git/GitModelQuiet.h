#pragma once

// Waiting for work the git model started and reports nothing of: a load whose result is
// dropped ends without a trace, so the tests wait until no git runs and no background work is
// left, and everything those posted has been handled.

#include "Support/Subprocess.h"
#include "TestSupport/Testing.h"

#include <QThreadPool>

#include <gtest/gtest.h>

namespace GitModelQuiet {

inline bool quiet()
{
    return Subprocess::pool()->activeThreadCount() == 0 && QThreadPool::globalInstance()->activeThreadCount() == 0;
}

inline void settleAll()
{
    ASSERT_TRUE(Testing::pumpUntil(
        [] {
            if (!quiet())
                return false;
            Testing::drain();
            return quiet();
        },
        std::chrono::seconds(60)));
    Testing::drain();
}

}
