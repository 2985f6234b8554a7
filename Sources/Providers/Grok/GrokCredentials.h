#pragma once

#include "Model/ProviderAccount.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

// The sign-in the Grok command-line tool keeps in ~/.grok/auth.json: of its entries, only those
// issued by the Grok sign-in service count. Only reads the file, afresh at every call; never
// refreshes the token. Any thread.
struct GrokCredentials
{
    QString accessToken; // never empty
    QDateTime expiresAt; // 30 days after the load when the entry gives no usable expiry
    std::optional<QString> email;

    bool operator==(const GrokCredentials &) const = default;

    static inline const QString issuer = QStringLiteral("https://auth.x.ai");

    // ~/.grok/auth.json.
    static QString standardPath();

    // Throws UsageProviderError::needsAuth when the file is missing or unreadable, is not a
    // JSON object, holds no trusted entry, or the chosen entry has no token. An expired token
    // is still returned: the provider decides about it.
    static GrokCredentials load(const QString &path, const QDateTime &now);
    static GrokCredentials decode(QByteArrayView bytes, const QDateTime &now);
    // The account of the file; absent when load() fails.
    static std::optional<ProviderAccount> account(const QString &path, const QDateTime &now);
    // Whether an entry counts: its member name up to the first "::" is the issuer, or its
    // "oidc_issuer" is. Exact, case-sensitive comparisons.
    static bool isTrusted(QStringView memberName, const std::optional<QString> &oidcIssuer);

    // An ISO 8601 internet date-time with a zone, with or without fractional seconds; absent
    // for anything else.
    static std::optional<QDateTime> date(QStringView text);
};
