#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// One agent session as the status menu names it.
struct AgentSession
{
    QString name;
    std::optional<qint32> processID;

    bool operator==(const AgentSession &) const = default;
};
