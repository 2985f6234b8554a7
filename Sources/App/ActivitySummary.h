#pragma once

#include "App/AgentSession.h"
#include "Platform/RawEnum.h"

#include <QList>
#include <QString>
#include <optional>

// The live agent activity of one cell: what its sessions are doing.
struct ActivitySummary
{
    enum class State { working, waiting, success, idle };

    State state = State::idle;
    QList<AgentSession> sessions;
    std::optional<QString> note; // shown instead of the first session's name

    bool operator==(const ActivitySummary &) const = default;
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
