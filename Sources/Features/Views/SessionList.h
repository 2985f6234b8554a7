#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Sessions/ActivitySummary.h"

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <functional>
#include <optional>

class CardColumn;
class QPainter;

// One agent session in a card: its name, state word and status ring on the first line; what
// it waits for (or its detail) and how long it has been in its state on the second.
struct SessionRow
{
    AgentSession session{};
    QDateTime now{};

    static constexpr double secondLinePadding = 3.7606837606837606;

    QString stateWord() const;
    QColor stateColor(const ViewEnvironment &env) const;
    QString secondLine() const;
    double height(double lineHeight) const { return 2 * lineHeight + secondLinePadding; }
    // `ringRotation`: the busy ring's turn, in degrees.
    void paint(QPainter &painter, const QRectF &rect, double lineHeight, const ViewEnvironment &env,
               double ringRotation) const;
};

// The provider's agent sessions at the bottom of its card: a divider, at most `cap` rows
// (waiting first, then working, finished and idle; the newest first within a state), and a
// line counting the sessions left out.
struct SessionList
{
    ActivitySummary summary{};
    QDateTime now{};
    qsizetype cap = 0;
    std::function<void(qint32)> onFocus{};

    static constexpr double dividerThickness = 0.9401709401709402;
    static constexpr double padding = 7.521367521367521;

    QList<AgentSession> shown() const;
    qsizetype leftOut() const;
    QString overflowText() const;
    double height(double lineHeight) const;
    // The rows' rectangles (their click areas) for a list laid out from `topLeft`.
    QList<QRectF> rowRects(QPointF topLeft, double width, double lineHeight) const;
    // Lays the list out in `column`; returns the rows' rectangles.
    QList<QRectF> paint(CardColumn &column, const ViewEnvironment &env, double ringRotation) const;
    // A click at `point` on the list laid out from `topLeft`: focuses the session under it when
    // it has a process and there is a handler. True when a row was hit.
    bool click(QPointF point, QPointF topLeft, double width, double lineHeight) const;
};
