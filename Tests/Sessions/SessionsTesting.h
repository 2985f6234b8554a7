/*
 * Helpers shared by session tests: they build real files and SQLite databases on disk, parse UTC
 * dates, and stand in for the system's process table. The file helpers are free functions that use
 * gtest assertions, so a broken setup shows up as a failure in the test that called them.
 * FakeProcesses implements ProcessInfo over two hash tables, which a test fills first and the code
 * under test then queries through the interface. One mutex guards both tables, so queries may come
 * from another thread while the test changes them.
 */
#pragma once

#include "Platform/ProcessInfo.h"
#include "Sessions/AgentSession.h"
#include "TestSupport/Printers.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <mutex>
#include <optional>
#include <ostream>
#include <vector>


// gtest finds this by argument-dependent lookup, so it has to stay in the global namespace beside
// AgentSession. Unset optionals print as "-".
inline void PrintTo(const AgentSession &s, std::ostream *out)
{
    *out << '{' << s.id.toStdString() << " \"" << s.name.toStdString() << "\" \"" << s.detail.toStdString() << "\" "
         << toRaw(s.state).toStdString() << " waiting " << (s.waitingFor ? s.waitingFor->toStdString() : "-") << " since "
         << s.since.toString(Qt::ISODateWithMs).toStdString() << " pid "
         << (s.processID ? std::to_string(*s.processID) : "-") << '}';
}

namespace SessionsTesting {

// Text without a zone is read as local time, so pass a trailing "Z" for results that don't depend
// on the machine: "2025-01-01T12:00:00Z" stays 12:00.
inline QDateTime utc(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toUTC();
}

// Writes the file (and its folders); sets its modification date when given.
inline void write(const QString &path, const QByteArray &contents, std::optional<QDateTime> modified = std::nullopt)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT returns from this helper only; the calling test is marked failed but goes on
    // running.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(contents), contents.size());
    ASSERT_TRUE(file.flush()); // a later flush would set the date again
    if (modified) {
        ASSERT_TRUE(file.setFileTime(*modified, QFileDevice::FileModificationTime));
    }
}

// Opening with ReadWrite doesn't truncate, so the contents survive and only the date changes.
inline void touch(const QString &path, const QDateTime &modified)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// A SQLite database made by the test, as another tool would leave it.
inline void database(const QString &path, std::initializer_list<const char *> statements)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    for (const char *statement : statements) {
        char *error = nullptr;
        const int result = sqlite3_exec(db, statement, nullptr, nullptr, &error);
        // Copied before the free, because the message belongs to SQLite; it stays null when the
        // statement succeeded.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        // EXPECT rather than ASSERT, so the remaining statements still run and the database is
        // closed.
        EXPECT_EQ(result, SQLITE_OK) << statement << ": " << message;
    }
    sqlite3_close(db);
}

// Processes as a test wants them: alive or not, with a start time or none.
class FakeProcesses : public ProcessInfo
{
public:
    struct Process
    {
        std::optional<QDateTime> started;
        qint64 parent = 1;
    };

    void add(qint64 pid, std::optional<QDateTime> started = std::nullopt, qint64 parent = 1)
    {
        std::lock_guard lock(m_lock);
        // Adding a pid again replaces its earlier entry.
        m_processes.insert(pid, Process{started, parent});
    }
    void remove(qint64 pid)
    {
        std::lock_guard lock(m_lock);
        m_processes.remove(pid);
    }
    void addRunning(const QString &name, RunningProcess process)
    {
        std::lock_guard lock(m_lock);
        m_running[name].append(process);
    }
    void clearRunning()
    {
        std::lock_guard lock(m_lock);
        m_running.clear();
    }

    bool exists(qint64 pid) const override
    {
        std::lock_guard lock(m_lock);
        return m_processes.contains(pid);
    }
    std::optional<QDateTime> startTime(qint64 pid) const override
    {
        std::lock_guard lock(m_lock);
        // No value means either an unknown pid or a known process without a start time; exists()
        // tells the two apart.
        return m_processes.contains(pid) ? m_processes.value(pid).started : std::nullopt;
    }
    std::optional<qint64> parent(qint64 pid) const override
    {
        std::lock_guard lock(m_lock);
        return m_processes.contains(pid) ? std::optional<qint64>(m_processes.value(pid).parent) : std::nullopt;
    }
    QList<RunningProcess> running(const QString &name) const override
    {
        std::lock_guard lock(m_lock);
        return m_running.value(name);
    }

private:
    // Mutable because the const queries lock it too.
    mutable std::mutex m_lock;
    QHash<qint64, Process> m_processes;
    // Kept apart from m_processes: a process added by name isn't found by exists() unless add() is
    // called for its pid as well.
    QHash<QString, QList<RunningProcess>> m_running;
};

}
