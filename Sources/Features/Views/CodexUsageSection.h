#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Model/CodexTokenUsage.h"

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// One figure of the Codex token statistics.
struct CodexMetric
{
    QString id;
    QString value; // formatted
    QString label; // localised

    bool operator==(const CodexMetric &) const = default;
};

// The Codex card's token statistics: five lifetime and streak figures, today's and the last
// 30 days' tokens, and a bar chart of those 30 days. Every fixed length is a multiple of
// 110/117 pt; the section is exactly as tall as the notch reserves for token usage.
struct CodexUsageSection
{
    CodexTokenUsage usage{};
    QDateTime now{};
    Calendar calendar = Calendar::current(); // day boundaries

    static constexpr double ruleHeight = 0.9401709401709402;
    static constexpr double ruleTop = 7.521367521367521;
    static constexpr double listPadding = 5.264957264957265;
    static constexpr double listHeight = 87.24786324786325;
    static constexpr double listSpacing = 3.008547008547009;
    static constexpr double metricRowHeight = 15.042735042735043;
    static constexpr double todayTop = 7.521367521367521;
    static constexpr double thirtyDayTop = 4.512820512820513;
    static constexpr double chartTop = 5.6410256410256405;
    static constexpr double chartHeight = 43.24786324786325;
    static constexpr double barSpacing = 1.5042735042735043;
    static constexpr double barRadius = 1.1282051282051282;

    QList<CodexMetric> metrics() const;
    // "Pending" without a bucket for today.
    QString todayText() const;
    QString thirtyDayText() const;
    // The largest day of the 30, at least 1.
    qint64 maximum() const;

    struct Bar
    {
        QRectF rect; // relative to the chart's top-left
        bool operator==(const Bar &) const = default;
    };
    // One slot per day, oldest first; a day without tokens draws nothing (an empty rect).
    static QList<Bar> bars(const QList<CodexTokenUsage::DailyBucket> &days, qint64 maximum, double width);

    static double height(double lineHeight);
    // Paints at `topLeft`; returns the height laid out.
    double paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env, double lineHeight) const;
};
