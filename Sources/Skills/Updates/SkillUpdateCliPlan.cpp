/*
 * Works out how an installed command-line tool would be updated, without updating it. prepareCLI
 * picks one of three arms by package manager; each shows that the executable lies in the manager's
 * folder before it snapshots the files to back up and records the upgrade command. The arms return
 * the versions they found, and prepareCLI turns them into the view or refuses the plan.
 * noteLaunchers and trackNewLaunchers belong around the later run of that command, one before and
 * one after, and compare the launcher folder between the two.
 */
#include "Skills/SkillError.h"
#include "Skills/SkillTools.h"
#include "Skills/Updates/CliToolFacts.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillInventory.h"
#include "Skills/Updates/SkillUpdater.h"

#include "Platform/ForeignFile.h"
#include "Platform/JsonRead.h"
#include "Support/Executables.h"

#include <QFileInfo>
#include <QSet>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace SkillUpdater {
namespace {

// A package manifest is small; a larger one is not a manifest.
constexpr qint64 maxManifestBytes = 4 * 1024 * 1024;

const QString unverifiedVersion = QStringLiteral("The package version could not be verified.");

// One fact command: home folder, 30 s, 2 MiB, no input. The words are joined by spaces here
// only to keep the calls short; none of them holds a space.
QCoro::Task<Subprocess::Output> fact(QString tool, QString words)
{
    SkillTools::Call call;
    call.tool = std::move(tool);
    // Splitting at each single space means a doubled space would pass an empty argument to the
    // tool.
    call.arguments = words.split(u' ');
    co_return co_await SkillTools::run(call);
}

// The installed tool must lie inside the package manager's own folder.
void requireOwned(const QString &root, const QString &tool, const QString &refusal)
{
    // Both sides are resolved, since a launcher is often a link into the package folder. A path
    // that cannot be resolved throws realPath's own message, not `refusal`.
    const QString resolvedRoot = SkillFiles::realPath(root);
    const QString resolvedTool = SkillFiles::realPath(tool);
    // The added slash stops a sibling from passing: /x/rtk-old/bin does not lie inside /x/rtk,
    // although the text begins the same way.
    if (resolvedTool != resolvedRoot && !resolvedTool.startsWith(resolvedRoot + u'/'))
        throw SkillError(refusal);
}

// A path with nothing there gives a snapshot with exists false, which records that the place was
// empty. This reads and hashes whole trees, so the arms call it through offMain.
std::shared_ptr<Target> targetOf(const QString &path)
{
    const SkillInventory live = SkillInventory::of(path, false);
    return std::make_shared<Target>(path, Snapshot{live.hash, live.exists});
}

TargetList targetsOf(const QStringList &paths)
{
    TargetList targets;
    for (const QString &path : paths)
        targets.append(targetOf(path));
    return targets;
}

// The scoped npm package the catalog's install command names ("@scope/qmd").
QString qmdPackage(const Skill &skill)
{
    // The first matching argument wins. Without an install command, or without a match, the tool
    // counts as not managed by npm.
    if (skill.installCommand)
        for (const QString &argument : *skill.installCommand)
            if (argument.startsWith(u'@') && argument.endsWith(QStringLiteral("/qmd")))
                return argument;
    throw SkillError(QStringLiteral("This QMD installation is not managed by the active npm."));
}

QStringList binNames(const nlohmann::json &document)
{
    QStringList names;
    const nlohmann::json *bin = JsonRead::object(document, "bin");
    if (!bin)
        return names;
    for (const auto &[name, value] : bin->items())
        names.append(QString::fromStdString(name));
    return names;
}

// Either field may stay empty when a manager does not name it; prepareCLI refuses the plan then.
struct Versions
{
    std::optional<QString> installed;
    std::optional<QString> latest;
};

QCoro::Task<Versions> homebrewArm(std::shared_ptr<Plan> plan, QString tool)
{
    const QString refusal = QStringLiteral("This RTK installation is not managed by Homebrew. Use its original installer.");
    const Subprocess::Output info = co_await fact(QStringLiteral("brew"), QStringLiteral("info --json=v2 rtk"));
    // An answer that is no JSON names no version, and is refused below.
    const nlohmann::json record = nlohmann::json::parse(info.data.constBegin(), info.data.constEnd(), nullptr, false);
    Versions versions;
    if (record.is_object()) {
        const auto formulae = record.find("formulae");
        // The order matters: front() needs a filled array, and the reads below expect objects. An
        // answer of another shape leaves both versions empty.
        if (formulae != record.end() && formulae->is_array() && !formulae->empty()
            && std::all_of(formulae->begin(), formulae->end(), [](const nlohmann::json &f) { return f.is_object(); })) {
            const nlohmann::json &formula = formulae->front();
            // Homebrew gives no linked keg for a formula that is installed but not linked, so such
            // a tool is refused below.
            versions.installed = JsonRead::text(formula, "linked_keg");
            if (const nlohmann::json *found = JsonRead::object(formula, "versions"))
                versions.latest = JsonRead::text(*found, "stable");
        }
    }
    const QString prefix = (co_await fact(QStringLiteral("brew"), QStringLiteral("--prefix"))).stdout;
    const QString cellar = (co_await fact(QStringLiteral("brew"), QStringLiteral("--cellar rtk"))).stdout;
    // This has to come before the paths are built, because they dereference the installed version.
    if (!versions.installed)
        throw SkillError(refusal);
    requireOwned(cellar, tool, refusal);

    // The folder of the installed version and the three links Homebrew points at it. With prefix
    // /p, cellar /p/Cellar/rtk and version 1.2.3 the first is /p/Cellar/rtk/1.2.3. An upgrade
    // redirects the links, so they are recorded beside the files.
    const QStringList paths{cellar + u'/' + *versions.installed, prefix + QStringLiteral("/bin/rtk"),
                            prefix + QStringLiteral("/opt/rtk"), prefix + QStringLiteral("/var/homebrew/linked/rtk")};
    auto inventory = [paths] { return targetsOf(paths); };
    plan->targets = co_await offMain(std::move(inventory));

    const std::optional<QString> brew = Executables::find(QStringLiteral("brew"));
    if (!brew)
        throw SkillError(QStringLiteral("Homebrew was not found."));
    // env keeps Homebrew from cleaning up old versions (the backup's rollback needs none of
    // them, but the user may) and from updating itself in the middle of the upgrade.
    plan->commands = {{QStringLiteral("env"),
                       {QStringLiteral("HOMEBREW_NO_INSTALL_CLEANUP=1"), QStringLiteral("HOMEBREW_NO_AUTO_UPDATE=1"), *brew,
                        QStringLiteral("upgrade"), QStringLiteral("rtk")}}};
    // Here the tool itself is asked for its version; the npm arm names a manifest for this and the
    // uv arm a package.
    plan->versionCommand = Command{tool, {QStringLiteral("--version")}};
    co_return versions;
}

QCoro::Task<Versions> npmArm(std::shared_ptr<Plan> plan, QString tool, Skill skill, Upstream upstream)
{
    const QString package = qmdPackage(skill);
    const QString root = (co_await fact(QStringLiteral("npm"), QStringLiteral("root --global"))).stdout;
    // Resolved first, so that a package folder that is a link is inventoried as the real tree and
    // not as a single link entry.
    const QString folder = SkillFiles::realPath(root + u'/' + package);
    const QString manifestPath = folder + QStringLiteral("/package.json");
    // A missing manifest, or one that is not an object, leaves this empty. There is then no
    // installed version, and prepareCLI refuses the plan.
    nlohmann::json manifest = nlohmann::json::object();
    if (SkillFiles::exists(manifestPath)) {
        const ForeignFile::Contents contents = ForeignFile::read(manifestPath, maxManifestBytes, ForeignFile::Links::follow);
        if (!contents)
            throw SkillError(QStringLiteral("Could not read %1.").arg(manifestPath));
        // Unlike the parse of Homebrew's answer, this one throws on malformed text.
        nlohmann::json parsed = nlohmann::json::parse(contents.bytes.constBegin(), contents.bytes.constEnd());
        if (parsed.is_object())
            manifest = std::move(parsed);
    }
    requireOwned(folder, tool, QStringLiteral("This QMD installation is not managed by the active npm."));

    // The slash of a scoped name would split the address into two segments, so "@scope/qmd" is
    // sent as "@scope%2Fqmd".
    QString encoded = package;
    encoded.replace(u'/', QStringLiteral("%2F"));
    const nlohmann::json document = co_await fetchJSON(upstream, upstream.npmRegistry + u'/' + encoded + QStringLiteral("/latest"));
    Versions versions{JsonRead::text(manifest, "version"), JsonRead::text(document, "version")};

    const QString prefix = (co_await fact(QStringLiteral("npm"), QStringLiteral("prefix --global"))).stdout;
    // Names from the installed and the newest manifest are joined: a launcher the update drops is
    // backed up, and one it adds is recorded as absent. A name found in both would otherwise be
    // listed twice.
    QStringList names = binNames(manifest) + binNames(document);
    names.removeDuplicates();
    std::sort(names.begin(), names.end());
    QStringList paths{folder};
    for (const QString &name : names) {
        // The names come partly from a downloaded document and become part of a path, so each is
        // checked before it is used.
        if (!CliToolFacts::isLauncherName(name))
            throw SkillError(QStringLiteral("Invalid package executable name."));
        paths.append(prefix + QStringLiteral("/bin/") + name);
    }
    auto inventory = [paths] { return targetsOf(paths); };
    plan->targets = co_await offMain(std::move(inventory));

    // Checked here and not left to prepareCLI, because the version goes into the command just
    // below.
    if (!versions.latest || !CliToolFacts::isVersion(*versions.latest))
        throw SkillError(unverifiedVersion);
    plan->commands = {{QStringLiteral("npm"),
                       {QStringLiteral("install"), QStringLiteral("--global"), package + u'@' + *versions.latest}}};
    plan->versionFile = manifestPath;
    co_return versions;
}

QCoro::Task<Versions> uvArm(std::shared_ptr<Plan> plan, QString tool, QString package, Upstream upstream)
{
    const QString tools = (co_await fact(QStringLiteral("uv"), QStringLiteral("tool dir"))).stdout;
    const QString folder = SkillFiles::realPath(tools + u'/' + package);
    requireOwned(folder, tool, QStringLiteral("This installation is not managed by the active uv."));
    Versions versions;
    versions.installed = co_await CliToolFacts::uvVersion(package);
    const nlohmann::json document =
        co_await fetchJSON(upstream, upstream.pythonIndex + QStringLiteral("/pypi/") + package + QStringLiteral("/json"));
    if (const nlohmann::json *info = JsonRead::object(document, "info"))
        versions.latest = JsonRead::text(*info, "version");
    const QString launchers =
        (co_await fact(QStringLiteral("uv"), QStringLiteral("tool dir --bin"))).stdout;
    // Setting both folders switches launcher tracking on. The other arms leave them empty, and
    // noteLaunchers and trackNewLaunchers then return at once.
    plan->binDirectory = launchers;
    plan->toolDirectory = folder;

    // This covers the launchers that exist now; those an upgrade adds are picked up by
    // trackNewLaunchers.
    auto inventory = [launchers, folder] { return targetsOf(QStringList{folder} + CliToolFacts::toolLinks(launchers, folder)); };
    plan->targets = co_await offMain(std::move(inventory));

    if (!versions.latest || !CliToolFacts::isVersion(*versions.latest))
        throw SkillError(unverifiedVersion);
    plan->commands = {{QStringLiteral("uv"), {QStringLiteral("tool"), QStringLiteral("upgrade"), package + QStringLiteral("==") + *versions.latest}}};
    plan->versionPackage = package;
    co_return versions;
}

}

