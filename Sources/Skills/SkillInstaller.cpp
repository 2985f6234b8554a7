/*
 * Works out how an entry is to be installed for an agent and carries that out, one operation at a
 * time. Both prepare and install go through choose, which loads the status and has planFor pick a
 * route; install does so again under the guard and compares the result with the confirmed plan. It
 * then makes a link, runs the plan's calls or hands over to the plugin code, and loads the status
 * once more to check the outcome. The guard is a single flag on the main thread, which
 * finishBeforeQuit watches while the application closes.
 */
#include "Skills/SkillInstaller.h"

#include "L10n.h"
#include "Platform/Paths.h"
#include "Skills/SkillError.h"
#include "Skills/SkillFailure.h"
#include "Skills/SkillPlugins.h"
#include "Skills/SkillServices.h"
#include "Skills/SkillStatus.h"
#include "Support/Executables.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace SkillWork {

namespace {
// A plain flag without a lock, which holds only because all access is on the main thread. It is
// set by enter and cleared by the Hold that owns it.
bool working = false;
}

// Takes the duty to release away from the source, so that destroying the moved-from Hold does not
// clear the flag while the operation still runs.
Hold::Hold(Hold &&other) noexcept
    : m_holds(std::exchange(other.m_holds, false))
{
}

Hold::~Hold()
{
    if (m_holds)
        working = false;
}

Hold enter()
{
    // Thrown before any Hold exists, so a refused caller cannot release the running operation's
    // guard.
    if (working)
        throw SkillError(L10n::t("Another skill operation is running. Wait for it to finish.", L10n::locale()));
    working = true;
    return Hold();
}

bool isWorking() { return working; }

void finishBeforeQuit(std::chrono::milliseconds patience, std::chrono::milliseconds grace)
{
    // Turns the event loop instead of sleeping, because the guarded operation needs this thread to
    // resume after a tool run. It ends as soon as the flag clears or the limit passes.
    const auto waitUpTo = [](std::chrono::milliseconds limit) {
        const QDeadlineTimer deadline(limit);
        while (working && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    };
    if (!working)
        return;
    waitUpTo(patience);
    if (!working)
        return;
    SkillTools::cancelRuns();
    // There is no check afterwards: once the grace is used up this returns even if the operation
    // still runs.
    waitUpTo(grace);
}

}

