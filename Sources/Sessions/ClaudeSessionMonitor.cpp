#include "Sessions/ClaudeSessionMonitor.h"

#include "Platform/Log.h"
#include "Platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <algorithm>

ClaudeSessionMonitor::ClaudeSessionMonitor(QString directory, std::optional<QString> projects,
                                           std::chrono::milliseconds livenessInterval, Async::Clock &clock,
                                           const ProcessInfo &processes, QObject *parent)
    : ScanningMonitor(clock, livenessInterval, parent)
    , m_directory(std::move(directory))
    , m_transcripts(projects ? std::make_shared<ClaudeTranscriptReader>(*projects) : nullptr)
    , m_processes(processes)
{
}

ClaudeSessionMonitor::~ClaudeSessionMonitor() = default;

void ClaudeSessionMonitor::start()
{
    ScanningMonitor::start();
    watchDirectory();
}

void ClaudeSessionMonitor::stop()
{
    ScanningMonitor::stop();
    m_debounce.reset();
    m_watcher.reset();
}

void ClaudeSessionMonitor::watchDirectory()
{
    // Entries added, removed, renamed or changed in their attributes; a record rewritten in
    // place reaches the list through the liveness timer. A folder that goes away is not
    // watched again until the next start.
    auto watcher = std::make_unique<QFileSystemWatcher>();
    if (!watcher->addPath(m_directory))
        return;
    connect(watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] { scheduleRescan(); });
    m_watcher = std::move(watcher);
}

void ClaudeSessionMonitor::scheduleRescan()
{
    // A burst of events gives one rescan, after its last event.
    m_debounce = clock().schedule(debounceDelay, [this] { rescan(); });
}

ScanningMonitor::Scan ClaudeSessionMonitor::makeScan()
{
    const QSet<qint32> ignoring = ignoredPIDs ? ignoredPIDs() : QSet<qint32>();
    return [directory = m_directory, transcripts = m_transcripts, ignoring, processes = &m_processes] {
        return read(directory, transcripts.get(), ignoring, *processes);
    };
}

void ClaudeSessionMonitor::published(const QList<AgentSession> &list)
{
    QStringList states;
    for (const AgentSession &session : list)
        states.append(session.name + QLatin1Char('=') + toRaw(session.state));
    const QString home = Paths::home() + QLatin1Char('/');
    const QString shown = m_directory.startsWith(home) ? QStringLiteral("~/") + m_directory.mid(home.size()) : m_directory;
    qCDebug(Log::sessions(), "%s: %s", qPrintable(shown), qPrintable(states.join(QLatin1Char(' '))));
}

QList<AgentSession> ClaudeSessionMonitor::read(const QString &directory, ClaudeTranscriptReader *transcripts,
                                               const QSet<qint32> &ignoring, const ProcessInfo &processes)
{
    const QDir folder(directory);
    QList<ClaudeSessionRecord> kept;
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        if (!name.endsWith(QLatin1String(".json")))
            continue;
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly) || file.size() > recordSizeLimit)
            continue;
        const QByteArray bytes = file.read(recordSizeLimit + 1);
        if (bytes.size() > recordSizeLimit)
            continue;
        // A record that states no time at all gets its file's date: it stays the same from
        // one scan to the next, so the list does not change every scan.
        const QDateTime written = QFileInfo(file).lastModified().toUTC();
        std::optional<ClaudeSessionRecord> record = ClaudeSessionRecord::decode(bytes, written);
        if (!record || ignoring.contains(record->pid) || !processes.isAlive(record->pid, record->startedAt))
            continue;
        kept.append(std::move(*record));
    }

    QList<AgentSession> sessions;
    for (const ClaudeSessionRecord &record : deduplicated(kept)) {
        AgentSession session = record.session;
        if (!record.reportsStatus && record.sessionID && transcripts) {
            // A transcript that once told the turn and now tells nothing (being replaced, cut,
            // unreadable) leaves the turn as it was: "unknown" is no finished turn.
            std::optional<ClaudeTranscriptReader::Activity> activity = transcripts->activity(*record.sessionID, record.cwd);
            if (!activity)
                activity = transcripts->lastKnown(*record.sessionID);
            if (activity) {
                session.state = activity->turn == ClaudeTranscript::Turn::finished ? AgentSession::State::idle
                                                                                     : AgentSession::State::busy;
                session.waitingFor.reset();
                session.since = activity->since;
            }
        }
        sessions.append(std::move(session));
    }
    std::stable_sort(sessions.begin(), sessions.end(), [](const AgentSession &a, const AgentSession &b) {
        if (a.since != b.since)
            return a.since > b.since;
        return a.id < b.id;
    });
    return sessions;
}

QList<ClaudeSessionRecord> ClaudeSessionMonitor::deduplicated(const QList<ClaudeSessionRecord> &records)
{
    QList<ClaudeSessionRecord> withID;
    QHash<QString, qsizetype> position;
    QList<ClaudeSessionRecord> withoutID;
    for (const ClaudeSessionRecord &record : records) {
        if (!record.sessionID) {
            withoutID.append(record);
            continue;
        }
        const auto found = position.constFind(*record.sessionID);
        if (found == position.constEnd()) {
            position.insert(*record.sessionID, withID.size());
            withID.append(record);
            continue;
        }
        ClaudeSessionRecord &kept = withID[*found];
        // An absent start counts as the most distant past.
        const bool later = record.startedAt && (!kept.startedAt || *record.startedAt > *kept.startedAt);
        if (later)
            kept = record;
    }
    return withID + withoutID;
}
