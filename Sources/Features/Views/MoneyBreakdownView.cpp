/*
 * Shows money spent against money funded as a title line, a two-coloured bar and three figures.
 * look derives the share, colours and texts from the spent and remaining amounts, and paint places
 * the bar and the figures in fixed widths, whatever width it is given.
 */
#include "Features/Views/MoneyBreakdownView.h"

#include "DesignSystem/Typography.h"
#include "Features/UsageFormat.h"
#include "Features/Views/CardColumn.h"
#include "Features/Views/CardInk.h"
#include "Features/Views/SplitRow.h"
#include "L10n.h"
#include "Model/Percent.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

MoneyBreakdownView::Look MoneyBreakdownView::look(const ViewEnvironment &env) const
{
    const CardInk ink = CardInk::of(env);
    const double total = money.spent + money.remaining;
    double f = 0;
    // A total of zero or less leaves the share at 0. With 12 spent and -2 remaining the total is
    // 10, and the share of 1.2 is clamped to 1.
    if (total > 0)
        f = std::clamp(money.spent / total, 0.0, 1.0);
    // The clamp lets NaN through, which infinity divided by infinity gives, so it is caught here
    // before it reaches the bar's width and the text.
    if (!std::isfinite(f))
        f = 0;

    Look look;
    look.usedFraction = f;
    const QString percent = (fidelity != Fidelity::official ? QStringLiteral("~") : QString()) + Percent::text(f);
    look.usedText = L10n::t("%1% used", L10n::locale(), {percent});
    if (f < env.usageWatchLimit)
        look.barColor = ink.accent;
    else if (f < env.usageCriticalLimit)
        look.barColor = ink.watch;
    else
        look.barColor = ink.critical;
    look.trackColor = ink.barTrack;
    look.titleColor = ink.text;
    look.spent = {L10n::t("Spent", L10n::locale()), UsageFormat::money(money.spent, money.currency), ink.accent};
    look.remaining = {L10n::t("Remaining", L10n::locale()), UsageFormat::money(money.remaining, money.currency), {}};
    look.funded = {L10n::t("Funded", L10n::locale()), UsageFormat::money(total, money.currency), ink.text};
    return look;
}

double MoneyBreakdownView::height(double L)
{
    return 3 * L + barTop + barHeight + figuresTop + figureLineSpacing;
}

double MoneyBreakdownView::paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env,
                                 double lineHeight) const
{
    const Look l = look(env);
    const CardInk ink = CardInk::of(env);
    const QFont &font = Typography::cardBody();
    CardColumn column(painter, topLeft, width, lineHeight);

    SplitRow{.leading = title, .trailing = l.usedText, .leadingColor = l.titleColor, .trailingColor = {}, .accessory = {}}
        .paint(painter, column.take(lineHeight), env);

    column.space(barTop);
    const QRectF bar = column.take(barHeight);
    const QRectF barFrame(bar.left(), bar.top(), barWidth, barHeight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    capsule.addRoundedRect(barFrame, barHeight / 2, barHeight / 2);
    // Clipping to the capsule rounds the outer ends while the seam between the two colours stays
    // straight; at a share of 0.42 the parts are about 84.7 and 116.9 wide. The restore below
    // lifts the clip, which would otherwise cut off the figures.
    painter.setClipPath(capsule);
    const double filled = barWidth * l.usedFraction;
    painter.fillRect(QRectF(barFrame.left(), barFrame.top(), filled, barHeight), l.barColor);
    painter.fillRect(QRectF(barFrame.left() + filled, barFrame.top(), barWidth - filled, barHeight), l.trackColor);
    painter.restore();

    column.space(figuresTop);
    const double third = (barWidth - 2 * figuresSpacing) / 3;
    // Space is taken from the top down, so both rows are reserved before the loop fills them cell
    // by cell. Each cell is (201.57 - 15.04) / 3, about 62.2 wide.
    const QRectF labels = column.take(lineHeight);
    column.space(figureLineSpacing);
    const QRectF values = column.take(lineHeight);
    const MoneyStat *stats[] = {&l.spent, &l.remaining, &l.funded};
    for (int i = 0; i < 3; ++i) {
        const double x = labels.left() + i * (third + figuresSpacing);
        drawCardText(painter, QRectF(x, labels.top(), third, lineHeight), stats[i]->label, ink.secondary, font);
        drawCardText(painter, QRectF(x, values.top(), third, lineHeight), stats[i]->value,
                     stats[i]->color.value_or(ink.secondary), font);
    }
    return column.height();
}
