/*
 * Runs one git action at a time and reports how it ended. start() refuses while another action
 * runs or when the answer belongs to another project; otherwise it marks the runner busy, awaits
 * the body, shows its toast and reloads. run() wraps a single git operation into such a body, and
 * runAction() drops its result.
 */
#include "Git/GitActionRunner.h"

#include "Git/GitContext.h"
#include "Git/GitError.h"

GitActionRunner::GitActionRunner(GitContext &context, Reload reloadChanges, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_reloadChanges(std::move(reloadChanges))
{
}

bool GitActionRunner::ready() const
{
    return !m_busy && m_context.project;
}

void GitActionRunner::setBusy(bool busy)
{
    m_busy = busy;
    emit busyChanged();
}

std::optional<GitActionRunner::Answer> GitActionRunner::confirm(const QString &message, const QString &detail,
                                                               const QString &action) const
{
    // Read before the dialog opens: if the project changes while it is open, the answer keeps the
    // old number and start() turns it down.
    const quint64 generation = m_context.generation;
    if (!m_context.confirm(message, detail, action))
        return std::nullopt;
    return Answer{generation, QString()};
}

std::optional<GitActionRunner::Answer> GitActionRunner::askText(const Alerts::TextQuestion &question) const
{
    const quint64 generation = m_context.generation;
    std::optional<QString> typed = m_context.askText(question);
    if (!typed)
        return std::nullopt;
    return Answer{generation, std::move(*typed)};
}

Async::SharedTask<bool> GitActionRunner::start(Body body, Reload reload, std::optional<Answer> answer)
{
    return Async::launch(this, [this, body, reload, answer](Async::Guard guard) -> QCoro::Task<bool> {
        // An answer from generation 4 with the context now at 5 ends here, before the runner
        // becomes busy.
        if (!ready() || (answer && answer->generation != m_context.generation))
            co_return false;
        const GitRepository repository = m_context.repositoryAt(m_context.workTree());
        setBusy(true);
        const Outcome outcome = co_await body(repository, guard);
        // The runner may have been destroyed while the body was suspended, so no member may be
        // touched before this check.
        if (!guard.ownerAlive())
            co_return false;
        if (!outcome.toast.isEmpty())
            m_context.toast(outcome.toast, outcome.succeeded);
        // Busy ends before the reload, so the next action may start while the lists are still
        // being read.
        setBusy(false);
        if (outcome.reloads) {
            const Async::SharedTask<void> reloaded = reload ? reload() : m_reloadChanges();
            co_await reloaded;
        }
        co_return outcome.succeeded;
    });
}

Async::SharedTask<bool> GitActionRunner::run(QString success, QString failure, Operation operation,
                                             std::optional<Answer> answer)
{
    Body body = [success, failure, operation](GitRepository repository, Async::Guard) -> QCoro::Task<Outcome> {
        std::exception_ptr error;
        try {
            co_await operation(repository);
        } catch (...) {
            // An exception that left the body would skip setBusy(false) in start() and leave the
            // runner busy, so it becomes an outcome here.
            error = std::current_exception();
        }
        if (error)
            co_return Outcome(Git::describe(error, failure), false);
        co_return Outcome(success, true);
    };
    return start(std::move(body), {}, std::move(answer));
}

void GitActionRunner::runAction(const QString &success, const QString &failure, Operation operation,
                                std::optional<Answer> answer)
{
    run(success, failure, std::move(operation), std::move(answer));
}
