/*
 * Finds cached usage answers of one organisation in the desktop application's cache folder and
 * decodes them into limit windows. recentEntries() lists candidate files newest first, and each
 * path can then be given to reading(). That opens the file, decides by its key whether it belongs
 * to the organisation, and passes the whole entry to parse(), which decompresses the body and
 * looks for a date in the bytes after it. An entry that fails one of these steps gives an absent
 * result, so a caller can go on to the next path.
 */
#include "Providers/Claude/ClaudeDesktopUsageCache.h"
#include "Platform/Text.h"

#include "Platform/ForeignFile.h"
#include "Platform/InternetDate.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Providers/Claude/ClaudeUsageResponse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <vector>
#include <zstd.h>

namespace {
const QString claudeHost = QStringLiteral("claude.ai");
const QString anthropicDomain = QStringLiteral("anthropic.com");
const QString organizationsPath = QStringLiteral("/api/organizations/");

// The first read covers the header and the longest key allowed.
constexpr qsizetype keyProbeSize = ClaudeDesktopUsageCache::headerSize + ClaudeDesktopUsageCache::maximumKeyLength;

// Stateless makes a sequence cut off at the end an error instead of something held back for a next
// call. ConvertInitialBom keeps a leading byte order mark in the text, so encoding the result
// again gives the same number of bytes, which parse() relies on.
std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

}

QString ClaudeDesktopUsageCache::defaultDirectory()
{
    return Paths::configHome() + QStringLiteral("/Claude/Cache/Cache_Data");
}

QStringList ClaudeDesktopUsageCache::recentEntries() const
{
    struct Candidate
    {
        QString path;
        QDateTime modified;
    };
    std::vector<Candidate> candidates;
    // Files only (no folders, links, pipes or devices), no hidden ones, in listing order.
    const QFileInfoList listing = QDir(m_directory).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo &info : listing) {
        if (!info.fileName().endsWith(QLatin1String("_0")) || !info.isFile())
            continue;
        const qint64 size = info.size();
        // The lower bound, 25, is the 24-byte header plus a key of one byte; both bounds are
        // inclusive.
        if (size < minimumEntrySize || size > maximumEntrySize)
            continue;
        const QDateTime modified = info.lastModified();
        if (!modified.isValid())
            continue;
        candidates.push_back({info.absoluteFilePath(), modified});
    }
    // Stable, so files with equal times keep their listing order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.modified > b.modified; });

    QStringList entries;
    for (const Candidate &candidate : candidates) {
        // The cap comes after the sort, so what it drops are the oldest files and not whichever
        // the folder listed last.
        if (entries.size() == maximumEntries)
            break;
        entries.append(candidate.path);
    }
    return entries;
}

std::optional<ClaudeDesktopUsageCache::Contents> ClaudeDesktopUsageCache::contents(const QString &entry,
                                                                                   const QString &organization) const
{
    // The listing saw a regular file; what is opened now must be one too.
    const ForeignFile file = ForeignFile::open(entry);
    if (!file.isOpen())
        return std::nullopt;
    // Most entries are other requests: their key decides before the rest is read.
    const QByteArray head = file.readAt(0, keyProbeSize).value_or(QByteArray());
    if (head.isEmpty())
        return std::nullopt;
    const std::optional<QString> entryKey = key(head);
    if (!entryKey)
        return std::nullopt;
    const std::optional<QString> entryOrganization = usageOrganization(*entryKey);
    if (!entryOrganization || *entryOrganization != organization)
        return std::nullopt;

    // Starts again at offset 0 because parse() needs the header and key together with the body.
    // Both reads use the one opened file, so a path that is replaced in between does not mix two
    // entries.
    const QByteArray bytes = file.readAt(0, maximumEntrySize).value_or(QByteArray());
    if (bytes.isEmpty())
        return std::nullopt;
    return Contents{bytes, file.modified()};
}

