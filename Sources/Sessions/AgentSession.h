#pragma once

#include "Platform/RawEnum.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

// One live agent session as a monitor sees it: a running Claude Code process, a Codex
// rollout, a Cursor composer… Monitors build new values on every scan and replace their
// whole list; equality over every field is what tells them whether to publish.
struct AgentSession
{
    enum class State { busy, waiting, success, idle };

    QString id;     // stable across scans, unique in one monitor's list, begins with the monitor's tag
    QString name;   // the row's title
    QString detail; // one line of secondary text
    State state = State::idle;
    std::optional<QString> waitingFor; // what a waiting session waits for, as the tool said it
    QDateTime since;                   // when the session entered its state, or the closest time known
    std::optional<qint32> processID;   // absent for sessions without a process of their own

    bool operator==(const AgentSession &) const = default;
};

template <>
struct EnumTable<AgentSession::State>
{
    static constexpr EnumCase<AgentSession::State> cases[] = {
        {AgentSession::State::busy, "busy"},
        {AgentSession::State::waiting, "waiting"},
        {AgentSession::State::success, "success"},
        {AgentSession::State::idle, "idle"},
    };
};
