#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <concepts>
#include <coroutine>
#include <memory>

#include <qcoro/qcorotask.h>

namespace Async {

namespace detail {

// State shared between copies: GCC 12 may copy an awaiter before using it.
template<typename Sender, typename Signal>
class SignalAwaiter
{
public:
    SignalAwaiter(Sender *sender, Signal signal)
        : m_state(std::make_shared<State>(sender, signal))
    {
    }

    bool await_ready() const noexcept { return m_state->sender.isNull(); }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        State *state = m_state.get();
        state->waiter = waiter;
        state->context = std::make_unique<QObject>();
        state->emitted = QObject::connect(state->sender.data(), state->signal, state->context.get(),
                                          [state] { state->settle(true); });
        state->destroyed = QObject::connect(state->sender.data(), &QObject::destroyed, state->context.get(),
                                            [state] { state->settle(false); });
    }
    bool await_resume() const noexcept { return m_state->emittedFirst; }

private:
    struct State
    {
        State(Sender *sender, Signal signal)
            : sender(sender)
            , signal(signal)
        {
        }
        void settle(bool hasEmitted)
        {
            QObject::disconnect(emitted);
            QObject::disconnect(destroyed);
            emittedFirst = hasEmitted;
            // Queued: never resume inside the emission or the sender's destructor.
            const std::coroutine_handle<> resumed = waiter;
            QMetaObject::invokeMethod(context.get(), [resumed] { resumed.resume(); }, Qt::QueuedConnection);
        }

        QPointer<Sender> sender;
        Signal signal;
        std::coroutine_handle<> waiter;
        std::unique_ptr<QObject> context;
        QMetaObject::Connection emitted;
        QMetaObject::Connection destroyed;
        bool emittedFirst = false;
    };
    std::shared_ptr<State> m_state;
};

} // namespace detail

// Waits for the next emission of `signal` by `sender`. True when it came, false when the
// sender was destroyed first (or was null). Resumes queued, on the next turn.
template<typename Sender, typename Signal>
    requires std::derived_from<Sender, QObject>
QCoro::Task<bool> whenSignalled(Sender *sender, Signal signal)
{
    co_return co_await detail::SignalAwaiter<Sender, Signal>(sender, signal);
}

} // namespace Async
