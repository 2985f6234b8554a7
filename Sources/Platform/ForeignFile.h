#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <optional>
#include <sys/stat.h>

// A file of another program: its login, state, cache, log or transcript. Such a file is
// outside input: it may be missing, be a named pipe or a device that blocks an open or a read
// for ever, be swapped for a link, or grow without end. So it is opened without blocking,
// accepted only as a regular file, and read within a bound the caller gives.
// The reads still wait for the disk: call them off the main thread. Any thread; an object
// has one owner at a time.
class ForeignFile
{
public:
    enum class Status
    {
        ok,
        absent,     // nothing at the path (or a folder on the way is missing)
        notRegular, // a folder, pipe, socket, device, or a link where none is followed
        tooLarge,   // more bytes than the caller's bound
        unreadable, // no permission, a lease, an I/O error
    };

    // Whether a link in the last place of the path is followed. Links among the folders on
    // the way are always followed: a profile folder may well be one.
    enum class Links
    {
        refuse,
        follow,
    };

    struct Contents
    {
        Status status = Status::absent;
        QByteArray bytes; // empty unless ok

        explicit operator bool() const { return status == Status::ok; }
    };

    // Never blocks on what it finds at the path; check isOpen() or status().
    static ForeignFile open(const QString &path, Links links = Links::refuse);
    // The same for a name inside an open folder.
    static ForeignFile openAt(int folder, const char *name, Links links = Links::refuse);
    // The whole file when it holds at most `limit` bytes.
    static Contents read(const QString &path, qint64 limit, Links links = Links::refuse);

    ForeignFile(ForeignFile &&other) noexcept;
    ForeignFile &operator=(ForeignFile &&other) noexcept;
    ForeignFile(const ForeignFile &) = delete;
    ForeignFile &operator=(const ForeignFile &) = delete;
    ~ForeignFile();

    bool isOpen() const { return m_descriptor >= 0; }
    Status status() const { return m_status; }
    int descriptor() const { return m_descriptor; }
    // As found when the file was opened.
    const struct stat &info() const { return m_info; }
    qint64 size() const { return qint64(m_info.st_size); }
    QDateTime modified() const;

    // The whole file from its start, as long as it holds at most `limit` bytes, also when it
    // grows while it is read.
    Contents readAll(qint64 limit) const;
    // Up to `count` bytes from `start`, fewer where the file ends; absent when reading fails.
    std::optional<QByteArray> readAt(qint64 start, qint64 count) const;
    // Hands the descriptor over to `file`, which then owns it; false (and the file is closed)
    // when there is none or Qt refuses it.
    bool moveInto(QFile &file, QIODevice::OpenMode mode = QIODevice::ReadOnly);

    // "absent", "not a regular file", "too large" or "unreadable", for log lines.
    static const char *describe(Status status);

private:
    ForeignFile(int descriptor, Status status, const struct stat &info);
    static ForeignFile checked(int descriptor, int openError);

    int m_descriptor = -1;
    Status m_status = Status::absent;
    struct stat m_info = {};
};
