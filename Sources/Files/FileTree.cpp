/*
 * Lists folders and creates, renames and trashes entries directly through POSIX calls. The
 * operations that change the disk first pass requireContent; all but createFolder then use a
 * ProjectEntry, which pairs an open parent folder with a name. createFile and rename check for an
 * occupied name and also ask the kernel to refuse one, since another process can act between the
 * two steps. Failures leave as FilesError, with a translated sentence for the expected cases and
 * the system's text otherwise. Listing through list() and trashing run in the background, while
 * listNow, createFolder, createFile and rename block their caller.
 */
#include "Files/FileTree.h"

#include "Files/FilesError.h"
#include "Files/ProjectEntry.h"
#include "Files/ProjectPaths.h"
#include "Files/Trash.h"
#include "L10n.h"
#include "Platform/Background.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileTree {
namespace {

const QString nodeModules = QStringLiteral("node_modules");
const QString gitFolder = QStringLiteral(".git");

QString outside()
{
    return ProjectFolders::outsideMessage();
}

QString nameTaken()
{
    return L10n::t("A file with that name already exists", L10n::locale());
}

void requireContent(const QString &path, const QString &root)
{
    if (!isContent(path, root))
        throw FilesError(outside());
}

// The sort key is computed once per entry, so the comparisons need not collate the names again.
struct Listed
{
    FileNode node;
    QCollatorSortKey key;
};

} // namespace

const QSet<QString> &ignoredNames()
{
    static const QSet<QString> names{nodeModules, gitFolder};
    return names;
}

QList<FileNode> listNow(const QString &folder)
{
    // O_DIRECTORY turns a path that is no folder into an error here, and O_CLOEXEC keeps the
    // descriptor out of programs started meanwhile.
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw FilesError::system(errno);
    // On success the stream owns the descriptor and closedir closes both; only the failure branch
    // has to close it by hand.
    DIR *stream = ::fdopendir(descriptor);
    if (!stream) {
        // Saved first because close may change errno.
        const int error = errno;
        ::close(descriptor);
        throw FilesError::system(error);
    }
    // The root "/" keeps its single slash, so an entry there becomes "/etc" and not "//etc".
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    QCollator collator;
    std::vector<Listed> entries;
    // readdir tells its end from a failure by errno alone, so it is cleared before each call.
    for (errno = 0; const dirent *entry = ::readdir(stream); errno = 0) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // A link is reported as DT_LNK, so one that points to a folder still counts as a file.
        bool isDirectory = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            // Not every file system reports the kind; an entry that cannot be asked is a file.
            struct stat info{};
            // Asked relative to the open folder, and without following a link, to agree with the
            // DT_DIR case above.
            isDirectory = ::fstatat(descriptor, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
        }
        const QString name = QFile::decodeName(entry->d_name);
        // A .git that is a plain file, as git writes in linked worktrees and submodules, stays in
        // the listing.
        if (name == nodeModules || (isDirectory && name == gitFolder))
            continue;
        entries.push_back(Listed{FileNode{prefix + name, isDirectory}, collator.sortKey(name)});
    }
    // The loop ends with zero here at the end of the folder and nonzero when readdir failed; a
    // partial listing is then thrown away. It is read before closedir can change it.
    const int error = errno;
    ::closedir(stream);
    if (error != 0)
        throw FilesError::system(error);
    // Folders come first whatever their names: a folder "src" precedes a file "a.txt". Entries
    // whose keys compare equal keep the order readdir gave them.
    std::stable_sort(entries.begin(), entries.end(), [](const Listed &a, const Listed &b) {
        if (a.node.isDirectory != b.node.isDirectory)
            return a.node.isDirectory;
        return a.key.compare(b.key) < 0;
    });
    QList<FileNode> nodes;
    nodes.reserve(qsizetype(entries.size()));
    for (Listed &entry : entries)
        nodes.append(std::move(entry.node));
    return nodes;
}

QCoro::Task<QList<FileNode>> list(QString folder)
{
    // The folder is captured by value because the work runs on another thread.
    auto work = [folder] { return listNow(folder); };
    co_return co_await Async::runInBackground(std::move(work));
}

bool isContent(const QString &path, const QString &root)
{
    return Git::isContent(path, root);
}

QString relativePath(const QString &path, const QString &root)
{
    const QString file = QDir::cleanPath(path);
    const QString top = QDir::cleanPath(root);
    // The closing slash keeps a sibling from matching: with root "/p/app", "/p/app/src/a" gives
    // "src/a", but "/p/app2/a" is returned whole. So is the root itself, which lacks the slash.
    const QString prefix = top.endsWith(u'/') ? top : top + u'/';
    return file.startsWith(prefix) ? file.mid(prefix.size()) : file;
}

