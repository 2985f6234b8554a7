/*
 * Turns successive snapshots of agent sessions into events by looking up each session's earlier
 * state. Only a session that was busy in the last snapshot can give an event, so one that stays
 * waiting is reported once.
 */
#include "Sessions/SessionCompletionWatcher.h"

#include <algorithm>

QList<SessionCompletionWatcher::Event> SessionCompletionWatcher::absorb(const Sessions &sessions)
{
    QList<Event> events;
    QHash<QString, QHash<QString, AgentSession::State>> current;
    for (auto provider = sessions.begin(); provider != sessions.end(); ++provider) {
        QHash<QString, AgentSession::State> &states = current[provider.key()];
        const QHash<QString, AgentSession::State> before = m_previous.value(provider.key());
        for (const AgentSession &session : provider.value()) {
            states.insert(session.id, session.state);
            // An unknown session counts as idle, so one that first appears already waiting or done
            // gives no event. One that vanishes while busy gives none either, as only the new map
            // is walked.
            if (!m_seeded || before.value(session.id, AgentSession::State::idle) != AgentSession::State::busy)
                continue;
            switch (session.state) {
            case AgentSession::State::waiting:
                events.append(Event{session, SessionCompletionReason::blocked, provider.key()});
                break;
            case AgentSession::State::success:
            case AgentSession::State::idle:
                events.append(Event{session, SessionCompletionReason::finished, provider.key()});
                break;
            case AgentSession::State::busy:
                break;
            }
        }
    }
    m_previous = std::move(current);
    m_seeded = true;
    // Sessions with equal times keep the order of provider id, then of their list.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event &a, const Event &b) { return a.session.since > b.session.since; });
    return events;
}
