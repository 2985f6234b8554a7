/*
 * Checks how long a toast stays and what clears it, with a manual clock so that no test has to
 * wait. show replaces the current message, signals the change and starts a new period, 2 s for a
 * success or 6 s for a failure. The clock is declared before the toaster because it has to outlive
 * it.
 */
#include "ConsoleKit/Toaster.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace ToasterTests {

using Message = Toaster::Message;

TEST(Toaster, ASuccessGoesAfterTwoSecondsAndAFailureAfterSix)
{
    Async::ManualClock clock;
    Toaster toaster(clock);
    EXPECT_FALSE(toaster.current());

    toaster.show("Project created", true);
    EXPECT_EQ(toaster.current(), Message({"Project created", true}));
    // 1999 ms and then 1 ms pin the limit: the message is still there just before 2000 ms and gone
    // exactly at it.
    clock.advance(1999ms);
    EXPECT_TRUE(toaster.current());
    clock.advance(1ms);
    EXPECT_FALSE(toaster.current());

    toaster.show("Could not open the file", false);
    clock.advance(5999ms);
    EXPECT_EQ(toaster.current(), Message({"Could not open the file", false}));
    clock.advance(1ms);
    EXPECT_FALSE(toaster.current());
}

TEST(Toaster, TheNewestMessageKeepsItsFullTimeAndAnOlderTimerNeverClearsIt)
{
    Async::ManualClock clock;
    Toaster toaster(clock);
    toaster.show("Push failed", false);
    clock.advance(1000ms);
    toaster.show("Pushed", true);
    EXPECT_EQ(toaster.current(), Message({"Pushed", true}));
    clock.advance(1999ms);
    EXPECT_EQ(toaster.current(), Message({"Pushed", true}));
    clock.advance(1ms); // 3 s after the first call
    EXPECT_FALSE(toaster.current());
    clock.advance(10000ms); // the failure's 6 s pass without touching anything
    EXPECT_FALSE(toaster.current());
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(Toaster, TheSameMessageAgainNotifiesAndCountsFromTheSecondCall)
{
    Async::ManualClock clock;
    Toaster toaster(clock);
    QSignalSpy changes(&toaster, &Toaster::currentChanged);
    toaster.show("Saved", true);
    clock.advance(1500ms);
    toaster.show("Saved", true);
    // An equal message still signals: two shows make 2, and the clearing later makes 3.
    EXPECT_EQ(changes.count(), 2);
    clock.advance(1999ms);
    EXPECT_EQ(toaster.current(), Message({"Saved", true}));
    clock.advance(1ms);
    EXPECT_FALSE(toaster.current());
    EXPECT_EQ(changes.count(), 3);
}

TEST(Toaster, AReleasedToasterLeavesNothingToClear)
{
    Async::ManualClock clock;
    auto toaster = std::make_unique<Toaster>(clock);
    toaster->show("Cloned", true);
    toaster.reset();
    // The 2 s timer was still waiting when the toaster went, so a count of 0 means that its
    // destruction took the timer off the clock.
    EXPECT_EQ(clock.pendingCount(), 0);
    clock.advance(3000ms); // nothing fires into the released toaster
}

}
