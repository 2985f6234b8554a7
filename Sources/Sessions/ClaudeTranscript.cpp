/*
 * Maps a session id to its JSON Lines file, reads the file's tail and walks it backwards until one
 * entry settles whether a turn is running. The free functions hold the rules for names and entries
 * and touch no disk. The reader adds file access and memory: path() locates the file, activity()
 * stats it, reuses the cached verdict while date and size stand still, and records when the
 * verdict last changed. lastKnown() answers from that record alone, so it has nothing to tell
 * until activity() has succeeded once for the session.
 */
#include "Sessions/ClaudeTranscript.h"

#include "Sessions/FileTail.h"
#include "Sessions/JsonLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace ClaudeTranscript {

namespace {
// Left without its closing bracket because it is compared as a prefix: whatever follows "user" in
// the text still matches.
constexpr char interruptionMarker[] = "[Request interrupted by user";

bool beginsWithMarker(const nlohmann::json &value)
{
    return value.is_string() && value.get_ref<const std::string &>().starts_with(interruptionMarker);
}
}

// "/home/me/my.app" becomes "-home-me-my-app". The mapping cannot be reversed: "/a/b" and "/a.b"
// both give "-a-b", so the slug picks a folder and the session id has to pick the file.
QString projectSlug(const QString &cwd)
{
    QString slug = cwd;
    for (QChar &c : slug)
        if (c == QLatin1Char('/') || c == QLatin1Char('.'))
            c = QLatin1Char('-');
    return slug;
}

bool isSafeSessionID(const QString &sessionID)
{
    // With ".jsonl" appended, 200 characters make a name of 206, below the usual file name limit
    // of 255 bytes.
    if (sessionID.isEmpty() || sessionID.size() > 200)
        return false;
    // Neither "/" nor "." is in the allowed set, so an id can neither add a path level nor form
    // "..".
    for (const QChar c : sessionID) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_');
        if (!allowed)
            return false;
    }
    return true;
}

bool isInterruption(const nlohmann::json &entry)
{
    const auto message = entry.find("message");
    if (message == entry.end() || !message->is_object())
        return false;
    const auto content = message->find("content");
    if (content == message->end())
        return false;
    if (content->is_string())
        return beginsWithMarker(*content);
    if (!content->is_array())
        return false;
    // Content may also be a list of parts; one part whose text begins with the marker is enough.
    for (const nlohmann::json &part : *content) {
        if (!part.is_object())
            continue;
        const auto text = part.find("text");
        if (text != part.end() && beginsWithMarker(*text))
            return true;
    }
    return false;
}

std::optional<Turn> turn(const QByteArray &tail)
{
    const QList<QByteArrayView> lines = JsonLines::lines(tail);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const std::optional<nlohmann::json> entry = JsonLines::object(*line);
        if (!entry)
            continue;
        // Passed over before the type is looked at, so a sidechain entry cannot decide the verdict
        // even when it is the newest line.
        const auto sidechain = entry->find("isSidechain");
        if (sidechain != entry->end() && sidechain->is_boolean() && sidechain->get<bool>())
            continue;
        const auto type = entry->find("type");
        if (type == entry->end() || !type->is_string())
            continue;
        const std::string &kind = type->get_ref<const std::string &>();
        if (kind == "assistant") {
            const auto message = entry->find("message");
            if (message == entry->end() || !message->is_object())
                return Turn::finished;
            const auto stop = message->find("stop_reason");
            // Only "tool_use" keeps the turn open. A missing, null or different stop reason counts
            // as finished.
            if (stop != message->end() && stop->is_string() && stop->get_ref<const std::string &>() == "tool_use")
                return Turn::inFlight;
            return Turn::finished;
        }
        if (kind == "user")
            return isInterruption(*entry) ? Turn::finished : Turn::inFlight;
    }
    return std::nullopt;
}

}

ClaudeTranscriptReader::ClaudeTranscriptReader(QString projects)
    : m_projects(std::move(projects))
{
}

std::optional<QString> ClaudeTranscriptReader::path(const QString &sessionID, const QString &cwd)
{
    if (const auto found = m_paths.constFind(sessionID); found != m_paths.constEnd())
        return *found;
    // The id comes from another program's file and becomes part of a path.
    if (!ClaudeTranscript::isSafeSessionID(sessionID))
        return std::nullopt;
    // The folder listing is done at most once per id that stays unfound. Later calls test only the
    // folder derived from cwd, so a transcript created there afterwards is still picked up without
    // another listing.
    const bool scanned = m_scanned.contains(sessionID);
    const QString fileName = sessionID + QStringLiteral(".jsonl");
    const QDir projects(m_projects);
    std::optional<QString> found;
    const QString slug = ClaudeTranscript::projectSlug(cwd);
    // A slug of "." or ".." cannot come out of projectSlug, but an empty cwd gives "".
    if (!slug.isEmpty() && !slug.contains(QLatin1Char('/'))) {
        const QString candidate = projects.filePath(slug + QLatin1Char('/') + fileName);
        if (QFileInfo(candidate).isFile())
            found = candidate;
    }
    if (!found && !scanned) {
        ++m_listings;
        const QStringList entries = projects.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
        for (const QString &entry : entries) {
            const QString candidate = projects.filePath(entry + QLatin1Char('/') + fileName);
            if (QFileInfo(candidate).isFile()) {
                found = candidate;
                break;
            }
        }
    }
    if (found)
        m_paths.insert(sessionID, *found);
    else
        m_scanned.insert(sessionID);
    return found;
}

std::optional<ClaudeTranscriptReader::Activity> ClaudeTranscriptReader::activity(const QString &sessionID, const QString &cwd)
{
    const std::optional<QString> file = path(sessionID, cwd);
    if (!file)
        return std::nullopt;
    struct stat status = {};
    if (::stat(QFile::encodeName(*file).constData(), &status) != 0)
        return std::nullopt;
    // Widened to 64 bits before the multiplication, then cut to milliseconds: 1741079107 s and
    // 123456789 ns give 1741079107123.
    const QDateTime modified =
        QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000, Qt::UTC);
    const quint64 size = quint64(std::max<qint64>(status.st_size, 0));

    std::optional<ClaudeTranscript::Turn> turn;
    const auto cached = m_cache.constFind(sessionID);
    if (cached != m_cache.constEnd() && cached->modified == modified && cached->size == size) {
        turn = cached->turn;
    } else {
        ++m_tailReads;
        const std::optional<QByteArray> tail = fileTail(*file, ClaudeTranscript::tailBytes);
        if (tail)
            turn = ClaudeTranscript::turn(*tail);
        // The date and size were taken before the read, so a write in between makes the next call
        // read again. An absent turn is cached too.
        m_cache.insert(sessionID, Cached{modified, size, turn});
    }
    if (!turn)
        return std::nullopt;
    // While the turn stays the same, the first date is kept: in flight at 10:00 and still in
    // flight after a write at 10:05 reports 10:00.
    const auto entered = m_entered.constFind(sessionID);
    if (entered != m_entered.constEnd() && entered->turn == *turn)
        return *entered;
    const Activity now{*turn, modified};
    m_entered.insert(sessionID, now);
    return now;
}

std::optional<ClaudeTranscriptReader::Activity> ClaudeTranscriptReader::lastKnown(const QString &sessionID) const
{
    const auto entered = m_entered.constFind(sessionID);
    return entered == m_entered.constEnd() ? std::nullopt : std::optional<Activity>(*entered);
}
