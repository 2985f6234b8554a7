/*
 * Brings the program up in stages and owns the parts that each stage builds. startUp() settles
 * whether this process or a running one goes on, shows the notch by itself, and after its first
 * frames continues with launch() or launchDemo(). Both get the agent profiles from
 * readBeforeLaunch(), which reads them in the background, and both end in finishLaunch(). Whatever
 * m_outside supplies takes the place of the real surroundings, such as the clock, the home folder
 * or the notch's desktop. Requests from later starts arrive through the instance channel and lead
 * to openAgain().
 */
#include "App/Views/AppDelegate.h"

#include "App/QuitSequence.h"
#include "App/Reopen.h"
#include "App/SingleInstance.h"
#include "DesignSystem/AppearanceCenter.h"
#include "L10n.h"
#include "Model/Fixtures.h"
#include "Notch/Views/NotchFleet.h"
#include "Features/Views/NotchFonts.h"
#include "Notch/Views/QtNotchDesktop.h"
#include "Platform/AppInfo.h"
#include "Platform/Background.h"
#include "Platform/Clock.h"
#include "Platform/DesktopNotifications.h"
#include "Platform/Gui/DesktopAppearance.h"
#include "Platform/Gui/DesktopMotion.h"
#include "Platform/InstanceChannel.h"
#include "Platform/Log.h"
#include "Platform/LoginItem.h"
#include "Platform/NotificationCenter.h"
#include "Platform/Paths.h"
#include "Platform/SharedTask.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Support/Views/AlertDialog.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
// Runs `then` on a later turn once the event loop has come to wait for events twice: the windows
// shown so far go to the display the first time, and their first frame the second.
void afterFirstFrames(QObject *context, std::function<void()> then)
{
    // A thread without an event dispatcher has no idle signal to count, so the work is then merely
    // put off to a later turn.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) {
        QTimer::singleShot(0, context, std::move(then));
        return;
    }
    auto idle = std::make_shared<int>(0);
    // The callback has to cut its own connection, whose handle exists only after connect()
    // returns; the shared pointer lets the callback see the handle filled in afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, context,
                                   [context, idle, connection, then = std::move(then)] {
                                       if (++*idle < 2)
                                           return;
                                       // aboutToBlock comes each time the loop is about to wait,
                                       // so the connection is cut before `then` is scheduled;
                                       // otherwise start-up would be scheduled again.
                                       QObject::disconnect(*connection);
                                       // The zero timer lets `then` run as an ordinary event and
                                       // not inside the dispatcher's signal. With `context` as the
                                       // receiver, it is dropped if that object is destroyed
                                       // first.
                                       QTimer::singleShot(0, context, then);
                                   });
}
}

AppDelegate::AppDelegate(QuitSequence &quit, StartedBy startedBy, Outside outside, QObject *parent)
    : QObject(parent)
    , m_quit(quit)
    , m_startedBy(startedBy)
    , m_outside(std::move(outside))
{
    // Filled in once here, so that later code can call exit and tell without testing for an empty
    // function.
    if (!m_outside.exit)
        m_outside.exit = [](int code) { QCoreApplication::exit(code); };
    if (!m_outside.tell)
        m_outside.tell = [](const Alerts::Question &question) { AlertDialog::ask(question); };
}

AppDelegate::~AppDelegate() = default;

UserDefaults &AppDelegate::defaults() const
{
    return m_outside.defaults ? *m_outside.defaults : UserDefaults::standard();
}

Async::Clock &AppDelegate::clock() const
{
    return m_outside.clock ? *m_outside.clock : Async::Clock::system();
}

QString AppDelegate::home() const
{
    return m_outside.home.isEmpty() ? Paths::home() : m_outside.home;
}

