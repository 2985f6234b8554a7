#pragma once

#include <QMetaObject>
#include <QObject>
#include <QRunnable>
#include <QThreadPool>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include <qcoro/qcorotask.h>

namespace Async {

namespace detail {

template<typename R>
struct BackgroundOutcome
{
    std::optional<std::conditional_t<std::is_void_v<R>, std::monostate, R>> value;
    std::exception_ptr error;
};

template<typename F>
class BackgroundJob final : public QRunnable
{
public:
    using Result = std::invoke_result_t<F &>;

    BackgroundJob(F work, std::shared_ptr<BackgroundOutcome<Result>> outcome, QObject *context,
                  std::coroutine_handle<> waiter)
        : m_work(std::move(work))
        , m_outcome(std::move(outcome))
        , m_context(context)
        , m_waiter(waiter)
    {
        setAutoDelete(true);
    }

    void run() override
    {
        try {
            if constexpr (std::is_void_v<Result>) {
                (*m_work)();
                m_outcome->value.emplace();
            } else {
                m_outcome->value.emplace((*m_work)());
            }
        } catch (...) {
            m_outcome->error = std::current_exception();
        }
        // The work's captures go here, before the waiter can run on.
        m_work.reset();
        const std::coroutine_handle<> waiter = m_waiter;
        QMetaObject::invokeMethod(m_context, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }

private:
    std::optional<F> m_work;
    std::shared_ptr<BackgroundOutcome<Result>> m_outcome;
    QObject *m_context; // Owned by the awaiter, which outlives the job's post.
    std::coroutine_handle<> m_waiter;
};

// State shared between copies: GCC 12 may copy an awaiter before using it, and the work
// itself may be move-only.
template<typename F>
class BackgroundAwaiter
{
public:
    using Result = std::invoke_result_t<F &>;

    BackgroundAwaiter(F work, QThreadPool *pool)
        : m_state(std::make_shared<State>(std::move(work), pool))
    {
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        // Lives in the awaiting thread, so the resumption is queued back to it.
        m_state->context = std::make_unique<QObject>();
        m_state->pool->start(
            new BackgroundJob<F>(std::move(*m_state->work), m_state->outcome, m_state->context.get(), waiter));
        m_state->work.reset();
    }
    Result await_resume() const
    {
        if (m_state->outcome->error)
            std::rethrow_exception(m_state->outcome->error);
        if constexpr (!std::is_void_v<Result>)
            return std::move(*m_state->outcome->value);
    }

private:
    struct State
    {
        State(F work, QThreadPool *pool)
            : work(std::move(work))
            , pool(pool ? pool : QThreadPool::globalInstance())
            , outcome(std::make_shared<BackgroundOutcome<Result>>())
        {
        }
        std::optional<F> work;
        QThreadPool *pool; // Not owned.
        std::shared_ptr<BackgroundOutcome<Result>> outcome;
        std::unique_ptr<QObject> context;
    };
    std::shared_ptr<State> m_state;
};

} // namespace detail

// Runs `work` on `pool` (the global pool by default) and resumes on the awaiting thread,
// never inline. An exception thrown by `work` is rethrown as its own type.
template<typename F>
QCoro::Task<std::invoke_result_t<F &>> runInBackground(F work, QThreadPool *pool = QThreadPool::globalInstance())
{
    co_return co_await detail::BackgroundAwaiter<F>(std::move(work), pool);
}

} // namespace Async
