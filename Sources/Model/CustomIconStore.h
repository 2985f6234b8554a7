#pragma once

#include <QImage>
#include <QString>
#include <optional>

// The folder of icons the user chose for custom endpoints: <data>/CustomIcons.
// File names come from stored records, so only a plain name inside the folder is ever
// opened or removed; anything with a path separator or a dot-only name is refused.
namespace CustomIconStore {
// Created, with its parents, on every access; a failure to create it is ignored.
QString customIconsDirectory();
// Stores the image as PNG, at its own size, under key + ".png"; the file name, or absent.
std::optional<QString> saveIcon(const QImage &image, const QString &key);
// The image of that file in the folder; absent when it cannot be read.
std::optional<QImage> loadIcon(const QString &filename);
// Removes that file from the folder; failures are ignored.
void deleteIcon(const QString &filename);
// Whether a stored name may be used as a file name inside the folder.
bool isPlainFilename(const QString &filename);
}
