#include "App/Views/AppDelegate.h"

#include "App/Announcements.h"
#include "App/ProviderRoster.h"
#include "App/QuitSequence.h"
#include "App/Reopen.h"
#include "App/SingleInstance.h"
#include "App/Views/StatusItemController.h"
#include "DesignSystem/AppearanceCenter.h"
#include "Platform/Gui/DesktopMotion.h"
#include "Model/Fixtures.h"
#include "Model/OllamaEndpoint.h"
#include "Model/SignOutError.h"
#include "Model/ThresholdNotifier.h"
#include "Model/UsageLimitWatcher.h"
#include "Model/UsageResetWatcher.h"
#include "Model/OllamaEndpoint.h"
#include "Model/UsageStore.h"
#include "Features/DailyPace.h"
#include "Features/Views/Cards/NotchCards.h"
#include "Notch/Views/NotchFleet.h"
#include "Features/Views/NotchFonts.h"
#include "Notch/Views/QtNotchDesktop.h"
#include "Platform/Gui/DesktopAppearance.h"
#include "Platform/AppInfo.h"
#include "Platform/Background.h"
#include "Platform/DesktopApplications.h"
#include "Platform/DesktopNotifications.h"
#include "Platform/InstanceChannel.h"
#include "Platform/LoginItem.h"
#include "Platform/Gui/X11Windows.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Platform/Runtime.h"
#include "Platform/SharedTask.h"
#include "Platform/UserDefaults.h"
#include "Providers/Claude/ClaudeCLI.h"
#include "Providers/Claude/ClaudeOAuthProvider.h"
#include "Providers/Claude/ClaudeTokenRefresher.h"
#include "Sessions/ActivityCoordinator.h"
#include "Sessions/AntigravityActivityMonitor.h"
#include "Sessions/ClaudeSessionMonitor.h"
#include "Sessions/CodexActivityMonitor.h"
#include "Sessions/CursorActivityMonitor.h"
#include "Sessions/SessionFocus.h"
#include "Sessions/OllamaRelay/OllamaActivityRelay.h"
#include "Providers/DeepSeek/DeepSeekSite.h"
#include "Providers/MiniMax/MiniMaxSite.h"
#include "Providers/Qianwen/QianwenSite.h"
#include "Providers/WebSession/Views/WebSignInWindow.h"
#include "Providers/WebSession/WebSessionProvider.h"
#include "Providers/CustomEndpoints/CustomEndpointProvider.h"
#include "Sessions/LMStudio/LMStudioMetrics.h"
#include "Settings/Preferences.h"
#include "Settings/Views/SettingsWindowController.h" // [settings window]
#include "L10n.h"
#include "Platform/NotificationCenter.h"

#include <QDir>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {
// "~/.claude" for a folder inside the home folder.
QString shortened(const QString &path)
{
    const QString home = Paths::home() + QLatin1Char('/');
    return path.startsWith(home) ? QStringLiteral("~/") + path.mid(home.size()) : path;
}

template <typename Profile>
QString folders(const std::vector<Profile> &profiles)
{
    QStringList shown;
    for (const Profile &profile : profiles)
        shown.append(shortened(profile.configDirectory));
    return shown.join(QStringLiteral(", "));
}

// The MiniMax console of a region. A check against a fake console may move it onto a loopback
// address, the same for both regions, and nowhere else.
std::optional<QUrl> fakeMiniMaxConsole()
{
    return WebSessionSite::loopbackOrigin(qEnvironmentVariable("QUIBCREST_MINIMAX_ORIGIN"));
}

WebSessionSite minimaxSite(MiniMaxRegion region)
{
    const std::optional<QUrl> fake = fakeMiniMaxConsole();
    return fake ? Sites::minimax(MiniMaxConsole{*fake, fake->resolved(QUrl(remainsURL(region).path()))}) : Sites::minimax(region);
}
}

AppDelegate::AppDelegate(QuitSequence &quit, StartedBy startedBy, QObject *parent)
    : QObject(parent)
    , m_quit(quit)
    , m_startedBy(startedBy)
{
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    if (Runtime::isUnderTest())
        return;
    if (handOverToRunningInstance())
        return;
    // An instance that did not answer is older than the door, or stuck.
    SingleInstance::retireOlderInstances();
    m_channel = std::make_unique<InstanceChannel>();
    connect(m_channel.get(), &InstanceChannel::reopenRequested, this, &AppDelegate::applicationShouldHandleReopen);
    m_channel->listen();
    Preferences::migrateFromPreviousName(UserDefaults::standard(), QString::fromLatin1(AppInfo::previousIdentifier));
    m_preferences = std::make_unique<Preferences>(UserDefaults::standard());
    buildAppearance();
    buildNotchFleet();

    if (qgetenv("QUIBCREST_DEMO") == "1") {
        launchDemo();
        return;
    }
    buildWebSessions();
    discoverClaudeProfiles([this] { buildReadings(); });
}

