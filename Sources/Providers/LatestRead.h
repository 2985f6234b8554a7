#pragma once

#include "Platform/Background.h"

#include <QThreadPool>

#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <variant>

#include <qcoro/qcorotask.h>

// The last answer of a read of another tool's files, for members that answer at once on the
// main thread (a provider's account, whether it keeps its place). The read itself never runs
// on the caller's thread: asking starts a new read in the background (one at a time), so a
// later answer follows the files, and a fetch that needs a fresh answer awaits refreshed().
// An answer never replaces one from a read that started later. `Input` is what the caller
// hands each read (such as the time it asks at), taken on the caller's thread. Any thread.
template <typename T, typename Input = std::monostate>
class LatestRead
{
public:
    using Read = std::function<T(const Input &)>;

    // Starts the first read; `initial` is the answer until it ends. `read` takes the input,
    // or nothing when there is none.
    template <typename F>
    explicit LatestRead(F read, Input first = Input(), T initial = T())
        : m_state(std::make_shared<State>(adapted(std::move(read)), std::move(initial)))
    {
        start(m_state, std::move(first));
    }

    // The last answer; starts a new read unless one is running.
    T value(Input input = Input()) const
    {
        start(m_state, std::move(input));
        std::lock_guard lock(m_state->lock);
        return m_state->value;
    }

    // Reads now, in the background, and keeps the answer.
    QCoro::Task<T> refreshed(Input input = Input()) const
    {
        const std::shared_ptr<State> state = m_state;
        const quint64 ticket = state->ticket();
        auto work = [state, input = std::move(input)] { return state->read(input); }; // never inside co_await (GCC 12)
        T answer = co_await Async::runInBackground(std::move(work));
        state->store(ticket, answer);
        co_return answer;
    }

private:
    template <typename F>
    static Read adapted(F read)
    {
        if constexpr (std::is_invocable_v<F &, const Input &>)
            return read;
        else
            return [read = std::move(read)](const Input &) { return read(); };
    }

    struct State
    {
        State(Read r, T initial)
            : read(std::move(r))
            , value(std::move(initial))
        {
        }

        quint64 ticket()
        {
            std::lock_guard guard(lock);
            return ++issued;
        }

        void store(quint64 ticket, const T &answer)
        {
            std::lock_guard guard(lock);
            if (ticket < stored)
                return;
            stored = ticket;
            value = answer;
        }

        const Read read;
        std::mutex lock;
        T value;
        quint64 issued = 0;
        quint64 stored = 0;
        bool running = false;
    };

    static void start(const std::shared_ptr<State> &state, Input input)
    {
        quint64 ticket = 0;
        {
            std::lock_guard guard(state->lock);
            if (state->running)
                return;
            state->running = true;
            ticket = ++state->issued;
        }
        QThreadPool::globalInstance()->start([state, ticket, input = std::move(input)] {
            try {
                state->store(ticket, state->read(input));
            } catch (...) {
                // A read that fails leaves the last answer.
            }
            std::lock_guard guard(state->lock);
            state->running = false;
        });
    }

    std::shared_ptr<State> m_state;
};
