#pragma once

#include "Platform/Clock.h"
#include "Platform/ProcessInfo.h"
#include "Platform/Registration.h"
#include "Sessions/ClaudeSessionRecord.h"
#include "Sessions/ClaudeTranscript.h"
#include "Sessions/ScanningMonitor.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QFileSystemWatcher;

// The live Claude Code sessions of one profile, from the records its running processes keep
// in the "sessions" folder: records of processes that are gone (or whose id was reused) are
// dropped, duplicates merged, and a record without a status is completed from its
// transcript's last turn. Newest first. Rescans on its liveness timer and 0.12 s after the
// last change of the folder. Only reads. Main thread.
class ClaudeSessionMonitor : public ScanningMonitor
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds debounceDelay{120};
    static constexpr qint64 recordSizeLimit = 1024 * 1024;

    // Without `projects` no transcript is ever consulted.
    ClaudeSessionMonitor(QString directory, std::optional<QString> projects, std::chrono::milliseconds livenessInterval,
                         Async::Clock &clock = Async::Clock::system(), const ProcessInfo &processes = ProcessInfo::system(),
                         QObject *parent = nullptr);
    ~ClaudeSessionMonitor() override;

    // Asked on every rescan: process ids that are never sessions (the login renewer's own run).
    std::function<QSet<qint32>()> ignoredPIDs = [] { return QSet<qint32>(); };

    void start() override;
    void stop() override;

    const QString &directory() const { return m_directory; }
    bool isWatchingDirectory() const { return m_watcher != nullptr; }

    // The records last read, by file name, with the file's identity, date and size: an
    // unchanged file is not opened again. Not thread-safe: one scan at a time.
    class RecordCache
    {
    public:
        struct Entry
        {
            quint64 device = 0, inode = 0;
            qint64 modifiedNanoseconds = 0, size = 0;
            std::optional<ClaudeSessionRecord> record;
        };
        QHash<QByteArray, Entry> entries;
        int fileReads = 0; // for the benchmark and tests
    };

    // One full scan of a sessions folder. Blocks on the folder's files; any thread, but one
    // scan at a time per reader and cache.
    static QList<AgentSession> read(const QString &directory, ClaudeTranscriptReader *transcripts,
                                    const QSet<qint32> &ignoring, const ProcessInfo &processes,
                                    RecordCache *records = nullptr);
    // One record per Claude session id, the latest start winning (the first met on a tie);
    // records without an id follow, in their order.
    static QList<ClaudeSessionRecord> deduplicated(const QList<ClaudeSessionRecord> &records);

protected:
    Scan makeScan() override;
    void published(const QList<AgentSession> &list) override;

private:
    void watchDirectory();
    void scheduleRescan();

    QString m_directory;
    std::shared_ptr<ClaudeTranscriptReader> m_transcripts;
    std::shared_ptr<RecordCache> m_records = std::make_shared<RecordCache>();
    const ProcessInfo &m_processes;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    Async::Registration m_debounce;
};
