/*
 * Maps stored icon names to paths in one folder and deletes icons there. Both iconPath and
 * deleteIcon depend on isPlainFilename, so a refused name yields no path and deletes nothing.
 */
#include "Model/CustomIconStore.h"

#include "Platform/Paths.h"

#include <QDir>
#include <QFile>

namespace CustomIconStore {

QString customIconsDirectory()
{
    const QString folder = Paths::appData() + QStringLiteral("/CustomIcons");
    QDir().mkpath(folder);
    return folder;
}

// "../a.png" fails on its slash; backslashes are refused on every platform.
bool isPlainFilename(const QString &filename)
{
    return !filename.isEmpty() && filename != QLatin1String(".") && filename != QLatin1String("..")
        && !filename.contains(QLatin1Char('/')) && !filename.contains(QLatin1Char('\\'))
        && !filename.contains(QChar(0));
}

std::optional<QString> iconPath(const QString &filename)
{
    if (!isPlainFilename(filename))
        return std::nullopt;
    return QDir(customIconsDirectory()).filePath(filename);
}

void deleteIcon(const QString &filename)
{
    if (const auto path = iconPath(filename))
        QFile::remove(*path);
}
}
