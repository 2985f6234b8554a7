/*
 * Exercises a reader of SQLite files that other programs own and may be writing at the same
 * moment. Most tests build a file through a separate read-write connection, open it with
 * SQLiteStore::open and compare what rows gives back: first-column texts when no column count is
 * passed, whole rows when one is. Trouble shows as an empty handle or an empty result, so the
 * tests look for those instead of exceptions. Several also compare the file's state and its
 * folder's listing before and after, to catch a reader that writes or leaves files behind.
 */
#include "Providers/SQLiteStore.h"

#include "TestSupport/ForeignFiles.h"
#include "TestSupport/Printers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace SQLiteStoreTests {

namespace {

// A read-write connection of another program, as the files' owners have.
struct Writer
{
    sqlite3 *db = nullptr;

    explicit Writer(const QString &path)
    {
        // sqlite3_open creates a missing file, which is how the tests make new databases. Even a
        // failed open can leave a handle to be closed, so the destructor closes whatever is there;
        // closing null does nothing.
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    }
    ~Writer() { sqlite3_close(db); }
    // A copy would close the same connection twice.
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    void exec(const char *sql)
    {
        char *error = nullptr;
        // sqlite3_exec runs every statement in the text, separated by semicolons, so one call can
        // build a table and fill it. The error text comes from SQLite's own allocator and must go
        // back through sqlite3_free, which accepts the null left by a success.
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }
};

void makeDatabase(const QString &path, const char *sql)
{
    // The temporary connection is closed at the end of this statement, so on return no lock is
    // held and a WAL database has been folded back into its main file.
    Writer(path).exec(sql);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// What a reader must leave exactly as it found it.
struct FileState
{
    // The digest shows changed content, while the modification time also shows a write that put
    // the same bytes back.
    QByteArray digest;
    off_t size = 0;
    timespec modified{};

    static FileState of(const QString &path)
    {
        FileState state;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        state.digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        state.size = info.st_size;
        state.modified = info.st_mtim;
        return state;
    }

    bool operator==(const FileState &other) const
    {
        // timespec has no equality of its own, so both parts are compared. The nanoseconds matter
        // because a test can finish within the second in which its file was made.
        return digest == other.digest && size == other.size && modified.tv_sec == other.modified.tv_sec
            && modified.tv_nsec == other.modified.tv_nsec;
    }
};

class SQLiteStoreTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }
};

}

TEST_F(SQLiteStoreTest, MissingFileIsAbsentAndNothingIsCreated)
{
    // The second path lacks its folder as well, and the third is a null string. All three give an
    // empty handle, which rows must accept and answer with its usual empty result.
    for (const QString &missing : {path("state.vscdb"), path("no folder/state.vscdb"), QString()}) {
        SCOPED_TRACE(missing.toStdString());
        const SQLiteStore::Handle db = SQLiteStore::open(missing);
        EXPECT_FALSE(db);
        EXPECT_EQ(SQLiteStore::rows(db, "SELECT 1"), QStringList());
        EXPECT_EQ(SQLiteStore::rows(db, "SELECT 1, 2", 2), QList<QStringList>());
    }
    // Neither a database file nor the missing folder may have appeared.
    EXPECT_EQ(entries(dir.path()), QStringList());
}

