// The assemblies of a normal start, built in start-up's order against fakes of the outside
// world (providers, LM Studio's link, an agent tool, the desktop, the clock), and the wiring
// between them that matters: what keeps the store refreshing, what reaches the notch and the
// tray, and the order in which quitting stops everything.

#include "App/QuitSequence.h"
#include "App/Views/Assemblies.h"
#include "App/Views/ConsoleAssembly.h"
#include "App/Views/TrayController.h"
#include "Settings/Views/SettingsWindowController.h"
#include "Console/Kit/AppearanceSettings.h"
#include "Console/Kit/ConsoleTheme.h"
#include "Console/State/AITools.h"
#include "Console/State/ConsoleAppearance.h"
#include "Console/Root/ConsoleModel.h"
#include "Console/Root/Views/ConsoleCommands.h"
#include "Console/Views/ConsoleRootView.h"
#include "Console/Views/ConsoleView.h"
#include "Console/Views/ConsoleWindowController.h"
#include "DesignSystem/AppearanceCenter.h"
#include "Model/UsageAlertTesting.h"
#include "Model/UsageProviderError.h"
#include "Notch/NotchWindowTesting.h"
#include "Notch/Views/NotchFleet.h"
#include "Platform/UserDefaults.h"
#include "Providers/WebSession/WebEngineModule.h"
#include "Providers/WebSession/WebSessionProvider.h"
#include "Settings/Preferences.h"
#include "Support/AppLanguageScope.h"
#include "Support/FakeProvider.h"
#include "Support/Testing.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <QMenu>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace StartupWiringTests {

using namespace std::chrono_literals;
using NotchTesting::FakeDesktop;

