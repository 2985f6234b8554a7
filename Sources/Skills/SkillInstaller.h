#pragma once

#include "Skills/SkillCatalog.h"
#include "Skills/SkillTools.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>

#include <optional>

#include <qcoro/qcorotask.h>

// The one-at-a-time guard of skill operations that change an agent's files: an install, an
// update check, an update or a rollback. The installer takes it; the panel never does, so an
// install from the panel is admitted once. Main thread only.
namespace SkillWork {

// Held while a guarded operation runs; released when destroyed, however the operation ends.
class Hold
{
public:
    Hold(Hold &&other) noexcept;
    Hold &operator=(Hold &&) = delete;
    Hold(const Hold &) = delete;
    ~Hold();

private:
    friend Hold enter();
    Hold() = default;
    bool m_holds = true;
};

// Takes the guard, or throws SkillError "Another skill operation is running…" without
// touching it. The test and the set happen without a suspension between them.
Hold enter();

bool isWorking();

// For the quit sequence: lets a guarded operation that runs reach its end (the event loop
// runs meanwhile), at most `patience`; one still running then has its tool runs cancelled
// (SkillTools::cancelRuns), which makes it put its backup back, and gets `grace` more to do
// so. Returns at once when nothing runs. Main thread.
void finishBeforeQuit(std::chrono::milliseconds patience, std::chrono::milliseconds grace);

}

namespace SkillInstaller {

using Agent = SkillCatalog::Agent;

struct InstallPlanAccess;

// What an install of one entry for one agent will do, as worked out from the catalog and the
// status. Only prepare() makes one, and install() takes nothing else: the panel shows the
// plan's commands and installs with the plan the user confirmed.
class InstallPlan
{
public:
    enum class Route {
        installed,     // nothing to do
        link,          // link a shared copy into the agent's skills folder
        ownCommand,    // the entry's own install command
        brew,          // "rtk"
        uv,            // "headroom"
        impeccable,    // "impeccable" under Codex
        skillFolder,   // the skills tool
        computerUse,   // the desktop-control tool's installer, then the skills tool
        plugin,        // the agent's plugin manager
    };

    const QString &id() const { return m_id; }
    Agent agent() const { return m_agent; }
    Route route() const { return m_route; }
    // The commands that may run, in order; for a plugin, the marketplace is added only when
    // the agent does not know it yet.
    const QList<SkillTools::Call> &calls() const { return m_calls; }
    // For the link route: the link made and where it points.
    const QString &linkPath() const { return m_linkPath; }
    const QString &linkTarget() const { return m_linkTarget; }

    bool operator==(const InstallPlan &) const = default;

private:
    friend struct InstallPlanAccess;
    InstallPlan() = default;

    QString m_id;
    Agent m_agent = Agent::claude;
    Route m_route = Route::installed;
    QList<SkillTools::Call> m_calls;
    QString m_linkPath;
    QString m_linkTarget;
};

// Works out the install of entry `id` for `agent` without changing anything: reads the catalog
// and the status. Throws SkillError (unknown entry, an entry set up by hand, a status problem,
// a missing tool) or the catalog's error.
QCoro::Task<InstallPlan> prepare(QString id, Agent agent);

// Runs the install the user confirmed, inside the SkillWork guard. The status is read afresh:
// true when the entry was installed already (nothing ran), false when the route ran and the
// entry now counts as installed. When the install would now differ from the plan shown, it
// refuses and runs nothing. Throws SkillError, SubprocessError, or the catalog's, the
// desktop-control tool's or the plugin manager's error.
QCoro::Task<bool> install(InstallPlan confirmed);

}
