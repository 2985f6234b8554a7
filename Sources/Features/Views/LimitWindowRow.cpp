/*
 * Turns one usage window into a row of a card. The window's optional fields pick one of four
 * forms; look then gathers texts, colours and bar lengths, and paint draws from that result. Money
 * windows skip look and go to MoneyBreakdownView. The height is computed from the form alone, so
 * it has to add up the same steps that paint takes.
 */
#include "Features/Views/LimitWindowRow.h"

#include "DesignSystem/Typography.h"
#include "Features/UsagePace.h"
#include "Features/Views/CardColumn.h"
#include "Features/Views/CardInk.h"
#include "Features/Views/ProviderRing.h"
#include "Features/Views/SplitRow.h"
#include "L10n.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

LimitWindowRow::Form LimitWindowRow::form() const
{
    // The order decides when several fields are set: money wins over a share, and a share over a
    // count. A window with both a share and a detail text is a bar, with the detail as its
    // summary.
    if (window.money)
        return Form::money;
    if (window.usedFraction)
        return Form::bar;
    if (!window.used && !window.detail)
        return Form::barless;
    return Form::compact;
}

UsageBand LimitWindowRow::band(const ViewEnvironment &env) const
{
    if (window.bandOverride)
        return *window.bandOverride;
    // A missing share counts as 0. A share equal to a limit belongs to the higher band, and NaN
    // fails every comparison and ends as exhausted, in step with the full bar that look gives it.
    const double u = window.usedFraction.value_or(0);
    if (u < env.usageWatchLimit)
        return UsageBand::ample;
    if (u < env.usageCriticalLimit)
        return UsageBand::watch;
    if (u < 1)
        return UsageBand::critical;
    return UsageBand::exhausted;
}

LimitWindowRow::Look LimitWindowRow::look(const ViewEnvironment &env) const
{
    const CardInk ink = CardInk::of(env);
    Look look;
    look.form = form();
    look.band = band(env);
    look.label = window.label;
    look.labelColor = ink.text;
    look.valueColor = ink.secondary;
    // A compact row is complete here: its value takes the place of the reset text, and the bar,
    // summary and pace keep their empty defaults.
    if (look.form == Form::compact) {
        look.value = window.detail ? *window.detail
                     : window.usedText ? *window.usedText
                                       : QString::number(window.used.value_or(0));
        return look;
    }
    if (window.resetsAt)
        look.value = ResetCopy::text(*window.resetsAt, now, Calendar::current(), resetTimeFormat, L10n::locale());

    look.barLength = fullBarLength - inset;
    if (window.usedFraction) {
        double f = *window.usedFraction;
        f = std::isnan(f) ? 1 : std::clamp(f, 0.0, 1.0); // a NaN share reads as exhausted
        // The fill is never shorter than it is thick, so its round ends keep their shape: 1% of
        // 201.57 is about 2 and is raised to 3.95, and so is 0%.
        look.fillLength = std::max(barThickness, look.barLength * f);
    }
    look.fillColor = bandColor(look.band, env);
    look.trackColor = ink.barTrack;

    const bool approximate = window.usedFraction && fidelity != Fidelity::official;
    look.summary = (approximate ? QStringLiteral("~") : QString()) +
                   (window.detail ? *window.detail : window.summary(L10n::locale()));
    look.summaryColor = ink.text;
    if (showsUsagePace) {
        if (const auto pace = usagePace(window, now)) {
            look.pace = QStringLiteral(" · ") + pace->summary();
            look.paceColor = pace->points > 0 ? env.hostColors.watch.value_or(QColor(255, 149, 0)) : ink.secondary;
        }
    }
    return look;
}

double LimitWindowRow::height(double L) const
{
    switch (form()) {
    case Form::money:
        return MoneyBreakdownView::height(L);
    case Form::bar:
        return 2 * L + barTop + barThickness + summaryTop;
    case Form::barless:
        return 2 * L + summaryTop;
    case Form::compact:
        break;
    }
    return L;
}

// The summary and the pace on one line: shrunk down to 0.85 of the font first, then cut.
static void paintSummary(QPainter &painter, const QRectF &rect, const LimitWindowRow::Look &look)
{
    QFont font = Typography::cardBody();
    const double full = cardTextWidth(look.summary + look.pace, font);
    if (full > rect.width() && full > 0) {
        // In a room of 200, a text of 220 is scaled by about 0.91; one of 250 would need 0.8,
        // stops at 0.85 and takes the cutting path below.
        const double scale = std::max(rect.width() / full, LimitWindowRow::summaryMinimumScale);
        font.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * scale : font.pixelSize() * scale);
    }
    const double summaryWidth = cardTextWidth(look.summary, font);
    const double paceWidth = cardTextWidth(look.pace, font);
    // The small tolerance absorbs rounding in the measured widths, which could otherwise send a
    // text shrunk to fit exactly into the cutting path.
    if (summaryWidth + paceWidth <= rect.width() + 0.01) {
        drawCardText(painter, QRectF(rect.left(), rect.top(), summaryWidth + 0.5, rect.height()), look.summary,
                     look.summaryColor, font, Qt::AlignLeft, Qt::ElideNone);
        drawCardText(painter, QRectF(rect.left() + summaryWidth, rect.top(), paceWidth + 0.5, rect.height()), look.pace,
                     look.paceColor, font, Qt::AlignLeft, Qt::ElideNone);
        return;
    }
    // Too long even when shrunk: the summary keeps what room it can, the pace the rest.
    const double summaryRoom = std::min(summaryWidth, rect.width() * (look.pace.isEmpty() ? 1.0 : 0.6));
    // With 200 of room, a summary of 150 and a pace of 90 get 120 and 80; a summary of 90 needs
    // less than its 60% and leaves 110 to the pace.
    drawCardText(painter, QRectF(rect.left(), rect.top(), summaryRoom, rect.height()), look.summary, look.summaryColor,
                 font);
    drawCardText(painter, QRectF(rect.left() + summaryRoom, rect.top(), rect.width() - summaryRoom, rect.height()),
                 look.pace, look.paceColor, font);
}

double LimitWindowRow::paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env,
                             double lineHeight) const
{
    // The breakdown gets the full bar length in place of the row's width, and the inset has no
    // effect on it.
    if (form() == Form::money)
        return MoneyBreakdownView{window.label, *window.money, fidelity}.paint(painter, topLeft, fullBarLength, env,
                                                                               lineHeight);
    const Look l = look(env);
    CardColumn column(painter, topLeft, width, lineHeight);
    SplitRow{.leading = l.label, .trailing = l.value, .leadingColor = l.labelColor, .trailingColor = l.valueColor,
             .accessory = {}}
        .paint(painter, column.take(lineHeight), env);
    if (l.form == Form::compact)
        return column.height();

    if (l.form == Form::bar) {
        column.space(barTop);
        const QRectF slot = column.take(barThickness);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const double r = barThickness / 2;
        painter.setBrush(l.trackColor);
        painter.drawRoundedRect(QRectF(slot.left(), slot.top(), l.barLength, barThickness), r, r);
        painter.setBrush(l.fillColor);
        painter.drawRoundedRect(QRectF(slot.left(), slot.top(), l.fillLength, barThickness), r, r);
        painter.restore();
    }
    column.space(summaryTop);
    paintSummary(painter, column.take(lineHeight), l);
    return column.height();
}
