/*
 * Copies, creates, moves, removes and measures files and folders by direct system calls. Paths go
 * through nativePath on the way out and fromNative on the way back. Type checks use lstat, so a
 * link is treated as a link and not as what it points to. Functions that change the disk call step
 * first, which lets a test hook run at that moment. Failed system calls mostly throw
 * filesystem_error, while resolving, moving and space checks throw SkillError.
 */
#include "Skills/Updates/SkillFiles.h"

#include "L10n.h"
#include "Platform/FileStore.h"
#include "Platform/Log.h"
#include "Platform/ForeignFile.h"
#include "Platform/RawNames.h"
#include "Skills/SkillError.h"
#include "Skills/SkillFailure.h"

#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace SkillFiles {
namespace {

std::atomic<void (*)()> stepHook{nullptr};

void step()
{
    // Loaded once into a local, so a hook cleared by another thread cannot turn null between the
    // test and the call.
    if (void (*hook)() = stepHook.load())
        hook();
}

QByteArray native(const QString &path)
{
    return nativePath(path);
}

// Takes the error as a value because later calls, even close, may overwrite errno; callers that
// clean up first save it beforehand.
[[noreturn]] void failSystem(const char *what, const QString &path, int error)
{
    throw std::filesystem::filesystem_error(what, std::filesystem::path(native(path).toStdString()),
                                            std::error_code(error, std::generic_category()));
}

bool lstatOf(const QString &path, struct stat &info)
{
    return ::lstat(native(path).constData(), &info) == 0;
}

// Creates each missing folder of `path` owner-only; existing ones are left as they are.
void makeFolders(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return;
    const QString parent = QFileInfo(path).path();
    // Parents come first: for "/a/b/c" with "/a" present, "/a/b" is made, then "/a/b/c". The
    // comparison stops the recursion at the root, which is its own parent.
    if (parent != path)
        makeFolders(parent);
    step();
    // EEXIST is accepted because something else may create the folder after the check above.
    if (::mkdir(native(path).constData(), 0700) != 0 && errno != EEXIST)
        failSystem("Could not create the folder", path, errno);
}

QStringList namesOf(const QString &path)
{
    // O_NOFOLLOW makes the call fail if the folder was replaced by a link, so a copy does not
    // wander into another tree.
    const int descriptor = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        failSystem("Could not list the folder", path, errno);
    DIR *folder = ::fdopendir(descriptor);
    if (!folder) {
        const int error = errno;
        ::close(descriptor);
        failSystem("Could not list the folder", path, error);
    }
    QStringList names;
    // readdir returns null both at the end and on an error; errno tells them apart only if it is
    // zero before the call.
    errno = 0;
    while (const dirent *item = ::readdir(folder)) {
        if (std::strcmp(item->d_name, ".") != 0 && std::strcmp(item->d_name, "..") != 0)
            names.append(fromNative(QByteArray(item->d_name)));
        errno = 0;
    }
    const int error = errno;
    ::closedir(folder);
    if (error != 0)
        failSystem("Could not list the folder", path, error);
    return names;
}

void copyFile(const QString &source, const QString &destination)
{
    // Links are refused here too, since the path may have changed after copyItem looked at it. The
    // mode is then taken from the opened file.
    const ForeignFile from = ForeignFile::openAt(AT_FDCWD, native(source).constData(), ForeignFile::Links::refuse);
    if (!from.isOpen())
        failSystem("Could not copy the file", source, from.status() == ForeignFile::Status::absent ? ENOENT : EACCES);
    const mode_t mode = from.info().st_mode & 07777;
    step();
    // O_EXCL makes an existing destination an error instead of overwriting it. The copy stays
    // owner-only until its contents are complete.
    const int to = ::open(native(destination).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (to < 0)
        failSystem("Could not copy the file", destination, errno);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from.descriptor(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(to);
            failSystem("Could not copy the file", source, error);
        }
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            // write may take less than asked: if 40,000 of 65,536 bytes go out, the next call
            // sends the remaining 25,536 from that offset.
            const ssize_t put = ::write(to, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0) {
                const int error = errno;
                ::close(to);
                failSystem("Could not copy the file", destination, error);
            }
            done += put;
        }
    }
    // Set after the last write, because writing can clear set-user-ID bits; unlike the mode given
    // to open, this one is not reduced by the umask.
    if (::fchmod(to, mode) != 0) {
        const int error = errno;
        ::close(to);
        failSystem("Could not copy the file", destination, error);
    }
    // Some file systems report a failed write only on close, so its result counts.
    if (::close(to) != 0)
        failSystem("Could not copy the file", destination, errno);
}

