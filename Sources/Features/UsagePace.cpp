/*
 * Compares the share of a window already used with the share of its time gone by. usagePace checks
 * the input and keeps the signed difference; summary rounds its size and lets the sign choose the
 * wording.
 */
#include "Features/UsagePace.h"

#include "Features/UsageFormat.h"
#include "L10n.h"

#include <algorithm>
#include <cmath>

std::optional<UsagePace> usagePace(const LimitWindow &window, const QDateTime &now)
{
    if (!window.usedFraction || !std::isfinite(*window.usedFraction) || *window.usedFraction < 0)
        return std::nullopt;
    if (!window.duration || !std::isfinite(*window.duration) || !(*window.duration > 0))
        return std::nullopt;
    if (!window.resetsAt || !window.resetsAt->isValid() || !now.isValid())
        return std::nullopt;
    const double remaining = double(now.msecsTo(*window.resetsAt)) / 1000.0;
    if (!(remaining > 0))
        return std::nullopt;
    // Use beyond the limit counts as full, so the result cannot exceed 100 points.
    const double used = std::min(*window.usedFraction, 1.0);
    const double shareLeft = remaining / *window.duration;
    // A reset further off than one whole duration counts as no time gone. With 4500 of 18000
    // seconds left, 0.75 has elapsed, and a use of 0.9 is 15 points ahead.
    const double elapsed = shareLeft > 1 ? 0 : 1 - shareLeft;
    return UsagePace{(used - elapsed) * 100};
}

QString UsagePace::summary() const
{
    // Rounded to tenths: 5.02 becomes "5", while 0.04 rounds to zero and is written "<0.1" to set
    // it apart from an exact 0.
    const double magnitude = std::round(std::abs(points) * 10) / 10;
    QString number;
    if (magnitude == 0 && points != 0)
        number = QStringLiteral("<0.1");
    else
        number = UsageFormat::fixed(magnitude, 1).remove(QStringLiteral(".0"));
    if (points > 0)
        return L10n::t("%1% deficit", L10n::locale(), {number});
    return L10n::t("%1% reserved", L10n::locale(), {number});
}
