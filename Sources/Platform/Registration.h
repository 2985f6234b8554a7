#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace Async {

// Handle to something armed elsewhere: a callback in a list, a scheduled timer.
// Destroying it or calling reset() disarms; release() forgets it and leaves it armed.
// Disarming after the target fired, or after its owner is gone, is harmless.
class Registration
{
public:
    Registration() = default;
    explicit Registration(std::function<void()> disarm);
    Registration(Registration &&other) noexcept;
    Registration &operator=(Registration &&other) noexcept;
    Registration(const Registration &) = delete;
    Registration &operator=(const Registration &) = delete;
    ~Registration();

    void reset();
    void release() noexcept;
    bool isActive() const noexcept { return static_cast<bool>(m_disarm); }
    explicit operator bool() const noexcept { return isActive(); }

private:
    std::function<void()> m_disarm;
};

// Callbacks called in the order they were added. Main thread only.
// A callback may add or remove callbacks, or destroy the list, while it runs.
class CallbackList
{
public:
    CallbackList();
    CallbackList(const CallbackList &) = delete;
    CallbackList &operator=(const CallbackList &) = delete;
    ~CallbackList();

    Registration add(std::function<void()> callback);

    // Calls every callback registered now that is still registered when its turn comes;
    // they stay registered.
    void invoke();
    // As invoke(), but each callback is removed before it runs: one shot.
    void invokeOnce();
    void clear();

    bool isEmpty() const noexcept { return m_state->callbacks.empty(); }
    std::size_t size() const noexcept { return m_state->callbacks.size(); }

private:
    struct State
    {
        std::uint64_t nextId = 0;
        // Values are shared so a callback survives its own removal while it runs.
        std::map<std::uint64_t, std::shared_ptr<std::function<void()>>> callbacks;
    };
    void run(bool once);

    std::shared_ptr<State> m_state;
};

} // namespace Async
