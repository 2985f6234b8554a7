/*
 * Writes and reads icon files at the path iconPath gives for a file name; when it gives none, both
 * functions return absent before opening anything.
 */
#include "Providers/Views/CustomIconImages.h"

#include <QFile>
#include <QImageReader>

namespace CustomIconStore {

std::optional<QString> saveIcon(const QImage &image, const QString &key)
{
    const QString filename = key + QStringLiteral(".png");
    const std::optional<QString> path = iconPath(filename);
    if (image.isNull() || !path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return std::nullopt;
    // Opening has already truncated an earlier icon of this name, so a failed encoding removes the
    // partial file instead of leaving it for loadIcon to find.
    if (!image.save(&file, "PNG")) {
        file.close();
        file.remove();
        return std::nullopt;
    }
    return filename;
}

std::optional<QImage> loadIcon(const QString &filename)
{
    const std::optional<QString> path = iconPath(filename);
    if (!path)
        return std::nullopt;
    QImageReader reader(*path);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}
}
