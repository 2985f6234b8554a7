/*
 * Works out what is installed for one agent by comparing the catalog with plugin lists, a lock
 * file and the SKILL.md files on disk. load() first gets the plugins, then hands them, with two
 * service statuses, to a background job that calls state() for each entry; state() picks the check
 * by the entry's kind. A failed plugin listing travels along as text and becomes an entry's status
 * error only where a plugin could have counted. The JSON helpers treat a member of the wrong type
 * as missing, while a file that cannot be read or parsed throws SkillError.
 */
#include "Skills/SkillStatus.h"

#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/ForeignFile.h"
#include "Platform/Paths.h"
#include "Skills/SkillError.h"
#include "Skills/SkillFailure.h"
#include "Skills/SkillFrontmatter.h"
#include "Skills/SkillTools.h"
#include "Support/Executables.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace SkillStatus {

namespace {

using Json = nlohmann::json;

// Other tools' state files and skill files are small; anything far larger is not theirs.
constexpr qint64 stateFileLimit = 16 << 20;
// 1 MiB, against 16 MiB for the JSON state files above. A SKILL.md beyond it still counts as
// installed, since hasSkillFile() only asks whether it exists; just its frontmatter name goes
// unread.
constexpr qint64 skillFileLimit = 1 << 20;

// The file's JSON; absent when there is no file. A file that cannot be read or parsed throws
// SkillError naming it.
std::optional<Json> readJsonFile(const QString &path)
{
    const ForeignFile::Contents contents = ForeignFile::read(path, stateFileLimit, ForeignFile::Links::follow);
    if (contents.status == ForeignFile::Status::absent)
        return std::nullopt;
    if (!contents)
        throw SkillError(L10n::t("Could not read %1.", L10n::locale(), {path}));
    // The last argument turns parse exceptions off, so bad JSON, an empty file included, comes
    // back as a discarded value and gets the error below, which names the path.
    Json document = Json::parse(contents.bytes.begin(), contents.bytes.end(), nullptr, false);
    if (document.is_discarded())
        throw SkillError(L10n::t("%1 is not valid JSON.", L10n::locale(), {path}));
    return document;
}

// The result points into `object` and is valid only as long as that lives, so callers keep the
// parsed document in a local variable while they use it.
const Json *objectMember(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found != object.end() && found->is_object() ? &*found : nullptr;
}

std::optional<QString> stringMember(const Json &object, const char *key)
{
    if (!object.is_object())
        return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

bool booleanMember(const Json &object, const char *key)
{
    // No object check is needed here: find() on a value that is not an object returns end(). A
    // missing member and one that is not a boolean both read as false.
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

// A lock record's source: "source", else "sourceUrl".
std::optional<QString> recordedSource(const Json &record)
{
    // An empty string still counts as a source, so "sourceUrl" is looked at only when "source" is
    // missing or not a string.
    if (std::optional<QString> source = stringMember(record, "source"))
        return source;
    return stringMember(record, "sourceUrl");
}

bool hasSkillFile(const QString &folder, const QString &name)
{
    return QFileInfo::exists(folder + u'/' + name + QStringLiteral("/SKILL.md"));
}

QString sharedSkillsFolder() { return Paths::joined(SkillCatalog::home(), QStringLiteral(".agents/skills")); }

// Joins two files by plugin key: one lists what is installed, the other what is enabled. Without
// the first there are no plugins; without the second each plugin is listed as disabled. Either
// file being unreadable or invalid throws, even when the other is fine.
QList<Plugin> claudePlugins()
{
    const QString folder = SkillCatalog::configDirectory(Agent::claude);
    const std::optional<Json> installedFile =
        readJsonFile(Paths::joined(folder, QStringLiteral("plugins/installed_plugins.json")));
    const std::optional<Json> settings = readJsonFile(Paths::joined(folder, QStringLiteral("settings.json")));
    const Json *installed = installedFile ? objectMember(*installedFile, "plugins") : nullptr;
    const Json *enabled = settings ? objectMember(*settings, "enabledPlugins") : nullptr;
    QList<Plugin> plugins;
    if (!installed)
        return plugins;
    for (const auto &[key, records] : installed->items()) {
        // A value that is not a list of objects drops this plugin alone; the rest are still
        // listed.
        if (!records.is_array() || !std::all_of(records.begin(), records.end(), [](const Json &r) { return r.is_object(); }))
            continue;
        // A plugin can have one record per scope. The first record for the user, or with an empty
        // or missing scope, counts: of a "project" record followed by a "user" record the second
        // is taken, and its version is reported. A plugin with only a "project" record is left
        // out.
        const auto record = std::find_if(records.begin(), records.end(), [](const Json &r) {
            const std::optional<QString> scope = stringMember(r, "scope");
            return !scope || scope->isEmpty() || *scope == QLatin1String("user");
        });
        if (record == records.end())
            continue;
        Plugin plugin;
        plugin.id = QString::fromStdString(key);
        plugin.enabled = enabled && booleanMember(*enabled, key.c_str());
        plugin.version = stringMember(*record, "version");
        plugins.append(plugin);
    }
    return plugins;
}

QList<Plugin> codexPlugins(const QByteArray &listing)
{
    const Json document = Json::parse(listing.begin(), listing.end(), nullptr, false);
    const auto installed = document.is_object() ? document.find("installed") : document.end();
    // Output that is not JSON ends up here too, because a discarded document is not an object.
    // That test must come first: the iterator may be dereferenced only once it is known not to be
    // end().
    if (!document.is_object() || installed == document.end() || !installed->is_array()
        || !std::all_of(installed->begin(), installed->end(), [](const Json &p) { return p.is_object(); }))
        throw SkillError(L10n::t("Update Codex to read plugin status.", L10n::locale()));
    QList<Plugin> plugins;
    for (const Json &entry : *installed) {
        // An entry without a text id is passed over, whereas one that is not an object has already
        // failed the whole listing above.
        const std::optional<QString> id = stringMember(entry, "pluginId");
        if (!id)
            continue;
        plugins.append({*id, booleanMember(entry, "enabled"), stringMember(entry, "version")});
    }
    return plugins;
}

// Finds the installed skills that came from the entry's repository. A lock record must name that
// repository and the skill's SKILL.md must be in one of the agent's roots, so a record left behind
// after its folder was deleted does not count. Without a lock file the entry is simply not
// installed.
SkillState repositoryState(SkillState state, const QList<QString> &roots)
{
    std::optional<Json> lock;
    try {
        lock = readJsonFile(lockFile());
    } catch (const SkillError &error) {
        // The failure is stored in this entry and not passed on, so the caller can still work out
        // the states of the other entries.
        state.installed = false;
        state.statusError = error.message();
        return state;
    }
    QStringList kept;
    if (const Json *records = lock ? objectMember(*lock, "skills") : nullptr) {
        for (const auto &[key, record] : records->items()) {
            const QString name = QString::fromStdString(key);
            // The key becomes part of a path in hasSkillFile(), so a name such as "../x" must be
            // dropped before the roots are searched.
            if (!isSafeName(name) || !record.is_object()
                || !SkillCatalog::isExpectedRemote(recordedSource(record), state.skill.repo))
                continue;
            if (std::any_of(roots.begin(), roots.end(), [&](const QString &root) { return hasSkillFile(root, name); }))
                kept.append(name);
        }
    }
    std::sort(kept.begin(), kept.end());
    state.installed = !kept.isEmpty();
    state.installedSkills = kept;
    return state;
}

// The source the lock file records for `id`; absent when the file, the record or the source
// is missing or cannot be read.
std::optional<QString> lockedSource(const QString &id)
{
    try {
        const std::optional<Json> lock = readJsonFile(lockFile());
        const Json *records = lock ? objectMember(*lock, "skills") : nullptr;
        const Json *record = records ? objectMember(*records, id.toStdString().c_str()) : nullptr;
        return record ? recordedSource(*record) : std::nullopt;
    } catch (const SkillError &) {
        return std::nullopt;
    }
}

std::optional<QString> frontmatterNameOf(const QString &file)
{
    // Unreadable, oversized and wrongly encoded files all give an absent name, and skillState()
    // then falls back on the folder's name.
    const ForeignFile::Contents contents = ForeignFile::read(file, skillFileLimit, ForeignFile::Links::follow);
    if (!contents)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(contents.bytes);
    if (decoder.hasError())
        return std::nullopt;
    return SkillFrontmatter::name(text);
}

// Looks for a skill folder first and a plugin second. A folder in the agent's roots settles the
// matter, and the plugin then only adds its version. For entries with a source path, a folder from
// another source ends the check early, before any command name or plugin is considered.
SkillState skillState(SkillState state, const QList<QString> &roots, const QList<Plugin> &plugins,
                      const QString &pluginError)
{
    const Skill &skill = state.skill;
    std::optional<QString> local;
    // The id is tried in all roots before the first alias, so a folder named by the id wins even
    // when an alias sits in an earlier root.
    for (const QString &name : QStringList{skill.id} + skill.aliases) {
        if (std::any_of(roots.begin(), roots.end(), [&](const QString &root) { return hasSkillFile(root, name); })) {
            local = name;
            break;
        }
    }

    if (skill.sourcePath) {
        QList<QString> folders = roots;
        folders.append(sharedSkillsFolder());
        if (std::any_of(folders.begin(), folders.end(), [&](const QString &f) { return hasSkillFile(f, skill.id); })) {
            // A folder with the right name is not enough: the lock file must also record the
            // entry's repository for it. Otherwise the entry would claim a skill that came from
            // somewhere else.
            if (!SkillCatalog::isExpectedRemote(lockedSource(skill.id), skill.repo)) {
                state.installed = false;
                state.statusError =
                    L10n::t("An existing %1 skill could not be matched to %2. Its files have been preserved.",
                            L10n::locale(), {skill.id, skill.repo});
                return state;
            }
            // Without a local folder none of the roots holds the id, so the match above can only
            // have come from the shared folder.
            if (!local)
                state.sharedPath = Paths::joined(sharedSkillsFolder(), skill.id);
        }
    }

    state.commandName = skill.id;
    if (local) {
        for (const QString &root : roots) {
            if (hasSkillFile(root, *local)) {
                // Uses the first root that holds the folder, in the order of the roots. When its
                // file yields no name, the folder's own name serves, which may be an alias.
                state.commandName = frontmatterNameOf(root + u'/' + *local + QStringLiteral("/SKILL.md")).value_or(*local);
                break;
            }
        }
    }

    // Only a plugin from the marketplace of the same name matches: for the id "caveman" the key is
    // "caveman@caveman", and "caveman@other" is ignored.
    const QString key = skill.id + u'@' + skill.id;
    const auto plugin = std::find_if(plugins.begin(), plugins.end(), [&](const Plugin &p) { return p.id == key; });
    const bool hasPlugin = plugin != plugins.end();
    // Returning here leaves `enabled` absent and drops pluginError: with the folder found, a
    // failed plugin listing cannot change the answer.
    if (local) {
        state.installed = true;
        if (hasPlugin)
            state.pluginVersion = plugin->version;
        return state;
    }
    state.installed = hasPlugin;
    if (hasPlugin) {
        state.enabled = plugin->enabled;
        state.pluginVersion = plugin->version;
        // Restricted to Claude because SkillTools::switchPlugin() builds its command for that tool
        // alone.
        state.toggleable = state.agent == Agent::claude && !skill.installation;
    }
    const bool notAPlugin = skill.installation == QLatin1String("skill")
        || (state.agent == Agent::codex && (skill.id == QLatin1String("caveman") || skill.id == QLatin1String("impeccable")));
    // After a failed listing `plugins` is empty, so the false in `installed` may be wrong; the
    // error tells the user why. Entries that are not installed as plugins do not depend on the
    // listing and stay free of it. After a good listing this assigns an empty text.
    if (!notAPlugin)
        state.statusError = pluginError;
    return state;
}

}

bool isSafeName(const QString &name)
{
    // Anchored whole: "$" alone would also match before a final line feed.
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9][a-zA-Z0-9._-]*")));
    // The shape alone would let "a..b" through, since dots are allowed after the first character;
    // the second test refuses it.
    return shape.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

QString lockFile()
{
    if (const std::optional<QString> state = SkillCatalog::setting("XDG_STATE_HOME"))
        return Paths::joined(*state, QStringLiteral("skills/.skill-lock.json"));
    return Paths::joined(SkillCatalog::home(), QStringLiteral(".agents/.skill-lock.json"));
}

SkillState state(const Skill &skill, Agent agent, const QList<Plugin> &plugins, const QString &pluginError)
{
    SkillState result;
    result.skill = skill;
    result.agent = agent;
    switch (skill.kind) {
    case Skill::Kind::service:
        return result;
    case Skill::Kind::cli:
        result.installed = Executables::find(skill.id).has_value();
        return result;
    case Skill::Kind::repository:
        return repositoryState(result, SkillCatalog::skillRoots(agent));
    case Skill::Kind::skill:
        return skillState(result, SkillCatalog::skillRoots(agent), plugins, pluginError);
    }
    return result;
}

QCoro::Task<QList<Plugin>> installedPlugins(Agent agent)
{
    // Claude's plugins come from files, so its tool need not be installed. Codex has to be run,
    // and its absence is reported first with a sentence that tells the user what to do.
    if (agent == Agent::claude) {
        auto read = [] { return claudePlugins(); };
        co_return co_await Async::runInBackground(std::move(read));
    }
    if (!Executables::find(QStringLiteral("codex")))
        throw SkillError(L10n::t("Install Codex CLI first, then refresh.", L10n::locale()));
    const Subprocess::Output listing = co_await SkillTools::run(SkillTools::listCodexPlugins());
    co_return codexPlugins(listing.data);
}

QCoro::Task<QList<SkillState>> load(Agent agent)
{
    QList<Plugin> plugins;
    QString pluginError;
    try {
        plugins = co_await installedPlugins(agent);
    } catch (...) {
        // Whatever went wrong becomes text and `plugins` stays empty, so skill folders, commands
        // and repositories are still checked.
        pluginError = SkillFailure::describe(std::current_exception());
    }

    // The catalog's saved list, the status services and every file check off the main thread.
    const ComputerUse::Status computer = ComputerUse::status();
    const TypeSafeKey::Status typesafe = TypeSafeKey::status();
    // Captures everything by value, because the job runs on another thread. Both service statuses
    // are complete before it starts.
    auto work = [agent, plugins, pluginError, computer, typesafe] {
        QList<SkillState> states;
        QList<Skill> skills;
        try {
            skills = SkillCatalog::all();
        } catch (...) {
            // When the full catalog cannot be loaded, the built-in entries stand in for it, each
            // marked as not installed and carrying the same error. Nothing on disk is checked for
            // them.
            const QString failure = SkillFailure::describe(std::current_exception());
            for (const Skill &skill : SkillCatalog::builtIn()) {
                SkillState broken;
                broken.skill = skill;
                broken.agent = agent;
                broken.installed = false;
                broken.statusError = failure;
                states.append(broken);
            }
            return states;
        }
        for (const Skill &skill : skills) {
            SkillState entry = state(skill, agent, plugins, pluginError);
            // Attached by id and not by kind; for the other entries both fields stay absent.
            if (skill.id == QLatin1String("peekaboo"))
                entry.computer = computer;
            else if (skill.id == QLatin1String("typesafe-ai"))
                entry.typesafe = typesafe;
            states.append(entry);
        }
        return states;
    };
    co_return co_await Async::runInBackground(std::move(work));
}

}
