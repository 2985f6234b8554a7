#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Model/DeepSeekPricing.h"
#include "Model/ProviderUsageDetail.h"
#include "Platform/DateFormatter.h"

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

// A total of the usage detail: a label above a value.
struct DeepSeekMetric
{
    QString label;
    QString value;

    bool operator==(const DeepSeekMetric &) const = default;
};

// A daily bar chart of the usage detail, newest at the right, under a title and its peak.
struct DeepSeekUsageChart
{
    QString title{};
    QList<double> values{}; // oldest first
    std::function<QString(double)> formatter{};

    static constexpr double width = 201.57264957264957;
    static constexpr double barAreaHeight = 36.1025641025641;
    static constexpr double barAreaTop = 4.512820512820513;
    static constexpr double barSpacing = 1.8803418803418803;
    static constexpr double barRadius = 1.5042735042735043;
    static constexpr double minimumBarHeight = 1.5042735042735043;
    static constexpr double ruleHeight = 0.9401709401709402;

    // "peak 12K": the formatter's text of the largest value, 0 without values.
    QString peakText() const;
    // One bar per value, in the bar area's coordinates (bottom at barAreaHeight); a value of 0
    // or less keeps its slot but has no height. Never narrower than 1, even past the width.
    QList<QRectF> bars() const;
    static double height(double lineHeight);
    double paint(QPainter &painter, QPointF topLeft, const ViewEnvironment &env, double lineHeight) const;
};

// The usage breakdown of a provider that reports one (DeepSeek's console): its time zone, four
// totals, optionally the current peak or off-peak pricing with its next change, and daily
// token and cost charts. Exactly as tall as the notch reserves for a usage detail.
struct DeepSeekUsageDetail
{
    ProviderUsageDetail detail{};
    QDateTime now{};
    DeepSeekPricing::Schedule schedule{};
    bool showsPricing = true;
    Calendar calendar = Calendar::current(); // the next pricing change is written in its zone

    static constexpr double ruleTop = 7.521367521367521;
    static constexpr double rowTop = 7.521367521367521;
    static constexpr double metricSpacing = 7.521367521367521;
    static constexpr double metricLineSpacing = 1.5042735042735043;
    static constexpr double nextPricingTop = 1.5042735042735043;
    static constexpr double costChartTop = 6.769230769230769;

    // One day of the charts: the sum over every visible group of that day.
    struct Point
    {
        qint64 timestamp = 0; // seconds since 1970 of the day's date
        qint64 tokens = 0;
        double cost = 0;

        bool operator==(const Point &) const = default;
    };

    // "UTC+8", "UTC+5:30", "UTC-1".
    static QString timeZoneText(qint64 seconds);
    QList<Point> points() const;
    QList<DeepSeekMetric> metrics() const;
    bool isPeak() const;
    QString pricingText() const;
    QString nextPricingLabel() const;
    QString nextPricingTime() const;
    // The card money text in the given currency.
    static QString money(double amount, const QString &currency);

    static double height(double lineHeight, bool showsPricing);
    // Paints at `topLeft`; returns the height laid out.
    double paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env, double lineHeight) const;
};
