/*
 * Checks a downloaded zip bundle and unpacks it into a new owner-only folder, calling libarchive
 * through a table of functions resolved at run time. Unpacking makes two passes over the archive:
 * the first expands everything and discards the bytes, which proves names, entry types and limits
 * and yields the real sizes for the free-space check; the second repeats the same checks while
 * writing. Both passes share checkedEntry and readData, which carry the running entry count and
 * byte total through references. Failures surface as exceptions, and the smart pointers release
 * the libarchive handles on the way out.
 */
#include "Skills/Updates/BundleArchive.h"

#include "L10n.h"
#include "Platform/LateLibrary.h"
#include "Skills/SkillError.h"
#include "Skills/SkillFailure.h"
#include "Skills/Updates/SkillFiles.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace BundleArchive {

namespace {

constexpr size_t chunkSize = 65'536;

// libarchive, loaded the first time a bundle is read: linked, it and the compression and XML
// libraries it brings would be mapped at every start, before the first window.
struct Libarchive : LateLibrary::Table
{
    // The types come from the libarchive header, and decltype does not evaluate its operand, so
    // naming a function here creates no link dependency. A new function needs both a member here
    // and a resolve call in libarchive().
    decltype(&archive_entry_filetype) entryFiletype = nullptr;
    decltype(&archive_entry_hardlink) entryHardlink = nullptr;
    decltype(&archive_entry_pathname) entryPathname = nullptr;
    decltype(&archive_entry_pathname_utf8) entryPathnameUtf8 = nullptr;
    decltype(&archive_entry_perm) entryPerm = nullptr;
    decltype(&archive_entry_set_pathname) entrySetPathname = nullptr;
    decltype(&archive_entry_set_perm) entrySetPerm = nullptr;
    decltype(&archive_entry_symlink) entrySymlink = nullptr;
    decltype(&archive_error_string) errorString = nullptr;
    decltype(&archive_read_data) readData = nullptr;
    decltype(&archive_read_free) readFree = nullptr;
    decltype(&archive_read_new) readNew = nullptr;
    decltype(&archive_read_next_header) readNextHeader = nullptr;
    decltype(&archive_read_open_filename) readOpenFilename = nullptr;
    decltype(&archive_read_support_format_zip) readSupportFormatZip = nullptr;
    decltype(&archive_write_close) writeClose = nullptr;
    decltype(&archive_write_data) writeData = nullptr;
    decltype(&archive_write_disk_new) writeDiskNew = nullptr;
    decltype(&archive_write_disk_set_options) writeDiskSetOptions = nullptr;
    decltype(&archive_write_finish_entry) writeFinishEntry = nullptr;
    decltype(&archive_write_free) writeFree = nullptr;
    decltype(&archive_write_header) writeHeader = nullptr;
};

// Any thread: loaded once.
const Libarchive &libarchive()
{
    static const Libarchive loaded =
        LateLibrary::load<Libarchive>(QStringLiteral("archive"), 13, [](QLibrary &library, Libarchive &functions) {
            // The chain stops at the first missing symbol and returns false, so a partly filled
            // table is not reported as a success.
            return LateLibrary::resolve(library, "archive_entry_filetype", functions.entryFiletype)
                   && LateLibrary::resolve(library, "archive_entry_hardlink", functions.entryHardlink)
                   && LateLibrary::resolve(library, "archive_entry_pathname", functions.entryPathname)
                   && LateLibrary::resolve(library, "archive_entry_pathname_utf8", functions.entryPathnameUtf8)
                   && LateLibrary::resolve(library, "archive_entry_perm", functions.entryPerm)
                   && LateLibrary::resolve(library, "archive_entry_set_pathname", functions.entrySetPathname)
                   && LateLibrary::resolve(library, "archive_entry_set_perm", functions.entrySetPerm)
                   && LateLibrary::resolve(library, "archive_entry_symlink", functions.entrySymlink)
                   && LateLibrary::resolve(library, "archive_error_string", functions.errorString)
                   && LateLibrary::resolve(library, "archive_read_data", functions.readData)
                   && LateLibrary::resolve(library, "archive_read_free", functions.readFree)
                   && LateLibrary::resolve(library, "archive_read_new", functions.readNew)
                   && LateLibrary::resolve(library, "archive_read_next_header", functions.readNextHeader)
                   && LateLibrary::resolve(library, "archive_read_open_filename", functions.readOpenFilename)
                   && LateLibrary::resolve(library, "archive_read_support_format_zip", functions.readSupportFormatZip)
                   && LateLibrary::resolve(library, "archive_write_close", functions.writeClose)
                   && LateLibrary::resolve(library, "archive_write_data", functions.writeData)
                   && LateLibrary::resolve(library, "archive_write_disk_new", functions.writeDiskNew)
                   && LateLibrary::resolve(library, "archive_write_disk_set_options", functions.writeDiskSetOptions)
                   && LateLibrary::resolve(library, "archive_write_finish_entry", functions.writeFinishEntry)
                   && LateLibrary::resolve(library, "archive_write_free", functions.writeFree)
                   && LateLibrary::resolve(library, "archive_write_header", functions.writeHeader);
        });
    return loaded;
}

struct ArchiveFree
{
    // Runs only for a non-null handle, and a handle can exist only after the table was loaded, so
    // the function pointer is set.
    void operator()(archive *a) const { libarchive().readFree(a); }
};
struct WriterFree
{
    void operator()(archive *a) const { libarchive().writeFree(a); }
};
using Reader = std::unique_ptr<archive, ArchiveFree>;
using Writer = std::unique_ptr<archive, WriterFree>;

SkillError unreadable(const QString &reason)
{
    return SkillError(L10n::t("The downloaded bundle could not be read: %1", L10n::locale(), {reason}));
}

// Copies the handle's error text into the exception before the handle is freed during unwinding. A
// null archive, as passed when creating a handle failed, gives "unknown error"; a literal nullptr
// selects this overload rather than the QString one.
SkillError unreadable(archive *a)
{
    const char *reason = a ? libarchive().errorString(a) : nullptr;
    return unreadable(QString::fromUtf8(reason ? reason : "unknown error"));
}

SkillError tooLarge()
{
    return SkillError(L10n::t("The expanded bundle is too large.", L10n::locale()));
}

Reader openReader(const QString &archivePath)
{
    // The table must be tested before its first use, since its pointers stay null when loading
    // failed. The other libarchive calls in this file come after a successful openReader.
    if (!libarchive().loaded())
        throw unreadable(libarchive().failure);
    Reader reader(libarchive().readNew());
    if (!reader)
        throw unreadable(nullptr);
    // Zip is the one format enabled, so a file in another archive format is not recognised.
    libarchive().readSupportFormatZip(reader.get());
    const QByteArray path = QFile::encodeName(archivePath);
    if (libarchive().readOpenFilename(reader.get(), path.constData(), chunkSize) != ARCHIVE_OK)
        throw unreadable(reader.get());
    return reader;
}

// The next entry, or null at the end.
archive_entry *nextEntry(archive *reader)
{
    archive_entry *entry = nullptr;
    const int status = libarchive().readNextHeader(reader, &entry);
    if (status == ARCHIVE_EOF)
        return nullptr;
    // libarchive's failure codes are negative and the severe ones lie below ARCHIVE_WARN, so an
    // entry with a mere warning is still used. The returned entry belongs to the reader and is
    // valid until the next header is read.
    if (status < ARCHIVE_WARN)
        throw unreadable(reader);
    return entry;
}

// The entry's name once it passed every check that needs no data.
QString checkedEntry(archive_entry *entry, int &count, const Limits &limits)
{
    // Counted before anything else is looked at: with the default limit, entry 50,000 passes and
    // entry 50,001 throws.
    if (++count > limits.entries)
        throw tooLarge();
    const char *raw = libarchive().entryPathnameUtf8(entry);
    // The UTF-8 form is null when the stored name cannot be converted; the raw name is then tried.
    // If both are null, the name stays empty and isUnsafeName refuses it.
    if (!raw)
        raw = libarchive().entryPathname(entry);
    const QString name = raw ? QString::fromUtf8(raw) : QString();
    if (isUnsafeName(name))
        throw SkillError(L10n::t("Unsafe archive path.", L10n::locale()));
    const mode_t type = libarchive().entryFiletype(entry);
    // The link fields are tested besides the type because a hard link can carry the type of a
    // regular file.
    if (libarchive().entryHardlink(entry) || libarchive().entrySymlink(entry) || type == AE_IFLNK)
        throw SkillError(L10n::t("Symbolic links are not allowed in the downloaded bundle.", L10n::locale()));
    if (type != AE_IFREG && type != AE_IFDIR)
        throw SkillError(L10n::t("The downloaded bundle holds an entry that is not a file or folder.", L10n::locale()));
    return name;
}

// Reads the entry's bytes, counting what it really expands to; hands each piece to `sink`.
template<typename Sink>
void readData(archive *reader, qint64 &total, const Limits &limits, Sink sink)
{
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    for (;;) {
        const la_ssize_t read = libarchive().readData(reader, buffer.data(), chunkSize);
        if (read < 0)
            throw unreadable(reader);
        if (read == 0)
            return;
        total += read;
        // Tested before the sink sees the piece, so bytes beyond the limit are not written. At
        // most one chunk of 65,536 bytes is expanded past it.
        if (total > limits.expandedSize)
            throw tooLarge();
        sink(buffer.constData(), static_cast<size_t>(read));
    }
}

} // namespace

