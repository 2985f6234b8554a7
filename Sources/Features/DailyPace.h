#pragma once

#include "Model/LimitWindow.h"
#include "Model/ProviderSnapshot.h"

#include <QDateTime>
#include <QList>
#include <optional>

// Claude's weekly allowance spread evenly over the seven days of its period: a derived window
// "daily_pace" that says how much of the share due by the end of today is used. Pure; keeps
// no state.
namespace DailyPace {

inline constexpr const char *weeklyWindowID = "weekly_all";
inline constexpr const char *sessionWindowID = "session";
inline constexpr const char *windowID = "daily_pace";
inline constexpr qint64 periodSeconds = 604800;
inline constexpr qint64 daySeconds = 86400;

struct Reading
{
    double usedFraction = 0;    // of the share due by the end of today; may exceed 1
    double allowedFraction = 0; // (dayIndex + 1) / 7
    int dayIndex = 0;           // whole days since the period began, 0…6
    QDateTime dayEndsAt;

    bool operator==(const Reading &) const = default;
};

// Absent unless the weekly window has a finite used share of at least 0 and a reset time.
std::optional<Reading> reading(const LimitWindow &weekly, const QDateTime &now);
std::optional<LimitWindow> window(const LimitWindow &weekly, const QDateTime &now);

// A Claude snapshot (its source or own id "claude" or "claude-…") with a readable weekly
// window gains the daily window in front, as its headline, with the session window as its
// secondary ring. Any other snapshot, or one already paced, comes back unchanged.
ProviderSnapshot apply(const ProviderSnapshot &snapshot, const QDateTime &now);
// Every snapshot through the above when enabled; unchanged when not.
QList<ProviderSnapshot> apply(const QList<ProviderSnapshot> &snapshots, bool enabled, const QDateTime &now);

}
