#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Answers from Codex's two databases, asked again only when a database file or its
// write-ahead log changed. One per Codex monitor; not thread-safe: its monitor uses it from one
// scan at a time. Databases are opened read-only and never locked against Codex.
class CodexStoreCache
{
public:
    struct DesktopThread
    {
        QString title;
        QDateTime updated;

        bool operator==(const DesktopThread &) const = default;
    };

    // The newest unarchived rollout file that exists, from the state database.
    std::optional<QString> newestRollout(const QString &stateStore);
    // The newest thread of the desktop application's database.
    std::optional<DesktopThread> newestDesktopThread(const QString &desktopStore);

    // How often each database was queried, for tests.
    int rolloutQueries() const { return m_rolloutQueries; }
    int desktopQueries() const { return m_desktopQueries; }

    struct Stamp
    {
        QDateTime modified; // the later of the database's and its log's
        qint64 size = 0;    // both sizes together
        bool operator==(const Stamp &) const = default;
    };
    static std::optional<Stamp> stamp(const QString &database);

private:
    std::optional<Stamp> m_rolloutStamp;
    std::optional<QString> m_rollout;
    std::optional<Stamp> m_desktopStamp;
    std::optional<DesktopThread> m_desktop;
    int m_rolloutQueries = 0;
    int m_desktopQueries = 0;
};
