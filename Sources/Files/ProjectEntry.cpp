/*
 * Opens the folders of a project by walking down from its root, looking each name up in a folder
 * that is already held open. ProjectFolders::open first checks the resolved path as text and then
 * does the walk. ProjectEntry::open splits off the last component, passes the rest to it and keeps
 * the descriptor together with the name, and the status calls look at that name in the held
 * folder.
 */
#include "Files/ProjectEntry.h"

#include "Files/FilesError.h"
#include "Files/ProjectPaths.h"
#include "L10n.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>

namespace ProjectFolders {

QString outsideMessage()
{
    return L10n::t("Path is outside project directory or targets protected metadata", L10n::locale());
}

FileDescriptor open(const QString &path, const QString &root, bool create, QString *resolvedPath)
{
    const QString top = Git::resolved(root);
    const QString folder = Git::resolved(path);
    if (!top.startsWith(u'/') || !folder.startsWith(u'/'))
        throw FilesError(outsideMessage());
    // For the root "/p" and the folder "/p/src/ui" the parts are "src" and "ui". For the root
    // itself they stay empty, and the root's own descriptor is returned.
    QStringList parts;
    if (folder != top) {
        // The closing slash keeps "/p2" from counting as a folder below "/p".
        const QString prefix = top.endsWith(u'/') ? top : top + u'/';
        if (!folder.startsWith(prefix))
            throw FilesError(outsideMessage());
        parts = folder.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts);
    }
    for (const QString &part : std::as_const(parts)) {
        if (part == QLatin1String(".git") || part == QLatin1String("..") || part == QLatin1String("."))
            throw FilesError(outsideMessage());
    }

    FileDescriptor current(::open(QFile::encodeName(top).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!current.isOpen())
        throw FilesError::system(errno);
    constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    for (const QString &part : std::as_const(parts)) {
        const QByteArray name = QFile::encodeName(part);
        int next = ::openat(current.get(), name.constData(), folderFlags);
        if (next < 0 && errno == ENOENT && create) {
            // EEXIST is accepted because another process may have made the folder since the first
            // openat; the second openat decides whether it can be used.
            if (::mkdirat(current.get(), name.constData(), 0777) != 0 && errno != EEXIST)
                throw FilesError::system(errno);
            next = ::openat(current.get(), name.constData(), folderFlags);
        }
        if (next < 0) {
            // ELOOP: a link stands where the check saw a folder.
            if (errno == ELOOP)
                throw FilesError(outsideMessage());
            throw FilesError::system(errno);
        }
        current = FileDescriptor(next);
    }
    if (resolvedPath)
        *resolvedPath = folder;
    return current;
}

} // namespace ProjectFolders

ProjectEntry ProjectEntry::open(const QString &path, const QString &root)
{
    const QString cleaned = QDir::cleanPath(path);
    const qsizetype slash = cleaned.lastIndexOf(u'/');
    const QString name = slash < 0 ? QString() : cleaned.mid(slash + 1);
    if (!cleaned.startsWith(u'/') || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name == QLatin1String(".git"))
        throw FilesError(ProjectFolders::outsideMessage());
    ProjectEntry entry;
    QString folder;
    // For "/a" the slash is at 0 and the part before it would be empty, so "/" is passed instead.
    entry.folder = ProjectFolders::open(slash == 0 ? QStringLiteral("/") : cleaned.left(slash), root, false, &folder);
    entry.name = QFile::encodeName(name);
    entry.path = (folder.endsWith(u'/') ? folder : folder + u'/') + name;
    return entry;
}

bool ProjectEntry::status(struct stat &info) const
{
    // Without the flag a dangling link would count as a missing entry.
    return ::fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool ProjectEntry::occupied() const
{
    struct stat info{};
    return status(info);
}
