#include "TerminalTesting.h"
#include "../Console/ConsoleDataFolder.h"

#include "Console/State/AIToolDetector.h"
#include "Console/State/AITools.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Root/ConsoleQuestions.h"
#include "Console/Root/ConsoleModel.h"
#include "Console/State/SavedPrompts.h"
#include "Console/State/Workspace.h"
#include "Platform/UserDefaults.h"
#include "TestSupport/Testing.h"
#include "Terminal/TerminalCommandEnds.h"
#include "Terminal/Views/ConsoleTerminalView.h"
#include "Terminal/Views/TerminalStore.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <signal.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace ConsoleModelTerminalsTests {

// Folders chosen from a queue; every question answered with its first button.
class Answers final : public ConsoleQuestions
{
public:
    qsizetype ask(const Alerts::Question &question) override
    {
        asked << question.message;
        return 0;
    }
    std::optional<QString> chooseFolder(const Folder &) override
    {
        return folders.isEmpty() ? std::nullopt : std::optional(folders.takeFirst());
    }
    std::optional<QString> askText(const Text &) override { return std::nullopt; }

    QStringList folders;
    QStringList asked;
};

// Counts what the console tells git.
class CountingGit final : public ConsoleGit
{
public:
    void setProject(const std::optional<QString> &) override {}
    void setVisible(bool) override {}
    void markChangesStale() override { ++marks; }
    int marks = 0;
};

// The console model over the real store: login shells (sh) on PTYs, the real detector reading
// /proc, in a home folder of the test's own. A stand-in for the agent is on the search path: its
// process is named "claude", it tells its pid and echoes each line it reads.
struct Console
{
    ConsoleDataFolder data;
    QTemporaryDir folder;
    TerminalTesting::ScopedVariable shell{"SHELL", QByteArray("/bin/sh")};
    // A login shell takes its search path from the profiles: the home folder's puts bin first.
    TerminalTesting::ScopedVariable home{"HOME", QFile::encodeName(folder.path())};
    Async::ManualClock clock;
    UserDefaults defaults{folder.filePath("defaults.json")};
    ConsoleTheme theme;
    TerminalStore *terminals = nullptr;
    CountingGit *git = nullptr;
    std::unique_ptr<ConsoleModel> model;
    Answers answers;
    QHash<QString, QByteArray> output; // by session id

