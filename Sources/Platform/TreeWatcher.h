#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// Tells whether anything in a set of folders changed since the last look: entries created,
// removed, renamed, written or changed in mode (inotify). It is asked, never woken: events wait
// in the kernel's queue until `take`, so a build writing thousands of files costs nothing until
// the owner looks. A full queue reads as a change. Not thread-safe: one thread owns it.
class TreeWatcher
{
public:
    // A tree with more folders than this is not watched: the owner polls it instead, and the
    // user's watches stay for other programs.
    static constexpr qsizetype folderLimit = 20'000;

    struct Walk
    {
        QStringList folders; // the root first; no link is followed
        bool complete = true; // false past `limit` folders or when the root is not a folder
    };
    // The folders of the tree under `root`, leaving out folders named in `skipped` (and all below
    // them). Blocking file system work: call it off the UI thread.
    static Walk walk(const QString &root, const QSet<QString> &skipped, qsizetype limit = folderLimit);

    // The kernel's add-watch call (inotify_add_watch's contract). Replaceable so that a test can
    // run out of watches.
    using AddWatch = std::function<int(int fd, const QByteArray &path, quint32 mask)>;

    TreeWatcher();
    ~TreeWatcher();
    TreeWatcher(const TreeWatcher &) = delete;
    TreeWatcher &operator=(const TreeWatcher &) = delete;

    void setAddWatch(AddWatch addWatch) { m_addWatch = std::move(addWatch); }

    // Entries (full paths) whose changes are not changes for the owner, such as a file a
    // program rewrites on every run without meaning anything by it.
    void setIgnored(QSet<QString> paths) { m_ignored = std::move(paths); }

    // Adds these folders (one level each). False, and the watcher is not live from then on,
    // when one could not be watched for lack of watches or of inotify.
    bool add(const QStringList &folders);

    struct Changes
    {
        bool changed = false;
        // Events were lost: folders may have been created unseen, so the tree needs a new walk.
        bool overflowed = false;
        // Folders created in watched ones since the last look: the owner walks and adds them.
        QStringList newFolders;
    };
    // What happened since the last call, read without blocking. A watcher that is not live
    // always reports a change.
    Changes take();

    // Whether every folder asked for is watched.
    bool isLive() const { return m_live; }
    qsizetype count() const { return m_folders.size(); }

private:
    int m_fd = -1;
    bool m_live = true;
    AddWatch m_addWatch;
    QHash<int, QString> m_folders; // watch → folder
    QSet<QString> m_watched;
    QSet<QString> m_ignored;
};
