/*
 * Gives a task body its view of cancellation, through Guard, and logs the exceptions that end
 * detached tasks. A body sees an explicit cancel and the loss of its owner as one condition, which
 * check() turns into a Cancelled exception.
 */
#include "Platform/SharedTask.h"

#include <QDebug>

namespace Async {

const char *BrokenPromise::what() const noexcept
{
    return "The promise was dropped without an answer.";
}

Guard::Guard(QObject *owner, CancellationToken token)
    : m_owner(owner)
    , m_hasOwner(owner != nullptr)
    , m_token(std::move(token))
{
}

bool Guard::ownerAlive() const noexcept
{
    // A QPointer is null both when no owner was given and after the owner was destroyed;
    // m_hasOwner tells the two apart.
    return !m_hasOwner || !m_owner.isNull();
}

bool Guard::isCancelled() const noexcept
{
    return m_token.isCancelled() || !ownerAlive();
}

void Guard::check() const
{
    if (isCancelled())
        throw Cancelled();
}

namespace detail {

void logEscapedException(const QLoggingCategory &category, const std::exception_ptr &error)
{
    if (!error)
        return;
    try {
        // Rethrowing is the way to get at the type; the empty Cancelled handler keeps cancellation
        // out of the log.
        std::rethrow_exception(error);
    } catch (const Cancelled &) {
    } catch (const std::exception &e) {
        qCWarning(category).noquote() << "A background task failed:" << e.what();
    } catch (...) {
        qCWarning(category).noquote() << "A background task failed with an unknown exception.";
    }
}

} // namespace detail

} // namespace Async
