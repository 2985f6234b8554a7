/*
 * Turns prepared updates into JSON records on disk and back, and answers from them whether an
 * update can be rolled back or needs recovery. Writing goes through Plan::record(); reading goes
 * through readRecord() and Plan::fromRecord(), whose helpers report a malformed part as null,
 * which readRecord() turns into one SkillError. The key made of agent and id names both the record
 * file and the entry in the in-memory plan registry, so state() can join the two. Separately,
 * snapshots are compared with the live files, so that callers can stop before overwriting
 * something that changed.
 */
#include "Skills/Updates/SkillUpdater.h"

#include "Support/ShellEscape.h"
#include "Platform/ForeignFile.h"
#include "Skills/SkillError.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillInventory.h"

#include <QFile>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace SkillUpdater {
namespace {

// Throws a JSON type error when the value is not a string, so callers test is_string() first.
QString text(const nlohmann::json &value)
{
    return QString::fromStdString(value.get<std::string>());
}

std::string utf8(const QString &value)
{
    return value.toStdString();
}

nlohmann::json snapshotObject(const Snapshot &snapshot)
{
    return {{"hash", utf8(snapshot.hash)}, {"exists", snapshot.exists}};
}

// A snapshot object needs a text "hash"; "exists" defaults to false.
std::optional<Snapshot> snapshotFrom(const nlohmann::json &object)
{
    if (!object.is_object())
        return std::nullopt;
    const auto hash = object.find("hash");
    if (hash == object.end() || !hash->is_string())
        return std::nullopt;
    const auto exists = object.find("exists");
    return Snapshot{text(*hash), exists != object.end() && exists->is_boolean() && exists->get<bool>()};
}

// Path and before are required, and without them the result is null. Backup and after are
// optional: a mistyped one is left unset instead of failing the target, and unchanged() later
// refuses a target whose after state is needed but absent.
std::shared_ptr<Target> targetFrom(const nlohmann::json &object)
{
    if (!object.is_object() || object.empty())
        return nullptr;
    const auto path = object.find("path");
    const auto before = object.find("before");
    if (path == object.end() || !path->is_string() || before == object.end())
        return nullptr;
    const std::optional<Snapshot> snapshot = snapshotFrom(*before);
    if (!snapshot)
        return nullptr;
    auto target = std::make_shared<Target>(text(*path), *snapshot);
    if (const auto backup = object.find("backup"); backup != object.end() && backup->is_string())
        target->backup = text(*backup);
    if (const auto after = object.find("after"); after != object.end())
        target->after = snapshotFrom(*after);
    return target;
}

// All three fields must be present and well typed, or there is no mark at all. The JSON parser
// stores non-negative integers as unsigned, so a start of 5 passes while -5 or 5.0 is refused. The
// group must be above zero, as process group ids are.
std::optional<ProcessTable::GroupMark> groupMarkFrom(const nlohmann::json &object)
{
    if (!object.is_object())
        return std::nullopt;
    const auto group = object.find("group");
    const auto start = object.find("leaderStartTicks");
    const auto boot = object.find("boot");
    if (group == object.end() || !group->is_number_integer() || group->get<qint64>() <= 0 || start == object.end()
        || !start->is_number_unsigned() || boot == object.end() || !boot->is_string())
        return std::nullopt;
    return ProcessTable::GroupMark{group->get<qint64>(), start->get<quint64>(), QByteArray::fromStdString(boot->get<std::string>())};
}

const QString unreadableRecord = QStringLiteral("The update record is unreadable. Recover your files from the backup folder.");

}

// In the initialisers the name in parentheses is the parameter, not the member. The strings are
// moved from, so code added to the body must not read those parameters; there they hide the
// members.
Plan::Plan(Agent agent, QString id, QString directory, QString token, QString checkedAt)
    : agent(agent), id(std::move(id)), directory(std::move(directory)), token(std::move(token)),
      checkedAt(std::move(checkedAt))
{
}

// Only what later steps need after a restart is stored; commands, versions and the view are left
// out, so a plan read back cannot be used to run the update again. A missing phase is written as
// null, which fromRecord() reads as no phase.
nlohmann::json Plan::record() const
{
    nlohmann::json targetList = nlohmann::json::array();
    for (const std::shared_ptr<Target> &target : targets) {
        nlohmann::json object = {{"path", utf8(target->path)}, {"before", snapshotObject(target->before)}};
        if (target->backup)
            object["backup"] = utf8(*target->backup);
        if (target->after)
            object["after"] = snapshotObject(*target->after);
        targetList.push_back(std::move(object));
    }
    nlohmann::json object = {
        {"provider", agent == Agent::codex ? "codex" : "claude"},
        {"id", utf8(id)},
        {"directory", utf8(directory)},
        {"token", utf8(token)},
        {"checkedAt", utf8(checkedAt)},
        {"mode", utf8(mode)},
        {"phase", phase ? nlohmann::json(utf8(*phase)) : nlohmann::json(nullptr)},
        {"backedUp", backedUp},
        {"targets", std::move(targetList)},
    };
    if (commandGroup)
        object["commandGroup"] = {{"group", commandGroup->group},
                                  {"leaderStartTicks", commandGroup->leaderStartTicks},
                                  {"boot", commandGroup->boot.toStdString()}};
    // Written only when all three are set, matching the reader, which ignores an incomplete group.
    if (binDirectory && toolDirectory && launchersBefore) {
        object["binDirectory"] = utf8(*binDirectory);
        object["toolDirectory"] = utf8(*toolDirectory);
        nlohmann::json names = nlohmann::json::array();
        for (const QString &name : *launchersBefore)
            names.push_back(utf8(name));
        object["launchersBefore"] = std::move(names);
    }
    return object;
}

