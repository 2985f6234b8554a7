/*
 * Prepares an update that the agent's own plugin manager carries out: it reads the new version
 * from a staged checkout, snapshots the plugin's cache and registration, and stores the commands
 * to run. The Plan carries all of this to the later apply. rejectPluginLinks relies on the plan's
 * configRoot and targets, so preparePlugin sets both before calling it; checkPluginSource calls it
 * again before the backup is made.
 */
#include "Skills/SkillError.h"
#include "Skills/SkillPlugins.h"
#include "Skills/SkillTools.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillInventory.h"
#include "Skills/Updates/SkillUpdater.h"

#include "Platform/ForeignFile.h"
#include "Platform/JsonRead.h"

#include <nlohmann/json.hpp>

namespace SkillUpdater {
namespace {

constexpr qint64 maxPluginManifestBytes = 4 * 1024 * 1024;

const QString linkedPlugin = QStringLiteral(
    "Plugin files or settings use symbolic links. Update through the agent CLI to preserve their original locations.");

QString pluginCache(Agent agent, const QString &id)
{
    return SkillCatalog::configDirectory(agent) + QStringLiteral("/plugins/cache/") + id;
}

// For codex this is the whole configuration file, so restoring the backup puts back its other
// settings as well.
QString pluginRegistration(Agent agent)
{
    return SkillCatalog::configDirectory(agent)
        + (agent == Agent::codex ? QStringLiteral("/config.toml") : QStringLiteral("/plugins/installed_plugins.json"));
}

// A missing manifest, or one that is not a JSON object, becomes an empty object, and preparePlugin
// then reports that the version could not be verified. Unreadable or malformed files throw here.
nlohmann::json readManifest(const QString &path)
{
    if (!SkillFiles::exists(path))
        return nlohmann::json::object();
    const ForeignFile::Contents contents = ForeignFile::read(path, maxPluginManifestBytes, ForeignFile::Links::refuse);
    if (!contents)
        throw SkillError(QStringLiteral("Could not read %1.").arg(path));
    nlohmann::json parsed = nlohmann::json::parse(contents.bytes.constBegin(), contents.bytes.constEnd());
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

// These targets get no source, as the commands supply the new files. A path that does not exist
// yet is still a target, so that a restore removes whatever the update put there.
TargetList pluginTargets(const QStringList &paths)
{
    TargetList targets;
    for (const QString &path : paths) {
        const SkillInventory live = SkillInventory::of(path, false);
        targets.append(std::make_shared<Target>(path, Snapshot{live.hash, live.exists}));
    }
    return targets;
}

}

QCoro::Task<void> preparePlugin(SkillState state, std::shared_ptr<Plan> plan, Upstream upstream)
{
    const Skill skill = state.skill;
    const Agent agent = state.agent;
    const std::optional<SkillInstaller::Marketplace> marketplace = co_await SkillInstaller::verifyMarketplace(skill, agent);
    if (!marketplace)
        throw SkillError(QStringLiteral("The expected plugin marketplace is missing."));
    plan->repo = skill.repo;
    // The resolved location is stored so that a later check can tell whether the configuration
    // folder has moved.
    plan->configRoot = SkillFiles::realPath(SkillCatalog::configDirectory(agent));

    const SourceStaging::Staged staged = co_await SourceStaging::stage(skill, plan->directory, false, upstream.staging);
    const QString manifestPath = staged.checkout
        + (agent == Agent::codex ? QStringLiteral("/.codex-plugin/plugin.json") : QStringLiteral("/.claude-plugin/plugin.json"));
    auto read = [manifestPath] { return readManifest(manifestPath); };
    const nlohmann::json manifest = co_await offMain(std::move(read));
    const std::optional<QString> version = JsonRead::text(manifest, "version");
    // The installed version is needed to tell whether there is an update, the staged one to check
    // the result.
    if (!state.pluginVersion || !version)
        throw SkillError(QStringLiteral("Plugin version could not be verified."));
    const QString latest = *version;
    plan->mode = QStringLiteral("plugin");
    // After the commands have run, runCommands compares the installed version with this one and
    // fails the update if they differ.
    plan->latest = latest;

    const QString cache = pluginCache(agent, skill.id);
    if (!SkillFiles::exists(cache))
        throw SkillError(QStringLiteral("The plugin cache was not found. Refresh the installed status."));
    const QStringList paths{cache, pluginRegistration(agent)};
    auto inventory = [paths] { return pluginTargets(paths); };
    plan->targets = co_await offMain(std::move(inventory));
    rejectPluginLinks(*plan);

    const QString tool = SkillTools::agentTool(agent);
    const QString plugin = SkillTools::pluginKey(skill.id);
    // The order matters, as runCommands runs the list from first to last: the marketplace is
    // refreshed before the plugin is taken from it.
    if (agent == Agent::codex)
        plan->commands = {{tool, {QStringLiteral("plugin"), QStringLiteral("marketplace"), QStringLiteral("upgrade"), skill.id}},
                          {tool, {QStringLiteral("plugin"), QStringLiteral("add"), plugin, QStringLiteral("--json")}}};
    else
        plan->commands = {{tool, {QStringLiteral("plugin"), QStringLiteral("marketplace"), QStringLiteral("update"), skill.id}},
                          {tool, {QStringLiteral("plugin"), QStringLiteral("update"), plugin, QStringLiteral("--scope"), QStringLiteral("user")}}};

    View view;
    // Any difference counts, not just a higher number: 2.1.0 installed and 2.0.0 staged still
    // shows an update.
    view.available = *state.pluginVersion != latest;
    view.current = state.pluginVersion;
    view.latest = latest;
    view.note = QStringLiteral("Updates through the agent\u2019s plugin manager. Plugin files and registration are backed up. "
                               "Existing custom files remain in that backup. Restart the agent afterward.");
    view.note += QLatin1Char('\n') + commandsText(plan->commands);
    view.changesURL = upstream.web + u'/' + skill.repo + QStringLiteral("/commit/") + staged.revision;
    view.canApply = *view.available;
    plan->view = view;
}

// Throws unless each existing target lies, with no link on the way, where the recorded
// configuration folder puts it. That folder may itself be a link, provided it still resolves to
// the recorded place.
void rejectPluginLinks(const Plan &plan)
{
    const QString moved = QStringLiteral("The plugin configuration location changed. Check updates again.");
    const QString config = SkillCatalog::configDirectory(plan.agent);
    if (!plan.configRoot || plan.configRoot->isEmpty())
        throw SkillError(moved);
    const QString root = *plan.configRoot;
    if (SkillFiles::realPath(config) != root)
        throw SkillError(moved);
    for (const std::shared_ptr<Target> &target : plan.targets) {
        if (!SkillFiles::exists(target->path))
            continue;
        // Cutting by length works because the target paths were built from this same configuration
        // folder.
        QString relative = target->path.mid(config.size());
        while (relative.startsWith(u'/'))
            relative.remove(0, 1);
        while (relative.endsWith(u'/'))
            relative.chop(1);
        // With the folder "/home/u/.claude" resolving to "/data/claude", the target
        // "/home/u/.claude/plugins/cache/x" must resolve to "/data/claude/plugins/cache/x".
        const QString expected = relative.isEmpty() ? root : root + u'/' + relative;
        // The inventory finds links inside the target; the path comparison below finds one at the
        // target or between it and the configuration folder.
        const SkillInventory inventory = SkillInventory::of(target->path, false);
        for (const SkillInventory::Entry &entry : inventory.files)
            if (entry.json.contains(QStringLiteral("\"link\":true")))
                throw SkillError(linkedPlugin);
        if (SkillFiles::realPath(target->path) != expected)
            throw SkillError(linkedPlugin);
    }
}

}
