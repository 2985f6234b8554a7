#pragma once

#include <QString>
#include <optional>
#include <utility>

// Percentage texts of a used share, without the "%" sign. Figures are never localised.
namespace Percent {
// "42", "0.4" under one percent, "<0.1".
QString text(double fraction);
// Whole percents only: "<1" just above zero, "99" just below a hundred.
QString whole(double fraction);
// The used and the left share, with one decimal near either end.
std::pair<QString, QString> halves(double fraction);
}

// A plan name trimmed of blanks; absent when nothing is left.
std::optional<QString> nonEmptyPlan(const QString &plan);
