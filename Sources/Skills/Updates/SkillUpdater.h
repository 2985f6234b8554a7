#pragma once

#include "Platform/Background.h"
#include "Platform/ProcessTable.h"
#include "Skills/SkillCatalog.h"
#include "Skills/SkillStatus.h"
#include "Skills/Updates/SourceStaging.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json_fwd.hpp>
#include <qcoro/qcorotask.h>

// The skill update engine: plans the user reviews, the update record that outlives the
// process, backup, apply, restore and rollback. Everything runs on the main thread except the
// file work, which goes through offMain().
namespace SkillUpdater {

// An update record is a few kilobytes; anything far larger is not one of ours.
inline constexpr qint64 maxRecordBytes = 16 * 1024 * 1024;

using Agent = SkillCatalog::Agent;

// The state of one path at one moment.
struct Snapshot
{
    QString hash; // SkillInventory hash
    bool exists = false;

    bool operator==(const Snapshot &) const = default;
};

// One file or folder an update touches; shared between the plan and the steps that fill it.
class Target
{
public:
    Target(QString path, Snapshot before) : path(std::move(path)), before(std::move(before)) {}

    const QString path;     // the installed item the update replaces
    const Snapshot before;  // its state when the plan was prepared
    std::optional<QString> source;     // staged replacement (files plans); not persisted
    std::optional<QString> sourceHash; // its inventory hash at preparation, links refused; not persisted
    std::optional<QString> backup;     // where the backup copy lies
    std::optional<Snapshot> after;     // its state after a verified apply
};

using TargetList = QList<std::shared_ptr<Target>>;

// What the panel shows of a prepared update.
struct View
{
    std::optional<bool> available;
    std::optional<QString> comparison;
    std::optional<QString> current;
    std::optional<QString> latest;
    QString changes;
    QString diff;
    QString note;
    std::optional<QString> changesURL;
    bool canApply = false;
    std::optional<QString> token;
    std::optional<QString> checkedAt;
};

// The update state of one entry for one agent.
struct State
{
    std::optional<View> view;
    std::optional<QString> lastAction; // the record's phase
    bool canRollback = false;
    bool recoveryNeeded = false;
};

using Command = std::pair<QString, QStringList>;

// The commands as POSIX shell lines, one a line, after "Runs:": what the review shows before
// they run.
QString commandsText(const QList<Command> &commands);

// A prepared update and, once backed up, the content of its update record.
class Plan
{
public:
    Plan(Agent agent, QString id, QString directory, QString token, QString checkedAt);

    const Agent agent;
    const QString id;
    const QString directory; // the review folder
    const QString token;
    const QString checkedAt;
    QString mode; // "", "cli", "files" or "plugin"
    TargetList targets;
    QList<Command> commands;
    std::optional<QString> latest;
    std::optional<QString> repo;
    std::optional<QString> configRoot;
    std::optional<QString> versionFile;
    std::optional<QString> versionPackage;
    std::optional<Command> versionCommand;
    // A uv tool's launcher folder and tool folder, and the names in the launcher folder just
    // before the package manager ran: recovery removes the tool's launchers that were not there,
    // even those no record write named yet. Absent in older records and other plans.
    std::optional<QString> binDirectory;
    std::optional<QString> toolDirectory;
    std::optional<QStringList> launchersBefore;
    // The process group of the last package or plugin manager run the update started, noted
    // before it ran anything: nothing is put back while a process of it still runs.
    std::optional<ProcessTable::GroupMark> commandGroup;
    bool backedUp = false;
    std::optional<QString> phase;
    View view;

    // The persisted fields as an update record object.
    nlohmann::json record() const;
    // A plan rebuilt from a record object; null when the object does not decode.
    static std::shared_ptr<Plan> fromRecord(const nlohmann::json &record);
};

// "claude:rtk".
QString recordKey(Agent agent, const QString &id);
// <data folder>/skill-updates/<sha256 of the key>.json. Touches nothing.
QString recordPath(Agent agent, const QString &id);
// The plan stored in the record; null when there is none. SkillError "The update record is
// unreadable…" when it does not decode; read and JSON errors pass on unchanged.
std::shared_ptr<Plan> readRecord(Agent agent, const QString &id);
// Writes the plan's record to its path.
void writeRecord(const Plan &plan);
// Backed up, and its phase neither "applied", "rolled-back" nor "kept": an update or rollback
// that stopped before it was settled.
bool isInterrupted(const Plan &record);
// Derived from the record and the plans registry; throws what readRecord throws.
State state(Agent agent, const QString &id);

// Fails with SkillError unless every target's live item matches its before (or after)
// snapshot. Writes nothing.
void unchanged(const TargetList &targets, bool after);
// Whether the target's live item is what the snapshot says.
bool matches(const Target &target, const Snapshot &snapshot);

// The in-memory plans by record key. Main thread only.
QHash<QString, std::shared_ptr<Plan>> &plans();

// Where the engine looks upstream. The program uses the defaults (public HTTPS hosts through
// BoundedFetch); tests name their own hosts and hand in a BoundedFetch built on a transport
// that reaches loopback servers, with every check of the fetch still in force.
struct Upstream
{
    Upstream() {}

