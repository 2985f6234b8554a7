/*
 * Stores dropped data as files in private temporary folders, and turns links, suggested names and
 * dropped text into file names and URLs. save() checks the data and cleans the name, then leaves
 * the disk work to a background task. A fresh folder below one common root is made for each drop,
 * so two drops with the same name do not collide. pruneOldDrops() later clears that root by
 * modification time. The root follows the temporary directory, whose override is shared state
 * behind a lock; disk failures while saving are thrown as FilesError with a localised text.
 */
#include "Files/DroppedFiles.h"

#include "Files/DropFolder.h"
#include "Files/FilesError.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Platform/Text.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DroppedFiles {

namespace {

// Guards the override below, which the background task reads through dropsRoot() while another
// thread may be setting it. An empty override means the system's temporary directory.
QMutex temporaryLock;
QString temporaryOverride;

QString temporaryDirectory()
{
    QMutexLocker lock(&temporaryLock);
    return temporaryOverride.isEmpty() ? QDir::tempPath() : temporaryOverride;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Grapheme clusters, so a cut never splits a user-perceived character.
QStringList graphemes(const QString &text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        out += text.mid(start, end - start);
        start = end;
    }
    return out;
}

// The text after the last full stop, when the name has something before it.
QString pathExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading full stop does not count: ".profile" has no extension, "a.tar.gz" has "gz" and
    // "name." has an empty one.
    return dot > 0 ? name.mid(dot + 1) : QString();
}

// Linux allows 255 bytes in one name.
constexpr qsizetype maximumNameBytes = 255;

} // namespace

QString dropsRoot()
{
    const QString temporary = temporaryDirectory();
    return temporary.isEmpty() ? QString() : Paths::joined(temporary, QStringLiteral("quibdeck-drops"));
}

namespace DropFolder {

QString create()
{
    const QString root = dropsRoot();
    if (root.isEmpty())
        throw FilesError(L10n::t("Could not create a folder for the drop (%1).", L10n::locale(), {systemError(ENOENT)}));
    // Makes only the parents. The root itself is left to mkdir, which sets its mode at creation
    // and also reports the error when the parents could not be made.
    QDir().mkpath(QFileInfo(root).path());
    const QByteArray rootPath = QFile::encodeName(root);
    // The root outlives a single drop, so finding it there is normal. EEXIST does not say what was
    // found, though, which is why the check below must come before anything is written.
    if (::mkdir(rootPath.constData(), 0700) != 0 && errno != EEXIST)
        throw FilesError(L10n::t("Could not create a folder for the drop (%1).", L10n::locale(), {systemError(errno)}));
    // The temporary directory may be shared with other users: a folder of that name that is
    // not ours, or that others may enter, is never written into.
    if (!Paths::isPrivateFolder(root))
        throw FilesError(L10n::t("The folder %1 is not private to you, so nothing was dropped into it.", L10n::locale(), {root}));

    const QString folder = root + QStringLiteral("/drop-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        throw FilesError(L10n::t("Could not create a folder for the drop (%1).", L10n::locale(), {systemError(errno)}));
    return folder;
}

QUrl writeNewFile(const QString &folder, const QString &name, const QByteArray &data)
{
    // The name is joined as it stands and must already be a single path component; save() passes
    // it through sanitizeFilename() first.
    const QString path = folder + u'/' + name;
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw FilesError(L10n::t("Could not write %1 (%2).", L10n::locale(), {name, systemError(errno)}));
    const char *next = data.constData();
    qint64 left = data.size();
    int failure = 0;
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped, and
        // starts again after a signal.
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failure = errno;
            break;
        }
        next += written;
        left -= written;
    }
    // Closing can report a write error that had been held back. An earlier failure is kept, being
    // the first cause.
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0) {
        // Half a file would be typed into the terminal as if it were whole.
        ::unlink(encoded.constData());
        throw FilesError(L10n::t("Could not write %1 (%2).", L10n::locale(), {name, systemError(failure)}));
    }
    return QUrl::fromLocalFile(path);
}

