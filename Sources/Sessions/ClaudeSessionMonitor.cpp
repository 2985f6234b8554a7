#include "Sessions/ClaudeSessionMonitor.h"

#include "Platform/ForeignFile.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"

#include <QFile>
#include <QFileSystemWatcher>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    return [directory = m_directory, transcripts = m_transcripts, records = m_records, ignoring, processes = &m_processes] {
        return read(directory, transcripts.get(), ignoring, *processes, records.get());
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

namespace {

qint64 nanosecondsOf(const timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The record in a file of the folder: one open, fstat, read and close. A link, a pipe or
// anything else than a regular file is no record.
std::optional<ClaudeSessionRecord> readRecord(int folder, const char *name, struct stat &status)
{
    const ForeignFile file = ForeignFile::openAt(folder, name);
    if (!file.isOpen())
        return std::nullopt;
    status = file.info();
    if (file.size() > ClaudeSessionMonitor::recordSizeLimit)
        return std::nullopt;
    // What a rewrite in place adds meanwhile is not read: that record fails to parse once, and
    // is read whole at the next scan since its date or size changed.
    const std::optional<QByteArray> bytes = file.readAt(0, file.size());
    if (!bytes)
        return std::nullopt;
    // A record that states no time at all gets its file's date: it stays the same from one
    // scan to the next, so the list does not change every scan.
    const QDateTime written = QDateTime::fromMSecsSinceEpoch(nanosecondsOf(status.st_mtim) / 1'000'000, Qt::UTC);
    return ClaudeSessionRecord::decode(*bytes, written);
}

}

QList<AgentSession> ClaudeSessionMonitor::read(const QString &directory, ClaudeTranscriptReader *transcripts,
                                               const QSet<qint32> &ignoring, const ProcessInfo &processes,
                                               RecordCache *records)
{
    QList<ClaudeSessionRecord> kept;
    kept.reserve(64);
    QHash<QByteArray, RecordCache::Entry> seen;
    DIR *folder = ::opendir(QFile::encodeName(directory).constData());
    if (folder) {
        const int folderDescriptor = ::dirfd(folder);
        while (const dirent *entry = ::readdir(folder)) {
            const std::string_view name(entry->d_name);
            if (!name.ends_with(".json") || (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN))
                continue;
            const QByteArray key(entry->d_name);
            std::optional<ClaudeSessionRecord> record;
            struct stat status = {};
            const auto cached = records ? records->entries.constFind(key) : QHash<QByteArray, RecordCache::Entry>::const_iterator();
            if (records && cached != records->entries.constEnd() && ::fstatat(folderDescriptor, entry->d_name, &status, 0) == 0
                && quint64(status.st_dev) == cached->device && quint64(status.st_ino) == cached->inode
                && nanosecondsOf(status.st_mtim) == cached->modifiedNanoseconds && qint64(status.st_size) == cached->size) {
                record = cached->record;
            } else {
                status = {};
                record = readRecord(folderDescriptor, entry->d_name, status);
                if (records)
                    ++records->fileReads;
            }
            if (records && status.st_ino != 0)
                seen.insert(key, RecordCache::Entry{quint64(status.st_dev), quint64(status.st_ino), nanosecondsOf(status.st_mtim),
                                                    qint64(status.st_size), record});
            if (!record || ignoring.contains(record->pid) || !processes.isAlive(record->pid, record->startedAt))
                continue;
            kept.append(std::move(*record));
        }
        ::closedir(folder);
    }
    if (records)
        records->entries = std::move(seen); // records that went away are forgotten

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

#include "moc_ClaudeSessionMonitor.cpp"
