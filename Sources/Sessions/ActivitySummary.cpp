/*
 * Picks one state for a whole list by testing for the most urgent first, so the order of the
 * sessions has no influence on it.
 */
#include "Sessions/ActivitySummary.h"

#include <algorithm>

std::optional<ActivitySummary> ActivitySummary::make(const QList<AgentSession> &sessions, qsizetype queued,
                                                     std::optional<QString> note)
{
    if (sessions.isEmpty())
        return std::nullopt;
    const auto any = [&sessions](AgentSession::State state) {
        return std::any_of(sessions.begin(), sessions.end(), [state](const AgentSession &s) { return s.state == state; });
    };
    ActivitySummary summary;
    // One waiting session among several busy ones is enough: this test matches before busy is
    // looked for.
    if (any(AgentSession::State::waiting))
        summary.state = State::waiting;
    else if (any(AgentSession::State::busy))
        summary.state = State::working;
    else if (any(AgentSession::State::success))
        summary.state = State::success;
    else
        summary.state = State::idle;
    summary.sessions = sessions;
    // A negative count becomes 0: -3 queued gives 0.
    summary.queued = std::max<qsizetype>(queued, 0);
    summary.note = std::move(note);
    return summary;
}
