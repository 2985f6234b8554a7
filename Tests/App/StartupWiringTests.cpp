// A normal start of the program, its own start-up run against fakes of the outside world, and
// the wiring between its parts that matters: what keeps the store refreshing, what reaches the
// notch and the tray, where every menu leads, and the order in which quitting stops everything.

#include "App/Views/TrayController.h"
#include "ConsoleKit/AppearanceSettings.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/State/AITools.h"
#include "Console/State/ConsoleAppearance.h"
#include "Console/Root/ConsoleModel.h"
#include "Console/Root/Views/ConsoleCommands.h"
#include "Console/Views/AgentStartButton.h"
#include "Console/Views/ConsoleRootView.h"
#include "Console/Views/ConsoleView.h"
#include "Console/Views/ConsoleWindowController.h"
#include "LaunchTesting.h"
#include "Model/UsageProviderError.h"
#include "Providers/WebSession/WebEngineModule.h"
#include "Providers/WebSession/WebSessionProvider.h"
#include "Settings/Views/SettingsWindowController.h"
#include "TestSupport/LoopbackHttpServer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>

namespace StartupWiringTests {

using namespace LaunchTesting;

namespace {

AgentSession busySession()
{
    AgentSession session;
    session.id = QStringLiteral("codex:1");
    session.name = QStringLiteral("fix the build");
    session.state = AgentSession::State::busy;
    session.since = launchedAt;
    return session;
}

class StartupWiring : public Launching
{
protected:
    UsageStore &store() { return assemblies().store->store(); }
    TrayController &tray() { return assemblies().tray->trayItem(); }
    // Answers the fetch the store starts now or has started.
    void answer(const ProviderSnapshot &reading)
    {
        ASSERT_TRUE(Testing::pumpUntil([&] { return vendor->isWaiting(); }));
        vendor->answer(reading);
    }
    // Moves the clock on a minute at a time, as the store's timer ticks.
    void tick()
    {
        clock.advance(60s);
        Testing::drain();
    }
};

} // namespace

struct BusyCase
{
    const char *what;
    bool lmStudioGenerating;
    bool agentWorking;
    int refreshesAfter; // seconds after the first reading
};

void PrintTo(const BusyCase &c, std::ostream *out)
{
    *out << c.what;
}

class BusySources : public StartupWiring, public ::testing::WithParamInterface<BusyCase>
{
};

// Live LM Studio activity and a working agent each make every tick of the store refresh;
// with neither, it waits for the idle interval.
TEST_P(BusySources, DecideWhetherTheStoresTickRefreshes)
{
    const BusyCase &c = GetParam();
    lmStudio->generating = c.lmStudioGenerating;
    if (c.agentWorking)
        agent->sessions.set({busySession()});
    launch();
    preferences().setConnected(true, QStringLiteral("lmstudio"));
    ASSERT_EQ(vendor->fetchCount, 1) << "the start reads at once";
    vendor->answer(0.3);
    if (c.lmStudioGenerating)
        ASSERT_TRUE(Testing::pumpUntil([&] { return !assemblies().localEngines->lmStudioMetrics().activities.value().isEmpty(); }));
    else
        ASSERT_TRUE(Testing::pumpUntil([&] { return assemblies().localEngines->lmStudioMetrics().linked.value(); }));
    EXPECT_EQ(store().busySourceNames(), QStringList({"LM Studio", "agents"}));

    int seconds = 0;
    while (vendor->fetchCount == 1 && seconds < 600) {
        tick();
        seconds += 60;
    }
    EXPECT_EQ(seconds, c.refreshesAfter);
    EXPECT_EQ(vendor->fetchCount, 2);
}

INSTANTIATE_TEST_SUITE_P(, BusySources,
                         ::testing::Values(BusyCase{"nothing busy", false, false, 300},
                                           BusyCase{"LM Studio generating", true, false, 60},
                                           BusyCase{"an agent working", false, true, 60},
                                           BusyCase{"both", true, true, 60}),
                         [](const ::testing::TestParamInfo<BusyCase> &info) {
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(StartupWiring, TheStoresReadingsReachTheNotchTheTrayAndTheAlerts)
{
    {
        Preferences stored(defaults);
        stored.appPresence.set(AppPresence::tray);
        stored.showsLimitsInTray.set(true);
    }
    launch();
    ASSERT_EQ(windows().size(), 1);
    ASSERT_NE(tray().item(), nullptr) << "shown for the stored presence";

    using AlertTesting::single;
    ProviderSnapshot reading = single("codex", 0.4, launchedAt.addSecs(7200), "5-hour");
    answer(reading);
    const auto usedOf = [](const QList<ProviderSnapshot> &list) {
        return list.size() == 1 && list[0].id == "codex" ? list[0].windows.value(0).usedFraction : std::nullopt;
    };
    ASSERT_TRUE(Testing::pumpUntil([&] { return usedOf(tray().snapshots()) == 0.4; }));
    EXPECT_EQ(usedOf(windows()[0]->model().snapshots()), 0.4);
    EXPECT_EQ(usedOf(fleet().menuModel().snapshots()), 0.4) << "the tray's menu reads the notch's cells";
    ASSERT_TRUE(tray().summary());
    ASSERT_EQ(tray().summary()->entries.size(), 1);
    EXPECT_EQ(tray().summary()->entries[0].id, "codex");

    // The next reading reaches the limit: its sound plays and the notch shows the card.
    store().refreshNow();
    reading.windows[0].usedFraction = 1.0;
    answer(reading);
    ASSERT_TRUE(Testing::pumpUntil([&] { return windows()[0]->model().activeResetAlert().has_value(); }));
    EXPECT_EQ(windows()[0]->model().activeResetAlert()->kind, UsageAlertKind::sessionLimitReached);
    EXPECT_EQ(played, QStringList({"Funk"}));
    // The thresholds crossed on the way are notifications; the limit itself is not, since a
    // notch showed its card.
    QStringList posted;
    for (const UserNotification &note : notifications.posted)
        posted << note.identifier.section(QLatin1Char('.'), 0, 1);
    EXPECT_EQ(posted, QStringList({"codex.80", "codex.100"}));
    EXPECT_EQ(usedOf(tray().snapshots()), 1.0);
}

TEST_F(StartupWiring, PreferencesReachTheNotchAndTheTrayAndTheirChoicesComeBack)
{
    {
        Preferences stored(defaults);
        stored.appPresence.set(AppPresence::tray);
    }
    launch();
    Preferences &p = preferences();
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->model().edge(), NotchEdge::right);
    EXPECT_EQ(tray().limits(), (TrayLimits{false, std::nullopt}));

    p.notchEdge.set(NotchEdge::left);
    p.showsLimitsInTray.set(true);
    p.trayProviders.set(QSet<QString>{"codex"});
    p.resetTimeFormat.set(ResetTimeFormat::remaining);
    p.watchLimit.set(0.3);
    Testing::drain();
    clock.advance(1s); // a notch fades out before it moves to another edge
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->model().edge(), NotchEdge::left);
    EXPECT_EQ(windows()[0]->model().resetTimeFormat(), ResetTimeFormat::remaining);
    EXPECT_EQ(windows()[0]->model().watchLimit(), 0.3);
    EXPECT_EQ(tray().limits(), (TrayLimits{true, QSet<QString>{"codex"}}));
    EXPECT_EQ(tray().resetTimeFormat(), ResetTimeFormat::remaining);

    // The user's choices in the notch and the tray go back into the preferences, and from
    // there to both again.
    fleet().onMoveToEdge(NotchEdge::top);
    tray().toggleLimits();
    Testing::drain();
    clock.advance(1s);
    EXPECT_EQ(p.notchEdge(), NotchEdge::top);
    EXPECT_EQ(windows()[0]->model().edge(), NotchEdge::top);
    EXPECT_FALSE(p.showsLimitsInTray());
    EXPECT_FALSE(tray().limits().isOn);

    p.appPresence.set(AppPresence::hidden);
    Testing::drain();
    EXPECT_EQ(tray().item(), nullptr);
}

// The roster's Ollama engine reads what the server at the stored address runs; the console offers
// each model it lists at the chosen address, also one the user took out of the notch.
TEST_F(StartupWiring, TheStoresLocalModelsAreOfferedInTheConsoleAtTheChosenOllamaAddress)
{
    Testing::LoopbackHttpServer first, second;
    const auto running = [](const QStringList &names) {
        QStringList models;
        for (const QString &name : names)
            models << QStringLiteral("{\"name\": \"%1\"}").arg(name);
        return Testing::CannedResponse::json(200, QStringLiteral("{\"models\": [%1]}").arg(models.join(',')).toUtf8());
    };
    first.setResponse("/api/ps", running({"llama3", "qwen3"}));
    second.setResponse("/api/ps", running({"llama3", "qwen3"}));
    const QString firstAddress = QStringLiteral("http://127.0.0.1:%1").arg(first.port());
    const QString secondAddress = QStringLiteral("http://127.0.0.1:%1").arg(second.port());
    {
        Preferences stored(defaults);
        stored.ollamaEndpoint.set(firstAddress);
        stored.setConnected(true, QStringLiteral("ollama-local"));
    }
    launch();
    const auto offered = [this] { return assemblies().console->model().tools().localModels.value(); };
    const auto command = [](const QString &address, const char *model) {
        return ShellEscape::Command{{{QStringLiteral("OLLAMA_HOST"), address}},
                                    {QStringLiteral("ollama"), QStringLiteral("run"), QString::fromLatin1(model)}};
    };
    ASSERT_TRUE(Testing::pumpUntil([&] { return offered().size() == 2; }));
    EXPECT_EQ(offered()[0].id, QStringLiteral("ollama-local:model:llama3"));
    EXPECT_EQ(offered()[0].title, QStringLiteral("llama3"));
    EXPECT_EQ(offered()[0].command, command(firstAddress, "llama3"));
    EXPECT_EQ(offered()[1].command, command(firstAddress, "qwen3"));

    // The engine moves to the new address and reads its models there.
    preferences().ollamaEndpoint.set(secondAddress);
    EXPECT_TRUE(Testing::pumpUntil([&] {
        return second.requestCount() > 0 && offered().size() == 2 && offered()[0].command == command(secondAddress, "llama3");
    }));

    // A model switched off in the settings is neither offered nor startable from the agent
    // menus; switched on again, it is back.
    const auto menuOffers = [this](const QString &id) {
        return std::ranges::any_of(AgentStartButton::of(assemblies().console->model().tools(), false, true).items({}),
                                   [&](const SplitButtonItem &item) { return item.id == id; });
    };
    ASSERT_TRUE(menuOffers(QStringLiteral("ollama-local:model:qwen3")));
    preferences().setConnected(false, QStringLiteral("ollama-local:model:qwen3"));
    EXPECT_TRUE(Testing::pumpUntil([&] { return offered().size() == 1; }));
    EXPECT_EQ(offered().value(0).id, QStringLiteral("ollama-local:model:llama3"));
    EXPECT_FALSE(menuOffers(QStringLiteral("ollama-local:model:qwen3")));
    EXPECT_TRUE(menuOffers(QStringLiteral("ollama-local:model:llama3")));
    preferences().setConnected(true, QStringLiteral("ollama-local:model:qwen3"));
    EXPECT_TRUE(Testing::pumpUntil([&] { return offered().size() == 2; }));
    EXPECT_TRUE(menuOffers(QStringLiteral("ollama-local:model:qwen3")));

    second.setResponse("/api/ps", running({}));
    clock.advance(1s);
    EXPECT_TRUE(Testing::pumpUntil([&] { return offered().isEmpty(); }));
}

TEST_F(StartupWiring, TheConsoleWindowsEditorPaneHasTheMenusEditorShortcuts)
{
    launch();
    ConsoleRootView &console = assemblies().console->window();
    QWidget *editorPane = console.view()->editorPane();
    ASSERT_TRUE(editorPane);
    const auto *commands = console.controller().window()->findChild<ConsoleCommands *>();
    ASSERT_TRUE(commands);
    // The fold commands act while focus is anywhere in the pane, not only in the code view.
    for (const char *id : {"fold", "unfold", "foldAll", "unfoldAll"}) {
        QAction *action = commands->action(QLatin1String(id));
        ASSERT_TRUE(action) << id;
        EXPECT_TRUE(editorPane->actions().contains(action)) << id;
        EXPECT_EQ(action->shortcutContext(), Qt::WidgetWithChildrenShortcut) << id;
    }
}

// After the console window was closed, the tray's menu, the notch's menu and the console's
// own menu lead back to the console, the settings window and the quit.
TEST_F(StartupWiring, EveryMenuLeadsToTheConsoleTheSettingsAndTheQuit)
{
    launch();
    QWidget *console = assemblies().console->window().window();
    QWidget *settings = assemblies().settings->controller().window();
    const auto closeAll = [&] {
        console->close();
        if (settings)
            settings->close();
        settings = nullptr;
        ASSERT_FALSE(console->isVisible());
    };
    const auto settingsShown = [&] {
        settings = assemblies().settings->controller().window();
        return settings && settings->isVisible();
    };

    closeAll();
    QMenu trayMenu;
    tray().rebuild(&trayMenu, clock.now());
    QStringList trayTitles;
    for (QAction *action : trayMenu.actions())
        trayTitles << action->text();
    EXPECT_TRUE(trayTitles.contains("Open Quib Deck")) << trayTitles.join(" | ").toStdString();
    for (QAction *action : trayMenu.actions())
        if (action->text() == "Open Quib Deck")
            action->trigger();
    EXPECT_TRUE(console->isVisible()) << "from the tray";

    closeAll();
    ASSERT_EQ(windows().size(), 1);
    const QList<NotchMenuItem> notchMenu = windows().first()->contextMenu();
    QStringList notchTitles;
    for (const NotchMenuItem &item : notchMenu)
        notchTitles << item.title;
    const auto notchItem = [&](const QString &title) {
        for (const NotchMenuItem &item : notchMenu)
            if (item.title == title)
                return item.action;
        ADD_FAILURE() << title.toStdString() << " not in " << notchTitles.join(" | ").toStdString();
        return std::function<void()>([] {});
    };
    notchItem("Open Quib Deck")();
    EXPECT_TRUE(console->isVisible()) << "from the notch";
    notchItem("Settings…")();
    EXPECT_TRUE(settingsShown()) << "from the notch";

    closeAll();
    assemblies().console->show();
    auto *commands = console->findChild<ConsoleCommands *>();
    ASSERT_NE(commands, nullptr);
    ASSERT_NE(commands->action("settings"), nullptr);
    commands->action("settings")->trigger();
    EXPECT_TRUE(settingsShown()) << "from the console's menu";
    ASSERT_NE(commands->action("quit"), nullptr);
    commands->action("quit")->trigger();
    EXPECT_EQ(quit.state(), QuitSequence::State::ended);
    EXPECT_EQ(exits, 1);
}

// The notch's menu opens the settings window or brings it forward, also when it is in front
// already; the settings control on the unfolded notch closes a window in front.
TEST_F(StartupWiring, TheNotchMenusSettingsLeavesAWindowInFrontOpen)
{
    launch();
    ASSERT_EQ(windows().size(), 1);
    const auto settingsItem = [&]() -> std::function<void()> {
        for (const NotchMenuItem &item : windows().first()->contextMenu())
            if (item.title == "Settings…")
                return item.action;
        return {};
    };
    ASSERT_TRUE(settingsItem());
    settingsItem()();
    QWidget *settings = assemblies().settings->controller().window();
    ASSERT_TRUE(settings && settings->isVisible());
    QApplication::setActiveWindow(settings);
    ASSERT_TRUE(settings->isActiveWindow());
    settingsItem()();
    EXPECT_TRUE(settings->isVisible()) << "the menu closed the window in front";

    QApplication::setActiveWindow(settings);
    windows().first()->onOpenSettings();
    EXPECT_FALSE(settings->isVisible()) << "the settings control closes the window in front";
}

// A saved appearance reaches the console's theme as the writer wrote it: the theme does not
// read the file again on this thread. What lies in the file once the writer is done (here
// made unreadable before the save's answer is taken on the main thread) is not read.
TEST_F(StartupWiring, TheThemeTakesTheSavedAppearanceWithoutReadingTheFileAgain)
{
    const QString data = folder.filePath("data");
    qputenv("QUIB_USER_DATA_DIR", data.toUtf8());
    const auto restore = qScopeGuard([] { qunsetenv("QUIB_USER_DATA_DIR"); });
    launch();
    ConsoleTheme &theme = assemblies().console->theme();
    ConsoleAppearance &appearance = assemblies().console->appearance();
    ASSERT_TRUE(theme.isDark());

    appearance.setMode(QStringLiteral("light"));
    Testing::drain(); // the change goes to the writer on a later turn
    ASSERT_TRUE(appearance.isSaving());
    // Without turning the event loop, so the save's answer waits: the writer has written.
    QFile file(AppearanceSettings::filePath());
    const auto written = [&] {
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const nlohmann::json stored = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
        file.close();
        return stored.is_object() && stored.value("mode", "") == "light";
    };
    ASSERT_TRUE(Testing::waitUntil(written, 60s)) << "the writer never wrote";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not json");
    file.close();

    ASSERT_TRUE(Testing::pumpUntil([&] { return !appearance.isSaving(); }));
    EXPECT_FALSE(theme.isDark());
    EXPECT_EQ(theme.values(), appearance.stored().variables(false).values);
    EXPECT_EQ(appearance.stored().mode, QStringLiteral("light"));

    // A desktop switch resolves what the theme holds, not the file.
    theme.systemAppearanceChanged();
    Testing::drain();
    EXPECT_FALSE(theme.isDark());
}

// Quitting runs the steps the assemblies registered, in their order, and each stops its own
// service: what still runs is noted as each service reports that it stopped.
TEST_F(StartupWiring, QuitStopsEveryServiceInTurn)
{
    {
        Preferences stored(defaults);
        stored.ollamaMetricsEnabled.set(true);
    }
    launch();
    preferences().setConnected(true, QStringLiteral("ollama-local"));
    preferences().setConnected(true, QStringLiteral("lmstudio"));
    OllamaActivityRelay &relay = assemblies().localEngines->ollamaRelay();
    LMStudioMetrics &metrics = assemblies().localEngines->lmStudioMetrics();
    ASSERT_TRUE(Testing::pumpUntil([&] { return relay.ready.value() && metrics.linked.value(); }, 20s)) << relay.status.value().toStdString();
    ASSERT_TRUE(agent->running);
    ASSERT_TRUE(vendor->isWaiting()) << "the start's reading is under way";
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(quit.stepNames(), QStringList({"ollama relay", "LM Studio metrics", "login renewer", "skill operations",
                                             "console", "store", "activity monitors", "notch windows"}));
    EXPECT_EQ(quit.questionNames(), QStringList{"running agents"});
    TerminalStore &terminals = assemblies().console->terminals();
    for (int made = 0; made < 4 && terminals.sessions().size() < 4; ++made)
        terminals.create();
    ASSERT_EQ(terminals.sessions().size(), 4);

    const auto running = [&] {
        QStringList names;
        if (relay.status.value() != OllamaActivityRelay::offText())
            names << "relay";
        if (metrics.isRunning())
            names << "LM Studio";
        if (!vendor->lastToken.isCancelled())
            names << "store";
        if (agent->running)
            names << "monitors";
        if (!fleet().controllers().empty())
            names << "windows";
        return names.join(", ");
    };
    QStringList log;
    const auto note = [&](const QString &event) { log << event + ": " + running(); };
    QObject context;
    Subscription relayOff = relay.status.subscribe(&context, [&](const QString &status) {
        if (status == OllamaActivityRelay::offText())
            note("relay off");
    });
    Subscription lmStudioOff = metrics.status.subscribe(&context, [&](const QString &) { note("LM Studio off"); });
    Testing::drain(); // the values present when subscribing
    log.clear();
    Async::Registration storeStopped = vendor->lastToken.onCancel([&] { note("store stopped"); });
    agent->onStop = [&] { note("monitors stopped"); };
    quit.setExit([&] { note("exit"); });

    quit.requestQuit();
    EXPECT_EQ(log, QStringList({"relay off: LM Studio, store, monitors, windows", "LM Studio off: store, monitors, windows",
                                "store stopped: monitors, windows", "monitors stopped: windows", "exit: "}));
    EXPECT_EQ(quit.state(), QuitSequence::State::ended);
    EXPECT_TRUE(terminals.sessions().isEmpty()) << "the console's shells are hung up before the store stops";

    // Nothing ticks any more.
    clock.advance(30min);
    Testing::drain();
    EXPECT_EQ(vendor->fetchCount, 1);
    Testing::runSync(relay.configuration(), 20s);
    EXPECT_FALSE(relay.ready.value());
    EXPECT_TRUE(fleet().controllers().empty());
}

// The program links no part of the browser engine, whose libraries and GL set-up cost every
// start: it comes from its module once a web session needs a page, and a signed-out session
// needs none.
TEST(StartupLibraries, TheBrowserEngineStaysOutUntilAWebSessionNeedsAPage)
{
    const auto engineMapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("libQt6WebEngine");
    };
    EXPECT_FALSE(engineMapped());

    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath("defaults.json")};
    WebSessionProvider::Environment environment;
    environment.defaults = &defaults;
    environment.storageRoot = folder.filePath("WebSessions");
    WebSessionSite site;
    site.id = QStringLiteral("console");
    site.displayName = QStringLiteral("Console");
    site.origin = QUrl(QStringLiteral("http://127.0.0.1:9/"));
    WebSessionProvider provider(site, environment);
    EXPECT_THROW(Testing::runSync(provider.fetchSnapshot({})), UsageProviderError);
    EXPECT_EQ(provider.webView(), nullptr);
    EXPECT_FALSE(WebEngineModule::isLoaded());
    EXPECT_FALSE(engineMapped());
}

} // namespace StartupWiringTests
