#pragma once

#include "Sessions/LMStudio/LMStudioServerLog.h"

#include <QList>
#include <QString>
#include <QTimeZone>
#include <atomic>
#include <functional>
#include <optional>

// Follows LM Studio's server logs: <directory>/<month folder>/<stem>[.<n>].log. The history
// is read once from the start of every file; after that only the bytes appended to the newest
// file are read, so a poll costs what was appended, never the size of the log. A switch to a
// new newest file, and a file cut short, are followed. Not thread-safe: one thread at a time
// (the background task that loads the history, then whoever polls).
class LMStudioLogTail
{
public:
    static constexpr qint64 chunk = 4 * 1024 * 1024;

    LMStudioLogTail(QString directory, QTimeZone timeZone = QTimeZone::systemTimeZone());

    // The log files in reading order, oldest first: subfolders (not hidden) in text order,
    // in each the ".log" files by stem, then by number (stem.log is number 0).
    static QStringList logFiles(const QString &directory);

    using Sink = std::function<void(const LMStudioServerLog::Event &)>;

    // Hands every event of every file to `sink` as it is read, oldest file first, so that a
    // history of gigabytes is never held at once; the tail then follows the newest file from
    // where the reading stopped. Reading stops early, between chunks, once `stop` is set.
    void loadHistory(const Sink &sink, const std::atomic<bool> *stop = nullptr);
    // The same, gathered in a list.
    QList<LMStudioServerLog::Event> loadHistory();
    // The events of the bytes appended to the newest file since the last call, or of a new
    // newest file (after the previous file's unfinished line and open record).
    QList<LMStudioServerLog::Event> poll();

    const std::optional<QString> &file() const { return m_file; }
    quint64 offset() const { return m_offset; }

private:
    struct Name
    {
        QString stem;
        qint64 number = 0;
    };
    static Name split(const QString &fileName);

    QString m_directory;
    QTimeZone m_timeZone;
    LMStudioServerLog m_parser;
    std::optional<QString> m_file;
    quint64 m_offset = 0;
};