QUrl saveInNewFolder(const QString &name, const QByteArray &data)
{
    return writeNewFile(create(), name, data);
}

} // namespace DropFolder

QCoro::Task<QUrl> save(QByteArray data, std::optional<QString> name)
{
    // In a coroutine these errors reach the caller when it awaits the task, not at the call
    // itself.
    if (data.isEmpty())
        throw FilesError(L10n::t("Empty file", L10n::locale()));
    if (data.size() > maximumDropSize)
        throw FilesError(L10n::t("Dropped file too large", L10n::locale()));
    const QString fileName = sanitizeFilename(name, QStringLiteral("dropped-file"));
    // The task owns its data and name, so neither depends on the caller while it runs.
    auto work = [data = std::move(data), fileName] { return DropFolder::saveInNewFolder(fileName, data); };
    co_return co_await Async::runInBackground(std::move(work));
}

QString sanitizeFilename(const std::optional<QString> &name, const QString &fallback)
{
    const QStringList pieces = name.value_or(QString()).split(u'/', Qt::SkipEmptyParts);
    QString result = pieces.isEmpty() ? QString() : pieces.last();
    // Replacing comes before trimming, so a tab or line break at either end becomes "_" and stays,
    // while plain spaces there are removed.
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == u'\\' || u == u':' || u == u'*' || u == u'?' || u == u'"' || u == u'<' || u == u'>' ||
            u == u'|')
            c = u'_';
    }
    result = result.trimmed();
    if (result.isEmpty() || result == QLatin1String(".") || result == QLatin1String(".."))
        return fallback;

    QStringList characters = graphemes(result);
    const QString extension = pathExtension(result);
    const QString suffix = extension.isEmpty() ? QString() : u'.' + graphemes(extension).mid(0, 15).join(QString());
    const qsizetype suffixLength = graphemes(suffix).size();
    // Counts whole characters and keeps the extension, cut to 15: 200 letters and ".txt" become
    // 124 letters and ".txt", 128 in all.
    if (characters.size() > 128) {
        characters = characters.mid(0, 128 - suffixLength);
        result = characters.join(QString()) + suffix;
    }
    // Then within the file system's limit on a name's bytes, cutting whole characters before
    // the suffix.
    if (result.toUtf8().size() > maximumNameBytes) {
        // A name that was not shortened above may have an extension longer than 15 characters. It
        // then does not end with the suffix, and the cut simply works back from the name's end.
        const QString tail = result.endsWith(suffix) ? suffix : QString();
        QStringList stem = graphemes(result.chopped(tail.size()));
        // 100 characters of three bytes each and ".txt" make 304 bytes; the stem shrinks to 83
        // characters, giving 249 + 4 = 253.
        while (!stem.isEmpty() && (stem.join(QString()) + tail).toUtf8().size() > maximumNameBytes)
            stem.removeLast();
        result = stem.join(QString()) + tail;
    }
    return result;
}

std::optional<QList<QUrl>> fileURLs(const QString &text)
{
    QStringList lines;
    QString current;
    for (const QChar c : text) {
        if (Text::isLineBreak(c.unicode())) {
            lines += current;
            current.clear();
        } else {
            current += c;
        }
    }
    lines += current;

    QList<QUrl> urls;
    for (QString line : std::as_const(lines)) {
        qsizetype start = 0, end = line.size();
        while (start < end && (line[start] == u' ' || line[start] == u'\t'))
            ++start;
        while (end > start && (line[end - 1] == u' ' || line[end - 1] == u'\t'))
            --end;
        line = line.mid(start, end - start);
        if (line.isEmpty())
            continue;
        const QUrl url(line, QUrl::StrictMode);
        // One line that is not a file URL rejects the whole text, so a caller never gets part of a
        // list. Blank lines are skipped.
        if (!url.isValid() || url.scheme() != QLatin1String("file") || url.path().isEmpty())
            return std::nullopt;
        urls += url;
    }
    if (urls.isEmpty())
        return std::nullopt;
    return urls;
}

