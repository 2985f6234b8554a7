/*
 * Watches a set of folders through inotify and reports changes to their listings in batches.
 * setFolders brings the kernel watches in line with the wanted set; read turns events into paths,
 * note drops repeats, and schedule arranges for deliver to hand the batch to onChange. m_watches
 * (folder to watch descriptor) and m_paths (descriptor to folders) mirror each other and must be
 * changed together. Without an inotify descriptor the object still works but reports nothing.
 */
#include "Platform/FolderWatcher.h"

#include "Platform/InotifyQueue.h"
#include "Platform/Log.h"

#include <QFile>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// What changes a folder's listing; content changes of its files do not.
constexpr quint32 folderEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

FolderWatcher::FolderWatcher(Async::Clock &clock, std::chrono::milliseconds latency, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_latency(latency)
    , m_addWatch([](int fd, const QByteArray &path, quint32 mask) {
        return inotify_add_watch(fd, path.constData(), mask);
    })
{
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        qCWarning(Log::console, "no folder watching (inotify: %s); the file tree shows no live changes",
                  std::strerror(errno));
        m_live = false;
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatcher::read);
}

FolderWatcher::~FolderWatcher()
{
    // Disabled before the close, so the notifier does not go on polling a descriptor number that
    // is no longer ours.
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_fd >= 0)
        ::close(m_fd); // drops every watch with it
}

void FolderWatcher::setFolders(const QStringList &folders)
{
    // Unwanted watches go first, which frees room under the system's limit for the new ones. A
    // folder that was refused is not entered in m_watches, so the next call tries it again.
    const QSet<QString> wanted(folders.begin(), folders.end());
    for (const QString &folder : m_watches.keys())
        if (!wanted.contains(folder))
            unwatch(folder);
    if (m_fd < 0)
        return;
    for (const QString &folder : folders) {
        if (m_watches.contains(folder))
            continue;
        const int wd = m_addWatch(m_fd, QFile::encodeName(folder), folderEvents);
        if (wd < 0) {
            refuse(errno, folder);
            continue;
        }
        m_watches.insert(folder, wd);
        // inotify gives the same descriptor for two paths to the same folder, for instance through
        // a link, hence a list per descriptor.
        m_paths[wd].append(folder);
    }
}

void FolderWatcher::clear()
{
    for (const QString &folder : m_watches.keys())
        unwatch(folder);
    // Changes gathered for the old folders are dropped along with both timers; the inotify
    // descriptor stays open for a later setFolders.
    m_pending = {};
    m_pendingSet.clear();
    m_quiet.reset();
    m_deadline.reset();
}

QStringList FolderWatcher::folders() const
{
    return m_watches.keys();
}

void FolderWatcher::unwatch(const QString &folder)
{
    const int wd = m_watches.take(folder);
    QStringList &paths = m_paths[wd];
    paths.removeAll(folder);
    // The kernel watch is removed only with the last path that shares it.
    if (paths.isEmpty()) {
        m_paths.remove(wd);
        inotify_rm_watch(m_fd, wd);
    }
}

void FolderWatcher::refuse(int error, const QString &folder)
{
    if (error != ENOSPC && error != ENOMEM) {
        // Gone, not a folder or not readable: its parent's listing says so.
        qCDebug(Log::console) << "not watching" << folder << std::strerror(error);
        return;
    }
    // Running out is logged only while m_live still holds, not again for each further folder.
    if (m_live)
        qCWarning(Log::console, "out of inotify watches (%s): folders opened from now on show no live changes; "
                                "raise fs.inotify.max_user_watches to watch them",
                  std::strerror(error));
    m_live = false;
}

void FolderWatcher::read()
{
    bool any = false;
    Inotify::drain(m_fd, [this, &any](const inotify_event &event) {
        // An overflow event belongs to no watch, so it must be handled before the lookup by
        // descriptor.
        if (event.mask & IN_Q_OVERFLOW) {
            m_pending.overflowed = true;
            any = true;
            return;
        }
        const auto found = m_paths.constFind(event.wd);
        if (found == m_paths.constEnd())
            return; // a watch removed meanwhile
        // A copy, because the entry may be removed from m_paths below.
        const QStringList folders = *found;
        if (event.mask & IN_IGNORED) {
            // The kernel dropped the watch: the folder went or its file system did.
            for (const QString &folder : folders)
                m_watches.remove(folder);
            m_paths.remove(event.wd);
            return;
        }
        const QString name = event.len ? QFile::decodeName(event.name) : QString();
        // A file "b" created in "/a" is noted as "/a/b"; an event without a name concerns the
        // folder itself and is noted as "/a".
        for (const QString &folder : folders)
            note(name.isEmpty() ? folder : folder + u'/' + name);
        any = true;
    });
    if (any)
        schedule();
}

void FolderWatcher::note(const QString &path)
{
    if (m_pendingSet.contains(path))
        return;
    m_pendingSet.insert(path);
    m_pending.paths.append(path);
}

void FolderWatcher::schedule()
{
    const QPointer<FolderWatcher> self(this);
    // The deadline is set by the first change of a batch and not moved by later ones, while the
    // quiet timer is set anew after each read. A steady stream of changes therefore cannot put off
    // delivery beyond maximumDelay.
    if (!m_deadline)
        m_deadline = m_clock.schedule(maximumDelay, [self] {
            if (self)
                self->deliver();
        });
    m_quiet = m_clock.schedule(m_latency, [self] {
        if (self)
            self->deliver();
    });
}

void FolderWatcher::deliver()
{
    m_quiet.reset();
    m_deadline.reset();
    // The batch is taken out before onChange runs, so whatever the handler sets off is gathered in
    // a fresh one.
    const Batch batch = std::exchange(m_pending, {});
    m_pendingSet.clear();
    if (batch.paths.isEmpty() && !batch.overflowed)
        return;
    onChange(batch);
}

#include "moc_FolderWatcher.cpp"
