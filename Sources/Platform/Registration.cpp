/*
 * Ties something armed to the lifetime of a handle. add() stores a callback under a growing id and
 * returns a handle whose disarm erases that id; the handle runs its disarm when it is reset,
 * assigned over or destroyed. The list's state is shared, and the handles hold it weakly, so
 * either side may go first.
 */
#include "Platform/Registration.h"

#include <utility>
#include <vector>

namespace Async {

Registration::Registration(std::function<void()> disarm)
    : m_disarm(std::move(disarm))
{
}

Registration::Registration(Registration &&other) noexcept
    : m_disarm(std::exchange(other.m_disarm, nullptr))
{
}

Registration &Registration::operator=(Registration &&other) noexcept
{
    // Without this test a self-assignment would disarm the handle's own target.
    if (this != &other) {
        reset();
        m_disarm = std::exchange(other.m_disarm, nullptr);
    }
    return *this;
}

Registration::~Registration()
{
    reset();
}

void Registration::reset()
{
    // Cleared before the call, so a disarm that reaches back here runs once.
    if (auto disarm = std::exchange(m_disarm, nullptr))
        disarm();
}

void Registration::release() noexcept
{
    m_disarm = nullptr;
}

CallbackList::CallbackList()
    : m_state(std::make_shared<State>())
{
}

CallbackList::~CallbackList()
{
    // A run in progress skips whatever it has not reached yet.
    m_state->callbacks.clear();
}

Registration CallbackList::add(std::function<void()> callback)
{
    const std::uint64_t id = m_state->nextId++;
    m_state->callbacks.emplace(id, std::make_shared<std::function<void()>>(std::move(callback)));
    std::weak_ptr<State> weak = m_state;
    // Once the list is gone the weak pointer yields nothing, and the disarm does nothing.
    return Registration([weak, id] {
        if (auto state = weak.lock())
            state->callbacks.erase(id);
    });
}

void CallbackList::invoke()
{
    run(false);
}

void CallbackList::invokeOnce()
{
    run(true);
}

void CallbackList::clear()
{
    m_state->callbacks.clear();
}

void CallbackList::run(bool once)
{
    // Keeps the callbacks alive if one of them destroys this list.
    const std::shared_ptr<State> state = m_state;
    // The ids are copied first, so callbacks may change the map; one added during the run waits
    // for the next run.
    std::vector<std::uint64_t> ids;
    ids.reserve(state->callbacks.size());
    for (const auto &entry : state->callbacks)
        ids.push_back(entry.first);
    for (const std::uint64_t id : ids) {
        const auto found = state->callbacks.find(id);
        if (found == state->callbacks.end())
            continue;
        const std::shared_ptr<std::function<void()>> callback = found->second;
        if (once)
            state->callbacks.erase(found);
        (*callback)();
    }
}

} // namespace Async
