#include "Providers/PastedSecret.h"

#include "Platform/KeychainItem.h"

#include <stdexcept>

namespace {
struct NothingStored : std::runtime_error
{
    NothingStored() : std::runtime_error("nothing stored in the keychain") {}
};
}

PastedSecret::PastedSecret(const char *environmentVariable, const char *service, const char *account)
    : m_environmentVariable(environmentVariable)
    , m_service(QString::fromLatin1(service))
    , m_account(QString::fromLatin1(account))
{
}

std::optional<QString> PastedSecret::environmentValue() const
{
    const QString value = qEnvironmentVariable(m_environmentVariable).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

std::optional<QString> PastedSecret::value() const
{
    if (auto fromEnvironment = environmentValue())
        return fromEnvironment;
    try {
        return m_cache.value(
            [this] {
                const auto match = KeychainItem::newest(m_service, m_account);
                return match ? match->modifiedAt : std::nullopt;
            },
            [this] {
                const auto stored = KeychainItem::read(m_service, m_account);
                if (!stored)
                    throw NothingStored();
                return *stored; // as the keychain holds it
            });
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool PastedSecret::isPresent() const
{
    if (environmentValue())
        return true;
    const auto match = KeychainItem::newest(m_service, m_account);
    return match && match->modifiedAt.has_value();
}

bool PastedSecret::store(const QString &text)
{
    m_cache.forget();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    return KeychainItem::store(m_service, m_account, trimmed);
}

bool PastedSecret::remove()
{
    m_cache.forget();
    return KeychainItem::remove(m_service, m_account);
}

void PastedSecret::forget()
{
    m_cache.forget();
}
