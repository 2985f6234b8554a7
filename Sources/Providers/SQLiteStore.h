#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct sqlite3;

// Read-only queries on other applications' SQLite files. Those files belong to programs that
// may be writing them right now, so they are only ever opened read-only and never changed.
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

// The database at that path, opened read-only; an empty handle when there is no file there
// (none is ever created) or it cannot be opened.
Handle open(const QString &path);

// The first column of each result row, with `bind` (when given) as parameter 1.
// Rows whose first column is NULL are left out.
QStringList rows(const Handle &db, const QString &sql, const std::optional<QString> &bind = std::nullopt);

// Each result row as exactly `columns` texts; NULL and columns the statement does not
// have come back as empty texts.
QList<QStringList> rows(const Handle &db, const QString &sql, int columns);

}