void copyItem(const QString &source, const QString &destination, bool skipGit)
{
    struct stat info {};
    if (!lstatOf(source, info))
        failSystem("Could not copy", source, errno);
    if (S_ISLNK(info.st_mode)) {
        // The link's text is copied unchanged, so a relative link is read from its new place.
        const QByteArray target = native(linkTarget(source));
        step();
        if (::symlink(target.constData(), native(destination).constData()) != 0)
            failSystem("Could not create the link", destination, errno);
    } else if (S_ISDIR(info.st_mode)) {
        step();
        if (::mkdir(native(destination).constData(), 0700) != 0)
            failSystem("Could not create the folder", destination, errno);
        for (const QString &name : namesOf(source)) {
            // Matches by name at any depth, whether ".git" is a folder or a file. The source
            // passed to copy itself is not tested.
            if (skipGit && name == QLatin1String(".git"))
                continue;
            copyItem(source + QLatin1Char('/') + name, destination + QLatin1Char('/') + name, skipGit);
        }
        // Last, so a read-only folder could be filled.
        if (::chmod(native(destination).constData(), info.st_mode & 07777) != 0)
            failSystem("Could not set the folder's permissions", destination, errno);
    } else if (S_ISREG(info.st_mode)) {
        copyFile(source, destination);
    } else {
        // Pipes and devices block or mean nothing as a copy.
        failSystem("Could not copy", source, ENOTSUP);
    }
}

}

QString realPath(const QString &path)
{
    // With a null buffer realpath allocates the result, which must be freed here. It fails if any
    // part of the path is missing.
    char *resolved = ::realpath(native(path).constData(), nullptr);
    if (!resolved)
        throw SkillError(QStringLiteral("Could not resolve %1.").arg(path));
    const QString result = fromNative(resolved);
    ::free(resolved);
    return result;
}

// The destination must not exist yet: creating a folder, file or link over an existing item fails.
void copy(const QString &source, const QString &destination, bool skipGit)
{
    makeFolders(QFileInfo(destination).path());
    copyItem(source, destination, skipGit);
}

// With parents, an existing folder is accepted; without, it is an error, so the caller knows the
// folder is new.
void makeFolder(const QString &path, bool parents)
{
    if (parents) {
        makeFolders(path);
        return;
    }
    step();
    if (::mkdir(native(path).constData(), 0700) != 0)
        failSystem("Could not create the folder", path, errno);
}

QByteArray nativePath(const QString &path)
{
    return RawNames::encode(path);
}

QString fromNative(const QByteArray &bytes)
{
    return RawNames::decode(bytes);
}

QStringList names(const QString &folder)
{
    return namesOf(folder);
}

QString linkTarget(const QString &path)
{
    const QByteArray from = native(path);
    QByteArray target(4096, Qt::Uninitialized);
    ssize_t length = 0;
    // readlink does not report truncation, so a completely filled buffer is taken as possibly cut
    // off and doubled, from 4096 to 8192 and so on. An error returns -1, which ends the loop.
    while ((length = ::readlink(from.constData(), target.data(), size_t(target.size()))) >= target.size())
        target.resize(target.size() * 2);
    if (length < 0)
        failSystem("Could not read the link", path, errno);
    target.truncate(int(length));
    return fromNative(target);
}

bool isSymbolicLink(const QString &path)
{
    struct stat info {};
    return lstatOf(path, info) && S_ISLNK(info.st_mode);
}

bool isDirectory(const QString &path)
{
    struct stat info {};
    return lstatOf(path, info) && S_ISDIR(info.st_mode);
}

// A dangling link counts as existing. Any lstat failure, including denied access, gives false.
bool exists(const QString &path)
{
    struct stat info {};
    return lstatOf(path, info);
}

