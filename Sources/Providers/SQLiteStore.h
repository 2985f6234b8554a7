#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct sqlite3;

// Read-only queries on other applications' SQLite files. Those files belong to programs that
// may be writing them right now, so they are only ever opened read-only and never changed.
// Like any file of another program they are outside input: only a regular file at the path
// itself (not a link there) is opened, no open of SQLite's blocks on a named pipe, and the
// database SQLite reads is the file that was checked. (The first open puts that rule on every
// open SQLite makes in this process: only regular files and folders, never waiting.)
// Nothing here reports an error: a missing or unreadable file, SQL that does not prepare and
// a busy or corrupt database all come back as absent or as fewer (or no) rows.
// Stateless; any thread. A handle is used by one caller at a time.
namespace SQLiteStore {

struct Closer
{
    void operator()(sqlite3 *db) const noexcept;
};

// Owns the connection: it is closed when the handle goes, so no caller can forget to.
using Handle = std::unique_ptr<sqlite3, Closer>;

// SQLite reads only the pages a query needs, so this bound only turns away what cannot be a
// tool's state database at all.
inline constexpr qint64 databaseLimit = qint64(16) << 30;

// The database at that path, opened read-only; an empty handle when there is no file there
// (none is ever created), it is not a regular file, it is larger than databaseLimit, or it
// cannot be opened. Blocks on the disk: call it off the main thread.
Handle open(const QString &path);

// The first column of each result row, with `bind` (when given) as parameter 1.
// Rows whose first column is NULL, or holds more than `valueLimit` bytes (when given), are
// left out: such a value is refused before it becomes a text.
QStringList rows(const Handle &db, const QString &sql, const std::optional<QString> &bind = std::nullopt,
                 std::optional<qint64> valueLimit = std::nullopt);

// Each result row as exactly `columns` texts; NULL and columns the statement does not
// have come back as empty texts.
QList<QStringList> rows(const Handle &db, const QString &sql, int columns);

}
