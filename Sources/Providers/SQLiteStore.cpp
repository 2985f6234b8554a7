#include "Providers/SQLiteStore.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>

namespace SQLiteStore {

void Closer::operator()(sqlite3 *db) const noexcept
{
    sqlite3_close_v2(db);
}

namespace {

// SQLite decodes %HH in a file: URI and stops the path at "?" or "#", so every byte outside
// the URI-safe set is encoded; the path then names exactly the file it names on disk.
QByteArray uriBase(const QString &absolutePath)
{
    return QByteArrayLiteral("file://") + QFile::encodeName(absolutePath).toPercentEncoding("/");
}

Handle openWith(const QByteArray &base, const char *option)
{
    sqlite3 *raw = nullptr;
    const QByteArray uri = base + '?' + option;
    const int result = sqlite3_open_v2(uri.constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Handle db(raw);
    if (result != SQLITE_OK)
        return {};
    return db;
}

// Opening is lazy: whether the file can really be read shows only at the first statement.
bool canRead(const Handle &db)
{
    return sqlite3_exec(db.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A database in WAL mode with no log beside it: no connection has it open and its main file
// holds everything.
bool isWalWithoutLog(const QString &absolutePath)
{
    QFile file(absolutePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(100);
    return header.size() == 100 && header.startsWith(QByteArrayLiteral("SQLite format 3\0"))
        && header.at(18) == 2 && header.at(19) == 2 && !QFileInfo::exists(absolutePath + QStringLiteral("-wal"));
}

QString text(sqlite3_stmt *statement, int column)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    if (!bytes)
        return {};
    return QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column));
}

struct Statement
{
    sqlite3_stmt *raw = nullptr;
    ~Statement() { sqlite3_finalize(raw); }
};

bool prepare(const Handle &db, const QString &sql, Statement &statement)
{
    if (!db)
        return false;
    const QByteArray utf8 = sql.toUtf8();
    return sqlite3_prepare_v2(db.get(), utf8.constData(), int(utf8.size()), &statement.raw, nullptr) == SQLITE_OK
        && statement.raw;
}

}

Handle open(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {};
    const QString absolutePath = info.absoluteFilePath();
    const QByteArray base = uriBase(absolutePath);

    // Reading through the log would leave new -wal and -shm files in the other application's
    // folder, and there is nothing in a log that does not exist.
    if (isWalWithoutLog(absolutePath))
        return openWith(base, "immutable=1");

    // "immutable" reads the main file alone, without locks: the way in when the log, the
    // shared memory or a writer's lock keeps a read-only connection out. Not while a rollback
    // journal exists, though: the main file is then being rewritten and may be half done.
    if (Handle db = openWith(base, "mode=ro")) {
        if (canRead(db) || QFileInfo::exists(absolutePath + QStringLiteral("-journal")))
            return db;
    }
    return openWith(base, "immutable=1");
}

QStringList rows(const Handle &db, const QString &sql, const std::optional<QString> &bind)
{
    Statement statement;
    if (!prepare(db, sql, statement))
        return {};
    if (bind) {
        const QByteArray value = bind->toUtf8();
        sqlite3_bind_text(statement.raw, 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }
    QStringList result;
    while (sqlite3_step(statement.raw) == SQLITE_ROW) {
        if (sqlite3_column_type(statement.raw, 0) == SQLITE_NULL)
            continue;
        result.append(text(statement.raw, 0));
    }
    return result;
}

QList<QStringList> rows(const Handle &db, const QString &sql, int columns)
{
    Statement statement;
    if (!prepare(db, sql, statement))
        return {};
    QList<QStringList> result;
    while (sqlite3_step(statement.raw) == SQLITE_ROW) {
        QStringList row;
        row.reserve(std::clamp(columns, 0, sqlite3_column_count(statement.raw)));
        for (int column = 0; column < columns; ++column)
            row.append(text(statement.raw, column));
        result.append(row);
    }
    return result;
}

}