void AppDelegate::discoverClaudeProfiles(std::function<void()> then)
{
    Async::spawn(this, Log::usage(), [this, then = std::move(then)](Async::Guard guard) -> QCoro::Task<void> {
        auto discover = [home = Paths::home()] { return ClaudeProfile::discover(home); };
        std::vector<ClaudeProfile> profiles = co_await Async::runInBackground(std::move(discover));
        if (!guard.ownerAlive())
            co_return;
        m_claudeProfiles = std::move(profiles);
        then();
    });
}

void AppDelegate::buildReadings()
{
    const std::vector<ClaudeProfile> &claudeProfiles = m_claudeProfiles;
    qCInfo(Log::usage(), "claude profiles: %s", qPrintable(folders(claudeProfiles)));
    // [activity monitors] The Codex and Antigravity profiles, as far as their monitors know them.
    qCInfo(Log::usage(), "codex profiles: %s", qPrintable(folders(CodexProfile::discover(Paths::home()))));
    qCInfo(Log::usage(), "antigravity profiles: %s", qPrintable(folders(AntigravityProfile::discover(Paths::home()))));

    m_session = std::make_unique<Async::HttpSession>();
    const UsageArchive archive(UserDefaults::standard());
    ProviderRoster roster = ProviderRoster::build(claudeProfiles, *m_session, archive, ClaudeUsageCLI::locate(Paths::home()),
                                                  ClaudeDesktopUsageCache::defaultDirectory(), m_preferences->ollamaEndpoint(),
                                                  m_preferences->lmstudioEndpoint(), {m_webSessions.begin(), m_webSessions.end()},
                                                  m_minimaxWeb);
    // The custom endpoints come last.
    for (auto &provider : ProviderRoster::customEndpoints(m_preferences->customEndpoints()))
        roster.providers.push_back(std::move(provider));
    m_claudeProviders = roster.claudeProviders;
    const QStringList ids = roster.ids();
    m_preferences->reconcile(ids);

    m_store = std::make_unique<UsageStore>(QList<UsageStore::ProviderPointer>(roster.providers.begin(), roster.providers.end()),
                                           UsageStore::Intervals{}, archive, m_preferences->disconnectedIDs(ids),
                                           m_preferences->providerOrder());
    m_store->applications.locate = DesktopApplications::locate;
    m_store->applications.launch = DesktopApplications::launch;
    buildLocalEngines();
    connectWebSessions();
    buildOllamaRelay();
    buildSettingsWindow(); // [settings window]

    buildStatusItem();

    // The alert watchers, delivering through the announcements: a sound, then a notification.
    m_notifications = std::make_unique<DesktopNotifications>([this](const UserNotification &note) {
        if (m_statusItem && m_statusItem->item())
            m_statusItem->item()->showMessage(note.title, note.body);
    });
    m_announcements = std::make_unique<Announcements>(m_preferences.get(), m_notifications.get());
    m_announcements->setNotch(Announcements::Notch{
        [this](const UsageAlertEvent &event, double seconds) { return m_notchFleet->showResetAlert(event, seconds); },
        [this](double seconds, std::optional<qint32> pid) { m_notchFleet->peek(seconds, pid); }});
    m_thresholdNotifier = std::make_unique<ThresholdNotifier>(m_announcements->mutedTest(), m_announcements->thresholdDelivery());
    m_resetWatcher = std::make_unique<UsageResetWatcher>(m_announcements->mutedTest(), m_announcements->resetDelivery());
    m_limitWatcher = std::make_unique<UsageLimitWatcher>(m_announcements->mutedTest(), m_announcements->limitDelivery());

    installPipelines();
    m_store->start();
    // The console theme, appearance, model and window join here.
    startDiscovery();
    buildActivityMonitors(); // [activity monitors] with the login renewer
    placeNotch();
    registerQuitSteps();
    LoginItem::refresh();
    // Starting the program is how a user opens it again here: the first start brings its
    // window forward as a later one would.
    if (m_startedBy == StartedBy::user)
        applicationShouldHandleReopen();
}

bool AppDelegate::handOverToRunningInstance()
{
    const auto request = m_startedBy == StartedBy::user ? InstanceChannel::Request::reopen : InstanceChannel::Request::autostart;
    if (!InstanceChannel::ask(request))
        return false;
    qCInfo(Log::usage(), "already running: %s", m_startedBy == StartedBy::user ? "asked it to reopen" : "left it alone");
    QCoreApplication::exit(0);
    return true;
}

void AppDelegate::applicationShouldHandleReopen()
{
    // The console comes forward here once it exists.
    const std::function<void()> showSettings = m_settings ? std::function<void()>([this] { m_settings->show(); })
                                                          : std::function<void()>();
    Reopen::handle({}, showSettings);
}

void AppDelegate::launchDemo()
{
    // The notch shows fixed readings; there is no store and no tray item. They are made again in
    // a new language, as a store reads again.
    m_notchFleet->setSnapshots(Fixtures::snapshots(QDateTime::currentDateTimeUtc(), Calendar::current()));
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::didChange), this, [this] {
        m_notchFleet->setSnapshots(Fixtures::snapshots(QDateTime::currentDateTimeUtc(), Calendar::current()));
    });
    installNotchPipelines();
    // [activity monitors] Built from the discovered profiles, as in normal mode; no login renewer.
    discoverClaudeProfiles([this] {
        m_announcements = std::make_unique<Announcements>(m_preferences.get(), nullptr);
        m_announcements->setNotch(Announcements::Notch{
            {}, [this](double seconds, std::optional<qint32> pid) { m_notchFleet->peek(seconds, pid); }});
        buildActivityMonitors();
        placeNotch();
        registerQuitSteps();
    });
}

