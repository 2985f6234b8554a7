#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The kinds of file the media viewer shows instead of text.
enum class MediaKind { image, vector, video, audio, pdf };

// The kind of the file at `path`, by its name alone, or none when it opens as text. Any thread.
std::optional<MediaKind> mediaKindOf(const QString &path);

namespace MediaKinds {
// The rule itself, with the MIME types the image decoder reads, in the decoder's order.
std::optional<MediaKind> of(const QString &path, const QStringList &readableImageTypes);
// The MIME types Qt's image decoder reads here: its built-in formats and those of the image
// plugins found in `pluginFolders` (their metadata only; nothing is loaded).
QStringList readableImageTypes(const QStringList &pluginFolders);
// The same for the process's plugin folders, computed once.
const QStringList &readableImageTypes();
// Extensions that name code whatever MIME type the system gives them.
bool isCodeExtension(const QString &lowercaseExtension);
}