bool isUnsafeName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\'))
        return true;
    // Compares whole components: "a/../b" is refused, while "a..b/c" is allowed. Empty parts are
    // skipped, so "a//b" passes.
    const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    return parts.contains(QStringLiteral(".."));
}

namespace {

struct Inspected
{
    QStringList names;
    // Runs parallel to names: the same index means the same entry.
    QList<qint64> sizes; // what each entry really expands to
};

Inspected inspectEntries(const QString &archivePath, const Limits &limits)
{
    Reader reader = openReader(archivePath);
    Inspected inspected;
    int count = 0;
    qint64 total = 0;
    while (archive_entry *entry = nextEntry(reader.get())) {
        inspected.names += checkedEntry(entry, count, limits);
        const qint64 before = total;
        // The bytes are expanded and dropped, since expanding is the way to learn the true size.
        // If the total goes from 100 to 350, the entry's size is 250.
        readData(reader.get(), total, limits, [](const char *, size_t) {});
        inspected.sizes += total - before;
    }
    return inspected;
}

// A step of the writer that failed: a full disk in words, else libarchive's own.
SkillError writeFailure(archive *writer, const QString &folder)
{
    const QString said = QString::fromUtf8(libarchive().errorString(writer));
    if (SkillFiles::ranOutOfSpace(folder, said))
        return SkillFiles::outOfSpace(said);
    return SkillError(said);
}

} // namespace

