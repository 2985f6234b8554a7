/*
 * Works out which AI agent, if any, runs under each terminal's shell. poll() takes the current
 * shells, reads their processes in the background and lets tool() search each shell's descendants,
 * level by level. Each process is tried first as an agent's own executable, then as an interpreter
 * running a known script. The result is merged with what the last pass left in m_state, which
 * smooths over a single miss, and goes to onDetect as one map for all sessions.
 */
#include "Console/State/AIToolDetector.h"

#include "Console/State/AITool.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <utility>

namespace AIToolDetectorMatching {
namespace {

// The kernel keeps the first 15 bytes of a started file's name as the process's short name.
constexpr qsizetype shortNameLength = 15;

// Whether `path` names the file the process was started from, by the short name.
bool namesStartedFile(const QString &path, const QByteArray &shortName)
{
    // The name is turned into bytes before the cut because the limit counts bytes, not characters.
    // "grok-linux-x86_64" has 17 and is compared as "grok-linux-x86_".
    return !path.isEmpty() && QFile::encodeName(Paths::lastComponent(path)).left(shortNameLength) == shortName;
}

// The executable as started, as far as /proc tells it: the first argument when it is the
// started file's path, else the file itself when it was started by its own name, else the
// name given (a link started by its name: "claude" for the versioned file it points to),
// else the short name (a process that renamed itself is known by that name).
QString startedCommand(const ProcessTable::CommandLine &process)
{
    const QString first = process.arguments.isEmpty() ? QString() : QString::fromUtf8(process.arguments.first());
    if (first.contains(QLatin1Char('/')) && namesStartedFile(first, process.shortName))
        return first;
    // A process given as "node", running /usr/bin/node under the short name "node", is caught here
    // and yields the full path.
    if (namesStartedFile(process.executable, process.shortName))
        return process.executable;
    if (namesStartedFile(first, process.shortName))
        return first;
    return QString::fromUtf8(process.shortName);
}

const QRegularExpression &interpreterPattern()
{
    // Accepts "python", "python3" and "python3.11" but not "pythonw". The caller lowercases the
    // name first.
    static const QRegularExpression pattern(QStringLiteral(R"(^(node|nodejs|bun|python(\d+(\.\d+)*)?)$)"));
    return pattern;
}

const QRegularExpression &interpreterOptionPattern()
{
    // Each option here is complete in one argument, so the caller can step over it without
    // skipping a value. "--inspect=9229" matches as a whole.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(--no-warnings|--enable-source-maps|--experimental-[\w-]+|--inspect(-brk)?(=.*)?|-u|-B)$)"));
    return pattern;
}

const QRegularExpression &grokExecutablePattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^grok-(macos|linux)-(aarch64|x86_64)$)"));
    return pattern;
}

struct ScriptRow
{
    QRegularExpression pattern;
    QString tool;
};

const QList<ScriptRow> &scriptTable()
{
    // The patterns are anchored at the end and begin with a slash, so the argument must be a path
    // with the package's directory in it; a bare "index.js" matches none.
    static const QList<ScriptRow> rows = {
        {QRegularExpression(QStringLiteral(R"(/@google/gemini-cli/dist/index\.js$)")), QStringLiteral("gemini")},
        {QRegularExpression(QStringLiteral(R"(/@qwen-code/qwen-code/dist/index\.js$)")), QStringLiteral("qwen")},
        {QRegularExpression(QStringLiteral(R"(/@github/copilot/(npm-loader|index)\.js$)")), QStringLiteral("copilot")},
        {QRegularExpression(QStringLiteral(R"(/@moonshot-ai/kimi-code/dist/main\.mjs$)")), QStringLiteral("kimi")},
        {QRegularExpression(QStringLiteral(R"(/@anthropic-ai/claude-code/cli\.js$)")), QStringLiteral("claude")},
        {QRegularExpression(QStringLiteral(R"(/@openai/codex/bin/codex\.js$)")), QStringLiteral("codex")},
        {QRegularExpression(QStringLiteral(R"(/cursor-agent/versions/[^/]+/index\.js$)")), QStringLiteral("cursor")},
    };
    return rows;
}

}
}

