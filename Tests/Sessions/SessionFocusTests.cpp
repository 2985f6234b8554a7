#include "Sessions/SessionFocus.h"

#include "SessionsTesting.h"
#include "TestSupport/Testing.h"

#include <gtest/gtest.h>

#include <atomic>

namespace SessionFocusTests {

using SessionFocus::Window;

TEST(SessionFocus, TheNearestAncestorWithAWindowIsChosen)
{
    const QList<Window> windows = {{100, 30}, {200, 20}, {300, 20}};
    EXPECT_EQ(SessionFocus::windowFor({40, 30, 20, 1}, windows), 100u);
    EXPECT_EQ(SessionFocus::windowFor({40, 20, 1}, windows), 200u);
    EXPECT_FALSE(SessionFocus::windowFor({40, 1}, windows));
    EXPECT_FALSE(SessionFocus::windowFor({}, windows));
}

TEST(SessionFocus, ActivatesTheTerminalOrHandsConsoleSessionsToTheConsole)
{
    SessionsTesting::FakeProcesses processes;
    processes.add(50, std::nullopt, 40); // the agent, under a shell
    processes.add(40, std::nullopt, 30); // the shell, under the terminal
    processes.add(30, std::nullopt, 1);  // the terminal, which has the window
    processes.add(70, std::nullopt, 9);  // a console agent, under this application (9)
    processes.add(9, std::nullopt, 1);

    std::atomic<quint32> activated = 0;
    QList<qint64> console;
    SessionFocus::Hooks hooks;
    hooks.windows = [] { return QList<Window>{{777, 30}, {888, 9}}; };
    hooks.activate = [&activated](quint32 window) { activated = window; return true; };

    EXPECT_TRUE(Testing::runSync(SessionFocus::focus(50, hooks, processes, 9)));
    EXPECT_EQ(activated, 777u);
    EXPECT_FALSE(Testing::runSync(SessionFocus::focus(99, hooks, processes, 9))); // gone: nothing happens

    // Without the console, its own window comes forward; with it, the console decides.
    EXPECT_TRUE(Testing::runSync(SessionFocus::focus(70, hooks, processes, 9)));
    EXPECT_EQ(activated, 888u);
    hooks.console = [&console](qint64 pid) { console.append(pid); return true; };
    activated = 0;
    EXPECT_TRUE(Testing::runSync(SessionFocus::focus(70, hooks, processes, 9)));
    EXPECT_EQ(console, QList<qint64>{70});
    EXPECT_EQ(activated, 0u);

    // No window system at all: nothing found, nothing fails.
    EXPECT_FALSE(Testing::runSync(SessionFocus::focus(50, SessionFocus::Hooks{}, processes, 9)));
}

} // namespace SessionFocusTests