// Provider, id, directory and token are required. Other plain fields fall back to a default when
// absent or mistyped: mode and checkedAt to an empty string, backedUp to false.
std::shared_ptr<Plan> Plan::fromRecord(const nlohmann::json &record)
{
    if (!record.is_object())
        return nullptr;
    // The returned pointer points into the record, so it is valid only while the record lives and
    // is not changed.
    const auto member = [&](const char *key) -> const nlohmann::json * {
        const auto found = record.find(key);
        return found == record.end() ? nullptr : &*found;
    };
    const auto textOf = [&](const char *key) -> std::optional<QString> {
        const nlohmann::json *value = member(key);
        return value && value->is_string() ? std::optional<QString>(text(*value)) : std::nullopt;
    };
    const std::optional<QString> provider = textOf("provider");
    if (!provider || (*provider != QLatin1String("claude") && *provider != QLatin1String("codex")))
        return nullptr;
    const std::optional<QString> id = textOf("id");
    const std::optional<QString> directory = textOf("directory");
    const std::optional<QString> token = textOf("token");
    if (!id || !directory || !token)
        return nullptr;
    auto plan = std::make_shared<Plan>(*provider == QLatin1String("codex") ? Agent::codex : Agent::claude, *id,
                                       *directory, *token, textOf("checkedAt").value_or(QString()));
    plan->mode = textOf("mode").value_or(QString());
    plan->phase = textOf("phase");
    const nlohmann::json *backedUp = member("backedUp");
    plan->backedUp = backedUp && backedUp->is_boolean() && backedUp->get<bool>();
    // The launcher fields come together or not at all; without them recovery works as before.
    const nlohmann::json *names = member("launchersBefore");
    const std::optional<QString> binDirectory = textOf("binDirectory");
    const std::optional<QString> toolDirectory = textOf("toolDirectory");
    // An empty array passes this test and is kept as an empty list: it says the launcher folder
    // held no names, which differs from names never having been noted.
    if (binDirectory && toolDirectory && names && names->is_array()
        && std::all_of(names->begin(), names->end(), [](const nlohmann::json &name) { return name.is_string(); })) {
        plan->binDirectory = binDirectory;
        plan->toolDirectory = toolDirectory;
        QStringList before;
        for (const nlohmann::json &name : *names)
            before.append(text(name));
        plan->launchersBefore = std::move(before);
    }
    // A group that cannot be read would leave recovery blind to what still runs of it.
    if (const nlohmann::json *group = member("commandGroup")) {
        // A null value fails here too; record() leaves the key out when there is no group.
        plan->commandGroup = groupMarkFrom(*group);
        if (!plan->commandGroup)
            return nullptr;
    }
    // Targets of another type mean none; one malformed target makes the record unreadable.
    if (const nlohmann::json *targets = member("targets");
        targets && targets->is_array()
        && std::all_of(targets->begin(), targets->end(), [](const nlohmann::json &item) { return item.is_object(); })) {
        // For example, ["x"] fails the type test above and gives a plan without targets, while
        // [{}] passes it and then makes targetFrom() return null, so the whole record is refused.
        for (const nlohmann::json &item : *targets) {
            std::shared_ptr<Target> target = targetFrom(item);
            if (!target)
                return nullptr;
            plan->targets.append(std::move(target));
        }
    }
    return plan;
}

// Words made only of plain characters stay as they are, and others go through ShellEscape. The
// pattern needs at least one character, so an empty argument is quoted and stays visible instead
// of vanishing between two spaces. Without commands the result is just the heading.
QString commandsText(const QList<Command> &commands)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    const auto word = [](const QString &text) { return plain.match(text).hasMatch() ? text : ShellEscape::quoted(text); };
    QStringList lines{QStringLiteral("Runs:")};
    for (const Command &command : commands) {
        QStringList words{word(command.first)};
        for (const QString &argument : command.second)
            words << word(argument);
        lines << words.join(u' ');
    }
    return lines.join(u'\n');
}

QString recordKey(Agent agent, const QString &id)
{
    // Neither agent name contains a colon, so two different pairs of agent and id cannot give the
    // same key, even if an id has colons of its own.
    return QLatin1String(agent == Agent::codex ? "codex" : "claude") + QLatin1Char(':') + id;
}

