/*
 * Checks how the console model learns which agent runs in a terminal and what it does with that
 * knowledge. A typed line claims an agent, printed output can report one as missing, and a
 * detection pass confirms or drops the claim. Closing, quitting, tool commands and focusing then
 * act on the result. Input and output go through the fake store, and a fake clock moves the time,
 * so the five-second limit needs no waiting. One test runs real shells to get their actual
 * messages.
 */
#include "ConsoleModelTesting.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace ConsoleModelAgentsTests {

using namespace ConsoleModelTesting;

// Text takes effect as a line once \r arrives; until then it waits in the model's typed buffers,
// as the last test shows.
void type(TerminalSession *session, const QString &text)
{
    FakeStore::port(session).sendText(text);
}

// Hands the bytes to the model as if the shell had printed them. They may stop anywhere, even
// inside a command's name.
void print(Console &console, TerminalSession *session, const QByteArray &bytes)
{
    console.store->onOutput(session, bytes);
}

TEST(ConsoleModelAgents, ATypedClaimSurvivesAnEmptyDetectionForFiveSecondsOnly)
{
    Console console;
    console.build();
    TerminalSession *session = console.store->sessions().first();

    console.clock.advance(1s);
    type(session, QStringLiteral("claude --resume\r"));
    EXPECT_EQ(session->aiTool(), QStringLiteral("claude"));
    // A typed line gives the terminal an agent and a time, but only a claim: detection has yet to
    // see the process.
    EXPECT_FALSE(session->aiToolRunning());
    EXPECT_EQ(session->aiToolSetAt, console.clock.now());

    console.detectionPass(); // at 3 s: the claim is 2 s old
    EXPECT_EQ(session->aiTool(), QStringLiteral("claude"));
    console.detectionPass(); // at 6 s: 5 s old, no longer fresh
    EXPECT_EQ(session->aiTool(), std::nullopt);
    EXPECT_FALSE(session->aiToolRunning());
}

TEST(ConsoleModelAgents, TheGraceEndsAtExactlyFiveSeconds)
{
    Console console;
    ConsoleModel &model = console.build();
    TerminalSession *session = console.store->sessions().first();
    type(session, QStringLiteral("codex\r"));
    // An entry with no value means that this terminal was looked at and no agent was found in it.
    const QHash<QString, std::optional<QString>> nothing{{session->id(), std::nullopt}};

    // A claim is kept while it is younger than 5000 ms: at 4999 it survives, and the one
    // millisecond added below ends it.
    console.clock.advance(4999ms);
    // Detections are applied directly, because the regular passes could not fall just before and
    // just on the limit.
    model.applyDetections(nothing);
    EXPECT_EQ(session->aiTool(), QStringLiteral("codex"));
    console.clock.advance(1ms);
    model.applyDetections(nothing);
    EXPECT_EQ(session->aiTool(), std::nullopt);
    // The time of the claim stays; only the agent goes.
    EXPECT_TRUE(session->aiToolSetAt.has_value());
}

TEST(ConsoleModelAgents, DetectionMarksTheAgentRunningAndClearsTheMissingNotice)
{
    Console console;
    console.build();
    TerminalSession *session = console.store->sessions().first();
    TerminalSession *other = console.store->create({});
    // No agent is running yet, so this line is read and gemini is noted as missing. The detection
    // below has to take that back.
    print(console, session, "bash: gemini: command not found\n");
    ASSERT_EQ(session->missingTool(), QStringLiteral("gemini"));

    console.runUnder(session, 501, QStringLiteral("gemini"));
    console.detectionPass();
    EXPECT_EQ(session->aiTool(), QStringLiteral("gemini"));
    EXPECT_TRUE(session->aiToolRunning());
    EXPECT_EQ(session->missingTool(), std::nullopt);
    // A detected agent carries no claim time; the five seconds of grace belong to typed claims.
    EXPECT_EQ(session->aiToolSetAt, std::nullopt);
    // The process runs under the first terminal's shell, so the second terminal must stay without
    // an agent.
    EXPECT_EQ(other->aiTool(), std::nullopt);

    // Output of a running agent is not examined.
    print(console, session, "zsh: command not found: codex\n");
    EXPECT_EQ(session->missingTool(), std::nullopt);
    // The line was not even buffered, so it can't be read later when the agent has ended.
    EXPECT_TRUE(session->pendingOutput.isEmpty());

    // The agent ends: the detector reports it once more, then none.
    console.runUnder(session, 501, QString());
    // Two passes are needed: the first still reports the agent, the second reports none and clears
    // it.
    console.detectionPass();
    console.detectionPass();
    EXPECT_EQ(session->aiTool(), std::nullopt);
    EXPECT_FALSE(session->aiToolRunning());
}