void AppDelegate::buildNotchFleet()
{
    m_notchDesktop = std::make_unique<QtNotchDesktop>();
    m_notchFleet = std::make_unique<NotchFleet>(*m_notchDesktop, NotchFonts::metrics(), m_preferences->notchScope(),
                                                m_preferences->notchEdge());
    m_notchFleet->onFocusSession = [this](qint32 pid) { focusSession(pid); };
    m_notchFleet->onQuit = [this] { m_quit.requestQuit(); };
    m_notchFleet->setCardFactory(NotchCards::factory());
}

void AppDelegate::installNotchPipelines()
{
    Preferences &p = *m_preferences;
    NotchFleet &fleet = *m_notchFleet;
    const auto keep = [this](Subscription s) { m_cancellables.push_back(std::move(s)); };
    keep(p.notchVisibility.subscribe(this, [&fleet](const NotchVisibility &v) { fleet.apply(v); }));
    keep(p.foldsForFullScreen.subscribe(this, [&fleet](const bool &on) { fleet.applyFoldsForFullScreen(on); }));
    keep(p.deepSeekPricingEnabled.subscribe(this, [&fleet](const bool &on) { fleet.applyDeepSeekPricingEnabled(on); }));
    keep(p.deepSeekPricingSchedule.subscribe(this, [&fleet](const DeepSeekPricing::Schedule &s) { fleet.apply(s); }));
    keep(p.notchEdge.subscribe(this, [this, &fleet](const NotchEdge &edge) {
        fleet.applyAlongOffset(m_preferences ? m_preferences->offset(edge) : 0);
        fleet.apply(edge);
    }));
    // A later size change shows the new size for a moment; the values at launch do not.
    const auto scaled = [this, &fleet](auto &setting) {
        return setting.subscribe(
            this,
            [this, &fleet, first = true](const auto &) mutable {
                if (std::exchange(first, false))
                    return;
                fleet.applyScale(m_preferences->notchScale());
                fleet.peek(1.2);
            },
            Delivery::queued);
    };
    keep(scaled(p.notchSize));
    keep(scaled(p.usesCustomNotchScale));
    keep(scaled(p.customNotchScale));
    keep(p.notchScope.subscribe(this, [&fleet](const NotchScreenScope &scope) { fleet.apply(scope); }));
    keep(p.displayPreference.subscribe(this, [&fleet](const DisplayPreference &d) { fleet.apply(d); }));
    // The user's moves are stored; the edge comes back to every notch through its pipeline.
    fleet.onReposition = [this](double offset) {
        m_preferences->setOffset(offset, m_preferences->notchEdge());
        m_notchFleet->applyAlongOffset(offset);
    };
    fleet.onMoveToEdge = [this](NotchEdge edge) { m_preferences->notchEdge.set(edge); };
    keep(p.resetTimeFormat.subscribe(this, [&fleet](const ResetTimeFormat &f) { fleet.apply(f); }));
    keep(p.accentColor.subscribe(this, [&fleet](const AccentColorChoice &c) { fleet.apply(c); }));
    const auto limits = [this, &fleet] { fleet.apply(m_preferences->watchLimit(), m_preferences->criticalLimit()); };
    keep(p.watchLimit.subscribe(this, [limits](const double &) { limits(); }));
    keep(p.criticalLimit.subscribe(this, [limits](const double &) { limits(); }));
    keep(p.weeklyRingDashed.subscribe(this, [&fleet](const bool &on) { fleet.applyWeeklyRingDashed(on); }));
    keep(p.weeklyRing.subscribe(this, [&fleet](const WeeklyRing &ring) { fleet.apply(ring); }));
    keep(p.showsMoveHandle.subscribe(this, [&fleet](const bool &on) { fleet.applyShowsMoveHandle(on); }));
    keep(p.notchSurfaceStyle.subscribe(this, [&fleet](const NotchSurfaceStyle &style) { fleet.apply(style); }));
}

void AppDelegate::placeNotch()
{
    const Preferences &p = *m_preferences;
    NotchFleet &fleet = *m_notchFleet;
    fleet.apply(p.displayPreference());
    fleet.applyAlongOffset(p.offset(p.notchEdge()));
    fleet.applyScale(p.notchScale());
    fleet.apply(p.resetTimeFormat());
    fleet.apply(p.accentColor());
    fleet.apply(p.watchLimit(), p.criticalLimit());
    fleet.apply(p.weeklyRing());
    fleet.applyWeeklyRingDashed(p.weeklyRingDashed());
    fleet.applyShowsMoveHandle(p.showsMoveHandle());
    fleet.applyFoldsForFullScreen(p.foldsForFullScreen());
    fleet.apply(p.notchSurfaceStyle());
    fleet.applyDeepSeekPricingEnabled(p.deepSeekPricingEnabled());
    fleet.apply(p.deepSeekPricingSchedule());
    // A hidden notch stays hidden from its first window on.
    fleet.apply(p.notchVisibility());
    fleet.show();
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
        case DesktopAppearance::ColorScheme::unknown:
            break;
        }
        return std::nullopt;
    });
    center.setReduceMotionSource([motion = m_motion.get()] { return motion->reduceMotion(); });
    connect(m_appearance.get(), &DesktopAppearance::colorSchemeChanged, &center, &AppearanceCenter::announceChange);
    connect(m_motion.get(), &DesktopMotion::changed, &center, &AppearanceCenter::announceChange);
}

