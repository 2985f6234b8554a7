#pragma once

#include "Model/ProviderSnapshot.h"
#include "Model/ThresholdAlert.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

// Raises a ThresholdAlert when a provider's headline window crosses 80 % and when it
// reaches 100 %. The levels live in memory only, so the first reading of a launch at 80 %
// or more alerts. Main thread.
class ThresholdNotifier
{
public:
    using MutedTest = std::function<bool(const QString &providerID)>;
    using Delivery = std::function<void(const ThresholdAlert &alert)>;

    ThresholdNotifier(MutedTest isMuted, Delivery deliver);
    ThresholdNotifier(const ThresholdNotifier &) = delete;
    ThresholdNotifier &operator=(const ThresholdNotifier &) = delete;

    // Each snapshot in list order; alerts are delivered synchronously.
    void observe(const QList<ProviderSnapshot> &snapshots);

private:
    void observeOne(const ProviderSnapshot &snapshot);

    // 0, 80 or 100 per provider id. A muted crossing is recorded too, so unmuting
    // does not replay it.
    QHash<QString, int> m_crossed;
    MutedTest m_isMuted;
    Delivery m_deliver;
};
