/*
 * Orders a provider's sessions by state, cuts them to a cap and draws them as two-line rows under
 * a divider. The height, the row rectangles, the painting and the click lookup all take their rows
 * from shown(), so an index means the same session in each. The vertical layout is spelled out
 * separately in height(), rowRects() and paint(); a padding changed in one has to change in the
 * others, or clicks no longer land on the drawn rows.
 */
#include "Features/Views/SessionList.h"

#include "DesignSystem/Typography.h"
#include "Features/Views/CardColumn.h"
#include "Features/Views/CardInk.h"
#include "Features/Views/SplitRow.h"
#include "Features/Views/TooltipHeader.h"
#include "L10n.h"
#include "Model/ElapsedCopy.h"
#include "Sessions/Views/ActivityColor.h"

#include <QPainter>
#include <algorithm>

namespace {
// Sort key for shown(), where the lowest comes first. A value outside the enumeration sorts with
// the idle sessions.
int rank(AgentSession::State state)
{
    switch (state) {
    case AgentSession::State::waiting: return 0;
    case AgentSession::State::busy: return 1;
    case AgentSession::State::success: return 2;
    case AgentSession::State::idle: return 3;
    }
    return 3;
}
}

QString SessionRow::stateWord() const
{
    switch (session.state) {
    case AgentSession::State::busy: return L10n::t("working", L10n::locale());
    case AgentSession::State::waiting: return L10n::t("waiting", L10n::locale());
    case AgentSession::State::success: return L10n::t("complete", L10n::locale());
    case AgentSession::State::idle: return L10n::t("idle", L10n::locale());
    }
    return {};
}

QColor SessionRow::stateColor(const ViewEnvironment &env) const
{
    switch (session.state) {
    case AgentSession::State::busy: return ActivityColor::of(ActivitySummary::State::working, env);
    case AgentSession::State::waiting: return ActivityColor::of(ActivitySummary::State::waiting, env);
    case AgentSession::State::success: return ActivityColor::of(ActivitySummary::State::success, env);
    case AgentSession::State::idle: return env.tooltipSecondaryInk().resolved(env.colorScheme);
    }
    return {};
}

QString SessionRow::secondLine() const
{
    // An absent or empty reason falls back to the detail, so a waiting session does not lose its
    // second line for want of one.
    if (session.state == AgentSession::State::waiting && session.waitingFor && !session.waitingFor->isEmpty())
        return *session.waitingFor;
    return session.detail;
}

void SessionRow::paint(QPainter &painter, const QRectF &rect, double lineHeight, const ViewEnvironment &env,
                       double ringRotation) const
{
    const QColor colour = stateColor(env);
    const StatusRing ring{session.state, colour};
    // The ring travels as the row's accessory, which places it just before the state word in the
    // same colour. The lambda holds its own copies of the ring and the angle, so it does not
    // depend on these locals.
    SplitRow first{session.name, stateWord(), Palette::text(env), colour,
                   SplitRow::Accessory{StatusRing::side, [ring, ringRotation](QPainter &p, const QRectF &frame) {
                                           ring.paint(p, frame.center(), ringRotation);
                                       }}};
    first.paint(painter, QRectF(rect.left(), rect.top(), rect.width(), lineHeight), env);
    const SplitRow second{secondLine(), ElapsedCopy::text(session.since, now, L10n::locale()),
                          env.tooltipSecondaryInk().resolved(env.colorScheme), std::nullopt, std::nullopt};
    second.paint(painter, QRectF(rect.left(), rect.top() + lineHeight + secondLinePadding, rect.width(), lineHeight),
                 env);
}

QList<AgentSession> SessionList::shown() const
{
    QList<AgentSession> sorted = summary.sessions;
    // Stable, so sessions with equal state and equal start time keep the order they have in the
    // summary instead of an unspecified one.
    std::stable_sort(sorted.begin(), sorted.end(), [](const AgentSession &a, const AgentSession &b) {
        if (rank(a.state) != rank(b.state))
            return rank(a.state) < rank(b.state);
        return a.since > b.since;
    });
    // A negative cap counts as 0, and the smaller of cap and size is taken because resize() would
    // otherwise pad the list with default sessions. Five sessions with a cap of 3 leave 3; two
    // leave 2.
    sorted.resize(std::min<qsizetype>(std::max<qsizetype>(cap, 0), sorted.size()));
    return sorted;
}

qsizetype SessionList::leftOut() const
{
    return std::max<qsizetype>(summary.sessions.size() - shown().size(), 0);
}

QString SessionList::overflowText() const
{
    return L10n::t("and %1 more", L10n::locale(), {leftOut()});
}

// Divider with its padding, then the first row's padding (kept without rows too, as the
// card's height counts it), the rows apart by the padding, then the overflow line.
double SessionList::height(double L) const
{
    const qsizetype rows = shown().size();
    // Two rows give three paddings, the divider and two row heights. Without rows the count of
    // gaps would be -1, hence the lower bound of 0.
    double height = padding + dividerThickness + padding + rows * (2 * L + SessionRow::secondLinePadding) +
                    std::max<qsizetype>(rows - 1, 0) * padding;
    if (leftOut() > 0)
        height += padding + L;
    return height;
}

QList<QRectF> SessionList::rowRects(QPointF topLeft, double width, double L) const
{
    QList<QRectF> rects;
    // The same offset that paint() reaches after the divider. The overflow line gets no rectangle,
    // so a click on it hits nothing.
    double y = topLeft.y() + padding + dividerThickness + padding;
    for (qsizetype i = 0, n = shown().size(); i < n; ++i) {
        rects.append(QRectF(topLeft.x(), y, width, 2 * L + SessionRow::secondLinePadding));
        y += rects.last().height() + padding;
    }
    return rects;
}

QList<QRectF> SessionList::paint(CardColumn &column, const ViewEnvironment &env, double ringRotation) const
{
    const double L = column.lineHeight();
    column.space(padding);
    column.rule(Palette::ringTrack(env), dividerThickness);
    column.space(padding);
    const QList<AgentSession> rows = shown();
    QList<QRectF> rects;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            column.space(padding);
        const SessionRow row{rows[i], now};
        rects.append(column.take(row.height(L)));
        row.paint(column.painter(), rects.last(), L, env, ringRotation);
    }
    if (leftOut() > 0) {
        column.space(padding);
        column.line(overflowText(), env.tooltipSecondaryInk().resolved(env.colorScheme), Typography::cardBody());
    }
    return rects;
}

bool SessionList::click(QPointF point, QPointF topLeft, double width, double L) const
{
    const QList<QRectF> rects = rowRects(topLeft, width, L);
    // Matches the rectangles index by index, since rowRects() walks the same shown() list.
    const QList<AgentSession> rows = shown();
    for (qsizetype i = 0; i < rects.size(); ++i) {
        // A point in the padding between two rows is in no rectangle and ends as a miss.
        if (!rects[i].contains(point))
            continue;
        // The hit is reported as true even when there is no process or handler and nothing gets
        // focused.
        if (rows[i].processID && onFocus)
            onFocus(*rows[i].processID);
        return true;
    }
    return false;
}