std::optional<QString> validateName(const QString &name)
{
    // The two bounds serve only the test for emptiness: for a name of one space and one tab, start
    // reaches end. The scan for refused characters below covers the name as passed in.
    qsizetype start = 0;
    qsizetype end = name.size();
    // Spaces and tabs: white space without the line breaks.
    const auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    while (start < end && blank(name.at(start)))
        ++start;
    while (end > start && blank(name.at(end - 1)))
        --end;
    if (start == end)
        return L10n::t("Name cannot be empty", L10n::locale());
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : name) {
        if (refused.contains(c))
            return L10n::t("Name contains invalid characters", L10n::locale());
    }
    return std::nullopt;
}

void createFolder(const QString &folder, const QString &root)
{
    requireContent(folder, root);
    struct stat info{};
    // lstat does not follow a link, so even a link whose target is missing counts as occupying the
    // path.
    if (::lstat(QFile::encodeName(QDir::cleanPath(folder)).constData(), &info) == 0)
        throw FilesError(L10n::t("Folder already exists", L10n::locale()));
    ProjectFolders::open(folder, root, true);
}

void createFile(const QString &file, const QString &root)
{
    requireContent(file, root);
    const ProjectEntry entry = ProjectEntry::open(file, root);
    const QString taken = L10n::t("File already exists", L10n::locale());
    if (entry.occupied())
        throw FilesError(taken);
    // O_EXCL fails with EEXIST when the name was taken after the check above, including by a
    // dangling link, so an existing file is neither opened nor truncated.
    const int descriptor =
        ::openat(entry.folder.get(), entry.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw errno == EEXIST ? FilesError(taken) : FilesError::system(errno);
    ::close(descriptor);
}

void rename(const QString &from, const QString &to, const QString &root)
{
    requireContent(from, root);
    requireContent(to, root);
    const QString source = QDir::cleanPath(from);
    const QString destination = QDir::cleanPath(to);
    const ProjectEntry old = ProjectEntry::open(source, root);
    const ProjectEntry next = ProjectEntry::open(destination, root);
    // Renaming an existing entry to its own path is refused as a taken name.
    if (source == destination) {
        if (old.occupied())
            throw FilesError(nameTaken());
    }
    // A change of letter case may meet the old name itself on a case-insensitive file system;
    // only then, when both names are the same file, does an occupied name not stop it.
    bool sameFile = false;
    struct stat there{};
    if (next.status(there)) {
        struct stat here{};
        // For "Readme" to "README" on a case-insensitive file system both names report the same
        // device and inode, so the rename may go on. On a case-sensitive one a separate "README"
        // has another inode and stops it.
        sameFile = source != destination && source.toLower() == destination.toLower() && old.status(here)
            && here.st_dev == there.st_dev && here.st_ino == there.st_ino;
        if (!sameFile)
            throw FilesError(nameTaken());
    }
    const int oldFolder = old.folder.get();
    const int newFolder = next.folder.get();
    int result = 0;
    if (sameFile) {
        // RENAME_NOREPLACE would fail here, because the new name already resolves to the old
        // entry.
        result = ::renameat(oldFolder, old.name.constData(), newFolder, next.name.constData());
    } else {
        // Refused by the kernel too when something took the name since the check.
        result = ::renameat2(oldFolder, old.name.constData(), newFolder, next.name.constData(), RENAME_NOREPLACE);
        // EINVAL is also the answer of a file system that does not support the flag. Plain
        // renameat replaces an existing file, so the name is checked once more before falling back
        // to it.
        if (result != 0 && errno == EINVAL && !next.occupied())
            result = ::renameat(oldFolder, old.name.constData(), newFolder, next.name.constData());
    }
    if (result != 0)
        throw errno == EEXIST ? FilesError(nameTaken()) : FilesError::system(errno);
}

QCoro::Task<void> trash(QString path, QString root)
{
    auto work = [path, root] {
        requireContent(path, root);
        const ProjectEntry entry = ProjectEntry::open(path, root);
        // Trash::move reports failure by returning its text; an empty optional means the entry was
        // moved.
        if (const std::optional<QString> failure = Trash::move(entry.path))
            throw FilesError(L10n::t("Could not move %1 to the trash: %2", L10n::locale(),
                                     {QFile::decodeName(entry.name), *failure}));
    };
    co_await Async::runInBackground(std::move(work));
}

bool isIgnoredWatchPath(const QString &relative)
{
    // Whole components are compared: "a/node_modules/b" is ignored, "a/node_modules2/b" is not. An
    // empty path has no components and is not ignored, which FileTreeModel::changedOnDisk relies
    // on.
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    return std::any_of(parts.begin(), parts.end(), [](const QString &part) { return ignoredNames().contains(part); });
}

}
