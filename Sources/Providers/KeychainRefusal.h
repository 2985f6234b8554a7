#pragma once

#include <QString>

#include <mutex>

class UserDefaults;

// A remembered "the user refused keychain access" flag: a boolean under `key` in
// the user defaults, or in memory only when there are no defaults. Safe from any thread; the
// user-defaults access happens under the flag's own lock.
//
// The one owner (the Claude keychain reader) uses the key "keychainRefused." followed by its
// first keychain service name, or "keychainRefused.claude" when it has none.
class KeychainRefusal
{
public:
    // `defaults` is not owned and must outlive the refusal; null keeps the flag in memory.
    explicit KeychainRefusal(QString key, UserDefaults *defaults = nullptr);
    KeychainRefusal(const KeychainRefusal &) = delete;
    KeychainRefusal &operator=(const KeychainRefusal &) = delete;

    // The stored boolean (false when missing or not a boolean), or the in-memory flag.
    bool isRefused() const;
    void record();
    void clear();

    QString key() const { return m_key; }

private:
    UserDefaults *m_defaults; // Not owned.
    const QString m_key;
    bool m_inMemory = false;
    mutable std::mutex m_lock;
};
