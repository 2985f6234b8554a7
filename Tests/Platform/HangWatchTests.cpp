#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace HangWatchTests {

// A hang on purpose, run only by the ctest HangWatch.NamesTheTestThatHangs with a limit of a
// second: the test program's hang watch names it and aborts the program.
TEST(HangWatch, DISABLED_WaitsForEver)
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

}
