#pragma once

#include "Model/ProviderSnapshot.h"
#include "Model/UsageAlertEvent.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Announces, once, that a provider's headline (session) or weekly window is exhausted, and
// arms again when usage falls below 95 % or a later period begins. A window already
// exhausted when the provider is first seen is never announced. Memory lives in memory
// only. Main thread.
class UsageLimitWatcher
{
public:
    using MutedTest = std::function<bool(const QString &providerID)>;
    using Delivery = std::function<void(const UsageAlertEvent &event)>;

    UsageLimitWatcher(MutedTest isMuted, Delivery deliver);
    UsageLimitWatcher(const UsageLimitWatcher &) = delete;
    UsageLimitWatcher &operator=(const UsageLimitWatcher &) = delete;

    // Each snapshot in list order; events are delivered synchronously.
    void observe(const QList<ProviderSnapshot> &snapshots);

private:
    struct TrackedLimit
    {
        bool isExhausted = false; // announced, or exhausted at first sight
        std::optional<QDateTime> resetsAt;
        double fraction = 0;
    };
    struct ProviderLimitState
    {
        TrackedLimit session;
        TrackedLimit weekly;
    };

    void observeOne(const ProviderSnapshot &snapshot);
    void track(TrackedLimit &tracked, const ProviderSnapshot &snapshot, const LimitWindow &window, bool exhausted,
               bool isNew, UsageAlertKind kind);

    QHash<QString, ProviderLimitState> m_states; // never pruned
    MutedTest m_isMuted;
    Delivery m_deliver;
};
