#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Model/CodexResetCredits.h"
#include "Platform/DateFormatter.h"

#include <QDateTime>
#include <QString>
#include <optional>

class QPainter;

// The Codex card's reset credits: a title, the number of unused resets and, when known, when
// the next one expires. Always as tall as the notch reserves for it, the expiry line or not.
struct CodexResetCreditsSection
{
    CodexResetCredits credits{};
    QDateTime now{};
    Calendar calendar = Calendar::current();

    static constexpr double ruleHeight = 0.9401709401709402;
    static constexpr double ruleTop = 7.521367521367521;
    static constexpr double titleTop = 7.521367521367521;
    static constexpr double lineTop = 4.512820512820513;

    // "No unused resets", "1 unused reset", "3 unused resets".
    QString countText() const;
    // "Expires Thu 14:05", "Next expires Mar 16"; absent without an unused reset whose
    // earliest expiry lies ahead.
    std::optional<QString> expiryText() const;
    // A weekday and time under seven calendar days ahead, else a month and day.
    static QString stamp(const QDateTime &expiry, const QDateTime &now, const Calendar &calendar);

    static double height(double lineHeight);
    // Paints at `topLeft`; returns the height laid out.
    double paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env, double lineHeight) const;
};
