#pragma once

#include <QString>
#include <optional>

// The folder of icons the user chose for custom endpoints: <data>/CustomIcons.
// File names come from stored records, so only a plain name inside the folder is ever
// opened or removed; anything with a path separator or a dot-only name is refused.
namespace CustomIconStore {
// Created, with its parents, on every access; a failure to create it is ignored.
QString customIconsDirectory();
// The path of that file inside the folder; absent for a name that is not plain.
std::optional<QString> iconPath(const QString &filename);
// Saving and loading the images themselves: Providers/Views/CustomIconImages.h.
// Removes that file from the folder; failures are ignored.
void deleteIcon(const QString &filename);
// Whether a stored name may be used as a file name inside the folder.
bool isPlainFilename(const QString &filename);
}
