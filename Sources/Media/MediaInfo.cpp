/*
 * Turns raw file facts into short texts. fileSize asks the file system and passes the count to
 * byteCount, which formats it for the app's locale in decimal units; facts drops absent or empty
 * parts, so an unreadable size leaves no stray separator.
 */
#include "Media/MediaInfo.h"

#include "L10n.h"

#include <QFile>
#include <QLocale>
#include <cmath>
#include <limits>
#include <sys/stat.h>

namespace MediaInfo {

std::optional<QString> fileSize(const QString &path)
{
    struct stat info = {};
    // Symbolic links are followed; folders and devices give none.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return byteCount(qint64(info.st_size));
}

QString byteCount(qint64 bytes)
{
    return QLocale(L10n::locale().identifier()).formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

QString clock(double seconds)
{
    qint64 s = 0;
    // Fractions are cut off, so 75.9 shows as 1:15. Huge values are capped before the cast, which
    // would be undefined for them.
    if (std::isfinite(seconds) && seconds > 0)
        s = seconds >= 9.2e18 ? std::numeric_limits<qint64>::max() : qint64(seconds);
    if (s < 3600)
        return QString::asprintf("%lld:%02lld", s / 60, s % 60);
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
}

QString facts(std::initializer_list<std::optional<QString>> parts)
{
    QStringList present;
    for (const std::optional<QString> &part : parts)
        if (part && !part->isEmpty())
            present.append(*part);
    return present.join(QString::fromUtf16(separator));
}

} // namespace MediaInfo
