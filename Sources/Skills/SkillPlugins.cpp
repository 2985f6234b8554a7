/*
 * Installs and switches plugins by running the agent's own command line tool and reading its JSON
 * answer. Before an install the marketplace list is fetched and searched for the entry's name, and
 * a match must prove its origin. A mismatch throws, which stops installPlugin before it changes
 * anything; an absent one is added first. Switching does not look at marketplaces.
 */
#include "Skills/SkillPlugins.h"

#include "L10n.h"
#include "Platform/JsonRead.h"
#include "Skills/SkillError.h"
#include "Skills/SkillFailure.h"
#include "Skills/SkillTools.h"

#include <QDir>

#include <nlohmann/json.hpp>

namespace SkillInstaller {

namespace {

using Json = nlohmann::json;

// Codex wraps its list in an object under "marketplaces", while the other format is a bare array.
// The result points into `listed`, which must outlive it. A single element that is no object
// rejects the whole list, but an empty list is valid.
const Json *marketplaceList(const Json &listed, SkillCatalog::Agent agent)
{
    const Json *list = agent == SkillCatalog::Agent::codex ? JsonRead::array(listed, "marketplaces")
                                                           : (listed.is_array() ? &listed : nullptr);
    if (!list)
        return nullptr;
    for (const Json &element : *list)
        if (!element.is_object())
            return nullptr;
    return list;
}

// Where a listed marketplace says it comes from: its source's repository or address.
std::optional<QString> listedSource(const Json &marketplace)
{
    const Json *source = JsonRead::object(marketplace, "source");
    if (!source)
        return std::nullopt;
    // The repository wins when both are given; the address is read only without it.
    if (std::optional<QString> repo = JsonRead::text(*source, "repo"))
        return repo;
    return JsonRead::text(*source, "url");
}

// "root" is tried before "installLocation", whichever agent gave the list.
std::optional<QString> listedFolder(const Json &marketplace)
{
    if (std::optional<QString> root = JsonRead::text(marketplace, "root"))
        return root;
    return JsonRead::text(marketplace, "installLocation");
}

}

QCoro::Task<std::optional<Marketplace>> verifyMarketplace(Skill entry, SkillCatalog::Agent agent)
{
    const Subprocess::Output listed = co_await SkillTools::run(SkillTools::listMarketplaces(agent));
    // An answer that is no JSON is reported like one of another shape.
    const Json parsed = Json::parse(listed.data.cbegin(), listed.data.cend(), nullptr, false);
    const Json *list = marketplaceList(parsed, agent);
    if (!list)
        throw SkillError(L10n::t("Update your CLI and retry: unexpected marketplace list format.", L10n::locale()));

    const Json *match = nullptr;
    for (const Json &marketplace : *list)
        if (JsonRead::text(marketplace, "name") == entry.id) {
            // Points into `parsed`, which stays in the coroutine's frame across the origin lookup
            // below.
            match = &marketplace;
            break;
        }
    if (!match)
        co_return std::nullopt;

    std::optional<QString> source = listedSource(*match);
    if (!source) {
        // Only a folder of its own can still tell: its git origin. A folder that is no absolute
        // path tells nothing about where it is.
        if (const std::optional<QString> folder = listedFolder(*match); folder && QDir::isAbsolutePath(*folder)) {
            // This second tool run happens only when the list itself names no source.
            const Subprocess::Output origin = co_await SkillTools::run(SkillTools::marketplaceOrigin(*folder));
            source = origin.stdout;
        }
    }
    // A matching name alone proves nothing, since a marketplace from elsewhere can carry it too.
    if (!SkillCatalog::isExpectedRemote(source, entry.repo))
        throw SkillError(L10n::t("The %1 marketplace has a different source. Remove it in your CLI and retry.",
                                 L10n::locale(), {entry.id}));
    Marketplace verified;
    verified.name = entry.id;
    verified.source = source.value_or(QString());
    verified.object = QByteArray::fromStdString(match->dump());
    co_return verified;
}

QCoro::Task<void> installPlugin(Skill entry, SkillCatalog::Agent agent)
{
    // Checked before any tool runs, because the origin comparison needs the entry's repository.
    SkillFailure::requireKnownSource(entry);
    const std::optional<Marketplace> known = co_await verifyMarketplace(entry, agent);
    if (!known)
        co_await SkillTools::run(SkillTools::addMarketplace(agent, entry.repo));
    // Has to come last, as the plugin is taken from the marketplace that was checked or added just
    // before.
    co_await SkillTools::run(SkillTools::installPlugin(agent, entry.id));
}

QCoro::Task<void> setEnabled(bool enabled, QString id, SkillCatalog::Agent agent)
{
    static const QStringList switchable{QStringLiteral("caveman"), QStringLiteral("ponytail"),
                                        QStringLiteral("impeccable")};
    // Both conditions are needed: "caveman" under Codex is refused, and so is "rtk" under Claude
    // Code.
    if (agent != SkillCatalog::Agent::claude || !switchable.contains(id))
        throw SkillError(L10n::t("Unsupported skill toggle", L10n::locale()));
    co_await SkillTools::run(SkillTools::switchPlugin(enabled, id));
}

}
