#pragma once

#include "Platform/Keychain.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// Claude Code's saved OAuth login of one profile. On Linux Claude Code keeps it in
// ".credentials.json" in the profile's folder; an item of the keychain (the Secret Service)
// under the profile's service names holds the same JSON. Both are only read.
//
// The reads block their caller: on the file, on the keychain's attribute lookup and on the
// secret read, which waits behind any other secret read of the process (one global lock) and,
// when interactive, for the user's answer to the unlock prompt. Call them off the main thread
// (ClaudeKeychain::loadInBackground). Every failure is a UsageProviderError; the token never
// reaches a log line or an error.
struct ClaudeCredentials
{
    QString accessToken; // secret
    QDateTime expiresAt;
    std::optional<QString> subscriptionType;

    bool operator==(const ClaudeCredentials &) const = default;

    // The newest keychain item under `services` (needsAuth, accessDenied, credentialExpired or
    // signedOutByOwner).
    static ClaudeCredentials read(const QStringList &services, bool interactive);
    // The newer of the credentials file and the newest keychain item under `services` (the
    // file on equal dates, and over an item without a date).
    static ClaudeCredentials read(const std::optional<QString> &credentialsFile, const QStringList &services,
                                  bool interactive);
    // The credentials file alone: needsAuth when it is missing, unreadable, not a regular file
    // (a link there is not followed), larger than a login file can be, or not a login.
    static ClaudeCredentials readFile(const QString &path);
    // When the login last changed, without reading a secret: the later of the file's
    // modification date and the newest keychain item's; absent when neither has one.
    static std::optional<QDateTime> modifiedAt(const std::optional<QString> &credentialsFile,
                                               const QStringList &services);

    // The one way in for the secret's bytes: JSON with the object "claudeAiOauth" holding
    // "accessToken" (string), "expiresAt" (milliseconds since 1970, a number) and an optional
    // "subscriptionType" (string or null). Anything else fails with needsAuth, and so does a
    // token larger than any real one (CredentialLimits); an empty token fails with
    // signedOutByOwner, logged with `sources` (the service names or the file).
    static ClaudeCredentials decode(const QByteArray &secret, const QStringList &sources);

    // A short English text of a keychain status, for log lines.
    static QString explain(Keychain::Status status);
};
