// The program's own start-up, run against fakes of the outside world: what a normal start gives
// the tray, the notch and the settings window, the demo start, reopening, and how a start
// settles with a copy that already runs.

#include "App/Views/TrayController.h"
#include "Console/Views/ConsoleRootView.h"
#include "InstanceTesting.h"
#include "LaunchTesting.h"
#include "Model/Fixtures.h"
#include "Platform/InstanceChannel.h"
#include "Providers/WebSession/WebEngineModule.h"
#include "Settings/Views/AccountRow.h"
#include "Settings/Views/AccountsPane.h"
#include "Settings/Views/SettingsView.h"
#include "Settings/Views/SettingsWindowController.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "DesignSystem/Views/ChromeButton.h"

#include <QAction>
#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <thread>

namespace LaunchTests {

using namespace LaunchTesting;

namespace {

const QStringList signIns = {"Sign in DeepSeek…", "Sign in MiniMax…", "Sign in QianwenAI…"};
const QString noEngine = "could not load its browser engine";

// A later start of the program asks the running one, from a thread of its own as from its own
// process, while this thread's event loop runs the running one's side.
bool askAsALaterStart(InstanceChannel::Request request)
{
    std::atomic<int> answer{-1};
    std::thread start([&] { answer = InstanceChannel::ask(request) ? 1 : 0; });
    Testing::pumpUntil([&] { return answer >= 0; });
    start.join();
    return answer == 1;
}

class Launch : public Launching
{
protected:
    void SetUp() override
    {
        Launching::SetUp();
        // The browser engine is not beside this program: a web sign-in cannot open here.
        WebEngineModule::useFile(folder.filePath("missing/quibcrest-webengine.so"));
    }

    TrayController &tray() { return assemblies().tray->trayItem(); }
    QWidget *console() { return assemblies().console->window().window(); }
    QAction *trayItem(QMenu &menu, const QString &title)
    {
        for (QAction *action : menu.actions())
            if (action->text() == title)
                return action;
        ADD_FAILURE() << title.toStdString() << " not in " << titles(menu).join(" | ").toStdString();
        return nullptr;
    }
};

} // namespace

// The tray lists the web consoles' sign-ins before its last item, the quit, and its settings
// item opens the settings window, which names the console; the notch's menu offers the same
// sign-ins. A sign-in from the tray that cannot open says why.
TEST_F(Launch, TheTrayAndTheNotchLeadToTheSignInsAndTheSettings)
{
    {
        Preferences stored(defaults);
        stored.appPresence.set(AppPresence::tray);
    }
    launch();
    QMenu menu;
    tray().rebuild(&menu, clock.now());
    const QStringList shown = titles(menu);
    ASSERT_GE(shown.size(), 5);
    EXPECT_EQ(shown.mid(shown.size() - 5), QStringList(signIns) << "---" << "Quit Quibcrest") << shown.join(" | ").toStdString();

    QAction *settings = trayItem(menu, "Settings…");
    ASSERT_TRUE(settings);
    settings->trigger();
    SettingsWindow *window = assemblies().settings->controller().window();
    ASSERT_TRUE(window && window->isVisible()) << "the tray's settings item did nothing";
    EXPECT_EQ(window->windowTitle(), "Quibdeck Settings");

    QAction *deepSeek = trayItem(menu, signIns[0]);
    ASSERT_TRUE(deepSeek);
    deepSeek->trigger();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].message.contains(noEngine)) << told[0].message.toStdString();
    EXPECT_EQ(signInWindowsMade, 0);

    ASSERT_EQ(windows().size(), 1);
    QStringList notchTitles;
    for (const NotchMenuItem &item : windows().first()->contextMenu())
        notchTitles << item.title;
    EXPECT_TRUE(notchTitles.join('|').contains(signIns.join('|'))) << notchTitles.join(" | ").toStdString();
}

// The settings window's sign-in of a web console that cannot open says why in its row.
TEST_F(Launch, ASignInFromTheSettingsWindowSaysWhyItCannotOpen)
{
    {
        Preferences stored(defaults);
        stored.connectedProviders.set({QStringLiteral("codex"), QStringLiteral("deepseek")});
    }
    launch();
    assemblies().settings->show();
    SettingsWindowController &controller = assemblies().settings->controller();
    ASSERT_TRUE(controller.view());
    auto *accounts = qobject_cast<AccountsPane *>(controller.view()->pane());
    ASSERT_TRUE(accounts);
    ASSERT_TRUE(Testing::pumpUntil([&] { return accounts->row("deepseek") != nullptr; }));
    if (!WebEngineModule::hasFailed()) {
        AccountRow *row = accounts->row("deepseek");
        ASSERT_TRUE(row->signInButton()->isVisibleTo(row));
        QTest::mouseClick(row->signInButton(), Qt::LeftButton);
    }
    EXPECT_TRUE(Testing::pumpUntil([&] {
        AccountRow *row = accounts->row("deepseek");
        return row && row->signInExplanation()->text().contains(noEngine) && !row->signInButton()->isVisibleTo(row);
    }));
    EXPECT_TRUE(told.isEmpty()) << "said in the window that asked";
    EXPECT_EQ(signInWindowsMade, 0);
}