void AppDelegate::startUp()
{
    Async::spawn(this, Log::usage(), [this](Async::Guard guard) -> QCoro::Task<void> {
        // Whether a running instance takes this start may read the whole process table: settled
        // on the pool while the notch's fonts load, and the notch shows only for a start that runs.
        const auto request =
            m_startedBy == StartedBy::user ? InstanceChannel::Request::reopen : InstanceChannel::Request::autostart;
        // Takes copies of what it needs and not `this`, since it runs on a pool thread while the
        // delegate may be destroyed on the main thread.
        auto settle = [request, self = m_outside.self, waits = m_outside.waits, processes = m_outside.processes] {
            // An instance that does not answer is older than the door, or stuck, and is retired;
            // unless it holds terminals, when it is only busy.
            const auto ask = [request](std::chrono::milliseconds wait) { return InstanceChannel::ask(request, wait); };
            return SingleInstance::settle(ask, waits, self ? self() : SingleInstance::Self::current(), processes);
        };
        QCoro::Task<SingleInstance::Start> settling = Async::runInBackground(std::move(settle));
        // Loaded on the main thread while the settling runs in the background; awaiting the result
        // first would make the two waits add up.
        NotchTextMetrics metrics = m_outside.fonts ? *m_outside.fonts : NotchFonts::metrics();
        const SingleInstance::Start start = co_await std::move(settling);
        // The owner is tested first because the delegate may have gone during the wait, and the
        // second call reads its members.
        if (!guard.ownerAlive() || endsInFavourOfRunningInstance(start))
            co_return;
        m_channel = std::make_unique<InstanceChannel>();
        // Connected before listen(), so that a request arriving as soon as the channel opens finds
        // its receiver. The channel is made only by a start that goes on.
        connect(m_channel.get(), &InstanceChannel::reopenRequested, this, &AppDelegate::openAgain);
        m_channel->listen();
        m_preferences = std::make_unique<Preferences>(defaults());
        // Without followsDesktop m_appearance stays null, and launch() hands that null pointer to
        // the tray assembly.
        if (m_outside.followsDesktop)
            buildAppearance();
        NotchDesktop *desktop = m_outside.desktop;
        // Only a desktop made here is owned, through m_notchDesktop; one supplied from outside
        // must outlive the notch assembly that uses it.
        if (!desktop) {
            m_notchDesktop = std::make_unique<QtNotchDesktop>();
            desktop = m_notchDesktop.get();
        }
        m_assemblies.notch = std::make_unique<NotchAssembly>(*m_preferences, m_quit, *desktop, std::move(metrics), clock());
        // The first window: the rest of start-up is built once it is on screen, and what the
        // notch shows and leads to reaches it then.
        m_assemblies.notch->place();
        afterFirstFrames(this, [this] {
            // Only the exact value "1" selects the demo; an unset variable or other text leads to
            // the normal launch.
            if (qgetenv("QUIBCREST_DEMO") == "1") {
                launchDemo();
                return;
            }
            readBeforeLaunch(true, [this](Launch read) { launch(std::move(read)); });
        });
    });
}

bool AppDelegate::endsInFavourOfRunningInstance(SingleInstance::Start start)
{
    switch (start) {
    case SingleInstance::Start::launch:
        return false;
    case SingleInstance::Start::handedOver:
        qCInfo(Log::usage(), "already running: %s", m_startedBy == StartedBy::user ? "asked it to reopen" : "left it alone");
        break;
    case SingleInstance::Start::busy:
        // Only a user who started the program is told that the running instance is busy; an
        // automatic start ends silently.
        if (m_startedBy == StartedBy::user)
            m_outside.tell(SingleInstance::busyNotice());
        break;
    }
    // The default exit only asks the event loop to end and then returns, so the true result is
    // what makes startUp() stop before it builds anything.
    m_outside.exit(0);
    return true;
}

void AppDelegate::buildAppearance()
{
    m_appearance = std::make_unique<DesktopAppearance>();
    m_motion = std::make_unique<DesktopMotion>();
    AppearanceCenter &center = AppearanceCenter::shared();
    center.setColorSchemeSource([appearance = m_appearance.get()]() -> std::optional<ColorScheme> {
        switch (appearance->colorScheme()) {
        case DesktopAppearance::ColorScheme::dark:
            return ColorScheme::dark;
        case DesktopAppearance::ColorScheme::light:
            return ColorScheme::light;
        // An unknown desktop scheme becomes an empty optional, so the appearance center is told
        // there is no answer, not given a guess.
        case DesktopAppearance::ColorScheme::unknown:
            break;
        }
        return std::nullopt;
    });
    center.setReduceMotionSource([motion = m_motion.get()] { return motion->reduceMotion(); });
    // Changes are announced without a value; the current scheme and motion setting are read
    // through the sources set above.
    connect(m_appearance.get(), &DesktopAppearance::colorSchemeChanged, &center, &AppearanceCenter::announceChange);
    connect(m_motion.get(), &DesktopMotion::changed, &center, &AppearanceCenter::announceChange);
}

