#pragma once

#include "Model/ProviderSnapshot.h"
#include "Model/UsageAlertEvent.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

// Notices that a provider's headline allowance was reset (its usage fell back, or a new
// period began after the tracked one ended) and delivers one `reset` event per reset.
// Memory lives in memory only; a provider's first reading never alerts. Main thread.
class UsageResetWatcher
{
public:
    using MutedTest = std::function<bool(const QString &providerID)>;
    using Delivery = std::function<void(const UsageAlertEvent &event)>;
    using Now = std::function<QDateTime()>;

    // Without `now`, the system clock.
    UsageResetWatcher(MutedTest isMuted, Delivery deliver, Now now = {});
    UsageResetWatcher(const UsageResetWatcher &) = delete;
    UsageResetWatcher &operator=(const UsageResetWatcher &) = delete;

    // Delivers synchronously, before the new state is stored.
    void observe(const ProviderSnapshot &snapshot);

private:
    struct TrackedState
    {
        double fraction = 0;
        std::optional<QDateTime> resetsAt;
        double peakFraction = 0; // since the state began or the last alert
        std::optional<QDateTime> lastAlertedResetDate;
    };

    // Keyed by provider id and window id: when the headline moves to another window, that
    // window is not compared with the memory of the old one.
    QHash<std::pair<QString, QString>, TrackedState> m_states;
    MutedTest m_isMuted;
    Delivery m_deliver;
    Now m_now;
};
