/*
 * Connects the tray controller to the rest of the program in both directions. Its callbacks send
 * menu choices to the store, the preferences, the consoles and the quit sequence, and queued
 * subscriptions bring preferences and readings back to it. Readings pass through pacedReadings on
 * the way, while the menu's cells and activity are asked of the fleet on demand.
 */
#include "App/Views/TrayAssembly.h"

#include "App/QuitSequence.h"
#include "App/Views/PacedReadings.h"
#include "App/Views/TrayController.h"
#include "Model/SignOutError.h"
#include "Model/UsageStore.h"
#include "Notch/Views/NotchFleet.h"
#include "Platform/Gui/DesktopAppearance.h"
#include "Platform/Log.h"
#include "Settings/Preferences.h"

#include <QSystemTrayIcon>

TrayAssembly::TrayAssembly(Preferences &preferences, QuitSequence &quit, UsageStore &store, NotchFleet &fleet,
                           std::function<void()> openSettings, QList<WebConsoleSignIn> consoles,
                           DesktopAppearance *appearance, Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_store(store)
    , m_clock(clock)
    , m_consoles(std::move(consoles))
    , m_tray(std::make_unique<TrayController>(std::move(openSettings), clock))
{
    Preferences &p = preferences;
    TrayController &item = *m_tray;
    item.onQuit = [&quit] { quit.requestQuit(); };
    if (appearance) {
        // The signal reports only later changes, so the current scheme is passed on first.
        item.setColorScheme(appearance->colorScheme());
        connect(appearance, &DesktopAppearance::colorSchemeChanged, &item, &TrayController::setColorScheme);
    }
    item.onRefreshProvider = [&store](const QString &id) { store.refresh(id); };
    item.onRefreshAll = [&store] { store.refreshNow(); };
    item.onToggleLimits = [&p](bool on) { p.showsLimitsInTray.set(on); };
    // The tray shows what the notch shows: its cells, local speeds and activity included.
    item.cells = [&fleet] { return fleet.menuModel().snapshots(); };
    item.activity = [&fleet](const ProviderSnapshot &cell) { return fleet.menuModel().activity(cell); };
    // Until the notch's sign-in menu and the settings window's accounts exist, the tray's menu is
    // the only place to sign in to a web console or out of it.
    item.accountItems = [this] { return accountItems(); };
    item.onSignIn = [this](const QString &id) {
        // The menu hands back only an id, which is matched against the consoles here. An unknown
        // id, or a console without a sign-in function, does nothing.
        for (const WebConsoleSignIn &console : std::as_const(m_consoles))
            if (console.id == id && console.presentSignIn)
                console.presentSignIn();
    };
    item.onSignOut = [this](const QString &id) {
        for (const WebConsoleSignIn &console : std::as_const(m_consoles))
            if (console.id == id)
                reportFailedSignOut(console.name, m_store.signOut(id));
    };
    // The starting choices are set directly, ahead of the queued subscriptions below that carry
    // later changes.
    item.setLimits(TrayLimits{p.showsLimitsInTray(), p.trayProviders()});
    item.setResetTimeFormat(p.resetTimeFormat());
    item.setShowsWeeklyLimit(p.showsWeeklyLimitInTray());

    const Delivery queued = Delivery::queued;
    // Any presence other than the tray hides the item.
    keep(p.appPresence.subscribe(
        this,
        [this, &item](const AppPresence &presence) {
            if (presence != AppPresence::tray) {
                item.hide();
                return;
            }
            item.show();
        },
        queued));
    // The limits combine two preferences, so a change to either reads both again.
    const auto limits = [&p, &item] { item.setLimits(TrayLimits{p.showsLimitsInTray(), p.trayProviders()}); };
    keep(p.showsLimitsInTray.subscribe(this, [limits](const bool &) { limits(); }, queued));
    keep(p.trayProviders.subscribe(this, [limits](const auto &) { limits(); }, queued));
    keep(p.showsWeeklyLimitInTray.subscribe(this, [&item](const bool &on) { item.setShowsWeeklyLimit(on); }, queued));
    keep(p.resetTimeFormat.subscribe(this, [&item](const ResetTimeFormat &f) { item.setResetTimeFormat(f); }, queued));

    // Switching the pace ring changes the readings shown without the store publishing anything, so
    // the store's current list is adjusted again and passed on.
    keep(p.claudeDailyPaceRing.subscribe(
        this, [this, &item, &store](const bool &) { item.setSnapshots(pacedReadings(store.snapshots.value(), m_preferences, m_clock)); },
        queued));
    keep(store.snapshots.subscribe(
        this,
        [this, &item](const QList<ProviderSnapshot> &published) {
            item.setSnapshots(pacedReadings(published, m_preferences, m_clock));
        },
        queued));
}

TrayAssembly::~TrayAssembly() = default;

void TrayAssembly::showMessage(const QString &title, const QString &body)
{
    // Without a tray item the message is dropped.
    if (QSystemTrayIcon *item = m_tray->item())
        item->showMessage(title, body);
}

QList<StatusMenuEntry> TrayAssembly::accountItems() const
{
    using Action = StatusMenuEntry::Action;
    QList<StatusMenuEntry> items;
    // All the sign-ins come first, then the sign-outs of consoles that report being signed in: two
    // consoles with one signed in give three entries. A console without an isSignedIn function
    // gets no sign-out. Each entry carries the id that the handlers look up.
    for (const WebConsoleSignIn &console : m_consoles)
        items.append(StatusMenuEntry::command(console.signInTitle(), Action::signIn, std::optional(console.id)));
    for (const WebConsoleSignIn &console : m_consoles)
        if (console.isSignedIn && console.isSignedIn())
            items.append(StatusMenuEntry::command(L10n::t("Sign out of %1", L10n::locale(), {console.name}), Action::signOut,
                                                  std::optional(console.id)));
    return items;
}

void TrayAssembly::reportFailedSignOut(const QString &name, Async::SharedTask<void> signOut)
{
    // The name and the task are captured by value, because the wait goes on after this method has
    // returned.
    Async::spawn(this, Log::usage(), [this, name, signOut](Async::Guard guard) -> QCoro::Task<void> {
        // The exception is stored and handled after the catch block, since co_await is not allowed
        // inside one and the reporting needs the checks below first.
        std::exception_ptr failure;
        try {
            co_await signOut;
        } catch (...) {
            failure = std::current_exception();
        }
        // This object may have been destroyed during the wait, so ownerAlive has to be tested
        // before m_tray is touched. A successful sign-out ends here without a message.
        if (!failure || !guard.ownerAlive() || !m_tray->item())
            co_return;
        m_tray->item()->showMessage(L10n::t("Could not sign out of %1", L10n::locale(), {name}),
                                          SignOutError::message(failure), QSystemTrayIcon::Warning);
    });
}

#include "moc_TrayAssembly.cpp"
