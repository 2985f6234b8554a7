/*
 * Turns the agent's credentials file into a token and a UTC expiry. load reads the bytes and
 * decode checks them, and account takes the same path only to learn whether it succeeds. Input
 * that cannot be used ends in needsAuth, which account turns into an absent value.
 */
#include "Providers/Kimi/KimiCredentials.h"

#include "Model/UsageProviderError.h"
#include "Platform/Paths.h"
#include "Providers/VendorApi.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {
// Expiries past the end of year 9999 are kept there: such a token never expires in practice.
constexpr double latestSeconds = 253'402'300'799;
}

QString KimiCredentials::authPath()
{
    const QString configured = qEnvironmentVariable("KIMI_CODE_HOME");
    const QString home = configured.isEmpty() ? Paths::joined(Paths::home(), QStringLiteral(".kimi-code")) : configured;
    return Paths::joined(home, QStringLiteral("credentials/kimi-code.json"));
}

KimiCredentials KimiCredentials::load(const QString &path)
{
    const std::optional<QByteArray> bytes = VendorApi::readFile(path);
    if (!bytes)
        throw UsageProviderError::needsAuth();
    return decode(*bytes);
}

KimiCredentials KimiCredentials::decode(QByteArrayView bytes)
{
    // With exceptions switched off, malformed text parses to a discarded value, which is not an
    // object and so meets the same needsAuth.
    const nlohmann::json root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!root.is_object())
        throw UsageProviderError::needsAuth();
    const auto token = root.find("access_token");
    const auto expires = root.find("expires_at");
    if (token == root.end() || !token->is_string() || token->get_ref<const std::string &>().empty()
        || qint64(token->get_ref<const std::string &>().size()) > VendorApi::keyLimit)
        throw UsageProviderError::needsAuth();
    if (expires == root.end() || !expires->is_number() || !(expires->get<double>() > 0))
        throw UsageProviderError::needsAuth();
    // The cap comes before the conversion, so the product stays near 2.5e14 and fits a qint64.
    // Fractions survive to the millisecond: 1700000000.5 becomes 1700000000500.
    const double seconds = std::min(expires->get<double>(), latestSeconds);
    return KimiCredentials{QString::fromStdString(token->get<std::string>()),
                           QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000)), QTimeZone::utc())};
}

std::optional<ProviderAccount> KimiCredentials::account(const QString &path)
{
    try {
        (void)load(path);
    } catch (const UsageProviderError &) {
        return std::nullopt;
    }
    return ProviderAccount{std::nullopt, std::nullopt, QStringLiteral("Kimi Code"), QUrl(QStringLiteral("https://www.kimi.com/code/console"))};
}
