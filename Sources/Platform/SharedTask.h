#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Clock.h"
#include "Platform/Registration.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include <qcoro/qcorotask.h>

namespace Async {

// What awaiters of a Promise's task get when every copy of the Promise is gone unsettled.
class BrokenPromise : public std::exception
{
public:
    const char *what() const noexcept override;
};

// What a launched body sees of its owner and its task. Cheap to copy; take it by value.
// A default-constructed guard has no owner and is never cancelled.
class Guard
{
public:
    Guard() = default;
    // A null owner means "no owner": ownerAlive() stays true.
    Guard(QObject *owner, CancellationToken token);

    bool ownerAlive() const noexcept;
    // True once the task was cancelled or its owner is gone.
    bool isCancelled() const noexcept;
    // True while the body should go on.
    explicit operator bool() const noexcept { return !isCancelled(); }
    // Throws Cancelled when isCancelled().
    void check() const;
    CancellationToken token() const { return m_token; }

private:
    QPointer<QObject> m_owner;
    bool m_hasOwner = false;
    CancellationToken m_token;
};

template<typename T = void>
class SharedTask;

namespace detail {

template<typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template<typename T>
class TaskState
{
public:
    bool isDone() const noexcept { return m_done; }

    bool resolve(Stored<T> value)
    {
        if (m_done)
            return false;
        m_value.emplace(std::move(value));
        finish();
        return true;
    }

    bool reject(std::exception_ptr error)
    {
        if (m_done)
            return false;
        m_error = error ? std::move(error) : std::make_exception_ptr(BrokenPromise());
        finish();
        return true;
    }

    // Rethrows the failure; otherwise a copy of the value (nothing for void).
    auto result() const
    {
        if (!m_done)
            throw std::logic_error("SharedTask::result() read before the task finished");
        if (m_error)
            std::rethrow_exception(m_error);
        if constexpr (!std::is_void_v<T>)
            return T(*m_value);
    }

    std::exception_ptr exception() const { return m_error; }

    Registration onDone(std::function<void()> callback)
    {
        if (m_done) {
            callback();
            return {};
        }
        return m_callbacks.add(std::move(callback));
    }

    CancellationSource &cancellation() noexcept { return m_cancellation; }

private:
    void finish()
    {
        m_done = true;
        // Awaiters and onDone callbacks, inline, in the order they came.
        m_callbacks.invokeOnce();
    }

    bool m_done = false;
    std::optional<Stored<T>> m_value;
    std::exception_ptr m_error;
    CallbackList m_callbacks;
    CancellationSource m_cancellation;
};

// Copyable: GCC 12 may copy an awaiter before using it, so copies share the registration.
template<typename T>
class SharedTaskAwaiter
{
public:
    explicit SharedTaskAwaiter(std::shared_ptr<TaskState<T>> state)
        : m_state(std::move(state))
        , m_registration(std::make_shared<Registration>())
    {
    }

    bool await_ready() const noexcept { return !m_state || m_state->isDone(); }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        *m_registration = m_state->onDone([waiter] { waiter.resume(); });
    }
    auto await_resume() const
    {
        if (!m_state)
            throw std::logic_error("awaited an empty SharedTask");
        return m_state->result();
    }

private:
    std::shared_ptr<TaskState<T>> m_state;
    // Disarms the resumption if the waiting frame is destroyed.
    std::shared_ptr<Registration> m_registration;
};

} // namespace detail

// The result of one operation, awaitable any number of times, before or after it finished.
// Each awaiter gets its own copy of the value, or the exception rethrown. Copies share
// the operation. Main thread only.
template<typename T>
class SharedTask
{
public:
    using value_type = T;

    SharedTask() = default;
    explicit SharedTask(std::shared_ptr<detail::TaskState<T>> state)
        : m_state(std::move(state))
    {
    }

    bool isValid() const noexcept { return static_cast<bool>(m_state); }
    bool isDone() const noexcept { return m_state && m_state->isDone(); }
    // The value (a copy), or the failure rethrown. Throws std::logic_error before isDone().
    auto result() const
    {
        if (!m_state)
            throw std::logic_error("SharedTask::result() on an empty task");
        return m_state->result();
    }
    // The failure, or null when it succeeded or is still running.
    std::exception_ptr exception() const { return m_state ? m_state->exception() : nullptr; }

    // Cooperative: the body sees it through its guard or token.
    void cancel() const
    {
        if (m_state)
            m_state->cancellation().cancel();
    }
    CancellationToken token() const { return m_state ? m_state->cancellation().token() : CancellationToken(); }

    // Runs `callback` inline when the task finishes, or at once if it has.
    Registration onDone(std::function<void()> callback) const
    {
        if (!m_state)
            return {};
        return m_state->onDone(std::move(callback));
    }

    detail::SharedTaskAwaiter<T> operator co_await() const { return detail::SharedTaskAwaiter<T>(m_state); }

    friend bool operator==(const SharedTask &a, const SharedTask &b) noexcept { return a.m_state == b.m_state; }

private:
    std::shared_ptr<detail::TaskState<T>> m_state;
};

namespace detail {

template<typename T>
class PromiseBase
{
public:
    PromiseBase()
        : m_core(std::make_shared<Core>())
    {
    }

