#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The last `bytes` bytes of a file (the whole file when it is shorter); absent when it cannot
// be opened, positioned or read. Reads no more than that, whatever the file's size. Any thread.
std::optional<QByteArray> fileTail(const QString &path, qint64 bytes);
