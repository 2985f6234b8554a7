/*
 * Turns the files of several coding tools into one GLM key with the API base it belongs to. load
 * tries the readers in a fixed order and returns the first key that fits the size limit; a missing
 * file, bad JSON or an unsuitable entry just moves the search on. The readers are built on the
 * same small helpers, which parse without throwing and treat an empty text as absent. Nothing is
 * kept between calls, so a changed file counts at the next load.
 */
#include "Providers/GLM/GLMCredentials.h"

#include "Platform/Paths.h"
#include "Providers/Claude/ClaudeProfile.h"
#include "Providers/VendorApi.h"
#include "Platform/JsonRead.h"

#include <QDir>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::json; // keys sorted, as the ZCode plan search wants

std::optional<Json> object(QByteArrayView bytes)
{
    // With exceptions turned off, bad JSON comes back as a discarded value, which is not an
    // object, so the check below also covers syntax errors and empty files.
    Json document = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    return document;
}

// A member holding a text of at least one character.
std::optional<QString> text(const Json &object, const char *name)
{
    std::optional<QString> value = JsonRead::text(object, name);
    return value && !value->isEmpty() ? value : std::nullopt;
}

// The host of an absolute URL. A text without a scheme, such as "api.z.ai", parses as a relative
// path with no host and gives none.
std::optional<QString> urlHost(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url.host();
}

// A provider entry that counts: an object with an "options" object holding an "apiKey" text,
// and not switched off by an "enabled" of false.
const Json *usableEntry(const Json &entry)
{
    if (!entry.is_object())
        return nullptr;
    const auto options = entry.find("options");
    if (options == entry.end() || !options->is_object() || !text(*options, "apiKey"))
        return nullptr;
    // Only a boolean false switches the entry off; a missing "enabled" or one of another type
    // leaves it usable.
    const auto enabled = entry.find("enabled");
    if (enabled != entry.end() && enabled->is_boolean() && !enabled->get<bool>())
        return nullptr;
    // The pointer leads into the caller's document, so it must not outlive the parsed root.
    return &*options;
}

std::optional<QByteArray> read(const QString &path)
{
    return path.isEmpty() ? std::nullopt : VendorApi::readFile(path);
}
}

QUrl GLMCredentials::internationalBase() { return QUrl(QStringLiteral("https://") + internationalAPIHost); }
QUrl GLMCredentials::chinaBase() { return QUrl(QStringLiteral("https://") + chinaAPIHost); }

GLMCredentials::Locations GLMCredentials::Locations::standard()
{
    QString zcode = Paths::joined(Paths::home(), QStringLiteral(".zcode/v2"));
    if (!QDir(zcode).exists())
        zcode = Paths::joined(Paths::configHome(), QStringLiteral("zcode/v2"));
    return {
        Paths::joined(ClaudeProfile::defaultProfile(Paths::home()).configDirectory, QStringLiteral("settings.json")),
        Paths::joined(zcode, QStringLiteral("config.json")),
        Paths::joined(zcode, QStringLiteral("credentials.json")),
        Paths::joined(Paths::dataHome(), QStringLiteral("opencode/auth.json")),
    };
}

const QStringList &GLMCredentials::openCodeProviderIDs()
{
    static const QStringList ids{QStringLiteral("zai-coding-plan"), QStringLiteral("zai"), QStringLiteral("z-ai"),
                                 internationalDomain, QStringLiteral("glm"), QStringLiteral("zhipu"), QStringLiteral("zhipuai")};
    return ids;
}

std::optional<GLMCredentials::Credential> GLMCredentials::load(const Locations &locations)
{
    using Reader = std::optional<Credential> (*)(QByteArrayView);
    // The order is the priority: a key in an earlier file hides those in later ones. A reader that
    // finds nothing, or an oversized key, lets the loop go on to the next file.
    const std::pair<QString, Reader> sources[] = {
        {locations.claudeSettings, &claudeCode},
        {locations.zcodeConfig, &zcodePlanKey},
        {locations.zcodeCredentials, &zcode},
        {locations.openCodeAuth, &openCode},
    };
    for (const auto &[path, reader] : sources)
        if (const std::optional<QByteArray> bytes = read(path))
            if (std::optional<Credential> found = reader(*bytes))
                // A key larger than any real one makes the file as good as unreadable.
                if (found->token.toUtf8().size() <= VendorApi::keyLimit)
                    return found;
    return std::nullopt;
}

std::optional<GLMCredentials::Credential> GLMCredentials::claudeCode(QByteArrayView bytes)
{
    const std::optional<Json> root = object(bytes);
    if (!root)
        return std::nullopt;
    const auto env = root->find("env");
    if (env == root->end() || !env->is_object())
        return std::nullopt;
    std::optional<QString> token = text(*env, "ANTHROPIC_AUTH_TOKEN");
    // An empty ANTHROPIC_AUTH_TOKEN counts as absent, so the API key still gets its turn.
    if (!token)
        token = text(*env, "ANTHROPIC_API_KEY");
    if (!token)
        return std::nullopt;
    const std::optional<QString> base = text(*env, "ANTHROPIC_BASE_URL");
    const std::optional<QString> host = base ? urlHost(*base) : std::nullopt;
    // Claude Code set up for another service keeps its key for that service.
    if (!host || !isGLMHost(*host))
        return std::nullopt;
    return Credential{*token, consoleBase(*host), QStringLiteral("Claude Code")};
}