    Console()
    {
        QDir(folder.path()).mkpath("bin");
        QFile profile(folder.filePath(".profile"));
        if (profile.open(QIODevice::WriteOnly))
            profile.write("PATH=\"$HOME/bin:$PATH\"\n");
        QFile script(agent());
        if (script.open(QIODevice::WriteOnly)) {
            script.write("#!/bin/sh\necho \"agent pid $$\"\nwhile read line; do echo \"agent got: $line\"; done\n");
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        auto store = std::make_unique<TerminalStore>(defaults, clock);
        terminals = store.get();
        ConsoleModel::Setup setup;
        setup.terminals = std::move(store);
        setup.workspace =
            std::make_unique<Workspace>(Workspace::read(folder.filePath("workspaces.json"), clock.now()), clock);
        setup.tools = std::make_unique<AITools>(data.path());
        setup.prompts = std::make_unique<SavedPrompts>(std::nullopt, clock);
        setup.detector = std::make_unique<AIToolDetector>(clock);
        auto counting = std::make_unique<CountingGit>();
        git = counting.get();
        setup.git = std::move(counting);
        setup.defaults = &defaults;
        setup.clock = &clock;
        setup.pruneDrops = [] {};
        model = std::make_unique<ConsoleModel>(theme, std::move(setup));
        model->setQuestions(&answers);
        const auto scan = terminals->onOutput;
        terminals->onOutput = [this, scan](TerminalSession *from, const QByteArray &bytes) {
            output[from->id()] += bytes;
            scan(from, bytes);
        };
    }
    ~Console() { model->workspace().waitForSaves(); }

    QString agent() const { return folder.filePath("bin/claude"); }
    QString project(const QString &name)
    {
        QDir(folder.path()).mkpath(name);
        return folder.filePath(name);
    }
    void addProject(const QString &name)
    {
        answers.folders << project(name);
        model->addProjectFolder();
    }
    std::optional<QString> current() const { return model->workspace().currentProject(); }
    bool shows(TerminalSession *session) const { return session && terminals->visible().contains(session); }
    bool prompted(TerminalSession *session)
    {
        return Testing::pumpUntil([&] { return !session || !output.value(session->id()).isEmpty(); }) && session;
    }
    // The shell runs a program in front of it; its process group's leader.
    qint64 foregroundProgram(TerminalSession *session)
    {
        if (!Testing::pumpUntil([&] { return session && session->port().runsForegroundJob(); }))
            return 0;
        return session->view()->process().foregroundGroup();
    }
    qint64 agentPid(TerminalSession *session)
    {
        const QRegularExpression said(QStringLiteral("agent pid (\\d+)"));
        QRegularExpressionMatch match;
        Testing::pumpUntil([&] {
            match = said.match(QString::fromUtf8(output.value(session ? session->id() : QString())));
            return match.hasMatch();
        });
        return match.hasMatch() ? match.captured(1).toLongLong() : 0;
    }
};

bool alive(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

TEST(ConsoleModelWithTerminals, AnAgentStartedInARealShellIsClaimedDetectedTypedIntoAndFocused)
{
    Console console;
    ConsoleModel &model = *console.model;
    TerminalStore &terminals = *console.terminals;
    ASSERT_TRUE(model.tools().select(QStringLiteral("claude")));

    ASSERT_EQ(terminals.sessions().size(), 1);
    TerminalSession *session = terminals.sessions().first();
    ASSERT_TRUE(console.prompted(session)) << "the login shell's prompt";

    // Typed by hand: claimed at once, through the view's input path.
    session->port().sendText(console.agent() + u'\r');
    EXPECT_EQ(session->aiTool(), QStringLiteral("claude"));
    EXPECT_FALSE(session->aiToolRunning());
    const qint64 pid = console.agentPid(session);
    ASSERT_GT(pid, 0);

    for (int pass = 0; pass < 20 && !session->aiToolRunning(); ++pass) {
        console.clock.advance(AIToolDetector::interval);
        Testing::pumpUntil([&] { return session->aiToolRunning(); }, 2s);
    }
    ASSERT_TRUE(session->aiToolRunning());
    EXPECT_EQ(session->aiToolSetAt, std::nullopt);

    model.runToolCommand(QStringLiteral("/init"));
    EXPECT_TRUE(Testing::pumpUntil([&] { return console.output.value(session->id()).contains("agent got: /init"); }));

    int raised = 0;
    model.bringForward = [&] { ++raised; };
    EXPECT_TRUE(model.focusTerminal(pid));
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(model.focusTerminal(::getpid()));
}

TEST(ConsoleModelWithTerminals, ACommandThatEndedInARealShellHasGitReadTheChangesAgain)
{
    Console console;
    TerminalSession *session = console.terminals->sessions().first();
    ASSERT_TRUE(console.prompted(session));
    console.clock.advance(TerminalCommandEnds::quietSpell * 4);
    EXPECT_EQ(console.git->marks, 0) << "a prompt is no command";

    const QString made = console.folder.filePath(QStringLiteral("made.txt"));
    session->port().sendText(QStringLiteral("sleep 1; touch '") + made + QStringLiteral("'\r"));
    ASSERT_GT(console.foregroundProgram(session), 0);
    console.clock.advance(TerminalCommandEnds::quietSpell * 4);
    EXPECT_EQ(console.git->marks, 0) << "sleep has the terminal";
    // Once the shell has it back and has written its prompt.
    ASSERT_TRUE(Testing::pumpUntil(
        [&] {
            console.clock.advance(TerminalCommandEnds::quietSpell);
            return console.git->marks > 0;
        },
        60s));
    EXPECT_TRUE(QFile::exists(made)) << "the command had ended";
    EXPECT_FALSE(session->port().runsForegroundJob());
    console.clock.advance(TerminalCommandEnds::quietSpell * 4);
    EXPECT_EQ(console.git->marks, 1);
}

// A program the user runs in the terminal opened without a project (an editor with unsaved
// text, here cat) is never hung up by a switch: once a project opens, the terminal is that
// project's, reached again by every way back to it; only an idle shell goes.
TEST(ConsoleModelWithTerminals, AProgramRunWithoutAProjectOutlivesEverySwitchAndStaysReachable)
{
    Console console;
    ConsoleModel &model = *console.model;
    TerminalStore &terminals = *console.terminals;
    ASSERT_EQ(terminals.sessions().size(), 1);
    const QPointer<TerminalSession> editing = terminals.sessions().first();
    const QPointer<TerminalSession> idle = terminals.create({.shell = QStringLiteral("/bin/sh")});
    ASSERT_TRUE(console.prompted(editing));
    ASSERT_TRUE(console.prompted(idle));
    terminals.activate(editing);
    editing->port().sendText(QStringLiteral("cat\r"));
    const qint64 program = console.foregroundProgram(editing);
    ASSERT_GT(program, 0);
    editing->port().sendText(QStringLiteral("unsaved words\r"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return console.output.value(editing->id()).count("unsaved words") == 2; }))
        << "typed and echoed by cat";

    // Adding a project: the program's terminal comes along, in front; the idle shell goes.
    console.addProject(QStringLiteral("a"));
    const QString a = console.project(QStringLiteral("a"));
    ASSERT_EQ(console.current(), a);
    ASSERT_TRUE(editing);
    EXPECT_EQ(editing->project(), a);
    EXPECT_EQ(terminals.visible(), QList<TerminalSession *>{editing.data()});
    EXPECT_EQ(terminals.active(), editing.data());
    EXPECT_TRUE(Testing::pumpUntil([&] { return idle.isNull(); })) << "an idle shell may go";
    EXPECT_TRUE(console.answers.asked.isEmpty());

    // Another project, then back and forth: it waits unseen and shows again in its project.
    console.addProject(QStringLiteral("b"));
    EXPECT_FALSE(console.shows(editing));
    EXPECT_EQ(terminals.visible().size(), 1) << "b opened its own shell";
    model.openAdjacentProject(1);
    EXPECT_EQ(console.current(), a);
    EXPECT_TRUE(console.shows(editing));
    model.openAdjacentProject(-1);
    EXPECT_FALSE(console.shows(editing));

    // Focusing the program from another project brings its terminal forward.
    EXPECT_TRUE(model.focusTerminal(program));
    EXPECT_EQ(console.current(), a);
    EXPECT_EQ(terminals.active(), editing.data());

    // Back to no project (the current one removed), a program started there joins the project
    // opened next, beside the first one.
    model.openAdjacentProject(1);
    const QString b = console.project(QStringLiteral("b"));
    ASSERT_EQ(console.current(), b);
    const QList<WorkspaceProject> projects = model.workspace().projects();
    const auto removed = std::find_if(projects.begin(), projects.end(),
                                      [&](const WorkspaceProject &project) { return project.path == b; });
    ASSERT_NE(removed, projects.end());
    model.removeProject(*removed);
    ASSERT_EQ(console.current(), std::nullopt);
    ASSERT_EQ(terminals.visible().size(), 1);
    const QPointer<TerminalSession> waiting = terminals.visible().first();
    ASSERT_TRUE(console.prompted(waiting));
    waiting->port().sendText(QStringLiteral("sleep 100\r"));
    const qint64 sleeper = console.foregroundProgram(waiting);
    ASSERT_GT(sleeper, 0);
    model.openAdjacentProject(1);
    ASSERT_EQ(console.current(), a);
    EXPECT_EQ(terminals.visible(), (QList<TerminalSession *>{editing.data(), waiting.data()}));
    EXPECT_EQ(terminals.active(), waiting.data());

    EXPECT_TRUE(alive(program));
    EXPECT_TRUE(alive(sleeper));
    EXPECT_EQ(console.foregroundProgram(editing), program);
    EXPECT_EQ(console.foregroundProgram(waiting), sleeper);
    EXPECT_FALSE(console.output.value(editing->id()).contains("Hangup"));
}

// A job the user left behind the shell, running in the background or stopped, is a program the
// shell's hangup would end: its terminal joins the project like one with a program in front.
TEST(ConsoleModelWithTerminals, AJobBehindAShellWithoutAProjectOutlivesTheSwitch)
{
    Console console;
    TerminalStore &terminals = *console.terminals;
    ASSERT_EQ(terminals.sessions().size(), 1);
    const QPointer<TerminalSession> background = terminals.sessions().first();
    const QPointer<TerminalSession> stopped = terminals.create({.shell = QStringLiteral("/bin/sh")});
    const QPointer<TerminalSession> idle = terminals.create({.shell = QStringLiteral("/bin/sh")});
    ASSERT_TRUE(console.prompted(background));
    ASSERT_TRUE(console.prompted(stopped));
    ASSERT_TRUE(console.prompted(idle));
    background->port().sendText(QStringLiteral("sleep 100 & echo \"job $!\"\r"));
    stopped->port().sendText(QStringLiteral("sleep 100\r"));
    const qint64 front = console.foregroundProgram(stopped);
    ASSERT_GT(front, 0);
    stopped->port().sendText(QStringLiteral("\x1a"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return stopped && !stopped->port().runsForegroundJob(); }))
        << "the shell has the terminal again";
    const QRegularExpression said(QStringLiteral("job (\\d+)"));
    QRegularExpressionMatch job;
    ASSERT_TRUE(Testing::pumpUntil([&] {
        job = said.match(QString::fromUtf8(console.output.value(background->id())));
        return job.hasMatch();
    }));
    const qint64 sleeper = job.captured(1).toLongLong();
    ASSERT_FALSE(background->port().runsForegroundJob());

