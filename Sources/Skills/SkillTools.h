#pragma once

#include "Skills/SkillCatalog.h"
#include "Support/Subprocess.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

// The calls the skill machinery makes on the agents' tools (claude, codex) and the package
// managers (npx, brew, uv, npm) and git: each call's tool, arguments and time-out in one
// place, and the one way they are run (the process engine, no shell, the home folder as
// working folder unless the call names another, a 2 MiB output limit, no standard input).
namespace SkillTools {

using Agent = SkillCatalog::Agent;
using namespace std::chrono_literals;

inline constexpr qint64 outputLimit = 2'097'152;
inline constexpr std::chrono::milliseconds queryTimeout = 30s;        // lists and switches
inline constexpr std::chrono::milliseconds pluginTimeout = 120s;      // plugin installs, marketplace additions
inline constexpr std::chrono::milliseconds npxTimeout = 180s;         // installs through npx
inline constexpr std::chrono::milliseconds packageTimeout = 600s;     // package managers, catalog install commands

struct Call
{
    QString tool;
    QStringList arguments;
    std::chrono::milliseconds timeout = queryTimeout;
    QString workingDirectory; // empty: the user's home folder

    bool operator==(const Call &) const = default;
};

// "claude" or "codex".
QString agentTool(Agent agent);
// The plugin named like the entry, from the marketplace named like the entry: "id@id".
QString pluginKey(const QString &id);

// A value from outside (an entry id, a repository, a package) as it may stand in an argument
// list: not empty, not starting with "-" (a tool would read it as an option), and without
// white space or control characters. Throws SkillError otherwise.
QString checkedValue(const QString &value, const QString &tool);

// Each throws SkillError when a value fails checkedValue.
Call listMarketplaces(Agent agent);
Call addMarketplace(Agent agent, const QString &repository);
Call installPlugin(Agent agent, const QString &id);
Call switchPlugin(bool enabled, const QString &id); // Claude Code only
Call listCodexPlugins();
Call marketplaceOrigin(const QString &folder);
// `source` is owner/repository or the web address of a folder of a repository.
Call addSkill(const QString &source, const QString &id, Agent agent);
Call installImpeccable();
Call brewInstall(const QString &formula);
// "uv tool install <arguments…>"; every argument is checked.
Call uvToolInstall(const QStringList &arguments);
Call npmInstall(const QString &package);

// Runs the call through Subprocess::run. git never asks for credentials on a terminal
// (GIT_TERMINAL_PROMPT=0). The tool ends with the program, however the program ends: a
// package manager left running after it has gone could half-change a tool. Throws
// SubprocessError as the engine does.
QCoro::Task<Subprocess::Output> run(Call call);
// The same, also ended when `stop` is cancelled; it then throws Async::Cancelled. Main thread.
QCoro::Task<Subprocess::Output> run(Call call, Async::CancellationToken stop);
// The same, with `started` told the tool's pid (its group's id) on a pool thread before the
// tool runs anything; a throw fails the run with that error.
QCoro::Task<Subprocess::Output> run(Call call, Async::CancellationToken stop, std::function<void(qint64 pid)> started);

// Ends every running call (its tool's whole process group: SIGTERM, then SIGKILL after the
// grace), and every later one at once: the program is quitting. Main thread.
void cancelRuns();

namespace Testing {
// Calls run again after cancelRuns(). Main thread.
void resumeRuns();
// Every call's time-out is at most this (absent: the calls' own), so a test can watch a
// time-out happen without a long wait. Main thread.
void setTimeoutCap(std::optional<std::chrono::milliseconds> cap);
}

}
