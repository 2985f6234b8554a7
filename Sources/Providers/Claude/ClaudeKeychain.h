#pragma once

#include "Providers/Claude/ClaudeCredentials.h"
#include "Providers/CredentialCache.h"
#include "Providers/KeychainRefusal.h"
#include "Providers/PromptPermission.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class UserDefaults;
struct ClaudeProfile;

// The saved login of one Claude Code profile, as its provider reads it: cached until it
// expires or the login changes, read without a prompt unless the user has just asked for
// one, and a refusal of keychain access remembered (across restarts, with user defaults)
// until a prompt the user granted succeeds.
//
// Shared by its provider (std::shared_ptr). Safe from any thread; `isRefused` never blocks on
// the keychain, `load` may (see ClaudeCredentials). From the main thread use
// `loadInBackground`.
class ClaudeKeychain
{
public:
    // Reads a login (file or keychain); fails with a UsageProviderError. Any thread.
    using Reader = std::function<ClaudeCredentials(const QStringList &services, bool interactive)>;
    using Now = std::function<QDateTime()>;

    struct Options
    {
        std::optional<QString> credentialsFile = {}; // Claude Code's login file; absent: the keychain only
        Now now = {};                           // empty: the current UTC time
        UserDefaults *refusals = nullptr;       // Not owned; null keeps the refusal in memory.
        Reader reader = {};                     // empty: ClaudeCredentials::read(credentialsFile, …)
    };

    explicit ClaudeKeychain(QStringList services);
    ClaudeKeychain(QStringList services, Options options);
    ClaudeKeychain(const ClaudeKeychain &) = delete;
    ClaudeKeychain &operator=(const ClaudeKeychain &) = delete;

    // The profile's service names and credentials file, refusals remembered in `refusals`.
    static std::shared_ptr<ClaudeKeychain> forProfile(const ClaudeProfile &profile, UserDefaults *refusals);

    const QStringList &services() const { return m_services; }
    const std::optional<QString> &credentialsFile() const { return m_credentialsFile; }

    // A refusal is remembered and no prompt is owed.
    bool isRefused() const;
    // The profile's login, or the failure: accessDenied at once while refused; otherwise
    // through the cache, which reads again only when the held login expired and the login
    // changed or 300 s passed. Blocks while it reads.
    ClaudeCredentials load();
    // The user asked for the login again: one prompt is allowed for the next minute, and the
    // held login or failure is forgotten, so the next `load` reads.
    void askAgain();
    // `load` on the thread pool; resumes on the calling thread.
    static QCoro::Task<ClaudeCredentials> loadInBackground(std::shared_ptr<ClaudeKeychain> keychain);

    CredentialCache<ClaudeCredentials> &cache() { return m_cache; }
    PromptPermission &prompt() { return m_prompt; }
    KeychainRefusal &refusal() { return m_refusal; }
    const PromptPermission &prompt() const { return m_prompt; }
    const KeychainRefusal &refusal() const { return m_refusal; }

    // "keychainRefused." and the first service name ("claude" without one).
    static QString refusalKey(const QStringList &services);

private:
    ClaudeCredentials reload();

    const QStringList m_services;
    const std::optional<QString> m_credentialsFile;
    const Reader m_reader;
    CredentialCache<ClaudeCredentials> m_cache;
    PromptPermission m_prompt;
    KeychainRefusal m_refusal;
};
