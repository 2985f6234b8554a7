#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

// Up to `count` bytes from `start`: fewer when the file ends first (it may shrink while it is
// read); absent when it cannot be positioned or read. Any thread.
std::optional<QByteArray> readAt(QIODevice &file, qint64 start, qint64 count);

// The last `bytes` bytes of another program's file (the whole file when it is shorter); absent
// when it is not a regular file (a link there is not followed) or cannot be opened or read.
// Never blocks on what it finds there; reads no more than that, whatever the file's size.
// Any thread.
std::optional<QByteArray> fileTail(const QString &path, qint64 bytes);