// The custom endpoints' providers and LM Studio's live metrics, with their pipelines.
void AppDelegate::buildLocalEngines()
{
    Preferences &p = *m_preferences;
    const auto keep = [this](Subscription s) { m_cancellables.push_back(std::move(s)); };
    const Delivery queued = Delivery::queued;

    // A change of what the enabled endpoints show rebuilds their providers from the stored list.
    auto signature = std::make_shared<std::optional<QStringList>>();
    keep(p.customEndpoints.subscribe(
        this,
        [this, signature](const QList<CustomEndpoint> &endpoints) {
            const QStringList next = CustomEndpointProvider::changeSignature(endpoints);
            if (*signature == next)
                return;
            *signature = next;
            QList<UsageStore::ProviderPointer> providers;
            for (auto &provider : ProviderRoster::customEndpoints(Preferences::storedCustomEndpoints(UserDefaults::standard())))
                providers.append(std::move(provider));
            m_store->registerCustomProviders(providers);
        },
        queued));

    // Keys of an older version's records reach the keychain off the main thread; their
    // endpoints are read again once they have.
    Async::spawn(this, Log::usage(), [this, moved = p.legacyKeysMoved()](Async::Guard guard) -> QCoro::Task<void> {
        const QStringList ids = co_await moved;
        if (!guard.ownerAlive() || !m_store)
            co_return;
        for (const QString &id : ids)
            m_store->refresh(QStringLiteral("custom-endpoint-") + id);
    });

    m_lmStudioMetrics = std::make_unique<LMStudioMetrics>();
    auto pair = std::make_shared<std::optional<std::pair<bool, QString>>>();
    const auto configure = [this, pair] {
        const std::pair<bool, QString> next{m_preferences->isConnected(QStringLiteral("lmstudio")), m_preferences->lmstudioEndpoint()};
        if (*pair == next)
            return;
        *pair = next;
        m_lmStudioMetrics->configure(next.first, next.second);
    };
    keep(p.connectedProviders.subscribe(this, [configure](const auto &) { configure(); }, queued));
    keep(p.lmstudioEndpoint.subscribe(this, [configure](const QString &) { configure(); }, queued));
    keep(p.lmstudioEndpoint.subscribe(
        this,
        [this](const QString &endpoint) {
            try {
                m_store->updateLMStudioEndpoint(OllamaEndpoint::parse(endpoint));
            } catch (const std::exception &) {
                // An address that does not pass keeps the provider where it is.
            }
        },
        queued));
    // The notch takes the activities, speeds and ledger; a new speed means the engine just
    // answered, so its reading is refreshed.
    keep(m_lmStudioMetrics->activities.subscribe(
        this, [this](const QMap<QString, LocalModelActivity> &live) { m_notchFleet->setLocalActivities(live); }, queued));
    keep(m_lmStudioMetrics->ledger.subscribe(this, [this](const LocalTokenLedger &ledger) { m_notchFleet->setLedger(ledger); }, queued));
    keep(m_lmStudioMetrics->performances.subscribe(
        this,
        [this](const QMap<QString, LocalModelPerformance> &performances) {
            m_notchFleet->setPerformances(performances, QStringLiteral("lmstudio"));
            if (!performances.isEmpty())
                m_store->refresh(QStringLiteral("lmstudio"));
        },
        queued));
    // Busy while LM Studio reports live activity.
    m_store->addBusySource(QStringLiteral("LM Studio"),
                           [this] { return m_lmStudioMetrics && !m_lmStudioMetrics->activities.value().isEmpty(); });
}

void AppDelegate::buildStatusItem()
{
    // [settings window] "Settings…" shows the window; it does nothing in demo mode, which has none.
    m_statusItem = std::make_unique<StatusItemController>([this] {
        if (m_settings)
            m_settings->show();
    });
    m_statusItem->onQuit = [this] { m_quit.requestQuit(); };
    m_statusItem->setColorScheme(m_appearance->colorScheme());
    connect(m_appearance.get(), &DesktopAppearance::colorSchemeChanged, m_statusItem.get(),
            &StatusItemController::setColorScheme);
    if (!m_store)
        return;
    m_statusItem->onRefreshProvider = [this](const QString &id) { m_store->refresh(id); };
    m_statusItem->onRefreshAll = [this] { m_store->refreshNow(); };
    m_statusItem->onToggleLimits = [this](bool on) { m_preferences->showsLimitsInMenuBar.set(on); };
    // The tray shows what the notch shows: its cells, local speeds and activity included.
    m_statusItem->cells = [this] { return m_notchFleet->menuModel().snapshots(); };
    m_statusItem->activity = [this](const ProviderSnapshot &cell) { return m_notchFleet->menuModel().activity(cell); };
    m_statusItem->setLimits(MenuBarLimits{m_preferences->showsLimitsInMenuBar(), m_preferences->menuBarProviders()});
    m_statusItem->setResetTimeFormat(m_preferences->resetTimeFormat());
    m_statusItem->setShowsWeeklyLimit(m_preferences->showsWeeklyLimitInMenuBar());
}

