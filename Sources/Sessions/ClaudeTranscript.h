#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// Whether a Claude Code session is in the middle of a turn, read from the end of its
// transcript (JSON Lines under the profile's "projects" folder). Pure; any thread.
namespace ClaudeTranscript {

enum class Turn { inFlight, finished };

// The folder name Claude Code gives a working directory: "/" and "." become "-".
QString projectSlug(const QString &cwd);
// Whether Claude Code's session id has a shape that can only name a file inside its folder.
bool isSafeSessionID(const QString &sessionID);
// Whether a "user" entry marks the user's interruption of a turn.
bool isInterruption(const nlohmann::json &entry);
// The newest decisive entry's verdict; absent when the tail holds none. Lines that are not
// JSON objects (a cut first line, a last line still being written) are skipped.
std::optional<Turn> turn(const QByteArray &tail);

inline constexpr qint64 tailBytes = 64 * 1024;

}

// Finds each session's transcript and tells its turn and since when, reading only the tail
// of a file whose date or size changed. One per profile; not thread-safe: its owner calls it
// from one scan at a time.
class ClaudeTranscriptReader
{
public:
    struct Activity
    {
        ClaudeTranscript::Turn turn = ClaudeTranscript::Turn::finished;
        QDateTime since; // when this turn state was first seen: the transcript's date then

        bool operator==(const Activity &) const = default;
    };

    explicit ClaudeTranscriptReader(QString projects);

    // Absent when the transcript cannot be found or read, or its tail decides nothing.
    std::optional<Activity> activity(const QString &sessionID, const QString &cwd);
    // The turn last reported for a session, whatever the transcript says now.
    std::optional<Activity> lastKnown(const QString &sessionID) const;

    const QString &projects() const { return m_projects; }
    // How often a transcript was opened and how often the projects folder was listed, for tests.
    int tailReads() const { return m_tailReads; }
    int listings() const { return m_listings; }

private:
    struct Cached
    {
        QDateTime modified;
        quint64 size = 0;
        std::optional<ClaudeTranscript::Turn> turn;
    };

    std::optional<QString> path(const QString &sessionID, const QString &cwd);

    QString m_projects;
    QHash<QString, QString> m_paths;
    QHash<QString, Cached> m_cache;
    QHash<QString, Activity> m_entered;
    QSet<QString> m_scanned;
    int m_tailReads = 0;
    int m_listings = 0;
};