namespace SkillInstaller {

// The friend through which the functions below fill a plan, whose constructor and fields are
// private. The header only declares it, so other sources that include the header cannot build
// plans with it.
struct InstallPlanAccess
{
    static InstallPlan make(const QString &id, Agent agent, InstallPlan::Route route)
    {
        InstallPlan plan;
        plan.m_id = id;
        plan.m_agent = agent;
        plan.m_route = route;
        return plan;
    }
    static void addCall(InstallPlan &plan, SkillTools::Call call) { plan.m_calls.append(std::move(call)); }
    static void setLink(InstallPlan &plan, const QString &path, const QString &target)
    {
        plan.m_linkPath = path;
        plan.m_linkTarget = target;
    }
};

namespace {

using Route = InstallPlan::Route;

bool found(const char *tool) { return Executables::find(QString::fromUtf8(tool)).has_value(); }

// The skills tool's source: the skill's folder on GitHub, else the repository.
QString skillSource(const Skill &skill)
{
    // A sourcePath of "skills/x" appends "/tree/main/skills/x" to the repository's page; the
    // branch is always main.
    if (skill.sourcePath)
        return SkillCatalog::gitHubPage(skill.repo) + QStringLiteral("/tree/main/") + *skill.sourcePath;
    return skill.repo;
}

// The caller must have checked that installCommand is present and not empty, as its first element
// is read straight away. A command of {"a", "b", "c"} becomes a call of "a" with the arguments "b"
// and "c".
InstallPlan ownCommandPlan(const Skill &skill, Agent agent)
{
    const QString tool = skill.installCommand->front();
    if (!Executables::find(tool))
        throw SkillError(L10n::t("Install %1 first, then retry %2.", L10n::locale(), {tool, skill.name}));
    InstallPlan plan = InstallPlanAccess::make(skill.id, agent, Route::ownCommand);
    InstallPlanAccess::addCall(plan, {tool, skill.installCommand->mid(1), SkillTools::packageTimeout, {}});
    return plan;
}

// Picks the route by the first test that holds, so the order matters: installed, status problem,
// package without a repository, unknown source, shared copy, own command, the special ids, skill
// folder, plugin. A missing tool throws here, before the user is shown a plan.
InstallPlan planFor(const Skill &skill, const SkillState &state)
{
    const Agent agent = state.agent;
    // Only a definite true ends here, and it does so before statusError is looked at.
    if (state.installed == true)
        return InstallPlanAccess::make(skill.id, agent, Route::installed);
    if (!state.statusError.isEmpty())
        throw SkillError(state.statusError);
    // A package installed by its own package command needs no repository: the package manager
    // names where it comes from.
    if (skill.kind == Skill::Kind::cli && skill.repo.isEmpty() && skill.installCommand && !skill.installCommand->isEmpty())
        return ownCommandPlan(skill, agent);
    // Even a shared copy on disk is refused: it cannot be matched to a source.
    SkillFailure::requireKnownSource(skill);

    // Comes before the install commands, so a copy already on disk is linked and no tool has to
    // run; this plan has no calls.
    if (state.sharedPath) {
        InstallPlan plan = InstallPlanAccess::make(skill.id, agent, Route::link);
        InstallPlanAccess::setLink(plan, Paths::joined(SkillCatalog::configDirectory(agent), QStringLiteral("skills/") + skill.id),
                                   *state.sharedPath);
        return plan;
    }
    if (skill.installCommand && !skill.installCommand->isEmpty())
        return ownCommandPlan(skill, agent);
    if (skill.id == QLatin1String("rtk")) {
        if (!found("brew"))
            throw SkillError(L10n::t("Install Homebrew first (it runs on Linux too, see brew.sh), then retry RTK.",
                                     L10n::locale()));
        InstallPlan plan = InstallPlanAccess::make(skill.id, agent, Route::brew);
        InstallPlanAccess::addCall(plan, SkillTools::brewInstall(QStringLiteral("rtk")));
        return plan;
    }
    if (skill.id == QLatin1String("headroom")) {
        if (!found("uv"))
            throw SkillError(L10n::t("Install uv first, then retry Headroom.", L10n::locale()));
        InstallPlan plan = InstallPlanAccess::make(skill.id, agent, Route::uv);
        // Fixed arguments of ours, options among them, so not checked as outside values.
        InstallPlanAccess::addCall(plan, {QStringLiteral("uv"),
                                          {QStringLiteral("tool"), QStringLiteral("install"), QStringLiteral("--python"),
                                           QStringLiteral("3.13"), QStringLiteral("headroom-ai[all]")},
                                          SkillTools::packageTimeout,
                                          {}});
        return plan;
    }
    if (skill.id == QLatin1String("impeccable") && agent == Agent::codex) {
        InstallPlan plan = InstallPlanAccess::make(skill.id, agent, Route::impeccable);
        InstallPlanAccess::addCall(plan, SkillTools::installImpeccable());
        return plan;
    }
    // "caveman" takes this route under Codex whatever its installation says; for another agent it
    // gets here only when that is "skill", and otherwise goes on to the plugin route.
    if (skill.installation == QLatin1String("skill")
        || (skill.id == QLatin1String("caveman") && agent == Agent::codex)) {
        const bool computerUse = skill.id == QLatin1String("peekaboo") && skill.installation == QLatin1String("skill");
        InstallPlan plan = InstallPlanAccess::make(skill.id, agent, computerUse ? Route::computerUse : Route::skillFolder);
        InstallPlanAccess::addCall(plan, SkillTools::addSkill(skillSource(skill), skill.id, agent));
        return plan;
    }
    // Whatever is left is a plugin. These calls are what the user sees and what plans are compared
    // by; install does not run this list but calls installPlugin, which may skip the first one.
    InstallPlan plan = InstallPlanAccess::make(skill.id, agent, Route::plugin);
    InstallPlanAccess::addCall(plan, SkillTools::addMarketplace(agent, skill.repo));
    InstallPlanAccess::addCall(plan, SkillTools::installPlugin(agent, skill.id));
    return plan;
}

// The entry's state in a fresh status load; absent when the status has none.
QCoro::Task<std::optional<SkillState>> currentState(QString id, Agent agent)
{
    // The id is taken by value because it is read after this suspension, when a reference to the
    // caller's string might no longer be valid.
    const QList<SkillState> states = co_await SkillStatus::load(agent);
    for (const SkillState &state : states)
        if (state.skill.id == id)
            co_return state;
    co_return std::nullopt;
}

// Steps up to the route's choice: the entry, its kind, its status.
QCoro::Task<std::pair<Skill, InstallPlan>> choose(QString id, Agent agent)
{
    const std::optional<Skill> skill = SkillCatalog::skill(id);
    if (!skill)
        throw SkillError(L10n::t("Invalid skill or provider", L10n::locale()));
    // Refused before the status is loaded, since these kinds have no install route here.
    if (skill->kind == Skill::Kind::repository || skill->kind == Skill::Kind::service)
        throw SkillError(L10n::t("Use this tool\u2019s setup action.", L10n::locale()));
    const std::optional<SkillState> state = co_await currentState(id, agent);
    if (!state)
        throw SkillError(L10n::t("Unknown skill.", L10n::locale()));
    co_return std::pair<Skill, InstallPlan>(*skill, planFor(*skill, *state));
}

void makeLink(const InstallPlan &plan)
{
    const QString folder = Paths::joined(SkillCatalog::configDirectory(plan.agent()), QStringLiteral("skills"));
    std::error_code failure;
    // A folder that already exists is no error, so only a real failure sets the code.
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), failure);
    if (failure)
        throw SkillFailure::folderNotCreated(folder, failure);
    // The arguments are the target first, then the link. An item already at the link's path makes
    // the call fail with EEXIST, so nothing is overwritten.
    if (::symlink(QFile::encodeName(plan.linkTarget()).constData(), QFile::encodeName(plan.linkPath()).constData()) != 0) {
        // Saved at once, because the calls that build the message may change errno.
        const int error = errno;
        throw SkillError(L10n::t("Could not link %1 to %2: %3", L10n::locale(),
                                 {plan.linkPath(), plan.linkTarget(),
                                  SkillFailure::reason(std::error_code(error, std::generic_category()))}));
    }
}

}

