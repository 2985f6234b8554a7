#pragma once

// The program's own start-up (AppDelegate), run against fakes of the outside world: the user
// defaults, the clock, the desktop and its screens, notifications and sounds, LM Studio's link,
// the web consoles' sign-in windows, a vendor's service and its agent tool, the process table,
// the end of the event loop and the alerts that wait for the user.

#include "App/QuitSequence.h"
#include "App/Views/AppDelegate.h"
#include "Model/UsageAlertTesting.h"
#include "Notch/NotchWindowTesting.h"
#include "Notch/Views/NotchFleet.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/FakeProvider.h"
#include "TestSupport/Testing.h"

#include <QMenu>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace LaunchTesting {

using namespace std::chrono_literals;

inline const QDateTime launchedAt(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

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

// A sign-in window that shows nothing.
class BlankSignInWindow final : public WebSignInSurface
{
public:
    void bringForward() override {}
    void close() override
    {
        if (onWillClose)
            onWillClose();
    }
    void dispose() override { delete this; }
};

inline quint16 unusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The titles of a menu, separators as "---".
inline QStringList titles(const QMenu &menu)
{
    QStringList found;
    for (QAction *action : menu.actions())
        found << (action->isSeparator() ? QStringLiteral("---") : action->text());
    return found;
}

class Launching : public ::testing::Test
{
protected:
    Testing::AppLanguageScope english{"en"};
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath("defaults.json")};
    Async::ManualClock clock{launchedAt};
    NotchTesting::FakeDesktop desktop;
    QuitSequence quit;
    int exits = 0;

    // A vendor's service and its agent tool, both shown under "codex", which the roster does
    // not read yet.
    std::shared_ptr<Testing::FakeProvider> vendor = std::make_shared<Testing::FakeProvider>(QStringLiteral("codex"));
    std::shared_ptr<FakeAgentMonitor> agent = std::make_shared<FakeAgentMonitor>();
    std::shared_ptr<FakeLMStudio> lmStudio = std::make_shared<FakeLMStudio>();
    AlertTesting::RecordingNotifications notifications;
    QStringList played;
    QList<Alerts::Question> told;
    QList<int> exitCodes;
    int signInWindowsMade = 0;
    // This process as copies of the program are compared with it; the whole table is never
    // looked at.
    std::function<SingleInstance::Self()> self;
    SingleInstance::Scan processes = [] { return QList<ProcessTable::Entry>(); };
    SingleInstance::Waits waits{100ms, 300ms};
    std::unique_ptr<AppDelegate> delegate;

    void SetUp() override
    {
        desktop.active = desktop.add(QStringLiteral("main"), QRectF(0, 0, 1512, 982));
        quit.setExit([this] { ++exits; });
        // Only the stand-in is switched on: the roster's own Claude provider would read this
        // computer's login.
        Preferences stored(defaults);
        stored.connectedProviders.set({QStringLiteral("codex")});
        stored.seenProviders.set({QStringLiteral("claude"), QStringLiteral("codex")});
    }

    void TearDown() override
    {
        vendor->settleAll();
        delegate.reset();
        // Reads still running on the pool (the console's process table) finish first, so the
        // coroutines waiting for them, and for a turn of the loop, end now, not never.
        QThreadPool::globalInstance()->waitForDone(10000);
        Testing::drain();
    }

    AppDelegate::Outside outside()
    {
        AppDelegate::Outside o;
        o.defaults = &defaults;
        o.clock = &clock;
        o.desktop = &desktop;
        o.fonts = NotchTesting::metrics();
        o.notifications = &notifications;
        o.play = [this](const QString &sound) {
            played.append(sound);
            return true;
        };
        o.followsDesktop = false;
        o.home = folder.filePath("home");
        o.workspaceFile = folder.filePath("workspaces.json");
        o.localEngines.relay.port = unusedPort();
        o.localEngines.lmStudio.makeLink = [this](const QUrl &) { return lmStudio; };
        o.localEngines.lmStudio.logsDirectory = folder.filePath("lmstudio-logs");
        o.signInWindows = [this](WebSessionPage *, const QString &, QSize) -> WebSignInSurface * {
            ++signInWindowsMade;
            return new BlankSignInWindow;
        };
        o.vendors = {vendor};
        o.agentTools.insert(QStringLiteral("codex"), agent);
        o.self = self;
        o.processes = processes;
        o.waits = waits;
        o.exit = [this](int code) { exitCodes.append(code); };
        o.tell = [this](const Alerts::Question &question) { told.append(question); };
        return o;
    }

    // Starts as the program starts, and waits until everything of the start is built.
    void launch(AppDelegate::StartedBy startedBy = AppDelegate::StartedBy::user)
    {
        delegate = std::make_unique<AppDelegate>(quit, startedBy, outside());
        delegate->startUp();
        ASSERT_TRUE(Testing::pumpUntil([this] { return delegate->hasLaunched(); }, 60s));
        // The pipelines' first values arrive once start-up has returned to the event loop.
        Testing::drain();
    }

    Preferences &preferences() { return *delegate->preferences(); }
    Assemblies &assemblies() { return delegate->assemblies(); }
    NotchFleet &fleet() { return assemblies().notch->fleet(); }
    QList<NotchWindowController *> windows()
    {
        QList<NotchWindowController *> found;
        for (const auto &[key, controller] : fleet().controllers())
            found.append(controller.get());
        return found;
    }
};

} // namespace LaunchTesting