    QString api = QStringLiteral("https://api.github.com");
    QString web = QStringLiteral("https://github.com");
    QString npmRegistry = QStringLiteral("https://registry.npmjs.org");
    QString pythonIndex = QStringLiteral("https://pypi.org");
    SourceStaging::Origins staging;
    // A small JSON document; empty: BoundedFetch::fetchJSONFromNetwork.
    std::function<QCoro::Task<nlohmann::json>(QString address)> fetchJSON;
};

// A JSON document from upstream through the fetch the upstream names.
QCoro::Task<nlohmann::json> fetchJSON(const Upstream &upstream, QString address);

// Checks one entry for one agent under the SkillWork guard: refuses an interrupted update,
// deletes the review folder the previous check left (unless the record still needs it),
// makes a fresh review folder, token and plan, fills it with release information or through
// one of the three preparations, and registers it for review. Returns the state with the new
// plan's view. A failure after the review folder was made removes it again.
QCoro::Task<State> check(Agent agent, QString id, Upstream upstream = Upstream());

// Plans the upgrade of an installed command-line tool through the package manager that owns
// it (Homebrew, npm or uv), once the copy the agents run is proven to be that manager's: the
// package folder and its launchers become targets, one command is planned, and where the
// installed version is read again after it ran.
QCoro::Task<void> prepareCLI(SkillState state, std::shared_ptr<Plan> plan, Upstream upstream);

// Notes the names in a uv plan's launcher folder (none when the folder is missing yet);
// other plans are left alone. Throws when the folder cannot be listed. Blocking.
void noteLaunchers(Plan &plan);

// Adds the launchers a uv upgrade created (links in the plan's launcher folder into its tool
// folder, not among the noted names) as targets that did not exist before; Homebrew and npm
// plans are left alone. Never throws.
void trackNewLaunchers(Plan &plan);

// An installed skill folder: the name it is installed under and its real location.
struct LocalSkill
{
    QString name;
    QString path;

    bool operator==(const LocalSkill &) const = default;
};

// The entry's skill folders in the agent's skill folders, each resolved to its real location
// and listed once; refuses folders that lead outside both agents' skill folders and Git
// checkouts. Blocking.
QList<LocalSkill> localSkills(const SkillState &state);
// The folders of a staged source that hold a SKILL.md file, named by its front matter (else
// by the folder), depth first; ".git" and "node_modules" are not entered. Blocking.
QList<LocalSkill> sourceSkills(const QString &folder);
// Stages the source, matches each installed folder to exactly one source skill, copies that
// into the review folder's "next/<n>", lists the changed entries and writes a git diff per
// folder to "changes-<n>.diff", with a bounded preview in the view.
QCoro::Task<void> prepareFiles(SkillState state, std::shared_ptr<Plan> plan, QList<LocalSkill> installed,
                               Upstream upstream);

// Plans a plugin update through the agent's plugin manager: the marketplace must come from
// the entry's repository, the new version is read from the staged manifest, and the plugin's
// cache folder and the agent's plugin registration are the targets.
QCoro::Task<void> preparePlugin(SkillState state, std::shared_ptr<Plan> plan, Upstream upstream);
// Refuses a plugin plan whose files or settings sit behind symbolic links, or whose agent
// configuration folder now resolves elsewhere than at preparation. Blocking.
void rejectPluginLinks(const Plan &plan);

// Carries out the reviewed plan registered under the key with that token: proves the
// installation and staged source are as reviewed, backs every target up and verifies the
// copies, records "backed-up" then "applying", swaps the files in, records the after
// snapshots with "applied". A failure after "applying" keeps a copy of what is on disk in
// "failed-current/", puts the backup back through restore() and says which of the two
// happened. Files plans swap the staged copies in; tool and plugin plans run their package or
// plugin manager commands and must then report the reviewed version. Runs under the SkillWork
// guard.
QCoro::Task<State> apply(Agent agent, QString id, QString token);

// Undoes a completed update from its record alone (so also after a restart): the files must
// still be what the update left; they are copied to "before-rollback/" (a complete copy of an
// earlier attempt is kept), the backups are verified, the record says "rolling-back" and
// restore() puts them back. An interruption from then on is settled by recover(), which
// finishes the rollback.
QCoro::Task<State> rollback(Agent agent, QString id);

// Settles an update that was interrupted (record backed up, phase neither "applied" nor
// "rolled-back"): once every backup is verified, what stands at each target is kept in the
// review folder's "before-recovery/", the update's own temporary items beside the targets are
// removed, launchers a tool's package manager made (see trackNewLaunchers) join the targets, and
// restore() puts the backup back and records "rolled-back". Nothing is moved when
// a backup does not verify. Returns the state; an entry that needs no recovery is left alone.
QCoro::Task<State> recover(Agent agent, QString id);

// recover(), and where that fails (a backup that does not verify, files that do not match
// after the restore) the user's decision to keep what is installed now: each target whose path
// is empty gets back what the engine moved aside from it, the engine's temporary items go, and
// the record says "kept" (no rollback, no recovery). Copies of everything that stood at the
// targets stay in "before-recovery/". Runs under the SkillWork guard.
QCoro::Task<State> repair(Agent agent, QString id);

// Copies every existing target into "backup/<n>" of the review folder, verifies each copy
// against its before snapshot, then records "backed-up". Blocking.
void backup(Plan &plan);

// Puts every target back from its backup (removing targets that did not exist before), each
// through a copy beside it and renames, verifies against the before snapshots and records
// "rolled-back". Refuses to start a target whose temporary items of an earlier restore remain.
// Blocking.
void restore(Plan &plan);

// Waits while a process of the plan's noted group runs, at most a few seconds; throws a
// SkillError naming it when one still runs then. Blocking.
void awaitCommandGroup(const Plan &plan);

namespace Testing {
// How long awaitCommandGroup waits (absent: its own few seconds). Main thread, between runs.
void setCommandGroupPatience(std::optional<std::chrono::milliseconds> patience);
}

// Runs blocking work on a pool thread and resumes the caller with its value or error.
template<typename F>
auto offMain(F work)
{
    return Async::runInBackground(std::move(work));
}

}