// [settings window]
void AppDelegate::buildSettingsWindow()
{
    SettingsActions actions;
    actions.providers = [this] { return m_store ? m_store->providerSummaries() : QList<ProviderSummary>{}; };
    actions.signOut = [this](const QString &id) { return m_store ? m_store->signOut(id) : Async::done(); };
    actions.signIn = [this](const QString &id) { return m_store && m_store->signIn(id); };
    actions.switchAccount = [this](const QString &id) { return m_store && m_store->openAccountSource(id, true); };
    actions.retry = [this](const QString &id) {
        if (m_store)
            m_store->reauthorize(id);
    };
    actions.resetPosition = [this] {
        m_preferences->setOffset(0, m_preferences->notchEdge());
        if (m_notchFleet)
            m_notchFleet->applyAlongOffset(0);
    };
    actions.quit = [this] { m_quit.requestQuit(); };
    // The announcements exist once start-up has gone further; until then a preview does nothing.
    actions.previewResetAlert = [this] {
        if (m_announcements)
            m_announcements->previewUsageResetAlert();
    };
    actions.previewSessionLimitAlert = [this] {
        if (m_announcements)
            m_announcements->previewSessionLimitAlert();
    };
    actions.previewWeeklyLimitAlert = [this] {
        if (m_announcements)
            m_announcements->previewWeeklyLimitAlert();
    };
    m_settings = std::make_unique<SettingsWindowController>(*m_preferences, std::move(actions), m_store.get(),
                                                            m_ollamaRelay.get(), m_lmStudioMetrics.get());
    if (m_notchFleet)
        m_notchFleet->onOpenSettings = [this] { m_settings->toggle(); };
}

void AppDelegate::installPipelines()
{
    Preferences &p = *m_preferences;
    const auto keep = [this](Subscription s) { m_cancellables.push_back(std::move(s)); };
    const Delivery queued = Delivery::queued;

    keep(p.appPresence.subscribe(
        this,
        [this](const AppPresence &presence) {
            if (presence != AppPresence::menuBar) {
                m_statusItem->hide();
                return;
            }
            m_statusItem->show();
            attachSignInItems();
        },
        queued));
    installNotchPipelines();
    const auto limits = [this] {
        m_statusItem->setLimits(MenuBarLimits{m_preferences->showsLimitsInMenuBar(), m_preferences->menuBarProviders()});
    };
    keep(p.showsLimitsInMenuBar.subscribe(this, [limits](const bool &) { limits(); }, queued));
    keep(p.menuBarProviders.subscribe(this, [limits](const auto &) { limits(); }, queued));
    keep(p.showsWeeklyLimitInMenuBar.subscribe(this, [this](const bool &on) { m_statusItem->setShowsWeeklyLimit(on); }, queued));
    keep(p.resetTimeFormat.subscribe(this, [this](const ResetTimeFormat &f) { m_statusItem->setResetTimeFormat(f); }, queued));

    const auto disconnected = [this] { m_store->setDisconnected(m_preferences->disconnectedIDs(m_store->knownIDs())); };
    keep(p.connectedProviders.subscribe(this, [disconnected](const auto &) { disconnected(); }, queued));
    keep(p.disabledModels.subscribe(this, [disconnected](const auto &) { disconnected(); }, queued));
    keep(p.providerOrder.subscribe(this, [this](const QStringList &order) { m_store->setOrder(order); }, queued));
    // MiniMax reads the region at every fetch: a new one is asked for at once. The console
    // session moves to the new region's console, which the next reading loads.
    keep(p.minimaxRegion.subscribe(
        this,
        [this, last = p.minimaxRegion()](const MiniMaxRegion &region) mutable {
            if (region == last)
                return;
            last = region;
            m_minimaxWeb->replaceSite(minimaxSite(region));
            m_store->refresh(QStringLiteral("minimax"));
        },
        queued));

    // Claude's daily pace is derived from every list the store publishes, before anyone sees it.
    const auto paced = [this](const QList<ProviderSnapshot> &readings) {
        return DailyPace::apply(readings, m_preferences->claudeDailyPaceRing(), QDateTime::currentDateTimeUtc());
    };
    keep(m_store->notchSnapshots.subscribe(
        this, [this, paced](const QList<ProviderSnapshot> &cells) { m_notchFleet->setSnapshots(paced(cells)); }, queued));
    keep(p.claudeDailyPaceRing.subscribe(
        this,
        [this, paced](const bool &) {
            m_notchFleet->setSnapshots(paced(m_store->notchSnapshots.value()));
            m_statusItem->setSnapshots(paced(m_store->snapshots.value()));
        },
        queued));
    keep(m_store->refreshing.subscribe(this, [this](const QSet<QString> &ids) { m_notchFleet->setRefreshing(ids); }, queued));
    m_notchFleet->onRefresh = [this] { m_store->refreshNow(); };
    m_notchFleet->onRefreshProvider = [this](QString id) -> QCoro::Task<void> {
        if (std::optional<Async::SharedTask<void>> task = m_store->refresh(id))
            co_await *task;
    };

    // Every new list of readings goes to the tray, then to the threshold, reset and limit watchers.
    keep(m_store->snapshots.subscribe(
        this,
        [this, paced](const QList<ProviderSnapshot> &published) {
            const QList<ProviderSnapshot> readings = paced(published);
            m_statusItem->setSnapshots(readings);
            m_thresholdNotifier->observe(readings);
            for (const ProviderSnapshot &reading : readings)
                m_resetWatcher->observe(reading);
            m_limitWatcher->observe(readings);
        },
        queued));
}