AIToolDetector::Table AIToolDetector::Table::from(const QList<ProcessTable::CommandLine> &processes)
{
    Table table;
    table.command.reserve(processes.size());
    table.arguments.reserve(processes.size());
    for (const ProcessTable::CommandLine &process : processes) {
        table.command.insert(process.pid, AIToolDetectorMatching::startedCommand(process));
        // An executable that could not be told gets no entry, and lookups then yield an empty
        // string.
        if (!process.executable.isEmpty())
            table.executable.insert(process.pid, process.executable);
        QStringList arguments;
        arguments.reserve(process.arguments.size());
        for (const QByteArray &argument : process.arguments)
            arguments.append(QString::fromUtf8(argument));
        table.arguments.insert(process.pid, std::move(arguments));
        // Filed under the parent's id whether or not the parent is in the list itself, so a search
        // can start from a shell that has no row.
        table.children[process.parentPid].append(process.pid);
    }
    return table;
}

std::optional<AIToolDetector::Table> AIToolDetector::processTable(const QList<qint64> &shells, const QString &root)
{
    const std::optional<QList<ProcessTable::CommandLine>> processes = ProcessTable::commandLines(shells, depthLimit, root);
    // Absent means the read failed, which poll() treats differently from a table without agents.
    if (!processes)
        return std::nullopt;
    return Table::from(*processes);
}

std::optional<QString> AIToolDetector::executableTool(const QString &command, const QString &resolved)
{
    if (command.isEmpty())
        return std::nullopt;
    const QString name = Paths::lastComponent(command).toLower();
    if (name == QLatin1String("agent")) {
        // Cursor installs its agent, and Grok may, under this generic name: the file it
        // links to tells which.
        QString target = resolved;
        // Only an absolute path is looked up, because a relative one would be resolved against
        // this application's working directory instead of the process's. A file that no longer
        // exists gives an empty target.
        if (target.isEmpty() && command.startsWith(QLatin1Char('/')))
            target = QFileInfo(command).canonicalFilePath();
        if (target.isEmpty())
            return std::nullopt;
        const QString targetName = Paths::lastComponent(target);
        if (targetName == QLatin1String("cursor-agent"))
            return QStringLiteral("cursor");
        if (targetName == QLatin1String("grok")
            || AIToolDetectorMatching::grokExecutablePattern().match(targetName).hasMatch())
            return QStringLiteral("grok");
        return std::nullopt;
    }
    const auto found = AITool::commandMap().constFind(name);
    if (found == AITool::commandMap().constEnd())
        return std::nullopt;
    return *found;
}

std::optional<QString> AIToolDetector::interpreterTool(const QString &command, const QStringList &arguments)
{
    const QString interpreter = Paths::lastComponent(command).toLower();
    if (!AIToolDetectorMatching::interpreterPattern().match(interpreter).hasMatch() || arguments.isEmpty())
        return std::nullopt;
    // The first argument is the interpreter itself.
    qsizetype index = 1;
    // Past the end this gives an empty string, which is no option and names no tool, so a bare
    // "node" ends without a match.
    const auto argumentAt = [&arguments](qsizetype i) { return i < arguments.size() ? arguments[i] : QString(); };
    QString argument = argumentAt(index);
    while (AIToolDetectorMatching::interpreterOptionPattern().match(argument).hasMatch())
        argument = argumentAt(++index);
    // "python3 -m kimi_cli" is kimi; a different module settles that this is no agent.
    if (interpreter.startsWith(QLatin1String("python")) && argument == QLatin1String("-m")) {
        if (argumentAt(index + 1) == QLatin1String("kimi_cli"))
            return QStringLiteral("kimi");
        return std::nullopt;
    }
    // An option not known above may take a value, so which argument is the script can no longer be
    // told.
    if (argument.startsWith(QLatin1Char('-')))
        return std::nullopt;
    // Covers a script started through its command name, as in "node /usr/local/bin/gemini". For
    // "node --no-warnings /lib/@openai/codex/bin/codex.js" the name "codex.js" is no command, and
    // the table below finds codex.
    if (std::optional<QString> tool = executableTool(argument))
        return tool;
    for (const AIToolDetectorMatching::ScriptRow &row : AIToolDetectorMatching::scriptTable()) {
        if (row.pattern.match(argument).hasMatch())
            return row.tool;
    }
    return std::nullopt;
}