// Throws nothing for a failed removal, so a caller that depends on it must check exists
// afterwards.
void remove(const QString &path)
{
    if (!exists(path))
        return;
    step();
    const std::filesystem::path target(native(path).toStdString());
    std::error_code ignored;
    if (std::filesystem::remove_all(target, ignored) != static_cast<std::uintmax_t>(-1) && !exists(path))
        return;
    // A read-only folder keeps its children: open every folder up (links are not followed),
    // then try once more.
    if (isDirectory(path)) {
        ::chmod(native(path).constData(), 0700);
        // The iterator enters a folder when it is advanced, after the loop body has opened that
        // folder up.
        for (auto it = std::filesystem::recursive_directory_iterator(target, ignored);
             !ignored && it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                ::chmod(it->path().c_str(), 0700);
        }
    }
    std::filesystem::remove_all(target, ignored);
}

void rename(const QString &source, const QString &destination)
{
    step();
    if (::rename(native(source).constData(), native(destination).constData()) != 0) {
        // Saved at once, because building the message may change errno.
        const int error = errno;
        throw SkillError(L10n::t("Could not move %1: %2.", L10n::locale(),
                                 {QFileInfo(source).fileName(),
                                  SkillFailure::reason(std::error_code(error, std::generic_category()))}));
    }
}

void writeJSON(const nlohmann::json &value, const QString &path)
{
    makeFolders(QFileInfo(path).path());
    // dump throws on text that is not valid UTF-8; doing it first leaves an existing file
    // untouched.
    const std::string text = value.dump();
    step();
    FileStore::writeAtomically(QByteArray::fromStdString(text), path);
}

std::optional<Space> space(const QString &folder)
{
    struct statvfs info {};
    if (::statvfs(nativePath(folder).constData(), &info) != 0)
        return std::nullopt;
    // f_bavail is counted in units of f_frsize, with f_bsize as the fallback: 1,000 blocks of
    // 4,096 bytes are 4,096,000 bytes. A file count of -1 means the file system states no total.
    const qint64 block = info.f_frsize ? qint64(info.f_frsize) : qint64(info.f_bsize);
    return Space{qint64(info.f_bavail) * block, block, info.f_files ? qint64(info.f_favail) : qint64(-1)};
}

qint64 roomFor(const QList<qint64> &sizes, qint64 block)
{
    qint64 room = 0;
    // Rounds up to whole blocks, with one block at least: at 4,096 bytes, sizes 0 and 5,000 need
    // 4,096 + 8,192 = 12,288.
    for (const qint64 size : sizes)
        room += block > 0 ? std::max<qint64>(1, (size + block - 1) / block) * block : size;
    return room;
}

void requireRoom(const QString &folder, const QList<qint64> &sizes)
{
    const std::optional<Space> free = space(folder);
    if (!free)
        return; // the write itself then says what it meets
    const qint64 needed = roomFor(sizes, free->block);
    // Many small files can use up the free file entries before the bytes, so both are compared; a
    // negative count skips that half.
    if (needed <= free->available && (free->files < 0 || free->files >= sizes.size()))
        return;
    constexpr qint64 megabyte = 1'048'576;
    // The need is rounded up and the free space down, so rounding does not hide a shortage.
    throw SkillError(L10n::t("There is not enough free space on the disk for this: it needs %1 MB, and %2 MB are free. "
                             "Free some space, then try again.",
                             L10n::locale(), {(needed + megabyte - 1) / megabyte, free->available / megabyte}));
}

bool ranOutOfSpace(const QString &folder, const QString &said)
{
    // EDQUOT covers a used-up quota on a disk that still has room. The system's words are searched
    // for because the caller has just a message, not an error number.
    for (const int error : {ENOSPC, EDQUOT})
        if (const char *words = ::strerrordesc_np(error); words && said.contains(QLatin1String(words)))
            return true;
    // Less than a megabyte left: the step filled the disk, whatever it said.
    const std::optional<Space> free = space(folder);
    return free && free->available < 1'048'576;
}

SkillError outOfSpace(const QString &said)
{
    qCWarning(Log::console()) << "a skill step ran out of disk space:" << said;
    return SkillError(L10n::t("The disk ran out of space while the files were written. Free some space, then try again.",
                              L10n::locale()));
}

namespace Testing {
// Passing null switches the hook off again.
void setStepHook(void (*hook)())
{
    stepHook.store(hook);
}
}

}
