#include "L10n.h"
#include "Skills/SkillFailure.h"
#include "Skills/SkillInstaller.h"
#include "Skills/SkillError.h"
#include "Skills/SkillPlugins.h"
#include "Skills/SkillTools.h"
#include "Skills/Updates/CliToolFacts.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillInventory.h"
#include "Skills/Updates/SkillUpdater.h"

#include "Platform/FileStore.h"
#include "Platform/ForeignFile.h"
#include "Platform/JsonRead.h"

#include <QFile>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <thread>

namespace SkillUpdater {
namespace {

const QString changedSource = QStringLiteral("The staged source changed. Check updates again.");
const QString changedDuring = QStringLiteral(
    "Another program changed %1 during the update. Its version is kept in the review folder; check it before updating again.");

QString withSuffix(const Target &target, const char *suffix, const QString &token)
{
    return target.path + QLatin1String(suffix) + token;
}

QString numbered(const Plan &plan, const char *folder, qsizetype n)
{
    return plan.directory + QLatin1Char('/') + QLatin1String(folder) + QLatin1Char('/') + QString::number(n);
}

// A copy of `live` at `kept`, made under a temporary name and renamed, so a copy interrupted
// in turn is made afresh and a finished one is never replaced.
void keepCopy(const QString &live, const QString &kept)
{
    if (SkillFiles::exists(kept))
        return;
    const QString partial = kept + QStringLiteral(".partial");
    SkillFiles::remove(partial);
    SkillFiles::copy(live, partial, false);
    SkillFiles::rename(partial, kept);
}

// Before anything is moved, every backup must still be what was backed up.
void checkBackups(const Plan &plan)
{
    for (const std::shared_ptr<Target> &target : plan.targets) {
        if (!target->before.exists)
            continue;
        if (!target->backup || SkillInventory::of(*target->backup, false).hash != target->before.hash)
            throw SkillError(QStringLiteral("Backup integrity check failed. Current files were kept."));
    }
}

void preCheck(const Plan &plan)
{
    unchanged(plan.targets, false);
    if (plan.mode != QLatin1String("files"))
        return;
    for (const std::shared_ptr<Target> &target : plan.targets) {
        // A files target without a staged source cannot have been reviewed.
        if (!target->source)
            throw SkillError(changedSource);
        const SkillInventory source = SkillInventory::of(*target->source, true);
        if (!target->sourceHash || *target->sourceHash != source.hash)
            throw SkillError(changedSource);
    }
}

// Each target in turn: the staged copy is made and verified beside it, then two renames
// within its folder swap it in.
void swapIn(const Plan &plan)
{
    for (qsizetype n = 0; n < plan.targets.size(); ++n) {
        const std::shared_ptr<Target> &target = plan.targets[n];
        const QString staged = withSuffix(*target, ".quib-update-", plan.token);
        SkillFiles::copy(*target->source, staged, false);
        if (SkillInventory::of(staged, false).hash != SkillInventory::of(*target->source, false).hash)
            throw SkillError(QStringLiteral("Staged update verification failed."));
        const QString previous = withSuffix(*target, ".quib-previous-", plan.token);
        // A target the update adds has nothing to move aside.
        const bool present = SkillFiles::exists(target->path);
        if (present)
            SkillFiles::rename(target->path, previous);
        try {
            SkillFiles::rename(staged, target->path);
        } catch (...) {
            if (present)
                SkillFiles::rename(previous, target->path);
            throw;
        }
        if (present) {
            // Another program may have written into the item between the backup and the move;
            // its version is kept in the review folder rather than removed with the old one.
            if (SkillInventory::of(previous, false).hash != target->before.hash) {
                keepCopy(previous, numbered(plan, "changed-during-update", n));
                SkillFiles::remove(previous);
                throw SkillError(changedDuring.arg(target->path));
            }
            SkillFiles::remove(previous);
            if (SkillFiles::exists(previous))
                throw SkillError(QStringLiteral("Could not remove the previous version of %1.").arg(target->path));
        }
    }
}

// Nothing but the update wrote into the targets: each still holds exactly what was swapped in.
void finalCheck(const Plan &plan)
{
    for (const std::shared_ptr<Target> &target : plan.targets)
        if (SkillInventory::of(target->path, false).hash != SkillInventory::of(*target->source, false).hash)
            throw SkillError(changedDuring.arg(target->path));
}

void takeAfterSnapshots(const Plan &plan)
{
    for (const std::shared_ptr<Target> &target : plan.targets) {
        const SkillInventory live = SkillInventory::of(target->path, false);
        target->after = Snapshot{live.hash, live.exists};
    }
}

// A copy of each item that stands at the targets, kept in the review folder; copy failures
// are not the user's problem here.
void keepFailedCurrent(const Plan &plan)
{
    for (qsizetype n = 0; n < plan.targets.size(); ++n) {
        if (!SkillFiles::exists(plan.targets[n]->path))
            continue;
        try {
            SkillFiles::copy(plan.targets[n]->path, numbered(plan, "failed-current", n), false);
        } catch (...) {
        }
    }
}


// Keeps what stands at each target of an interrupted update (or, mid-restore, what was moved
// aside from it) under "before-recovery/<n>".
void keepBeforeRecovery(const Plan &plan)
{
    for (qsizetype n = 0; n < plan.targets.size(); ++n) {
        const Target &target = *plan.targets[n];
        QString live = target.path;
        if (!SkillFiles::exists(live))
            live = withSuffix(target, ".quib-displaced-", plan.token);
        if (!SkillFiles::exists(live))
            live = withSuffix(target, ".quib-previous-", plan.token);
        if (SkillFiles::exists(live))
            keepCopy(live, numbered(plan, "before-recovery", n));
    }
}


// The update's own temporary items beside the targets: staged copies and moved-aside
// versions of the swap, restore copies and displaced items of a restore. Every one of them is
// either a copy of the source or of a verified backup, or an installation state the recovery
// kept a copy of, so none holds anything that is not also elsewhere.
void removeLeftovers(const Plan &plan)
{
    for (const std::shared_ptr<Target> &target : plan.targets)
        for (const char *suffix : {".quib-update-", ".quib-previous-", ".quib-restore-", ".quib-displaced-"})
            SkillFiles::remove(withSuffix(*target, suffix, plan.token));
}

// What an interrupted update or rollback left when its backup cannot be put back: each target
// whose path is empty gets back the item the engine moved aside from it, and the engine's
// other temporary items go (recovery kept a copy of each target first).
void keepCurrent(Plan &plan)
{
    keepBeforeRecovery(plan);
    for (const std::shared_ptr<Target> &target : plan.targets) {
        if (SkillFiles::exists(target->path))
            continue;
        for (const char *suffix : {".quib-displaced-", ".quib-previous-"}) {
            const QString aside = withSuffix(*target, suffix, plan.token);
            if (SkillFiles::exists(aside)) {
                SkillFiles::rename(aside, target->path);
                break;
            }
        }
    }
    removeLeftovers(plan);
    plan.phase = QStringLiteral("kept");
    writeRecord(plan);
}

const QString changedPlugin = QStringLiteral("The plugin source changed. Check updates again.");

// The plugin must still come from the repository and marketplace that were reviewed, and its
// files must still be where the agent's configuration folder says.
QCoro::Task<void> checkPluginSource(std::shared_ptr<Plan> plan)
{
    const QList<SkillState> states = co_await SkillStatus::load(plan->agent);
    const auto found = std::find_if(states.begin(), states.end(), [&](const SkillState &s) { return s.skill.id == plan->id; });
    if (found == states.end() || !plan->repo || found->skill.repo != *plan->repo)
        throw SkillError(changedPlugin);
    const Skill skill = found->skill;
    const std::optional<SkillInstaller::Marketplace> marketplace = co_await SkillInstaller::verifyMarketplace(skill, plan->agent);
    if (!marketplace)
        throw SkillError(changedPlugin);
    rejectPluginLinks(*plan);
}

std::optional<QString> versionInFile(const QString &path)
{
    if (!SkillFiles::exists(path))
        return std::nullopt;
    const ForeignFile::Contents contents = ForeignFile::read(path, 4 * 1024 * 1024, ForeignFile::Links::follow);
    if (!contents)
        throw SkillError(QStringLiteral("Could not read %1.").arg(path));
    return JsonRead::text(nlohmann::json::parse(contents.bytes.constBegin(), contents.bytes.constEnd()), "version");
}

// What the package or plugin manager says is installed now.
QCoro::Task<std::optional<QString>> installedVersion(std::shared_ptr<Plan> plan)
{
    if (plan->mode == QLatin1String("plugin")) {
        const QList<SkillState> states = co_await SkillStatus::load(plan->agent);
        const auto found = std::find_if(states.begin(), states.end(), [&](const SkillState &s) { return s.skill.id == plan->id; });
        co_return found == states.end() ? std::nullopt : found->pluginVersion;
    }
    if (plan->versionFile)
        co_return versionInFile(*plan->versionFile);
    if (plan->versionPackage)
        co_return co_await CliToolFacts::uvVersion(*plan->versionPackage);
    if (plan->versionCommand) {
        SkillTools::Call call;
        call.tool = plan->versionCommand->first;
        call.arguments = plan->versionCommand->second;
        const Subprocess::Output output = co_await SkillTools::run(call);
        static const QRegularExpression version(QStringLiteral("\\d+\\.\\d+(?:\\.\\d+)?[^\\s]*"));
        const QRegularExpressionMatch match = version.match(output.stdout);
        co_return match.hasMatch() ? std::optional<QString>(match.captured(0)) : std::nullopt;
    }
    co_return std::nullopt;
}

// The package or plugin manager does the update; the result must be the reviewed version.
// Each run's group is in the record before the run does anything, so that a recovery after
// the program was killed knows what may still be writing.
QCoro::Task<void> runCommands(std::shared_ptr<Plan> plan)
{
    for (const Command &command : plan->commands) {
        SkillTools::Call call;
        call.tool = command.first;
        call.arguments = command.second;
        call.timeout = SkillTools::packageTimeout;
        std::function<void(qint64)> noted = [plan](qint64 pid) {
            plan->commandGroup = ProcessTable::markGroup(pid);
            if (!plan->commandGroup)
                throw SkillError(L10n::t("The update could not note the process it starts, so it did not start it.",
                                         L10n::locale()));
            writeRecord(*plan);
        };
        const Async::CancellationToken never;
        co_await SkillTools::run(call, never, std::move(noted));
    }
    const qsizetype known = plan->targets.size();
    trackNewLaunchers(*plan);
    // Recorded at once: an interruption from here on must still know to remove them.
    if (plan->targets.size() != known)
        writeRecord(*plan);
    const std::optional<QString> installed = co_await installedVersion(plan);
    if (installed != plan->latest)
        throw SkillError(QStringLiteral("The installed version differs from the reviewed version."));
}

// unchanged() of the targets against their after snapshots, except that in a uv tool's folder
// the byte code the tool wrote for itself on its first runs is not a change.
void unchangedSinceApply(const Plan &plan)
{
    TargetList others;
    for (const std::shared_ptr<Target> &target : plan.targets) {
        if (!plan.toolDirectory || target->path != *plan.toolDirectory || !target->after) {
            others.append(target);
            continue;
        }
        const SkillInventory live = SkillInventory::of(target->path, false);
        if (live.exists == target->after->exists
            && (live.hash == target->after->hash || SkillInventory::withoutByteCode(target->path).hash == target->after->hash))
            continue;
        others.append(target); // reported as unchanged() reports it
    }
    unchanged(others, true);
}

std::optional<std::chrono::milliseconds> &commandGroupPatience()
{
    static std::optional<std::chrono::milliseconds> patience;
    return patience;
}

QString cut(const QString &text, qsizetype length)
{
    return text.size() > length ? text.left(length) : text;
}

}

void awaitCommandGroup(const Plan &plan)
{
    if (!plan.commandGroup)
        return;
    const auto patience = commandGroupPatience().value_or(std::chrono::seconds(10));
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const QList<ProcessTable::Member> running = ProcessTable::runningInGroup(*plan.commandGroup);
        if (running.isEmpty())
            return;
        if (std::chrono::steady_clock::now() >= until)
            throw SkillError(L10n::t("%1 (process %2), which the update started, is still running, so its backup was not "
                                     "put back. Once it has ended, use Repair.",
                                     L10n::locale(), {QString::fromLocal8Bit(running.first().comm), running.first().pid}));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

namespace Testing {
void setCommandGroupPatience(std::optional<std::chrono::milliseconds> patience)
{
    commandGroupPatience() = patience;
}
}

void backup(Plan &plan)
{
    for (qsizetype n = 0; n < plan.targets.size(); ++n) {
        Target &target = *plan.targets[n];
        target.backup = numbered(plan, "backup", n);
        if (!target.before.exists)
            continue;
        SkillFiles::copy(target.path, *target.backup, false);
        if (SkillInventory::of(*target.backup, false).hash != target.before.hash)
            throw SkillError(QStringLiteral("Backup verification failed. No update was applied."));
    }
    plan.backedUp = true;
    plan.phase = QStringLiteral("backed-up");
    // This write replaces the record of an earlier update; one that no longer decodes is kept
    // beside itself rather than lost.
    try {
        readRecord(plan.agent, plan.id);
    } catch (const SkillError &) {
        const QString path = recordPath(plan.agent, plan.id);
        QFile file(path);
        if (!SkillFiles::isSymbolicLink(path) && file.open(QIODevice::ReadOnly))
            FileStore::keepCorruptCopy(path, file.read(16 * 1024 * 1024));
    } catch (...) {
        FileStore::moveAside(recordPath(plan.agent, plan.id));
    }
    writeRecord(plan);
}

void restore(Plan &plan)
{
    checkBackups(plan);
    for (const std::shared_ptr<Target> &target : plan.targets) {
        const QString restoring = withSuffix(*target, ".quib-restore-", plan.token);
        const QString displaced = withSuffix(*target, ".quib-displaced-", plan.token);
        if (SkillFiles::exists(restoring) || SkillFiles::exists(displaced))
            throw SkillError(QStringLiteral(
                "A previous recovery is unfinished. Keep its files and complete recovery before retrying."));
        if (target->before.exists)
            SkillFiles::copy(*target->backup, restoring, false);
        if (SkillFiles::exists(target->path))
            SkillFiles::rename(target->path, displaced);
        if (target->before.exists) {
            try {
                SkillFiles::rename(restoring, target->path);
            } catch (...) {
                if (SkillFiles::exists(displaced))
                    SkillFiles::rename(displaced, target->path);
                throw;
            }
        }
        SkillFiles::remove(displaced);
    }
    // Files were moved by now: this is no longer the refusal before anything moved.
    for (const std::shared_ptr<Target> &target : plan.targets)
        if (!matches(*target, target->before))
            throw SkillError(L10n::t("The backup was put back, but %1 no longer matches it: something else changed it. "
                                     "The backup is in %2; copies of what stood there before are in %3.",
                                     L10n::locale(),
                                     {target->path, plan.directory + QStringLiteral("/backup"), plan.directory}));
    plan.phase = QStringLiteral("rolled-back");
    writeRecord(plan);
}

QCoro::Task<State> apply(Agent agent, QString id, QString token)
{
    const SkillWork::Hold hold = SkillWork::enter();
    const QString key = recordKey(agent, id);
    const std::shared_ptr<Plan> plan = plans().value(key);
    const bool swaps = plan && plan->mode == QLatin1String("files");
    const bool runs = plan && (plan->mode == QLatin1String("cli") || plan->mode == QLatin1String("plugin"));
    if (!plan || plan->token != token || !plan->view.canApply || plan->backedUp || !(swaps || runs))
        throw SkillError(QStringLiteral("Check updates again before applying."));

    // Every lambda is named before it is awaited (GCC 12 destroys one built inside co_await twice).
    auto check = [plan] { preCheck(*plan); };
    co_await offMain(std::move(check));
    if (plan->mode == QLatin1String("plugin"))
        co_await checkPluginSource(plan);
    auto copies = [plan] {
        noteLaunchers(*plan);
        backup(*plan);
    };
    co_await offMain(std::move(copies));
    plan->phase = QStringLiteral("applying");
    writeRecord(*plan);

    std::exception_ptr failure;
    try {
        if (swaps) {
            auto swap = [plan] {
                swapIn(*plan);
                finalCheck(*plan);
            };
            co_await offMain(std::move(swap));
        } else {
            co_await runCommands(plan);
        }
        auto snapshots = [plan] { takeAfterSnapshots(*plan); };
        co_await offMain(std::move(snapshots));
        plan->phase = QStringLiteral("applied");
        writeRecord(*plan);
        plans().remove(key);
        co_return state(agent, id);
    } catch (...) {
        failure = std::current_exception();
    }

    // Launchers a half-run command made are removed by the restore too.
    trackNewLaunchers(*plan);
    plan->phase = QStringLiteral("failed");
    try {
        writeRecord(*plan);
    } catch (...) {
    }
    try {
        auto putBack = [plan] {
            awaitCommandGroup(*plan);
            keepFailedCurrent(*plan);
            restore(*plan);
        };
        co_await offMain(std::move(putBack));
    } catch (...) {
        // Two sentences: what follows may be in the user's language.
        throw SkillError(QStringLiteral("Update failed; backup retained for recovery. ")
                         + SkillFailure::describe(std::current_exception()));
    }
    plans().remove(key);
    throw SkillError(QStringLiteral("Update failed; previous files restored. ") + cut(SkillFailure::describe(failure), 500));
}

QCoro::Task<State> rollback(Agent agent, QString id)
{
    const SkillWork::Hold hold = SkillWork::enter();
    const std::shared_ptr<Plan> plan = readRecord(agent, id);
    if (!plan || !plan->backedUp || plan->phase == QLatin1String("rolled-back") || plan->phase == QLatin1String("kept"))
        throw SkillError(QStringLiteral("No update backup is available."));
    if (plan->phase != QLatin1String("applied"))
        throw SkillError(QStringLiteral(
            "The interrupted update needs manual recovery. Open the backup folder; current files are kept."));
    auto undo = [plan] {
        unchangedSinceApply(*plan);
        // A copy left by an earlier attempt was taken of these same files (the check above
        // passed then too), so it is kept rather than made again.
        for (qsizetype n = 0; n < plan->targets.size(); ++n)
            if (SkillFiles::exists(plan->targets[n]->path))
                keepCopy(plan->targets[n]->path, numbered(*plan, "before-rollback", n));
        checkBackups(*plan);
        // From the first move on, an interruption is settled by recovery, which finishes the
        // rollback from the backup.
        plan->phase = QStringLiteral("rolling-back");
        writeRecord(*plan);
        restore(*plan);
    };
    co_await offMain(std::move(undo));
    plans().remove(recordKey(agent, id));
    co_return state(agent, id);
}

namespace {

void settle(Plan &plan)
{
    awaitCommandGroup(plan);
    checkBackups(plan);
    // Launchers the package manager made before a record write could name them; a record
    // without the names noted before it ran cannot tell them from the user's.
    if (plan.launchersBefore) {
        const qsizetype known = plan.targets.size();
        trackNewLaunchers(plan);
        if (plan.targets.size() != known)
            writeRecord(plan);
    }
    keepBeforeRecovery(plan);
    removeLeftovers(plan);
    restore(plan);
}

}

QCoro::Task<State> recover(Agent agent, QString id)
{
    const SkillWork::Hold hold = SkillWork::enter();
    if (!state(agent, id).recoveryNeeded)
        co_return state(agent, id);
    const std::shared_ptr<Plan> plan = readRecord(agent, id);
    auto work = [plan] { settle(*plan); };
    co_await offMain(std::move(work));
    plans().remove(recordKey(agent, id));
    co_return state(agent, id);
}

QCoro::Task<State> repair(Agent agent, QString id)
{
    const SkillWork::Hold hold = SkillWork::enter();
    if (!state(agent, id).recoveryNeeded)
        co_return state(agent, id);
    const std::shared_ptr<Plan> plan = readRecord(agent, id);
    auto work = [plan] {
        // What is there now is kept only once nothing of the update's is writing into it.
        awaitCommandGroup(*plan);
        try {
            settle(*plan);
        } catch (...) {
            // The backup cannot be put back whole: what is there now stays, made whole where
            // the engine had moved an item aside. The failed recovery's temporary items are
            // among the leftovers, and copies of every target are in "before-recovery/".
            keepCurrent(*plan);
        }
    };
    co_await offMain(std::move(work));
    plans().remove(recordKey(agent, id));
    co_return state(agent, id);
}

}
