#pragma once

#include "Model/CustomIconStore.h"

#include <QImage>
#include <QString>
#include <optional>

// The images of the custom endpoint icon folder.
namespace CustomIconStore {
// Stores the image as PNG, at its own size, under key + ".png"; the file name, or absent.
std::optional<QString> saveIcon(const QImage &image, const QString &key);
// The image of that file in the folder; absent when it cannot be read.
std::optional<QImage> loadIcon(const QString &filename);
}
