/*
 * Assembles one provider's card from separate sections and maps clicks back to its session rows.
 * Most sections paint at the column's current position and return their height, which the column
 * then skips, so the order of the calls is the order on the card. The outline's height comes from
 * CardHeight before anything is drawn, so a section added to the painting has to be counted there
 * too.
 */
#include "Features/Views/TooltipCard.h"

#include "Features/Views/CardColumn.h"
#include "Features/Views/CodexResetCreditsSection.h"
#include "Features/Views/CodexUsageSection.h"
#include "Features/Views/DeepSeekUsageDetail.h"
#include "Notch/CardHeight.h"

#include <QPainter>

std::optional<QString> TooltipCard::localActivityNote() const
{
    return CardHeight::localActivityNote(snapshot, activity);
}

ProviderTooltip TooltipCard::providerSection() const
{
    return ProviderTooltip{localActivityNote(), snapshot, now, resetTimeFormat, showUsagePace};
}

std::optional<SessionList> TooltipCard::sessionList() const
{
    if (!activity || snapshot.localModel)
        return std::nullopt;
    return SessionList{*activity, now, sessionCap, onFocusSession};
}

double TooltipCard::height(const NotchLayout &layout) const
{
    return CardHeight::of(layout, snapshot, activity, now, int(sessionCap), deepSeekPricingEnabled);
}

TooltipShell TooltipCard::shell(const NotchLayout &layout) const
{
    return TooltipShell{height(layout), direction, tailOffset, showsTail};
}

// The sections one under the other.
double TooltipCard::paintContent(QPainter &painter, QPointF topLeft, const ViewEnvironment &env,
                                 const NotchLayout &layout, double ringRotation) const
{
    const TooltipCard &card = *this;
    const double width = TooltipMetrics::contentWidth;
    CardColumn column(painter, topLeft, width, layout.cardBodyLineHeight());
    const double L = layout.cardBodyLineHeight();
    // Reads the column afresh at each call; a position stored once would draw the later sections
    // on top of each other.
    const auto here = [&] { return QPointF(column.left(), column.y()); };
    column.space(card.providerSection().paint(painter, topLeft, width, env, layout));
    const ProviderSnapshot &x = card.snapshot;
    if (x.resetCredits && x.resetCredits->availableCount > 0)
        column.space(CodexResetCreditsSection{*x.resetCredits, card.now}.paint(painter, here(), width, env, L));
    if (x.tokenUsage)
        column.space(CodexUsageSection{*x.tokenUsage, card.now}.paint(painter, here(), width, env, L));
    if (x.usageDetail && x.usageDetail->hasUsage())
        column.space(DeepSeekUsageDetail{*x.usageDetail, card.now, card.deepSeekPricingSchedule,
                                         card.deepSeekPricingEnabled}
                         .paint(painter, here(), width, env, L));
    // Unlike the sections above, the list takes its space from the column itself, so its height
    // must not be added again.
    if (const std::optional<SessionList> list = card.sessionList())
        list->paint(column, env, ringRotation);
    return column.height();
}

double TooltipCard::paint(QPainter &painter, const ViewEnvironment &env, const NotchLayout &layout,
                          double ringRotation) const
{
    double laidOut = 0;
    // The result is read right after this call, so the callback has to run during it; otherwise
    // laidOut would still be 0.
    shell(layout).look(env).paint(painter, [&](QPainter &p, const QRectF &content) {
        laidOut = paintContent(p, content.topLeft(), env, layout, ringRotation);
    });
    return laidOut + 2 * TooltipMetrics::contentPadding;
}

bool TooltipCard::hasTurningRing(const ViewEnvironment &env) const
{
    const std::optional<SessionList> list = sessionList();
    if (!list)
        return false;
    // Looks only at the rows drawn: a busy session cut off by the cap does not count. The ring's
    // colour stays empty because turns() reads just the state and the reduced-motion setting.
    for (const AgentSession &session : list->shown())
        if (StatusRing{session.state, {}}.turns(env))
            return true;
    return false;
}

bool TooltipCard::click(QPointF point, const NotchLayout &layout) const
{
    const std::optional<SessionList> list = sessionList();
    if (!list)
        return false;
    // The list is the card's last section: it ends where the content does.
    const TooltipShellLook look = shell(layout).look(ViewEnvironment{});
    const double L = layout.cardBodyLineHeight();
    // Measured up from the bottom: a card ending at 300 with a padding of 10 and a list of 90 puts
    // the list at 200. This agrees with the painted rows only while the sections fill the computed
    // height exactly.
    const double top = look.card.bottom() - TooltipMetrics::contentPadding - list->height(L);
    return list->click(point, QPointF(look.content.left(), top), TooltipMetrics::contentWidth, L);
}
