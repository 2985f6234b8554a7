/*
 * Shares one state, a flag and a callback list, between a source and its tokens. cancel() raises
 * the flag before it runs the callbacks, so an onCancel() made from inside one finds it raised and
 * runs its own at once.
 */
#include "Platform/Cancellation.h"

#include <utility>

namespace Async {

const char *Cancelled::what() const noexcept
{
    return "The operation was cancelled.";
}

CancellationToken::CancellationToken(std::shared_ptr<State> state)
    : m_state(std::move(state))
{
}

bool CancellationToken::isCancelled() const noexcept
{
    return m_state && m_state->cancelled.load(std::memory_order_acquire);
}

void CancellationToken::throwIfCancelled() const
{
    if (isCancelled())
        throw Cancelled();
}

Registration CancellationToken::onCancel(std::function<void()> callback) const
{
    // A token without a state can never be cancelled, so the callback is dropped unrun.
    if (!m_state)
        return {};
    if (isCancelled()) {
        callback();
        return {};
    }
    return m_state->callbacks.add(std::move(callback));
}

CancellationSource::CancellationSource()
    : m_state(std::make_shared<CancellationToken::State>())
{
}

CancellationToken CancellationSource::token() const
{
    return CancellationToken(m_state);
}

void CancellationSource::cancel()
{
    // The exchange lets only the first call through, even when a callback calls cancel() again.
    if (m_state->cancelled.exchange(true, std::memory_order_acq_rel))
        return;
    // The state outlives the callbacks even if one of them drops the last source.
    const std::shared_ptr<CancellationToken::State> state = m_state;
    state->callbacks.invokeOnce();
}

bool CancellationSource::isCancelled() const noexcept
{
    return m_state->cancelled.load(std::memory_order_acquire);
}

} // namespace Async