TEST_F(SQLiteStoreTest, PathsThatAreNotPlainInAUriOpenTheFileTheyName)
{
    // Each file holds its own name, so reading another file shows.
    const QString names[] = {
        "Application Support/User/globalStorage/state.vscdb",
        "what?/why#not.db",
        "100%/x%41.db",
        "cache.db?mode=rwc",
        "#start.db",
        "Données été/日本語 ü.db",
        "tab\there & there+plus;semi=eq,comma'quote\".db",
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        // Some names contain slashes, so the folders above the file have to exist before SQLite
        // can create it.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QFileInfo(path(name)).path()));
        // The path is absolute and does not begin with "file:", so this plain sqlite3_open takes
        // it literally and the file on disk really carries the odd name.
        makeDatabase(path(name), "CREATE TABLE ItemTable(key TEXT, value TEXT)");
        Writer writer(path(name));
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(writer.db, "INSERT INTO ItemTable VALUES('name', ?)", -1, &insert, nullptr);
        const QByteArray utf8 = name.toUtf8();
        // The name is bound instead of pasted into the statement because one of the names contains
        // quotes. SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
        sqlite3_bind_text(insert, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
    }
    // What "x%41.db" would decode to, had the percent sign been left alone.
    makeDatabase(path("100%/xA.db"), "CREATE TABLE ItemTable(key TEXT, value TEXT);"
                                     "INSERT INTO ItemTable VALUES('name', 'impostor')");

    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const SQLiteStore::Handle db = SQLiteStore::open(path(name));
        ASSERT_TRUE(db);
        EXPECT_EQ(SQLiteStore::rows(db, "SELECT value FROM ItemTable WHERE key = ?", QStringLiteral("name")),
                  QStringList{name});
    }
    // "?mode=rwc" in a name must not turn into an option that may create the file.
    EXPECT_FALSE(SQLiteStore::open(path("cache.db")));
    // The loops above made no file of this short name, so finding one here would mean that an open
    // had created it.
    EXPECT_FALSE(QFileInfo::exists(path("cache.db")));
}

TEST_F(SQLiteStoreTest, RowsComeBackAsTextsInColumnOrder)
{
    // The columns have no declared type, so each value keeps the kind it was inserted with. In
    // x'41C328' the byte 41 is "A", C3 announces a two-byte character, and 28 is "(", which cannot
    // continue it. C3 alone becomes U+FFFD and the "(" survives.
    makeDatabase(path("threads.db"),
                 "CREATE TABLE t(a, b, c);"
                 "INSERT INTO t VALUES(NULL, 'x', 1);"
                 "INSERT INTO t VALUES('one', 'y', 2.5);"
                 "INSERT INTO t VALUES('two', NULL, NULL);"
                 "INSERT INTO t VALUES(42, '日本語', '');"
                 "INSERT INTO t VALUES(CAST(x'41C328' AS TEXT), x'4142', -7);");
    const SQLiteStore::Handle db = SQLiteStore::open(path("threads.db"));
    ASSERT_TRUE(db);

    // The first column's NULLs leave their rows out; numbers read as text; bad UTF-8 is replaced.
    EXPECT_EQ(SQLiteStore::rows(db, "SELECT a FROM t ORDER BY rowid"),
              (QStringList{"one", "two", "42", QStringLiteral("A\uFFFD(")}));
    // Of the five rows just the one with NULL in c drops out. The empty string is a value and
    // stays.
    EXPECT_EQ(SQLiteStore::rows(db, "SELECT c FROM t ORDER BY rowid"), (QStringList{"1", "2.5", "", "-7"}));

    // With columns, NULLs stay as empty texts and every row has exactly that many.
    EXPECT_EQ(SQLiteStore::rows(db, "SELECT a, b FROM t ORDER BY rowid", 2),
              (QList<QStringList>{{"", "x"}, {"one", "y"}, {"two", ""}, {"42", "日本語"}, {QStringLiteral("A\uFFFD("), "AB"}}));
    // The query has one column and four are asked for, so the three missing ones are filled with
    // empty texts. Asking for none, as below, still gives one empty row for each row found.
    EXPECT_EQ(SQLiteStore::rows(db, "SELECT b FROM t WHERE rowid <= 2 ORDER BY rowid", 4),
              (QList<QStringList>{{"x", "", "", ""}, {"y", "", "", ""}}));
    EXPECT_EQ(SQLiteStore::rows(db, "SELECT a FROM t WHERE rowid <= 2", 0), (QList<QStringList>{{}, {}}));
    EXPECT_EQ(SQLiteStore::rows(db, "SELECT a, b FROM t WHERE 0", 2), QList<QStringList>());
}

