/*
 * Compares each provider's headline usage with the level recorded at its previous reading and
 * delivers alerts only on a rise. A fall lowers the recorded level, so a later rise alerts again.
 */
#include "Model/ThresholdNotifier.h"

#include <algorithm>
#include <climits>
#include <cmath>

ThresholdNotifier::ThresholdNotifier(MutedTest isMuted, Delivery deliver)
    : m_isMuted(std::move(isMuted)), m_deliver(std::move(deliver))
{
}

void ThresholdNotifier::observe(const QList<ProviderSnapshot> &snapshots)
{
    for (const ProviderSnapshot &snapshot : snapshots)
        observeOne(snapshot);
}

void ThresholdNotifier::observeOne(const ProviderSnapshot &snapshot)
{
    const std::optional<LimitWindow> window = snapshot.headline();
    // Without a usable fraction the recorded level stays as it was, so a gap in the readings does
    // not cause a repeat.
    if (!window || !window->usedFraction)
        return;

    const double percent = *window->usedFraction * 100.0;
    // Uses the unrounded percentage: 79.6 is still level 0, although it would display as 80.
    const int level = percent >= 100 ? 100 : percent >= 80 ? 80 : 0;
    const int previous = m_crossed.value(snapshot.id, 0);

    if (level > previous && !(m_isMuted && m_isMuted(snapshot.id))) {
        ThresholdAlert alert;
        alert.providerID = snapshot.id;
        alert.providerName = snapshot.displayName;
        alert.windowLabel = window->label;
        // Clamped: an endless fraction must not overflow the conversion.
        alert.usedPercent = int(std::clamp(std::round(percent), double(INT_MIN), double(INT_MAX)));
        alert.resetsAt = window->resetsAt;
        // A jump from below 80 to 100 delivers two alerts, 80 first and then 100.
        if (previous < 80) {
            alert.threshold = 80;
            m_deliver(alert);
        }
        if (percent >= 100) {
            alert.threshold = 100;
            m_deliver(alert);
        }
    }
    m_crossed.insert(snapshot.id, level);
}
