#include "Model/UsageLimitWatcher.h"

namespace {
constexpr double exhaustedAt = 1.0;
// Between this and full a window neither fires nor re-arms, so a reading that wobbles
// around the limit announces once.
constexpr double rearmBelow = 0.95;
}

UsageLimitWatcher::UsageLimitWatcher(MutedTest isMuted, Delivery deliver)
    : m_isMuted(std::move(isMuted)), m_deliver(std::move(deliver))
{
}

void UsageLimitWatcher::observe(const QList<ProviderSnapshot> &snapshots)
{
    for (const ProviderSnapshot &snapshot : snapshots)
        observeOne(snapshot);
}

void UsageLimitWatcher::observeOne(const ProviderSnapshot &snapshot)
{
    const auto found = m_states.constFind(snapshot.id);
    const bool isNew = found == m_states.constEnd();
    ProviderLimitState state = isNew ? ProviderLimitState{} : *found;

    if (const std::optional<LimitWindow> session = snapshot.headline(); session && session->usedFraction) {
        const bool exhausted = *session->usedFraction >= exhaustedAt || snapshot.block.has_value();
        track(state.session, snapshot, *session, exhausted, isNew, UsageAlertKind::sessionLimitReached);
    }
    if (const std::optional<LimitWindow> weekly = snapshot.weeklyWindow(); weekly && weekly->usedFraction) {
        // A block speaks of the session, not of the week.
        track(state.weekly, snapshot, *weekly, *weekly->usedFraction >= exhaustedAt, isNew,
              UsageAlertKind::weeklyLimitReached);
    }
    m_states.insert(snapshot.id, state);
}

void UsageLimitWatcher::track(TrackedLimit &tracked, const ProviderSnapshot &snapshot, const LimitWindow &window,
                              bool exhausted, bool isNew, UsageAlertKind kind)
{
    const double fraction = *window.usedFraction;
    // A blocked session is exhausted whatever its fraction; re-arming it on a low fraction
    // would announce the same block on every reading.
    const bool fellBack = fraction < rearmBelow && !exhausted;
    const bool newPeriod = window.resetsAt && tracked.resetsAt && *window.resetsAt > *tracked.resetsAt;
    if (fellBack || newPeriod)
        tracked.isExhausted = false;

    if (exhausted && !tracked.isExhausted) {
        if (isNew) {
            tracked.isExhausted = true;
        } else if (!(m_isMuted && m_isMuted(snapshot.id))) {
            tracked.isExhausted = true;
            m_deliver(UsageAlertEvent{kind, snapshot.id, snapshot.displayName, window.label, snapshot.glyph,
                                      tracked.fraction, fraction, window.resetsAt});
        }
    }
    tracked.fraction = fraction;
    tracked.resetsAt = window.resetsAt;
}
