#pragma once

#include "Platform/Registration.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace Async {

// Thrown where cooperative cancellation stops an operation. Never an error to report.
class Cancelled : public std::exception
{
public:
    const char *what() const noexcept override;
};

class CancellationSource;

// A view on a CancellationSource. A default-constructed token is never cancelled.
// isCancelled() may be read from any thread; everything else is main thread only.
class CancellationToken
{
public:
    CancellationToken() = default;

    bool isCancelled() const noexcept;
    bool canBeCancelled() const noexcept { return static_cast<bool>(m_state); }
    void throwIfCancelled() const;

    // Runs `callback` inline when the source is cancelled, or at once if it already is
    // (then the returned registration is empty).
    Registration onCancel(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    struct State
    {
        std::atomic<bool> cancelled = false;
        CallbackList callbacks;
    };
    explicit CancellationToken(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

// Copies share one cancellation state.
class CancellationSource
{
public:
    CancellationSource();

    CancellationToken token() const;
    // Idempotent; runs the registered callbacks inline, in registration order.
    void cancel();
    bool isCancelled() const noexcept;

private:
    std::shared_ptr<CancellationToken::State> m_state;
};

} // namespace Async
