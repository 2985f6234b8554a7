/*
 * Turns a tree of log files into a stream of parsed events. loadHistory gives each file a parser
 * of its own and keeps the last file's parser, path and byte offset in the members. poll lists the
 * files again and feeds that same parser the bytes beyond the offset, so a record split between
 * two reads is still completed. The history is therefore loaded first and polled afterwards, on
 * the same object.
 */
#include "Sessions/LMStudio/LMStudioLogTail.h"

#include "Platform/ForeignFile.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

// Reads from `file`'s current position to its end in chunks, handing each to the parser.
// Returns the bytes handed over; a failed read ends the reading with what was read so far.
quint64 readToEnd(QFile &file, LMStudioServerLog &parser, const LMStudioLogTail::Sink &sink,
                  const std::atomic<bool> *stop = nullptr)
{
    QByteArray buffer(LMStudioLogTail::chunk, Qt::Uninitialized);
    quint64 total = 0;
    for (;;) {
        // Relaxed order is enough: the flag only asks for an end and guards no other data.
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        const qint64 read = file.read(buffer.data(), buffer.size());
        if (read <= 0)
            break;
        for (const LMStudioServerLog::Event &event : parser.append(QByteArrayView(buffer.constData(), read)))
            sink(event);
        // Counts only what the parser has received, so an offset built from this total matches the
        // parser's state even when a later read fails.
        total += quint64(read);
    }
    return total;
}

// LM Studio's own log files only: a pipe, device or link put in their place is not read.
bool openLog(const QString &path, QFile &file)
{
    return ForeignFile::open(path).moveInto(file);
}

// The digits are checked by hand because toLongLong alone would accept surrounding spaces. A lone
// sign and a number too large for qint64 are absent.
std::optional<qint64> strictInteger(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    qsizetype i = (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    if (i == text.size())
        return std::nullopt;
    for (qsizetype j = i; j < text.size(); ++j)
        if (text[j] < u'0' || text[j] > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

}

LMStudioLogTail::LMStudioLogTail(QString directory, QTimeZone timeZone)
    : m_directory(std::move(directory))
    , m_timeZone(timeZone)
    , m_parser(timeZone)
{
}

LMStudioLogTail::Name LMStudioLogTail::split(const QString &fileName)
{
    // Takes off ".log", so the name must end with it, as logFiles ensures. "main.2.log" gives stem
    // "main" and number 2; "main.log" and "main.x.log" both give number 0.
    QStringView rest = QStringView(fileName).chopped(4);
    while (rest.startsWith(u'.'))
        rest = rest.sliced(1); // empty pieces do not count
    const qsizetype dot = rest.indexOf(u'.');
    if (dot < 0)
        return {rest.toString(), 0};
    QStringView number = rest.sliced(dot + 1);
    return {rest.first(dot).toString(), strictInteger(number).value_or(0)};
}

QStringList LMStudioLogTail::logFiles(const QString &directory)
{
    const QDir root(directory);
    QStringList folders = root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    folders.removeIf([](const QString &name) { return name.startsWith(QLatin1Char('.')); });
    std::sort(folders.begin(), folders.end());

    QStringList files;
    for (const QString &folder : std::as_const(folders)) {
        const QDir sub(root.filePath(folder));
        // The listing above holds plain files as well as folders; only folders are searched.
        if (!QFileInfo(sub.path()).isDir())
            continue;
        QStringList names = sub.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
        names.removeIf([](const QString &name) { return !name.endsWith(QLatin1String(".log")); });
        // Numbers are compared as numbers, so "main.10.log" follows "main.2.log", which text order
        // would reverse. Names with equal stem and number keep their listing order.
        std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            const Name x = split(a), y = split(b);
            if (x.stem != y.stem)
                return x.stem < y.stem;
            return x.number < y.number;
        });
        for (const QString &name : std::as_const(names))
            files.append(sub.filePath(name));
    }
    return files;
}

QList<LMStudioServerLog::Event> LMStudioLogTail::loadHistory()
{
    QList<LMStudioServerLog::Event> events;
    loadHistory([&events](const LMStudioServerLog::Event &event) { events.append(event); });
    return events;
}

void LMStudioLogTail::loadHistory(const Sink &sink, const std::atomic<bool> *stop)
{
    const QStringList files = logFiles(m_directory);
    for (qsizetype i = 0; i < files.size(); ++i) {
        // A new parser for each file keeps the unfinished end of one from being joined to the
        // start of the next.
        LMStudioServerLog parser(m_timeZone);
        QFile file;
        if (!openLog(files[i], file))
            continue;
        const quint64 read = file.seek(0) ? readToEnd(file, parser, sink, stop) : 0;
        file.close();
        // Only older files are finished. The last one may still grow, so its open record stays in
        // the parser for poll to complete.
        if (i + 1 < files.size()) {
            for (const LMStudioServerLog::Event &event : parser.finish())
                sink(event);
        } else {
            m_parser = std::move(parser);
            m_file = files[i];
            // The bytes parsed, not the file's size: whatever was appended meanwhile, or left
            // unread after a stop, is picked up by the next poll.
            m_offset = read;
        }
    }
}

QList<LMStudioServerLog::Event> LMStudioLogTail::poll()
{
    QList<LMStudioServerLog::Event> events;
    const QStringList files = logFiles(m_directory);
    if (files.isEmpty())
        return events;
    const QString &newest = files.last();
    if (m_file != newest) {
        // Must come before the parser is replaced, or the events still held for the previous file
        // would be lost.
        events += m_parser.finish();
        m_parser = LMStudioServerLog(m_timeZone);
        m_file = newest;
        m_offset = 0;
    }

    QFile file;
    if (!openLog(newest, file))
        return events;
    const qint64 length = file.size();
    if (length < 0) {
        m_offset = 0;
        return events;
    }
    if (quint64(length) < m_offset) {
        // Cut short or replaced under the same name: read it again from its start.
        m_offset = 0;
        if (length == 0)
            return events;
    }
    if (quint64(length) == m_offset)
        return events;
    // Moves on by the bytes actually read, which can pass the length measured above when the file
    // grows meanwhile. A failed seek leaves the offset, so the next poll tries again.
    if (file.seek(qint64(m_offset)))
        m_offset += readToEnd(file, m_parser, [&events](const LMStudioServerLog::Event &event) { events.append(event); });
    return events;
}
