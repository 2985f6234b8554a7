/*
 * Decides whether Codex is at work by comparing two sources: the newest rollout file and the
 * newest desktop thread. makeScan() packs everything a poll needs into a closure, and read() asks
 * the cache for both candidates, keeps the later one and drops it when it is too old. The
 * rollout's date says whether it is recent, while its content, searched backwards by
 * CodexRolloutActivity::state(), only tells finished from working. A desktop thread carries no
 * such detail and counts as busy.
 */
#include "Sessions/CodexActivityMonitor.h"

#include "L10n.h"
#include "Platform/ForeignFile.h"
#include "Sessions/FileTail.h"
#include "Sessions/JsonLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

namespace CodexRolloutActivity {

namespace {
enum class Verdict { none, working, complete, aborted };

Verdict verdict(QByteArrayView line)
{
    const std::optional<nlohmann::json> entry = JsonLines::object(line);
    if (!entry)
        return Verdict::none;
    const auto type = entry->find("type");
    const auto payload = entry->find("payload");
    // A task event is named by two types: the outer one must be "event_msg", and the payload's own
    // type says which event it is. Other lines give no verdict, so the search moves on to an older
    // line.
    if (type == entry->end() || !type->is_string() || type->get_ref<const std::string &>() != "event_msg"
        || payload == entry->end() || !payload->is_object())
        return Verdict::none;
    const auto kind = payload->find("type");
    if (kind == payload->end() || !kind->is_string())
        return Verdict::none;
    const std::string &name = kind->get_ref<const std::string &>();
    if (name == "task_started")
        return Verdict::working;
    if (name == "task_complete")
        return Verdict::complete;
    if (name == "turn_aborted")
        return Verdict::aborted;
    return Verdict::none;
}
}

std::optional<State> state(QIODevice &file)
{
    const qint64 length = file.size();
    if (length <= 0)
        return std::nullopt;
    qint64 end = length;
    QByteArray carry;
    for (int window = 0; window < maxWindows; ++window) {
        // Windows run from the end towards the start. A file of 600 KiB is read as 344 to 600, 88
        // to 344 and 0 to 88 KiB.
        const qint64 start = end >= windowBytes ? end - windowBytes : 0;
        std::optional<QByteArray> read = readAt(file, start, end - start);
        if (!read)
            return std::nullopt;
        QByteArray bytes = std::move(*read);
        // The line cut at the window's start is completed by the later window's first piece.
        if (bytes.size() == end - start)
            bytes += carry;
        QList<QByteArrayView> pieces = JsonLines::lines(bytes);
        // The first piece may be the tail of a line that begins in the window before, so it is
        // held back instead of judged. A leading newline means the cut fell between two lines, and
        // a window that starts at offset 0 has no cut line.
        if (end > windowBytes && !bytes.startsWith('\n') && !pieces.isEmpty()) {
            carry = pieces.takeFirst().toByteArray();
        } else {
            carry.clear();
        }
        // Newest line first: the first task event met decides, and older ones no longer matter.
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
            switch (verdict(*piece)) {
            case Verdict::working:
                return State::working;
            case Verdict::complete:
                return State::complete;
            case Verdict::aborted:
                return std::nullopt;
            case Verdict::none:
                break;
            }
        }
        // This window reached the start of the file, so no older bytes are left to read.
        if (end <= windowBytes)
            return std::nullopt;
        end = start;
    }
    return std::nullopt;
}

std::optional<State> state(const QString &path)
{
    // The path comes from Codex's database: it may name anything.
    ForeignFile opened = ForeignFile::open(path);
    QFile file;
    if (!opened.moveInto(file, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    return state(file);
}

}

// The default paths read m_profile, not the parameter, which has been moved from by then. This
// relies on m_profile being declared before both store members, since members are initialised in
// declaration order.
CodexActivityMonitor::CodexActivityMonitor(CodexProfile profile, std::optional<QString> stateStore,
                                           std::optional<QString> desktopStore, Async::Clock &clock, QObject *parent)
    : ScanningMonitor(clock, interval, parent)
    , m_profile(std::move(profile))
    , m_stateStore(stateStore.value_or(QDir(m_profile.configDirectory).filePath(QStringLiteral("state_5.sqlite"))))
    , m_desktopStore(desktopStore.value_or(QDir(m_profile.configDirectory).filePath(QStringLiteral("sqlite/codex-dev.db"))))
{
}

ScanningMonitor::Scan CodexActivityMonitor::makeScan()
{
    // The closure owns copies and a share of the cache, so it does not touch the monitor's members
    // while it runs. The time is taken when the scan is made, not when it runs.
    return [stateStore = m_stateStore, desktopStore = m_desktopStore, now = clock().now(), profile = m_profile, cache = m_cache] {
        return read(stateStore, desktopStore, staleAfter, now, profile, *cache);
    };
}

QList<AgentSession> CodexActivityMonitor::read(const QString &stateStore, const QString &desktopStore, double staleAfter,
                                               const QDateTime &now, const CodexProfile &profile, CodexStoreCache &cache)
{
    struct Candidate
    {
        QString id;
        QString name;
        QDateTime at;
        AgentSession::State state;
    };
    const QString prefix = profile.providerID();
    const QString name = profile.slug ? QStringLiteral("Codex (%1)").arg(*profile.slug) : QStringLiteral("Codex");
    const auto age = [&now](const QDateTime &at) { return double(at.msecsTo(now)) / 1000.0; };

    std::optional<Candidate> best;
    if (const std::optional<QString> rollout = cache.newestRollout(stateStore)) {
        const QFileInfo info(*rollout);
        const QDateTime modified = info.exists() ? info.lastModified().toUTC() : QDateTime();
        if (modified.isValid() && age(modified) <= staleAfter) {
            // Reading the file is left until the date has passed the age test. A result other than
            // complete, an absent one included, shows as busy.
            const bool complete = CodexRolloutActivity::state(*rollout) == CodexRolloutActivity::State::complete;
            best = Candidate{prefix + QLatin1Char('.') + info.fileName(), name, modified,
                             complete ? AgentSession::State::success : AgentSession::State::busy};
        }
    }
    if (const std::optional<CodexStoreCache::DesktopThread> thread = cache.newestDesktopThread(desktopStore)) {
        // Strictly later, so on equal dates the rollout stays, and with it the chance to report
        // success.
        if (!best || thread->updated > best->at)
            best = Candidate{prefix + QStringLiteral(".desktop"), thread->title, thread->updated, AgentSession::State::busy};
    }
    // The rollout has already passed this test; here it catches a desktop thread. With a limit of
    // 8 s, a thread updated 10 s ago gives an empty list.
    if (!best || age(best->at) > staleAfter)
        return {};

    AgentSession session;
    session.id = best->id;
    session.name = best->name;
    session.detail = best->state == AgentSession::State::success ? L10n::t("Complete", L10n::locale())
                                                                  : L10n::t("Working", L10n::locale());
    session.state = best->state;
    session.since = best->at;
    return {session};
}

#include "moc_CodexActivityMonitor.cpp"