// What an interactive shell in a terminal prints when `claude` is typed and not installed.
QByteArray shellSays(const QString &shell)
{
    QProcess process;
    // Starts out empty instead of copying the system's environment, so settings of the user
    // running the tests can't change what the shell prints.
    QProcessEnvironment environment;
    // The same two folders are searched for claude in the test below; the two places must be kept
    // in step.
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    // Keeps the shells away from the start-up files in the user's own home folder.
    environment.insert(QStringLiteral("HOME"), QDir::tempPath());
    environment.insert(QStringLiteral("TERM"), QStringLiteral("dumb"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // script gives the shell a pseudo-terminal, without which it would not behave as in a real
    // one. Its own record of the session goes to /dev/null, as the output is read from the
    // process.
    process.start(QStringLiteral("/usr/bin/script"), {QStringLiteral("-qfec"), shell, QStringLiteral("/dev/null")});
    if (!process.waitForStarted())
        return {};
    // Both lines are written ahead; exit ends the shell after the failed command, so that the wait
    // below can finish.
    process.write("claude\nexit\n");
    process.closeWriteChannel();
    // Waits at most 60 seconds. After that whatever has arrived is returned, and the destructor of
    // QProcess kills a process that is still running.
    process.waitForFinished(60'000);
    return process.readAll();
}

TEST(ConsoleModelAgents, TheMissingCommandOfEachShellIsRead)
{
    if (!QFileInfo(QStringLiteral("/usr/bin/script")).isExecutable())
        GTEST_SKIP() << "script (util-linux) runs the shells in a terminal";
    // An installed claude would start instead of giving the message this test is about.
    if (!QStandardPaths::findExecutable(QStringLiteral("claude"), {QStringLiteral("/usr/bin"), QStringLiteral("/bin")}).isEmpty())
        GTEST_SKIP() << "claude is installed here";
    const bool handler = QFileInfo(QStringLiteral("/usr/lib/command-not-found")).isExecutable();
    struct Row
    {
        const char *shell;
        // Must begin with the program's full path followed by a space, because the check below
        // cuts it off there.
        QString command;
        // Marks rows whose message comes from /usr/lib/command-not-found, which must then be
        // present as well.
        bool needsHandler;
    };
    const QList<Row> rows{
        {"bash", QStringLiteral("/bin/bash --norc --noprofile -i"), false},
        // Debian's system bashrc hands missing commands to command-not-found when it is installed.
        {"bash with command-not-found", QStringLiteral("/bin/bash --rcfile /etc/bash.bashrc -i"), true},
        {"zsh", QStringLiteral("/bin/zsh -f -i"), false},
        {"zsh with command-not-found", QStringLiteral("/bin/zsh -f -i -c 'source /etc/zsh_command_not_found; exec /bin/zsh -f -i'"), true},
        // fish uses command-not-found by itself when it is installed.
        {"fish", QStringLiteral("/usr/bin/fish --no-config -i -C 'source /usr/share/fish/functions/fish_command_not_found.fish; "
                                "function fish_command_not_found; __fish_default_command_not_found_handler $argv; end'"), false},
        {"fish with command-not-found", QStringLiteral("/usr/bin/fish --no-config -i"), true},
    };
    for (const Row &row : rows) {
        // Takes the text before the first space: /bin/bash from "/bin/bash --norc --noprofile -i".
        const QString program = row.command.section(u' ', 0, 0);
        // A missing shell counts as a failure, not as a skip, but the loop goes on so that the
        // other shells are still tested.
        if (!QFileInfo(program).isExecutable() || (row.needsHandler && !handler)) {
            ADD_FAILURE() << row.shell << ": not installed, though scripts/install-deps provides it";
            continue;
        }
        const QByteArray said = shellSays(row.command);
        // A new console for each shell, so that a notice left by the previous row can't make this
        // one pass.
        Console console;
        console.build();
        TerminalSession *session = console.store->sessions().first();
        // The whole transcript goes in at once, with prompts and echoed input, and claude has to
        // be found within it.
        print(console, session, said);
        EXPECT_EQ(session->missingTool(), QStringLiteral("claude")) << row.shell << ":\n" << said.toStdString();
    }
}

TEST(ConsoleModelAgents, AMissingCommandIsReadWhenItsLineIsComplete)
{
    Console console;
    console.build();
    TerminalSession *session = console.store->sessions().first();

    // Breaks off inside the name and without a line end, so nothing may be read yet. The colour
    // code in front must not get in the way later.
    print(console, session, "\x1b[31msh: 1: cla");
    EXPECT_EQ(session->missingTool(), std::nullopt);
    print(console, session, "ude: not found \x1b[0m\r\n$ ");
    EXPECT_EQ(session->missingTool(), QStringLiteral("claude"));
    // What follows the line end is kept as the start of the next line.
    EXPECT_EQ(session->pendingOutput, QStringLiteral("$ "));

    // A command outside the catalog changes nothing; any typed line clears the notice.
    print(console, session, "bash: frobnicate: command not found\n");
    EXPECT_EQ(session->missingTool(), QStringLiteral("claude"));
    type(session, QStringLiteral("ls\r"));
    EXPECT_EQ(session->missingTool(), std::nullopt);

    // An unfinished line keeps its last 8192 characters.
    print(console, session, QByteArray(20000, 'x'));
    // 20000 characters come in without a line end, yet the buffer stops at its limit, so such
    // output can't make it grow without bound.
    EXPECT_EQ(session->pendingOutput.size(), ConsoleModel::pendingOutputLimit);
}

TEST(ConsoleModelAgents, AToolCommandGoesToTheActiveAgentTerminalOfThisProjectAfterCtrlU)
{
    Console console;
    const QString a = console.project(QStringLiteral("a"));
    console.project(QStringLiteral("b"));
    console.defaults->set(QStringLiteral("quib.lastProject"), a);
    ConsoleModel &model = console.build();
    // The command goes to a terminal running the selected tool, so Claude has to be selected
    // first.
    ASSERT_TRUE(model.tools().select(QStringLiteral("claude")));
    TerminalSession *first = console.store->visible().first();
    TerminalSession *second = console.store->create({});
    // Both terminals run Claude, so only being the active one decides which of them gets the
    // command.
    for (TerminalSession *session : {first, second}) {
        session->setAiTool(QStringLiteral("claude"));
        session->setAiToolRunning(true);
    }
    console.store->activate(second);

    model.runToolCommand(QStringLiteral("/init"));
    EXPECT_TRUE(FakeStore::port(first).typed.isEmpty());
    EXPECT_EQ(FakeStore::port(second).typed, QStringList{QStringLiteral("\x15/init\r")});
    // The typed line went through the input path, like keys: it claims nothing here.
    EXPECT_EQ(second->aiTool(), QStringLiteral("claude"));

    // In another project the agent does not count.
    model.openAdjacentProject(1);
    model.runToolCommand(QStringLiteral("/review"));
    // The agent still runs in project a, but the model is now in b, so the user gets a toast
    // instead of a command sent out of sight.
    EXPECT_EQ(console.toast(),
              (Toaster::Message{QStringLiteral("Claude Code is not running in this project. Start it first."), false}));
    // Still the one line from before: the refused command was not typed anywhere.
    EXPECT_EQ(FakeStore::port(second).typed.size(), 1);
}

TEST(ConsoleModelAgents, FocusingAnAgentProcessBringsItsTerminalForwardInItsProject)
{
    Console console;
    const QString a = console.project(QStringLiteral("a"));
    const QString b = console.project(QStringLiteral("b"));
    console.defaults->set(QStringLiteral("quib.lastProject"), a);
    ConsoleModel &model = console.build();
    TerminalSession *inA = console.store->visible().first();
    model.openAdjacentProject(1);
    ASSERT_EQ(model.workspace().currentProject(), b);
    TerminalSession *inB = console.store->visible().first();
    // Gives project b a second terminal, so that focusing inB at the end has to pick the right one
    // of two.
    console.store->create({});

    // agent 700 → node 699 → the shell of the terminal in a.
    console.processes.parents = {{700, 699}, {699, inA->port().processId()}, {inA->port().processId(), 1}};
    // The search climbs from 700 over 699 to the shell, finds the terminal in a and switches to
    // that project, since b is open at this point.
    EXPECT_TRUE(model.focusTerminal(700));
    EXPECT_EQ(model.workspace().currentProject(), a);
    EXPECT_EQ(console.store->active(), inA);
    EXPECT_EQ(console.windowRaised.size(), 1);

    // Unrelated processes, and a shell deeper than the ancestry looked at, find nothing.
    console.processes.parents = {{800, 1}};
    // The parent of 800 is process 1, so the climb ends without meeting a shell of any terminal.
    EXPECT_FALSE(model.focusTerminal(800));
    console.processes.parents.clear();
    qint64 pid = 900;
    console.processes.parents.insert(pid, inB->port().processId());
    // Builds a chain upwards from 900, whose parent is the shell. With a limit of 32, pid ends at
    // 932, so pid - 1 is 931: the path 931 to 900 has 32 entries and the shell is the 33rd.
    for (int level = 0; level < ConsoleModel::focusAncestryLimit; ++level, ++pid)
        console.processes.parents.insert(pid + 1, pid);
    // The shell is the 33rd of the first's ancestry and the 32nd of its parent's.
    EXPECT_FALSE(model.focusTerminal(pid - 1));
    // From 930 the path to 900 has 31 entries, so the shell is the 32nd and just within the limit.
    EXPECT_TRUE(model.focusTerminal(pid - 2));
    EXPECT_EQ(model.workspace().currentProject(), b);
    EXPECT_EQ(console.store->active(), inB);

    // A shell that has ended is no longer the terminal of its children.
    FakeStore::port(inB).running = false;
    // The parent table is unchanged and the same process was found a moment ago; only the ended
    // shell makes the difference.
    EXPECT_FALSE(model.focusTerminal(pid - 2));
    // One for each of the two successful calls; the failed ones leave the window alone.
    EXPECT_EQ(console.windowRaised.size(), 2);
}

TEST(ConsoleModelAgents, ClosingATerminalAsksOnlyWhileItsAgentRuns)
{
    Console console;
    ConsoleModel &model = console.build();
    TerminalSession *claimed = console.store->sessions().first();
    // Typing alone does not mark the agent as running, so this terminal closes without a question.
    type(claimed, QStringLiteral("claude\r"));
    model.closeTerminal(claimed);
    EXPECT_TRUE(console.questions.asked.isEmpty());
    EXPECT_EQ(console.store->closed, QStringList{claimed->id()});

    TerminalSession *running = console.store->create({.name = QStringLiteral("Build")});
    running->setCustomName(QStringLiteral("Build"));
    running->setAiTool(QStringLiteral("codex"));
    running->setAiToolRunning(true);
    model.closeTerminal(running);
    ASSERT_EQ(console.questions.asked.size(), 1);
    EXPECT_EQ(console.questions.asked.first(),
              Alerts::confirmQuestion(QStringLiteral("Close \"Build\"?"),
                                      QStringLiteral("An agent is still running in it and will be stopped."),
                                      QStringLiteral("Close")));
    // No answer was queued, which counts as dismissing the question, so just the first terminal is
    // closed.
    EXPECT_EQ(console.store->closed.size(), 1);
    // Queued before the call because the question is answered while closeTerminal() runs; 0 picks
    // the confirming button.
    console.questions.answers << 0;
    model.closeTerminal(running);
    EXPECT_EQ(console.store->closed.size(), 2);
}

TEST(ConsoleModelAgents, QuittingWithAgentsRunningAsksOnceNamingThemAll)
{
    Console console;
    ConsoleModel &model = console.build();
    TerminalSession *idle = console.store->sessions().first();
    idle->setAiTool(QStringLiteral("claude")); // claimed, but the agent has ended
    EXPECT_TRUE(model.runningAgents().isEmpty());
    EXPECT_TRUE(model.confirmQuitWithAgents());
    EXPECT_TRUE(console.questions.asked.isEmpty()) << "nothing runs: nothing to ask";

    // Opens a terminal whose agent already counts as running, with no process or detection pass
    // involved.
    const auto runAgent = [&](const QString &name, const QString &tool) {
        TerminalSession *session = console.store->create({.name = name});
        session->setCustomName(name);
        session->setAiTool(tool);
        session->setAiToolRunning(true);
    };
    runAgent(QStringLiteral("api"), QStringLiteral("codex"));
    // Made of the tool's display title and the terminal's name: codex named api gives Codex CLI in
    // "api".
    EXPECT_EQ(model.runningAgents(), QStringList{QStringLiteral("Codex CLI in \"api\"")});
    EXPECT_FALSE(model.confirmQuitWithAgents()) << "dismissed";
    ASSERT_EQ(console.questions.asked.size(), 1);
    EXPECT_EQ(console.questions.asked.last(),
              Alerts::confirmQuestion(QStringLiteral("Quit Quibcrest while agents are running?"),
                                      QStringLiteral("Codex CLI in \"api\" is still running and will be stopped."),
                                      QStringLiteral("Quit")));

    runAgent(QStringLiteral("web"), QStringLiteral("claude"));
    console.questions.answers << 0;
    EXPECT_TRUE(model.confirmQuitWithAgents());
    // Two agents are running, but this second call adds one question, not two.
    ASSERT_EQ(console.questions.asked.size(), 2);
    // One agent gets a sentence of its own, several are listed after a colon in the order of their
    // terminals.
    EXPECT_EQ(console.questions.asked.last().detail,
              QStringLiteral("These agents are still running and will be stopped: Codex CLI in \"api\", Claude Code in \"web\"."));
    EXPECT_TRUE(console.store->closed.isEmpty()) << "asking closes nothing";
}

TEST(ConsoleModelAgents, ClosingATerminalAsksWhileAProgramRunsInFrontOfItsShellOrAJobBehindIt)
{
    // A job in the background or stopped (a server started with &, an editor suspended with
    // Ctrl+Z) ends with the shell's hang-up just as a program in front of it does.
    for (const bool inFront : {true, false}) {
        // Adds the current case to a failure message, as both rounds run the same lines.
        SCOPED_TRACE(inFront ? "a program in front" : "a job behind the shell");
        Console console;
        ConsoleModel &model = console.build();
        TerminalSession *editing = console.store->sessions().first();
        FakePort &port = FakeStore::port(editing);
        (inFront ? port.foregroundJob : port.jobs) = true;
        // No agent is set here: a program or a job reported by the port is enough to ask, with a
        // text that names no agent.
        model.closeTerminal(editing);
        ASSERT_EQ(console.questions.asked.size(), 1);
        EXPECT_EQ(console.questions.asked.first(),
                  Alerts::confirmQuestion(QStringLiteral("Close \"Terminal 1\"?"),
                                          QStringLiteral("A program is still running in it and will be stopped."),
                                          QStringLiteral("Close")));
        EXPECT_TRUE(console.store->closed.isEmpty()) << "not closed without a yes";
        // Clears both flags whichever was set, so the same terminal now looks idle and the second
        // attempt needs no answer.
        port.foregroundJob = port.jobs = false;
        model.closeTerminal(editing);
        EXPECT_EQ(console.questions.asked.size(), 1) << "back at its prompt, the shell closes without a word";
        EXPECT_EQ(console.store->closed, QStringList{editing->id()});
    }
}

TEST(ConsoleModelAgents, StartingAnAgentOpensItsTerminalOnceAtATime)
{
    Console console;
    ConsoleModel &model = console.build();
    ASSERT_TRUE(model.tools().select(QStringLiteral("codex")));

    TerminalSession *nested = nullptr;
    bool asked = false;
    // The hook runs inside the store's create(), so the inner startAgent() comes while the outer
    // one is still at work.
    console.store->whileCreating = [&] {
        // exchange returns the old value, so only the first creation goes on. Without this, an
        // inner start that did get through would call the hook again and again.
        if (std::exchange(asked, true))
            return;
        EXPECT_TRUE(model.startingAgent());
        nested = model.startAgent();
    };
    TerminalSession *started = model.startAgent();
    // The inner call gets null while the outer one still finishes with its terminal.
    EXPECT_EQ(nested, nullptr);
    ASSERT_NE(started, nullptr);
    EXPECT_FALSE(model.startingAgent());
    EXPECT_EQ(console.store->requests.last().aiTool, QStringLiteral("codex"));
    EXPECT_EQ(console.store->requests.last().command, QStringLiteral("codex"));
    EXPECT_EQ(started->aiTool(), QStringLiteral("codex"));

    EXPECT_NE(model.startAgent(), nullptr);
    // One terminal from build() and two started here; the inner attempt added none.
    EXPECT_EQ(console.store->sessions().size(), 3);

    console.store->refusal = QStringLiteral("Maximum terminal limit (10) reached for this project");
    EXPECT_EQ(model.startAgent(), nullptr);
    // The flag is cleared on a refusal too, otherwise no agent could be started afterwards.
    EXPECT_FALSE(model.startingAgent());
    EXPECT_EQ(console.toastText(), QStringLiteral("Maximum terminal limit (10) reached for this project"));
}

TEST(ConsoleModelAgents, TheDetectorSeesTheShellsOfRunningTerminalsOnly)
{
    Console console;
    ConsoleModel &model = console.build();
    TerminalSession *first = console.store->sessions().first();
    TerminalSession *second = console.store->create({});
    FakeStore::port(second).running = false;
    // The map leads from session id to the shell's process id; the second terminal is left out
    // because its port no longer runs.
    EXPECT_EQ(model.shells(), (QHash<QString, qint64>{{first->id(), first->port().processId()}}));

    // A closed session's unfinished typed line goes with it.
    type(first, QStringLiteral("echo half"));
    // The text has no \r, so it is still waiting as an unfinished line.
    ASSERT_TRUE(model.typed().buffers().contains(first->id()));
    // Closed through the store and not through the model, so the model has to drop the buffer when
    // the store closes a session.
    console.store->close(first);
    EXPECT_FALSE(model.typed().buffers().contains(first->id()));
}

} // namespace ConsoleModelAgentsTests
