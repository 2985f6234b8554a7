/*
 * Carries notch settings and store cells to the fleet, and the user's actions back.
 * installPipelines and connectStore subscribe handlers that follow changes, while place reads the
 * stored values directly and applies them before show, so the first window does not depend on
 * queued deliveries. The handlers hold the fleet by reference, so it has to live as long as the
 * subscriptions; the announcement entry instead guards against a fleet that is gone.
 */
#include "App/Views/NotchAssembly.h"

#include "App/QuitSequence.h"
#include "App/Views/PacedReadings.h"
#include "Features/Views/Cards/NotchCards.h"
#include "Model/UsageStore.h"
#include "Notch/Views/NotchFleet.h"
#include "Settings/Preferences.h"

#include <QPointer>
#include <utility>

NotchAssembly::NotchAssembly(Preferences &preferences, QuitSequence &quit, NotchDesktop &desktop, NotchTextMetrics metrics,
                             Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_clock(clock)
    , m_fleet(std::make_unique<NotchFleet>(desktop, std::move(metrics), preferences.notchScope(), preferences.notchEdge(), clock))
{
    m_fleet->onQuit = [&quit] { quit.requestQuit(); };
    m_fleet->setCardFactory(NotchCards::factory());
}

// Defaulted here because the header only forward-declares NotchFleet, and unique_ptr needs the
// full type to delete it. The subscriptions, declared after the fleet, are destroyed before it.
NotchAssembly::~NotchAssembly() = default;

void NotchAssembly::addSignInItems(const QList<WebConsoleSignIn> &consoles)
{
    for (const WebConsoleSignIn &console : consoles)
        m_fleet->signInItems.append({[console] { return console.signInTitle(); }, console.presentSignIn});
}

void NotchAssembly::installPipelines()
{
    Preferences &p = m_preferences;
    NotchFleet &fleet = *m_fleet;
    keep(p.notchVisibility.subscribe(this, [&fleet](const NotchVisibility &v) { fleet.apply(v); }));
    keep(p.foldsForFullScreen.subscribe(this, [&fleet](const bool &on) { fleet.applyFoldsForFullScreen(on); }));
    keep(p.deepSeekPricingEnabled.subscribe(this, [&fleet](const bool &on) { fleet.applyDeepSeekPricingEnabled(on); }));
    keep(p.deepSeekPricingSchedule.subscribe(this, [&fleet](const DeepSeekPricing::Schedule &s) { fleet.apply(s); }));
    // Offsets are stored per edge. The new edge's offset goes first, so the fleet already holds it
    // when it moves there.
    keep(p.notchEdge.subscribe(this, [&p, &fleet](const NotchEdge &edge) {
        fleet.applyAlongOffset(p.offset(edge));
        fleet.apply(edge);
    }));
    // A later size change shows the new size for a moment; the values at launch do not.
    const auto scaled = [this, &p, &fleet](auto &setting) {
        // Each of the three calls below makes a handler with its own `first` flag, so the initial
        // delivery of each setting is swallowed separately. The delivered value is ignored, since
        // notchScale() is read afresh.
        return setting.subscribe(
            this,
            [&p, &fleet, first = true](const auto &) mutable {
                if (std::exchange(first, false))
                    return;
                fleet.applyScale(p.notchScale());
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
    fleet.onReposition = [&p, &fleet](double offset) {
        // The offset is filed under the edge in use now, so a later return to that edge brings it
        // back through the notchEdge handler.
        p.setOffset(offset, p.notchEdge());
        fleet.applyAlongOffset(offset);
    };
    fleet.onMoveToEdge = [&p](NotchEdge edge) { p.notchEdge.set(edge); };
    keep(p.resetTimeFormat.subscribe(this, [&fleet](const ResetTimeFormat &f) { fleet.apply(f); }));
    keep(p.accentColor.subscribe(this, [&fleet](const AccentColorChoice &c) { fleet.apply(c); }));
    const auto limits = [&p, &fleet] { fleet.apply(p.watchLimit(), p.criticalLimit()); };
    keep(p.watchLimit.subscribe(this, [limits](const double &) { limits(); }));
    keep(p.criticalLimit.subscribe(this, [limits](const double &) { limits(); }));
    keep(p.weeklyRingDashed.subscribe(this, [&fleet](const bool &on) { fleet.applyWeeklyRingDashed(on); }));
    keep(p.weeklyRing.subscribe(this, [&fleet](const WeeklyRing &ring) { fleet.apply(ring); }));
    keep(p.showsMoveHandle.subscribe(this, [&fleet](const bool &on) { fleet.applyShowsMoveHandle(on); }));
}

void NotchAssembly::connectStore(UsageStore &store)
{
    NotchFleet &fleet = *m_fleet;
    keep(store.notchSnapshots.subscribe(
        this,
        [this, &fleet](const QList<ProviderSnapshot> &cells) { fleet.setSnapshots(pacedReadings(cells, m_preferences, m_clock)); },
        Delivery::queued));
    // A change of this setting need not come with new cells, so the store's current list is
    // computed again. The delivered flag is ignored because pacedReadings reads the preference
    // itself.
    keep(m_preferences.claudeDailyPaceRing.subscribe(
        this,
        [this, &fleet, &store](const bool &) {
            fleet.setSnapshots(pacedReadings(store.notchSnapshots.value(), m_preferences, m_clock));
        },
        Delivery::queued));
    keep(store.refreshing.subscribe(this, [&fleet](const QSet<QString> &ids) { fleet.setRefreshing(ids); }, Delivery::queued));
    fleet.onRefresh = [&store] { store.refreshNow(); };
    // The caller can await the whole refresh through this task; when the store returns no task for
    // the id, it ends at once.
    fleet.onRefreshProvider = [&store](QString id) -> QCoro::Task<void> {
        if (std::optional<Async::SharedTask<void>> task = store.refresh(id))
            co_await *task;
    };
}

Announcements::Notch NotchAssembly::announcementEntry(bool withCards)
{
    // The entry is handed out and may outlive the fleet: from then on showResetAlert returns false
    // and peek does nothing.
    const QPointer<NotchFleet> fleet = m_fleet.get();
    Announcements::Notch notch;
    if (withCards)
        notch.showResetAlert = [fleet](const UsageAlertEvent &event, double seconds) {
            return fleet && fleet->showResetAlert(event, seconds);
        };
    notch.peek = [fleet](double seconds, std::optional<qint32> pid) {
        if (fleet)
            fleet->peek(seconds, pid);
    };
    return notch;
}

void NotchAssembly::place()
{
    // Scope and edge are not applied here because the constructor gave them to the fleet. The
    // scale cannot be left to its pipelines, which drop their first delivery.
    const Preferences &p = m_preferences;
    NotchFleet &fleet = *m_fleet;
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
    fleet.applyDeepSeekPricingEnabled(p.deepSeekPricingEnabled());
    fleet.apply(p.deepSeekPricingSchedule());
    // A hidden notch stays hidden from its first window on.
    fleet.apply(p.notchVisibility());
    fleet.show();
}

void NotchAssembly::stop()
{
    m_fleet->stop();
}

#include "moc_NotchAssembly.cpp"
