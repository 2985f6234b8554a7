#pragma once

#include "App/AgentSession.h"
#include "Platform/RawEnum.h"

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

// One event of the session completion watcher: what the announcements read of it.
struct SessionCompletionEvent
{
    AgentSession session;
    SessionCompletionReason reason = SessionCompletionReason::finished;
    QString providerID;

    bool operator==(const SessionCompletionEvent &) const = default;
};