QCoro::Task<void> prepareCLI(SkillState state, std::shared_ptr<Plan> plan, Upstream upstream)
{
    const Skill skill = state.skill;
    plan->mode = QStringLiteral("cli");
    const std::optional<QString> tool = Executables::find(skill.id);
    if (!tool)
        throw SkillError(QStringLiteral("Install this tool before checking its installed version."));

    Versions versions;
    switch (CliToolFacts::managerOf(skill.id)) {
    case CliToolFacts::Manager::homebrew:
        versions = co_await homebrewArm(plan, *tool);
        break;
    case CliToolFacts::Manager::npm:
        versions = co_await npmArm(plan, *tool, skill, upstream);
        break;
    case CliToolFacts::Manager::uv:
        versions = co_await uvArm(plan, *tool, CliToolFacts::uvPackage(skill.id), upstream);
        break;
    }

    // The one place where the installed version is checked, and for Homebrew the newest one too.
    // Throwing here is early enough although targets and commands are already set, since check()
    // publishes a plan only after prepare() succeeds.
    if (!versions.installed || !CliToolFacts::isVersion(*versions.installed) || !versions.latest
        || !CliToolFacts::isVersion(*versions.latest))
        throw SkillError(unverifiedVersion);
    plan->latest = versions.latest;
    View view;
    // Any difference counts as an update; the versions are not ordered. Installed 1.2.3 against
    // 1.2.4 is available, equal texts are not.
    view.available = *versions.installed != *versions.latest;
    view.current = versions.installed;
    view.latest = versions.latest;
    view.note = QStringLiteral("Updates the installed tool through its package manager. Its current files and launchers are "
                               "backed up for local rollback. Notes, vaults and agent settings are not replaced.");
    view.note += QLatin1Char('\n') + commandsText(plan->commands);
    view.changesURL = upstream.web + u'/' + skill.repo + QStringLiteral("/releases");
    view.canApply = *view.available;
    plan->view = view;
}

