#include "App/Views/AppDelegate.h"

#include "App/Announcements.h"
#include "App/AppInfo.h"
#include "App/ProviderRoster.h"
#include "App/QuitSequence.h"
#include "App/SingleInstance.h"
#include "App/Views/StatusItemController.h"
#include "Model/Fixtures.h"
#include "Model/ThresholdNotifier.h"
#include "Model/UsageLimitWatcher.h"
#include "Model/UsageResetWatcher.h"
#include "Model/UsageStore.h"
#include "Platform/Gui/DesktopAppearance.h"
#include "Platform/DesktopApplications.h"
#include "Platform/DesktopNotifications.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Platform/Runtime.h"
#include "Platform/UserDefaults.h"
#include "Providers/Claude/ClaudeCLI.h"
#include "Providers/Claude/ClaudeOAuthProvider.h"
#include "Providers/Claude/ClaudeTokenRefresher.h"
#include "Settings/Preferences.h"

#include <QSystemTrayIcon>

namespace {
// "~/.claude" for a folder inside the home folder.
QString shortened(const QString &path)
{
    const QString home = Paths::home() + QLatin1Char('/');
    return path.startsWith(home) ? QStringLiteral("~/") + path.mid(home.size()) : path;
}
}

AppDelegate::AppDelegate(QuitSequence &quit, QObject *parent)
    : QObject(parent)
    , m_quit(quit)
{
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    if (Runtime::isUnderTest())
        return;
    SingleInstance::retireOlderInstances();
    Preferences::migrateFromPreviousName(UserDefaults::standard(), QString::fromLatin1(AppInfo::previousIdentifier));
    m_preferences = std::make_unique<Preferences>(UserDefaults::standard());
    // The notch fleet joins here, for the stored screen scope and edge.

    if (qgetenv("QUIBCREST_DEMO") == "1") {
        launchDemo();
        return;
    }
    // The web-session providers (DeepSeek, Qianwen, MiniMax) and the notch's sign-in menu join here.

    const std::vector<ClaudeProfile> claudeProfiles = ClaudeProfile::discover(Paths::home());
    QStringList claudeFolders;
    for (const ClaudeProfile &profile : claudeProfiles)
        claudeFolders.append(shortened(profile.configDirectory));
    qCInfo(Log::usage(), "claude profiles: %s", qPrintable(claudeFolders.join(QStringLiteral(", "))));
    // The Codex and Antigravity profile discoveries, and their log lines, join here.

    m_session = std::make_unique<Async::HttpSession>();
    const UsageArchive archive(UserDefaults::standard());
    const ProviderRoster roster = ProviderRoster::build(claudeProfiles, *m_session, archive, ClaudeUsageCLI::locate(Paths::home()),
                                                        ClaudeDesktopUsageCache::defaultDirectory());
    m_claudeProviders = roster.claudeProviders;
    const QStringList ids = roster.ids();
    m_preferences->reconcile(ids);

    m_store = std::make_unique<UsageStore>(QList<UsageStore::ProviderPointer>(roster.providers.begin(), roster.providers.end()),
                                           UsageStore::Intervals{}, archive, m_preferences->disconnectedIDs(ids),
                                           m_preferences->providerOrder());
    m_store->applications.locate = DesktopApplications::locate;
    m_store->applications.launch = DesktopApplications::launch;
    // The custom-endpoint pipeline, the web sessions' sign-in callbacks, the Ollama relay and the
    // LM Studio metrics, and the settings window join here.

    buildStatusItem();

    // The alert watchers, delivering through the announcements: a sound, then a notification.
    m_notifications = std::make_unique<DesktopNotifications>([this](const UserNotification &note) {
        if (m_statusItem && m_statusItem->item())
            m_statusItem->item()->showMessage(note.title, note.body);
    });
    m_announcements = std::make_unique<Announcements>(m_preferences.get(), m_notifications.get());
    m_thresholdNotifier = std::make_unique<ThresholdNotifier>(m_announcements->mutedTest(), m_announcements->thresholdDelivery());
    m_resetWatcher = std::make_unique<UsageResetWatcher>(m_announcements->mutedTest(), m_announcements->resetDelivery());
    m_limitWatcher = std::make_unique<UsageLimitWatcher>(m_announcements->mutedTest(), m_announcements->limitDelivery());

    installPipelines();
    m_store->start();
    // The notch view model, the console theme, appearance, model and window, the discovery run and
    // the activity monitors join here.
    buildLoginRenewer();
    // The final notch placement joins here.
    registerQuitSteps();
}

