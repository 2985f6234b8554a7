/*
 * Lists the folders of a tree and watches them through inotify. The static walk gathers folders
 * without touching any watcher; add puts a watch on each and records it by watch descriptor and by
 * path; take drains the queued events into one answer. A watch covers one level only, so folders
 * that take reports as new have to be walked and added in turn. Once m_live is false nothing here
 * sets it back: add refuses and take reports a change on every call.
 */
#include "Platform/TreeWatcher.h"

#include "Platform/InotifyQueue.h"
#include "Platform/Log.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TreeWatcherEvents {

// Everything that can change what `git status` says about a folder's entries; reads never count.
constexpr quint32 mask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB
    | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;

} // namespace TreeWatcherEvents

TreeWatcher::Walk TreeWatcher::walk(const QString &root, const QSet<QString> &skipped, qsizetype limit)
{
    Walk result;
    // An explicit stack instead of recursion, so deep trees cost no call depth and at most one
    // folder is open at a time.
    QStringList pending{root};
    while (!pending.isEmpty()) {
        const QString folder = pending.takeLast();
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (folder == root)
                result.complete = false;
            continue; // gone or unreadable meanwhile: nothing of it to watch
        }
        DIR *listing = ::fdopendir(fd);
        if (!listing) {
            ::close(fd);
            continue;
        }
        // Checked only after the folder opened, so exactly `limit` folders still make a complete
        // walk and the next one that opens ends it.
        if (result.folders.size() >= limit) {
            ::closedir(listing);
            result.complete = false;
            return result;
        }
        result.folders << folder;
        while (const dirent *entry = ::readdir(listing)) {
            const char *name = entry->d_name;
            // Following "." or ".." would walk in circles. Other dot names, such as ".git", go on
            // to the checks below.
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            bool isFolder = entry->d_type == DT_DIR;
            // Some file systems leave the type out of the listing; only then is a stat spent on
            // the entry.
            if (entry->d_type == DT_UNKNOWN) {
                struct stat status = {};
                isFolder = ::fstatat(::dirfd(listing), name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
            }
            if (!isFolder)
                continue;
            const QString child = QFile::decodeName(name);
            // Compared by bare name, so it applies at every depth; the root itself is never
            // tested.
            if (!skipped.contains(child))
                pending << folder + u'/' + child;
        }
        ::closedir(listing);
    }
    return result;
}

TreeWatcher::TreeWatcher()
    : m_addWatch([](int fd, const QByteArray &path, quint32 mask) { return inotify_add_watch(fd, path.constData(), mask); })
{
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        qCWarning(Log::console, "no change watching (inotify: %s): git state is polled", std::strerror(errno));
        m_live = false;
    }
}

TreeWatcher::~TreeWatcher()
{
    if (m_fd >= 0)
        ::close(m_fd); // drops every watch with it
}

bool TreeWatcher::add(const QStringList &folders)
{
    if (!m_live)
        return false;
    for (const QString &folder : folders) {
        if (m_watched.contains(folder))
            continue;
        const int wd = m_addWatch(m_fd, QFile::encodeName(folder), TreeWatcherEvents::mask);
        if (wd >= 0) {
            m_folders.insert(wd, folder);
            m_watched.insert(folder);
            continue;
        }
        const int error = errno;
        if (error == ENOSPC || error == ENOMEM) {
            qCWarning(Log::console, "out of inotify watches (%s): git state is polled; raise "
                                    "fs.inotify.max_user_watches to watch it",
                      std::strerror(error));
            m_live = false;
            // Folders added before the failure keep their watches.
            return false;
        }
        // Gone or not a folder any more: its parent's event already reports the change.
    }
    return true;
}

TreeWatcher::Changes TreeWatcher::take()
{
    Changes changes;
    changes.changed = !m_live;
    // Without a descriptor there is no queue to read. A watcher that ran out of watches still has
    // one, and it is drained below.
    if (m_fd < 0)
        return changes;
    Inotify::drain(m_fd, [this, &changes](const inotify_event &event) {
        if (event.mask & IN_Q_OVERFLOW) {
            changes.changed = true;
            changes.overflowed = true;
            return;
        }
        const auto found = m_folders.constFind(event.wd);
        if (found == m_folders.constEnd())
            return;
        // The kernel's last word on a watch, for example after its folder was deleted. Forgetting
        // the path lets add watch a folder made again under that name. m_folders goes last because
        // `found` points into it.
        if (event.mask & IN_IGNORED) {
            m_watched.remove(*found);
            m_folders.remove(event.wd);
            return;
        }
        // Only a first change needs telling from an ignored entry: a flood costs no name each.
        if (!changes.changed && event.len && !m_ignored.isEmpty()
            && m_ignored.contains(*found + u'/' + QFile::decodeName(event.name)))
            return;
        changes.changed = true;
        // The event carries only the entry's name: "b" from the watch on "/a" becomes "/a/b".
        if ((event.mask & IN_ISDIR) && (event.mask & (IN_CREATE | IN_MOVED_TO)) && event.len)
            changes.newFolders << *found + u'/' + QFile::decodeName(event.name);
    });
    return changes;
}