void AppDelegate::buildOllamaRelay()
{
    m_ollamaRelay = std::make_unique<OllamaActivityRelay>();
    Preferences &p = *m_preferences;
    const auto keep = [this](Subscription s) { m_cancellables.push_back(std::move(s)); };
    const Delivery queued = Delivery::queued;

    // The relay runs while its switch is on and the local provider is connected; an equal
    // (enabled, address) pair is not passed on again.
    auto relayWish = std::make_shared<std::optional<std::pair<bool, QString>>>();
    const auto configureRelay = [this, relayWish] {
        const bool enabled = m_preferences->ollamaMetricsEnabled() && m_preferences->isConnected(QStringLiteral("ollama-local"));
        const std::pair<bool, QString> wish{enabled, m_preferences->ollamaEndpoint()};
        if (*relayWish == wish)
            return;
        *relayWish = wish;
        m_notchFleet->setLocalMetricsEnabled(wish.first);
        m_ollamaRelay->configure(wish.first, wish.second);
    };
    keep(p.connectedProviders.subscribe(this, [configureRelay](const auto &) { configureRelay(); }, queued));
    keep(p.ollamaEndpoint.subscribe(this, [configureRelay](const QString &) { configureRelay(); }, queued));
    keep(p.ollamaMetricsEnabled.subscribe(this, [configureRelay](const bool &) { configureRelay(); }, queued));

    // A model that starts thinking, and every new speed reading, refresh the local reading.
    auto thinkingBefore = std::make_shared<QHash<QString, QDateTime>>();
    keep(m_ollamaRelay->thinkingModels.subscribe(
        this,
        [this, thinkingBefore](const QHash<QString, QDateTime> &models) {
            const bool started = std::any_of(models.keyBegin(), models.keyEnd(),
                                             [&](const QString &key) { return !thinkingBefore->contains(key); });
            *thinkingBefore = models;
            QMap<QString, QDateTime> thinking;
            for (auto it = models.cbegin(); it != models.cend(); ++it)
                thinking.insert(it.key(), it.value());
            m_notchFleet->setThinkingModels(thinking);
            if (started)
                m_store->refresh(QStringLiteral("ollama-local"));
        },
        queued));
    keep(m_ollamaRelay->performances.subscribe(
        this,
        [this](const QHash<QString, LocalModelPerformance> &readings) {
            QMap<QString, LocalModelPerformance> byModel;
            for (auto it = readings.cbegin(); it != readings.cend(); ++it)
                byModel.insert(it.key(), it.value());
            m_notchFleet->setPerformances(byModel, QStringLiteral("ollama-local"));
            if (!readings.isEmpty())
                m_store->refresh(QStringLiteral("ollama-local"));
        },
        queued));

    // A new address that passes reaches the local provider; another is ignored.
    keep(p.ollamaEndpoint.subscribe(
        this,
        [this](const QString &address) {
            try {
                m_store->updateOllamaEndpoint(OllamaEndpoint::parse(address));
            } catch (const OllamaError &) {
            }
        },
        queued));
}

void AppDelegate::buildLoginRenewer()
{
    const auto found = std::find_if(m_claudeProviders.begin(), m_claudeProviders.end(),
                                    [](const auto &provider) { return !provider->profile().slug; });
    if (found == m_claudeProviders.end())
        return;
    std::shared_ptr<ClaudeOAuthProvider> provider = *found;
    auto expiry = [provider]() -> QCoro::Task<std::optional<QDateTime>> {
        std::optional<QDateTime> stored = provider->tokenExpiry();
        co_return stored;
    };
    auto reload = [provider]() -> QCoro::Task<std::optional<QDateTime>> { co_return co_await provider->reloadTokenExpiry(); };
    m_tokenRefresher = std::make_unique<ClaudeTokenRefresher>(expiry, reload,
                                                              ClaudeCLI::standalone(ClaudeCLI::candidates(), Paths::home()));
    m_cancellables.push_back(m_tokenRefresher->outcome.subscribe(
        this,
        [this, id = provider->id()](const ClaudeTokenRefresher::Outcome &outcome) {
            if (outcome.kind() == ClaudeTokenRefresher::Outcome::Case::failed && m_store)
                m_store->reportRenewalFailed(id);
        },
        Delivery::queued));
    m_tokenRefresher->start();
}