void pruneOldDrops(const QDateTime &now)
{
    const QString root = dropsRoot();
    if (root.isEmpty() || !Paths::isPrivateFolder(root))
        return;
    // An entry changed exactly at the cutoff stays; only older ones go. Creating a file in a
    // folder renews the folder's time, so its age counts from then.
    const qint64 cutoff = now.toSecsSinceEpoch() - pruneAge;
    const QStringList names = QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!name.startsWith(QLatin1String("drop-")))
            continue;
        const QString path = root + u'/' + name;
        struct stat info {};
        // lstat looks at a link itself, so neither the date nor the folder test below depends on
        // its target.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue; // no date: it stays
        if (info.st_mtim.tv_sec >= cutoff)
            continue;
        // removeRecursively deletes links inside without following them; a link in place of a
        // folder is removed itself.
        const bool removed = S_ISDIR(info.st_mode) ? QDir(path).removeRecursively() : QFile::remove(path);
        if (!removed)
            qCInfo(Log::console) << "An old drop folder could not be removed entirely";
    }
}

QString filename(const QString &link, const std::optional<QString> &contentType)
{
    QString name;
    const QUrl url(link, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty()) {
        // Splitting the encoded path keeps an escaped slash inside its piece: "a%2Fb.png" is one
        // piece, decodes to "a/b.png", and sanitizeFilename() at the end leaves "b.png". A piece
        // that is not valid UTF-8 keeps its percent form.
        const QStringList pieces = url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
        if (!pieces.isEmpty()) {
            const QByteArray decoded = QByteArray::fromPercentEncoding(pieces.last().toLatin1());
            auto toUtf16 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString text = toUtf16(decoded);
            name = toUtf16.hasError() ? pieces.last() : text;
        }
    }
    // Drops parameters and case: "image/PNG; q=1" is looked up as "image/png".
    QString mime = contentType.value_or(QString()).section(u';', 0, 0);
    while (!mime.isEmpty() && (mime.front() == u' ' || mime.front() == u'\t'))
        mime.remove(0, 1);
    while (!mime.isEmpty() && (mime.back() == u' ' || mime.back() == u'\t'))
        mime.chop(1);
    mime = mime.toLower();

    if (name.isEmpty())
        name = QStringLiteral("download");
    static const QList<std::pair<QString, QString>> extensionByMime = {
        {QStringLiteral("image/png"), QStringLiteral(".png")},
        {QStringLiteral("image/jpeg"), QStringLiteral(".jpg")},
        {QStringLiteral("image/gif"), QStringLiteral(".gif")},
        {QStringLiteral("image/webp"), QStringLiteral(".webp")},
        {QStringLiteral("image/bmp"), QStringLiteral(".bmp")},
        {QStringLiteral("image/svg+xml"), QStringLiteral(".svg")},
        {QStringLiteral("image/tiff"), QStringLiteral(".tiff")},
        {QStringLiteral("image/heic"), QStringLiteral(".heic")},
        {QStringLiteral("image/avif"), QStringLiteral(".avif")},
        {QStringLiteral("application/pdf"), QStringLiteral(".pdf")},
    };
    for (const auto &[type, extension] : extensionByMime) {
        if (type == mime) {
            // The type only fills a gap: "photo" sent as image/png becomes "photo.png", but
            // "photo.jpeg" keeps its own extension whatever the type says.
            if (!name.toLower().endsWith(extension) && pathExtension(name).isEmpty())
                name += extension;
            break;
        }
    }
    return sanitizeFilename(name, QStringLiteral("download"));
}

namespace Testing {
void setTemporaryDirectory(const QString &path)
{
    QMutexLocker lock(&temporaryLock);
    temporaryOverride = path;
}
}

} // namespace DroppedFiles
