/*
 * Plays a keychain out of a vector of items, with one mutex over the items, the settings and the
 * counters. The five operations share a path: take the lock, count the call, give up if the
 * service is set unavailable, look for matching items and, except in find(), pass the unlock step
 * before touching a secret. Failures set by a test come in after that unlock, so prompts and lock
 * state change as they would on success. The private helpers expect the mutex to be held already;
 * it is not recursive, so they must not call public methods.
 */
#include "Platform/InMemoryKeychain.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

using namespace Keychain;

InMemoryKeychain::InMemoryKeychain(std::function<QDateTime()> now)
    : m_now(std::move(now))
{
}

QDateTime InMemoryKeychain::stamp() const
{
    // Runs under the mutex, so a supplied clock that calls back into this object would deadlock.
    return m_now ? m_now() : QDateTime::currentDateTimeUtc();
}

bool InMemoryKeychain::matches(const Item &item, const Query &query) const
{
    // A persistent reference decides alone: service, account and attributes in the query are then
    // ignored, and an item without a reference cannot match.
    if (query.persistentRef)
        return item.persistentRef && *item.persistentRef == *query.persistentRef;
    if (item.service != query.service)
        return false;
    // A query without an account matches items of any account.
    if (query.account && item.account != *query.account)
        return false;
    // The query's attributes need only be a subset of the item's. The contains() test matters
    // because value() gives a default for a missing key, which would otherwise equal a query for
    // an empty value.
    for (auto it = query.attributes.begin(); it != query.attributes.end(); ++it) {
        if (!item.attributes.contains(it.key()) || item.attributes.value(it.key()) != it.value())
            return false;
    }
    return true;
}

void InMemoryKeychain::noteThread()
{
    // Without an application object there is no main thread to compare with, and nothing is
    // counted.
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        ++m_mainThreadCalls;
}

Status InMemoryKeychain::unlockIfNeeded(bool interactive)
{
    if (!m_locked)
        return success;
    // Refused before the prompt is counted, and the collection stays locked.
    if (!interactive)
        return interactionNotAllowed;
    ++m_prompts;
    switch (m_promptAnswer) {
    case PromptAnswer::unlock:
        // The unlock outlasts this operation: later ones run without a prompt until
        // setLocked(true).
        m_locked = false;
        return success;
    case PromptAnswer::dismiss:
        return userCancelled;
    case PromptAnswer::deny:
        return authorizationFailed;
    }
    return userCancelled;
}

FindResult InMemoryKeychain::find(const Query &query)
{
    std::lock_guard lock(m_lock);
    noteThread();
    // Counted ahead of the availability check, so calls that fail with notAvailable show up in
    // findCount() too.
    ++m_finds;
    if (m_unavailable)
        return {notAvailable, {}};
    FindResult result;
    for (const Stored &stored : m_items) {
        if (matches(stored.item, query))
            result.items.push_back(stored.item);
    }
    result.status = result.items.empty() ? itemNotFound : success;
    return result;
}

DataResult InMemoryKeychain::read(const Query &query, bool interactive)
{
    std::lock_guard lock(m_lock);
    noteThread();
    if (m_unavailable)
        return {notAvailable, std::nullopt};
    // The first match in insertion order wins; further matches are ignored.
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const Stored &stored) { return matches(stored.item, query); });
    if (found == m_items.end())
        return {itemNotFound, std::nullopt};
    if (const Status unlocked = unlockIfNeeded(interactive); unlocked != success)
        return {unlocked, std::nullopt};
    // Counted before the refusal is applied: a refused read counts, one stopped at the locked
    // collection does not.
    ++m_secretReads;
    if (m_readRefusal)
        return {*m_readRefusal, std::nullopt};
    return {success, found->data};
}

Status InMemoryKeychain::add(const NewItem &item, bool interactive)
{
    std::lock_guard lock(m_lock);
    noteThread();
    ++m_writes;
    if (m_unavailable)
        return notAvailable;
    // Only service and account make an item a duplicate; one that differs just in its attributes
    // is still turned away, and before any prompt.
    const Query same = Query::byService(item.service, item.account);
    for (const Stored &stored : m_items) {
        if (matches(stored.item, same))
            return duplicateItem;
    }
    if (const Status unlocked = unlockIfNeeded(interactive); unlocked != success)
        return unlocked;
    Stored stored;
    stored.item.service = item.service;
    stored.item.account = item.account;
    stored.item.attributes = item.attributes;
    stored.item.label = item.label.isEmpty() ? item.service : item.label;
    stored.item.modifiedAt = stamp();
    // References run memory:1, memory:2 and so on. The counter never goes back on removal, so an
    // old reference does not come to mean a newer item.
    stored.item.persistentRef = QByteArray("memory:") + QByteArray::number(m_nextReference++);
    stored.data = item.data;
    m_items.push_back(std::move(stored));
    return success;
}

