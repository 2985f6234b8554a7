/*
 * Decodes one JSON session record into a ClaudeSessionRecord that carries a filled AgentSession.
 * Only a numeric pid and a cwd are required; without them there is no record, while other fields
 * may be absent and mostly have a fallback. parseProcStart() supplies the start time when
 * startedAt holds no number, and surface() the first half of the detail line. `reportsStatus`
 * tells the caller whether the state was read from the record.
 */
#include "Sessions/ClaudeSessionRecord.h"

#include "L10n.h"
#include "Sessions/JsonLines.h"
#include "Platform/JsonRead.h"
#include "Platform/Paths.h"

#include <QStringList>
#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

std::optional<QDateTime> date(const nlohmann::json &object, const char *key)
{
    const nlohmann::json *value = JsonRead::member(object, key);
    return value ? JsonLines::millisecondsDate(*value) : std::nullopt;
}

}

std::optional<ClaudeSessionRecord> ClaudeSessionRecord::decode(const QByteArray &bytes, const QDateTime &now)
{
    const std::optional<nlohmann::json> json = JsonLines::object(bytes);
    if (!json)
        return std::nullopt;
    const nlohmann::json *pid = JsonRead::member(*json, "pid");
    const std::optional<QString> cwd = JsonRead::text(*json, "cwd");
    if (!pid || !pid->is_number() || !cwd)
        return std::nullopt;
    // A fraction is dropped, so 812.7 becomes 812. The range is tested on the double because
    // converting one that does not fit into qint32 is undefined.
    const double number = std::trunc(pid->get<double>());
    // A number no process id can have names no process.
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return std::nullopt;

    ClaudeSessionRecord record;
    record.pid = qint32(number);
    record.cwd = *cwd;

    const std::optional<QString> status = JsonRead::text(*json, "status");
    const std::optional<QString> tempo = JsonRead::text(*json, "tempo");
    const auto is = [](const std::optional<QString> &value, const char *word) { return value && *value == QLatin1String(word); };
    AgentSession::State state = AgentSession::State::idle;
    // Assumed true and taken back when neither field holds a known word; idle is then only a
    // default, and ClaudeSessionMonitor::read() consults the transcript. The order decides between
    // conflicting fields: tempo "blocked" with status "busy" is waiting, tempo "active" with
    // status "idle" is busy.
    record.reportsStatus = true;
    if (is(tempo, "blocked") || is(status, "waiting"))
        state = AgentSession::State::waiting;
    else if (is(tempo, "active") || is(status, "busy"))
        state = AgentSession::State::busy;
    else if (is(tempo, "idle") || is(status, "idle"))
        state = AgentSession::State::idle;
    else
        record.reportsStatus = false;

    std::optional<QDateTime> statusTime = date(*json, "statusUpdatedAt");
    if (!statusTime)
        statusTime = date(*json, "updatedAt");
    record.sessionID = JsonRead::text(*json, "sessionId");
    const nlohmann::json *started = JsonRead::member(*json, "startedAt");
    // A numeric startedAt is final: procStart is tried only when startedAt is absent or not a
    // number.
    if (started && started->is_number())
        record.startedAt = JsonLines::millisecondsDate(*started);
    else if (const std::optional<QString> procStart = JsonRead::text(*json, "procStart"))
        record.startedAt = parseProcStart(*procStart);

    const QString folder = Paths::lastComponent(record.cwd);
    AgentSession &session = record.session;
    // The pid is required while sessionID may be absent, so every record gets an id this way.
    session.id = QStringLiteral("claude.") + QString::number(record.pid);
    session.name = JsonRead::text(*json, "name").value_or(folder);
    session.detail = surface(JsonRead::text(*json, "entrypoint")) + QStringLiteral(" · ") + folder;
    session.state = state;
    session.waitingFor = JsonRead::text(*json, "waitingFor");
    if (!session.waitingFor)
        session.waitingFor = JsonRead::text(*json, "needs");
    // The most precise time available wins: the status change, then the process start, then the
    // caller's date.
    session.since = statusTime ? *statusTime : record.startedAt ? *record.startedAt : now;
    session.processID = record.pid;
    return record;
}

// Reads five pieces such as "Tue Mar  4 09:05:07" and a year, taken as UTC. The weekday must be a
// known name but is not compared with the date.
std::optional<QDateTime> ClaudeSessionRecord::parseProcStart(const QString &text)
{
    static const QStringList weekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Skipping empty parts lets a one-digit day be padded with a second space.
    const QStringList pieces = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pieces.size() != 5 || !weekdays.contains(pieces[0]))
        return std::nullopt;
    const qsizetype month = months.indexOf(pieces[1]);
    // The digits are checked one by one because toInt() alone would accept a sign, as in "+5".
    // With at most four digits the result cannot overflow.
    const auto number = [](const QString &digits, int minLength, int maxLength) -> std::optional<int> {
        if (digits.size() < minLength || digits.size() > maxLength)
            return std::nullopt;
        for (const QChar c : digits)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        return digits.toInt();
    };
    const std::optional<int> day = number(pieces[2], 1, 2);
    const QStringList clock = pieces[3].split(QLatin1Char(':'));
    const std::optional<int> year = number(pieces[4], 4, 4);
    if (month < 0 || !day || clock.size() != 3 || !year)
        return std::nullopt;
    const std::optional<int> hour = number(clock[0], 2, 2);
    const std::optional<int> minute = number(clock[1], 2, 2);
    const std::optional<int> second = number(clock[2], 2, 2);
    if (!hour || !minute || !second)
        return std::nullopt;
    // The index counts from 0, so "Mar" is 2 and becomes month 3. The validity test then rejects
    // dates such as 31 February and a second of 60.
    const QDate date(*year, int(month) + 1, *day);
    const QTime time(*hour, *minute, *second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

QString ClaudeSessionRecord::surface(const std::optional<QString> &entrypoint)
{
    // An absent or unknown entrypoint keeps this name, since an empty optional equals none of the
    // strings below. Translation waits until the return, when the name is settled.
    const char *name = L10N_NOOP("Terminal");
    if (entrypoint == QLatin1String("claude-desktop") || entrypoint == QLatin1String("claude-desktop-3p"))
        name = L10N_NOOP("Desktop");
    else if (entrypoint == QLatin1String("claude-vscode"))
        name = L10N_NOOP("VS Code");
    else if (entrypoint == QLatin1String("local-agent"))
        name = L10N_NOOP("Agent");
    return L10n::t(name, L10n::locale());
}
