#pragma once

#include <QDateTime>

#include <chrono>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>

// A guarded cache between a provider and its credential source.
//
// It hands back the credential it holds while that is not expired; reloads at once when the
// keychain item behind it changed (its modification date differs from the one current at
// the last attempt); otherwise reloads at most once per window after the last attempt, and
// between attempts answers with the remembered failure, so a failing source is not hammered.
// The caller supplies the source on every call, with a cheap way to learn the item's
// modification date (usually KeychainItem::newest(...)->modifiedAt), so the cache knows
// nothing of where credentials come from.
//
// Shared by reference: owners keep one per credential source. Safe from any thread; the
// lock is held only while the state is copied or updated, never while `itemModifiedAt` or
// `reload` run, so a slow or prompting read never blocks a reader of the held credential.
// Two callers that decide to load at once both load; the last to finish stays.
template<typename T>
class CredentialCache
{
public:
    using Now = std::function<QDateTime()>;
    using IsExpired = std::function<bool(const T &)>;
    // Whether a failure will not go away without a change to the item. The failure arrives
    // as an exception_ptr; `failureIs<E>` builds the usual "failed with an E" test.
    using IsPermanentFailure = std::function<bool(const std::exception_ptr &)>;
    using ItemModifiedAt = std::function<std::optional<QDateTime>()>;
    // Returns the credential or throws.
    using Reload = std::function<T()>;

    // Built with designated initialisers, e.g. `{.isExpired = …}`. Every cache of
    // the system uses the defaults: 300 s for both windows and the current date.
    struct Options
    {
        std::chrono::milliseconds recheckAfter = std::chrono::seconds(300);
        std::chrono::milliseconds retryAfterFailure = std::chrono::seconds(300);
        Now now = {};                               // empty: the current UTC time
        IsPermanentFailure isPermanentFailure = {}; // empty: never
        IsExpired isExpired = {};                   // empty: never
    };

    CredentialCache()
        : CredentialCache(Options{})
    {
    }
    explicit CredentialCache(Options options)
        : m_recheckAfter(options.recheckAfter)
        , m_retryAfterFailure(options.retryAfterFailure)
        , m_now(std::move(options.now))
        , m_isPermanentFailure(std::move(options.isPermanentFailure))
        , m_isExpired(std::move(options.isExpired))
    {
    }
    CredentialCache(const CredentialCache &) = delete;
    CredentialCache &operator=(const CredentialCache &) = delete;

    // The held credential, a reloaded one, or the failure (the one `reload` threw now, or the
    // remembered one, rethrown).
    T value(const ItemModifiedAt &itemModifiedAt, const Reload &reload)
    {
        std::optional<T> stored;
        std::optional<QDateTime> attemptedStamp;
        std::optional<QDateTime> attemptedAt;
        std::exception_ptr lastError;
        {
            std::lock_guard lock(m_lock);
            stored = m_stored;
            attemptedStamp = m_attemptedStamp;
            attemptedAt = m_attemptedAt;
            lastError = m_lastError;
        }

        if (stored && !expired(*stored))
            return *stored;

        const std::optional<QDateTime> modified = itemModifiedAt ? itemModifiedAt() : std::nullopt;

        if (shouldSettle(modified, attemptedStamp, attemptedAt, lastError)) {
            if (stored)
                return *stored;
            if (lastError)
                std::rethrow_exception(lastError);
        }
        return load(modified, reload);
    }

    // Empties the cache, the known presence included; the next `value` loads.
    void forget()
    {
        std::lock_guard lock(m_lock);
        m_stored.reset();
        m_attemptedStamp.reset();
        m_attemptedAt.reset();
        m_lastError = nullptr;
        m_present.reset();
    }

    // Whether the item behind the cache exists, as its owner last found out (by a search, a
    // save or a deletion, each of which may wait for the keychain); absent until it did. Never
    // asks the keychain, so the main thread may read it.
    std::optional<bool> knownPresence() const
    {
        std::lock_guard lock(m_lock);
        return m_present;
    }
    void notePresence(bool present)
    {
        std::lock_guard lock(m_lock);
        m_present = present;
    }

    // The credential of the last successful load, without loading (even when expired).
    std::optional<T> stored() const
    {
        std::lock_guard lock(m_lock);
        return m_stored;
    }

    // An IsPermanentFailure that holds for failures of type E (or derived from it).
    template<typename E>
    static bool failureIs(const std::exception_ptr &failure)
    {
        if (!failure)
            return false;
        try {
            std::rethrow_exception(failure);
        } catch (const E &) {
            return true;
        } catch (...) {
            return false;
        }
    }

private:
    bool expired(const T &credential) const { return m_isExpired && m_isExpired(credential); }
    QDateTime currentTime() const { return m_now ? m_now() : QDateTime::currentDateTimeUtc(); }

    // Whether the time since the last attempt is strictly inside `window`. A clock that went
    // backwards gives a negative elapsed time, which is inside.
    bool within(const QDateTime &attemptedAt, std::chrono::milliseconds window) const
    {
        return attemptedAt.msecsTo(currentTime()) < window.count();
    }

    bool shouldSettle(const std::optional<QDateTime> &modified, const std::optional<QDateTime> &attemptedStamp,
                      const std::optional<QDateTime> &attemptedAt, const std::exception_ptr &lastError) const
    {
        if (modified && attemptedStamp) {
            if (*modified != *attemptedStamp)
                return false; // the item changed
            if (!lastError || (m_isPermanentFailure && m_isPermanentFailure(lastError)))
                return true;
            return attemptedAt && within(*attemptedAt, m_retryAfterFailure);
        }
        return attemptedAt && within(*attemptedAt, m_recheckAfter);
    }

    T load(const std::optional<QDateTime> &modified, const Reload &reload)
    {
        try {
            T value = reload();
            const QDateTime finished = currentTime();
            std::lock_guard lock(m_lock);
            m_stored = value;
            m_attemptedStamp = modified;
            m_attemptedAt = finished;
            m_lastError = nullptr;
            return value;
        } catch (...) {
            const QDateTime finished = currentTime();
            std::lock_guard lock(m_lock);
            m_attemptedStamp = modified;
            m_attemptedAt = finished;
            m_lastError = std::current_exception();
            throw;
        }
    }

    const std::chrono::milliseconds m_recheckAfter;
    const std::chrono::milliseconds m_retryAfterFailure;
    const Now m_now;
    const IsPermanentFailure m_isPermanentFailure;
    const IsExpired m_isExpired;

    mutable std::mutex m_lock;
    std::optional<T> m_stored;
    std::optional<QDateTime> m_attemptedStamp;
    std::optional<QDateTime> m_attemptedAt;
    std::exception_ptr m_lastError;
    std::optional<bool> m_present;
};
