/*
 * Holds the process-wide keychain backend and forwards the free operations to it. The backend is
 * created on first use and kept in one shared pointer behind a mutex. Each operation copies that
 * pointer under the lock and then runs without the lock, so a call waiting on a prompt does not
 * hold up others, and a replaced backend lives until its running calls return.
 */
#include "Platform/Keychain.h"

#include "Platform/InMemoryKeychain.h"
#include "Platform/Runtime.h"
#include "Platform/SecretServiceKeychain.h"

#include <mutex>

namespace Keychain {

bool isRefusal(Status status)
{
    return status == interactionNotAllowed || status == authorizationFailed || status == userCancelled;
}

QString statusName(Status status)
{
    return toRaw(status);
}

const char *sentence(Status status)
{
    return enumCase(status).explanation;
}

Query Query::byReference(const QByteArray &reference)
{
    Query query;
    query.persistentRef = reference;
    return query;
}

Query Query::byService(const QString &service, const std::optional<QString> &account)
{
    Query query;
    query.service = service;
    query.account = account;
    return query;
}

Backend::~Backend() = default;

namespace {
std::mutex &backendLock()
{
    static std::mutex *lock = new std::mutex; // Never released: used until the process ends.
    return *lock;
}

// Callers must hold backendLock() while they use the reference. The pointer is never destroyed, so
// calls during static destruction still find it.
std::shared_ptr<Backend> &installed()
{
    static auto *current = new std::shared_ptr<Backend>;
    return *current;
}

std::shared_ptr<Backend> makeDefault()
{
    if (Runtime::isUnderTest())
        return std::make_shared<InMemoryKeychain>();
    return std::make_shared<SecretServiceKeychain>();
}
}

std::shared_ptr<Backend> backend()
{
    std::lock_guard lock(backendLock());
    auto &current = installed();
    // Creation happens under the lock, so racing first calls share one backend. The mutex is not
    // recursive: a backend's constructor must not call backend().
    if (!current)
        current = makeDefault();
    return current;
}

// A null replacement empties the slot, and the next backend() call fills it with a new default.
// The result is null when the slot was still empty.
std::shared_ptr<Backend> setBackend(std::shared_ptr<Backend> replacement)
{
    std::lock_guard lock(backendLock());
    auto &current = installed();
    std::shared_ptr<Backend> previous = std::move(current);
    current = std::move(replacement);
    return previous;
}

ScopedBackend::ScopedBackend(std::shared_ptr<Backend> replacement)
    : m_previous(setBackend(std::move(replacement)))
{
}

ScopedBackend::~ScopedBackend()
{
    setBackend(std::move(m_previous));
}

FindResult find(const Query &query)
{
    return backend()->find(query);
}

DataResult read(const Query &query, bool interactive)
{
    return backend()->read(query, interactive);
}

Status add(const NewItem &item, bool interactive)
{
    return backend()->add(item, interactive);
}

Status update(const Query &query, const QByteArray &data, bool interactive)
{
    return backend()->update(query, data, interactive);
}

Status remove(const Query &query, bool interactive)
{
    return backend()->remove(query, interactive);
}

} // namespace Keychain