void AppDelegate::buildWebSessions()
{
    WebSessionProvider::Environment environment;
    environment.signInWindows = WebSignInWindow::factory();
    // A check against a fake console may move DeepSeek onto a loopback address, and nowhere else.
    const std::optional<QUrl> fakeConsole = WebSessionSite::loopbackOrigin(qEnvironmentVariable("QUIBCREST_DEEPSEEK_ORIGIN"));
    if (fakeConsole)
        qCInfo(Log::usage(), "deepseek: console at %s", qPrintable(fakeConsole->toString()));
    m_webSessions.push_back(
        std::make_shared<WebSessionProvider>(fakeConsole ? Sites::deepSeek(*fakeConsole) : Sites::deepSeek(), environment));
    m_webSessions.push_back(std::make_shared<WebSessionProvider>(Sites::qianwen(), environment));
    // MiniMax's console, for the stored region. Its browser engine starts only when the session
    // is needed: the MiniMax provider reads it only while connected and without a key or cookie.
    if (const std::optional<QUrl> fake = fakeMiniMaxConsole())
        qCInfo(Log::usage(), "minimax: console at %s", qPrintable(fake->toString()));
    m_minimaxWeb = std::make_shared<WebSessionProvider>(minimaxSite(m_preferences->minimaxRegion()), environment);

    for (const auto &session : signInSessions()) {
        const std::weak_ptr<WebSessionProvider> weak = session;
        const QString name = session->displayName();
        m_signInItems.append(SignInItem{[name] { return L10n::t("Sign in %1…", L10n::locale(), {name}); }, [weak] {
                                            if (const auto provider = weak.lock())
                                                provider->presentSignIn(false);
                                        }});
    }
    for (const SignInItem &item : m_signInItems)
        m_notchFleet->signInItems.append({item.title, item.action});
}

std::vector<std::shared_ptr<WebSessionProvider>> AppDelegate::signInSessions() const
{
    std::vector<std::shared_ptr<WebSessionProvider>> sessions = m_webSessions;
    if (m_minimaxWeb)
        sessions.insert(sessions.begin() + std::min<std::size_t>(1, sessions.size()), m_minimaxWeb);
    return sessions;
}

void AppDelegate::connectWebSessions()
{
    for (const auto &session : signInSessions()) {
        session->onAuthenticated = [this, id = session->id()] {
            if (!m_store)
                return;
            m_store->providerAccountRevision.set(m_store->providerAccountRevision.value() + 1);
            m_store->refresh(id);
        };
    }
}

void AppDelegate::startDiscovery()
{
    const QString value = qEnvironmentVariable("QUIBCREST_DISCOVER");
    const QUrl url(value, QUrl::StrictMode);
    if (value.isEmpty() || !url.isValid() || m_webSessions.empty())
        return;
    QStringList ids;
    for (const auto &session : m_webSessions)
        ids.append(session->id());
    const std::shared_ptr<WebSessionProvider> provider = m_webSessions[std::size_t(ProviderRoster::discoveryTarget(url, ids))];
    Async::spawn(this, Log::usage(), [provider, url]() -> QCoro::Task<void> {
        const QStringList calls = co_await provider->recordCalls(url, std::chrono::seconds(8));
        // Addresses of a signed-in page may carry tokens in their queries.
        qCInfo(Log::usage(), "discovered: %s", qPrintable(WebSessionProvider::redactedForLog(calls).join(QStringLiteral(", "))));
    });
}

// Until the notch's sign-in menu and the settings window's accounts exist, the tray's menu is
// the only place to sign in to a web console or out of it.
void AppDelegate::attachSignInItems()
{
    QMenu *menu = m_statusItem ? m_statusItem->menu() : nullptr;
    if (!menu || menu == m_signInMenu)
        return;
    m_signInMenu = menu;
    // After the tray's own refill of the menu, which was connected first.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->addSeparator();
        for (const SignInItem &item : m_signInItems)
            connect(menu->addAction(item.title()), &QAction::triggered, this, item.action);
        for (const auto &session : signInSessions()) {
            if (!session->isSignedIn())
                continue;
            QAction *signOut = menu->addAction(L10n::t("Sign out of %1", L10n::locale(), {session->displayName()}));
            connect(signOut, &QAction::triggered, this, [this, id = session->id(), name = session->displayName()] {
                if (m_store)
                    reportFailedSignOut(name, m_store->signOut(id));
            });
        }
    });
}

void AppDelegate::reportFailedSignOut(const QString &name, Async::SharedTask<void> signOut)
{
    Async::spawn(this, Log::usage(), [this, name, signOut](Async::Guard guard) -> QCoro::Task<void> {
        std::exception_ptr failure;
        try {
            co_await signOut;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure || !guard.ownerAlive() || !m_statusItem || !m_statusItem->item())
            co_return;
        m_statusItem->item()->showMessage(L10n::t("Could not sign out of %1", L10n::locale(), {name}),
                                          SignOutError::message(failure), QSystemTrayIcon::Warning);
    });
}

