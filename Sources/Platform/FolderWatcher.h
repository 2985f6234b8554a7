#pragma once

#include "Platform/Clock.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

class QSocketNotifier;

// Watches what a set of folders hold, one level each (inotify: entries created, removed or
// renamed, and the folders themselves going), and reports it in batches: a burst of events
// becomes one report `latency` after its last event, or at the latest `maximumDelay` after its
// first, so a checkout that touches thousands of files reads as one change and a stream that
// never pauses still gets through. Main thread.
class FolderWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultLatency{120};
    static constexpr std::chrono::milliseconds maximumDelay{1000};

    struct Batch
    {
        // The entries that changed (folder, "/", name) and the watched folders that went, each
        // once, in the order of their first event.
        QStringList paths;
        // The kernel's queue overflowed and events were lost: anything may have changed.
        bool overflowed = false;
    };

    // The kernel's add-watch call (inotify_add_watch's contract: a descriptor, or -1 and
    // errno). Replaceable so that a test can run out of watches.
    using AddWatch = std::function<int(int fd, const QByteArray &path, quint32 mask)>;

    explicit FolderWatcher(Async::Clock &clock, std::chrono::milliseconds latency = defaultLatency,
                           QObject *parent = nullptr);
    ~FolderWatcher() override;

    // Watches exactly these folders from now on. A folder that cannot be watched (gone, not a
    // folder, no watches left) is left out and tried again at the next call.
    void setFolders(const QStringList &folders);
    // Stops watching everything and drops the events not reported yet.
    void clear();
    // The folders watched now.
    QStringList folders() const;
    // False once the system refused a watch for lack of watches, or refused inotify itself:
    // the folders left out get no live updates. The log says so once.
    bool isLive() const { return m_live; }
    // The paths read from the kernel and not reported yet.
    qsizetype pendingCount() const { return m_pending.paths.size() + (m_pending.overflowed ? 1 : 0); }

    void setAddWatch(AddWatch addWatch) { m_addWatch = std::move(addWatch); }

    // Called with each batch, on the main thread.
    std::function<void(const Batch &)> onChange = [](const Batch &) {};

private:
    void read();
    void note(const QString &path);
    void schedule();
    void deliver();
    void unwatch(const QString &folder);
    void refuse(int error, const QString &folder);

    Async::Clock &m_clock; // Not owned.
    std::chrono::milliseconds m_latency;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    AddWatch m_addWatch;
    bool m_live = true;
    // One watch may serve several paths (a folder reached through a link and directly).
    QHash<int, QStringList> m_paths;
    QHash<QString, int> m_watches;

    Batch m_pending;
    QSet<QString> m_pendingSet;
    Async::Registration m_quiet;
    Async::Registration m_deadline;
};