std::optional<QString> AIToolDetector::tool(qint64 pid, const Table &table)
{
    // The search begins with the shell's children, so the shell itself is not tested, and the
    // agent nearest to the shell wins over one nested deeper.
    QList<qint64> level = table.children.value(pid);
    QSet<qint64> visited;
    // A process id that turns up twice (ids reused while the table was read) is looked at
    // once, so no cycle can keep the search going; the depth bounds deep trees.
    for (int depth = 0; depth < depthLimit && !level.isEmpty(); ++depth) {
        QList<qint64> next;
        for (const qint64 child : std::as_const(level)) {
            if (visited.contains(child))
                continue;
            visited.insert(child);
            const QString command = table.command.value(child);
            if (std::optional<QString> found = executableTool(command, table.executable.value(child)))
                return found;
            if (std::optional<QString> found = interpreterTool(command, table.arguments.value(child)))
                return found;
            next.append(table.children.value(child));
        }
        level = std::move(next);
    }
    return std::nullopt;
}

AIToolDetector::AIToolDetector(Async::Clock &clock, TableSource source, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_source(source ? std::move(source) : TableSource([](const QList<qint64> &shells) { return processTable(shells); }))
{
}

AIToolDetector::~AIToolDetector() = default;

void AIToolDetector::start()
{
    // A second call destroys the earlier timer and puts a new one in its place.
    m_timer = std::make_unique<Async::RepeatingTimer>(m_clock, interval, [this] { poll(); });
}

Async::SharedTask<void> AIToolDetector::poll()
{
    return Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        const QHash<QString, qint64> current = shells();
        // Done before the early return below, so closed sessions are forgotten even while a read
        // is still running.
        for (auto it = m_state.begin(); it != m_state.end();) {
            if (current.contains(it.key()))
                ++it;
            else
                it = m_state.erase(it);
        }
        // Reads do not overlap: a tick that comes during a slow one is dropped.
        if (m_inFlight || current.isEmpty())
            co_return;
        m_inFlight = true;

        // The background work gets copies of the source and the ids, so it does not touch this
        // object, which may be destroyed meanwhile.
        TableSource source = m_source;
        const QList<qint64> pids = current.values();
        auto read = [source, pids] { return source(pids); };
        std::optional<Table> table;
        try {
            table = co_await Async::runInBackground(std::move(read));
        } catch (const std::exception &error) {
            qCWarning(Log::console()) << "The process table could not be read:" << error.what();
        }
        // Has to come before any member is touched again, m_inFlight included.
        if (!guard.ownerAlive())
            co_return;
        // A failed read is not counted as a miss: states stay as they are and nothing is reported.
        if (!table) {
            m_inFlight = false;
            co_return;
        }

        QHash<QString, std::optional<QString>> detected;
        for (auto it = current.begin(); it != current.end(); ++it) {
            const std::optional<QString> found = tool(it.value(), *table);
            const SessionState old = m_state.value(it.key());
            SessionState now;
            if (found) {
                now = {found, 0};
            } else {
                // An agent missing once is still reported: a pass can fall between two of
                // its processes. Missing twice, it is gone.
                const int misses = old.misses + 1;
                // With claude last seen, the first miss stores claude with 1 and still reports it;
                // the second makes misses 2 and stores no tool. Finding an agent again resets the
                // count to 0.
                now = old.tool && misses < 2 ? SessionState{old.tool, misses} : SessionState{std::nullopt, misses};
            }
            m_state.insert(it.key(), now);
            detected.insert(it.key(), now.tool);
        }
        onDetect(detected);
        // Cleared after the report, so a poll started from within onDetect returns early.
        m_inFlight = false;
    });
}

#include "moc_AIToolDetector.cpp"
