#pragma once

#include "Model/LimitWindow.h"

#include <QDateTime>
#include <QString>
#include <optional>

// How far a window's use runs ahead of (deficit) or behind (reserve) the time gone by in its
// period, in percentage points. Above 0 is a deficit; 0 and below a reserve. Pure value.
struct UsagePace
{
    double points = 0;

    bool operator==(const UsagePace &) const = default;

    // "12.3% deficit", "5% reserved", "<0.1% deficit", in the application language.
    QString summary() const;
};

// Absent unless the window has a used share (finite, not negative), a positive finite
// duration and a reset still ahead of `now`.
std::optional<UsagePace> usagePace(const LimitWindow &window, const QDateTime &now);