TEST_F(SQLiteStoreTest, TheBoundTextIsAValueNeverSql)
{
    // Inside an SQL literal two single quotes stand for one, so the stored key is it's "quoted",
    // the same text that is bound below.
    makeDatabase(path("state.vscdb"),
                 "CREATE TABLE ItemTable(key TEXT UNIQUE, value TEXT);"
                 "INSERT INTO ItemTable VALUES('it''s \"quoted\"', 'found');"
                 "INSERT INTO ItemTable VALUES('other', 'secret');");
    const SQLiteStore::Handle db = SQLiteStore::open(path("state.vscdb"));
    ASSERT_TRUE(db);
    const QString sql = "SELECT value FROM ItemTable WHERE key = ?";

    EXPECT_EQ(SQLiteStore::rows(db, sql, QStringLiteral("it's \"quoted\"")), QStringList{"found"});
    // Pasted into the statement, this text would make the condition true for every row and bring
    // back both values. As a bound value it is a key that does not exist.
    EXPECT_EQ(SQLiteStore::rows(db, sql, QStringLiteral("x' OR '1'='1")), QStringList());
    EXPECT_EQ(SQLiteStore::rows(db, sql, QStringLiteral("'; DROP TABLE ItemTable; --")), QStringList());
    EXPECT_EQ(SQLiteStore::rows(db, sql, QStringLiteral("other")), QStringList{"secret"});
    // No bind leaves the parameter NULL, which matches nothing.
    EXPECT_EQ(SQLiteStore::rows(db, sql), QStringList());
    // Both rows are still there, so the DROP TABLE text above was not run either.
    EXPECT_EQ(SQLiteStore::rows(db, "SELECT count(*) FROM ItemTable"), QStringList{"2"});
}

TEST_F(SQLiteStoreTest, StatementsThatDoNotRunGiveNothingAndWriteNothing)
{
    makeDatabase(path("state.vscdb"), "CREATE TABLE ItemTable(key TEXT, value TEXT);"
                                      "INSERT INTO ItemTable VALUES('k', 'v')");
    const FileState before = FileState::of(path("state.vscdb"));
    {
        const SQLiteStore::Handle db = SQLiteStore::open(path("state.vscdb"));
        ASSERT_TRUE(db);
        // RETURNING makes the INSERT and the UPDATE produce rows, so a reader that ran them would
        // give itself away in the result as well as in the file.
        for (const char *sql : {"SELECT value FROM Missing", "SELEC value FROM ItemTable", "",
                                "INSERT INTO ItemTable VALUES('new', 'row') RETURNING value",
                                "UPDATE ItemTable SET value = 'changed' RETURNING value",
                                "DROP TABLE ItemTable", "CREATE TABLE Other(x)"}) {
            SCOPED_TRACE(sql);
            EXPECT_EQ(SQLiteStore::rows(db, sql, QStringLiteral("k")), QStringList());
            EXPECT_EQ(SQLiteStore::rows(db, sql, 2), QList<QStringList>());
        }
        // The same handle still answers a good query after all the failed ones, and the row is
        // unchanged.
        EXPECT_EQ(SQLiteStore::rows(db, "SELECT key, value FROM ItemTable", 2), (QList<QStringList>{{"k", "v"}}));
    }
    // The handle went out of scope above, so anything written on closing would show here too.
    EXPECT_TRUE(FileState::of(path("state.vscdb")) == before);
    EXPECT_EQ(entries(dir.path()), QStringList{"state.vscdb"});
}