void AppDelegate::readBeforeLaunch(bool console, std::function<void(Launch)> then)
{
    const QString workspace = m_outside.workspaceFile.isEmpty() ? Workspace::defaultFile() : m_outside.workspaceFile;
    // The home folder, workspace path and time are taken on the calling thread and captured as
    // values, so the background read touches no member of the delegate.
    Async::spawn(this, Log::usage(), [console, then = std::move(then), home = home(), workspace, now = clock().now()](
                                         Async::Guard guard) -> QCoro::Task<void> {
        auto read = [console, home, workspace, now] {
            Launch launch{AgentProfiles::discover(home), std::nullopt};
            // Demo mode passes false and leaves the workspace unset. launch() dereferences it, so
            // it may only be given a read made with `console` true.
            if (console)
                launch.workspace = Workspace::read(workspace, now);
            return launch;
        };
        Launch launch = co_await Async::runInBackground(std::move(read));
        // `then` uses the delegate that asked for the read, so it must not run once that owner is
        // gone.
        if (!guard.ownerAlive())
            co_return;
        then(std::move(launch));
    });
}

void AppDelegate::launch(Launch read)
{
    const AgentProfiles &profiles = read.profiles;
    Preferences &p = *m_preferences;
    Assemblies &a = m_assemblies;
    NotchAssembly &notch = *a.notch;
    NotchFleet &fleet = notch.fleet();

    // A card no notch showed becomes a desktop notification, else the tray's message.
    UserNotifying *notifications = m_outside.notifications;
    if (!notifications) {
        m_notifications = std::make_unique<DesktopNotifications>([this](const UserNotification &note) {
            // The tray is looked up when a note arrives, because it is built further down; a note
            // that comes earlier is dropped here.
            if (m_assemblies.tray)
                m_assemblies.tray->showMessage(note.title, note.body);
        });
        notifications = m_notifications.get();
    }
    // Built ahead of the settings, the store's alert watch and the agents, which all take a
    // reference to it.
    a.announcements = std::make_unique<Announcements>(&p, notifications, m_outside.play, [this] { return clock().now(); });
    a.announcements->setNotch(notch.announcementEntry());

    a.providers = std::make_unique<ProvidersAssembly>(p, profiles, m_outside.signInWindows);
    a.providers->tell = m_outside.tell;
    notch.addSignInItems(a.providers->webConsoles());
    // The store gets the assembly's own providers first and then those supplied from outside.
    a.store = std::make_unique<StoreAssembly>(p, a.providers->providers() + m_outside.vendors, clock());
    UsageStore &store = a.store->store();
    a.providers->connectStore(store);
    a.localEngines = std::make_unique<LocalEnginesAssembly>(p, store, fleet, m_outside.localEngines, clock());
    a.settings = std::make_unique<SettingsAssembly>(p, m_quit, store, a.localEngines->ollamaRelay(),
                                                    a.localEngines->lmStudioMetrics(), fleet, *a.announcements);
    // The QPointer in the callback copies the settings pointer as it is now, so the settings
    // assembly has to exist already; a null copied here would not fill in later.
    a.tray = std::make_unique<TrayAssembly>(
        p, m_quit, store, fleet,
        [settings = QPointer<SettingsAssembly>(a.settings.get())] {
            if (settings)
                settings->show();
        },
        a.providers->webConsoles(), m_appearance.get(), clock());
    notch.installPipelines();
    notch.connectStore(store);
    a.store->watchAlerts(*a.announcements);
    // Started after the notch is connected and the alerts are watched, so that the first readings
    // find their listeners.
    a.store->start();
    ConsoleAssembly::Window consoleWindow;
    consoleWindow.openSettings = [settings = QPointer<SettingsAssembly>(a.settings.get())] {
        if (settings)
            settings->show();
    };
    consoleWindow.quit = [&quit = m_quit] { quit.requestQuit(); };
    // The id is taken by value because the coroutine may outlive the caller's string. When
    // refresh() returns no task there is nothing to await, and the call finishes at once.
    consoleWindow.refreshProvider = [&store](QString id) -> QCoro::Task<void> {
        if (std::optional<Async::SharedTask<void>> task = store.refresh(id))
            co_await *task;
    };
    a.console = std::make_unique<ConsoleAssembly>(p, fleet, AppearanceCenter::shared(), std::move(*read.workspace), defaults(),
                                                  clock(), std::move(consoleWindow));
    a.console->followLocalModels(p, store);
    a.connectWindows();
    // The settings assembly is built before the console, so it receives the console's appearance
    // afterwards.
    a.settings->setConsoleAppearance(&a.console->appearance());
    a.console->show();
    a.providers->startDiscovery();
    a.agents = std::make_unique<AgentsAssembly>(p, fleet, *a.announcements, monitors(profiles),
                                                AgentsAssembly::renewerFor(a.providers->claudeProviders()), &store);
    a.agents->consoleTerminal = [console = QPointer<ConsoleAssembly>(a.console.get())](qint64 pid) {
        return console && console->focusTerminal(pid);
    };
    // Follows the agents assembly, whose constructor has just set the fleet's onFocusSession; the
    // demo launch keeps the same order.
    fleet.rewire();
    // Registered once all the assemblies of this launch have been built, so the quit steps cover
    // the complete set.
    a.registerQuitSteps(m_quit);
    LoginItem::refresh();
    // Starting the program is how a user opens it again here: the first start brings its
    // window forward as a later one would.
    if (m_startedBy == StartedBy::user)
        openAgain();
    finishLaunch();
}

