/*
 * Turns the chat headers in Cursor's database into sessions. A scan first works out when Cursor
 * was launched, then read() fetches the most recent unarchived headers and passes each to
 * session(), which either rejects it or gives it a state based on pending actions and the age of
 * its last update. The launch date links the two halves: it keeps a run that an earlier Cursor
 * process left unfinished from looking alive.
 */
#include "Sessions/CursorActivityMonitor.h"

#include "L10n.h"
#include "Platform/Paths.h"
#include "Providers/SQLiteStore.h"
#include "Sessions/JsonLines.h"
#include "Platform/JsonRead.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

bool jsonFlag(const nlohmann::json *value)
{
    if (!value)
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    // A number other than 0 counts as set, and text goes through flag(), so "yes" and " TRUE " do
    // as well.
    if (value->is_number())
        return value->get<double>() != 0;
    if (value->is_string())
        return CursorActivityMonitor::flag(QString::fromStdString(value->get<std::string>()));
    return false;
}

// A key that counts only when it holds a Boolean: true, false, or the numbers 1 and 0.
bool jsonBoolean(const nlohmann::json *value)
{
    if (!value)
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    // Stricter than jsonFlag(): the number 2 and the text "true" are both false here.
    return value->is_number() && value->get<double>() == 1;
}

std::optional<QDateTime> timestamp(const nlohmann::json &object, const char *key)
{
    const nlohmann::json *value = JsonRead::member(object, key);
    return value ? JsonLines::millisecondsDate(*value) : std::nullopt;
}

}

QString CursorActivityMonitor::defaultStore()
{
    return Paths::joined(Paths::configHome(), QStringLiteral("Cursor/User/globalStorage/state.vscdb"));
}

CursorActivityMonitor::CursorActivityMonitor(QString store, Async::Clock &clock, const ProcessInfo &processes, QObject *parent)
    : ScanningMonitor(clock, interval, parent)
    , m_store(std::move(store))
    , m_processes(processes)
{
}

ScanningMonitor::Scan CursorActivityMonitor::makeScan()
{
    // The closure holds the address of the process source, not a copy, so that object must outlive
    // the scan. The launch date is looked up when the scan runs, while `now` is fixed when it is
    // made.
    return [store = m_store, now = clock().now(), processes = &m_processes] {
        return read(store, cursorLaunchDate(*processes), staleAfter, now);
    };
}

bool CursorActivityMonitor::flag(const QString &text)
{
    const QString word = text.trimmed().toLower();
    return word == QLatin1String("1") || word == QLatin1String("true") || word == QLatin1String("yes");
}

// Three outcomes: absent when no main process runs, the earliest known start among the main
// processes, or a date in the distant past when none of them tells its start. That last date lets
// later comparisons with the launch succeed.
std::optional<QDateTime> CursorActivityMonitor::cursorLaunchDate(const ProcessInfo &processes)
{
    std::optional<QDateTime> launched;
    bool running = false;
    for (const ProcessInfo::RunningProcess &process : processes.running(QStringLiteral("cursor"))) {
        // Chromium-based programs start their child processes with a "--type=" argument. Those may
        // be younger than the application, and one left alone does not count as Cursor running.
        const bool helper = std::any_of(process.arguments.begin(), process.arguments.end(),
                                        [](const QByteArray &argument) { return argument.startsWith("--type="); });
        if (helper)
            continue;
        running = true;
        if (process.started && (!launched || *process.started < *launched))
            launched = process.started;
    }
    if (!running)
        return std::nullopt;
    // Running, but since when cannot be told: the distant past.
    return launched ? launched : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC).addYears(-1000);
}

QList<AgentSession> CursorActivityMonitor::read(const QString &store, const std::optional<QDateTime> &cursorLaunchedAt,
                                                double staleAfter, const QDateTime &now)
{
    const SQLiteStore::Handle db = SQLiteStore::open(store);
    if (!db)
        return {};
    const QList<QStringList> rows = SQLiteStore::rows(
        db,
        QStringLiteral("SELECT value, isSubagent FROM composerHeaders\n"
                       "WHERE isArchived = 0 ORDER BY recency DESC LIMIT 40"),
        2);
    QList<AgentSession> sessions;
    for (const QStringList &row : rows) {
        if (const std::optional<AgentSession> found = session(row[0].toUtf8(), flag(row[1]), cursorLaunchedAt, staleAfter, now))
            sessions.append(*found);
    }
    // The query orders by its own recency column, while the list is ordered by the date each
    // session shows. The stable sort keeps the query's order for equal dates.
    std::stable_sort(sessions.begin(), sessions.end(), [](const AgentSession &a, const AgentSession &b) { return a.since > b.since; });
    return sessions;
}

