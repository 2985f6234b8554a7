/*
 * Draws the token statistics from top to bottom through one CardColumn: a ruled list of figures,
 * two rows of totals, then the bar chart. The chart's scale comes from maximum() over the same 30
 * days that bars() receives, so no bar outgrows the chart. Day lookups go by `now` and `calendar`
 * together, so both decide which bucket counts as today's.
 */
#include "Features/Views/CodexUsageSection.h"

#include "Features/UsageFormat.h"
#include "Features/Views/CardColumn.h"
#include "Features/Views/CardInk.h"
#include "Features/Views/SplitRow.h"
#include "L10n.h"

#include <QPainter>
#include <algorithm>

QList<CodexMetric> CodexUsageSection::metrics() const
{
    const Locale locale = L10n::locale();
    // Without a summary an empty one stands in, so the list still has its five rows.
    const auto s = usage.summaryFigures().value_or(CodexTokenUsage::Summary{});
    const auto days = [](std::optional<qint64> count) {
        return count ? QString::number(*count) + u'd' : QStringLiteral("\u2014");
    };
    return {
        {QStringLiteral("lifetime"), UsageFormat::tokens(s.lifetimeTokens), L10n::t("Lifetime tokens", locale)},
        {QStringLiteral("peak"), UsageFormat::tokens(s.peakDailyTokens), L10n::t("Peak tokens", locale)},
        {QStringLiteral("longest"), UsageFormat::duration(s.longestRunningTurnSeconds), L10n::t("Longest chat", locale)},
        {QStringLiteral("current-streak"), days(s.currentStreakDays), L10n::t("Current streak", locale)},
        {QStringLiteral("longest-streak"), days(s.longestStreakDays), L10n::t("Longest streak", locale)},
    };
}

QString CodexUsageSection::todayText() const
{
    const auto today = usage.usageToday(now, calendar);
    return today ? UsageFormat::tokens(*today) : L10n::t("Pending", L10n::locale());
}

QString CodexUsageSection::thirtyDayText() const
{
    return UsageFormat::tokens(usage.usageInLast30Days(now, calendar));
}

qint64 CodexUsageSection::maximum() const
{
    qint64 most = 0;
    for (const auto &day : usage.last30Days(now, calendar))
        most = std::max(most, day.tokens);
    // Thirty days without tokens give 1 and not 0, since the result is a divisor in bars().
    return std::max<qint64>(most, 1);
}

QList<CodexUsageSection::Bar> CodexUsageSection::bars(const QList<CodexTokenUsage::DailyBucket> &days, qint64 maximum,
                                                      double width)
{
    QList<Bar> out;
    const qsizetype n = days.size();
    if (n == 0)
        return out;
    // Thirty bars in a width of 200: (200 - 29 * 1.504) / 30 is about 5.21 each. A width under
    // 43.6 would make this negative, hence the floor of 0.
    const double barWidth = std::max(0.0, (width - barSpacing * double(n - 1)) / double(n));
    for (qsizetype i = 0; i < n; ++i) {
        const double x = double(i) * (barWidth + barSpacing);
        // Half of the maximum gives 21.62 of the 43.25 chart height; the rectangle's top is then
        // also at 21.62, as y grows downwards and bars stand on the bottom edge.
        const double h = days[i].tokens > 0 ? chartHeight * double(days[i].tokens) / double(std::max<qint64>(maximum, 1))
                                            : 0;
        out.append({QRectF(x, chartHeight - h, barWidth, h)});
    }
    return out;
}

double CodexUsageSection::height(double L)
{
    // The literal sums everything above the Today row: 7.52 + 0.94 + 5.26 + 87.25 + 5.26 + 0.94 +
    // 7.52. It does not follow the constants by itself, so a change to one of them has to be
    // carried over.
    return 114.7008547008547 + 2 * L + thirtyDayTop + chartTop + chartHeight;
}

double CodexUsageSection::paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env,
                                double L) const
{
    const CardInk ink = CardInk::of(env);
    CardColumn column(painter, topLeft, width, L);

    column.space(ruleTop);
    column.rule(ink.rule, ruleHeight);
    column.space(listPadding);
    // Holds exactly five rows: 5 * 15.04 + 4 * 3.01 is about 87.25. A sixth metric would run over
    // the rule below.
    const QRectF list = column.take(listHeight);
    const QList<CodexMetric> all = metrics();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QRectF row(list.left(), list.top() + double(i) * (metricRowHeight + listSpacing), width, metricRowHeight);
        SplitRow{.leading = all[i].label, .trailing = all[i].value, .leadingColor = ink.text,
                 .trailingColor = ink.secondary, .accessory = {}}
            .paint(painter, row, env);
    }
    column.space(listPadding);
    column.rule(ink.rule, ruleHeight);

    column.space(todayTop);
    SplitRow{.leading = L10n::t("Today", L10n::locale()), .trailing = todayText(), .leadingColor = ink.text,
             .trailingColor = {}, .accessory = {}}
        .paint(painter, column.take(L), env);
    column.space(thirtyDayTop);
    SplitRow{.leading = L10n::t("30-day tokens", L10n::locale()), .trailing = thirtyDayText(),
             .leadingColor = ink.text, .trailingColor = {}, .accessory = {}}
        .paint(painter, column.take(L), env);

    column.space(chartTop);
    const QRectF chart = column.take(chartHeight);
    // The base line lies inside the chart's lowest 0.94, so it adds no height, and the bars are
    // painted over it.
    painter.fillRect(QRectF(chart.left(), chart.bottom() - ruleHeight, width, ruleHeight), ink.rule);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink.secondary);
    for (const Bar &bar : bars(usage.last30Days(now, calendar), maximum(), width))
        if (bar.rect.height() > 0)
            painter.drawRoundedRect(bar.rect.translated(chart.topLeft()), barRadius, barRadius);
    painter.restore();
    return column.height();
}
