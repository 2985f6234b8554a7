#pragma once

#include "Model/UsageStore.h"
#include "Platform/Clock.h"
#include "Platform/Observable.h"

#include <QList>
#include <QObject>
#include <memory>
#include <vector>

class Announcements;
class Preferences;
class ThresholdNotifier;
class UsageLimitWatcher;
class UsageResetWatcher;

// The usage store on the preferences' archive, kept in step with the provider switches and
// the user's order, and the alert watchers that every new list of readings goes to. Main
// thread.
class StoreAssembly : public QObject
{
    Q_OBJECT
public:
    // Not owned: the preferences outlive this object. Tells the preferences which providers
    // exist, then builds the store for the stored switches and order; it starts later.
    StoreAssembly(Preferences &preferences, const QList<UsageStore::ProviderPointer> &providers,
                  Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);
    ~StoreAssembly() override;

    UsageStore &store() { return *m_store; }

    // The threshold, reset and limit watchers, fed every list of readings the store publishes
    // (with Claude's daily pace); they deliver through `announcements`, which must outlive them.
    void watchAlerts(Announcements &announcements);
    void start();
    void stop();

private:
    void keep(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }

    Preferences &m_preferences;
    Async::Clock &m_clock;
    std::unique_ptr<UsageStore> m_store;
    std::unique_ptr<ThresholdNotifier> m_thresholdNotifier;
    std::unique_ptr<UsageResetWatcher> m_resetWatcher;
    std::unique_ptr<UsageLimitWatcher> m_limitWatcher;
    std::vector<Subscription> m_subscriptions;
};
