#pragma once

#include "Providers/CredentialCache.h"

#include <QString>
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
    // Whether one is available, without reading the stored secret.
    bool isPresent() const;
    // Saves pasted text, trimmed; a blank value is not saved (false), since it would count as
    // present and never work. True when the keychain took it. The cached value is forgotten.
    bool store(const QString &text);
    // Deletes the saved value; whether the keychain removed it. The cached value is forgotten.
    bool remove();
    void forget();

private:
    std::optional<QString> environmentValue() const;

    const char *m_environmentVariable;
    QString m_service;
    QString m_account;
    mutable CredentialCache<QString> m_cache;
};