std::optional<GLMCredentials::Credential> GLMCredentials::zcodePlanKey(QByteArrayView bytes)
{
    const std::optional<Json> root = object(bytes);
    if (!root)
        return std::nullopt;
    const auto provider = root->find("provider");
    if (provider == root->end() || !provider->is_object())
        return std::nullopt;
    // Keys come in sorted order, so of several usable coding-plan entries the alphabetically first
    // wins, wherever it stands in the file. A disabled or keyless entry is passed over and does
    // not end the search.
    for (auto it = provider->begin(); it != provider->end(); ++it) {
        if (it.key().find("coding-plan") == std::string::npos)
            continue;
        const Json *options = usableEntry(it.value());
        if (!options)
            continue;
        const std::optional<QString> base = text(*options, "baseURL");
        const std::optional<QString> host = base ? urlHost(*base) : std::nullopt;
        // The dereference relies on usableEntry having already found a non-empty "apiKey". A
        // missing or unparsable "baseURL" does not reject the key here, unlike in claudeCode; it
        // falls back to the international base.
        return Credential{*text(*options, "apiKey"), host ? consoleBase(*host) : internationalBase(), QStringLiteral("ZCode")};
    }
    return std::nullopt;
}

std::optional<GLMCredentials::Credential> GLMCredentials::zcode(QByteArrayView bytes)
{
    const std::optional<Json> root = object(bytes);
    if (!root)
        return std::nullopt;
    // This is one flat member name with colons in it, not a path through nested objects.
    const std::optional<QString> token = text(*root, "oauth:zai:access_token");
    // ZCode keeps some values enciphered; those are never decoded here.
    if (!token || token->startsWith(QLatin1String("enc:v1:")))
        return std::nullopt;
    return Credential{*token, internationalBase(), QStringLiteral("ZCode")};
}

std::optional<GLMCredentials::Credential> GLMCredentials::openCode(QByteArrayView bytes)
{
    const std::optional<Json> root = object(bytes);
    if (!root)
        return std::nullopt;
    static const char *const keyNames[] = {"apiKey", "api_key", "token", "key", "accessToken", "auth_token"};
    // The order of the ids decides, not the order in the file: with both "zai" and "zhipu"
    // present, "zai" is taken. An entry without a usable key falls through to the next id.
    for (const QString &id : openCodeProviderIDs()) {
        const auto entry = root->find(id.toStdString());
        if (entry == root->end())
            continue;
        std::optional<QString> key;
        // An entry may be the bare key itself or an object holding it under one of keyNames, where
        // the first non-empty name wins.
        if (entry->is_string() && !entry->get_ref<const std::string &>().empty()) {
            key = QString::fromStdString(entry->get<std::string>());
        } else if (entry->is_object()) {
            for (const char *name : keyNames)
                if ((key = text(*entry, name)))
                    break;
        }
        if (key)
            return Credential{*key, console(id), QStringLiteral("OpenCode")};
    }
    return std::nullopt;
}

// Uses the same test for a usable entry as zcodePlanKey but hands out no key. It lets the provider
// tell a plan without published usage from having no key at all.
bool GLMCredentials::zcodeHasStartPlan(QByteArrayView configBytes)
{
    const std::optional<Json> root = object(configBytes);
    if (!root)
        return false;
    const auto provider = root->find("provider");
    if (provider == root->end() || !provider->is_object())
        return false;
    for (auto it = provider->begin(); it != provider->end(); ++it)
        if (it.key().find("start-plan") != std::string::npos && usableEntry(it.value()))
            return true;
    return false;
}

QUrl GLMCredentials::consoleBase(const QString &host)
{
    // For example, "open.bigmodel.cn" gives the China base and "api.z.ai" the international one.
    // The host found is used only to choose; the result is one of the two fixed bases.
    return host.endsWith(chinaDomain) ? chinaBase() : internationalBase();
}

QUrl GLMCredentials::console(const QString &openCodeProviderID)
{
    return openCodeProviderID.startsWith(QLatin1String("zhipu")) ? chinaBase() : internationalBase();
}

bool GLMCredentials::isGLMHost(const QString &host)
{
    // The leading dot matters: "quiz.ai" ends with "z.ai" but not with ".z.ai", so it is refused
    // and its key is left alone. The bare domains do not match either.
    return host == internationalAPIHost || host.endsWith(u'.' + internationalDomain) || host == chinaAPIHost
        || host.endsWith(u'.' + chinaDomain);
}