Status InMemoryKeychain::update(const Query &query, const QByteArray &data, bool interactive)
{
    std::lock_guard lock(m_lock);
    noteThread();
    ++m_writes;
    if (m_unavailable)
        return notAvailable;
    // Looked up before unlocking, so a query that matches nothing answers itemNotFound without a
    // prompt.
    const bool any = std::any_of(m_items.begin(), m_items.end(), [&](const Stored &stored) { return matches(stored.item, query); });
    if (!any)
        return itemNotFound;
    if (const Status unlocked = unlockIfNeeded(interactive); unlocked != success)
        return unlocked;
    // Taken once, so that all items changed by one call carry the same date.
    const QDateTime now = stamp();
    for (Stored &stored : m_items) {
        if (matches(stored.item, query)) {
            stored.data = data;
            stored.item.modifiedAt = now;
        }
    }
    return success;
}

Status InMemoryKeychain::remove(const Query &query, bool interactive)
{
    std::lock_guard lock(m_lock);
    noteThread();
    ++m_writes;
    if (m_unavailable)
        return notAvailable;
    const bool any = std::any_of(m_items.begin(), m_items.end(), [&](const Stored &stored) { return matches(stored.item, query); });
    if (!any)
        return itemNotFound;
    if (const Status unlocked = unlockIfNeeded(interactive); unlocked != success)
        return unlocked;
    // Comes after the unlock, so a removal made to fail may still have prompted and left the
    // collection unlocked.
    if (m_removeFailure)
        return *m_removeFailure;
    std::erase_if(m_items, [&](const Stored &stored) { return matches(stored.item, query); });
    return success;
}

// Skips the duplicate check, the lock state, the availability setting and the counters, so a test
// can set up states that add() would refuse, such as two items with the same service and account.
Item InMemoryKeychain::insert(const Item &item, const QByteArray &data)
{
    std::lock_guard lock(m_lock);
    m_items.push_back({item, data});
    return item;
}

void InMemoryKeychain::setLocked(bool locked)
{
    std::lock_guard lock(m_lock);
    m_locked = locked;
}

bool InMemoryKeychain::isLocked() const
{
    std::lock_guard lock(m_lock);
    return m_locked;
}

void InMemoryKeychain::setPromptAnswer(PromptAnswer answer)
{
    std::lock_guard lock(m_lock);
    m_promptAnswer = answer;
}

void InMemoryKeychain::setReadRefusal(std::optional<Status> status)
{
    std::lock_guard lock(m_lock);
    m_readRefusal = status;
}

void InMemoryKeychain::setUnavailable(bool unavailable)
{
    std::lock_guard lock(m_lock);
    m_unavailable = unavailable;
}

void InMemoryKeychain::setRemoveFailure(std::optional<Status> status)
{
    std::lock_guard lock(m_lock);
    m_removeFailure = status;
}

// Returns copies, secrets included, even while the collection is locked or unavailable.
std::vector<std::pair<Item, QByteArray>> InMemoryKeychain::contents() const
{
    std::lock_guard lock(m_lock);
    std::vector<std::pair<Item, QByteArray>> result;
    for (const Stored &stored : m_items)
        result.emplace_back(stored.item, stored.data);
    return result;
}

int InMemoryKeychain::promptCount() const
{
    std::lock_guard lock(m_lock);
    return m_prompts;
}

int InMemoryKeychain::secretReadCount() const
{
    std::lock_guard lock(m_lock);
    return m_secretReads;
}

int InMemoryKeychain::findCount() const
{
    std::lock_guard lock(m_lock);
    return m_finds;
}

int InMemoryKeychain::writeCount() const
{
    std::lock_guard lock(m_lock);
    return m_writes;
}

int InMemoryKeychain::mainThreadCallCount() const
{
    std::lock_guard lock(m_lock);
    return m_mainThreadCalls;
}