std::optional<QString> ClaudeDesktopUsageCache::key(QByteArrayView bytes)
{
    if (bytes.size() < minimumEntrySize)
        return std::nullopt;
    // The size test above has to come first: it guarantees the 8 bytes read here and the 4 bytes
    // read at offset 12.
    if (qFromLittleEndian<quint64>(bytes.data()) != entryMagic)
        return std::nullopt;
    const quint32 length = qFromLittleEndian<quint32>(bytes.data() + 12);
    // The longest key allowed ends at 24 + 8,192 = 8,216 bytes, exactly what contents() asks for
    // in its first read. A key that runs past the given bytes is refused, not shortened.
    if (length < 1 || length > maximumKeyLength || bytes.size() < headerSize + qsizetype(length))
        return std::nullopt;
    return strictUtf8(bytes.sliced(headerSize, qsizetype(length)));
}

std::optional<QString> ClaudeDesktopUsageCache::usageOrganization(const QString &key)
{
    if (!key.contains(claudeHost) && !key.contains(anthropicDomain))
        return std::nullopt;
    const qsizetype at = key.indexOf(organizationsPath);
    if (at < 0)
        return std::nullopt;
    QString path = key.mid(at + organizationsPath.size());
    // indexOf() gives -1 for a missing mark, which would win the minimum, so it is replaced by the
    // full length. With neither mark present the cut changes nothing.
    const qsizetype end = std::min(path.indexOf(u'?') < 0 ? path.size() : path.indexOf(u'?'),
                                   path.indexOf(u'#') < 0 ? path.size() : path.indexOf(u'#'));
    path.truncate(end);
    const QStringList pieces = path.split(u'/', Qt::KeepEmptyParts);
    // Empty parts are kept, so "abc/usage/" splits into three pieces and is refused, as is a
    // longer path such as "abc/usage/daily".
    if (pieces.size() != 2 || pieces[0].isEmpty() || pieces[1] != QLatin1String("usage"))
        return std::nullopt;
    return pieces[0];
}

std::optional<ClaudeDesktopUsageCache::Parsed> ClaudeDesktopUsageCache::parse(QByteArrayView entry)
{
    const std::optional<QString> entryKey = key(entry);
    if (!entryKey)
        return std::nullopt;
    std::optional<QString> organization = usageOrganization(*entryKey);
    if (!organization)
        return std::nullopt;

    // The key's byte length is needed here, not its count of UTF-16 units, which is smaller when
    // the key holds characters outside ASCII.
    const qsizetype bodyStart = headerSize + entryKey->toUtf8().size();
    const QByteArrayView magic(reinterpret_cast<const char *>(zstdMagic.data()), qsizetype(zstdMagic.size()));
    // Asks for the four magic bytes and at least one more. The size test comes first, so the slice
    // is taken only when those bytes exist.
    if (entry.size() - bodyStart < 5 || !entry.sliced(bodyStart).startsWith(magic)) {
        qCDebug(Log::usage(), "claude desktop cache: usage entry is not zstd-encoded");
        return std::nullopt;
    }
    const std::optional<Frame> frame = decompress(entry.sliced(bodyStart));
    if (!frame)
        return std::nullopt;
    // decompress() has checked that the frame ends within the entry, so this slice is valid; it is
    // empty when nothing follows the frame.
    const QByteArrayView trailer = entry.sliced(bodyStart + frame->compressedSize);
    return Parsed{frame->bytes, *organization, httpDate(trailer)};
}

