/*
 * Remembers the last answer from each database together with a stamp of its files, and runs the
 * query again when the stamp differs. Both lookups follow the same path: stamp, compare, query,
 * store. The stamp does not include the path, so one cache object must be asked about the same two
 * databases throughout.
 */
#include "Sessions/CodexStoreCache.h"

#include "Platform/Paths.h"
#include "Providers/SQLiteStore.h"

#include <QFileInfo>

#include <cmath>

namespace {
QString expandedHome(const QString &path)
{
    if (path == QLatin1String("~"))
        return Paths::home();
    // Only the caller's own home is expanded; a form such as "~name/x" is returned unchanged.
    if (path.startsWith(QLatin1String("~/")))
        return Paths::joined(Paths::home(), path.mid(2));
    return path;
}
}

std::optional<CodexStoreCache::Stamp> CodexStoreCache::stamp(const QString &database)
{
    const QFileInfo main(database);
    if (!main.exists())
        return std::nullopt;
    Stamp stamp{main.lastModified().toUTC(), main.size()};
    // In write-ahead mode a commit can land in the "-wal" file and leave the main file untouched,
    // so the main file's date and size alone would miss it.
    const QFileInfo log(database + QStringLiteral("-wal"));
    if (log.exists()) {
        stamp.modified = std::max(stamp.modified, log.lastModified().toUTC());
        stamp.size += log.size();
    }
    return stamp;
}

std::optional<QString> CodexStoreCache::newestRollout(const QString &stateStore)
{
    // Taken before the query: a write that arrives during it leaves an older stamp behind, and the
    // next call asks again.
    const std::optional<Stamp> now = stamp(stateStore);
    if (!now)
        return std::nullopt;
    // The file can vanish without a change in the database, so its existence is checked on each
    // hit. An absent answer is not reused here, unlike in newestDesktopThread().
    if (m_rolloutStamp == now && m_rollout && QFileInfo::exists(*m_rollout))
        return m_rollout;
    ++m_rolloutQueries;
    std::optional<QString> found;
    if (const SQLiteStore::Handle db = SQLiteStore::open(stateStore)) {
        const QStringList paths = SQLiteStore::rows(
            db, QStringLiteral("SELECT rollout_path FROM threads WHERE archived = 0 ORDER BY updated_at_ms DESC LIMIT 8"));
        // The newest row may name a file that is gone, so up to eight rows are tried in order.
        for (const QString &path : paths) {
            const QString file = expandedHome(path);
            if (!file.isEmpty() && QFileInfo(file).isFile()) {
                found = file;
                break;
            }
        }
    }
    m_rolloutStamp = now;
    m_rollout = found;
    return found;
}

std::optional<CodexStoreCache::DesktopThread> CodexStoreCache::newestDesktopThread(const QString &desktopStore)
{
    const std::optional<Stamp> now = stamp(desktopStore);
    if (!now)
        return std::nullopt;
    if (m_desktopStamp == now)
        return m_desktop;
    ++m_desktopQueries;
    std::optional<DesktopThread> found;
    if (const SQLiteStore::Handle db = SQLiteStore::open(desktopStore)) {
        const QList<QStringList> rows = SQLiteStore::rows(
            db,
            QStringLiteral("SELECT source_updated_at, display_title, thread_id\n"
                           "FROM local_thread_catalog ORDER BY source_updated_at DESC LIMIT 1"),
            3);
        if (!rows.isEmpty()) {
            bool ok = false;
            const double seconds = rows[0][0].trimmed().toDouble(&ok);
            // Seconds since 1970; anything that is not a whole number, or is beyond any date, is no answer.
            if (ok && std::isfinite(seconds) && std::fabs(seconds) < 9e12) {
                const QString title = rows[0][1].isEmpty() ? QStringLiteral("Codex") : rows[0][1];
                // The bound above keeps the product under 9e15, well within 64 bits. Fractions
                // survive to the millisecond: 1700000000.5 becomes 1700000000500.
                found = DesktopThread{title, QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000)), Qt::UTC)};
            }
        }
    }
    m_desktopStamp = now;
    m_desktop = found;
    return found;
}
