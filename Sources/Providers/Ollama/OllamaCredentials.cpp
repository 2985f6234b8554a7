#include "Providers/Ollama/OllamaCredentials.h"

#include "Platform/KeychainItem.h"
#include "Providers/CredentialCache.h"

#include <stdexcept>

namespace OllamaCredentials {

namespace {
struct NoStoredKey : std::runtime_error
{
    NoStoredKey() : std::runtime_error("no Ollama API key in the keychain") {}
};

CredentialCache<QString> &cache()
{
    static CredentialCache<QString> *shared = new CredentialCache<QString>(); // lives for the process
    return *shared;
}

QString service() { return QString::fromLatin1(keychainService); }
QString account() { return QString::fromLatin1(keychainAccount); }

std::optional<QString> environmentKey()
{
    const QString value = qEnvironmentVariable(environmentVariable).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    return value;
}
}

std::optional<QString> key()
{
    if (auto fromEnvironment = environmentKey())
        return fromEnvironment;
    try {
        return cache().value(
            [] {
                const auto match = KeychainItem::newest(service(), account());
                return match ? match->modifiedAt : std::nullopt;
            },
            [] {
                const auto stored = KeychainItem::read(service(), account());
                if (!stored)
                    throw NoStoredKey();
                return *stored; // as the keychain holds it
            });
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool isPresent()
{
    if (environmentKey())
        return true;
    const auto match = KeychainItem::newest(service(), account());
    return match && match->modifiedAt.has_value();
}

bool store(const QString &text)
{
    cache().forget();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false; // a blank key would count as present and never work
    return KeychainItem::store(service(), account(), trimmed);
}

bool remove()
{
    cache().forget();
    return KeychainItem::remove(service(), account());
}

void forget()
{
    cache().forget();
}

}
