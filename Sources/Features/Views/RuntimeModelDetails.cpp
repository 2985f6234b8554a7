/*
 * Builds and draws the details of one loaded model: a name block, then a list of label-and-value
 * rows. The row texts come from the model, the optional speed measurement and the optional ledger,
 * and painting hands each row to a SplitRow on a CardColumn. The height is worked out separately
 * by counting rows rather than building them, so the count and the row list have to change
 * together. Measuring and painting take the name's height from the same method, and the name is
 * cut in the middle to the lines that height holds.
 */
#include "Features/Views/RuntimeModelDetails.h"

#include "DesignSystem/ChoiceColors.h"
#include "DesignSystem/Typography.h"
#include "Features/Views/CardColumn.h"
#include "Features/Views/CardInk.h"
#include "Features/Views/SplitRow.h"
#include "L10n.h"
#include "Model/ElapsedCopy.h"
#include "Model/Percent.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
const QString missingValue = QStringLiteral("\u2014");

QString bandText(LocalModelPerformance::Band band)
{
    switch (band) {
    case LocalModelPerformance::Band::verySlow:
        return L10n::t("Very slow", L10n::locale());
    case LocalModelPerformance::Band::slow:
        return L10n::t("Slow", L10n::locale());
    case LocalModelPerformance::Band::smooth:
        return L10n::t("Smooth", L10n::locale());
    // Leaves the switch for the final return, so a value outside the enumeration would also read
    // as very fast.
    case LocalModelPerformance::Band::veryFast:
        break;
    }
    return L10n::t("Very fast", L10n::locale());
}

// A whole below 1 gives the dash, which keeps the division away from zero on a day without tokens.
// A part of 30 in a whole of 120 hands 0.25 to Percent::text.
QString share(qint64 part, qint64 whole)
{
    if (whole < 1)
        return missingValue;
    return Percent::text(double(part) / double(whole)) + u'%';
}
}

QString RuntimeModelDetails::memoryLabel() const
{
    return model.memoryLabel(L10n::locale());
}

QList<RuntimeModelDetails::Row> RuntimeModelDetails::rows(const ViewEnvironment &env) const
{
    const Locale locale = L10n::locale();
    const QString unavailable = L10n::t("Unavailable", locale);
    QList<Row> rows;
    // The flag alone decides whether the speed rows exist. A missing measurement changes their
    // text but not their number, because height() counts three rows for the flag.
    if (showsPerformance) {
        if (performance)
            rows.append({L10n::t("Last speed (derived)", locale), performance->speedText(locale),
                         color(performance->band(), env.hostColors).resolved(env.colorScheme)});
        else
            rows.append({L10n::t("Last speed (derived)", locale), L10n::t("Not measured", locale), {}});
        rows.append({L10n::t("Speed band", locale), performance ? bandText(performance->band()) : missingValue, {}});
    }
    // A GPU figure of zero counts the same as an absent one.
    const bool hasMemory = model.gpuMemoryBytes.value_or(0) > 0 || model.memoryBytes;
    rows.append({model.memoryLabel(locale), hasMemory ? model.memoryText(locale) : unavailable, {}});
    rows.append({L10n::t("Context limit", locale), model.contextText(locale).value_or(unavailable), {}});
    rows.append({L10n::t("Quantization", locale), model.quantizationLevel.value_or(unavailable), {}});
    QString unloads;
    // An expiry equal to now already reads as pending, so unloadText() is asked only about a time
    // still ahead.
    if (!model.expiresAt)
        unloads = unavailable;
    else if (*model.expiresAt <= now)
        unloads = L10n::t("Pending", locale);
    else
        unloads = model.unloadText(now, locale);
    rows.append({L10n::t("Unloads", locale), unloads, {}});
    if (showsPerformance)
        rows.append({L10n::t("Measured", locale),
                     performance ? ElapsedCopy::ago(performance->measuredAt, now, locale) : missingValue, {}});
    if (ledger) {
        const LocalTokenLedger::Totals &today = ledger->today;
        rows.append({L10n::t("Context used", locale), ledger->contextText(model.contextLength), {}});
        rows.append({L10n::t("Tokens today", locale), ledger->tokensTodayText(), {}});
        rows.append({L10n::t("Requests today", locale), QString::number(today.requests), {}});
        rows.append({L10n::t("Reasoning share", locale), share(today.reasoningTokens, today.outputTokens), {}});
        rows.append({L10n::t("Draft accepted", locale), share(today.acceptedDraftTokens, today.draftTokens), {}});
    }
    return rows;
}

double RuntimeModelDetails::nameHeight(const NotchLayout &layout) const
{
    return std::min(layout.bodyTextHeight(model.name), 2 * layout.cardBodyLineHeight());
}

double RuntimeModelDetails::height(const NotchLayout &layout) const
{
    // Has to match what rows() appends: with speed and ledger it is 4 + 3 + 5 = 12 rows and 11
    // gaps. The constant 4 keeps n - 1 from going negative.
    const int n = 4 + (showsPerformance ? 3 : 0) + (ledger ? 5 : 0);
    return nameTop + nameHeight(layout) + rowsTop + n * layout.cardBodyLineHeight() + (n - 1) * rowSpacing;
}

// Starts with half the text on each side and drops one character from both ends' inner edge until
// the result fits. Ten characters are tried as 5 + 5 around the ellipsis, then 4 + 4, and so on;
// if no pair fits, the ellipsis alone is returned, even when it does not fit either.
QString middleElided(const QString &text, const QFont &font, double width, int maxLines)
{
    const QFontMetricsF metrics(font);
    const auto lines = [&](const QString &s) {
        const QRectF box = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWrapAnywhere, s);
        // The small deduction absorbs rounding: a box 2.004 lines high counts as 2 lines, not 3.
        return int(std::ceil(box.height() / metrics.lineSpacing() - 0.01));
    };
    if (lines(text) <= maxLines)
        return text;
    // Keep as much of both ends as the lines hold.
    qsizetype keep = text.size() / 2;
    while (keep > 0) {
        const QString candidate = text.left(keep) + QStringLiteral("…") + text.right(keep);
        if (lines(candidate) <= maxLines)
            return candidate;
        --keep;
    }
    return QStringLiteral("…");
}

double RuntimeModelDetails::paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env,
                                  const NotchLayout &layout) const
{
    const CardInk ink = CardInk::of(env);
    const QFont &font = Typography::cardBody();
    const double L = layout.cardBodyLineHeight();
    CardColumn column(painter, topLeft, width, L);

    column.space(nameTop);
    const QRectF nameFrame = column.take(nameHeight(layout));
    // The clip set for the name has to be undone before the rows, which lie outside its frame and
    // would not show.
    painter.save();
    painter.setFont(font);
    painter.setPen(ink.text);
    painter.setClipRect(nameFrame.adjusted(0, 0, 0, 1));
    // The frame holds what the card measured (one or two lines); the name never runs past it.
    const int lines = std::max(1, int(std::lround(nameFrame.height() / L)));
    painter.drawText(nameFrame, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere),
                     middleElided(model.name, font, width, lines));
    painter.restore();

    column.space(rowsTop);
    const QList<Row> all = rows(env);
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Gaps go between rows only, as the n - 1 in height() assumes.
        if (i > 0)
            column.space(rowSpacing);
        SplitRow{.leading = all[i].label, .trailing = all[i].value, .leadingColor = ink.text,
                 .trailingColor = all[i].valueColor, .accessory = {}}
            .paint(painter, column.take(L), env);
    }
    return column.height();
}