std::optional<AgentSession> CursorActivityMonitor::session(const QByteArray &header, bool isSubagent,
                                                           const std::optional<QDateTime> &cursorLaunchedAt, double staleAfter,
                                                           const QDateTime &now)
{
    // The subagent mark can sit in the table column or in the JSON header; either one drops the
    // chat.
    if (isSubagent)
        return std::nullopt;
    const std::optional<nlohmann::json> json = JsonLines::object(header);
    if (!json)
        return std::nullopt;
    const nlohmann::json *composerID = JsonRead::member(*json, "composerId");
    if (!composerID || !composerID->is_string() || jsonFlag(JsonRead::member(*json, "isSubagent")))
        return std::nullopt;

    const bool pending = jsonBoolean(JsonRead::member(*json, "hasBlockingPendingActions"))
        || jsonBoolean(JsonRead::member(*json, "hasPendingPlan"));
    const std::optional<QDateTime> unfinished = timestamp(*json, "unfinishedRunAt");
    std::optional<QDateTime> updated = timestamp(*json, "conversationCheckpointLastUpdatedAt");
    if (!updated)
        updated = timestamp(*json, "lastUpdatedAt");
    const std::optional<QDateTime> created = timestamp(*json, "createdAt");
    // The best available sign of life, in falling order of preference. It may still be absent when
    // the header holds none of these dates.
    const std::optional<QDateTime> activity = updated ? updated : unfinished ? unfinished : created;

    enum class Window { none, working, finished, fading };
    Window window = Window::none;
    if (unfinished && cursorLaunchedAt) {
        const QDateTime last = updated ? *updated : *unfinished;
        // An update older than the launch belongs to a previous process, so the window stays none
        // however recent it is.
        if (last >= *cursorLaunchedAt) {
            const double age = double(last.msecsTo(now)) / 1000.0;
            // The bounds are inclusive and tested in rising order. With a staleAfter of 10, an age
            // of 10 s is working, 19 s finished, 25 s fading and 26 s none.
            if (age <= staleAfter)
                window = Window::working;
            else if (age <= staleAfter + 9)
                window = Window::finished;
            else if (age <= staleAfter + 15)
                window = Window::fading;
        }
    }

    AgentSession::State state;
    // Pending input is tested first, so it wins over the window. It holds if the chat was active
    // within staleAfter, even with no Cursor process found, or if Cursor runs and no activity
    // predates its launch. In the second case it does not expire with age.
    if (pending) {
        const bool recent = activity && double(activity->msecsTo(now)) / 1000.0 <= staleAfter;
        const bool sinceLaunch = cursorLaunchedAt && (!activity || *activity >= *cursorLaunchedAt);
        if (!recent && !sinceLaunch)
            return std::nullopt;
        state = AgentSession::State::waiting;
    } else if (window == Window::working) {
        state = AgentSession::State::busy;
    } else if (window == Window::finished) {
        state = AgentSession::State::success;
    } else if (window == Window::fading) {
        state = AgentSession::State::idle;
    } else {
        return std::nullopt;
    }

    AgentSession session;
    session.id = QStringLiteral("cursor.") + QString::fromStdString(composerID->get<std::string>());
    session.name = JsonRead::text(*json, "name").value_or(L10n::t("Untitled chat", L10n::locale()));
    session.detail = JsonRead::text(*json, "subtitle").value_or(QStringLiteral("Cursor"));
    session.state = state;
    if (state == AgentSession::State::waiting)
        session.waitingFor = L10n::t("needs your input", L10n::locale());
    // A working window counts from the start of the run, not from its last update, also when the
    // chat is waiting. The window leaves none only where `unfinished` was tested, which the
    // dereference relies on. `now` is reached only by a waiting chat without dates.
    session.since = window == Window::working ? *unfinished : activity ? *activity : now;
    return session;
}

#include "moc_CursorActivityMonitor.cpp"
