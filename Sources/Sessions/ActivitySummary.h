#pragma once

#include "Platform/RawEnum.h"
#include "Sessions/AgentSession.h"

#include <QList>
#include <QString>
#include <optional>

// One provider's agent sessions summed up in the state that drives its activity arc.
struct ActivitySummary
{
    enum class State { working, waiting, success, idle };

    State state = State::idle;
    QList<AgentSession> sessions; // in the caller's order
    qsizetype queued = 0;         // requests queued behind the sessions; never negative
    std::optional<QString> note;  // a caller's extra line, shown instead of the first session's name

    bool operator==(const ActivitySummary &) const = default;

    // Absent for an empty list. A session that needs the user outranks work in progress,
    // which outranks a finished one.
    static std::optional<ActivitySummary> make(const QList<AgentSession> &sessions, qsizetype queued = 0,
                                               std::optional<QString> note = std::nullopt);
};

template <>
struct EnumTable<ActivitySummary::State>
{
    static constexpr EnumCase<ActivitySummary::State> cases[] = {
        {ActivitySummary::State::working, "working"},
        {ActivitySummary::State::waiting, "waiting"},
        {ActivitySummary::State::success, "success"},
        {ActivitySummary::State::idle, "idle"},
    };
};
