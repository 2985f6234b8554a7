#pragma once

#include "Model/ProviderSnapshot.h"
#include "Model/ProviderSummary.h"
#include "Model/UsageArchive.h"
#include "Model/UsageProvider.h"
#include "Platform/Clock.h"
#include "Platform/Observable.h"
#include "Platform/Registration.h"
#include "Platform/SharedTask.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The hub of the readings. Holds the providers, fetches them on a schedule, falls back to the
// last good reading after a failure, archives good readings and publishes the snapshots and
// the notch cells. Main thread only; the providers' own fetches may run elsewhere.
class UsageStore : public QObject
{
    Q_OBJECT
public:
    using ProviderPointer = std::shared_ptr<UsageProvider>;

    // Seconds.
    struct Intervals
    {
        double refreshInterval = 60;
        double localRefreshInterval = 1;
        double idleRefreshInterval = 300;
        double staleAfter = 900;
        double refreshDeadline = 60;
    };

    // How other applications are found and started (a provider's sign-in route may name one).
    struct Applications
    {
        std::function<std::optional<QString>(const QString &identifier)> locate;
        std::function<bool(const QString &location)> launch;
    };

    UsageStore(QList<ProviderPointer> providers, Intervals intervals, UsageArchive archive, QSet<QString> disconnected,
               QStringList order, Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);
    ~UsageStore() override;

    // Published.
    Observable<QList<ProviderSnapshot>> snapshots;
    Observable<QList<ProviderSnapshot>> notchSnapshots;
    Observable<QSet<QString>> refreshing;
    Observable<QSet<QString>> refusedAccess;
    Observable<QSet<QString>> needsRenewal;
    Observable<int> providerAccountRevision{0};

    // Switched-off ids and the user order; assigning runs the store's reaction.
    const Observable<QSet<QString>> &disconnected() const { return m_disconnected; }
    void setDisconnected(const QSet<QString> &ids);
    const Observable<QStringList> &order() const { return m_order; }
    void setOrder(const QStringList &ids);

    // Agents and local engines each add a test of their own; while any says busy, every tick
    // refreshes. A source added again under the same name replaces its test.
    void addBusySource(const QString &name, std::function<bool()> isBusy);
    bool isBusy() const;
    QStringList busySourceNames() const;
    Applications applications;

    const QList<ProviderPointer> &providers() const { return m_providers; }
    QStringList knownIDs() const;
    void reevaluate(const QString &providerID);
    void registerCustomProviders(const QList<ProviderPointer> &customProviders);
    void updateOllamaEndpoint(const QUrl &endpoint);
    void updateLMStudioEndpoint(const QUrl &endpoint);

    // The refresh cycle.
    void start();
    void stop();
    void refreshNow();
    // Fetches every connected provider; ends when every fetch has.
    QCoro::Task<void> refresh(Async::CancellationToken token = {});
    // The provider's running fetch, or a new one; absent for an unknown or switched-off id.
    std::optional<Async::SharedTask<void>> refresh(const QString &providerID);
    void refreshLocalRuntimes();
    void cancelRefresh(const QString &providerID);
    void restart(const ProviderPointer &provider, const std::function<void()> &applying);

    // Accounts.
    bool signIn(const QString &providerID);
    bool openAccountSource(const QString &providerID, bool switching);
    // The provider's own sign-out first (it may wait for the keychain); only once it succeeded
    // are its readings dropped. A failed sign-out keeps them, and the task fails with the
    // provider's error (SignOutError::message for the user). A sign-out already running for the
    // id is returned again; an unknown id gives a finished task.
    Async::SharedTask<void> signOut(const QString &providerID);
    void reauthorize(const QString &providerID);
    void reportRenewalFailed(const QString &providerID);
    QList<ProviderSummary> providerSummaries() const;
    QList<ProviderSummary> localModelSummaries() const;

    // The kept readings' texts in the language chosen now, until fresh readings arrive.
    void retranslate();
    // Puts one reading in its place among the snapshots.
    void publish(const ProviderSnapshot &snapshot);
    static ProviderSnapshot placeholder(const UsageProvider &provider);
    void updateNotchSnapshots();

    bool isRefreshing() const { return m_isRefreshing; }
    std::optional<QDateTime> lastAttempt() const { return m_lastAttempt; }
    const UsageArchive::Mapping &lastGood() const { return m_lastGood; }
    bool hasWindowRolledOver(const QList<ProviderSnapshot> &readings, const std::optional<QDateTime> &since,
                             const QDateTime &at) const;
    // A fetch still running this long after it began is given up, so that no provider that never
    // answers stays unfetched for good.
    std::chrono::milliseconds fetchHardLimit() const;

private:
    template <typename T>
    QList<T> arrangedByOrder(QList<T> items, const std::function<QString(const T &)> &idOf) const;
    QList<ProviderPointer> providersInOrder() const;
    ProviderPointer provider(const QString &id) const;
    void tick();
    Async::SharedTask<void> beginRefresh(const ProviderPointer &provider, bool holdIndicator);
    QCoro::Task<std::optional<ProviderSnapshot>> snapshotFrom(ProviderPointer provider, quint64 generation, Async::Guard guard);
    bool acceptsResult(const UsageProvider &provider, quint64 generation, const Async::Guard &guard) const;
    std::optional<ProviderSnapshot> degraded(const UsageProvider &provider, const std::exception_ptr &error);
    void armDeadline(quint64 run);
    void abandon();
    void removeSnapshots(const QString &id);
    void dropReadings(const QString &id);
    void setSnapshots(QList<ProviderSnapshot> list);
    static void insert(Observable<QSet<QString>> &set, const QString &id);
    static void remove(Observable<QSet<QString>> &set, const QString &id);

    Async::Clock &m_clock; // Not owned.
    QList<ProviderPointer> m_providers;
    Intervals m_intervals;
    UsageArchive m_archive;
    Observable<QSet<QString>> m_disconnected;
    Observable<QStringList> m_order;
    UsageArchive::Mapping m_lastGood;
    std::optional<QDateTime> m_lastAttempt;
    struct BusySource
    {
        QString name;
        std::function<bool()> isBusy;
    };
    std::vector<BusySource> m_busySources;

    std::unique_ptr<Async::RepeatingTimer> m_timer;
    std::unique_ptr<Async::RepeatingTimer> m_localTimer;
    QMetaObject::Connection m_wakeObserver;
    QMetaObject::Connection m_languageObserver;
    QHash<QString, Async::SharedTask<void>> m_fetchTasks;
    QHash<QString, Async::SharedTask<void>> m_signOuts;
    QHash<QString, quint64> m_generations;
    Async::SharedTask<void> m_refreshTask;
    bool m_isRefreshing = false;
    // Each run of a refresh of all providers owns its flag and deadline; an older run that ends
    // late leaves a newer run's alone.
    quint64 m_run = 0;
    Async::Registration m_deadline;
};
