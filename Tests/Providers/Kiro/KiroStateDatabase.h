#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <initializer_list>

// State databases as `kiro-cli` keeps them: key-value tables whose values are JSON texts.
namespace KiroStateDatabase {

struct Row
{
    QString table;
    QString key;
    QString value;
};

// Creates the file with each row's table and the rows. It is built beside the path and moved
// into place whole: a provider may be reading the path meanwhile, and its read lock would make
// the writes fail as busy.
inline void write(const QString &path, std::initializer_list<Row> rows)
{
    const QString building = path + QStringLiteral(".building");
    QFile::remove(building);
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(building).constData(), &db), SQLITE_OK);
    QSet<QString> tables;
    for (const Row &row : rows) {
        if (!tables.contains(row.table)) {
            const QByteArray create = "CREATE TABLE " + row.table.toUtf8() + " (key TEXT PRIMARY KEY, value TEXT)";
            EXPECT_EQ(sqlite3_exec(db, create.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            tables.insert(row.table);
        }
        const QByteArray insert = "INSERT INTO " + row.table.toUtf8() + " (key, value) VALUES (?, ?)";
        sqlite3_stmt *statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, insert.constData(), -1, &statement, nullptr), SQLITE_OK);
        const QByteArray key = row.key.toUtf8();
        const QByteArray value = row.value.toUtf8();
        sqlite3_bind_text(statement, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    ASSERT_EQ(std::rename(QFile::encodeName(building).constData(), QFile::encodeName(path).constData()), 0);
}

inline QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

}
