/*
 * Writes small files by way of a flushed temporary and a rename, and sets damaged files aside
 * under numbered backup names. Both the temporary and the kept copies start in createExclusively
 * and are filled by writeAll, while moveAside only renames. Failures of a write are logged with
 * their errno and thrown; the two backup functions log and return nothing instead. The step hook
 * is called between the stages of writeAtomically, in the order in which they become true on disk.
 */
#include "Platform/FileStore.h"

#include "Platform/ForeignFile.h"
#include "Platform/Log.h"
#include "Platform/RawEnum.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Step = FileStore::Testing::Step;

// Atomic because writes may run on several threads; reached loads it once, so a hook removed
// meanwhile cannot turn null between the test and the call.
std::atomic<void (*)(Step)> stepHook = nullptr;

void reached(Step step)
{
    if (const auto hook = stepHook.load())
        hook(step);
}

// Large writes go in parts, so a kill can land between them.
constexpr qsizetype writePart = 1024 * 1024;
constexpr int backupLimit = 10000;

QString reason(int error)
{
    // The GNU strerror_r may return a fixed string and leave the buffer alone, so the returned
    // pointer is used, not the buffer.
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

FileStoreError failed(const QString &path, const char *step, int error)
{
    qCWarning(Log::console(), "file store: cannot %s %s: %s", step, qPrintable(path), qPrintable(reason(error)));
    return FileStoreError(path);
}

int closeRetaining(int fd)
{
    // Linux releases the descriptor even when close reports EINTR: never close it twice.
    return ::close(fd) == 0 || errno == EINTR ? 0 : -1;
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    qsizetype done = 0;
    while (done < size) {
        // A write may take fewer bytes than asked, so the loop goes on from what was really
        // written. 2.5 MiB taken in full parts goes as 1, 1 and 0.5 MiB, with partWritten reached
        // twice: it is not reported after the last part.
        const ssize_t count = ::write(fd, data + done, size_t(std::min(size - done, writePart)));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += count;
        if (done < size)
            reached(Step::partWritten);
    }
    return true;
}

// A new file at `path` holding `bytes`; never an existing file, never through a link.
int createExclusively(const QByteArray &path)
{
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// Flushing the folder makes the rename itself durable. A failure is only logged, as the new
// content is already in place under its name.
void flushFolder(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has happened; only how soon it is on disk is in doubt.
    if (fd < 0 || ::fsync(fd) != 0)
        qCWarning(Log::console(), "file store: cannot flush the folder of %s: %s", qPrintable(path),
                  qPrintable(reason(errno)));
    if (fd >= 0)
        closeRetaining(fd);
}

}

// m_what is built from m_path, not from the argument, which has been moved from by then; this
// relies on m_path being declared first.
FileStoreError::FileStoreError(QString path)
    : m_path(std::move(path))
    , m_what(QStringLiteral("could not save %1").arg(m_path).toStdString())
{
}

const char *FileStoreError::sentence()
{
    return L10N_NOOP("The file “%1” could not be saved.");
}

QString FileStoreError::fileName() const
{
    return QFileInfo(m_path).fileName();
}

namespace FileStore {

void writeAtomically(const QByteArray &data, const QString &path)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".tmp";

    // A leftover of an interrupted write, or anything else in its place; unlink never follows
    // a link, and the exclusive creation below fails if something comes back meanwhile.
    if (::unlink(temporary.constData()) != 0 && errno != ENOENT)
        throw failed(path, "remove the old temporary of", errno);
    reached(Step::leftoverRemoved);

    const int fd = createExclusively(temporary);
    if (fd < 0)
        throw failed(path, "create the temporary of", errno);
    reached(Step::created);

    const auto abandon = [&](const char *step) {
        // Saved first, because unlink may overwrite errno.
        const int error = errno;
        ::unlink(temporary.constData());
        return failed(path, step, error);
    };
    // The umask may have taken bits away; the file is exactly owner read and write.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 || !writeAll(fd, data.constData(), data.size())) {
        // Called before the descriptor is closed, so that close cannot replace the errno of the
        // failed step; unlinking a file that is still open is fine on Linux.
        const FileStoreError error = abandon("write");
        closeRetaining(fd);
        throw error;
    }
    // The data must be on disk before the rename, or a crash could leave the new name on a file
    // with missing content.
    if (::fsync(fd) != 0) {
        const FileStoreError error = abandon("flush");
        closeRetaining(fd);
        throw error;
    }
    reached(Step::flushed);
    if (closeRetaining(fd) != 0)
        throw abandon("close");
    reached(Step::closed);

    // rename replaces the target in one step, so a reader opening the path finds either the old
    // file or the new one.
    if (::rename(temporary.constData(), target.constData()) != 0)
        throw abandon("rename the temporary onto");
    reached(Step::renamed);
    flushFolder(path);
    reached(Step::folderFlushed);
}

QString backupName(const QString &path, int n)
{
    // For "state.json", 1 gives "state.json.backup" and 2 gives "state.json.backup.2".
    return path + QStringLiteral(".backup") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
}

std::optional<QString> keepCorruptCopy(const QString &path, const QByteArray &bytes)
{
    for (int n = 1; n <= backupLimit; ++n) {
        const QString candidate = backupName(path, n);
        const QByteArray name = QFile::encodeName(candidate);
        const int fd = createExclusively(name);
        if (fd < 0) {
            // Only a taken name leads to the next number; another error, such as a missing folder,
            // would hit each candidate alike.
            if (errno != EEXIST)
                break;
            // Already kept by an earlier start.
            const ForeignFile::Contents existing = ForeignFile::read(candidate, bytes.size());
            if (existing && existing.bytes == bytes)
                return candidate;
            continue;
        }
        const bool written = writeAll(fd, bytes.constData(), bytes.size());
        // Kept for the log line, since close and unlink may change errno.
        const int error = errno;
        closeRetaining(fd);
        if (written)
            return candidate;
        ::unlink(name.constData());
        qCWarning(Log::console(), "file store: could not keep a copy of %s at %s: %s", qPrintable(path),
                  qPrintable(candidate), qPrintable(reason(error)));
        return std::nullopt;
    }
    qCWarning(Log::console(), "file store: could not keep a copy of %s: %s", qPrintable(path), qPrintable(reason(errno)));
    return std::nullopt;
}

// Needs no read access to the file, only the right to rename within its folder.
std::optional<QString> moveAside(const QString &path)
{
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n <= backupLimit; ++n) {
        const QString candidate = backupName(path, n);
        const QByteArray to = QFile::encodeName(candidate);
        // Never onto something that is there, a dangling link included.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return candidate;
        if (errno == EEXIST)
            continue;
        if (errno == EINVAL) { // a file system without RENAME_NOREPLACE
            // lstat does not follow links, so a dangling link also counts as a taken name.
            struct stat status;
            if (::lstat(to.constData(), &status) == 0)
                continue;
            if (::rename(from.constData(), to.constData()) == 0)
                return candidate;
        }
        break;
    }
    qCWarning(Log::console(), "file store: could not move %s aside: %s", qPrintable(path), qPrintable(reason(errno)));
    return std::nullopt;
}

void Testing::setStepHook(void (*hook)(Step))
{
    stepHook.store(hook);
}

}