    console.addProject(QStringLiteral("a"));
    const QString a = console.project(QStringLiteral("a"));
    ASSERT_EQ(console.current(), a);
    ASSERT_TRUE(background && stopped);
    EXPECT_EQ(terminals.visible(), (QList<TerminalSession *>{background.data(), stopped.data()}));
    EXPECT_TRUE(Testing::pumpUntil([&] { return idle.isNull(); })) << "an idle shell may go";
    EXPECT_TRUE(alive(sleeper));
    EXPECT_TRUE(alive(front));
    EXPECT_TRUE(background->view()->isProcessRunning());
    EXPECT_TRUE(stopped->view()->isProcessRunning());
    EXPECT_TRUE(console.answers.asked.isEmpty());
}

// The agent started from the console with no project open (by its menu command or key) lives
// through every switch in the same way, already while its command waits to be typed.
TEST(ConsoleModelWithTerminals, AnAgentStartedWithoutAProjectOutlivesEverySwitchAndStaysReachable)
{
    Console console;
    ConsoleModel &model = *console.model;
    TerminalStore &terminals = *console.terminals;
    ASSERT_TRUE(model.tools().select(QStringLiteral("claude")));
    const QPointer<TerminalSession> shell = terminals.sessions().first();
    const QPointer<TerminalSession> agent = model.startAgent();
    ASSERT_TRUE(agent);
    ASSERT_TRUE(console.prompted(agent));
    ASSERT_TRUE(agent->view()->hasPendingCommand());

    console.addProject(QStringLiteral("a"));
    const QString a = console.project(QStringLiteral("a"));
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->project(), a);
    EXPECT_EQ(terminals.visible(), QList<TerminalSession *>{agent.data()});
    EXPECT_TRUE(Testing::pumpUntil([&] { return shell.isNull(); }));

    // Its command is typed once the shell has settled, and the agent runs.
    console.clock.advance(ConsoleTerminalView::startUpAllowance);
    const qint64 pid = console.agentPid(agent);
    ASSERT_GT(pid, 0) << console.output.value(agent->id()).toStdString();
    for (int pass = 0; pass < 20 && agent && !agent->aiToolRunning(); ++pass) {
        console.clock.advance(AIToolDetector::interval);
        Testing::pumpUntil([&] { return !agent || agent->aiToolRunning(); }, 2s);
    }
    ASSERT_TRUE(agent && agent->aiToolRunning());

    console.addProject(QStringLiteral("b"));
    EXPECT_FALSE(console.shows(agent));
    model.openAdjacentProject(1);
    EXPECT_TRUE(console.shows(agent));
    model.openAdjacentProject(1);
    EXPECT_FALSE(console.shows(agent));
    EXPECT_TRUE(model.focusTerminal(pid));
    EXPECT_EQ(console.current(), a);
    EXPECT_EQ(terminals.active(), agent.data());

    model.runToolCommand(QStringLiteral("/init"));
    EXPECT_TRUE(Testing::pumpUntil([&] { return console.output.value(agent->id()).contains("agent got: /init"); }));
    EXPECT_TRUE(alive(pid));
    EXPECT_TRUE(console.answers.asked.isEmpty()) << "no switch asked anything";
}

} // namespace ConsoleModelTerminalsTests
