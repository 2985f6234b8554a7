#include "Providers/SQLiteStore.h"

#include "Platform/ForeignFile.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace SQLiteStore {

void Closer::operator()(sqlite3 *db) const noexcept
{
    sqlite3_close_v2(db);
}

namespace {

// SQLite opens files by name itself: the database (after resolving every link in its path),
// then its log, shared memory and journal beside it. Each of them could be a named pipe whose
// open never returns, and the database could be swapped between our check and SQLite's own
// open. So every open SQLite makes goes through this one: it never blocks, it keeps only
// regular files (and folders, which SQLite opens to sync them), and the database itself must
// be the very file that was checked.
struct Identity
{
    dev_t device;
    ino_t inode;
};

sqlite3_syscall_ptr systemOpen = nullptr;
thread_local const Identity *expectedDatabase = nullptr;

int guardedOpen(const char *path, int flags, int mode)
{
    using Open = int (*)(const char *, int, int);
    const int descriptor = reinterpret_cast<Open>(systemOpen)(path, flags | O_NONBLOCK, mode);
    if (descriptor < 0)
        return descriptor;
    // SQLite seeds its random numbers from this device, perhaps while it opens a connection.
    const bool randomness = std::strcmp(path, "/dev/urandom") == 0;
    const Identity *expected = randomness ? nullptr : std::exchange(expectedDatabase, nullptr);
    struct stat info = {};
    bool kept = ::fstat(descriptor, &info) == 0;
    if (kept && expected)
        kept = S_ISREG(info.st_mode) && info.st_dev == expected->device && info.st_ino == expected->inode;
    else if (kept)
        kept = S_ISREG(info.st_mode) || S_ISDIR(info.st_mode) || (randomness && S_ISCHR(info.st_mode));
    if (kept)
        return descriptor;
    ::close(descriptor);
    errno = EACCES;
    return -1;
}

void guardOpens()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
        if (!vfs || vfs->iVersion < 3 || !vfs->xGetSystemCall || !vfs->xSetSystemCall)
            return;
        systemOpen = vfs->xGetSystemCall(vfs, "open");
        if (systemOpen)
            vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&guardedOpen));
    });
}

bool opensAreGuarded()
{
    guardOpens();
    return systemOpen != nullptr;
}

// SQLite decodes %HH in a file: URI and stops the path at "?" or "#", so every byte outside
// the URI-safe set is encoded; the path then names exactly the file it names on disk.
QByteArray uriBase(const QString &absolutePath)
{
    return QByteArrayLiteral("file://") + QFile::encodeName(absolutePath).toPercentEncoding("/");
}

// SQLite opens the database file while it opens the connection, on this thread.
Handle openWith(const QByteArray &base, const char *option, const Identity &checked)
{
    sqlite3 *raw = nullptr;
    const QByteArray uri = base + '?' + option;
    expectedDatabase = &checked;
    const int result = sqlite3_open_v2(uri.constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    expectedDatabase = nullptr;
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
bool isWalWithoutLog(const ForeignFile &file, const QString &absolutePath)
{
    const QByteArray header = file.readAt(0, 100).value_or(QByteArray());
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
    if (path.isEmpty())
        return {};
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    const ForeignFile file = ForeignFile::open(absolutePath);
    if (!file.isOpen() || file.size() > databaseLimit || !opensAreGuarded())
        return {};
    const Identity checked{file.info().st_dev, file.info().st_ino};
    const QByteArray base = uriBase(absolutePath);

    // Reading through the log would leave new -wal and -shm files in the other application's
    // folder, and there is nothing in a log that does not exist.
    if (isWalWithoutLog(file, absolutePath))
        return openWith(base, "immutable=1", checked);

    // "immutable" reads the main file alone, without locks: the way in when the log, the
    // shared memory or a writer's lock keeps a read-only connection out. Not while a rollback
    // journal exists, though: the main file is then being rewritten and may be half done.
    if (Handle db = openWith(base, "mode=ro", checked)) {
        if (canRead(db) || QFileInfo::exists(absolutePath + QStringLiteral("-journal")))
            return db;
    }
    return openWith(base, "immutable=1", checked);
}

QStringList rows(const Handle &db, const QString &sql, const std::optional<QString> &bind, std::optional<qint64> valueLimit)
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
        if (valueLimit && sqlite3_column_bytes(statement.raw, 0) > *valueLimit)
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
