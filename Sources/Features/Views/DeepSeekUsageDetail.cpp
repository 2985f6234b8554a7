/*
 * Lays out and paints a usage breakdown as one vertical column that ends in two bar charts of
 * daily figures. Painting turns the stored day records into sums per day, splits those into a
 * token list and a cost list, and hands each list to a chart with a formatter for its peak text.
 * The height is worked out both by static functions that know just the line height and by the
 * painting itself, so a change of spacing has to be made in both.
 */
#include "Features/Views/DeepSeekUsageDetail.h"

#include "DesignSystem/Typography.h"
#include "Features/UsageFormat.h"
#include "Features/Views/CardColumn.h"
#include "Features/Views/CardInk.h"
#include "Features/Views/SplitRow.h"
#include "L10n.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

QString DeepSeekUsageChart::peakText() const
{
    double most = 0;
    if (!values.isEmpty())
        most = *std::max_element(values.begin(), values.end());
    return L10n::t("peak %1", L10n::locale(), {formatter ? formatter(most) : QString::number(most)});
}

QList<QRectF> DeepSeekUsageChart::bars() const
{
    const qsizetype n = std::max<qsizetype>(values.size(), 1);
    // Thirty values get bars of (201.57 - 29 × 1.88) / 30, about 4.9 wide. From 71 values on the
    // quotient falls below 1 and the floor takes over, so the last bars run past the chart's
    // width.
    const double barWidth = std::max(1.0, (width - barSpacing * double(n - 1)) / double(n));
    double scale = 0;
    for (double v : values)
        scale = std::max(scale, v);
    // The floor of 1 avoids a division by zero and keeps small amounts small: a largest cost of
    // 0.50 fills half the area, about 18 of 36.1, not the whole of it.
    scale = std::max(scale, 1.0);
    QList<QRectF> out;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double v = values[i];
        // A tiny positive value is raised to the minimum height, so that it still differs from a
        // day without usage. The y axis runs downward, so the top edge is the area's height less
        // the bar's.
        const double h = v > 0 ? std::max(minimumBarHeight, v * barAreaHeight / scale) : 0;
        out.append(QRectF(double(i) * (barWidth + barSpacing), barAreaHeight - h, barWidth, h));
    }
    return out;
}

double DeepSeekUsageChart::height(double L)
{
    return L + barAreaTop + barAreaHeight;
}

double DeepSeekUsageChart::paint(QPainter &painter, QPointF topLeft, const ViewEnvironment &env, double L) const
{
    const CardInk ink = CardInk::of(env);
    CardColumn column(painter, topLeft, width, L);
    SplitRow{.leading = title, .trailing = peakText(), .leadingColor = ink.text, .trailingColor = ink.secondary,
             .accessory = {}}
        .paint(painter, column.take(L), env);
    column.space(barAreaTop);
    const QRectF area = column.take(barAreaHeight);
    painter.fillRect(QRectF(area.left(), area.bottom() - ruleHeight, width, ruleHeight), ink.rule);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QList<QRectF> all = bars();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i].height() <= 0)
            continue;
        // The values run oldest first, so the last index is the newest day, and it alone takes the
        // text ink.
        painter.setBrush(i == all.size() - 1 ? ink.text : ink.secondary);
        painter.drawRoundedRect(all[i].translated(area.topLeft()), barRadius, barRadius);
    }
    painter.restore();
    return column.height();
}

QString DeepSeekUsageDetail::timeZoneText(qint64 s)
{
    // The sign is taken off before dividing, because C++ division truncates toward zero and a
    // negative remainder would spoil the minutes. -12600 gives 3 hours and 30 minutes, written
    // "UTC-3:30"; leftover seconds are dropped.
    const qint64 a = s < 0 ? -s : s;
    const qint64 hours = a / 3600;
    const qint64 minutes = (a % 3600) / 60;
    QString text = QStringLiteral("UTC") + (s < 0 ? u'-' : u'+') + QString::number(hours);
    if (minutes != 0)
        text += QString::asprintf(":%02lld", static_cast<long long>(minutes));
    return text;
}

QList<DeepSeekUsageDetail::Point> DeepSeekUsageDetail::points() const
{
    // The ordered map merges groups by the exact second of a day's date and yields the days oldest
    // first, the order the charts rely on. A day found in no group gets no point, so gaps close up
    // instead of leaving an empty slot.
    std::map<qint64, Point> byDay;
    for (const UsageDetailGroup &group : detail.visibleGroups()) {
        for (const UsageDetailDay &day : group.days) {
            const qint64 key = day.date.toSecsSinceEpoch();
            Point &point = byDay[key];
            point.timestamp = key;
            point.tokens += day.cacheHitTokens + day.cacheMissTokens + day.outputTokens;
            point.cost += day.cost;
        }
    }
    QList<Point> out;
    for (const auto &[key, point] : byDay)
        out.append(point);
    return out;
}

QList<DeepSeekMetric> DeepSeekUsageDetail::metrics() const
{
    const Locale locale = L10n::locale();
    return {
        {L10n::t("Tokens", locale), UsageFormat::tokens(detail.totalTokens())},
        {L10n::t("Cost", locale), money(detail.totalCost(), detail.currency)},
        {L10n::t("Requests", locale), QString::number(detail.totalRequests())},
        {L10n::t("API keys", locale), QString::number(detail.visibleAPIKeyCount())},
    };
}

