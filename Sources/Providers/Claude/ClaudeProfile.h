#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

// One Claude Code configuration folder: the default one (`CLAUDE_CONFIG_DIR`, else ~/.claude)
// or a further ~/.claude-<slug> beside it. A plain value; everything else is derived from
// the two fields.
struct ClaudeProfile
{
    std::optional<QString> slug; // absent for the default profile; never empty
    QString configDirectory;     // absolute path, as the platform reports it (no tilde, links kept)

    bool operator==(const ClaudeProfile &) const = default;

    // The account file (".claude.json") Claude Code keeps for a profile; we only read it.
    struct AccountFile
    {
        struct Account
        {
            std::optional<QString> emailAddress;
            std::optional<QString> organizationUuid;

            bool operator==(const Account &) const = default;
        };

        std::optional<Account> oauthAccount;

        bool operator==(const AccountFile &) const = default;

        // The one way in for the file's bytes: absent when they are not a JSON object, or when
        // "oauthAccount", "emailAddress" or "organizationUuid" holds a value of another type.
        static std::optional<AccountFile> decode(const QByteArray &bytes);
    };

    // Whether a candidate folder holds a saved login.
    using HasCredential = std::function<bool(const ClaudeProfile &)>;

    // The default profile first, then every ~/.claude-<slug> folder that looks like a
    // profile and has a saved login, sorted by slug. Never empty, never fails. Blocks on a
    // folder listing, a few existence tests and, with the default predicate, keychain
    // attribute lookups (no secret, no prompt).
    static std::vector<ClaudeProfile> discover(const QString &home, const HasCredential &hasCredential = {});
    // `CLAUDE_CONFIG_DIR` when set and not empty, else <home>/.claude.
    static ClaudeProfile defaultProfile(const QString &home);
    // The default predicate: ".credentials.json" in the folder, or a keychain item under the
    // profile's hashed service name (attributes only).
    static bool hasSavedLogin(const ClaudeProfile &candidate);

    // The first 8 lowercase hexadecimal digits of the SHA-256 of the path's UTF-8 bytes.
    static QString keychainSuffix(const QString &path);

    bool isDefault() const { return !slug.has_value(); }
    // ["Claude Code-credentials-<suffix>"], and "Claude Code-credentials" after it for the
    // default profile.
    QStringList keychainServices() const;
    // The folder with the home folder (asked afresh) shown as "~".
    QString homeRelativePath() const;
    // "claude", or the command with `CLAUDE_CONFIG_DIR` set for this profile, the path quoted
    // for a POSIX shell so that it can be pasted as it stands.
    QString signInCommand() const;
    // "Claude Code", or "Claude Code in " and the home-relative path.
    QString sourceName() const;
    // Where Claude Code keeps this profile's login on Linux.
    QString credentialsFilePath() const;
    QString accountFilePath() const;
    // The account of the profile's account file, through AccountFileCache::shared(). Blocks on
    // one file-attribute read, and a file read when the file changed: call it off the main
    // thread.
    std::optional<AccountFile::Account> account() const;

    // Claude Code keeps its projects' state in the account file too, so it can be large; no
    // real one comes near this.
    static constexpr qint64 accountFileLimit = qint64(64) * 1024 * 1024;

private:
    // The default profile in ~/.claude, where Claude Code runs with no `CLAUDE_CONFIG_DIR`.
    bool isStandardDefault() const;
};

size_t qHash(const ClaudeProfile &profile, size_t seed = 0) noexcept;

// The accounts read from account files, kept until a file's modification date or size
// changes. One per process; safe from any thread. The lock is never held while a file is
// read, so two callers that miss at once both read and the later store wins.
class AccountFileCache
{
public:
    using Account = ClaudeProfile::AccountFile::Account;

    struct Entry
    {
        QDateTime modified;
        quint64 size = 0;
        std::optional<Account> account;

        bool operator==(const Entry &) const = default;
    };

    // Created on first use and never released.
    static AccountFileCache &shared();

    // The account in the file at `path`; absent when the file is missing, unreadable, not a
    // regular file (a link there is not followed), larger than accountFileLimit, not an
    // account file, or holds no "oauthAccount". Never fails.
    std::optional<Account> account(const QString &path);

    // What is cached for a path, for tests.
    std::optional<Entry> entry(const QString &path) const;

private:
    mutable std::mutex m_lock;
    std::map<QString, Entry> m_entries;
};
