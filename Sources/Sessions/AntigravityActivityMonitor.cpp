/*
 * Finds the most recently written transcript under a set of brain folders and turns its last
 * entries into at most one session. A scan runs read() over the roots; each root offers its newest
 * transcript, and session() reads the tail of that file, has parseState() judge the turn and then
 * applies the age limits. A turn that looks busy is also checked against the conversation's
 * database, which can turn it into a wait for permission. Everything below makeScan() is static
 * and works on its arguments alone.
 */
#include "Sessions/AntigravityActivityMonitor.h"

#include "L10n.h"
#include "Providers/SQLiteStore.h"
#include "Sessions/FileTail.h"
#include "Sessions/JsonLines.h"

#include <QDir>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

QString AntigravityProfile::providerID() const
{
    return slug ? QStringLiteral("antigravity-") + *slug : QStringLiteral("gemini");
}

std::vector<AntigravityProfile> AntigravityProfile::discover(const QString &home)
{
    const QDir gemini(QDir(home).filePath(QStringLiteral(".gemini")));
    std::vector<AntigravityProfile> profiles{{std::nullopt, gemini.filePath(QStringLiteral("antigravity"))}};
    const QString prefix = QStringLiteral("antigravity-");
    for (const QString &name : gemini.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // The pattern also matches a folder named just "antigravity-", which would give an empty
        // slug.
        if (name.size() > prefix.size())
            profiles.push_back({name.mid(prefix.size()), gemini.filePath(name)});
    }
    return profiles;
}

namespace AntigravityActivity {

QStringList transcriptRoots(const QString &home)
{
    const QDir gemini(QDir(home).filePath(QStringLiteral(".gemini")));
    QStringList names = gemini.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    names.sort(); // by code point, not by locale
    QStringList roots;
    for (const QString &name : names) {
        // A plain prefix test: it takes the default "antigravity" folder as well as those with a
        // slug.
        if (!name.startsWith(QLatin1String("antigravity")))
            continue;
        const QString brain = gemini.filePath(name + QStringLiteral("/brain"));
        if (QFileInfo::exists(brain))
            roots.append(brain);
    }
    return roots;
}

namespace {
// Each level is checked for its type before it is used, so a missing or oddly typed field counts
// as no request instead of making get<bool>() throw. The string "true" is no request either.
bool requestsFeedback(const nlohmann::json &call)
{
    const auto arguments = call.find("arguments");
    if (arguments == call.end() || !arguments->is_object())
        return false;
    const auto metadata = arguments->find("ArtifactMetadata");
    if (metadata == arguments->end() || !metadata->is_object())
        return false;
    const auto feedback = metadata->find("RequestFeedback");
    return feedback != metadata->end() && feedback->is_boolean() && feedback->get<bool>();
}
}

// Walks from the newest line to the oldest and stops at the first entry that settles the turn.
// `answered` means that a planner response without tool calls stands later in the file than the
// entry at hand, so older tool activity no longer counts as work in progress.
std::optional<TurnState> parseState(const QByteArray &tail)
{
    const QList<QByteArrayView> pieces = JsonLines::lines(tail);
    bool answered = false;
    bool anyEntry = false;
    const TurnState busy{AgentSession::State::busy, std::nullopt};
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const std::optional<nlohmann::json> entry = JsonLines::object(*piece);
        if (!entry)
            continue;
        const auto type = entry->find("type");
        if (type == entry->end() || !type->is_string())
            continue;
        anyEntry = true;
        const std::string &kind = type->get_ref<const std::string &>();
        // The user's entry begins the turn, so nothing older matters. USER_INPUT followed by a
        // response without calls gives idle; USER_INPUT with no such response after it gives busy.
        if (kind == "USER_INPUT")
            return answered ? TurnState{} : busy;
        // These kinds say nothing about the turn, but they do count as entries: a tail made only
        // of them gives idle, not an absent state.
        if (kind == "EPHEMERAL_MESSAGE" || kind == "CONVERSATION_HISTORY" || kind == "KNOWLEDGE_ARTIFACTS" || kind == "CHECKPOINT")
            continue;
        // Any other kind is a step of the agent's work: busy when no answer follows it, part of an
        // answered turn otherwise.
        if (kind != "PLANNER_RESPONSE") {
            if (!answered)
                return busy;
            continue;
        }
        const auto calls = entry->find("tool_calls");
        // An absent or empty list counts as no calls, and so does one with a single item that is
        // not an object. The loop below can therefore use find() on every call.
        const bool hasCalls = calls != entry->end() && calls->is_array() && !calls->empty()
            && std::all_of(calls->begin(), calls->end(), [](const nlohmann::json &c) { return c.is_object(); });
        if (!hasCalls) {
            answered = true;
            continue;
        }
        for (const nlohmann::json &call : *calls) {
            const auto name = call.find("name");
            if (name == call.end() || !name->is_string())
                continue;
            const std::string &tool = name->get_ref<const std::string &>();
            if (tool.find("ask_question") != std::string::npos)
                return TurnState{AgentSession::State::waiting, L10n::t("Question", L10n::locale())};
            const bool edits = tool.find("multi_replace_file_content") != std::string::npos
                || tool.find("write_to_file") != std::string::npos || tool.find("replace_file_content") != std::string::npos;
            // An edit waits for the user only when it asks for feedback; without that it is
            // ordinary work.
            if (edits && requestsFeedback(call))
                return TurnState{AgentSession::State::waiting, L10n::t("Approval", L10n::locale())};
        }
        if (!answered)
            return busy;
    }
    if (!anyEntry)
        return std::nullopt;
    // Reached when the tail holds no user entry, as when a long turn began before it: either an
    // answer was seen or only kinds that say nothing.
    return TurnState{};
}

}

