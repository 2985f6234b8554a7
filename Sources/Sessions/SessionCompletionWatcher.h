#pragma once

#include "Platform/RawEnum.h"
#include "Sessions/AgentSession.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

// Why an agent session is announced: its turn ended, or it stopped to wait for the user.
enum class SessionCompletionReason { finished, blocked };

template <>
struct EnumTable<SessionCompletionReason>
{
    static constexpr EnumCase<SessionCompletionReason> cases[] = {
        {SessionCompletionReason::finished, "finished"},
        {SessionCompletionReason::blocked, "blocked"},
    };
};

// A session that finished or started waiting since the previous look.
struct SessionCompletionEvent
{
    AgentSession session;
    SessionCompletionReason reason = SessionCompletionReason::finished;
    QString providerID;

    bool operator==(const SessionCompletionEvent &) const = default;
};

// Compares each map of provider id to sessions with the one before it: a session that was
// busy and now waits is blocked; one that was busy and is now done or idle has finished.
// Only the state of the last map is kept. Main thread.
class SessionCompletionWatcher
{
public:
    using Event = SessionCompletionEvent;
    using Sessions = QMap<QString, QList<AgentSession>>;

    // The events of this change, newest first. The first call only records the map, so what
    // ended before launch is never announced.
    QList<Event> absorb(const Sessions &sessions);

private:
    bool m_seeded = false;
    QHash<QString, QHash<QString, AgentSession::State>> m_previous; // provider → session id → state
};
