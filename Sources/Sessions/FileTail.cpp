#include "Sessions/FileTail.h"

#include <QFile>

std::optional<QByteArray> fileTail(const QString &path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const qint64 length = file.size();
    const qint64 start = bytes < length ? length - bytes : 0;
    if (!file.seek(start))
        return std::nullopt;
    QByteArray tail(length - start, Qt::Uninitialized);
    qint64 filled = 0;
    // A file that shrank meanwhile yields what is left; one that grew, what was there.
    while (filled < tail.size()) {
        const qint64 count = file.read(tail.data() + filled, tail.size() - filled);
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        filled += count;
    }
    tail.truncate(filled);
    return tail;
}
