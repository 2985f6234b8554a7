/*
 * Builds the usage store from the preferences and keeps it in step with them through queued
 * subscriptions. The constructor settles the preferences first and creates the store from them;
 * watchAlerts then adds three watchers behind one subscription to the store's snapshots, and start
 * and stop pass straight to the store.
 */
#include "App/Views/StoreAssembly.h"

#include "App/Announcements.h"
#include "App/Views/PacedReadings.h"
#include "Model/ThresholdNotifier.h"
#include "Model/UsageArchive.h"
#include "Model/UsageLimitWatcher.h"
#include "Model/UsageResetWatcher.h"
#include "Platform/DesktopApplications.h"
#include "Settings/Preferences.h"

namespace {
// Keeps the order of the list. Each pointer is dereferenced unchecked, so none may be null.
QStringList idsOf(const QList<UsageStore::ProviderPointer> &providers)
{
    QStringList ids;
    for (const UsageStore::ProviderPointer &provider : providers)
        ids.append(provider->id());
    return ids;
}
}

StoreAssembly::StoreAssembly(Preferences &preferences, const QList<UsageStore::ProviderPointer> &providers,
                             Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_clock(clock)
{
    const QStringList ids = idsOf(providers);
    // Has to come before the store is built, because the disconnected ids and the order passed to
    // it are read from these same preferences.
    preferences.reconcile(ids);
    m_store = std::make_unique<UsageStore>(providers, UsageStore::Intervals{}, UsageArchive(preferences.defaults()),
                                           preferences.disconnectedIDs(ids), preferences.providerOrder(), clock);
    m_store->applications.locate = DesktopApplications::locate;
    m_store->applications.launch = DesktopApplications::launch;

    UsageStore &store = *m_store;
    // Two preferences feed the disconnected set, so either change recomputes it whole for the ids
    // the store knows, ignoring the delivered value. The references captured are to the
    // preferences and the store themselves, not to locals, so the closure stays usable after the
    // constructor returns.
    const auto disconnected = [&preferences, &store] { store.setDisconnected(preferences.disconnectedIDs(store.knownIDs())); };
    // The kept subscriptions are the last member and so are destroyed first, before the watchers
    // and the store that their callbacks use.
    keep(preferences.connectedProviders.subscribe(this, [disconnected](const auto &) { disconnected(); }, Delivery::queued));
    keep(preferences.disabledModels.subscribe(this, [disconnected](const auto &) { disconnected(); }, Delivery::queued));
    keep(preferences.providerOrder.subscribe(this, [&store](const QStringList &order) { store.setOrder(order); }, Delivery::queued));
}

StoreAssembly::~StoreAssembly() = default;

// Meant to be called once: a second call would replace the watchers but keep the earlier
// subscription, so each list would be observed twice.
void StoreAssembly::watchAlerts(Announcements &announcements)
{
    m_thresholdNotifier = std::make_unique<ThresholdNotifier>(announcements.mutedTest(), announcements.thresholdDelivery());
    m_resetWatcher = std::make_unique<UsageResetWatcher>(announcements.mutedTest(), announcements.resetDelivery(),
                                                         [this] { return m_clock.now(); });
    m_limitWatcher = std::make_unique<UsageLimitWatcher>(announcements.mutedTest(), announcements.limitDelivery());
    keep(m_store->snapshots.subscribe(
        this,
        [this](const QList<ProviderSnapshot> &published) {
            // Adjusted once per published list, so all three watchers judge the same readings.
            const QList<ProviderSnapshot> readings = pacedReadings(published, m_preferences, m_clock);
            m_thresholdNotifier->observe(readings);
            // This watcher takes one reading at a time, while the other two take the whole list.
            for (const ProviderSnapshot &reading : readings)
                m_resetWatcher->observe(reading);
            m_limitWatcher->observe(readings);
        },
        Delivery::queued));
}

void StoreAssembly::start()
{
    m_store->start();
}

void StoreAssembly::stop()
{
    m_store->stop();
}

#include "moc_StoreAssembly.cpp"
