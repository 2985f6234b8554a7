/*
 * Decides whether a path belongs to a project by resolving links on disk and then comparing text.
 * resolved() gives a path its real form even where its tail does not exist yet, partsBelow() cuts
 * off the resolved root, and the three tests look for ".git" in what is left. Nothing is cached,
 * so an answer holds for the moment of the call.
 */
#include "Files/ProjectPaths.h"

#include "Platform/ForeignFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace Git {
namespace {

std::optional<QString> realPath(const QString &path)
{
    char buffer[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), buffer))
        return std::nullopt;
    return QFile::decodeName(buffer);
}

// Links followed, so a dangling link is missing and resolves to where it stands.
bool exists(const QString &path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

// The resolved root and the part of `file` below it (empty for the root itself); absent when
// `file` is not the root or below it.
std::optional<QStringList> partsBelow(const QString &file, const QString &root)
{
    QString top = resolved(root);
    if (!file.startsWith(u'/') || !top.startsWith(u'/'))
        return std::nullopt;
    if (file == top)
        return QStringList();
    if (!top.endsWith(u'/'))
        top += u'/';
    if (!file.startsWith(top))
        return std::nullopt;
    return file.mid(top.size()).split(u'/', Qt::SkipEmptyParts);
}

} // namespace

QString resolved(const QString &path)
{
    const QString cleaned = QDir::cleanPath(path);
    if (!cleaned.startsWith(u'/'))
        return cleaned;
    QString existing = cleaned;
    QStringList missing;
    // For "/p/new/a.txt" with only "/p" on disk, "a.txt" and then "new" move to the front of
    // `missing`, which keeps their order, and the loop stops at "/p". It ends at "/" at the
    // latest.
    while (existing != QLatin1String("/") && !exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        missing.prepend(existing.mid(slash + 1));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    const std::optional<QString> real = realPath(existing);
    if (!real)
        return cleaned;
    QString result = *real;
    for (const QString &part : std::as_const(missing)) {
        if (!result.endsWith(u'/'))
            result += u'/';
        result += part;
    }
    return result;
}

bool isProjectFile(const QString &path, const QString &root)
{
    if (path.isEmpty() || path.startsWith(u'/'))
        return false;
    // A path of "../x" is cleaned to one beside the root before links are looked at, so it does
    // not pass as a child by its spelling.
    const std::optional<QStringList> parts = partsBelow(resolved(root + u'/' + path), root);
    return parts && !parts->contains(QLatin1String(".git"));
}

bool isProjectEntry(const QString &path, const QString &root)
{
    if (path.isEmpty() || path.startsWith(u'/'))
        return false;
    const QString cleaned = QDir::cleanPath(root + u'/' + path);
    const qsizetype slash = cleaned.lastIndexOf(u'/');
    const QString name = cleaned.mid(slash + 1);
    // Here no last component can be kept apart, as with "." which cleans to the root itself, so
    // the whole path is tested instead.
    if (slash <= 0 || name.isEmpty() || name == QLatin1String("..") || cleaned == QDir::cleanPath(root))
        return isProjectFile(path, root);
    // Only the folders are resolved: a link "/p/a" that points out of the project still counts as
    // the entry "a" of "/p".
    const std::optional<QStringList> parts = partsBelow(resolved(cleaned.left(slash)) + u'/' + name, root);
    return parts && !parts->contains(QLatin1String(".git"));
}

bool isContent(const QString &path, const QString &root)
{
    const std::optional<QStringList> parts = partsBelow(resolved(path), root);
    // An empty list stands for the root itself, which is not content.
    return parts && !parts->isEmpty() && !parts->contains(QLatin1String(".git"));
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 limit)
{
    ForeignFile::Contents contents = ForeignFile::read(path, limit, ForeignFile::Links::refuse);
    if (!contents)
        return std::nullopt;
    // A plain return would copy, since a member of a local is not moved by itself.
    return std::move(contents.bytes);
}

}