std::optional<ClaudeDesktopUsageCache::Frame> ClaudeDesktopUsageCache::decompress(QByteArrayView frame)
{
    // The input runs on past the frame into the trailer, and ZSTD_decompress() wants the exact
    // compressed size, so the frame's end is found first. A truncated frame gives an error code
    // here.
    const size_t compressedSize =
        frame.isEmpty() ? 0 : ZSTD_findFrameCompressedSize(frame.data(), size_t(frame.size()));
    if (frame.isEmpty() || compressedSize == 0 || ZSTD_isError(compressedSize) || compressedSize > size_t(frame.size())) {
        qCDebug(Log::usage(), "claude desktop cache: no complete zstd frame in entry");
        return std::nullopt;
    }
    const unsigned long long declared = ZSTD_getFrameContentSize(frame.data(), size_t(frame.size()));
    // The two special results are the largest values of the type and would look oversized if they
    // were not excluded. A frame that declares no size goes on, and the fixed buffer below limits
    // it.
    if (declared != ZSTD_CONTENTSIZE_UNKNOWN && declared != ZSTD_CONTENTSIZE_ERROR && declared > maximumBodySize) {
        qCDebug(Log::usage(), "claude desktop cache: entry declares an oversized body");
        return std::nullopt;
    }
    QByteArray buffer(maximumBodySize, '\0');
    const size_t decoded = ZSTD_decompress(buffer.data(), size_t(buffer.size()), frame.data(), compressedSize);
    // A body that does not fit in the 262,144 bytes comes back as an error code, so it is refused
    // and never returned in part. An empty body is refused too.
    if (decoded == 0 || ZSTD_isError(decoded) || decoded > size_t(maximumBodySize)) {
        qCDebug(Log::usage(), "claude desktop cache: zstd frame did not decode");
        return std::nullopt;
    }
    buffer.truncate(qsizetype(decoded));
    return Frame{buffer, qsizetype(compressedSize)};
}

std::optional<QDateTime> ClaudeDesktopUsageCache::httpDate(QByteArrayView trailer)
{
    // The needle matches wherever its bytes occur, also inside a longer header name.
    for (const QByteArrayView needle : {QByteArrayView("date:"), QByteArrayView("Date:")}) {
        // The lower-case spelling is tried over the whole trailer before the capitalised one, each
        // at its first occurrence. A failure at any later step moves on to the next spelling.
        const std::optional<qsizetype> at = firstIndex(needle, trailer);
        if (!at)
            continue;
        const QByteArrayView rest = trailer.sliced(*at + needle.size());
        // The value must end in a NUL: without one it may be cut short, so it is not parsed.
        const qsizetype end = rest.indexOf('\0');
        if (end < 0)
            continue;
        const std::optional<QString> value = strictUtf8(rest.first(end));
        if (!value)
            continue;
        if (auto date = InternetDate::parseHttpDate(Text::trimmedSpacesAndTabs(*value)))
            return date;
    }
    return std::nullopt;
}

// Turns indexOf()'s -1 into an absent result, and refuses an empty needle, which indexOf() would
// report as found at the start.
std::optional<qsizetype> ClaudeDesktopUsageCache::firstIndex(QByteArrayView needle, QByteArrayView haystack)
{
    if (needle.isEmpty() || needle.size() > haystack.size())
        return std::nullopt;
    const qsizetype at = haystack.indexOf(needle);
    if (at < 0)
        return std::nullopt;
    return at;
}

std::optional<ClaudeDesktopUsageCache::Reading> ClaudeDesktopUsageCache::reading(const QString &entry,
                                                                                 const QString &organization,
                                                                                 const QDateTime &now) const
{
    const std::optional<Contents> found = contents(entry, organization);
    if (!found)
        return std::nullopt;
    const std::optional<Parsed> parsed = parse(found->bytes);
    // Checks the organisation again on the bytes of the second read, since contents() decided on
    // the first read alone.
    if (!parsed || parsed->organization != organization)
        return std::nullopt;

    QList<LimitWindow> windows;
    try {
        windows = UsageResponse::decode(parsed->body).limitWindows();
    } catch (const UsageResponse::DecodingError &) {
        qCDebug(Log::usage(), "claude desktop cache: entry body was not a usage response");
        return std::nullopt;
    }
    // Keeps the rule that a Reading has at least one window.
    if (windows.isEmpty())
        return std::nullopt;
    // The response's own date comes first because the file's time tells when the entry was written
    // to disk; `now` is used when both are absent.
    const QDateTime capturedAt = parsed->date ? *parsed->date : found->modified ? *found->modified : now;
    return Reading{windows, capturedAt, entry};
}