bool DeepSeekUsageDetail::isPeak() const
{
    return DeepSeekPricing::phase(now, schedule) == DeepSeekPricing::Phase::peak;
}

QString DeepSeekUsageDetail::pricingText() const
{
    if (!isPeak())
        return L10n::t("Off-peak pricing · baseline", L10n::locale());
    return L10n::t("Peak pricing · 2× off-peak", L10n::locale());
}

QString DeepSeekUsageDetail::nextPricingLabel() const
{
    // The label names the phase that starts at the transition, not the one in force now.
    // nextPricingTime looks up the transition with the same instant and schedule, so the two texts
    // agree.
    if (DeepSeekPricing::nextTransition(now, schedule).phase == DeepSeekPricing::Phase::offPeak)
        return L10n::t("Next off-peak", L10n::locale());
    return L10n::t("Next peak", L10n::locale());
}

QString DeepSeekUsageDetail::nextPricingTime() const
{
    return UsageFormat::date(DeepSeekPricing::nextTransition(now, schedule).date, calendar,
                             UsageFormat::weekdayTimeTemplate);
}

QString DeepSeekUsageDetail::money(double amount, const QString &currency)
{
    return UsageFormat::money(amount, currency);
}

double DeepSeekUsageDetail::height(double L, bool showsPricing)
{
    // The terms follow the order of the steps in paint. The fixed parts add up to about 129 plus
    // five lines; the pricing block adds about 17.5 and two more lines.
    const double ruleBlock = ruleTop + DeepSeekUsageChart::ruleHeight;
    double h = ruleBlock + rowTop + L + rowTop + 2 * L + metricLineSpacing;
    if (showsPricing)
        h += ruleBlock + rowTop + L + nextPricingTop + L;
    h += ruleBlock + rowTop + DeepSeekUsageChart::height(L) + costChartTop + DeepSeekUsageChart::height(L);
    return h;
}

double DeepSeekUsageDetail::paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env,
                                  double L) const
{
    const CardInk ink = CardInk::of(env);
    const QFont &font = Typography::cardBody();
    CardColumn column(painter, topLeft, width, L);
    const auto rule = [&] {
        column.space(ruleTop);
        column.rule(ink.rule, DeepSeekUsageChart::ruleHeight);
    };

    rule();
    column.space(rowTop);
    SplitRow{.leading = L10n::t("Usage details", L10n::locale()), .trailing = timeZoneText(detail.timeZoneSeconds),
             .leadingColor = ink.text, .trailingColor = {}, .accessory = {}}
        .paint(painter, column.take(L), env);

    column.space(rowTop);
    const QRectF cells = column.take(2 * L + metricLineSpacing);
    // Four cells with three gaps: (201.57 - 22.56) / 4 is about 44.8. The divisor is tied to the
    // four entries of metrics, so a fifth would land outside the row.
    const double cellWidth = (DeepSeekUsageChart::width - 3 * metricSpacing) / 4;
    const QList<DeepSeekMetric> all = metrics();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const double x = cells.left() + double(i) * (cellWidth + metricSpacing);
        drawCardText(painter, QRectF(x, cells.top(), cellWidth, L), all[i].label, ink.secondary, font);
        drawCardText(painter, QRectF(x, cells.top() + L + metricLineSpacing, cellWidth, L), all[i].value, ink.text,
                     font);
    }

    if (showsPricing) {
        rule();
        column.space(rowTop);
        SplitRow{.leading = L10n::t("Pricing", L10n::locale()), .trailing = pricingText(), .leadingColor = ink.text,
                 .trailingColor = isPeak() ? ink.watch : ink.accent, .accessory = {}}
            .paint(painter, column.take(L), env);
        column.space(nextPricingTop);
        SplitRow{.leading = nextPricingLabel(), .trailing = nextPricingTime(), .leadingColor = ink.text,
                 .trailingColor = {}, .accessory = {}}
            .paint(painter, column.take(L), env);
    }

    rule();
    const QList<Point> days = points();
    QList<double> tokens;
    QList<double> costs;
    for (const Point &p : days) {
        tokens.append(double(p.tokens));
        costs.append(p.cost);
    }
    column.space(rowTop);
    // The chart draws at the column's current position without moving it, so its height is taken
    // afterwards; otherwise the cost chart would be painted over this one.
    const double tokensHeight =
        DeepSeekUsageChart{L10n::t("Daily tokens", L10n::locale()), tokens,
                           [](double v) { return UsageFormat::tokens(qint64(v)); }}
            .paint(painter, QPointF(column.left(), column.y()), env, L);
    column.take(tokensHeight);
    column.space(costChartTop);
    const QString currency = detail.currency;
    const double costHeight =
        DeepSeekUsageChart{L10n::t("Daily cost", L10n::locale()), costs,
                           [currency](double v) { return money(v, currency); }}
            .paint(painter, QPointF(column.left(), column.y()), env, L);
    column.take(costHeight);
    return column.height();
}
