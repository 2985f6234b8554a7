#pragma once

#include "Model/ProviderAccount.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>

// The sign-in the Kimi Code agent keeps in its home folder: the access token and its expiry.
// Only reads the file, afresh at every call; never refreshes it. Any thread.
struct KimiCredentials
{
    QString accessToken; // never empty
    QDateTime expiresAt;

    bool operator==(const KimiCredentials &) const = default;

    // "credentials/kimi-code.json" in $KIMI_CODE_HOME when that is set and not empty, else in
    // ~/.kimi-code. Does not check that the file exists.
    static QString authPath();

    // Throws UsageProviderError::needsAuth when the file is missing or unreadable, is not a JSON
    // object, or lacks a non-empty "access_token" or a positive numeric "expires_at". An expired
    // token is still returned: the provider decides about it.
    static KimiCredentials load(const QString &path);
    static KimiCredentials decode(QByteArrayView bytes);
    // No label and no plan: it only tells that a usable sign-in is there. Absent when load() fails.
    static std::optional<ProviderAccount> account(const QString &path);
};
