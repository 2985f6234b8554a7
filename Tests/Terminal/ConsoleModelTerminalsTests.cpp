#include "TerminalTesting.h"
#include "../Console/ConsoleDataFolder.h"

#include "Console/State/AIToolDetector.h"
#include "Console/State/AITools.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Root/ConsoleModel.h"
#include "Console/State/SavedPrompts.h"
#include "Console/State/Workspace.h"
#include "Platform/UserDefaults.h"
#include "TestSupport/Testing.h"
#include "Terminal/Views/TerminalStore.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace std::chrono_literals;

namespace ConsoleModelTerminalsTests {

// The console model over the real store: login shells on PTYs, the real detector reading /proc.
TEST(ConsoleModelWithTerminals, AnAgentStartedInARealShellIsClaimedDetectedTypedIntoAndFocused)
{
    ConsoleDataFolder data;
    QTemporaryDir folder;
    TerminalTesting::ScopedVariable shell("SHELL", QByteArray("/bin/sh"));
    // A stand-in for the agent: its process is named "claude" and it echoes each line it reads.
    const QString agent = folder.filePath("claude");
    {
        QFile script(agent);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"agent pid $$\"\nwhile read line; do echo \"agent got: $line\"; done\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Async::ManualClock clock;
    UserDefaults defaults(folder.filePath("defaults.json"));
    auto store = std::make_unique<TerminalStore>(defaults, clock);
    TerminalStore &terminals = *store;

    ConsoleModel::Setup setup;
    setup.terminals = std::move(store);
    setup.workspace =
        std::make_unique<Workspace>(Workspace::read(folder.filePath("workspaces.json"), clock.now()), clock);
    setup.tools = std::make_unique<AITools>(data.path());
    setup.prompts = std::make_unique<SavedPrompts>(std::nullopt, clock);
    setup.detector = std::make_unique<AIToolDetector>(clock);
    setup.defaults = &defaults;
    setup.clock = &clock;
    setup.pruneDrops = [] {};
    ConsoleTheme theme;
    ConsoleModel model(theme, std::move(setup));
    ASSERT_TRUE(model.tools().select(QStringLiteral("claude")));

    ASSERT_EQ(terminals.sessions().size(), 1);
    TerminalSession *session = terminals.sessions().first();
    QByteArray output;
    const auto scan = terminals.onOutput;
    terminals.onOutput = [&](TerminalSession *from, const QByteArray &bytes) {
        output += bytes;
        scan(from, bytes);
    };
    ASSERT_TRUE(Testing::pumpUntil([&] { return !output.isEmpty(); })) << "the login shell's prompt";

    // Typed by hand: claimed at once, through the view's input path.
    session->port().sendText(agent + u'\r');
    EXPECT_EQ(session->aiTool(), QStringLiteral("claude"));
    EXPECT_FALSE(session->aiToolRunning());
    ASSERT_TRUE(Testing::pumpUntil([&] { return output.contains("agent pid "); }));

    for (int pass = 0; pass < 20 && !session->aiToolRunning(); ++pass) {
        clock.advance(AIToolDetector::interval);
        Testing::pumpUntil([&] { return session->aiToolRunning(); }, 2s);
    }
    ASSERT_TRUE(session->aiToolRunning());
    EXPECT_EQ(session->aiToolSetAt, std::nullopt);

    model.runToolCommand(QStringLiteral("/init"));
    EXPECT_TRUE(Testing::pumpUntil([&] { return output.contains("agent got: /init"); }));

    const QRegularExpressionMatch pid = QRegularExpression(QStringLiteral("agent pid (\\d+)")).match(QString::fromUtf8(output));
    ASSERT_TRUE(pid.hasMatch());
    int raised = 0;
    model.bringForward = [&] { ++raised; };
    EXPECT_TRUE(model.focusTerminal(pid.captured(1).toLongLong()));
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(model.focusTerminal(::getpid()));

    model.workspace().waitForSaves();
}

} // namespace ConsoleModelTerminalsTests
