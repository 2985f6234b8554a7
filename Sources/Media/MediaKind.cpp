/*
 * Sorts files into media kinds from the extension alone, without opening them. The extension is
 * looked up in the MIME database, and the resulting type passes a series of tests whose order
 * matters, because one type can satisfy several. Images count only if a decoder reads them, so
 * mediaKindOf supplies the list of readable types, gathered once from Qt's built-in formats and
 * the metadata of the image plugins.
 */
#include "Media/MediaKind.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QPluginLoader>
#include <QSet>

namespace MediaKindRule {
namespace {

// Whether the type is `name` or a kind of it.
bool conformsTo(const QMimeType &type, const QString &name)
{
    return type.name() == name || type.inherits(name);
}

// Whether the type or one of its ancestors lies in the top-level group ("image/", "audio/"…).
bool inGroup(const QMimeType &type, const QString &group)
{
    if (type.name().startsWith(group))
        return true;
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.begin(), ancestors.end(), [&](const QString &a) { return a.startsWith(group); });
}

} // namespace
} // namespace MediaKindRule


namespace MediaKinds {

// The lookup is exact, so the caller must lower the case first, as `of` does.
bool isCodeExtension(const QString &lowercaseExtension)
{
    static const QSet<QString> code = {"ts", "mts", "cts", "mod", "pls", "mid", "midi"};
    return code.contains(lowercaseExtension);
}

std::optional<MediaKind> of(const QString &path, const QStringList &readableImageTypes)
{
    const QString name = path.section(QLatin1Char('/'), -1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // No dot, or nothing after the last one, means no extension to judge by. Of "a.tar.gz" only
    // "gz" is used.
    if (dot < 0 || dot == name.size() - 1)
        return std::nullopt;
    const QString extension = name.mid(dot + 1).toLower();

    static const QMimeDatabase database;
    // The made-up name keeps the rest of the real file name from influencing the match, and
    // MatchExtension keeps the database from reading any content.
    const QMimeType type = database.mimeTypeForFile(QStringLiteral("file.") + extension, QMimeDatabase::MatchExtension);
    // The default type is what the database answers for an extension it does not know.
    if (!type.isValid() || type.isDefault())
        return std::nullopt;

    // Must come before the image group: SVG lies in "image/" too and would otherwise be judged by
    // the list of readable types.
    if (MediaKindRule::conformsTo(type, QStringLiteral("image/svg+xml")))
        return MediaKind::vector;
    if (MediaKindRule::conformsTo(type, QStringLiteral("application/pdf")))
        return MediaKind::pdf;
    if (MediaKindRule::inGroup(type, QStringLiteral("image/"))) {
        // An image the decoder cannot read is not media at all.
        const bool readable = std::any_of(readableImageTypes.begin(), readableImageTypes.end(),
                                          [&](const QString &readableType) { return MediaKindRule::conformsTo(type, readableType); });
        return readable ? std::optional(MediaKind::image) : std::nullopt;
    }
    // Text comes before sound and video, so a type in "audio/" or "video/" that derives from plain
    // text still opens as text.
    if (MediaKindRule::conformsTo(type, QStringLiteral("text/plain")) || MediaKindRule::conformsTo(type, QStringLiteral("audio/midi")))
        return std::nullopt;
    // Placed after the image test, so this list only takes extensions away from audio and video.
    // "ts", for one, names TypeScript as well as MPEG transport streams.
    if (isCodeExtension(extension))
        return std::nullopt;
    if (MediaKindRule::inGroup(type, QStringLiteral("audio/")))
        return MediaKind::audio;
    if (MediaKindRule::inGroup(type, QStringLiteral("video/")))
        return MediaKind::video;
    return std::nullopt;
}

QStringList readableImageTypes(const QStringList &pluginFolders)
{
    // Built into Qt Gui.
    QStringList types = {"image/bmp",           "image/png",          "image/x-portable-bitmap",
                         "image/x-portable-graymap", "image/x-portable-pixmap", "image/x-xbitmap",
                         "image/x-xpixmap"};
    for (const QString &folder : pluginFolders) {
        const QDir dir(folder + QStringLiteral("/imageformats"));
        // Sorting by name makes the order of the result repeatable; a type named by several
        // plugins keeps its first place.
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            // The plugin's own JSON sits under "MetaData" in what Qt returns. A file without it
            // yields empty values and adds nothing.
            const QJsonObject meta =
                QPluginLoader(dir.filePath(file)).metaData().value(QStringLiteral("MetaData")).toObject();
            const QJsonArray mimeTypes = meta.value(QStringLiteral("MimeTypes")).toArray();
            for (const QJsonValue &value : mimeTypes) {
                const QString type = value.toString();
                if (!type.isEmpty() && !types.contains(type))
                    types.append(type);
            }
        }
    }
    return types;
}

const QStringList &readableImageTypes()
{
    // Computed at the first call, so library paths added later have no effect on it.
    static const QStringList types = readableImageTypes(QCoreApplication::libraryPaths());
    return types;
}

} // namespace MediaKinds

std::optional<MediaKind> mediaKindOf(const QString &path)
{
    return MediaKinds::of(path, MediaKinds::readableImageTypes());
}
