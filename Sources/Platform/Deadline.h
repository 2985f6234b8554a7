#pragma once

#include "Platform/Clock.h"
#include "Platform/Registration.h"
#include "Platform/SharedTask.h"

#include <chrono>
#include <coroutine>
#include <optional>
#include <type_traits>

#include <qcoro/qcorotask.h>

namespace Async {

namespace detail {

template<typename T>
using DeadlineResult = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

// State shared between copies: GCC 12 may copy an awaiter before using it.
template<typename T>
class DeadlineAwaiter
{
public:
    DeadlineAwaiter(SharedTask<T> task, std::chrono::milliseconds limit, Clock &clock)
        : m_state(std::make_shared<State>(std::move(task), limit, clock))
    {
    }

    bool await_ready() const noexcept { return m_state->task.isDone() || m_state->limit.count() <= 0; }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        State *state = m_state.get();
        state->waiter = waiter;
        state->done = state->task.onDone([state] { state->wake(); });
        state->timer = state->clock.schedule(state->limit, [state] { state->wake(); });
    }
    // True when the task finished first.
    bool await_resume() const noexcept { return m_state->task.isDone(); }

private:
    struct State
    {
        State(SharedTask<T> task, std::chrono::milliseconds limit, Clock &clock)
            : task(std::move(task))
            , limit(limit)
            , clock(clock)
        {
        }
        void wake()
        {
            done.reset();
            timer.reset();
            waiter.resume();
        }

        SharedTask<T> task;
        std::chrono::milliseconds limit;
        Clock &clock;
        std::coroutine_handle<> waiter;
        Registration done;
        Registration timer;
    };
    std::shared_ptr<State> m_state;
};

} // namespace detail

// Waits for `task` at most `limit`. The task's value (or its exception rethrown) when it
// finishes first; std::nullopt (false for void) when the deadline wins. The task is not
// cancelled: it runs on and its other awaiters still get its result. Resumes inline.
template<typename T>
QCoro::Task<detail::DeadlineResult<T>> withDeadline(SharedTask<T> task, std::chrono::milliseconds limit,
                                                    Clock &clock = Clock::system())
{
    const bool finished = co_await detail::DeadlineAwaiter<T>(task, limit, clock);
    if constexpr (std::is_void_v<T>) {
        if (!finished)
            co_return false;
        task.result();
        co_return true;
    } else {
        std::optional<T> outcome;
        if (finished)
            outcome.emplace(task.result());
        co_return outcome;
    }
}

} // namespace Async
