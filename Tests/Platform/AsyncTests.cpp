/*
 * Pins down how the Async primitives behave: callback lists, cancellation, clocks, shared tasks,
 * deadlines, background work and signal waits. Most timing tests move a ManualClock by hand, which
 * makes due times exact; those on the real clock or a thread pool pump the event loop under a time
 * limit. A recurring question is when a waiter resumes: settling a promise or cancelling a token
 * resumes it inside the call, while a deleted owner, a dropped promise or a signal acts on a later
 * turn, which Testing::drain() delivers. Checks placed before a drain() therefore prove that
 * nothing ran too early, and moving them would lose that. Coroutines are wrapped in a SharedTask
 * so that their state can be inspected from outside.
 */
#include "Platform/Background.h"
#include "Platform/Cancellation.h"
#include "Platform/Clock.h"
#include "Platform/Deadline.h"
#include "Platform/Registration.h"
#include "Platform/SharedTask.h"
#include "Platform/Signal.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace AsyncTests {

using namespace std::chrono_literals;

using Async::CallbackList;
using Async::CancellationSource;
using Async::CancellationToken;
using Async::Cancelled;
using Async::Guard;
using Async::ManualClock;
using Async::Promise;
using Async::Registration;
using Async::SharedTask;

namespace {

// A category of the tests' own, by which captureWarnings tells the expected warnings from other
// output.
Q_LOGGING_CATEGORY(probeCategory, "com.quibdeck.quibcrest.tests.async")

class ProbeError : public std::runtime_error
{
public:
    explicit ProbeError(const std::string &what)
        : std::runtime_error(what)
    {
    }
};

// A fixed UTC start; the expected times below are offsets from it.
const QDateTime kStart(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc());

// Awaits `task` once from a coroutine of its own, the way a consumer would.
template<typename T>
SharedTask<T> awaitFrom(SharedTask<T> task)
{
    // The lambda holds its own handle to the task. As launch runs the body eagerly, the awaiter is
    // already waiting on return, or already finished if the task was done.
    return Async::launch(nullptr, [task]() -> QCoro::Task<T> { co_return co_await task; });
}

// Turns an exception into text that EXPECT_EQ can compare. The pointer must not be null, as
// std::rethrow_exception requires. The specific types come before std::exception because handlers
// are tried in order.
std::string failureOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled &) {
        return "Cancelled";
    } catch (const Async::BrokenPromise &) {
        return "BrokenPromise";
    } catch (const ProbeError &e) {
        return std::string("ProbeError: ") + e.what();
    } catch (const std::exception &e) {
        return std::string("other: ") + e.what();
    }
}

} // namespace

// ---- Registration and CallbackList

TEST(Registration, ResetAndDestructionDisarmWhileReleaseKeepsTheCallbackArmed)
{
    CallbackList list;
    QStringList calls;
    Registration kept = list.add([&] { calls << "kept"; });
    {
        Registration scoped = list.add([&] { calls << "scoped"; });
    }
    Registration reset = list.add([&] { calls << "reset"; });
    reset.reset();
    EXPECT_FALSE(reset.isActive());
    // release() gives up the handle without disarming, so this callback stays for as long as the
    // list does.
    list.add([&] { calls << "released"; }).release();
    Registration moved = std::move(kept);
    EXPECT_FALSE(kept.isActive());
    EXPECT_TRUE(moved.isActive());

    list.invoke();
    EXPECT_EQ(calls, QStringList({"kept", "released"}));
    EXPECT_EQ(list.size(), 2u);

    moved.reset();
    list.invoke();
    EXPECT_EQ(calls, QStringList({"kept", "released", "released"}));

    Registration assigned = list.add([&] { calls << "assigned"; });
    // Move assignment has to drop the registration it overwrites; only the released callback is
    // left in the list.
    assigned = Registration();
    EXPECT_EQ(list.size(), 1u) << "assigning over a registration disarms the old one";
}

TEST(Registration, OutlivingItsListIsHarmless)
{
    // A new list takes the old one's place; the stale registration must not reach into it.
    std::optional<CallbackList> list;
    list.emplace();
    Registration stale = list->add([] {});
    list.reset();
    // std::optional builds its value in its own storage, so the second list has the same address
    // as the first. A registration that went by the address alone could disarm the live callback
    // below.
    list.emplace();
    int calls = 0;
    const Registration live = list->add([&] { ++calls; });

    stale.reset();
    EXPECT_FALSE(stale.isActive());
    list->invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list->size(), 1u);
}

TEST(CallbackList, CallbacksMayChangeTheListWhileItRuns)
{
    CallbackList list;
    QStringList calls;
    // Declared ahead of the first callback, which captures both by reference and changes them
    // while the list is running.
    Registration second;
    Registration added;
    Registration first = list.add([&] {
        calls << "first";
        second.reset();
        // Adds only once. Without the check, the second run would replace the entry with a new one
        // that waits for yet another run, and the list would not end up empty.
        if (!added.isActive())
            added = list.add([&] { calls << "added"; });
    });
    second = list.add([&] { calls << "second"; });
    Registration third = list.add([&] { calls << "third"; });

    list.invoke();
    EXPECT_EQ(calls, QStringList({"first", "third"})) << "removed ones are skipped, added ones wait for the next run";

    calls.clear();
    // Runs what the first pass left, with the callback added during it at the end, and then
    // empties the list, so the next call finds nothing.
    list.invokeOnce();
    EXPECT_EQ(calls, QStringList({"first", "third", "added"}));
    calls.clear();
    list.invokeOnce();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(list.isEmpty());
}