namespace {

const QDateTime launchedAt(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

// LM Studio's link with one loaded language model, generating or idle as the test says.
class FakeLMStudio final : public LMStudioCalling
{
public:
    bool generating = false;

    QCoro::Task<nlohmann::json> call(QString endpoint, std::optional<nlohmann::json>) override
    {
        co_await Async::nextTurn();
        if (endpoint == QLatin1String("listLoaded")) {
            nlohmann::json loaded = nlohmann::json::parse(R"([{"identifier": "qwen", "instanceReference": "ref", "type": "llm"}])");
            co_return loaded;
        }
        nlohmann::json state = {{"status", generating ? "generating" : "idle"}, {"queued", 0}};
        co_return state;
    }
    void close() override {}
};

// An agent tool whose sessions the test sets.
class FakeAgentMonitor final : public AgentActivityMonitor
{
public:
    void start() override { running = true; }
    void stop() override
    {
        running = false;
        if (onStop)
            onStop();
    }

    bool running = false;
    std::function<void()> onStop;
};

AgentSession busySession()
{
    AgentSession session;
    session.id = QStringLiteral("claude:1");
    session.name = QStringLiteral("fix the build");
    session.state = AgentSession::State::busy;
    session.since = launchedAt;
    return session;
}

quint16 unusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class StartupWiring : public ::testing::Test
{
protected:
    Testing::AppLanguageScope english{"en"};
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath("defaults.json")};
    std::unique_ptr<Preferences> preferences = std::make_unique<Preferences>(defaults);
    Async::ManualClock clock{launchedAt};
    FakeDesktop desktop;
    QuitSequence quit;
    int exits = 0;

    std::shared_ptr<Testing::FakeProvider> claude = std::make_shared<Testing::FakeProvider>(QStringLiteral("claude"));
    // The store's providers; a test may add an engine before build().
    QList<UsageStore::ProviderPointer> providers{claude};
    std::shared_ptr<FakeLMStudio> lmStudio = std::make_shared<FakeLMStudio>();
    std::shared_ptr<FakeAgentMonitor> agent = std::make_shared<FakeAgentMonitor>();
    int expiryAsked = 0;
    AlertTesting::RecordingNotifications notifications;
    QStringList played;
    Assemblies assemblies;

    void SetUp() override
    {
        desktop.active = desktop.add(QStringLiteral("main"), QRectF(0, 0, 1512, 982));
        quit.setExit([this] { ++exits; });
    }

    void TearDown() override
    {
        claude->settleAll();
        assemblies = Assemblies();
        // Reads still running on the pool (the console's process table) finish first, so the
        // coroutines waiting for them, and for a turn of the loop, end now, not never.
        QThreadPool::globalInstance()->waitForDone(10000);
        Testing::drain();
    }

    // What AppDelegate builds for a normal start, in its order, with fakes for the outside world.
    void build()
    {
        Preferences &p = *preferences;
        Assemblies &a = assemblies;
        a.notch = std::make_unique<NotchAssembly>(p, quit, desktop, NotchTesting::metrics(), clock);
        a.notch->place();
        NotchFleet &fleet = a.notch->fleet();
        a.announcements = std::make_unique<Announcements>(
            &p, &notifications,
            [this](const QString &sound) {
                played.append(sound);
                return true;
            },
            [this] { return clock.now(); });
        a.announcements->setNotch(a.notch->announcementEntry());

        a.store = std::make_unique<StoreAssembly>(p, providers, clock);
        UsageStore &store = a.store->store();
        LocalEnginesAssembly::Options engines;
        engines.relay.port = unusedPort();
        engines.lmStudio.makeLink = [this](const QUrl &) { return lmStudio; };
        engines.lmStudio.logsDirectory = folder.filePath("lmstudio-logs");
        a.localEngines = std::make_unique<LocalEnginesAssembly>(p, store, fleet, engines, clock);
        a.settings = std::make_unique<SettingsAssembly>(p, quit, store, a.localEngines->ollamaRelay(),
                                                        a.localEngines->lmStudioMetrics(), fleet, *a.announcements);
        a.tray = std::make_unique<TrayAssembly>(p, quit, store, fleet, [] {}, QList<WebConsoleSignIn>{}, nullptr, clock);
        a.notch->installPipelines();
        a.notch->connectStore(store);
        a.store->watchAlerts(*a.announcements);
        a.store->start();
        // The window's own menu reaches the settings window and the quit, as AppDelegate wires it.
        ConsoleAssembly::Window consoleWindow;
        consoleWindow.openSettings = [settings = a.settings.get()] { settings->show(); };
        consoleWindow.quit = [this] { quit.requestQuit(); };
        a.console = std::make_unique<ConsoleAssembly>(p, fleet, AppearanceCenter::shared(),
                                                      Workspace::read(folder.filePath("workspaces.json"), launchedAt),
                                                      defaults, clock, std::move(consoleWindow));
        a.console->followLocalModels(p, store);
        a.connectWindows();

        AgentsAssembly::Monitors monitors;
        monitors.byProvider.insert(QStringLiteral("claude"), agent);
        auto expiry = [this]() -> QCoro::Task<std::optional<QDateTime>> {
            ++expiryAsked;
            co_return std::nullopt;
        };
        auto renewer = std::make_unique<ClaudeTokenRefresher>(expiry, expiry, std::nullopt, ClaudeTokenRefresher::Settings(),
                                                              ClaudeTokenRefresher::Launcher(), clock);
        a.agents = std::make_unique<AgentsAssembly>(p, fleet, *a.announcements, std::move(monitors),
                                                    AgentsAssembly::Renewer{std::move(renewer), QStringLiteral("claude")}, &store);
        fleet.rewire();
        a.registerQuitSteps(quit);
        // The pipelines' first values arrive once start-up has returned to the event loop.
        Testing::drain();
    }

    UsageStore &store() { return assemblies.store->store(); }
    NotchFleet &fleet() { return assemblies.notch->fleet(); }
    TrayController &tray() { return assemblies.tray->trayItem(); }
    QList<NotchWindowController *> windows()
    {
        QList<NotchWindowController *> found;
        for (const auto &[key, controller] : fleet().controllers())
            found.append(controller.get());
        return found;
    }
    // Answers the fetch the store starts now or has started.
    void answer(const ProviderSnapshot &reading)
    {
        ASSERT_TRUE(Testing::pumpUntil([&] { return claude->isWaiting(); }));
        claude->answer(reading);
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
    build();
    preferences->setConnected(true, QStringLiteral("lmstudio"));
    ASSERT_EQ(claude->fetchCount, 1) << "the start reads at once";
    claude->answer(0.3);
    if (c.lmStudioGenerating)
        ASSERT_TRUE(Testing::pumpUntil([&] { return !assemblies.localEngines->lmStudioMetrics().activities.value().isEmpty(); }));
    else
        ASSERT_TRUE(Testing::pumpUntil([&] { return assemblies.localEngines->lmStudioMetrics().linked.value(); }));
    EXPECT_EQ(store().busySourceNames(), QStringList({"LM Studio", "agents"}));

    int seconds = 0;
    while (claude->fetchCount == 1 && seconds < 600) {
        tick();
        seconds += 60;
    }
    EXPECT_EQ(seconds, c.refreshesAfter);
    EXPECT_EQ(claude->fetchCount, 2);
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
    preferences->appPresence.set(AppPresence::tray);
    preferences->showsLimitsInTray.set(true);
    build();
    ASSERT_EQ(windows().size(), 1);
    ASSERT_NE(tray().item(), nullptr) << "shown for the stored presence";

    using AlertTesting::single;
    ProviderSnapshot reading = single("claude", 0.4, launchedAt.addSecs(7200), "5-hour");
    answer(reading);
    const auto usedOf = [](const QList<ProviderSnapshot> &list) {
        return list.size() == 1 && list[0].id == "claude" ? list[0].windows.value(0).usedFraction : std::nullopt;
    };
    ASSERT_TRUE(Testing::pumpUntil([&] { return usedOf(tray().snapshots()) == 0.4; }));
    EXPECT_EQ(usedOf(windows()[0]->model().snapshots()), 0.4);
    EXPECT_EQ(usedOf(fleet().menuModel().snapshots()), 0.4) << "the tray's menu reads the notch's cells";
    ASSERT_TRUE(tray().summary());
    ASSERT_EQ(tray().summary()->entries.size(), 1);
    EXPECT_EQ(tray().summary()->entries[0].id, "claude");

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
    EXPECT_EQ(posted, QStringList({"claude.80", "claude.100"}));
    EXPECT_EQ(usedOf(tray().snapshots()), 1.0);
}

TEST_F(StartupWiring, PreferencesReachTheNotchAndTheTrayAndTheirChoicesComeBack)
{
    preferences->appPresence.set(AppPresence::tray);
    build();
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->model().edge(), NotchEdge::right);
    EXPECT_EQ(tray().limits(), (TrayLimits{false, std::nullopt}));

    preferences->notchEdge.set(NotchEdge::left);
    preferences->showsLimitsInTray.set(true);
    preferences->trayProviders.set(QSet<QString>{"claude"});
    preferences->resetTimeFormat.set(ResetTimeFormat::remaining);
    preferences->watchLimit.set(0.3);
    Testing::drain();
    clock.advance(1s); // a notch fades out before it moves to another edge
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->model().edge(), NotchEdge::left);
    EXPECT_EQ(windows()[0]->model().resetTimeFormat(), ResetTimeFormat::remaining);
    EXPECT_EQ(windows()[0]->model().watchLimit(), 0.3);
    EXPECT_EQ(tray().limits(), (TrayLimits{true, QSet<QString>{"claude"}}));
    EXPECT_EQ(tray().resetTimeFormat(), ResetTimeFormat::remaining);

