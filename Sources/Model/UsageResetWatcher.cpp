/*
 * Compares a provider's new headline reading with the one remembered for the same window and
 * reports a reset. A first reading is stored without comparison. Later ones are tested for a fall
 * in usage and for a new period, then have to pass the peak and mute tests before an event goes
 * out.
 */
#include "Model/UsageResetWatcher.h"

#include "Platform/Clock.h"

#include <algorithm>

namespace {
constexpr double minimumDrop = 0.2;
constexpr double highPeak = 0.3;
constexpr double nearlyUnused = 0.1;
constexpr double minimumPeak = 0.15;
}

UsageResetWatcher::UsageResetWatcher(MutedTest isMuted, Delivery deliver, Now now)
    : m_isMuted(std::move(isMuted)),
      m_deliver(std::move(deliver)),
      m_now(now ? std::move(now) : Now([] { return Async::Clock::system().now(); }))
{
}

void UsageResetWatcher::observe(const ProviderSnapshot &snapshot)
{
    const std::optional<LimitWindow> window = snapshot.headline();
    if (!window || !window->usedFraction)
        return;
    const double current = *window->usedFraction;
    const std::pair<QString, QString> key{snapshot.id, window->id};

    const auto found = m_states.constFind(key);
    if (found == m_states.constEnd()) {
        // The current period counts as announced from the start, so its own reset date raises no
        // alert.
        m_states.insert(key, TrackedState{current, window->resetsAt, current, window->resetsAt});
        return;
    }
    const TrackedState previous = *found;

    // A fall from 0.9 to 0.4 counts by its size; one from 0.2 to 0.05 counts if the peak was 0.35,
    // since 0.05 is nearly unused.
    const bool dropped = previous.fraction > current
                         && (previous.fraction - current >= minimumDrop
                             || (previous.peakFraction >= highPeak && current <= nearlyUnused));
    bool reset = dropped;
    if (previous.resetsAt) {
        const QDateTime now = m_now();
        if (*previous.resetsAt > now) {
            // The tracked period has not ended: a falling figure is a correction, not a reset.
            reset = false;
        } else if (window->resetsAt && *window->resetsAt > *previous.resetsAt) {
            // A new period not yet announced is a reset even without a fall, say 0.5 followed by
            // 0.55.
            const bool announced = previous.lastAlertedResetDate && !(*previous.lastAlertedResetDate < *window->resetsAt);
            reset = !announced || dropped;
        }
    }

    if (reset && previous.peakFraction >= minimumPeak && !(m_isMuted && m_isMuted(snapshot.id))) {
        m_deliver(UsageAlertEvent{UsageAlertKind::reset, snapshot.id, snapshot.displayName, window->label, snapshot.glyph,
                                  previous.fraction, current, window->resetsAt});
        m_states.insert(key, TrackedState{current, window->resetsAt, current, window->resetsAt});
        return;
    }
    // Without an event the peak carries over and the last announced date stays.
    m_states.insert(key, TrackedState{current, window->resetsAt, std::max(previous.peakFraction, current),
                                      previous.lastAlertedResetDate});
}