TEST(CallbackList, ACallbackMayDestroyTheList)
{
    auto list = std::make_unique<CallbackList>();
    QStringList calls;
    auto capture = std::make_shared<int>(7);
    list->add([&, capture] {
        calls << QString::number(*capture);
        // Destroys the list while its invoke() is still on the stack. The run must stop before
        // "after" and must not touch the list again.
        list.reset();
        calls << QString::number(*capture); // its own captures are still alive
    }).release();
    list->add([&] { calls << "after"; }).release();
    list->invoke();
    EXPECT_EQ(calls, QStringList({"7", "7"}));
    // Only the test's own pointer is left, so the callable kept alive for the run was destroyed
    // once it had returned.
    EXPECT_EQ(capture.use_count(), 1);
}

// ---- Cancellation

TEST(Cancellation, ADefaultTokenIsNeverCancelled)
{
    // With no source behind it, the token can never be cancelled, so onCancel has nothing to
    // register and hands back an inactive registration.
    const CancellationToken token;
    bool called = false;
    Registration registration = token.onCancel([&] { called = true; });
    EXPECT_FALSE(token.isCancelled());
    EXPECT_FALSE(token.canBeCancelled());
    EXPECT_NO_THROW(token.throwIfCancelled());
    EXPECT_FALSE(registration.isActive());
    EXPECT_FALSE(called);
}

TEST(Cancellation, CancelRunsEachCallbackOnceInOrderAndLateOnesAtOnce)
{
    CancellationSource source;
    // Copies of a source share one state: a callback registered through this one runs when the
    // other is cancelled.
    const CancellationSource sameSource = source;
    const CancellationToken token = source.token();
    const CancellationToken copy = token;
    QStringList calls;
    Registration a = token.onCancel([&] { calls << "a"; });
    Registration b = copy.onCancel([&] { calls << "b"; });
    Registration c = token.onCancel([&] { calls << "c"; });
    // Disarmed before the cancel, so "c" must be absent from the calls.
    c.reset();
    EXPECT_FALSE(token.isCancelled());

    sameSource.token().onCancel([&] { calls << "d"; }).release();
    source.cancel();
    EXPECT_EQ(calls, QStringList({"a", "b", "d"}));
    EXPECT_TRUE(token.isCancelled());
    EXPECT_TRUE(copy.isCancelled());
    EXPECT_TRUE(sameSource.isCancelled());
    EXPECT_THROW(token.throwIfCancelled(), Cancelled);

    source.cancel();
    EXPECT_EQ(calls.size(), 3) << "a second cancel() runs nothing";

    // On a cancelled token the callback runs inside onCancel itself, which leaves the returned
    // registration nothing to disarm.
    Registration late = token.onCancel([&] { calls << "late"; });
    EXPECT_EQ(calls.back(), "late");
    EXPECT_FALSE(late.isActive());
}

// ---- ManualClock

