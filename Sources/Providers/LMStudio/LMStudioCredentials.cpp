#include "Providers/LMStudio/LMStudioCredentials.h"

#include "Platform/KeychainItem.h"
#include "Platform/NotificationCenter.h"
#include "Providers/CredentialCache.h"

#include <stdexcept>

namespace LMStudioCredentials {

namespace {
struct NoStoredToken : std::runtime_error
{
    NoStoredToken() : std::runtime_error("no LM Studio token in the keychain") {}
};

CredentialCache<QString> &cache()
{
    static CredentialCache<QString> *shared = new CredentialCache<QString>(); // lives for the process
    return *shared;
}

QString service() { return QString::fromLatin1(keychainService); }
QString account() { return QString::fromLatin1(keychainAccount); }

std::optional<QString> environmentToken()
{
    const QString value = qEnvironmentVariable(environmentVariable).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

std::optional<QString> cachedKeychainToken()
{
    try {
        return cache().value(
            [] {
                const auto match = KeychainItem::newest(service(), account());
                return match ? match->modifiedAt : std::nullopt;
            },
            [] {
                const auto stored = KeychainItem::read(service(), account());
                if (!stored)
                    throw NoStoredToken();
                return *stored;
            });
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool isAsciiAlphanumeric(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')))
            return false;
    }
    return true;
}
}

std::optional<QString> token()
{
    if (auto fromEnvironment = environmentToken())
        return fromEnvironment;
    return cachedKeychainToken();
}

bool isPresent()
{
    if (environmentToken())
        return true;
    const auto match = KeychainItem::newest(service(), account());
    return match && match->modifiedAt.has_value();
}

bool store(const QString &text)
{
    cache().forget();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false; // a blank token would count as present and never work
    const bool stored = KeychainItem::store(service(), account(), trimmed);
    if (stored)
        NotificationCenter::defaultCenter().post(QString::fromLatin1(didChange));
    return stored;
}

bool remove()
{
    cache().forget();
    const bool removed = KeychainItem::remove(service(), account());
    if (removed)
        NotificationCenter::defaultCenter().post(QString::fromLatin1(didChange));
    return removed;
}

std::optional<Parts> parts(const QString &text)
{
    const QString trimmed = text.trimmed();
    static const QString prefix = QStringLiteral("sk-lm-");
    if (!trimmed.startsWith(prefix))
        return std::nullopt;
    const QStringList pieces = trimmed.mid(prefix.size()).split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (pieces.size() != 2 || pieces[0].size() != 8 || pieces[1].size() != 20)
        return std::nullopt;
    if (!isAsciiAlphanumeric(pieces[0]) || !isAsciiAlphanumeric(pieces[1]))
        return std::nullopt;
    return Parts{pieces[0], pieces[1]};
}

void resetCacheForTesting()
{
    cache().forget();
}
}
