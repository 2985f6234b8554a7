#include "Model/CustomIconStore.h"

#include "Platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

namespace CustomIconStore {

QString customIconsDirectory()
{
    const QString folder = Paths::appData() + QStringLiteral("/CustomIcons");
    QDir().mkpath(folder);
    return folder;
}

bool isPlainFilename(const QString &filename)
{
    return !filename.isEmpty() && filename != QLatin1String(".") && filename != QLatin1String("..")
        && !filename.contains(QLatin1Char('/')) && !filename.contains(QLatin1Char('\\'))
        && !filename.contains(QChar(0));
}

std::optional<QString> saveIcon(const QImage &image, const QString &key)
{
    const QString filename = key + QStringLiteral(".png");
    if (image.isNull() || !isPlainFilename(filename))
        return std::nullopt;
    QFile file(QDir(customIconsDirectory()).filePath(filename));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return std::nullopt;
    if (!image.save(&file, "PNG")) {
        file.close();
        file.remove();
        return std::nullopt;
    }
    return filename;
}

std::optional<QImage> loadIcon(const QString &filename)
{
    if (!isPlainFilename(filename))
        return std::nullopt;
    QImageReader reader(QDir(customIconsDirectory()).filePath(filename));
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

void deleteIcon(const QString &filename)
{
    if (isPlainFilename(filename))
        QFile::remove(QDir(customIconsDirectory()).filePath(filename));
}
}
