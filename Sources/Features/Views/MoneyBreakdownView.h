#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Model/ProviderSnapshot.h"
#include "Model/UsageMoneyBreakdown.h"

#include <QColor>
#include <QString>
#include <optional>

class QPainter;

// One figure of the money breakdown: a label above a value.
struct MoneyStat
{
    QString label{};
    QString value{};
    std::optional<QColor> color{}; // absent: the secondary ink

    bool operator==(const MoneyStat &) const = default;
};

// A window whose allowance is money: the share spent, a bar of it coloured by usage band, and
// spent, remaining and funded side by side. Takes no inset: the bar keeps the full text width.
struct MoneyBreakdownView
{
    QString title{};
    UsageMoneyBreakdown money{};
    Fidelity fidelity = Fidelity::official;

    static constexpr double barWidth = 201.57264957264957;
    static constexpr double barHeight = 4.512820512820513;
    static constexpr double barTop = 6.317948717948719;
    static constexpr double figuresTop = 5.264957264957265;
    static constexpr double figuresSpacing = 7.521367521367521;
    static constexpr double figureLineSpacing = 1.5042735042735043;

    struct Look
    {
        double usedFraction = 0; // clamped to 0…1
        QString usedText;        // "~42% used"
        QColor barColor;
        QColor trackColor;
        QColor titleColor;
        MoneyStat spent;
        MoneyStat remaining;
        MoneyStat funded;

        bool operator==(const Look &) const = default;
    };

    Look look(const ViewEnvironment &env) const;
    // Three body lines, the bar with its padding, and the figures' padding and spacing.
    static double height(double lineHeight);
    // Paints at `topLeft`; returns the height laid out.
    double paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env, double lineHeight) const;
};