TEST_F(SQLiteStoreTest, AFileThatIsNotADatabaseGivesNoRows)
{
    // SQLite takes a file of no bytes for a valid database without tables, so it fails differently
    // from the others. The last content has the correct 16-byte header, its final zero byte kept
    // by the explicit length, followed by garbage, so a check of the header alone would accept it.
    const QByteArray contents[] = {
        QByteArray(),
        QByteArray("{\"not\": \"a database\"}\n"),
        QByteArray(4096, 'x'),
        QByteArray("SQLite format 3\0", 16) + QByteArray(200, '\xff'),
    };
    int index = 0;
    for (const QByteArray &content : contents) {
        SCOPED_TRACE(index);
        const QString file = path(QStringLiteral("file%1.db").arg(index++));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        const FileState before = FileState::of(file);
        {
            // Whether open gives a handle for such files is left open on purpose; either way the
            // queries must give no rows.
            const SQLiteStore::Handle db = SQLiteStore::open(file);
            EXPECT_EQ(SQLiteStore::rows(db, "SELECT value FROM ItemTable WHERE key = ?", QStringLiteral("k")),
                      QStringList());
            EXPECT_EQ(SQLiteStore::rows(db, "SELECT name FROM sqlite_master", 1), QList<QStringList>());
        }
        EXPECT_TRUE(FileState::of(file) == before);
    }
    // One file for each content and nothing else, so no journal or log was left beside them.
    EXPECT_EQ(entries(dir.path()).size(), std::size(contents));
}

