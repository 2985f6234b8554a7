#include "Skills/Updates/BundleArchive.h"

#include "L10n.h"
#include "Skills/SkillError.h"
#include "Skills/SkillFailure.h"

#include <QByteArray>
#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace BundleArchive {

namespace {

constexpr size_t chunkSize = 65'536;

struct ArchiveFree
{
    void operator()(archive *a) const { archive_read_free(a); }
};
struct WriterFree
{
    void operator()(archive *a) const { archive_write_free(a); }
};
using Reader = std::unique_ptr<archive, ArchiveFree>;
using Writer = std::unique_ptr<archive, WriterFree>;

SkillError unreadable(archive *a)
{
    const char *reason = a ? archive_error_string(a) : nullptr;
    return SkillError(L10n::t("The downloaded bundle could not be read: %1", L10n::locale(),
                              {QString::fromUtf8(reason ? reason : "unknown error")}));
}

SkillError tooLarge()
{
    return SkillError(L10n::t("The expanded bundle is too large.", L10n::locale()));
}

Reader openReader(const QString &archivePath)
{
    Reader reader(archive_read_new());
    if (!reader)
        throw unreadable(nullptr);
    archive_read_support_format_zip(reader.get());
    const QByteArray path = QFile::encodeName(archivePath);
    if (archive_read_open_filename(reader.get(), path.constData(), chunkSize) != ARCHIVE_OK)
        throw unreadable(reader.get());
    return reader;
}

// The next entry, or null at the end.
archive_entry *nextEntry(archive *reader)
{
    archive_entry *entry = nullptr;
    const int status = archive_read_next_header(reader, &entry);
    if (status == ARCHIVE_EOF)
        return nullptr;
    if (status < ARCHIVE_WARN)
        throw unreadable(reader);
    return entry;
}

// The entry's name once it passed every check that needs no data.
QString checkedEntry(archive_entry *entry, int &count, const Limits &limits)
{
    if (++count > limits.entries)
        throw tooLarge();
    const char *raw = archive_entry_pathname_utf8(entry);
    if (!raw)
        raw = archive_entry_pathname(entry);
    const QString name = raw ? QString::fromUtf8(raw) : QString();
    if (isUnsafeName(name))
        throw SkillError(L10n::t("Unsafe archive path.", L10n::locale()));
    const mode_t type = archive_entry_filetype(entry);
    if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || type == AE_IFLNK)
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
        const la_ssize_t read = archive_read_data(reader, buffer.data(), chunkSize);
        if (read < 0)
            throw unreadable(reader);
        if (read == 0)
            return;
        total += read;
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
    const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    return parts.contains(QStringLiteral(".."));
}

QStringList inspect(const QString &archivePath, Limits limits)
{
    Reader reader = openReader(archivePath);
    QStringList names;
    int count = 0;
    qint64 total = 0;
    while (archive_entry *entry = nextEntry(reader.get())) {
        names += checkedEntry(entry, count, limits);
        readData(reader.get(), total, limits, [](const char *, size_t) {});
    }
    return names;
}

void unpack(const QString &archivePath, const QString &folder, Limits limits)
{
    inspect(archivePath, limits);

    const QByteArray root = QFile::encodeName(folder);
    if (::mkdir(root.constData(), 0700) != 0)
        throw SkillFailure::folderNotCreated(folder, std::error_code(errno, std::generic_category()));

    Reader reader = openReader(archivePath);
    Writer writer(archive_write_disk_new());
    if (!writer)
        throw unreadable(nullptr);
    // Belt and braces: the names were checked, and the writer refuses ".." and paths through
    // links again. (Every path it gets is absolute: the target folder's, joined with the name.)
    archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                     ARCHIVE_EXTRACT_NO_OVERWRITE);
    int count = 0;
    qint64 total = 0;
    while (archive_entry *entry = nextEntry(reader.get())) {
        const QString name = checkedEntry(entry, count, limits);
        const bool isFolder = archive_entry_filetype(entry) == AE_IFDIR;
        const bool executable = (archive_entry_perm(entry) & 0111) != 0;
        archive_entry_set_perm(entry, isFolder ? 0700 : (executable ? 0700 : 0600));
        const QByteArray target = root + '/' + name.toUtf8();
        archive_entry_set_pathname(entry, target.constData());
        if (archive_write_header(writer.get(), entry) < ARCHIVE_WARN)
            throw SkillError(QString::fromUtf8(archive_error_string(writer.get())));
        readData(reader.get(), total, limits, [&writer](const char *data, size_t size) {
            if (archive_write_data(writer.get(), data, size) < 0)
                throw SkillError(QString::fromUtf8(archive_error_string(writer.get())));
        });
        if (archive_write_finish_entry(writer.get()) < ARCHIVE_WARN)
            throw SkillError(QString::fromUtf8(archive_error_string(writer.get())));
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        throw SkillError(QString::fromUtf8(archive_error_string(writer.get())));
}

}