    SharedTask<T> task() const { return m_core ? SharedTask<T>(m_core->state) : SharedTask<T>(); }
    // Only the first settlement counts.
    void reject(std::exception_ptr error) const
    {
        if (m_core)
            m_core->state->reject(std::move(error));
    }
    bool isSettled() const noexcept { return m_core && m_core->state->isDone(); }
    // Cancelled when the task is.
    CancellationToken token() const
    {
        return m_core ? m_core->state->cancellation().token() : CancellationToken();
    }

protected:
    struct Core
    {
        Core()
            : state(std::make_shared<TaskState<T>>())
        {
        }
        Core(const Core &) = delete;
        Core &operator=(const Core &) = delete;
        ~Core()
        {
            if (state->isDone())
                return;
            // Queued, so no awaiter resumes inside whatever dropped the last copy.
            postToNextTurn([state = state] { state->reject(std::make_exception_ptr(BrokenPromise())); });
        }
        std::shared_ptr<TaskState<T>> state;
    };

    std::shared_ptr<Core> m_core;
};

} // namespace detail

// The producing side of a SharedTask, for bridging callbacks. Copies share one settlement.
template<typename T = void>
class Promise : public detail::PromiseBase<T>
{
public:
    void resolve(T value) const
    {
        if (this->m_core)
            this->m_core->state->resolve(std::move(value));
    }
};

template<>
class Promise<void> : public detail::PromiseBase<void>
{
public:
    void resolve() const
    {
        if (m_core)
            m_core->state->resolve(std::monostate());
    }
};

// A task that has already succeeded, for an operation with nothing to do.
inline SharedTask<void> done()
{
    Promise<void> promise;
    promise.resolve();
    return promise.task();
}

namespace detail {

template<typename F>
concept TakesGuard = std::invocable<F &, Guard>;

template<typename F>
struct BodyTaskOf
{
    using type = std::invoke_result_t<F &>;
};
template<TakesGuard F>
struct BodyTaskOf<F>
{
    using type = std::invoke_result_t<F &, Guard>;
};

template<typename Task>
struct TaskValueOf;
template<typename T>
struct TaskValueOf<QCoro::Task<T>>
{
    using type = T;
};

template<typename F>
using BodyValue = typename TaskValueOf<std::remove_cvref_t<typename BodyTaskOf<F>::type>>::type;

template<typename F>
auto invokeBody(F &body, const Guard &guard)
{
    if constexpr (TakesGuard<F>)
        return body(guard);
    else
        return body();
}

template<typename T, typename F>
QCoro::Task<void> runBody(std::shared_ptr<TaskState<T>> state, F body, Guard guard, bool deferred,
                          QMetaObject::Connection ownerWatch)
{
    if (deferred) {
        co_await nextTurn();
        if (guard.isCancelled()) {
            QObject::disconnect(ownerWatch);
            state->reject(std::make_exception_ptr(Cancelled()));
            co_return;
        }
    }
    std::optional<Stored<T>> value;
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await invokeBody(body, guard);
            value.emplace();
        } else {
            value.emplace(co_await invokeBody(body, guard));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    QObject::disconnect(ownerWatch);
    if (failure)
        state->reject(std::move(failure));
    else
        state->resolve(std::move(*value));
}

template<typename F>
std::shared_ptr<TaskState<BodyValue<F>>> start(QObject *owner, F body, bool deferred)
{
    using T = BodyValue<F>;
    auto state = std::make_shared<TaskState<T>>();
    QMetaObject::Connection ownerWatch;
    if (owner) {
        std::weak_ptr<TaskState<T>> weak = state;
        ownerWatch = QObject::connect(owner, &QObject::destroyed, [weak] {
            // Queued: nothing resumes inside the owner's destructor.
            postToNextTurn([weak] {
                if (auto alive = weak.lock())
                    alive->cancellation().cancel();
            });
        });
    }
    Guard guard(owner, state->cancellation().token());
    // Detached: the frame keeps the body (and its captures) and the state alive until it ends.
    runBody<T>(state, std::move(body), std::move(guard), deferred, std::move(ownerWatch));
    return state;
}

template<typename T>
QCoro::Task<void> adopt(std::shared_ptr<TaskState<T>> state, QCoro::Task<T> task)
{
    std::optional<Stored<T>> value;
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            value.emplace();
        } else {
            value.emplace(co_await std::move(task));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        state->reject(std::move(failure));
    else
        state->resolve(std::move(*value));
}

void logEscapedException(const QLoggingCategory &category, const std::exception_ptr &error);

} // namespace detail

// Starts `body` now (it runs synchronously up to its first suspension) and keeps it, with
// its captures, alive until it ends. `body` is a callable taking (Guard) or () and returning
// QCoro::Task<T>. When `owner` is destroyed the task's token is cancelled on the next turn.
template<typename F>
SharedTask<detail::BodyValue<F>> launch(QObject *owner, F body)
{
    return SharedTask<detail::BodyValue<F>>(detail::start(owner, std::move(body), false));
}

// As launch(), but the body starts on the next turn of the event loop, so the caller can
// record the task before the body can finish. If the task was cancelled or the owner is gone
// by then, the body never runs and the task fails with Cancelled.
template<typename F>
SharedTask<detail::BodyValue<F>> launchDeferred(QObject *owner, F body)
{
    return SharedTask<detail::BodyValue<F>>(detail::start(owner, std::move(body), true));
}

// Fire and forget: as launch(), and an exception that escapes the body is logged as a warning
// to `category` (which must outlive the task), except Cancelled.
template<typename F>
void spawn(QObject *owner, const QLoggingCategory &category, F body)
{
    auto state = detail::start(owner, std::move(body), false);
    // The raw pointer is safe: the state is alive while it runs its own callbacks.
    auto *raw = state.get();
    state->onDone([raw, &category] { detail::logEscapedException(category, raw->exception()); }).release();
}

// Makes a plain task shareable. The task runs on regardless of who awaits it.
template<typename T>
SharedTask<T> share(QCoro::Task<T> task)
{
    auto state = std::make_shared<detail::TaskState<T>>();
    detail::adopt<T>(state, std::move(task));
    return SharedTask<T>(std::move(state));
}

} // namespace Async
