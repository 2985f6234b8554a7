/*
 * Opens files through raw descriptors and reports failure as a status instead of an error number.
 * Opening by path or by folder ends in one shared check, which alone sets the ok status and stores
 * the fstat result that the size and time come from. Reading a whole file in one call chains the
 * open, the bound check and a pread loop. An object owns its descriptor until it is destroyed,
 * moved from or hands it to a QFile.
 */
#include "Platform/ForeignFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

int flags(ForeignFile::Links links)
{
    // O_NONBLOCK: opening a named pipe for reading would otherwise wait for a writer, and a
    // file under another process's lease for that process.
    return O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == ForeignFile::Links::refuse ? O_NOFOLLOW : 0);
}

// Sorts the errno of a failed open. Whatever has no case of its own, such as EACCES, counts as
// unreadable.
ForeignFile::Status statusOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ForeignFile::Status::absent;
    case ELOOP:  // the link that is not followed
    case ENXIO:  // a socket
    case ENODEV: // a device without a driver
        return ForeignFile::Status::notRegular;
    default:
        return ForeignFile::Status::unreadable;
    }
}

}

ForeignFile::ForeignFile(int descriptor, Status status, const struct stat &info)
    : m_descriptor(descriptor)
    , m_status(status)
    , m_info(info)
{
}

// The type is tested on the open descriptor and not on the path, so the file examined is the one
// read later, even if the path is replaced meanwhile. A refused descriptor is closed here, because
// the returned object holds -1 and its destructor closes nothing.
ForeignFile ForeignFile::checked(int descriptor, int openError)
{
    if (descriptor < 0)
        return ForeignFile(-1, statusOf(openError), {});
    struct stat info = {};
    if (::fstat(descriptor, &info) != 0) {
        ::close(descriptor);
        return ForeignFile(-1, Status::unreadable, {});
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return ForeignFile(-1, Status::notRegular, {});
    }
    return ForeignFile(descriptor, Status::ok, info);
}

ForeignFile ForeignFile::open(const QString &path, Links links)
{
    if (path.isEmpty())
        return ForeignFile(-1, Status::absent, {});
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags(links));
    return checked(descriptor, errno);
}

ForeignFile ForeignFile::openAt(int folder, const char *name, Links links)
{
    const int descriptor = ::openat(folder, name, flags(links));
    return checked(descriptor, errno);
}

ForeignFile::Contents ForeignFile::read(const QString &path, qint64 limit, Links links)
{
    const ForeignFile file = open(path, links);
    if (!file.isOpen())
        return {file.status(), {}};
    return file.readAll(limit);
}

// The source is left with -1, so only one of the two objects closes the descriptor.
ForeignFile::ForeignFile(ForeignFile &&other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_status(other.m_status)
    , m_info(other.m_info)
{
}

ForeignFile &ForeignFile::operator=(ForeignFile &&other) noexcept
{
    // Without this test a self-move would close the descriptor and then keep its stale number.
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_status = other.m_status;
        m_info = other.m_info;
    }
    return *this;
}

ForeignFile::~ForeignFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

QDateTime ForeignFile::modified() const
{
    // Whole milliseconds, the rest cut off: 2 s and 345,678,901 ns give 2345.
    const qint64 ms = qint64(m_info.st_mtim.tv_sec) * 1000 + m_info.st_mtim.tv_nsec / 1'000'000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

ForeignFile::Contents ForeignFile::readAll(qint64 limit) const
{
    if (!isOpen())
        return {m_status, {}};
    // A file already over the bound at the open is refused before a byte is read.
    if (limit < 0 || size() > limit)
        return {Status::tooLarge, {}};
    // One byte past the bound tells a file that grew past it from one that ends there.
    const std::optional<QByteArray> bytes = readAt(0, limit + 1);
    if (!bytes)
        return {Status::unreadable, {}};
    // With a limit of 10, a file of 10 bytes that grew to 12 yields 11 here and is too large; one
    // that still ends at 10 is ok.
    if (bytes->size() > limit)
        return {Status::tooLarge, {}};
    return {Status::ok, *bytes};
}

std::optional<QByteArray> ForeignFile::readAt(qint64 start, qint64 count) const
{
    if (!isOpen() || start < 0 || count < 0)
        return std::nullopt;
    // The file may grow or shrink meanwhile: the buffer grows with what is read, never ahead
    // of it beyond the size seen at the open.
    QByteArray bytes;
    // For a file of 100 bytes, start 0 and count 1001 this reserves 101 bytes, not 1001.
    bytes.reserve(qsizetype(std::min(count, std::max<qint64>(size() - start, 0) + 1)));
    char chunk[64 * 1024];
    qint64 offset = start;
    while (bytes.size() < count) {
        const size_t wanted = size_t(std::min<qint64>(qint64(sizeof chunk), count - bytes.size()));
        // pread leaves the descriptor's own position alone, so reads do not depend on each other.
        const ssize_t got = ::pread(m_descriptor, chunk, wanted, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        // A failure part way drops the bytes read so far; a partial result is returned only at the
        // end of the file.
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(chunk, qsizetype(got));
        offset += got;
    }
    return bytes;
}

bool ForeignFile::moveInto(QFile &file, QIODevice::OpenMode mode)
{
    if (!isOpen())
        return false;
    // Given up before the open, so that the destructor cannot close a descriptor the QFile now
    // owns.
    const int descriptor = std::exchange(m_descriptor, -1);
    if (file.open(descriptor, mode, QFileDevice::AutoCloseHandle))
        return true;
    ::close(descriptor);
    return false;
}

const char *ForeignFile::describe(Status status)
{
    switch (status) {
    case Status::ok:
        return "readable";
    case Status::absent:
        return "absent";
    case Status::notRegular:
        return "not a regular file";
    case Status::tooLarge:
        return "too large";
    case Status::unreadable:
        return "unreadable";
    }
    return "unreadable";
}
