/*
 * Reads a bounded stretch at the end of a file by turning a length into a start offset, then
 * looping until the stretch is filled or the file ends.
 */
#include "Sessions/FileTail.h"

#include "Platform/ForeignFile.h"

std::optional<QByteArray> readAt(QIODevice &file, qint64 start, qint64 count)
{
    if (!file.seek(start))
        return std::nullopt;
    QByteArray bytes(count, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < bytes.size()) {
        const qint64 read = file.read(bytes.data() + filled, bytes.size() - filled);
        if (read < 0)
            return std::nullopt;
        // The file ended early: the bytes gathered so far still count, and the truncate below cuts
        // off the unfilled rest of the buffer.
        if (read == 0)
            break;
        filled += read;
    }
    bytes.truncate(filled);
    return bytes;
}

std::optional<QByteArray> fileTail(const QString &path, qint64 bytes)
{
    const ForeignFile file = ForeignFile::open(path);
    if (!file.isOpen())
        return std::nullopt;
    const qint64 length = file.size();
    // For 100 bytes of a 250-byte file the start is 150; for 300 it is 0, so the offset never goes
    // negative.
    const qint64 start = bytes < length ? length - bytes : 0;
    return file.readAt(start, length - start);
}
