/*
 * Turns the authentication file into a single key in two steps: load() gets the bytes, and
 * decode() picks the "opencode-go" entry out of them. A missing file, malformed JSON and an
 * unusable entry all end in the same absent result, so a caller cannot tell them apart. Nothing is
 * kept between calls.
 */
#include "Providers/OpenCodeGo/OpenCodeCredentials.h"

#include "Platform/Paths.h"
#include "Providers/VendorApi.h"

#include <nlohmann/json.hpp>

namespace OpenCodeCredentials {

QString standardPath()
{
    return Paths::joined(Paths::dataHome(), QStringLiteral("opencode/auth.json"));
}

std::optional<Credential> load(const QString &path)
{
    const std::optional<QByteArray> bytes = VendorApi::readFile(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::optional<Credential> decode(QByteArrayView bytes)
{
    // With exceptions turned off, malformed text parses to a discarded value, which the object
    // test below refuses just as it refuses an array or a number.
    const nlohmann::json root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!root.is_object())
        return std::nullopt;
    const auto entry = root.find("opencode-go");
    if (entry == root.end())
        return std::nullopt;
    const auto nonEmpty = [](const nlohmann::json &value) {
        return value.is_string() && !value.get_ref<const std::string &>().empty();
    };
    // A key larger than any real one is refused, not passed over for another.
    const auto credential = [](const nlohmann::json &value) -> std::optional<Credential> {
        const std::string &key = value.get_ref<const std::string &>();
        // The size counts UTF-8 bytes, not characters.
        if (qint64(key.size()) > VendorApi::keyLimit)
            return std::nullopt;
        return Credential{QString::fromStdString(key)};
    };
    if (nonEmpty(*entry))
        return credential(*entry);
    if (!entry->is_object())
        return std::nullopt;
    for (const char *name : {"key", "apiKey", "api_key", "token", "accessToken"}) {
        const auto value = entry->find(name);
        // An empty or non-text member is skipped: {"key": "", "token": "abc"} gives abc.
        if (value != entry->end() && nonEmpty(*value))
            return credential(*value);
    }
    return std::nullopt;
}
}
