/*
 * Holds what the settings panes share and reports each kind of change by its own signal. The lists
 * are filled by start, then kept fresh by subscriptions to the store and the preferences and by
 * the application's window and screen signals. Account rows come from the providers action through
 * reloadAccounts, while user actions go out through SettingsActions or the store. Changes are
 * written before the signal goes out, so slots can simply read the state again.
 */
#include "Settings/Views/SettingsState.h"

#include "Model/SignOutError.h"
#include "Model/UsageStore.h"
#include "Platform/DesktopApplications.h"
#include "Platform/Log.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

QString SettingsActions::appName() const
{
    // Product names, as they stand in every language.
    return withConsole() ? QStringLiteral("Quibdeck") : QStringLiteral("Quibcrest");
}

SettingsDesktop SettingsDesktop::standard()
{
    return SettingsDesktop{DesktopApplications::locate, DesktopApplications::launch,
                           [](const QUrl &url) { return QDesktopServices::openUrl(url); }};
}

SettingsState::SettingsState(Preferences &preferences, SettingsActions actions, UsageStore *store,
                             OllamaActivityRelay *ollamaRelay, LMStudioMetrics *lmstudioMetrics, SettingsDesktop desktop,
                             QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_actions(std::move(actions))
    , m_desktop(std::move(desktop))
    , m_store(store)
    , m_ollamaRelay(ollamaRelay)
    , m_lmstudioMetrics(lmstudioMetrics)
    , m_accounts(preferences)
{
}

SettingsState::~SettingsState() = default;

bool SettingsState::select(SettingsSection section)
{
    if (section == m_selection)
        return false;
    // Stored before anything is emitted, because expanding the accounts or reloading them signals
    // first, and those slots already read the new selection.
    m_selection = section;
    if (SettingsSections::isProviderPane(section))
        setAccountsExpanded(true);
    else if (section == SettingsSection::accounts)
        reloadAccounts();
    emit selectionChanged(section);
    return true;
}

bool SettingsState::accountsExpanded() const
{
    // Without a stored value the accounts count as expanded.
    return m_preferences.defaults().boolValue(accountsExpandedKey).value_or(true);
}

void SettingsState::setAccountsExpanded(bool expanded)
{
    // Compares with the stored preference, so a repeated value neither writes nor signals.
    if (expanded == accountsExpanded())
        return;
    m_preferences.defaults().set(accountsExpandedKey, expanded);
    emit accountsExpandedChanged(expanded);
}

void SettingsState::start()
{
    // A second call would double the subscriptions and connections, and with them each reload.
    if (m_started)
        return;
    m_started = true;
    reloadAccounts();
    reloadDisplays();

    // Each publication arrives on the main loop, the current value once at first.
    const Delivery queued = Delivery::queued;
    // Without a store, only the preferences, windows and screens drive updates.
    if (m_store) {
        m_subscriptions.push_back(m_store->notchSnapshots.subscribe(this, [this](const auto &) { placeLocalModels(); }, queued));
        m_subscriptions.push_back(m_store->providerAccountRevision.subscribe(this, [this](const int &) { reloadAccounts(); }, queued));
        m_subscriptions.push_back(m_store->snapshots.subscribe(
            this, [this](const QList<ProviderSnapshot> &snapshots) { offerTrayChoices(snapshots); }, queued));
    }
    m_subscriptions.push_back(m_preferences.customEndpoints.subscribe(this, [this](const auto &) { reloadAccounts(); }, queued));
    // A provider switched on or off reads (or drops) its account once the store has heard of
    // it: the application's own subscription to the switches was made first, so it runs first.
    m_subscriptions.push_back(m_preferences.connectedProviders.subscribe(this, [this](const auto &) { reloadAccounts(); }, queued));
    m_subscriptions.push_back(m_preferences.disabledModels.subscribe(this, [this](const auto &) { reloadAccounts(); }, queued));

    // Any window of the application coming to the front reloads, as does a change of screens.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        // Qt reports a null window when the application loses focus; there is nothing to reload
        // then.
        if (!window)
            return;
        reloadAccounts();
        reloadDisplays();
    });
    const auto screensChanged = [this] { reloadDisplays(); };
    connect(qGuiApp, &QGuiApplication::screenAdded, this, screensChanged);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, screensChanged);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, screensChanged);
}

void SettingsState::signIn(const QString &providerID)
{
    m_actions.signIn(providerID);
    reloadAccounts();
}

// Signals without comparing, so slots must tolerate a call that changed nothing. The display and
// tray lists, in contrast, signal only when they differ.
void SettingsState::reloadAccounts()
{
    m_accounts.setAccounts(m_actions.providers());
    emit accountsChanged();
}

void SettingsState::reloadDisplays()
{
    QList<DisplayOption> displays = DisplayOption::connected();
    if (displays == m_displays)
        return;
    m_displays = std::move(displays);
    emit displaysChanged();
}

void SettingsState::placeLocalModels()
{
    if (!m_store)
        return;
    m_accounts.placeLocalModels(m_store->localModelSummaries());
    emit accountsChanged();
}

void SettingsState::offerTrayChoices(const QList<ProviderSnapshot> &snapshots)
{
    QList<TrayChoice> choices = TrayChoice::listed(snapshots);
    if (choices == m_trayChoices)
        return;
    m_trayChoices = std::move(choices);
    emit trayChoicesChanged();
}

void SettingsState::refresh(const QString &providerID)
{
    if (m_store)
        m_store->reevaluate(providerID);
}

bool SettingsState::move(const QString &id, const QString &target)
{
    // The copy tells whether the order really changed. The return value is a separate matter: it
    // passes on AccountList's own answer, even when no signal is sent.
    const QList<ProviderSummary> before = m_accounts.accounts();
    const bool found = m_accounts.move(id, target);
    if (m_accounts.accounts() != before)
        emit accountsChanged();
    return found;
}

// Runs one sign-out per provider at a time: a second call for the same id returns at once and its
// `then` is dropped. The earlier failure is cleared and signalled before the work starts, so the
// row stops showing it while the new attempt runs.
void SettingsState::signOut(const QString &id, std::function<void()> then)
{
    if (m_signingOut.contains(id))
        return;
    m_signingOut.insert(id);
    m_signOutFailures.remove(id);
    emit accountsChanged();
    const Async::SharedTask<void> task = m_actions.signOut(id);
    Async::spawn(this, Log::usage(), [this, task, id, then = std::move(then)](Async::Guard guard) -> QCoro::Task<void> {
        // The exception is kept rather than handled in the catch block, so success and failure
        // share the clean-up that follows.
        std::exception_ptr failure;
        try {
            co_await task;
        } catch (...) {
            failure = std::current_exception();
        }
        // The state may have been destroyed while the task was awaited, so no member may be
        // touched before this check. In that case `then` does not run either.
        if (!guard.ownerAlive())
            co_return;
        // The mark is removed before `then` runs, so code called from there finds the provider no
        // longer signing out. The signal comes last and so covers whatever `then` changed.
        m_signingOut.remove(id);
        if (failure)
            m_signOutFailures.insert(id, SignOutError::message(failure));
        else if (then)
            then();
        emit accountsChanged();
    });
}

std::optional<QString> SettingsState::signOutFailure(const QString &id) const
{
    if (const auto found = m_signOutFailures.constFind(id); found != m_signOutFailures.cend())
        return *found;
    return std::nullopt;
}

void SettingsState::connectProvider(const QString &id)
{
    m_accounts.connect(id);
    emit accountsChanged();
}

#include "moc_SettingsState.cpp"