TEST_F(SQLiteStoreTest, ReadingLeavesTheFileAndItsFolderAlone)
{
    struct Case { const char *name; const char *setup; };
    const Case cases[] = {
        {"rollback.db", "CREATE TABLE t(v); INSERT INTO t VALUES('a'), ('b')"},
        // The writer's last close checkpoints and removes its -wal and -shm files.
        {"wal.db", "PRAGMA journal_mode=WAL; CREATE TABLE t(v); INSERT INTO t VALUES('a'), ('b')"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder of its own, so the listing holds one name and any extra file
        // stands out.
        QTemporaryDir folder;
        const QString file = folder.filePath(c.name);
        makeDatabase(file, c.setup);
        const QStringList listing = entries(folder.path());
        ASSERT_EQ(listing, QStringList{c.name});
        const FileState before = FileState::of(file);
        {
            const SQLiteStore::Handle db = SQLiteStore::open(file);
            ASSERT_TRUE(db);
            EXPECT_EQ(SQLiteStore::rows(db, "SELECT v FROM t ORDER BY v"), (QStringList{"a", "b"}));
            EXPECT_EQ(SQLiteStore::rows(db, "SELECT v, rowid FROM t ORDER BY v", 2),
                      (QList<QStringList>{{"a", "1"}, {"b", "2"}}));
            // An ordinary connection to a WAL database creates -wal and -shm files and may remove
            // them again on closing. The listing is therefore also checked while the handle is
            // open.
            EXPECT_EQ(entries(folder.path()), listing) << "while open";
        }
        EXPECT_TRUE(FileState::of(file) == before);
        EXPECT_EQ(entries(folder.path()), listing);
    }
}

TEST_F(SQLiteStoreTest, ADatabaseHeldByAWriterIsReadOrFailsSoftly)
{
    const QString setup = "CREATE TABLE t(v); INSERT INTO t VALUES('committed');";

    {
        SCOPED_TRACE("rollback journal, writer holds a reserved lock");
        const QString file = path("reserved.db");
        makeDatabase(file, setup.toUtf8().constData());
        Writer writer(file);
        // BEGIN IMMEDIATE takes the reserved lock, which still lets others read. The pending row
        // stays in the writer's own cache, so the reader sees the last committed state.
        writer.exec("BEGIN IMMEDIATE; INSERT INTO t VALUES('pending');");
        const SQLiteStore::Handle db = SQLiteStore::open(file);
        EXPECT_EQ(SQLiteStore::rows(db, "SELECT v FROM t"), QStringList{"committed"});
        writer.exec("COMMIT");
    }
    {
        SCOPED_TRACE("rollback journal, writer holds an exclusive lock before writing");
        const QString file = path("exclusive.db");
        makeDatabase(file, setup.toUtf8().constData());
        Writer writer(file);
        // This lock would turn an ordinary reader away as busy. Nothing has been changed yet and
        // there is no journal, so the main file is whole and its committed row is expected despite
        // the lock.
        writer.exec("BEGIN EXCLUSIVE");
        const SQLiteStore::Handle db = SQLiteStore::open(file);
        EXPECT_EQ(SQLiteStore::rows(db, "SELECT v FROM t"), QStringList{"committed"});
        writer.exec("COMMIT");
    }
    {
        SCOPED_TRACE("rollback journal, writer is rewriting the file");
        const QString file = path("writing.db");
        makeDatabase(file, setup.toUtf8().constData());
        Writer writer(file);
        writer.exec("BEGIN EXCLUSIVE; INSERT INTO t VALUES('pending');");
        // The journal appears with the writer's first change. It sets this case apart from the
        // previous one, where the same lock was held but the file could be read.
        ASSERT_TRUE(QFileInfo::exists(file + "-journal"));
        const SQLiteStore::Handle db = SQLiteStore::open(file);
        // The half-written main file is not read; the same handle reads once the writer is done.
        EXPECT_EQ(SQLiteStore::rows(db, "SELECT v FROM t"), QStringList());
        EXPECT_EQ(SQLiteStore::rows(db, "SELECT v FROM t", 1), QList<QStringList>());
        // In the default journal mode the commit deletes the journal, after which the main file is
        // complete again.
        writer.exec("COMMIT");
        EXPECT_EQ(SQLiteStore::rows(db, "SELECT v FROM t ORDER BY rowid"), (QStringList{"committed", "pending"}));
    }
    {
        SCOPED_TRACE("WAL, writer open with a transaction under way");
        const QString file = path("wal.db");
        makeDatabase(file, ("PRAGMA journal_mode=WAL;" + setup).toUtf8().constData());
        Writer writer(file);
        // With automatic checkpoints off, the first insert is committed but stays in the log, and
        // the second is still inside a transaction. A reader that ignored the log would miss the
        // first; one that ignored transactions would show the second.
        writer.exec("PRAGMA wal_autocheckpoint=0; INSERT INTO t VALUES('in the log');"
                    "BEGIN IMMEDIATE; INSERT INTO t VALUES('pending');");
        const SQLiteStore::Handle db = SQLiteStore::open(file);
        EXPECT_EQ(SQLiteStore::rows(db, "SELECT v FROM t ORDER BY rowid"), (QStringList{"committed", "in the log"}));
        writer.exec("COMMIT");
    }
    {
        SCOPED_TRACE("WAL, writer keeps the database locked for itself");
        const QString file = path("wal-exclusive.db");
        makeDatabase(file, ("PRAGMA journal_mode=WAL;" + setup).toUtf8().constData());
        Writer writer(file);
        // With exclusive locking set before the log is first used, SQLite keeps the log's index in
        // the writer's memory and makes no -shm file, so another connection cannot share the log.
        writer.exec("PRAGMA locking_mode=EXCLUSIVE; INSERT INTO t VALUES('in the log');");
        const SQLiteStore::Handle db = SQLiteStore::open(file);
        // Only the main file can be read: what was checkpointed before the writer took the lock.
        EXPECT_EQ(SQLiteStore::rows(db, "SELECT v FROM t ORDER BY rowid"), QStringList{"committed"});
    }
}

// Another tool's database can be swapped for a pipe, a link or a folder; none of them is
// opened, and none of SQLite's own opens waits on a pipe.
TEST_F(SQLiteStoreTest, OnlyARegularFileAtThePathIsOpened)
{
    makeDatabase(path("real.db"), "CREATE TABLE t(v); INSERT INTO t VALUES('a')");
    Testing::makeFifo(path("pipe.db"));
    // This link leads to a good database and must still give nothing: what counts is the thing at
    // the path itself, not what it points to.
    ASSERT_TRUE(QFile::link(path("real.db"), path("link.db")));
    ASSERT_TRUE(QFile::link(path("pipe.db"), path("link-to-pipe.db")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.db"));

    const struct
    {
        const char *name;
        QStringList rows;
    } cases[] = {
        {"real.db", {"a"}}, {"pipe.db", {}}, {"link.db", {}}, {"link-to-pipe.db", {}}, {"folder.db", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = Testing::withoutBlocking({path("pipe.db")}, [&] {
            const SQLiteStore::Handle db = SQLiteStore::open(path(c.name));
            return SQLiteStore::rows(db, "SELECT v FROM t");
        });
        // An empty optional means the call blocked, which is not the same as an empty list of
        // rows. It must be ruled out before the value is read.
        ASSERT_TRUE(rows) << "the open waited on the pipe";
        EXPECT_EQ(*rows, c.rows);
    }
}

TEST_F(SQLiteStoreTest, PipesBesideTheDatabaseDoNotHoldTheReader)
{
    const QString wal = path("wal.db");
    makeDatabase(wal, "PRAGMA journal_mode=WAL; CREATE TABLE t(v); INSERT INTO t VALUES('committed')");
    // Closing the writer removed the log, which frees its name for the pipe made next.
    ASSERT_FALSE(QFileInfo::exists(wal + "-wal"));
    Testing::makeFifo(wal + "-wal");
    Testing::makeFifo(wal + "-shm");
    const QString rollback = path("rollback.db");
    makeDatabase(rollback, "CREATE TABLE t(v); INSERT INTO t VALUES('committed')");
    Testing::makeFifo(rollback + "-journal");
    const QStringList pipes{wal + "-wal", wal + "-shm", rollback + "-journal"};

    const auto read = [&](const QString &file) {
        // The temporary handle lives until rows has returned, so opening, querying and closing all
        // happen under the guard against blocking.
        return Testing::withoutBlocking(pipes, [&] { return SQLiteStore::rows(SQLiteStore::open(file), "SELECT v FROM t"); });
    };
    const auto walRows = read(wal);
    ASSERT_TRUE(walRows) << "SQLite waited on the pipe in place of the log";
    EXPECT_EQ(*walRows, QStringList{"committed"}) << "the main file is read alone";
    const auto rollbackRows = read(rollback);
    ASSERT_TRUE(rollbackRows) << "SQLite waited on the pipe in place of the journal";
    EXPECT_EQ(*rollbackRows, QStringList()) << "a journal beside it means the main file may be half written";
}

TEST_F(SQLiteStoreTest, BoundsOnTheFileAndOnAValue)
{
    const QString huge = path("huge.db");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A single byte over the limit is enough for the file to be refused.
        ASSERT_TRUE(file.resize(SQLiteStore::databaseLimit + 1)); // sparse: takes no room
    }
    EXPECT_FALSE(SQLiteStore::open(huge));

    const QString file = path("values.db");
    // In SQLite's printf the precision of %c repeats the character, so the second value is 100
    // letters long.
    makeDatabase(file, "CREATE TABLE t(k, v); INSERT INTO t VALUES('small', 'ok'), ('large', printf('%.100c', 'x'))");
    const SQLiteStore::Handle db = SQLiteStore::open(file);
    EXPECT_EQ(SQLiteStore::rows(db, "SELECT v FROM t WHERE k = ?", QString("small"), 64), QStringList{"ok"});
    // The last argument limits the size of a value. 100 exceeds 64, so the query gives no row at
    // all instead of a shortened text; a limit of exactly 100 lets the value through. value(0)
    // turns a missing row into an empty text, so a failure reads as size 0.
    EXPECT_EQ(SQLiteStore::rows(db, "SELECT v FROM t WHERE k = ?", QString("large"), 64), QStringList());
    EXPECT_EQ(SQLiteStore::rows(db, "SELECT v FROM t WHERE k = ?", QString("large"), 100).value(0).size(), 100);
}

} // namespace SQLiteStoreTests
