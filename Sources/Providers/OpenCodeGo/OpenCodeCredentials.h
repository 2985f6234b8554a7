#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The "opencode-go" key OpenCode keeps in its authentication file once the Go plan is
// connected. Only reads the file, afresh at every call. Any thread.
namespace OpenCodeCredentials {
struct Credential
{
    QString key; // as stored: never trimmed, never empty

    bool operator==(const Credential &) const = default;
};

// OpenCode's auth.json under the XDG data folder (~/.local/share/opencode/auth.json).
QString standardPath();

// Absent when the file is missing, unreadable, not a JSON object, or has no usable entry.
std::optional<Credential> load(const QString &path);
// The entry is the key itself when it is a non-empty text; in an object, the first non-empty
// text among "key", "apiKey", "api_key", "token" and "accessToken".
std::optional<Credential> decode(QByteArrayView bytes);
}
