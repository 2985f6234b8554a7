/*
 * Looks up a secret in the environment first and the keychain second, and remembers both hits and
 * misses. The cache holds the value and whether an item is known to exist; an atomic time beside
 * it marks the last search that found nothing. Searches, saves and deletions update the two
 * together, so that value() can skip the keychain for a while after a miss.
 */
#include "Providers/PastedSecret.h"

#include "Platform/KeychainItem.h"

#include <stdexcept>

namespace {
// Thrown out of the reading callback in value() when there is no secret to return, and caught in
// the same method.
struct NothingStored : std::runtime_error
{
    NothingStored() : std::runtime_error("nothing stored in the keychain") {}
};
}

// The variable's name is kept as a pointer and must outlive the object, as a string literal does;
// the other two are copied into strings.
PastedSecret::PastedSecret(const char *environmentVariable, const char *service, const char *account)
    : m_environmentVariable(environmentVariable)
    , m_service(QString::fromLatin1(service))
    , m_account(QString::fromLatin1(account))
{
}

std::optional<QString> PastedSecret::environmentValue() const
{
    const QString value = qEnvironmentVariable(m_environmentVariable).trimmed();
    // A variable holding nothing but spaces counts as unset, so the keychain still gets its turn.
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

std::optional<QString> PastedSecret::value() const
{
    if (auto fromEnvironment = environmentValue())
        return fromEnvironment;
    // A search that found nothing holds for a while: a local engine is read every second, and
    // would otherwise ask the keychain every second. A value saved through us is seen at once.
    const qint64 absentAt = m_searchedAbsentAt.load();
    // Both signs are needed: presence may be unknown, which is not equal to false. After a miss at
    // time t, a call at t + 299,999 ms still answers at once, and one at t + 300,000 ms goes on to
    // the cache.
    if (absentAt != 0 && m_cache.knownPresence() == false &&
        QDateTime::currentMSecsSinceEpoch() - absentAt < std::chrono::milliseconds(absentHolds).count())
        return std::nullopt;
    try {
        return m_cache.value(
            [this] {
                // This callback supplies the item's modification time, the next one the secret
                // itself. An item without a time is noted as not saved, as in isSaved().
                const auto match = KeychainItem::newest(m_service, m_account);
                const bool saved = match && match->modifiedAt.has_value();
                m_cache.notePresence(saved);
                m_searchedAbsentAt = saved ? 0 : QDateTime::currentMSecsSinceEpoch();
                return match ? match->modifiedAt : std::nullopt;
            },
            [this] {
                const auto stored = KeychainItem::read(m_service, m_account);
                if (!stored)
                    throw NothingStored();
                return *stored; // as the keychain holds it
            });
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool PastedSecret::isSaved() const
{
    const auto match = KeychainItem::newest(m_service, m_account);
    const bool saved = match && match->modifiedAt.has_value();
    m_cache.notePresence(saved);
    m_searchedAbsentAt = saved ? 0 : QDateTime::currentMSecsSinceEpoch();
    return saved;
}

bool PastedSecret::isPresent() const
{
    return environmentValue() || isSaved();
}

bool PastedSecret::isKnownPresent() const
{
    return environmentValue() || m_cache.knownPresence().value_or(false);
}

bool PastedSecret::store(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // The old value goes before the write is tried, so a failed write also leaves nothing stale in
    // memory.
    m_cache.forget();
    m_searchedAbsentAt = 0;
    if (KeychainItem::store(m_service, m_account, trimmed)) {
        m_cache.notePresence(true);
        return true;
    }
    isSaved(); // an earlier value may still be there
    return false;
}

Keychain::Status PastedSecret::remove()
{
    m_cache.forget();
    const Keychain::Status status = Keychain::remove(Keychain::Query::byService(m_service, m_account), /*interactive=*/true);
    // An item that was not there leaves the same state as one just deleted. Noting the time starts
    // the quiet period, so the next value() need not search. After any other status the item may
    // remain, and a new search decides.
    if (status == Keychain::success || status == Keychain::itemNotFound) {
        m_cache.notePresence(false);
        m_searchedAbsentAt = QDateTime::currentMSecsSinceEpoch();
    }
    else
        isSaved();
    return status;
}

void PastedSecret::forget()
{
    m_cache.forget();
    m_searchedAbsentAt = 0;
}
