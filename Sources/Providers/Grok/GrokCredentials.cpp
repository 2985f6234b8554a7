/*
 * Picks one sign-in entry out of the auth file and turns it into a token, an expiry and an e-mail
 * address. load() reads the bytes and decode() parses them, both reporting unusable input as
 * needsAuth; account() goes through load() and turns that error into an absent account. The time
 * passed in decides which entries count as expired.
 */
#include "Providers/Grok/GrokCredentials.h"

#include "Model/UsageProviderError.h"
#include "Platform/InternetDate.h"
#include "Platform/Paths.h"
#include "Providers/VendorApi.h"
#include "Platform/JsonRead.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json; // entries in the file's order

constexpr qint64 defaultLifetime = 2'592'000; // 30 days

// A missing date and an unreadable one both come back absent. pick() then treats the entry as
// unexpired, and decode() fills in the default lifetime.
std::optional<QDateTime> expiry(const Json &entry)
{
    const std::optional<QString> value = JsonRead::text(entry, "expires_at");
    return value ? GrokCredentials::date(*value) : std::nullopt;
}

// The first trusted entry that has not expired, else the first trusted one.
const Json *pick(const Json &root, const QDateTime &now)
{
    // Remembers the fallback. With an expired entry followed by a current one the second is
    // returned; with two expired ones, the first in file order, which the ordered JSON type
    // preserves.
    const Json *first = nullptr;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it->is_object()
            || !GrokCredentials::isTrusted(QString::fromStdString(it.key()), JsonRead::text(*it, "oidc_issuer")))
            continue;
        const std::optional<QDateTime> expires = expiry(*it);
        // An expiry equal to now already counts as expired, matching the provider's own test.
        if (!expires || *expires > now)
            return &*it;
        if (!first)
            first = &*it;
    }
    return first;
}
}

QString GrokCredentials::standardPath()
{
    return Paths::joined(Paths::home(), QStringLiteral(".grok/auth.json"));
}

GrokCredentials GrokCredentials::load(const QString &path, const QDateTime &now)
{
    const std::optional<QByteArray> bytes = VendorApi::readFile(path);
    if (!bytes)
        throw UsageProviderError::needsAuth();
    return decode(*bytes, now);
}

GrokCredentials GrokCredentials::decode(QByteArrayView bytes, const QDateTime &now)
{
    const Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    // A failed parse gives a discarded value, which is not an object either, so this one test
    // covers both cases.
    if (!root.is_object())
        throw UsageProviderError::needsAuth();
    // Points into root, so root must stay in scope while the entry is read.
    const Json *entry = pick(root, now);
    const std::optional<QString> key = entry ? JsonRead::text(*entry, "key") : std::nullopt;
    // The size is measured in UTF-8 bytes, not in QString's UTF-16 units. If the chosen entry has
    // no usable key, no other entry is tried.
    if (!key || key->isEmpty() || key->toUtf8().size() > VendorApi::keyLimit)
        throw UsageProviderError::needsAuth();
    GrokCredentials credentials;
    credentials.accessToken = *key;
    credentials.expiresAt = expiry(*entry).value_or(now.addSecs(defaultLifetime));
    credentials.email = JsonRead::text(*entry, "email");
    return credentials;
}

std::optional<ProviderAccount> GrokCredentials::account(const QString &path, const QDateTime &now)
{
    try {
        const GrokCredentials credentials = load(path, now);
        return ProviderAccount{credentials.email, std::nullopt, QStringLiteral("Grok"),
                               QUrl(QStringLiteral("https://grok.com/?_s=usage"))};
    } catch (const UsageProviderError &) {
        return std::nullopt;
    }
}

bool GrokCredentials::isTrusted(QStringView memberName, const std::optional<QString> &oidcIssuer)
{
    const qsizetype separator = memberName.indexOf(u"::");
    const QStringView head = separator < 0 ? memberName : memberName.left(separator);
    return head == issuer || oidcIssuer == issuer;
}

std::optional<QDateTime> GrokCredentials::date(QStringView text)
{
    return InternetDate::parseRfc3339(text);
}