    // The user's choices in the notch and the tray go back into the preferences, and from
    // there to both again.
    fleet().onMoveToEdge(NotchEdge::top);
    tray().toggleLimits();
    Testing::drain();
    clock.advance(1s);
    EXPECT_EQ(preferences->notchEdge(), NotchEdge::top);
    EXPECT_EQ(windows()[0]->model().edge(), NotchEdge::top);
    EXPECT_FALSE(preferences->showsLimitsInTray());
    EXPECT_FALSE(tray().limits().isOn);

    preferences->appPresence.set(AppPresence::hidden);
    Testing::drain();
    EXPECT_EQ(tray().item(), nullptr);
}

TEST_F(StartupWiring, TheStoresLocalModelsAreOfferedInTheConsoleAtTheChosenOllamaAddress)
{
    // The engine's reading goes through the real store, which publishes one snapshot for it.
    auto ollama = std::make_shared<Testing::FakeProvider>(QStringLiteral("ollama-local"), ProviderKind::localRuntime);
    providers.append(ollama);
    preferences->setConnected(true, QStringLiteral("ollama-local"));
    build();
    const auto loaded = [&](const QStringList &names) {
        ProviderSnapshot reading = ollama->reading();
        reading.windows.clear();
        reading.localRuntime = LocalRuntimeReading{};
        for (const QString &name : names) {
            LocalRuntimeReading::Model model;
            model.name = name;
            reading.localRuntime->models.append(model);
        }
        ASSERT_TRUE(Testing::pumpUntil([&] { return ollama->isWaiting(); }));
        ollama->answer(reading);
    };
    loaded({QStringLiteral("llama3"), QStringLiteral("qwen3")});
    const auto offered = [this] { return assemblies.console->model().tools().localModels.value(); };
    const auto command = [](const QString &address, const char *model) {
        return ShellEscape::Command{{{QStringLiteral("OLLAMA_HOST"), address}},
                                    {QStringLiteral("ollama"), QStringLiteral("run"), QString::fromLatin1(model)}};
    };
    ASSERT_TRUE(Testing::pumpUntil([&] { return offered().size() == 2; }));
    EXPECT_EQ(offered()[0].id, QStringLiteral("ollama-local:model:llama3"));
    EXPECT_EQ(offered()[0].title, QStringLiteral("llama3"));
    EXPECT_EQ(offered()[0].command, command(Preferences::defaultOllamaEndpoint, "llama3"));
    EXPECT_EQ(offered()[1].command, command(Preferences::defaultOllamaEndpoint, "qwen3"));

    preferences->ollamaEndpoint.set(QStringLiteral("http://127.0.0.1:11500"));
    EXPECT_TRUE(Testing::pumpUntil(
        [&] { return offered().value(0).command == command(QStringLiteral("http://127.0.0.1:11500"), "llama3"); }));

    // A model taken out of the notch is still offered in the console.
    store().setDisconnected({QStringLiteral("ollama-local:model:qwen3")});
    Testing::drain();
    EXPECT_EQ(offered().size(), 2);

    clock.advance(1s);
    loaded({});
    EXPECT_TRUE(Testing::pumpUntil([&] { return offered().isEmpty(); }));
}