QCoro::Task<InstallPlan> prepare(QString id, Agent agent)
{
    const std::pair<Skill, InstallPlan> chosen = co_await choose(id, agent);
    co_return chosen.second;
}

QCoro::Task<bool> install(InstallPlan confirmed)
{
    // Taken before the first suspension and kept in the coroutine's frame, so a second install is
    // refused while this one waits, and a throw from any step below still releases it.
    const SkillWork::Hold hold = SkillWork::enter();
    const std::pair<Skill, InstallPlan> chosen = co_await choose(confirmed.id(), confirmed.agent());
    const Skill &skill = chosen.first;
    const InstallPlan &plan = chosen.second;
    // Tested before the comparison: an entry installed since the plan was shown would otherwise be
    // reported as a changed install.
    if (plan.route() == Route::installed)
        co_return true;
    // Compares every field. If the user confirmed a link and the shared copy has since gone, for
    // instance, the route differs and nothing runs.
    if (plan != confirmed)
        throw SkillError(L10n::t("The install changed since it was shown. Check it and confirm again.", L10n::locale()));

    switch (plan.route()) {
    // Already returned above; named so that the switch covers every route without a default.
    case Route::installed:
        break;
    case Route::link:
        makeLink(plan);
        break;
    case Route::computerUse:
        // Must succeed first: if it throws, the skill is not added for a tool that is not there.
        co_await ComputerUse::install();
        [[fallthrough]];
    case Route::ownCommand:
    case Route::brew:
    case Route::uv:
    case Route::impeccable:
    case Route::skillFolder:
        // Strictly one after another; the first call that throws ends the install, and the rest do
        // not run.
        for (const SkillTools::Call &call : plan.calls())
            co_await SkillTools::run(call);
        break;
    case Route::plugin:
        co_await installPlugin(skill, plan.agent());
        break;
    }

    // A route that ended without an error is not taken as proof, so the status is loaded again for
    // every route, the link included.
    const std::optional<SkillState> after = co_await currentState(plan.id(), plan.agent());
    if (!after || after->installed != true)
        throw SkillError(L10n::t("The installer finished, but installation could not be verified. Refresh to check "
                                 "again.",
                                 L10n::locale()));
    co_return false;
}

}
