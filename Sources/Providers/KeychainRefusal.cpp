/*
 * Keeps one yes-or-no flag behind a mutex, in the user defaults when they were given and otherwise
 * in a member that lasts only as long as the object.
 */
#include "Providers/KeychainRefusal.h"

#include "Platform/UserDefaults.h"

KeychainRefusal::KeychainRefusal(QString key, UserDefaults *defaults)
    : m_defaults(defaults)
    , m_key(std::move(key))
{
}

bool KeychainRefusal::isRefused() const
{
    std::lock_guard lock(m_lock);
    if (m_defaults)
        return m_defaults->boolValue(m_key).value_or(false);
    return m_inMemory;
}

void KeychainRefusal::record()
{
    std::lock_guard lock(m_lock);
    if (m_defaults)
        m_defaults->set(m_key, true);
    else
        m_inMemory = true;
}

void KeychainRefusal::clear()
{
    std::lock_guard lock(m_lock);
    if (m_defaults)
        m_defaults->remove(m_key);
    else
        m_inMemory = false;
}