// QUIBCREST_DEMO set to exactly "1" shows fixed readings in the notch, with the agents' monitors
// and no store, tray, settings window or console; any other value starts normally.
TEST_F(Launch, TheDemoStartShowsFixedReadingsAndBuildsNothingElse)
{
    const auto restore = qScopeGuard([] { qunsetenv("QUIBCREST_DEMO"); });
    qputenv("QUIBCREST_DEMO", "1");
    agent->sessions.set({});
    launch();
    Assemblies &a = assemblies();
    EXPECT_TRUE(a.notch && a.announcements && a.agents);
    EXPECT_FALSE(a.providers || a.store || a.localEngines || a.settings || a.tray || a.console);
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->model().snapshots().size(), Fixtures::snapshots(clock.now(), Calendar::current()).size());
    EXPECT_TRUE(agent->running) << "the agents are watched as in a normal start";
    EXPECT_EQ(quit.stepNames(), QStringList({"login renewer", "activity monitors", "notch windows"}));
    QStringList notchTitles;
    for (const NotchMenuItem &item : windows()[0]->contextMenu())
        notchTitles << item.title;
    EXPECT_FALSE(notchTitles.contains("Settings…") || notchTitles.contains("Open Quib Deck")) << notchTitles.join(" | ").toStdString();
    // Opening it again has nothing to bring forward.
    EXPECT_TRUE(askAsALaterStart(InstanceChannel::Request::reopen));
    Testing::drain();

    for (const char *value : {"1 ", "yes", "01"}) {
        TearDown();
        told.clear();
        qputenv("QUIBCREST_DEMO", value);
        launch();
        EXPECT_TRUE(assemblies().console && assemblies().store) << value;
    }
}

// Opening the program again while it runs brings the console forward; a start at login asks
// nothing of it.
TEST_F(Launch, OpeningItAgainBringsTheConsoleForward)
{
    launch();
    ASSERT_TRUE(console()->isVisible()) << "a start by the user shows the console";
    console()->close();
    ASSERT_FALSE(console()->isVisible());
    EXPECT_TRUE(askAsALaterStart(InstanceChannel::Request::autostart));
    Testing::drain();
    EXPECT_FALSE(console()->isVisible());
    EXPECT_TRUE(askAsALaterStart(InstanceChannel::Request::reopen));
    EXPECT_TRUE(Testing::pumpUntil([&] { return console()->isVisible(); }));
}

// A second start while one runs is handed to it and leaves without building anything: a start by
// the user brings the running one's console forward, one at login does not.
TEST_F(Launch, ALaterStartIsHandedToTheRunningOne)
{
    launch();
    AppDelegate &running = *delegate;
    for (const auto startedBy : {AppDelegate::StartedBy::login, AppDelegate::StartedBy::user}) {
        const bool byUser = startedBy == AppDelegate::StartedBy::user;
        console()->close();
        exitCodes.clear();
        AppDelegate later(quit, startedBy, outside());
        later.startUp();
        ASSERT_TRUE(Testing::pumpUntil([&] { return !exitCodes.isEmpty(); }, 30s)) << byUser;
        EXPECT_EQ(exitCodes, QList<int>{0});
        EXPECT_FALSE(later.assemblies().notch) << "nothing is shown by a start that leaves";
        EXPECT_FALSE(later.preferences());
        // The running one answered before the later start heard it; its reopening is queued then.
        Testing::drain();
        EXPECT_EQ(console()->isVisible(), byUser);
        EXPECT_TRUE(running.hasLaunched());
    }
    EXPECT_TRUE(told.isEmpty());
}

// A copy of this session that holds terminals and does not answer is left running: a start by the
// user says so and ends, one at login just ends.
TEST_F(Launch, AStartLeavesABusyCopyAloneAndEnds)
{
    InstanceTesting::SleepCopies shells;
    InstanceTesting::CopyWithTerminal busy(shells);
    ASSERT_TRUE(busy.ready());
    InstanceTesting::waitForTickAfter(ProcessTable::read(busy.pid())->startTicks);
    const SingleInstance::Self later = InstanceTesting::selfStartingAt(ProcessTable::ticksSinceBoot());
    self = [later] { return later; };
    processes = InstanceTesting::onlyThese({busy.pid()});
    for (const auto startedBy : {AppDelegate::StartedBy::login, AppDelegate::StartedBy::user}) {
        told.clear();
        exitCodes.clear();
        AppDelegate start(quit, startedBy, outside());
        start.startUp();
        ASSERT_TRUE(Testing::pumpUntil([&] { return !exitCodes.isEmpty(); }, 30s));
        EXPECT_EQ(exitCodes, QList<int>{0});
        EXPECT_EQ(told, startedBy == AppDelegate::StartedBy::user ? QList<Alerts::Question>{SingleInstance::busyNotice()}
                                                                   : QList<Alerts::Question>{});
        EXPECT_FALSE(start.assemblies().notch);
        EXPECT_TRUE(busy.isRunning());
    }
}

} // namespace LaunchTests
