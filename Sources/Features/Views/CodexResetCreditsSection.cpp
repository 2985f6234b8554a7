/*
 * Lays out three text lines under a rule and words them from the credit count and the nearest
 * expiry. height() and paint() must come to the same total, and both hold sums written out as
 * literals, so a change to a length in the header has to be carried into them by hand.
 */
#include "Features/Views/CodexResetCreditsSection.h"

#include "DesignSystem/Typography.h"
#include "Features/UsageFormat.h"
#include "Features/Views/CardColumn.h"
#include "Features/Views/CardInk.h"
#include "L10n.h"
#include "Model/ResetCopy.h"

#include <QPainter>

QString CodexResetCreditsSection::countText() const
{
    const qint64 n = credits.availableCount;
    if (n == 0)
        return L10n::t("No unused resets", L10n::locale());
    if (n == 1)
        return L10n::t("1 unused reset", L10n::locale());
    return L10n::t("%1 unused resets", L10n::locale(), {n});
}

QString CodexResetCreditsSection::stamp(const QDateTime &expiry, const QDateTime &now, const Calendar &calendar)
{
    const int days = ResetCopy::daysApart(now, expiry, calendar);
    // Seven days ahead the same weekday comes round again, and its name would be ambiguous. An
    // expiry 3 days ahead gives weekday and time, one 20 days ahead month and day.
    return UsageFormat::date(expiry, calendar, days < 7 ? UsageFormat::weekdayTimeTemplate : UsageFormat::monthDayTemplate);
}

std::optional<QString> CodexResetCreditsSection::expiryText() const
{
    if (credits.availableCount <= 0)
        return std::nullopt;
    const auto expiry = credits.nextExpiry();
    // An expiry equal to `now` counts as past.
    if (!expiry || !(*expiry > now))
        return std::nullopt;
    const QString when = stamp(*expiry, now, calendar);
    if (credits.availableCount == 1)
        return L10n::t("Expires %1", L10n::locale(), {when});
    return L10n::t("Next expires %1", L10n::locale(), {when});
}

double CodexResetCreditsSection::height(double L)
{
    // Three lines, the inner spacing of 7.52 + 2 * 4.51, and 8.46 for the rule with the gap above
    // it. With L = 15 that is 45 + 25.01 = 70.01.
    return 3 * L + 7.521367521367521 + 9.025641025641026 + 8.461538461538462;
}

double CodexResetCreditsSection::paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env,
                                       double L) const
{
    const CardInk ink = CardInk::of(env);
    CardColumn column(painter, topLeft, width, L);
    column.space(ruleTop);
    column.rule(ink.rule, ruleHeight);
    // The inner block keeps its full height; without an expiry its last line stays empty.
    const QRectF inner = column.take(3 * L + 7.521367521367521 + 9.025641025641026);
    QFont title = Typography::cardBody();
    title.setWeight(QFont::DemiBold);
    double y = inner.top() + titleTop;
    drawCardText(painter, QRectF(inner.left(), y, width, L), L10n::t("Unused resets", L10n::locale()), ink.text, title);
    y += L + lineTop;
    drawCardText(painter, QRectF(inner.left(), y, width, L), countText(), ink.text, Typography::cardBody());
    y += L + lineTop;
    if (const auto expiry = expiryText())
        drawCardText(painter, QRectF(inner.left(), y, width, L), *expiry, ink.secondary, Typography::cardBody());
    return column.height();
}
