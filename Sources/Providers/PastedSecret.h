#pragma once

#include "Platform/Keychain.h"
#include "Providers/CredentialCache.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <optional>

// A key or token the user pastes into the settings window or sets in the environment: the
// environment variable wins (trimmed); else the application's own keychain item, read once and
// then served from memory until the item changes or is forgotten. Never logged. Any thread;
// the members that read the keychain may wait for it.
class PastedSecret
{
public:
    PastedSecret(const char *environmentVariable, const char *service, const char *account);

    std::optional<QString> value() const;
    // Whether one is available, without reading the stored secret (a keychain search).
    bool isPresent() const;
    // Whether one is known to be available without asking the keychain: the environment's, or
    // a saved one as the last search, save or deletion found. For the main thread.
    bool isKnownPresent() const;
    // Saves pasted text, trimmed; a blank value is not saved (false) and changes nothing, since
    // it would count as present and never work. True when the keychain took it. The cached
    // value is forgotten.
    bool store(const QString &text);
    // Deletes the saved value; the keychain's status (itemNotFound when none was saved). The
    // cached value is forgotten.
    Keychain::Status remove();
    void forget();

private:
    std::optional<QString> environmentValue() const;
    // Searches the keychain and remembers what it found.
    bool isSaved() const;

    const char *m_environmentVariable;
    QString m_service;
    QString m_account;
    mutable CredentialCache<QString> m_cache;
    static constexpr std::chrono::seconds absentHolds{300};
    // When the last search found nothing (ms since the epoch), 0 when it found one or was forgotten.
    mutable std::atomic<qint64> m_searchedAbsentAt{0};
};