void AppDelegate::registerQuitSteps()
{
    // The Ollama relay stops first, then the LM Studio link.
    m_quit.addStep(QStringLiteral("ollama relay"), [this] {
        if (m_ollamaRelay)
            m_ollamaRelay->configure(false, QStringLiteral("http://127.0.0.1:11434"));
    });
    m_quit.addStep(QStringLiteral("LM Studio metrics"), [this] {
        if (m_lmStudioMetrics)
            m_lmStudioMetrics->configure(false, m_preferences->lmstudioEndpoint());
    });
    m_quit.addStep(QStringLiteral("login renewer"), [this] {
        if (m_tokenRefresher)
            m_tokenRefresher->stop();
    });
    m_quit.addStep(QStringLiteral("store"), [this] {
        if (m_store)
            m_store->stop();
    });
    // [activity monitors] Every monitor stops; each active provider gets an empty list.
    m_quit.addStep(QStringLiteral("activity monitors"), [this] {
        if (m_activityCoordinator)
            m_activityCoordinator->setEnabled({});
    });
    m_quit.addStep(QStringLiteral("notch windows"), [this] {
        if (m_notchFleet)
            m_notchFleet->stop();
    });
}

// [activity monitors]
void AppDelegate::buildActivityMonitors()
{
    using namespace std::chrono_literals;
    const QString home = Paths::home();
    ActivityCoordinator::Monitors monitors;
    monitors.insert(QStringLiteral("cursor"), std::make_shared<CursorActivityMonitor>());
    // The Grok, Gemini API and Kimi monitors join here, with their providers.
    for (const AntigravityProfile &profile : AntigravityProfile::discover(home))
        monitors.insert(profile.providerID(), std::make_shared<AntigravityActivityMonitor>(AntigravityActivityMonitor::roots(profile, home)));
    std::vector<std::shared_ptr<ClaudeSessionMonitor>> claudeMonitors;
    for (const ClaudeProfile &profile : m_claudeProfiles) {
        const QDir folder(profile.configDirectory);
        auto monitor = std::make_shared<ClaudeSessionMonitor>(folder.filePath(QStringLiteral("sessions")),
                                                              folder.filePath(QStringLiteral("projects")), 2s);
        monitors.insert(profile.slug ? QStringLiteral("claude-") + *profile.slug : QStringLiteral("claude"), monitor);
        claudeMonitors.push_back(monitor);
    }
    for (const CodexProfile &profile : CodexProfile::discover(home))
        monitors.insert(profile.providerID(), std::make_shared<CodexActivityMonitor>(profile));

    // The renewer's own run of `claude` is never a user's session.
    buildLoginRenewer();
    if (m_tokenRefresher) {
        for (const auto &monitor : claudeMonitors) {
            monitor->ignoredPIDs = [renewer = QPointer<ClaudeTokenRefresher>(m_tokenRefresher.get())] {
                const std::optional<qint32> pid = renewer ? renewer->launchedPID() : std::nullopt;
                return pid ? QSet<qint32>{*pid} : QSet<qint32>();
            };
        }
    }

    m_activityCoordinator = std::make_unique<ActivityCoordinator>(
        std::move(monitors), [this](const QString &id, const QList<AgentSession> &sessions) { sessionsChanged(id, sessions); });
    const auto connectedMonitors = [this] {
        QSet<QString> ids;
        for (const QString &id : m_activityCoordinator->monitors().keys())
            if (m_preferences->isConnected(id))
                ids.insert(id);
        return ids;
    };
    m_activityCoordinator->setEnabled(connectedMonitors());
    auto last = std::make_shared<std::optional<QSet<QString>>>();
    m_cancellables.push_back(m_preferences->connectedProviders.subscribe(
        this,
        [this, last, connectedMonitors](const QSet<QString> &connected) {
            if (*last == connected)
                return;
            *last = connected;
            m_activityCoordinator->setEnabled(connectedMonitors());
        },
        Delivery::queued));

    // The store refreshes on every tick while an agent works, beside the local engines' test.
    if (m_store)
        m_store->addBusySource(QStringLiteral("agents"), [this] { return m_activityCoordinator && m_activityCoordinator->isBusy(); });
}

void AppDelegate::focusSession(qint32 processID)
{
    SessionFocus::Hooks hooks;
    hooks.windows = [] {
        QList<SessionFocus::Window> windows;
        for (const X11Windows::Window &window : X11Windows::withProcesses())
            windows.append(SessionFocus::Window{window.id, window.pid});
        return windows;
    };
    hooks.activate = [](quint32 window) { return X11Windows::activate(window); };
    // The console's own terminals join here (hooks.console) with the console.
    Async::spawn(this, Log::sessions(), [hooks, processID]() -> QCoro::Task<void> {
        const bool found = co_await SessionFocus::focus(processID, hooks);
        qCDebug(Log::sessions(), "focus %d: %s", processID, found ? "found" : "no window");
    });
}

void AppDelegate::sessionsChanged(const QString &providerID, const QList<AgentSession> &sessions)
{
    m_notchFleet->setSessions(providerID, sessions);
    m_sessions = m_notchFleet->sessions();
    // A finished or blocked session plays its sound and peeks the notch, as the preferences allow.
    if (m_announcements)
        m_announcements->announceCompletions(m_completions.absorb(m_sessions));
}
