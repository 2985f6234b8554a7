/*
 * Turns a drop's data into the text to type, trying the richest reading first. resolve() goes
 * through local files, then image data, then a link to an image, and last the text itself; the
 * first step that yields something ends it. A failed save or download is logged and leaves its
 * result empty, so control runs on to the next step.
 */
#include "Terminal/TerminalDrops.h"

#include "Files/DroppedFiles.h"
#include "Platform/Log.h"

#include <QList>
#include <QMimeData>
#include <QRegularExpression>

#include <exception>

namespace TerminalDrops {
namespace {

// The dropped plain text, when there is any. QMimeData::hasText() also answers for a bare
// URL list, which is the other kind of string here.
std::optional<QString> plainString(const QMimeData &data)
{
    if (!data.hasFormat(QStringLiteral("text/plain")) && !data.hasFormat(QStringLiteral("text/plain;charset=utf-8")))
        return std::nullopt;
    const QString text = data.text();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// The dropped link: the first entry of the URL list.
std::optional<QString> urlString(const QMimeData &data)
{
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty() || urls.first().isEmpty())
        return std::nullopt;
    return urls.first().toString(QUrl::FullyEncoded);
}

// A MIME type to look for and the name suggested for the saved file. The order of the table is the
// order of preference.
struct ImageFormat
{
    const char *mimeType;
    const char *fileName;
};
constexpr ImageFormat imageFormats[] = {
    {"image/png", "dropped-image.png"},
    {"image/tiff", "dropped-image.tiff"},
};

} // namespace

QList<QUrl> droppedFiles(const QMimeData &data)
{
    QList<QUrl> files;
    for (const QUrl &url : data.urls()) {
        // Web addresses in the list are skipped here; resolve() looks at them later as links.
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files.append(url);
    }
    return files;
}

bool isImageLink(const QString &text)
{
    // Compiled once, on first use. The anchoring makes the whole text match, so a link followed by
    // a space and more words is not an image link, while one ending in pic.PNG?w=2 is.
    static const QRegularExpression link(
        QRegularExpression::anchoredPattern(
            QStringLiteral(R"(https?://\S+\.(png|jpe?g|gif|webp|bmp|svg|tiff?|heic|avif)([?#]\S*)?)")),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return link.match(text).hasMatch();
}

// The data is held by shared pointer in the coroutine's own frame, so it outlives each co_await
// below.
QCoro::Task<std::optional<QString>> resolve(std::shared_ptr<const QMimeData> data, ShellEscape::Shell shell,
                                            Download download)
{
    if (!data)
        co_return std::nullopt;

    if (const QList<QUrl> files = droppedFiles(*data); !files.isEmpty())
        co_return ShellEscape::paths(files, shell);

    // A screenshot offered as both PNG and TIFF is saved once, as PNG.
    for (const ImageFormat &format : imageFormats) {
        const QString mimeType = QString::fromLatin1(format.mimeType);
        if (!data->hasFormat(mimeType))
            continue;
        const QByteArray bytes = data->data(mimeType);
        const std::optional<QString> name = QString::fromLatin1(format.fileName);
        std::optional<QUrl> saved;
        // A coroutine cannot co_await inside a catch handler, so the handler only logs and the
        // fallback goes on after it. If PNG fails, TIFF is tried next, then the link and the text.
        try {
            saved = co_await DroppedFiles::save(bytes, name);
        } catch (const std::exception &) {
            qCInfo(Log::console()) << "Dropped" << format.mimeType << "data could not be saved";
        }
        if (saved)
            co_return ShellEscape::paths({*saved}, shell);
    }

    // For a link the URL list is asked before the plain text; for the text typed at the end the
    // order is reversed, so the source's own wording wins over the encoded URL.
    std::optional<QString> link = urlString(*data);
    if (!link)
        link = plainString(*data);
    if (link && isImageLink(*link)) {
        if (!download)
            download = &DroppedFiles::download;
        std::optional<QUrl> fetched;
        try {
            fetched = co_await download(*link);
        } catch (const std::exception &) {
            qCInfo(Log::console()) << "A dropped image link could not be downloaded";
        }
        if (fetched)
            co_return ShellEscape::paths({*fetched}, shell);
    }

    std::optional<QString> text = plainString(*data);
    if (!text)
        text = urlString(*data);
    if (!text)
        co_return std::nullopt;
    // Text that DroppedFiles::fileURLs() reads as files is typed as quoted paths, like dropped
    // files.
    if (const std::optional<QList<QUrl>> files = DroppedFiles::fileURLs(*text))
        co_return ShellEscape::paths(*files, shell);
    co_return *text;
}

} // namespace TerminalDrops
