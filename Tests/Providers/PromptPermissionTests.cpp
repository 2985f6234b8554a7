/*
 * Tests a one-time permission that is granted, lasts just under 60 seconds and is used up by the
 * first take. Asking whether it is owed leaves it in place, and a new grant restarts the time.
 * Most tests move a fake clock by hand; the last two use the default clock, one of them with
 * competing threads.
 */
#include "Providers/PromptPermission.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace PromptPermissionTests {

namespace {
class PromptPermissionTest : public ::testing::Test
{
protected:
    QDateTime now = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    // Declared after now because its clock reads that member; changing now in a test moves the
    // permission's time at once.
    PromptPermission permission{[this] { return now; }};
};
}

TEST_F(PromptPermissionTest, NothingIsOwedAtFirst)
{
    EXPECT_FALSE(permission.isOwed());
    EXPECT_FALSE(permission.take());
}

TEST_F(PromptPermissionTest, TakeTwiceWithinAMinuteIsTrueThenFalse)
{
    permission.grant();
    now = now.addSecs(10);
    EXPECT_TRUE(permission.take());
    EXPECT_FALSE(permission.take());
    EXPECT_FALSE(permission.isOwed());
}

TEST_F(PromptPermissionTest, TakeAfterSixtyOneSecondsIsFalseAndSpendsIt)
{
    permission.grant();
    now = now.addSecs(61);
    EXPECT_FALSE(permission.isOwed());
    // A take that comes too late returns false and still uses up the grant, which the step back in
    // time below proves.
    EXPECT_FALSE(permission.take());
    now = now.addSecs(-61); // even back inside the window, nothing is left
    EXPECT_FALSE(permission.isOwed());
    EXPECT_FALSE(permission.take());
}

TEST_F(PromptPermissionTest, TheDeadlineIsStrict)
{
    permission.grant();
    // At exactly 60 s the permission is already over; at 59,999 ms it still holds.
    now = now.addSecs(60);
    EXPECT_FALSE(permission.isOwed());
    EXPECT_FALSE(permission.take());
    permission.grant();
    now = now.addMSecs(59'999);
    EXPECT_TRUE(permission.take());
}

TEST_F(PromptPermissionTest, IsOwedDoesNotSpendThePermission)
{
    permission.grant();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(permission.isOwed());
    EXPECT_TRUE(permission.take());
    EXPECT_FALSE(permission.isOwed());
}

TEST_F(PromptPermissionTest, GrantMovesTheDeadline)
{
    permission.grant();
    now = now.addSecs(50);
    permission.grant();
    now = now.addSecs(50);
    EXPECT_TRUE(permission.isOwed()) << "100 s after the first grant, 50 s after the second";
    EXPECT_TRUE(permission.take());
}

TEST(PromptPermission, TheDefaultClockIsTheCurrentTime)
{
    PromptPermission permission;
    permission.grant();
    EXPECT_TRUE(permission.isOwed());
    EXPECT_TRUE(permission.take());
}

TEST(PromptPermission, OnlyOneOfManyThreadsGetsThePrompt)
{
    PromptPermission permission;
    for (int round = 0; round < 20; ++round) {
        permission.grant();
        // Atomic, so that a wrong second success would be counted properly and not lost in a race.
        std::atomic<int> granted{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&] {
                if (permission.take())
                    ++granted;
            });
        // The count is final only after all eight threads have ended, and they hold references to
        // this round's locals.
        for (auto &thread : threads)
            thread.join();
        EXPECT_EQ(granted, 1);
    }
}

} // namespace PromptPermissionTests
