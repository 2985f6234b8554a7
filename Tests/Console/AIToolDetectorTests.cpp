#include "Console/State/AIToolDetector.h"
#include "Platform/Clock.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <vector>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace AIToolDetectorTests {

using Detection = QHash<QString, std::optional<QString>>;
using Table = AIToolDetector::Table;

// A shell that starts the program of `arguments` in a second shell, so the program runs two
// levels below it, as an agent started through a wrapper does. The whole group is killed and
// the shell reaped at the end of the scope.
class ShellWithGrandchild
{
public:
    explicit ShellWithGrandchild(const QStringList &arguments)
    {
        QByteArrayList bytes = {"/bin/sh", "-c", "/bin/sh -c '\"$@\"; :' inner \"$@\"; :", "outer"};
        for (const QString &argument : arguments)
            bytes.append(QFile::encodeName(argument));
        std::vector<char *> argv;
        for (QByteArray &argument : bytes)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawnattr_t attributes;
        ::posix_spawnattr_init(&attributes);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        ::posix_spawnattr_setpgroup(&attributes, 0);
        if (::posix_spawn(&m_pid, argv[0], nullptr, &attributes, argv.data(), environ) != 0)
            m_pid = -1;
        ::posix_spawnattr_destroy(&attributes);
    }
    ShellWithGrandchild(const ShellWithGrandchild &) = delete;
    ShellWithGrandchild &operator=(const ShellWithGrandchild &) = delete;
    ~ShellWithGrandchild()
    {
        if (m_pid <= 0)
            return;
        ::kill(-m_pid, SIGKILL);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
};

// One pass of `detector`, waited for.
Detection pass(AIToolDetector &detector)
{
    Detection last;
    bool called = false;
    detector.onDetect = [&](const Detection &map) {
        last = map;
        called = true;
    };
    Testing::runSync(detector.poll());
    EXPECT_TRUE(called);
    return last;
}

TEST(AIToolDetector, FindsRealAgentsTwoLevelsBelowAShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sleep = QFileInfo(QStringLiteral("/bin/sleep")).canonicalFilePath();
    // Named like agents: a link started by its own name, a copy in capitals, and Cursor's
    // generic "agent" link to its real file.
    ASSERT_TRUE(QFile::link(sleep, dir.filePath("claude")));
    ASSERT_TRUE(QFile::copy(sleep, dir.filePath("Codex")));
    ASSERT_TRUE(QFile::copy(sleep, dir.filePath("cursor-agent")));
    ASSERT_TRUE(QFile::link(dir.filePath("cursor-agent"), dir.filePath("agent")));
    ASSERT_TRUE(QFile::copy(sleep, dir.filePath("sleeper")));
    // A script under an interpreter: "node" here is cat, which waits on a pipe for ever.
    const QString script = dir.filePath("lib/node_modules/@google/gemini-cli/dist/index.js");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(script).path()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(script).constData(), 0600), 0);
    ASSERT_TRUE(QFile::copy(QFileInfo(QStringLiteral("/bin/cat")).canonicalFilePath(), dir.filePath("node")));

    struct Case
    {
        QStringList arguments;
        std::optional<QString> tool;
    };
    const QList<Case> cases = {
        {{dir.filePath("claude"), "60"}, QString("claude")},
        {{dir.filePath("Codex"), "60"}, QString("codex")},
        {{dir.filePath("agent"), "60"}, QString("cursor")},
        {{dir.filePath("node"), script}, QString("gemini")},
        {{dir.filePath("sleeper"), "60"}, std::nullopt},
    };
    for (const Case &c : cases) {
        ShellWithGrandchild shell(c.arguments);
        ASSERT_GT(shell.pid(), 0);
        const qint64 shellPid = shell.pid();
        // Until the grandchild has started its program, the shells are all there is.
        const QString program = QFileInfo(c.arguments.first()).fileName();
        ASSERT_TRUE(Testing::pumpUntil([&] {
            const std::optional<Table> table = AIToolDetector::processTable({shellPid});
            if (!table)
                return false;
            for (const qint64 child : table->children.value(shellPid)) {
                for (const qint64 grandchild : table->children.value(child)) {
                    if (table->arguments.value(grandchild).value(0).endsWith(program))
                        return true;
                }
            }
            return false;
        })) << program.toStdString();

        AIToolDetector detector;
        detector.shells = [shellPid] { return QHash<QString, qint64>{{"s1", shellPid}, {"gone", 0x7ffffff0}}; };
        const Detection detected = pass(detector);
        EXPECT_EQ(detected, (Detection{{"s1", c.tool}, {"gone", std::nullopt}})) << program.toStdString();
    }
}