QStringList inspect(const QString &archivePath, Limits limits)
{
    return inspectEntries(archivePath, limits).names;
}

// Needs the parent of folder to exist, because neither the space check nor mkdir creates it. Space
// is measured on that parent since the folder itself does not exist yet.
void unpack(const QString &archivePath, const QString &folder, Limits limits)
{
    // Nothing is written unless all of it fits.
    SkillFiles::requireRoom(QFileInfo(folder).path(), inspectEntries(archivePath, limits).sizes);

    const QByteArray root = QFile::encodeName(folder);
    // Also enforces that the folder is new: an existing one makes mkdir fail with EEXIST.
    if (::mkdir(root.constData(), 0700) != 0)
        throw SkillFailure::folderNotCreated(folder, std::error_code(errno, std::generic_category()));

    // The first reader ran to the end of the archive and reads forward only, so the file is opened
    // again. Count and total restart at zero, and the limits are applied to what this pass
    // actually reads.
    Reader reader = openReader(archivePath);
    Writer writer(libarchive().writeDiskNew());
    if (!writer)
        throw unreadable(nullptr);
    // Belt and braces: the names were checked, and the writer refuses ".." and paths through
    // links again. (Every path it gets is absolute: the target folder's, joined with the name.)
    libarchive().writeDiskSetOptions(writer.get(), ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                     ARCHIVE_EXTRACT_NO_OVERWRITE);
    int count = 0;
    qint64 total = 0;
    while (archive_entry *entry = nextEntry(reader.get())) {
        const QString name = checkedEntry(entry, count, limits);
        const bool isFolder = libarchive().entryFiletype(entry) == AE_IFDIR;
        const bool executable = (libarchive().entryPerm(entry) & 0111) != 0;
        // Reduces the stored mode to owner-only access: 0755 becomes 0700, 0644 and 0444 become
        // 0600, and set-user-ID bits disappear. Folders get 0700 so that later entries can be
        // created inside them.
        libarchive().entrySetPerm(entry, isFolder ? 0700 : (executable ? 0700 : 0600));
        const QByteArray target = root + '/' + name.toUtf8();
        // Must come after checkedEntry, which refuses absolute names, and before writeHeader,
        // which creates the item at the path held in the entry.
        libarchive().entrySetPathname(entry, target.constData());
        if (libarchive().writeHeader(writer.get(), entry) < ARCHIVE_WARN)
            throw writeFailure(writer.get(), folder);
        readData(reader.get(), total, limits, [&writer, &folder](const char *data, size_t size) {
            if (libarchive().writeData(writer.get(), data, size) < 0)
                throw writeFailure(writer.get(), folder);
        });
        if (libarchive().writeFinishEntry(writer.get()) < ARCHIVE_WARN)
            throw writeFailure(writer.get(), folder);
    }
    // Closing finishes work the writer put off, such as folder attributes, and can fail. The
    // Writer deleter discards its result, so it is done here where an error can still be thrown.
    if (libarchive().writeClose(writer.get()) != ARCHIVE_OK)
        throw writeFailure(writer.get(), folder);
}

}
