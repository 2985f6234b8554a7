/*
 * Holds at most one deadline behind a mutex. The comparison is strict: a grant at 12:00:00 still
 * counts at 12:00:59 and has lapsed at 12:01:00.
 */
#include "Providers/PromptPermission.h"

PromptPermission::PromptPermission(Now now)
    : m_now(std::move(now))
{
}

QDateTime PromptPermission::currentTime() const
{
    return m_now ? m_now() : QDateTime::currentDateTimeUtc();
}

void PromptPermission::grant()
{
    // The clock is called with this lock held and must not call back into the object, as the mutex
    // is not recursive.
    std::lock_guard lock(m_lock);
    m_owedUntil = currentTime().addSecs(validForSeconds);
}

bool PromptPermission::take()
{
    std::lock_guard lock(m_lock);
    if (!m_owedUntil)
        return false;
    const QDateTime deadline = *m_owedUntil;
    m_owedUntil.reset();
    return currentTime() < deadline;
}

bool PromptPermission::isOwed() const
{
    std::lock_guard lock(m_lock);
    return m_owedUntil && currentTime() < *m_owedUntil;
}
