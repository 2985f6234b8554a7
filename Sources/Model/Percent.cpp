/*
 * Turns a fraction into percentage text. Near the ends, where whole rounding would claim 0 or 100,
 * the functions switch to a decimal or a bound such as "<1"; text does so only near zero, whole
 * and halves at both ends.
 */
#include "Model/Percent.h"

#include <cmath>

namespace {
// Halves away from zero; written without grouping.
QString rounded(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("—");
    return QString::number(std::round(value), 'f', 0);
}

QString oneDecimal(double value)
{
    const double r = std::round(value * 10.0) / 10.0;
    if (!std::isfinite(r))
        return QStringLiteral("—");
    // 0.04 rounds to 0.0, which would read as nothing used.
    if (r < 0.1)
        return QStringLiteral("<0.1");
    if (r > 99.9)
        return QStringLiteral(">99.9");
    return QString::asprintf("%.1f", r); // the C locale: a point, one decimal
}
}

namespace Percent {

QString text(double fraction)
{
    const double p = fraction * 100.0;
    if (p > 0 && p < 1)
        return oneDecimal(p);
    return rounded(p);
}

QString whole(double fraction)
{
    const double p = fraction * 100.0;
    if (std::isnan(p) || p < 0)
        return QStringLiteral("0");
    if (p > 0 && p < 1)
        return QStringLiteral("<1");
    if (p > 99 && p < 100)
        return QStringLiteral("99");
    return rounded(p);
}

std::pair<QString, QString> halves(double fraction)
{
    const double p = fraction * 100.0;
    if ((p > 0 && p < 1) || (p > 99 && p < 100)) {
        const double left = 100.0 - p;
        // At 0.07 the left share is 99.93, which oneDecimal would write as 99.9; the check makes
        // it ">99.9".
        return {oneDecimal(p), left > 99.9 ? QStringLiteral(">99.9") : oneDecimal(left)};
    }
    if (!std::isfinite(p))
        return {QStringLiteral("—"), QStringLiteral("—")};
    const double n = std::round(p);
    // Subtracting the rounded figure makes the pair add up to 100: 42.5 gives 43 and 57. Above 100
    // the left share stays at 0.
    return {rounded(n), rounded(std::max(0.0, 100.0 - n))};
}
}

std::optional<QString> nonEmptyPlan(const QString &plan)
{
    const QString trimmed = plan.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}