TEST(AIToolDetector, TellsTheStartedProgramFromWhatProcShows)
{
    using Line = ProcessTable::CommandLine;
    const QList<Line> processes = {
        // Claude Code's link to a versioned file, started by its name.
        {10, 1, "claude", "/home/u/.local/share/claude/versions/2.0.14", {"claude", "--resume"}},
        // A long name, cut short by the kernel.
        {11, 1, "grok-linux-x86_", "/opt/grok/grok-linux-x86_64", {"/opt/grok/grok-linux-x86_64"}},
        // A program that renamed itself.
        {12, 1, "codex", "/usr/bin/node", {"codex"}},
        // Started by path.
        {13, 1, "kimi", "/usr/local/bin/kimi", {"/usr/local/bin/kimi"}},
        // A script whose first line names the interpreter: the kernel names it after the script.
        {14, 1, "copilot", "/usr/bin/node", {"/usr/bin/node", "/usr/local/bin/copilot"}},
        // A kernel thread.
        {15, 2, "kworker/0:1", {}, {}},
    };
    const Table table = Table::from(processes);
    EXPECT_EQ(table.command.value(10), "claude");
    EXPECT_EQ(table.command.value(11), "/opt/grok/grok-linux-x86_64");
    EXPECT_EQ(table.command.value(12), "codex");
    EXPECT_EQ(table.command.value(13), "/usr/local/bin/kimi");
    EXPECT_EQ(table.command.value(14), "copilot");
    EXPECT_EQ(table.command.value(15), "kworker/0:1");
    EXPECT_EQ(table.children.value(1), (QList<qint64>{10, 11, 12, 13, 14}));
    EXPECT_EQ(table.arguments.value(14), (QStringList{"/usr/bin/node", "/usr/local/bin/copilot"}));
    EXPECT_EQ(table.executable.value(10), "/home/u/.local/share/claude/versions/2.0.14");
    EXPECT_FALSE(table.executable.contains(15));
}