TEST(ManualClock, AdvanceFiresDueCallbacksInDueOrderWithNowAtTheirDueTime)
{
    ManualClock clock(kStart);
    QStringList fired;
    // Builds a callback that logs its name with the milliseconds since the start, such as "a@100".
    // The name is captured by value because the callback outlives this call.
    auto record = [&](const QString &name) {
        return [&fired, &clock, name] { fired << name + "@" + QString::number(kStart.msecsTo(clock.now())); };
    };
    std::vector<Registration> registrations;
    // Scheduled out of due order on purpose; "a" and "a2" share a due time and must fire in the
    // order they were scheduled.
    registrations.push_back(clock.schedule(300ms, record("c")));
    registrations.push_back(clock.schedule(100ms, record("a")));
    registrations.push_back(clock.schedule(200ms, record("b")));
    registrations.push_back(clock.schedule(100ms, record("a2")));
    EXPECT_EQ(clock.pendingCount(), 4);

    clock.advance(99ms);
    EXPECT_TRUE(fired.isEmpty());
    clock.advance(1ms);
    EXPECT_EQ(fired, QStringList({"a@100", "a2@100"}));
    // One step from 100 to 350 ms passes two due times. Each callback reads its own due time from
    // now(), and the clock moves on to 350 only afterwards.
    clock.advance(250ms);
    EXPECT_EQ(fired, QStringList({"a@100", "a2@100", "b@200", "c@300"}));
    EXPECT_EQ(clock.now(), kStart.addMSecs(350));
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(ManualClock, CallbacksScheduledDuringAnAdvanceFireWithinTheSameSpan)
{
    ManualClock clock(kStart);
    QStringList fired;
    Registration inner;
    Registration later;
    Registration outer = clock.schedule(100ms, [&] {
        fired << "outer";
        // Due at 100 + 50 = 150 ms, inside the running advance to 200, so it fires in the same
        // call. The next one is due at 600 and stays pending.
        inner = clock.schedule(50ms, [&] { fired << "inner@" + QString::number(kStart.msecsTo(clock.now())); });
        later = clock.schedule(500ms, [&] { fired << "later"; });
    });
    clock.advance(200ms);
    EXPECT_EQ(fired, QStringList({"outer", "inner@150"}));
    EXPECT_EQ(clock.pendingCount(), 1);
    EXPECT_EQ(clock.now(), kStart.addMSecs(200));
}

TEST(ManualClock, PostedEventsAreDeliveredAfterEachCallback)
{
    ManualClock clock(kStart);
    QStringList fired;
    Registration first = clock.schedule(10ms, [&] {
        fired << "first";
        // Both timers fall within one advance(1s). The posted call comes between them only because
        // the clock delivers events after each callback; otherwise it would follow "second".
        Async::postToNextTurn([&] { fired << "posted by first"; });
    });
    Registration second = clock.schedule(20ms, [&] { fired << "second"; });
    clock.advance(1s);
    EXPECT_EQ(fired, QStringList({"first", "posted by first", "second"}));
}

TEST(ManualClock, SetNowMovesTheWallTimeButNotTheTimers)
{
    ManualClock clock(kStart);
    bool fired = false;
    Registration timer = clock.schedule(1000ms, [&] { fired = true; });
    // An offset of two hours: 09:30 here is 07:30 UTC. QDateTime compares instants, so now()
    // equals this value although it is reported in UTC.
    const QDateTime elsewhere(QDate(2025, 6, 1), QTime(9, 30), QTimeZone(2 * 3600));
    clock.setNow(elsewhere);
    EXPECT_EQ(clock.now(), elsewhere);
    EXPECT_EQ(clock.now().timeSpec(), Qt::UTC);

    // The timer counts advanced time, not wall time: after a jump of three months it still needs
    // its full 1000 ms.
    clock.advance(999ms);
    EXPECT_FALSE(fired);
    clock.advance(1ms);
    EXPECT_TRUE(fired);
    EXPECT_EQ(clock.now(), elsewhere.addMSecs(1000));
}

TEST(ManualClock, DisarmedCallbacksNeverFire)
{
    bool fired = false;
    // Declared outside the clock's block so that its last reset() runs when the clock is gone.
    Registration outlives;
    {
        ManualClock clock(kStart);
        Registration timer = clock.schedule(10ms, [&] { fired = true; });
        outlives = clock.schedule(10ms, [&] { fired = true; });
        EXPECT_EQ(clock.pendingCount(), 2);
        timer.reset();
        EXPECT_EQ(clock.pendingCount(), 1);
        clock.schedule(10ms, [&] { fired = true; }); // the temporary registration disarms it
        EXPECT_EQ(clock.pendingCount(), 1);
        outlives.reset();
        clock.advance(1s);
    }
    outlives.reset();
    EXPECT_FALSE(fired);
}

// ---- RepeatingTimer

TEST(RepeatingTimer, TicksEveryIntervalUntilStoppedAndRestartsFromNow)
{
    ManualClock clock(kStart);
    std::vector<qint64> ticks;
    Async::RepeatingTimer timer(clock, 60s, [&] { ticks.push_back(kStart.secsTo(clock.now())); });
    EXPECT_TRUE(timer.isActive());

    // 66 minutes at one tick a minute give 66 ticks, the last at 3960 s.
    clock.advance(66min);
    ASSERT_EQ(ticks.size(), 66u);
    EXPECT_EQ(ticks.front(), 60);
    EXPECT_EQ(ticks.back(), 66 * 60);

    clock.advance(30s);
    timer.stop();
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(clock.pendingCount(), 0);
    clock.advance(10min);
    EXPECT_EQ(ticks.size(), 66u);

    // Starting again begins a full interval: the 30 s that had passed before the stop are not
    // carried over. The tick comes at 3960 + 30 + 600 + 60 = 4650 s.
    timer.start();
    clock.advance(60s);
    EXPECT_EQ(ticks.back(), 66 * 60 + 30 + 600 + 60);
}

TEST(RepeatingTimer, MayDestroyItselfFromItsCallback)
{
    ManualClock clock(kStart);
    int ticks = 0;
    // Declared empty first, since the callback has to refer to the timer that owns it.
    std::unique_ptr<Async::RepeatingTimer> timer;
    timer = std::make_unique<Async::RepeatingTimer>(clock, 1s, [&] {
        // The third tick destroys the timer from within its own callback. It must not rearm
        // afterwards, so the remaining seven seconds bring no tick.
        if (++ticks == 3)
            timer.reset();
    });
    clock.advance(10s);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(clock.pendingCount(), 0);
}

// ---- System clock (real time)

TEST(SystemClock, RunsCallbacksOnLaterTurnsAndHonoursDisarming)
{
    Async::Clock &clock = Async::Clock::system();
    // The clock's reading is bracketed by two system readings, which checks it without assuming
    // how long the test takes.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QDateTime now = clock.now();
    EXPECT_EQ(now.timeSpec(), Qt::UTC);
    EXPECT_GE(now, before);
    EXPECT_LE(now, QDateTime::currentDateTimeUtc());

    QStringList fired;
    Registration soon = clock.schedule(0ms, [&] { fired << "soon"; });
    Registration disarmed = clock.schedule(5ms, [&] { fired << "disarmed"; });
    Registration last = clock.schedule(40ms, [&] { fired << "last"; });
    EXPECT_TRUE(fired.isEmpty()) << "never inline";
    disarmed.reset();
    // Waiting for the 40 ms callback lets the 5 ms one pass its due time, so its absence shows
    // that disarming worked and not that it was still to come.
    ASSERT_TRUE(Testing::pumpUntil([&] { return fired.contains("last"); }, 5s));
    EXPECT_EQ(fired, QStringList({"soon", "last"}));

    EXPECT_TRUE(Testing::runSync(Async::sleep(clock, 10ms), 5s));
}

// ---- sleep and nextTurn

TEST(Sleep, ReturnsTrueWhenTheTimeElapsesAndFalseWhenCancelledFirst)
{
    struct Case
    {
        const char *name;
        std::chrono::milliseconds delay;
        bool cancelBefore;
        // Without a value, the sleep is not cancelled while it waits.
        std::optional<std::chrono::milliseconds> cancelAfter;
        // Whether the sleep is over before the clock has moved at all.
        bool expectDoneAtOnce;
        bool expected;
    };
    const Case cases[] = {
        {"elapses", 5s, false, std::nullopt, false, true},
        {"cancelled while waiting", 5s, false, 1s, false, false},
        {"cancelled before", 5s, true, std::nullopt, true, false},
        {"no delay", 0ms, false, std::nullopt, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock(kStart);
        CancellationSource source;
        if (c.cancelBefore)
            source.cancel();
        // Sharing starts the sleep at once, so the check below sees whether it suspended. A zero
        // delay and a token cancelled beforehand both end without suspending.
        const SharedTask<bool> slept = Async::share(Async::sleep(clock, c.delay, source.token()));
        EXPECT_EQ(slept.isDone(), c.expectDoneAtOnce);
        if (c.cancelAfter) {
            clock.advance(*c.cancelAfter);
            EXPECT_FALSE(slept.isDone());
            source.cancel();
            EXPECT_TRUE(slept.isDone()) << "cancellation resumes inline";
            EXPECT_EQ(clock.pendingCount(), 0) << "its timer is disarmed";
        } else if (!c.expectDoneAtOnce) {
            // Stops 1 ms short, at 4999 ms, to show that the sleep does not end early; the next
            // step reaches the due time exactly.
            clock.advance(c.delay - 1ms);
            EXPECT_FALSE(slept.isDone());
            clock.advance(1ms);
        }
        ASSERT_TRUE(slept.isDone());
        EXPECT_EQ(slept.result(), c.expected);
        EXPECT_EQ(clock.pendingCount(), 0);
    }
}

TEST(NextTurn, ResumesOnALaterTurnNeverInline)
{
    // Records how far the body has come: 1 at its suspension, 2 once the later turn has resumed
    // it.
    int step = 0;
    const SharedTask<void> task = Async::launch(nullptr, [&]() -> QCoro::Task<void> {
        step = 1;
        co_await Async::nextTurn();
        step = 2;
    });
    EXPECT_EQ(step, 1);
    EXPECT_FALSE(task.isDone());
    Testing::drain();
    EXPECT_EQ(step, 2);
    EXPECT_TRUE(task.isDone());
}

// ---- SharedTask and Promise

TEST(SharedTask, EveryAwaiterGetsItsOwnCopyBeforeAndAfterCompletion)
{
    Promise<QString> promise;
    const SharedTask<QString> task = promise.task();
    std::vector<SharedTask<QString>> early;
    for (int i = 0; i < 3; ++i)
        early.push_back(awaitFrom(task));
    EXPECT_FALSE(task.isDone());
    // Asking a pending task for its result throws instead of waiting.
    EXPECT_THROW(task.result(), std::logic_error);

    promise.resolve(QStringLiteral("12%"));
    for (const SharedTask<QString> &awaiter : early) {
        ASSERT_TRUE(awaiter.isDone()) << "settling resumes awaiters inline";
        EXPECT_EQ(awaiter.result(), "12%");
    }
    const SharedTask<QString> late = awaitFrom(task);
    ASSERT_TRUE(late.isDone());
    EXPECT_EQ(late.result(), "12%");

    // result() hands out a copy, so changing it must not show in what later readers get.
    QString mine = task.result();
    mine.append(" changed");
    EXPECT_EQ(task.result(), "12%");
    EXPECT_FALSE(task.exception());
}

TEST(SharedTask, EveryAwaiterGetsTheExceptionRethrown)
{
    Promise<QString> promise;
    const SharedTask<QString> task = promise.task();
    const SharedTask<QString> early = awaitFrom(task);
    promise.reject(std::make_exception_ptr(ProbeError("vendor said no")));
    const SharedTask<QString> late = awaitFrom(task);
    // Covers an awaiter from before the rejection, one from after it and the promise's own task;
    // each stores the error and rethrows it from result().
    for (const SharedTask<QString> &awaiter : {early, late, task}) {
        ASSERT_TRUE(awaiter.isDone());
        EXPECT_EQ(failureOf(awaiter.exception()), "ProbeError: vendor said no");
        EXPECT_THROW(awaiter.result(), ProbeError);
    }
}

TEST(Promise, OnlyTheFirstSettlementCounts)
{
    {
        Promise<int> promise;
        promise.resolve(1);
        // Settling again is ignored without an error, whether with a value or with an exception.
        promise.resolve(2);
        promise.reject(std::make_exception_ptr(ProbeError("late")));
        EXPECT_EQ(promise.task().result(), 1);
        EXPECT_TRUE(promise.isSettled());
    }
    {
        Promise<int> promise;
        const Promise<int> copy = promise;
        // Copies share one state, so rejecting through the copy settles the original too and its
        // later resolve() has no effect.
        copy.reject(std::make_exception_ptr(ProbeError("first")));
        promise.resolve(2);
        EXPECT_EQ(failureOf(promise.task().exception()), "ProbeError: first");
    }
    {
        Promise<void> promise;
        promise.resolve();
        promise.reject(std::make_exception_ptr(ProbeError("late")));
        // A void task has no value to compare; result() would rethrow if the late rejection had
        // counted.
        EXPECT_NO_THROW(promise.task().result());
    }
}

TEST(Promise, DroppingTheLastCopyUnsettledBreaksItOnTheNextTurn)
{
    SharedTask<int> task;
    SharedTask<int> awaiter;
    {
        // Held by pointer so that this copy can be dropped at a chosen moment while the other is
        // still alive.
        auto promise = std::make_unique<Promise<int>>();
        const Promise<int> copy = *promise;
        task = promise->task();
        awaiter = awaitFrom(task);
        promise.reset();
        // Gives a wrongly posted break the chance to arrive before the check.
        Testing::drain();
        EXPECT_FALSE(task.isDone()) << "a copy still lives";
    }
    // The block's end destroyed the last copy. Breaking the promise is only posted at that point,
    // so awaiters do not resume inside a destructor.
    EXPECT_FALSE(task.isDone()) << "never inside the destructor";
    Testing::drain();
    ASSERT_TRUE(awaiter.isDone());
    EXPECT_EQ(failureOf(awaiter.exception()), "BrokenPromise");

    // Dropping a promise that was settled must leave its value alone.
    SharedTask<int> settled;
    {
        Promise<int> promise;
        settled = promise.task();
        promise.resolve(5);
    }
    Testing::drain();
    EXPECT_EQ(settled.result(), 5);
}

TEST(SharedTask, OnDoneRunsWithTheAwaitersInTheirOrderAndAtOnceWhenDone)
{
    Promise<int> promise;
    const SharedTask<int> task = promise.task();
    QStringList order;
    // Callbacks and awaiting coroutines wait in one queue, so the awaiter registered between two
    // callbacks also resumes between them.
    Registration first = task.onDone([&] { order << "first"; });
    const SharedTask<void> awaiter = Async::launch(nullptr, [&, task]() -> QCoro::Task<void> {
        co_await task;
        order << "awaiter";
    });
    Registration disarmed = task.onDone([&] { order << "disarmed"; });
    Registration last = task.onDone([&] { order << "last"; });
    disarmed.reset();

    promise.resolve(3);
    EXPECT_EQ(order, QStringList({"first", "awaiter", "last"}));

    // The task is already done, so the callback runs inside onDone.
    Registration late = task.onDone([&] { order << "late"; });
    EXPECT_EQ(order.back(), "late");
}

TEST(SharedTask, CancelReachesTheTokenOfItsProducer)
{
    Promise<int> promise;
    const SharedTask<int> task = promise.task();
    bool seen = false;
    // Watches from the producer's side: cancel() on the task reaches the token the promise holds.
    // The task stays pending until the producer settles it.
    Registration watch = promise.token().onCancel([&] { seen = true; });
    EXPECT_FALSE(task.token().isCancelled());
    task.cancel();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(task.token().isCancelled());
    EXPECT_FALSE(task.isDone()) << "cancellation is cooperative";
    promise.resolve(1);

    // A default-constructed task has no state behind it: cancel() does nothing and result()
    // throws.
    const SharedTask<int> empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_FALSE(empty.isDone());
    empty.cancel();
    EXPECT_THROW(empty.result(), std::logic_error);
}

// ---- launch, launchDeferred, spawn

TEST(Launch, RunsEagerlyAndKeepsTheBodyAndItsCapturesAliveUntilItEnds)
{
    Promise<int> answer;
    // The use count shows how long the body lives: 2 while it is suspended, 1 again once it has
    // ended.
    auto captured = std::make_shared<QString>(QStringLiteral("claude"));
    int step = 0;
    // A coroutine lambda reaches its captures through the closure object. launch must keep that
    // object until the end, or reading captured after the suspension would touch a destroyed
    // closure.
    SharedTask<QString> task = Async::launch(nullptr, [captured, answer, &step](Guard g) -> QCoro::Task<QString> {
        step = 1;
        const int value = co_await answer.task();
        step = 2;
        EXPECT_TRUE(g.ownerAlive()) << "an ownerless guard";
        co_return *captured + QString::number(value);
    });
    EXPECT_EQ(step, 1) << "the body runs up to its first suspension";
    EXPECT_EQ(captured.use_count(), 2);

    answer.resolve(4);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.result(), "claude4");
    EXPECT_EQ(captured.use_count(), 1) << "the body went with its frame";
}

TEST(Launch, OwnerDestructionCancelsTheTokenOnTheNextTurn)
{
    ManualClock clock(kStart);
    // Allocated by hand so that the test decides when the owner dies.
    auto *owner = new QObject;
    std::optional<Guard> seen;
    const SharedTask<bool> task = Async::launch(owner, [&clock, &seen](Guard g) -> QCoro::Task<bool> {
        // Keeps a copy of the guard, which can then be questioned after the owner is gone.
        seen = g;
        co_return co_await Async::sleep(clock, 60s, g.token());
    });
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(seen->ownerAlive());
    EXPECT_TRUE(static_cast<bool>(*seen));

    delete owner;
    // The guard notices the owner's death at once, while the task's own token is cancelled a turn
    // later. Code that checks its guard after an await is covered in between.
    EXPECT_FALSE(seen->ownerAlive());
    EXPECT_TRUE(seen->isCancelled());
    EXPECT_FALSE(static_cast<bool>(*seen));
    EXPECT_THROW(seen->check(), Cancelled);
    EXPECT_FALSE(task.token().isCancelled()) << "never inside the owner's destructor";
    EXPECT_FALSE(task.isDone());

    // The posted cancellation now wakes the sleep, which returns false and disarms its timer, and
    // the body finishes with that value.
    Testing::drain();
    EXPECT_TRUE(task.token().isCancelled());
    ASSERT_TRUE(task.isDone());
    EXPECT_FALSE(task.result()) << "the sleep woke early";
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(Launch, CancellationIsCooperativeAndEndsWithCancelled)
{
    ManualClock clock(kStart);
    QObject owner;
    int rounds = 0;
    const SharedTask<void> task = Async::launch(&owner, [&](Guard g) -> QCoro::Task<void> {
        while (g) {
            ++rounds;
            co_await Async::sleep(clock, 1s, g.token());
        }
        // The loop ends quietly when the guard turns false; check() turns that into Cancelled, so
        // the task does not look like a success.
        g.check();
    });
    clock.advance(3s);
    // Rounds start at 0, 1, 2 and 3 s, hence four rounds after three seconds.
    EXPECT_EQ(rounds, 4);
    // Cancelling wakes the pending sleep inside the call, so the loop ends and check() throws
    // before cancel() returns.
    task.cancel();
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(failureOf(task.exception()), "Cancelled");
}

TEST(Launch, BodiesWithoutAGuardAndFinishingAtOnce)
{
    QObject owner;
    const SharedTask<int> value = Async::launch(&owner, []() -> QCoro::Task<int> { co_return 42; });
    ASSERT_TRUE(value.isDone());
    EXPECT_EQ(value.result(), 42);

    const SharedTask<void> failed = Async::launch(&owner, []() -> QCoro::Task<void> {
        throw ProbeError("before any suspension");
        // Never reached, but it makes the lambda a coroutine. Without it the exception would leave
        // the plain call instead of being stored in the task.
        co_return;
    });
    ASSERT_TRUE(failed.isDone());
    EXPECT_EQ(failureOf(failed.exception()), "ProbeError: before any suspension");
}

TEST(LaunchDeferred, StartsOnTheNextTurnSoTheCallerCanRecordTheTask)
{
    // A body that ends without suspending removes its record before an eager launch
    // has even returned the task to record.
    struct Case
    {
        const char *name;
        bool deferred;
        // Whether a finished task is expected to be left in the map.
        bool staleRecord;
    };
    for (const Case c : {Case{"eager", false, true}, Case{"deferred", true, false}}) {
        SCOPED_TRACE(c.name);
        QObject owner;
        std::map<QString, SharedTask<int>> records;
        auto body = [&records]() -> QCoro::Task<int> {
            records.erase(QStringLiteral("fetch"));
            co_return 1;
        };
        // The right side is evaluated first. An eager body erases before there is an entry, and
        // the finished task is stored afterwards and stays. A deferred one is stored first and
        // erases itself during drain().
        records[QStringLiteral("fetch")] = c.deferred ? Async::launchDeferred(&owner, body) : Async::launch(&owner, body);
        Testing::drain();
        EXPECT_EQ(records.count(QStringLiteral("fetch")) == 1, c.staleRecord);
    }
}

TEST(LaunchDeferred, NeverRunsTheBodyOnceCancelledOrOrphaned)
{
    struct Case
    {
        const char *name;
        bool cancelTask;
        bool deleteOwner;
    };
    for (const Case c : {Case{"task cancelled", true, false}, Case{"owner deleted", false, true}}) {
        SCOPED_TRACE(c.name);
        auto *owner = new QObject;
        bool ran = false;
        const SharedTask<void> task = Async::launchDeferred(owner, [&ran]() -> QCoro::Task<void> {
            ran = true;
            co_return;
        });
        if (c.cancelTask)
            task.cancel();
        if (c.deleteOwner)
            delete owner;
        // Not started yet in either case, as the body would begin on the next turn; the check
        // after drain() shows that it was given up for good.
        EXPECT_FALSE(ran);
        Testing::drain();
        EXPECT_FALSE(ran);
        ASSERT_TRUE(task.isDone());
        // The task still settles although its body never ran, so whoever awaits it is not left
        // hanging.
        EXPECT_EQ(failureOf(task.exception()), "Cancelled");
        if (!c.deleteOwner)
            delete owner;
    }
}

namespace {

// A Qt message handler is a plain function and cannot capture, so it finds the test's list through
// this pointer. It is null outside a running case of the Spawn test.
QStringList *capturedWarnings = nullptr;

void captureWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Compares the category by its text and keeps warnings only. Other messages are dropped while
    // this handler is installed.
    if (capturedWarnings && type == QtWarningMsg && QByteArrayView(context.category) == probeCategory().categoryName())
        capturedWarnings->append(message);
}

} // namespace

TEST(Spawn, LogsEscapingExceptionsButNotCancellation)
{
    struct Case
    {
        const char *name;
        int outcome; // 0 succeeds, 1 throws ProbeError, 2 throws Cancelled, 3 fails after a suspension
        QStringList expected;
    };
    const Case cases[] = {
        {"succeeds", 0, {}},
        {"throws", 1, {"A background task failed: quota endpoint broke"}},
        {"cancelled", 2, {}},
        {"throws later", 3, {"A background task failed: quota endpoint broke"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList warnings;
        capturedWarnings = &warnings;
        const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
        {
            // The owner lives through drain(), so the body that fails after a suspension still
            // gets to its throw. It is destroyed before the old handler returns, so warnings from
            // that moment are captured too.
            QObject owner;
            const int outcome = c.outcome;
            Async::spawn(&owner, probeCategory(), [outcome]() -> QCoro::Task<void> {
                if (outcome == 3)
                    co_await Async::nextTurn();
                if (outcome == 1 || outcome == 3)
                    throw ProbeError("quota endpoint broke");
                if (outcome == 2)
                    throw Cancelled();
            });
            Testing::drain();
        }
        // Must come before the list goes out of scope, since the handler writes to it through
        // capturedWarnings.
        qInstallMessageHandler(previous);
        capturedWarnings = nullptr;
        EXPECT_EQ(warnings, c.expected);
    }
}

namespace {

// Takes the task by value so that the coroutine frame holds its own handle across the suspension.
QCoro::Task<int> innermost(SharedTask<int> source)
{
    const int value = co_await source;
    if (value < 0)
        throw ProbeError("negative reading");
    co_return value;
}

QCoro::Task<int> middle(SharedTask<int> source)
{
    // Catches nothing: an error from innermost skips the multiplication and goes on to whoever
    // awaits this.
    co_return 10 * co_await innermost(source);
}

} // namespace

TEST(Errors, PropagateThroughTheAwaitChainToTheBoundary)
{
    // The reading 4 goes through both levels and comes out as 10 * 4 = 40; -1 throws at the
    // innermost one.
    for (const int reading : {4, -1}) {
        SCOPED_TRACE(reading);
        Promise<int> promise;
        std::optional<int> published;
        std::exception_ptr failure;
        const SharedTask<void> boundary = Async::launch(nullptr, [&, promise](Guard g) -> QCoro::Task<void> {
            // Stays empty when the await throws, so the failing case publishes no value.
            std::optional<int> value;
            try {
                value = co_await middle(promise.task());
            } catch (...) {
                failure = std::current_exception();
            }
            // Checked after the await and before publishing, because the owner can go away or the
            // task be cancelled during the suspension.
            if (!g)
                co_return;
            published = value;
        });
        // Resumes the whole chain inside this call, so the locals captured by reference are still
        // alive when the body writes to them.
        promise.resolve(reading);
        ASSERT_TRUE(boundary.isDone());
        EXPECT_FALSE(boundary.exception()) << "the boundary keeps the error";
        if (reading >= 0) {
            EXPECT_EQ(published, 40);
            EXPECT_FALSE(failure);
        } else {
            EXPECT_EQ(published, std::nullopt);
            EXPECT_EQ(failureOf(failure), "ProbeError: negative reading");
        }
    }
}

// ---- withDeadline

TEST(WithDeadline, TheTaskFinishingFirstGivesItsValueOrItsError)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        ManualClock clock(kStart);
        Promise<QString> promise;
        // An empty optional is kept for the deadline; a value or an error of the task comes
        // through as it is.
        const SharedTask<std::optional<QString>> raced =
            Async::share(Async::withDeadline(promise.task(), 60s, clock));
        clock.advance(59s);
        EXPECT_FALSE(raced.isDone());
        if (fails)
            promise.reject(std::make_exception_ptr(ProbeError("late failure")));
        else
            promise.resolve(QStringLiteral("31%"));
        ASSERT_TRUE(raced.isDone()) << "resumes inline";
        EXPECT_EQ(clock.pendingCount(), 0) << "the deadline timer is disarmed";
        if (fails) {
            EXPECT_EQ(failureOf(raced.exception()), "ProbeError: late failure");
        } else {
            EXPECT_EQ(raced.result(), std::optional<QString>(QStringLiteral("31%")));
        }
    }
}

TEST(WithDeadline, TheDeadlineWinsAtItsExactEdgeAndTheTaskRunsOn)
{
    ManualClock clock(kStart);
    Promise<QString> promise;
    // A second consumer of the same task, which shows below that the deadline ends only the wait
    // and not the work.
    const SharedTask<QString> other = awaitFrom(promise.task());
    const SharedTask<std::optional<QString>> raced = Async::share(Async::withDeadline(promise.task(), 60s, clock));

    // One millisecond short of 60 s the wait is still open; the next step lands exactly on the
    // deadline, which already counts as expired.
    clock.advance(59'999ms);
    EXPECT_FALSE(raced.isDone());
    clock.advance(1ms);
    ASSERT_TRUE(raced.isDone());
    EXPECT_EQ(raced.result(), std::nullopt);
    EXPECT_FALSE(promise.task().token().isCancelled()) << "abandoned, not cancelled";

    promise.resolve(QStringLiteral("late answer"));
    ASSERT_TRUE(other.isDone());
    EXPECT_EQ(other.result(), "late answer");
}

TEST(WithDeadline, AFinishedTaskAndVoidTasks)
{
    ManualClock clock(kStart);
    Promise<int> done;
    done.resolve(9);
    // A task that is already done returns without suspending and leaves no timer behind.
    const SharedTask<std::optional<int>> immediate = Async::share(Async::withDeadline(done.task(), 1s, clock));
    ASSERT_TRUE(immediate.isDone());
    EXPECT_EQ(immediate.result(), 9);
    EXPECT_EQ(clock.pendingCount(), 0);

    Promise<void> finishes;
    Promise<void> hangs;
    // A void task has no value to wrap, so the outcome is a bool: true if it finished, false if
    // the deadline came first.
    const SharedTask<bool> first = Async::share(Async::withDeadline(finishes.task(), 1s, clock));
    const SharedTask<bool> second = Async::share(Async::withDeadline(hangs.task(), 1s, clock));
    finishes.resolve();
    clock.advance(1s);
    ASSERT_TRUE(first.isDone());
    ASSERT_TRUE(second.isDone());
    EXPECT_TRUE(first.result());
    EXPECT_FALSE(second.result());
    // Settles the abandoned promise, so that dropping it does not break it.
    hangs.resolve();
}

// ---- runInBackground

TEST(Background, WorkRunsOnAPoolThreadAndResumesOnTheAwaitingThread)
{
    QThread *const mainThread = QThread::currentThread();
    QThread *workThread = nullptr;
    QThread *resumedOn = nullptr;
    // A unique_ptr cannot be copied, so this also shows that a move-only result gets from the
    // worker to the awaiting coroutine.
    const SharedTask<std::unique_ptr<QString>> task =
        Async::launch(nullptr, [&]() -> QCoro::Task<std::unique_ptr<QString>> {
            auto work = [&workThread] {
                // Written on the pool thread and read by the test only after the task is done.
                workThread = QThread::currentThread();
                return std::make_unique<QString>(QStringLiteral("scanned"));
            };
            std::unique_ptr<QString> result = co_await Async::runInBackground(std::move(work));
            resumedOn = QThread::currentThread();
            co_return result;
        });
    EXPECT_FALSE(task.isDone()) << "never inline";
    ASSERT_TRUE(Testing::pumpUntil([&] { return task.isDone(); }, 10s));
    EXPECT_NE(workThread, nullptr);
    EXPECT_NE(workThread, mainThread);
    EXPECT_EQ(resumedOn, mainThread);
    EXPECT_FALSE(task.exception());
}

TEST(Background, RethrowsTheWorksOwnExceptionAndHandlesVoidWork)
{
    // The return type is spelled out because a body that only throws would be deduced as void.
    auto throwing = [] () -> int { throw ProbeError("corrupt database"); };
    EXPECT_THROW(Testing::runSync(Async::runInBackground(throwing)), ProbeError);

    QThreadPool pool;
    // Atomic because the increment happens on a pool thread and the read on the test's thread.
    std::atomic<int> counter = 0;
    auto counting = [&counter] { ++counter; };
    Testing::runSync(Async::runInBackground(counting, &pool));
    EXPECT_EQ(counter.load(), 1);
}

// ---- whenSignalled

TEST(WhenSignalled, TrueOnEmissionAndResumedOnTheNextTurn)
{
    QObject sender;
    const SharedTask<bool> waited = Async::share(Async::whenSignalled(&sender, &QObject::objectNameChanged));
    EXPECT_FALSE(waited.isDone());
    // The first emission decides the outcome but only posts the resumption. The second one arrives
    // before that turn and must do no harm.
    sender.setObjectName(QStringLiteral("first"));
    EXPECT_FALSE(waited.isDone()) << "never inside the emission";
    sender.setObjectName(QStringLiteral("second"));
    Testing::drain();
    ASSERT_TRUE(waited.isDone());
    EXPECT_TRUE(waited.result());
}

TEST(WhenSignalled, FalseWhenTheSenderIsDestroyedFirst)
{
    struct Case
    {
        const char *name;
        bool emitFirst;
        bool expected;
    };
    for (const Case c : {Case{"destroyed", false, false}, Case{"emitted, then destroyed", true, true}}) {
        SCOPED_TRACE(c.name);
        auto *sender = new QObject;
        const SharedTask<bool> waited = Async::share(Async::whenSignalled(sender, &QObject::objectNameChanged));
        if (c.emitFirst)
            sender->setObjectName(QStringLiteral("x"));
        // Deletes the sender before the posted turn has run. An emission that came first still
        // counts, so the second case expects true.
        delete sender;
        EXPECT_FALSE(waited.isDone());
        Testing::drain();
        ASSERT_TRUE(waited.isDone());
        EXPECT_EQ(waited.result(), c.expected);
    }

    // With no sender there is nothing to wait for, and the wait ends at once with false.
    QObject *none = nullptr;
    const SharedTask<bool> nothing = Async::share(Async::whenSignalled(none, &QObject::objectNameChanged));
    ASSERT_TRUE(nothing.isDone());
    EXPECT_FALSE(nothing.result());
}

// ---- Test support

TEST(TestingSupport, RunSyncRethrowsAndGivesUpAtItsLimit)
{
    auto failing = []() -> QCoro::Task<int> {
        // Suspends first, so that the exception arises while runSync is pumping events and not
        // during launch.
        co_await Async::nextTurn();
        throw ProbeError("from the task");
    };
    EXPECT_THROW(Testing::runSync(Async::launch(nullptr, failing)), ProbeError);

    Promise<int> never;
    EXPECT_THROW(Testing::runSync(never.task(), 30ms), Testing::TaskTimedOut);
    // Settles the promise that was left pending, so that its destruction breaks nothing.
    never.resolve(0);

    bool flag = false;
    EXPECT_FALSE(Testing::pumpUntil([&] { return flag; }, 20ms));
    // The flag can turn true only if pumpUntil really delivers posted events; the call before it
    // shows that the limit ends a wait whose condition never holds.
    Async::postToNextTurn([&] { flag = true; });
    EXPECT_TRUE(Testing::pumpUntil([&] { return flag; }, 5s));
}

} // namespace AsyncTests
