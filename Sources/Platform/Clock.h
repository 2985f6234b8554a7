#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Registration.h"

#include <QDateTime>
#include <QtGlobal>

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include <qcoro/qcorotask.h>

namespace Async {

// The source of time for everything that reads the clock or waits. Main thread only.
class Clock
{
public:
    virtual ~Clock();

    // Wall time, UTC.
    virtual QDateTime now() const = 0;
    // Calls `callback` once after `delay` (on a later turn of the event loop, never inline).
    // Timers are monotonic: changing the wall time does not move them.
    virtual Registration schedule(std::chrono::milliseconds delay, std::function<void()> callback) = 0;

    // Real time with precise timers. Lives as long as the program.
    static Clock &system();
};

// Time that only moves when a test says so.
class ManualClock final : public Clock
{
public:
    // Starts at 2025-01-01T00:00:00Z unless told otherwise.
    ManualClock();
    explicit ManualClock(QDateTime start);
    ~ManualClock() override;

    QDateTime now() const override;
    Registration schedule(std::chrono::milliseconds delay, std::function<void()> callback) override;

    // Fires every callback that falls due within `by`, in due order, with now() at its due
    // time, and delivers posted events after each one. Callbacks scheduled meanwhile that
    // fall within the span fire too.
    void advance(std::chrono::milliseconds by);
    // Moves the wall time only; pending callbacks keep their remaining delays.
    void setNow(QDateTime now);
    int pendingCount() const;

private:
    struct State
    {
        qint64 elapsed = 0; // monotonic milliseconds
        QDateTime wall;
        std::uint64_t nextSequence = 0;
        // Key: (due elapsed, sequence) so equal due times keep scheduling order.
        std::map<std::pair<qint64, std::uint64_t>, std::function<void()>> pending;
    };
    std::shared_ptr<State> m_state;
};

// Calls `callback` every `interval` until stopped or destroyed. It may destroy itself
// from the callback.
class RepeatingTimer
{
public:
    RepeatingTimer(Clock &clock, std::chrono::milliseconds interval, std::function<void()> callback);
    RepeatingTimer(const RepeatingTimer &) = delete;
    RepeatingTimer &operator=(const RepeatingTimer &) = delete;
    ~RepeatingTimer();

    // Restarts the period from now.
    void start();
    void stop();
    bool isActive() const noexcept { return m_next.isActive(); }
    std::chrono::milliseconds interval() const noexcept { return m_interval; }

private:
    void arm();
    void tick();

    Clock &m_clock; // Not owned.
    std::chrono::milliseconds m_interval;
    std::shared_ptr<std::function<void()>> m_callback;
    Registration m_next;
};

// Posts `work` to the main thread's event loop: it runs on a later turn, never inline.
void postToNextTurn(std::function<void()> work);

namespace detail {

// Awaiters keep their state shared: GCC 12 copies an awaiter that QCoro's await_transform
// hands back by reference, so every copy must lead to the same wait.
class SleepAwaiter
{
public:
    SleepAwaiter(Clock &clock, std::chrono::milliseconds delay, CancellationToken token);

    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> waiter);
    bool await_resume() const noexcept { return m_state->elapsed; }

private:
    struct State
    {
        State(Clock &clock, std::chrono::milliseconds delay, CancellationToken token);
        void wake(bool elapsed);

        Clock &clock;
        std::chrono::milliseconds delay;
        CancellationToken token;
        std::coroutine_handle<> waiter;
        Registration timer;
        Registration cancellation;
        bool elapsed = false;
    };
    std::shared_ptr<State> m_state;
};

class NextTurnAwaiter
{
public:
    NextTurnAwaiter() = default;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const noexcept {}
};

} // namespace detail

// Waits `delay` on `clock`. True when the time elapsed, false when `token` was cancelled
// first (it then resumes inline from cancel()). Never throws.
QCoro::Task<bool> sleep(Clock &clock, std::chrono::milliseconds delay, CancellationToken token = {});

// Resumes on the next turn of the event loop.
QCoro::Task<void> nextTurn();

} // namespace Async