AntigravityActivityMonitor::AntigravityActivityMonitor(QStringList roots, Async::Clock &clock, QObject *parent)
    : ScanningMonitor(clock, interval, parent)
    , m_roots(std::move(roots))
{
}

QStringList AntigravityActivityMonitor::roots(const AntigravityProfile &profile, const QString &home)
{
    if (!profile.slug)
        return AntigravityActivity::transcriptRoots(home);
    return {QDir(profile.configDirectory).filePath(QStringLiteral("brain"))};
}

ScanningMonitor::Scan AntigravityActivityMonitor::makeScan()
{
    // The roots are copied and the time is taken when the scan is made, so running it touches no
    // member of the monitor.
    return [roots = m_roots, now = clock().now()] { return read(roots, staleAfter, now); };
}

QList<AgentSession> AntigravityActivityMonitor::read(const QStringList &roots, double staleAfter, const QDateTime &now)
{
    std::optional<AgentSession> newest;
    for (const QString &root : roots) {
        // `since` is the transcript's modification date. The comparison is strict, so on a tie the
        // earlier root keeps its place.
        for (const AgentSession &session : read(root, staleAfter, now))
            if (!newest || session.since > newest->since)
                newest = session;
    }
    return newest ? QList<AgentSession>{*newest} : QList<AgentSession>{};
}

QList<AgentSession> AntigravityActivityMonitor::read(const QString &root, double staleAfter, const QDateTime &now)
{
    const QDir folder(root);
    if (!folder.exists())
        return {};
    std::optional<std::pair<QString, QDateTime>> newest;
    for (const QString &entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        const QString transcript = folder.filePath(entry + QStringLiteral("/.system_generated/logs/transcript.jsonl"));
        struct stat status = {};
        // Entries are not tested for being folders: a plain file, or a conversation without a
        // transcript, simply fails here and is skipped.
        if (::stat(QFile::encodeName(transcript).constData(), &status) != 0)
            continue;
        const QDateTime modified =
            QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000, Qt::UTC);
        if (!newest || modified > newest->second)
            newest = std::make_pair(transcript, modified);
    }
    if (!newest)
        return {};
    // Only this transcript is judged; when it gives no session, older conversations of the root
    // are not tried.
    const std::optional<AgentSession> found = session(newest->first, newest->second, staleAfter, now);
    return found ? QList<AgentSession>{*found} : QList<AgentSession>{};
}

std::optional<AgentSession> AntigravityActivityMonitor::session(const QString &transcript, const QDateTime &modified,
                                                                double staleAfter, const QDateTime &now)
{
    // An unreadable transcript tells nothing: it is no finished turn.
    const std::optional<QByteArray> tail = fileTail(transcript, 64 * 1024);
    std::optional<AntigravityActivity::TurnState> turn = tail ? AntigravityActivity::parseState(*tail) : std::nullopt;
    if (!turn)
        return std::nullopt;

    // <root>/<conversation>/.system_generated/logs/transcript.jsonl
    const QDir conversation = QFileInfo(transcript).dir().filePath(QStringLiteral("../.."));
    // The transcript lies in logs, two levels below the conversation. cleanPath() folds the ".."
    // parts away so that the last component is the conversation's own name.
    const QString conversationID = QFileInfo(QDir::cleanPath(conversation.path())).fileName();
    if (turn->state == AgentSession::State::busy) {
        // For <config>/brain/abc this is <config>/conversations/abc.db.
        const QString database = QDir::cleanPath(conversation.filePath(QStringLiteral("../../conversations/%1.db").arg(conversationID)));
        if (const SQLiteStore::Handle db = SQLiteStore::open(database)) {
            // The step with the highest idx is the latest. A database that does not open, or has
            // no steps, leaves the turn busy.
            const QStringList status = SQLiteStore::rows(db, QStringLiteral("SELECT status FROM steps ORDER BY idx DESC LIMIT 1"));
            if (!status.isEmpty() && status.first().startsWith(QLatin1Char('2')))
                turn = AntigravityActivity::TurnState{AgentSession::State::waiting, L10n::t("Permission", L10n::locale())};
        }
    }

    // In seconds; negative for a file dated after `now`, which then passes both limits below.
    const double age = double(modified.msecsTo(now)) / 1000.0;
    AgentSession session;
    switch (turn->state) {
    case AgentSession::State::busy:
        // With the monitor's 45 this allows 60 seconds: at 60 the session is still shown, at 61 it
        // is gone.
        if (age > staleAfter + 15)
            return std::nullopt;
        session.detail = L10n::t("Working", L10n::locale());
        break;
    case AgentSession::State::idle:
        // A finished turn is shown as a success for 9 seconds and then disappears, so no idle
        // session ever leaves this method.
        if (age > 9)
            return std::nullopt;
        turn->state = AgentSession::State::success;
        session.detail = L10n::t("Complete", L10n::locale());
        break;
    // No age limit here: a question stays for as long as its transcript is the newest and still
    // ends in it.
    case AgentSession::State::waiting:
        session.detail = turn->waitingFor.value_or(L10n::t("Waiting", L10n::locale()));
        break;
    // parseState() does not return this state; the case completes the switch.
    case AgentSession::State::success:
        break;
    }
    session.id = QStringLiteral("antigravity.") + conversationID;
    session.name = QStringLiteral("Antigravity");
    session.state = turn->state;
    session.waitingFor = turn->waitingFor;
    // The file's date, not the scan's, so an untouched transcript in the same state gives an equal
    // session at every scan.
    session.since = modified;
    return session;
}

#include "moc_AntigravityActivityMonitor.cpp"