TEST_F(StartupWiring, TheConsoleWindowsEditorPaneHasTheMenusEditorShortcuts)
{
    build();
    ConsoleRootView &console = assemblies.console->window();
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
    build();
    QWidget *console = assemblies.console->window().window();
    QWidget *settings = assemblies.settings->controller().window();
    const auto closeAll = [&] {
        console->close();
        if (settings)
            settings->close();
        settings = nullptr;
        ASSERT_FALSE(console->isVisible());
    };
    const auto settingsShown = [&] {
        settings = assemblies.settings->controller().window();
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
    assemblies.console->show();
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
    build();
    ASSERT_EQ(windows().size(), 1);
    const auto settingsItem = [&]() -> std::function<void()> {
        for (const NotchMenuItem &item : windows().first()->contextMenu())
            if (item.title == "Settings…")
                return item.action;
        return {};
    };
    ASSERT_TRUE(settingsItem());
    settingsItem()();
    QWidget *settings = assemblies.settings->controller().window();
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
    build();
    ConsoleTheme &theme = assemblies.console->theme();
    ConsoleAppearance &appearance = assemblies.console->appearance();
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
    while (!written())
        QThread::msleep(5);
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
    preferences->ollamaMetricsEnabled.set(true);
    build();
    preferences->setConnected(true, QStringLiteral("ollama-local"));
    preferences->setConnected(true, QStringLiteral("lmstudio"));
    OllamaActivityRelay &relay = assemblies.localEngines->ollamaRelay();
    LMStudioMetrics &metrics = assemblies.localEngines->lmStudioMetrics();
    ASSERT_TRUE(Testing::pumpUntil([&] { return relay.ready.value() && metrics.linked.value(); }, 20s)) << relay.status.value().toStdString();
    ASSERT_TRUE(agent->running);
    ASSERT_TRUE(claude->isWaiting()) << "the start's reading is under way";
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(quit.stepNames(), QStringList({"ollama relay", "LM Studio metrics", "login renewer", "skill operations",
                                             "console", "store", "activity monitors", "notch windows"}));
    EXPECT_EQ(quit.questionNames(), QStringList{"running agents"});
    TerminalStore &terminals = assemblies.console->terminals();
    while (terminals.sessions().size() < 4)
        terminals.create();

    const auto running = [&] {
        QStringList names;
        if (relay.status.value() != OllamaActivityRelay::offText())
            names << "relay";
        if (metrics.isRunning())
            names << "LM Studio";
        if (!claude->lastToken.isCancelled())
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
    Async::Registration storeStopped = claude->lastToken.onCancel([&] { note("store stopped"); });
    agent->onStop = [&] { note("monitors stopped"); };
    quit.setExit([&] { note("exit"); });

    quit.requestQuit();
    EXPECT_EQ(log, QStringList({"relay off: LM Studio, store, monitors, windows", "LM Studio off: store, monitors, windows",
                                "store stopped: monitors, windows", "monitors stopped: windows", "exit: "}));
    EXPECT_EQ(quit.state(), QuitSequence::State::ended);
    EXPECT_TRUE(terminals.sessions().isEmpty()) << "the console's shells are hung up before the store stops";

    // Nothing ticks any more: no reading, no renewal.
    clock.advance(30min);
    Testing::drain();
    EXPECT_EQ(claude->fetchCount, 1);
    EXPECT_EQ(expiryAsked, 0);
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