// Hashing the key keeps characters of the id, such as slashes, out of the file name. The path
// depends on agent and id alone, so a later plan for the same entry uses the same record file.
QString recordPath(Agent agent, const QString &id)
{
    return SkillCatalog::dataDirectory() + QStringLiteral("/skill-updates/")
           + SkillInventory::sha256(recordKey(agent, id).toUtf8()) + QStringLiteral(".json");
}

std::shared_ptr<Plan> readRecord(Agent agent, const QString &id)
{
    const QString path = recordPath(agent, id);
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // lstat looks at the link itself, so a dangling link still counts as a record. The stat below
    // then fails, the object stays empty, and fromRecord() refuses it: the caller gets the
    // unreadable error instead of being told there is no record.
    if (::lstat(native.constData(), &info) != 0)
        return nullptr;
    nlohmann::json object = nlohmann::json::object();
    if (::stat(native.constData(), &info) == 0) {
        const ForeignFile::Contents contents = ForeignFile::read(path, maxRecordBytes, ForeignFile::Links::follow);
        if (!contents) {
            // The read status is mapped to an errno value so the exception carries a fitting
            // system message; statuses other than these two are reported as denied access.
            const int error = contents.status == ForeignFile::Status::notRegular ? EISDIR
                              : contents.status == ForeignFile::Status::tooLarge ? EFBIG
                                                                                  : EACCES;
            throw std::filesystem::filesystem_error("Could not read the update record", native.toStdString(),
                                                    std::error_code(error, std::generic_category()));
        }
        // Malformed JSON throws from here and reaches the caller as it is. Valid JSON that is not
        // an object leaves the empty object in place and ends in the SkillError below.
        nlohmann::json parsed = nlohmann::json::parse(contents.bytes.constData(),
                                                      contents.bytes.constData() + contents.bytes.size());
        if (parsed.is_object())
            object = std::move(parsed);
    }
    std::shared_ptr<Plan> plan = Plan::fromRecord(object);
    if (!plan)
        throw SkillError(unreadableRecord);
    return plan;
}

void writeRecord(const Plan &plan)
{
    SkillFiles::writeJSON(plan.record(), recordPath(plan.agent, plan.id));
}

// A backed-up record with no phase counts as interrupted, as does one with an unknown phase. For
// example, "applying" gives true and "applied" gives false; without a backup the answer is false
// whatever the phase.
bool isInterrupted(const Plan &record)
{
    const QString phase = record.phase.value_or(QString());
    return record.backedUp && phase != QLatin1String("applied") && phase != QLatin1String("rolled-back")
           && phase != QLatin1String("kept");
}

// The view comes from memory and the rest from disk, so after a restart the view is empty while
// rollback and recovery are still offered.
State state(Agent agent, const QString &id)
{
    const std::shared_ptr<Plan> record = readRecord(agent, id);
    State result;
    // constFind() leaves the registry as it is, where operator[] would insert a null plan for an
    // unknown key.
    if (const auto found = plans().constFind(recordKey(agent, id)); found != plans().constEnd())
        result.view = (*found)->view;
    if (record)
        result.lastAction = record->phase;
    if (record && record->backedUp) {
        const QString phase = record->phase.value_or(QString());
        result.recoveryNeeded = isInterrupted(*record);
        // Both flags can be true at once: "applying" gives recovery and rollback, "applied" only
        // rollback, and "rolled-back" or "kept" neither.
        result.canRollback = phase != QLatin1String("rolled-back") && phase != QLatin1String("kept");
    }
    return result;
}

// Stops at the first target that fails, and an empty list passes. The result holds only for the
// moment of the check, since nothing is locked.
void unchanged(const TargetList &targets, bool after)
{
    for (const std::shared_ptr<Target> &target : targets) {
        // Must come before the comparison, which dereferences the after state.
        if (after && !target->after)
            throw SkillError(QStringLiteral("The update record is incomplete. Current files were kept; recover from the backup folder."));
        if (!matches(*target, after ? *target->after : target->before))
            throw SkillError(QStringLiteral(
                "Files changed since the review or update. Nothing was overwritten. Review again, or recover files from the backup."));
    }
}

// The live item is inventoried anew on each call. Hash and existence must both agree, so an item
// that has since appeared or vanished does not match.
bool matches(const Target &target, const Snapshot &snapshot)
{
    const SkillInventory live = SkillInventory::of(target.path, false);
    return live.hash == snapshot.hash && live.exists == snapshot.exists;
}

// Built on the first call and kept until the program ends. Callers get a reference to the one
// registry, so their changes are seen by state(). Keys must come from recordKey(), or state() will
// not find the plan.
QHash<QString, std::shared_ptr<Plan>> &plans()
{
    static QHash<QString, std::shared_ptr<Plan>> registry;
    return registry;
}

}