// Must run before the manager does, or its new launchers would be taken for old ones.
void noteLaunchers(Plan &plan)
{
    if (!plan.binDirectory || !plan.toolDirectory)
        return;
    // names() does not reach a folder through a link, so the path is resolved first. A missing
    // folder gives an empty list, which means that nothing stood there, while an unset list means
    // that nobody looked.
    plan.launchersBefore = QFileInfo::exists(*plan.binDirectory)
                               ? SkillFiles::names(SkillFiles::realPath(*plan.binDirectory))
                               : QStringList();
}

// Runs after the manager, adding launchers that appeared during the update to the targets. When
// the links cannot be listed, the targets stay as they were.
void trackNewLaunchers(Plan &plan)
{
    if (!plan.binDirectory || !plan.toolDirectory)
        return;
    QStringList links;
    try {
        links = CliToolFacts::toolLinks(*plan.binDirectory, *plan.toolDirectory);
    } catch (...) {
        return;
    }
    // The name is cut from the path by length, folder plus one slash: for /u/bin and /u/bin/tool
    // that is mid(7), giving "tool". This needs links that begin with binDirectory exactly as
    // stored.
    for (const QString &link : links) {
        // What stood there before the manager ran is not the update's to remove.
        if (plan.launchersBefore && plan.launchersBefore->contains(link.mid(plan.binDirectory->size() + 1)))
            continue;
        // A target already in the list keeps the snapshot taken before the update; a second entry
        // for the same path would contradict it.
        const bool known = std::any_of(plan.targets.begin(), plan.targets.end(),
                                       [&](const std::shared_ptr<Target> &target) { return target->path == link; });
        // The snapshot equals what SkillInventory gives for a path with nothing there, so the new
        // launcher is recorded as absent before the update.
        if (!known)
            plan.targets.append(std::make_shared<Target>(link, Snapshot{SkillInventory::sha256("{}"), false}));
    }
}

}
