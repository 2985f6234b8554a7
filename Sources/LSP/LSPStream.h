#pragma once

#include "Platform/SharedTask.h"

#include <deque>
#include <memory>
#include <optional>
#include <utility>

// An asynchronous sequence with a producer end and a consumer end: what the producer yields
// waits in order until the consumer asks for it; after finish() the consumer gets what is
// left, then none. One consumer at a time. Main thread, like the tasks it hands out.
template <typename T>
class LSPStream
{
    struct State
    {
        std::deque<T> waiting;
        std::optional<Async::Promise<std::optional<T>>> reader;
        bool finished = false;
    };

public:
    class Producer
    {
    public:
        void yield(T value) const
        {
            if (m_state->finished)
                return;
            if (m_state->reader) {
                const Async::Promise<std::optional<T>> reader = *std::exchange(m_state->reader, std::nullopt);
                reader.resolve(std::optional<T>(std::move(value)));
                return;
            }
            m_state->waiting.push_back(std::move(value));
        }
        void finish() const
        {
            m_state->finished = true;
            if (m_state->reader) {
                const Async::Promise<std::optional<T>> reader = *std::exchange(m_state->reader, std::nullopt);
                reader.resolve(std::nullopt);
            }
        }

    private:
        friend class LSPStream;
        explicit Producer(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        std::shared_ptr<State> m_state;
    };

    class Consumer
    {
    public:
        // The next value, or none once the producer finished and nothing is left.
        Async::SharedTask<std::optional<T>> next() const
        {
            Async::Promise<std::optional<T>> promise;
            if (!m_state->waiting.empty()) {
                promise.resolve(std::optional<T>(std::move(m_state->waiting.front())));
                m_state->waiting.pop_front();
            } else if (m_state->finished) {
                promise.resolve(std::nullopt);
            } else {
                m_state->reader = promise;
            }
            return promise.task();
        }

    private:
        friend class LSPStream;
        explicit Consumer(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        std::shared_ptr<State> m_state;
    };

    static std::pair<Producer, Consumer> make()
    {
        auto state = std::make_shared<State>();
        return {Producer(state), Consumer(state)};
    }
};