AgentsAssembly::Monitors AppDelegate::monitors(const AgentProfiles &profiles) const
{
    AgentsAssembly::Monitors monitors = AgentsAssembly::monitorsFor(home(), profiles);
    // Inserted after the discovered monitors, so a tool supplied for the same provider id replaces
    // the one found there.
    for (auto it = m_outside.agentTools.cbegin(); it != m_outside.agentTools.cend(); ++it)
        monitors.byProvider.insert(it.key(), it.value());
    return monitors;
}

void AppDelegate::finishLaunch()
{
    // Set before the signal, so that a slot that checks the flag sees the launch as finished.
    m_launched = true;
    emit launched();
}

void AppDelegate::openAgain()
{
    // The console comes forward when there is one (never in demo mode).
    ConsoleAssembly *console = m_assemblies.console.get();
    SettingsAssembly *settings = m_assemblies.settings.get();
    // The channel listens before launch() runs, so a request can come while neither window exists
    // yet; empty functions then tell the handler that there is nothing to show.
    Reopen::handle(console ? std::function<void()>([console] { console->show(); }) : std::function<void()>(),
                   settings ? std::function<void()>([settings] { settings->show(); }) : std::function<void()>());
}

void AppDelegate::launchDemo()
{
    // The notch shows fixed readings; there is no store, tray item or settings window. The
    // readings are made again in a new language, as a store reads again.
    NotchFleet &fleet = m_assemblies.notch->fleet();
    // The first readings are set before the pipelines are installed and do not wait for the
    // background read below.
    fleet.setSnapshots(Fixtures::snapshots(clock().now(), Calendar::current()));
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this, &fleet] {
        fleet.setSnapshots(Fixtures::snapshots(clock().now(), Calendar::current()));
    });
    m_assemblies.notch->installPipelines();
    // The activity monitors come from the discovered profiles, as in normal mode; no login renewer.
    readBeforeLaunch(false, [this, &fleet](Launch read) {
        const AgentProfiles &profiles = read.profiles;
        Assemblies &a = m_assemblies;
        // Without a notifier, demo announcements have no desktop notification to fall back on.
        a.announcements = std::make_unique<Announcements>(m_preferences.get(), nullptr, m_outside.play,
                                                          [this] { return clock().now(); });
        a.announcements->setNotch(a.notch->announcementEntry(false));
        // No renewer and a null store make the constructor skip the token renewal and the busy
        // source, while the monitors still follow the real tools on this machine.
        a.agents = std::make_unique<AgentsAssembly>(*m_preferences, fleet, *a.announcements, monitors(profiles), std::nullopt,
                                                    nullptr);
        fleet.rewire();
        a.registerQuitSteps(m_quit);
        finishLaunch();
    });
}

#include "moc_AppDelegate.cpp"
