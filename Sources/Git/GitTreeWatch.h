#pragma once

#include "Platform/SharedTask.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class GitContext;
class TreeWatcher;

// The watch of the project's files, which tells the git model's reads whether anything they
// show may have changed: set up off the UI thread, looked at by every tick and every load.
// Without one everything counts as changed. Where the tree cannot be watched (too many folders,
// no watches left) only its git folders are, and a tick that would read first asks `git status`
// whether anything it lists changed, at most once per `statusSpacing` times what the last read
// of the tree took. Main thread.
class GitTreeWatch : public QObject
{
    Q_OBJECT
public:
    // A status of a tree too large to watch takes up to about twice its time in CPU (git stats
    // in parallel): this spacing keeps the idle poll under half a percent of a core.
    static constexpr qint64 statusSpacing = 500;

    explicit GitTreeWatch(GitContext &context, QObject *parent = nullptr);
    ~GitTreeWatch() override;

    // Off, or with no watch at all, every tick reads.
    void setWatchesFiles(bool watches);
    bool watchesFiles() const { return m_watchesFiles; }
    // Whether the project's files are watched now.
    bool isWatching() const { return m_watch != nullptr && m_watchCoversTree; }
    // Whether only the git folders are watched and ticks ask `git status` about the tree.
    bool asksStatusOnTicks() const { return m_watch != nullptr && !m_watchCoversTree; }

    // Sets the watch up again for the context's project; until it stands everything is stale.
    void restart();
    // Takes what the watch saw since it was last looked at.
    void noteFileChanges();
    // What changed on disk since the changes, and since the shown list, were last read.
    bool changesStale() const { return m_staleChanges; }
    void setChangesStale(bool stale) { m_staleChanges = stale; }
    bool listStale() const { return m_staleList; }
    void setListStale(bool stale) { m_staleList = stale; }

    // Whether the spacing since the tree was last read lets a tick ask git status again.
    bool statusDue() const;
    // Marks the changes stale when the tree no longer matches the last read's fingerprint.
    Async::SharedTask<void> askStatus();
    // The tree as a read of the changes listed it, and what that read took.
    void recordTreeRead(QByteArray fingerprint, qint64 cost);
    void resetTreeRead();

private:
    void addWatchedFolders(QStringList roots);

    GitContext &m_context;
    bool m_watchesFiles = false;
    std::unique_ptr<TreeWatcher> m_watch;
    quint64 m_watchGeneration = 0;
    bool m_watchCoversTree = false;
    // The tree as the last changes read found it, while ticks ask git status (none: unknown).
    std::optional<QByteArray> m_treeFingerprint;
    // When that listing was read, on the clock, and how long the read took: ticks ask again
    // only once `statusSpacing` times as long has passed.
    std::optional<QDateTime> m_treeReadAt;
    qint64 m_treeReadCost = 0;
    bool m_staleChanges = true;
    bool m_staleList = true;
};