void AppDelegate::launchDemo()
{
    // Until the notch joins, the tray shows the demo readings.
    buildStatusItem();
    m_statusItem->setLimits(MenuBarLimits{true, std::nullopt});
    const QList<ProviderSnapshot> readings = Fixtures::snapshots(QDateTime::currentDateTimeUtc(), Calendar::current());
    QSet<QString> chosen;
    for (const ProviderSnapshot &reading : readings)
        chosen.insert(reading.id);
    m_statusItem->setLimits(MenuBarLimits{true, chosen});
    m_statusItem->setSnapshots(readings);
    m_statusItem->show();
    // The activity monitors join here.
}

void AppDelegate::buildStatusItem()
{
    // The settings window does not exist yet: its item does nothing.
    m_statusItem = std::make_unique<StatusItemController>([] {});
    m_statusItem->onQuit = [this] { m_quit.requestQuit(); };
    m_appearance = std::make_unique<DesktopAppearance>();
    m_statusItem->setColorScheme(m_appearance->colorScheme());
    connect(m_appearance.get(), &DesktopAppearance::colorSchemeChanged, m_statusItem.get(),
            &StatusItemController::setColorScheme);
    if (!m_store)
        return;
    m_statusItem->onRefreshProvider = [this](const QString &id) { m_store->refresh(id); };
    m_statusItem->onRefreshAll = [this] { m_store->refreshNow(); };
    m_statusItem->onToggleLimits = [this](bool on) { m_preferences->showsLimitsInMenuBar.set(on); };
    m_statusItem->cells = [this] { return m_store->notchSnapshots.value(); };
    m_statusItem->setLimits(MenuBarLimits{m_preferences->showsLimitsInMenuBar(), m_preferences->menuBarProviders()});
    m_statusItem->setResetTimeFormat(m_preferences->resetTimeFormat());
    m_statusItem->setShowsWeeklyLimit(m_preferences->showsWeeklyLimitInMenuBar());
}

void AppDelegate::installPipelines()
{
    Preferences &p = *m_preferences;
    const auto keep = [this](Subscription s) { m_cancellables.push_back(std::move(s)); };
    const Delivery queued = Delivery::queued;

    // Until the notch joins, the tray is the application's only surface, so it shows whatever the
    // presence setting says; the presence rule takes over with the notch.
    keep(p.appPresence.subscribe(this, [this](const AppPresence &) { m_statusItem->show(); }, queued));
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
    // MiniMax reads the region at every fetch: a new one is asked for at once. (The web session's
    // console site follows the region here once the web-session provider exists.)
    keep(p.minimaxRegion.subscribe(
        this,
        [this, last = p.minimaxRegion()](const MiniMaxRegion &region) mutable {
            if (region == last)
                return;
            last = region;
            m_store->refresh(QStringLiteral("minimax"));
        },
        queued));

    // Every new list of readings goes to the tray, then to the threshold, reset and limit watchers.
    keep(m_store->snapshots.subscribe(
        this,
        [this](const QList<ProviderSnapshot> &readings) {
            m_statusItem->setSnapshots(readings);
            m_thresholdNotifier->observe(readings);
            for (const ProviderSnapshot &reading : readings)
                m_resetWatcher->observe(reading);
            m_limitWatcher->observe(readings);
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

void AppDelegate::registerQuitSteps()
{
    // The Ollama relay and the LM Studio link stop first, once they exist.
    m_quit.addStep(QStringLiteral("login renewer"), [this] {
        if (m_tokenRefresher)
            m_tokenRefresher->stop();
    });
    m_quit.addStep(QStringLiteral("store"), [this] {
        if (m_store)
            m_store->stop();
    });
    // The activity monitors and the notch windows stop after the store, once they exist.
}
