/*
 * Works out how much of a weekly allowance is due by the end of the current day of its period, and
 * puts that in front of a snapshot's other windows. The list form of apply sends each snapshot
 * through the single form, which finds the weekly window and passes it to window, which wraps the
 * result of reading. When a step has nothing to give, the single form hands back its input as it
 * was.
 */
#include "Features/DailyPace.h"

#include "L10n.h"

#include <algorithm>
#include <cmath>

namespace DailyPace {

std::optional<Reading> reading(const LimitWindow &weekly, const QDateTime &now)
{
    if (!weekly.usedFraction || !std::isfinite(*weekly.usedFraction) || *weekly.usedFraction < 0)
        return std::nullopt;
    if (!weekly.resetsAt || !weekly.resetsAt->isValid())
        return std::nullopt;
    // Days are 24-hour steps counted from this start, not calendar days, so they turn over at the
    // time of the reset rather than at midnight.
    const QDateTime weekStart = weekly.resetsAt->addSecs(-periodSeconds);
    const double elapsed = double(weekStart.msecsTo(now)) / 1000.0;
    // A `now` before the period counts as its very start; one after the reset counts as its end,
    // 7.0 days.
    const double days = elapsed <= 0 ? 0 : std::min(elapsed, double(periodSeconds)) / double(daySeconds);
    const int whole = int(days);
    Reading result;
    // At the end of the period `whole` is 7, which has to stay on the last day, index 6.
    result.dayIndex = std::min(whole, 6);
    result.dayEndsAt = whole < 6 ? weekStart.addSecs(qint64(result.dayIndex + 1) * daySeconds) : *weekly.resetsAt;
    // Runs from 1/7 to 1, so the division below never meets zero. With 2.5 days gone the index is
    // 2 and 3/7 is due: a weekly use of 0.3 then reads as 0.7.
    result.allowedFraction = double(result.dayIndex + 1) / 7;
    result.usedFraction = *weekly.usedFraction / result.allowedFraction;
    return result;
}

std::optional<LimitWindow> window(const LimitWindow &weekly, const QDateTime &now)
{
    const auto paced = reading(weekly, now);
    if (!paced)
        return std::nullopt;
    LimitWindow derived;
    derived.id = QString::fromLatin1(windowID);
    derived.label = L10n::t("Daily pace", L10n::locale());
    derived.usedFraction = paced->usedFraction;
    derived.resetsAt = paced->dayEndsAt;
    return derived;
}

static bool isClaude(const ProviderSnapshot &snapshot)
{
    // A source id, when present, decides alone; the snapshot's own id is not tried after it.
    const QString &id = snapshot.sourceProviderID ? *snapshot.sourceProviderID : snapshot.id;
    return id == u"claude" || id.startsWith(u"claude-");
}

ProviderSnapshot apply(const ProviderSnapshot &snapshot, const QDateTime &now)
{
    if (!isClaude(snapshot))
        return snapshot;
    const auto hasID = [&](const char *id) {
        return std::any_of(snapshot.windows.begin(), snapshot.windows.end(),
                           [&](const LimitWindow &w) { return w.id == QLatin1String(id); });
    };
    // Keeps a second pass from adding another daily window.
    if (hasID(windowID))
        return snapshot;
    const auto weekly = std::find_if(snapshot.windows.begin(), snapshot.windows.end(),
                                     [](const LimitWindow &w) { return w.id == QLatin1String(weeklyWindowID); });
    if (weekly == snapshot.windows.end())
        return snapshot;
    const auto derived = window(*weekly, now);
    if (!derived)
        return snapshot;
    ProviderSnapshot paced = snapshot;
    paced.windows.prepend(*derived);
    paced.headlineID = QString::fromLatin1(windowID);
    // Replaced even when there is no session window, so the earlier secondary id does not survive.
    // The weekly window itself stays in the list.
    paced.weeklyID = hasID(sessionWindowID) ? std::optional<QString>(QString::fromLatin1(sessionWindowID)) : std::nullopt;
    return paced;
}

QList<ProviderSnapshot> apply(const QList<ProviderSnapshot> &snapshots, bool enabled, const QDateTime &now)
{
    if (!enabled)
        return snapshots;
    QList<ProviderSnapshot> paced;
    paced.reserve(snapshots.size());
    for (const ProviderSnapshot &snapshot : snapshots)
        paced.append(apply(snapshot, now));
    return paced;
}

}