TEST(AIToolDetector, RecognisesExecutablesAndScripts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::link("/nowhere/cursor-agent", dir.filePath("agent")));
    const QString spaced = dir.filePath("my tools/@openai/codex/bin/codex.js");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(spaced).path()));
    ASSERT_TRUE(QFile(spaced).open(QIODevice::WriteOnly));

    struct Executable
    {
        QString command;
        QString resolved;
        std::optional<QString> tool;
    };
    const QList<Executable> executables = {
        {"/home/u/.local/bin/claude", {}, QString("claude")},
        {"CODEX", {}, QString("codex")},
        {"/usr/bin/kimi-cli", {}, QString("kimi")},
        {"cursor", {}, std::nullopt},
        {"", {}, std::nullopt},
        {"/opt/bin/agent", "/opt/cursor/cursor-agent", QString("cursor")},
        {"/opt/bin/agent", "/opt/grok/grok-linux-aarch64", QString("grok")},
        {"/opt/bin/agent", "/opt/grok/grok", QString("grok")},
        {"/opt/bin/agent", "/opt/x/claude", std::nullopt},
        // Without what the system resolved, the link on disk tells.
        {dir.filePath("agent"), {}, std::nullopt},
        {"agent", {}, std::nullopt},
    };
    for (const Executable &c : executables)
        EXPECT_EQ(AIToolDetector::executableTool(c.command, c.resolved), c.tool) << c.command.toStdString();

    // An "agent" link whose target exists is resolved on disk.
    ASSERT_TRUE(QFile(dir.filePath("cursor-agent")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir(dir.path()).mkdir("bin"));
    ASSERT_TRUE(QFile::link(dir.filePath("cursor-agent"), dir.filePath("bin/agent")));
    EXPECT_EQ(AIToolDetector::executableTool(dir.filePath("bin/agent")), QString("cursor"));

    struct Script
    {
        QString command;
        QStringList arguments;
        std::optional<QString> tool;
    };
    const QString gemini = "/usr/lib/node_modules/@google/gemini-cli/dist/index.js";
    const QList<Script> scripts = {
        {"/usr/bin/node", {"node", "--no-warnings", gemini}, QString("gemini")},
        {"node", {"node", "--trace-warnings", gemini}, std::nullopt},
        {"node", {"node", "--inspect-brk=9229", "--enable-source-maps", gemini}, QString("gemini")},
        {"bun", {"bun", "/x/@qwen-code/qwen-code/dist/index.js"}, QString("qwen")},
        {"nodejs", {"nodejs", "/x/@github/copilot/npm-loader.js"}, QString("copilot")},
        {"node", {"node", "/x/@moonshot-ai/kimi-code/dist/main.mjs"}, QString("kimi")},
        {"node", {"node", "/x/@anthropic-ai/claude-code/cli.js"}, QString("claude")},
        {"node", {"node", spaced}, QString("codex")},
        {"node", {"node", "/home/u/.local/share/cursor-agent/versions/2025.1/index.js"}, QString("cursor")},
        {"node", {"node", "/home/u/.local/bin/claude"}, QString("claude")},
        {"python3.12", {"python3.12", "-m", "kimi_cli"}, QString("kimi")},
        {"python3", {"python3", "-u", "-m", "kimi_cli", "--yolo"}, QString("kimi")},
        {"python", {"python", "-m", "http.server"}, std::nullopt},
        {"node", {"node", "-m", "kimi_cli"}, std::nullopt},
        {"ruby", {"ruby", "/x/@anthropic-ai/claude-code/cli.js"}, std::nullopt},
        {"node", {"node"}, std::nullopt},
        {"node", {}, std::nullopt},
        {"python3.x", {"python3.x", "-m", "kimi_cli"}, std::nullopt},
    };
    for (const Script &c : scripts)
        EXPECT_EQ(AIToolDetector::interpreterTool(c.command, c.arguments), c.tool) << c.arguments.join(' ').toStdString();
}

// A chain of `depth` processes below the shell 1, the last one an agent.
Table chain(int depth)
{
    Table table;
    for (qint64 pid = 2; pid <= depth + 1; ++pid) {
        table.children[pid - 1].append(pid);
        table.command.insert(pid, pid == depth + 1 ? "claude" : "bash");
    }
    return table;
}

TEST(AIToolDetector, SearchesBreadthFirstAndBounded)
{
    EXPECT_EQ(AIToolDetector::tool(1, chain(2)), QString("claude"));
    EXPECT_EQ(AIToolDetector::tool(1, chain(32)), QString("claude"));
    EXPECT_EQ(AIToolDetector::tool(1, chain(33)), std::nullopt);
    EXPECT_EQ(AIToolDetector::tool(7, chain(2)), std::nullopt) << "a shell not in the table";

    // Breadth first: the shallower agent wins over one listed earlier but deeper.
    Table table;
    table.children[1] = {2, 3};
    table.children[2] = {4};
    table.command = {{2, "bash"}, {3, "codex"}, {4, "claude"}};
    EXPECT_EQ(AIToolDetector::tool(1, table), QString("codex"));
    // The shell itself is not looked at.
    table.command.insert(1, "gemini");
    table.command.insert(3, "vim");
    EXPECT_EQ(AIToolDetector::tool(1, table), QString("claude"));

    // Ids that loop back end the search.
    Table loop;
    loop.children[1] = {2};
    loop.children[2] = {3};
    loop.children[3] = {2, 1};
    EXPECT_EQ(AIToolDetector::tool(1, loop), std::nullopt);
}

// A process table the test sets; read on the detector's pool thread.
class FakeTable
{
public:
    void set(std::optional<Table> table)
    {
        QMutexLocker lock(&m_mutex);
        m_table = std::move(table);
    }
    AIToolDetector::TableSource source()
    {
        return [this](const QList<qint64> &) {
            ++reads;
            QMutexLocker lock(&m_mutex);
            return m_table;
        };
    }
    std::atomic<int> reads = 0;

private:
    QMutex m_mutex;
    std::optional<Table> m_table;
};

