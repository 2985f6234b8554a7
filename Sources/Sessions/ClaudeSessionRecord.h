#pragma once

#include "Sessions/AgentSession.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// The record a running Claude Code process keeps in its profile's "sessions" folder, as far
// as the session monitor needs it: whose process it is, since when, which conversation, and
// the session the record alone describes. Other members are ignored, unknown values
// tolerated. Pure; any thread.
struct ClaudeSessionRecord
{
    qint32 pid = 0;
    std::optional<QDateTime> startedAt; // to tell a reused process id
    std::optional<QString> sessionID;   // Claude Code's own; finds the transcript
    QString cwd;
    bool reportsStatus = false; // false: the transcript decides
    AgentSession session;

    bool operator==(const ClaudeSessionRecord &) const = default;

    // The record in a file's bytes; absent when they are not a JSON object or lack a numeric
    // "pid" or a text "cwd". `now` stands in for a record that states no time at all.
    static std::optional<ClaudeSessionRecord> decode(const QByteArray &bytes, const QDateTime &now);

    // "Tue Mar  4 09:05:07 2025" (runs of blanks allowed) as a UTC date.
    static std::optional<QDateTime> parseProcStart(const QString &text);
    // The localised name of the surface the agent runs in ("entrypoint").
    static QString surface(const std::optional<QString> &entrypoint);
};
