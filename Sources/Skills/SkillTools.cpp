/*
 * Builds the command lines for the agents' tools, the package managers and git, and runs them all
 * through one path. Each builder returns a Call and starts nothing; outside values that go into
 * the arguments pass through checkedValue() on the way, so a bad one throws before there is a
 * process. The shorter run() overloads forward to the last, which settles the time-out, the folder
 * and the ways to cancel. The quit source and the time-out cap are static state that all runs
 * share.
 */
#include "Skills/SkillTools.h"

#include "L10n.h"
#include "Platform/Paths.h"
#include "Skills/SkillError.h"

namespace SkillTools {

namespace {

// Handed out by reference, so that cancelRuns() cancels the very source that running calls
// registered with, and resumeRuns() can replace it.
Async::CancellationSource &quitting()
{
    static Async::CancellationSource source;
    return source;
}

std::optional<std::chrono::milliseconds> &timeoutCap()
{
    static std::optional<std::chrono::milliseconds> cap;
    return cap;
}

// The name that the skills tool's --agent option takes. For Claude it differs from the program
// name that agentTool() gives: "claude-code" against "claude".
QString agentWord(Agent agent)
{
    return agent == Agent::codex ? QStringLiteral("codex") : QStringLiteral("claude-code");
}

}

QString agentTool(Agent agent)
{
    return agent == Agent::codex ? QStringLiteral("codex") : QStringLiteral("claude");
}

QString pluginKey(const QString &id)
{
    return id + u'@' + id;
}

QString checkedValue(const QString &value, const QString &tool)
{
    bool clean = !value.isEmpty() && !value.startsWith(u'-');
    // Format characters include zero-width and text-direction marks, which would not show when the
    // argument is displayed. One bad character anywhere makes the whole value fail.
    for (const QChar c : value)
        clean = clean && !c.isSpace() && c.category() != QChar::Other_Control && c.category() != QChar::Other_Format;
    if (!clean)
        throw SkillError(L10n::t("\"%1\" cannot be passed to %2.", L10n::locale(), {value, tool}));
    return value;
}

Call listMarketplaces(Agent agent)
{
    return {agentTool(agent), {QStringLiteral("plugin"), QStringLiteral("marketplace"), QStringLiteral("list"),
                               QStringLiteral("--json")},
            queryTimeout, {}};
}

Call addMarketplace(Agent agent, const QString &repository)
{
    const QString tool = agentTool(agent);
    return {tool, {QStringLiteral("plugin"), QStringLiteral("marketplace"), QStringLiteral("add"),
                   checkedValue(repository, tool)},
            pluginTimeout, {}};
}

Call installPlugin(Agent agent, const QString &id)
{
    const QString tool = agentTool(agent);
    // The id is checked before it is doubled: an empty id would turn into "@", which is no longer
    // empty and would pass.
    const QString key = pluginKey(checkedValue(id, tool));
    if (agent == Agent::codex)
        return {tool, {QStringLiteral("plugin"), QStringLiteral("add"), key}, pluginTimeout, {}};
    return {tool,
            {QStringLiteral("plugin"), QStringLiteral("install"), key, QStringLiteral("--scope"), QStringLiteral("user")},
            pluginTimeout, {}};
}

Call switchPlugin(bool enabled, const QString &id)
{
    const QString tool = agentTool(Agent::claude);
    return {tool,
            {QStringLiteral("plugin"), enabled ? QStringLiteral("enable") : QStringLiteral("disable"),
             pluginKey(checkedValue(id, tool)), QStringLiteral("--scope"), QStringLiteral("user")},
            queryTimeout, {}};
}

Call listCodexPlugins()
{
    return {agentTool(Agent::codex), {QStringLiteral("plugin"), QStringLiteral("list"), QStringLiteral("--json")},
            queryTimeout, {}};
}

Call marketplaceOrigin(const QString &folder)
{
    // The folder is not an argument but the working directory, which decides whose configuration
    // git reads. An empty one would make run() use the home folder.
    return {QStringLiteral("git"), {QStringLiteral("config"), QStringLiteral("--get"), QStringLiteral("remote.origin.url")},
            queryTimeout, folder};
}

Call addSkill(const QString &source, const QString &id, Agent agent)
{
    const QString tool = QStringLiteral("npx");
    // The first --yes is for npx, which would otherwise ask before it fetches the package; the
    // last one goes to the skills tool itself.
    return {tool,
            {QStringLiteral("--yes"), QStringLiteral("skills"), QStringLiteral("add"), checkedValue(source, tool),
             QStringLiteral("--skill"), checkedValue(id, tool), QStringLiteral("--agent"), agentWord(agent),
             QStringLiteral("--global"), QStringLiteral("--yes")},
            npxTimeout, {}};
}

Call installImpeccable()
{
    // All arguments are fixed text, so nothing needs checkedValue() here.
    return {QStringLiteral("npx"),
            {QStringLiteral("--yes"), QStringLiteral("impeccable"), QStringLiteral("install"),
             QStringLiteral("--providers=codex"), QStringLiteral("--scope=global"), QStringLiteral("--no-hooks")},
            npxTimeout, {}};
}

Call brewInstall(const QString &formula)
{
    const QString tool = QStringLiteral("brew");
    return {tool, {QStringLiteral("install"), checkedValue(formula, tool)}, packageTimeout, {}};
}

Call uvToolInstall(const QStringList &arguments)
{
    const QString tool = QStringLiteral("uv");
    QStringList all{QStringLiteral("tool"), QStringLiteral("install")};
    // Each argument is checked on its own, so one with a space in it is refused and not split in
    // two.
    for (const QString &argument : arguments)
        all << checkedValue(argument, tool);
    return {tool, all, packageTimeout, {}};
}

Call npmInstall(const QString &package)
{
    const QString tool = QStringLiteral("npm");
    return {tool, {QStringLiteral("install"), QStringLiteral("--global"), checkedValue(package, tool)}, packageTimeout,
            {}};
}

QCoro::Task<Subprocess::Output> run(Call call)
{
    // No source stands behind this token, so no caller can cancel the run; quitting and the
    // time-out still end it.
    const Async::CancellationToken never;
    co_return co_await run(std::move(call), never);
}

QCoro::Task<Subprocess::Output> run(Call call, Async::CancellationToken stop)
{
    std::function<void(qint64 pid)> untold;
    co_return co_await run(std::move(call), std::move(stop), std::move(untold));
}

// The parameters are taken by value because a coroutine keeps its own copies across suspension,
// whereas a reference could outlive the caller's object.
QCoro::Task<Subprocess::Output> run(Call call, Async::CancellationToken stop, std::function<void(qint64 pid)> started)
{
    Subprocess::Options options;
    options.endsWithCaller = true;
    options.onStarted = std::move(started);
    if (call.tool == u"git")
        options.setEnvironment.insert(QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0"));
    std::chrono::milliseconds timeout = call.timeout;
    // The cap can only shorten: a cap of 1 s turns the 30 s of a query into 1 s, while a cap of
    // 200 s leaves the 120 s of a plugin install alone.
    if (const std::optional<std::chrono::milliseconds> cap = timeoutCap(); cap && *cap < timeout)
        timeout = *cap;
    const QString folder = call.workingDirectory.isEmpty() ? Paths::home() : call.workingDirectory;
    // Quitting ends it as well, at a point where the update can still put its backup back.
    Async::CancellationSource either;
    // The options take a single token, so quitting and the caller's stop are joined in one source.
    // The callbacks hold copies of `either` and rely on copies sharing one state. Both
    // registrations are locals of the coroutine and so last until the awaited run has ended.
    const Async::Registration onQuit = quitting().token().onCancel([either]() mutable { either.cancel(); });
    const Async::Registration onStop = stop.onCancel([either]() mutable { either.cancel(); });
    options.cancellation = either.token();
    co_return co_await Subprocess::run(call.tool, call.arguments, folder, timeout, outputLimit, std::move(options));
}

void cancelRuns()
{
    // The source stays cancelled, which is why later runs end as well until resumeRuns() puts a
    // fresh one in its place.
    quitting().cancel();
}

namespace Testing {
void resumeRuns()
{
    // Only runs started from now on use the new source; earlier ones remain registered with the
    // old.
    quitting() = Async::CancellationSource();
}

void setTimeoutCap(std::optional<std::chrono::milliseconds> cap)
{
    // Read once at the start of each run, so a call already under way keeps its time-out.
    timeoutCap() = cap;
}
}

}