Table agentUnder(qint64 shell, const QString &command)
{
    Table table;
    table.children[shell] = {shell + 1};
    table.command.insert(shell + 1, command);
    return table;
}

TEST(AIToolDetector, AnAgentIsDroppedOnlyWhenMissingTwiceInARow)
{
    Async::ManualClock clock;
    FakeTable fake;
    AIToolDetector detector(clock, fake.source());
    QHash<QString, qint64> shells = {{"a", 100}, {"b", 200}};
    detector.shells = [&shells] { return shells; };
    QList<Detection> passes;
    detector.onDetect = [&passes](const Detection &map) { passes.append(map); };
    detector.start();

    auto tick = [&](const std::optional<Table> &table) {
        fake.set(table);
        const qsizetype before = passes.size();
        clock.advance(AIToolDetector::interval);
        return Testing::pumpUntil([&] { return passes.size() > before; });
    };

    Table both = agentUnder(100, "claude");
    both.children[200] = {201};
    both.command.insert(201, "codex");
    // Nothing before the first interval has passed.
    fake.set(both);
    clock.advance(AIToolDetector::interval - std::chrono::milliseconds(1));
    Testing::drain();
    EXPECT_EQ(fake.reads, 0);

    clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(Testing::pumpUntil([&] { return passes.size() == 1; }));
    EXPECT_EQ(passes.last(), (Detection{{"a", QString("claude")}, {"b", QString("codex")}}));

    // Claude is missing once: still reported. Codex turns into Claude at once.
    ASSERT_TRUE(tick(agentUnder(200, "claude")));
    EXPECT_EQ(passes.last(), (Detection{{"a", QString("claude")}, {"b", QString("claude")}}));
    // Missing twice: gone.
    ASSERT_TRUE(tick(agentUnder(200, "claude")));
    EXPECT_EQ(passes.last(), (Detection{{"a", std::nullopt}, {"b", QString("claude")}}));
    // Found again, then missing once more: the count started over.
    ASSERT_TRUE(tick(both));
    ASSERT_TRUE(tick(Table{}));
    EXPECT_EQ(passes.last(), (Detection{{"a", QString("claude")}, {"b", QString("codex")}}));

    // A table that cannot be read hands nothing over and changes nothing.
    fake.set(std::nullopt);
    const qsizetype before = passes.size();
    Testing::runSync(detector.poll());
    EXPECT_EQ(passes.size(), before);
    ASSERT_TRUE(tick(Table{}));
    EXPECT_EQ(passes.last(), (Detection{{"a", std::nullopt}, {"b", std::nullopt}})) << "the second miss";

    // A session whose shell ended is forgotten: back under the same id, it starts afresh.
    ASSERT_TRUE(tick(both));
    shells.remove("a");
    ASSERT_TRUE(tick(both));
    EXPECT_EQ(passes.last(), (Detection{{"b", QString("codex")}}));
    shells.insert("a", 100);
    ASSERT_TRUE(tick(Table{}));
    EXPECT_EQ(passes.last(), (Detection{{"a", std::nullopt}, {"b", QString("codex")}}));
}

TEST(AIToolDetector, ReadsNothingWithoutTerminalsAndOneTableAtATime)
{
    Async::ManualClock clock;
    QSemaphore entered;
    QSemaphore release;
    std::atomic<int> reads = 0;
    AIToolDetector detector(clock, [&](const QList<qint64> &shells) {
        EXPECT_EQ(shells, QList<qint64>{100});
        ++reads;
        entered.release();
        release.acquire();
        return std::optional<Table>(agentUnder(100, "grok"));
    });
    int calls = 0;
    detector.onDetect = [&calls](const Detection &) { ++calls; };

    Testing::runSync(detector.poll());
    EXPECT_EQ(reads, 0) << "no terminal, no table";
    EXPECT_EQ(calls, 0);

    detector.shells = [] { return QHash<QString, qint64>{{"a", 100}}; };
    Async::SharedTask<void> first = detector.poll();
    entered.acquire();
    // A pass while the table is being read only prunes.
    Testing::runSync(detector.poll());
    EXPECT_EQ(reads, 1);
    release.release();
    Testing::runSync(first);
    EXPECT_EQ(calls, 1);

    release.release();
    Testing::runSync(detector.poll());
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(calls, 2);
}

}
