#pragma once

#include "Model/LimitWindow.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The newest usage answer of an organisation in the Claude desktop application's HTTP cache
// (Chromium's simple disk cache: one "<hash>_0" file per entry, the usage body kept
// zstd-compressed). Only reads: nothing in the cache is written, deleted or locked, and no
// request is made. Every operation is synchronous and may take a while (file reads,
// decompression), so the provider runs them off the main thread; they keep no state.
class ClaudeDesktopUsageCache
{
public:
    struct Reading
    {
        QList<LimitWindow> windows; // never empty
        QDateTime capturedAt;
        QString entry; // path of the cache file it came from
        bool operator==(const Reading &) const = default;
    };

    struct Parsed
    {
        QByteArray body; // decompressed
        QString organization;
        std::optional<QDateTime> date; // the cached response's Date header
        bool operator==(const Parsed &) const = default;
    };

    static constexpr std::array<unsigned char, 4> zstdMagic{0x28, 0xB5, 0x2F, 0xFD};
    static constexpr quint64 entryMagic = 0xfcfb6d1ba7725c30ULL;
    static constexpr qsizetype headerSize = 24;
    static constexpr qsizetype maximumKeyLength = 8'192;
    static constexpr qsizetype minimumEntrySize = 25;
    static constexpr qsizetype maximumEntrySize = 524'288;
    static constexpr qsizetype maximumBodySize = 262'144;
    static constexpr int maximumEntries = 400;

    explicit ClaudeDesktopUsageCache(QString directory) : m_directory(std::move(directory)) {}

    // Where the desktop application's Electron shell keeps its HTTP cache on Linux:
    // <configHome>/Claude/Cache/Cache_Data.
    static QString defaultDirectory();

    const QString &directory() const { return m_directory; }

    // The candidate entries, newest first, at most 400: regular "…_0" files of 25 to
    // 524,288 bytes directly in the folder. Empty when the folder cannot be listed.
    QStringList recentEntries() const;

    // The entry's usage windows when it is a usage answer of that organisation; capturedAt is
    // its Date header, else the file's modification time, else now.
    std::optional<Reading> reading(const QString &entry, const QString &organization, const QDateTime &now) const;

    // Reads one entry file's bytes: key, organisation, body and Date header. Absent for
    // anything that is not a zstd-compressed usage entry.
    static std::optional<Parsed> parse(QByteArrayView entry);
    // The entry's key (the cached request's URL) from its header.
    static std::optional<QString> key(QByteArrayView bytes);
    // The organisation id of a usage request on the Claude web site or the Anthropic domain:
    // ".../api/organizations/<id>/usage", optionally followed by a query or fragment.
    static std::optional<QString> usageOrganization(const QString &key);
    // The Date header among the trailer's NUL-ended header lines.
    static std::optional<QDateTime> httpDate(QByteArrayView trailer);

private:
    struct Contents
    {
        QByteArray bytes;
        std::optional<QDateTime> modified;
    };
    struct Frame
    {
        QByteArray bytes;
        qsizetype compressedSize = 0;
    };

    std::optional<Contents> contents(const QString &entry, const QString &organization) const;
    static std::optional<Frame> decompress(QByteArrayView frame);
    static std::optional<qsizetype> firstIndex(QByteArrayView needle, QByteArrayView haystack);

    QString m_directory;
};
