#include "Files/FileTree.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <climits>
#include <optional>
#include <cstdlib>
#include <sys/stat.h>

namespace FileTree {
namespace {

std::optional<QString> realPath(const QString &path)
{
    char buffer[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), buffer))
        return std::nullopt;
    return QFile::decodeName(buffer);
}

bool exists(const QString &path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

QString resolved(const QString &path)
{
    const QString cleaned = QDir::cleanPath(path);
    if (!cleaned.startsWith(u'/'))
        return cleaned;
    QString existing = cleaned;
    QStringList missing;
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

bool isContent(const QString &path, const QString &root)
{
    const QString file = resolved(path);
    QString top = resolved(root);
    if (!file.startsWith(u'/') || !top.startsWith(u'/'))
        return false;
    if (!top.endsWith(u'/'))
        top += u'/';
    if (!file.startsWith(top) || file.size() == top.size())
        return false;
    const QStringList parts = file.mid(top.size()).split(u'/', Qt::SkipEmptyParts);
    return !parts.isEmpty() && !parts.contains(QLatin1String(".git"));
}

}
