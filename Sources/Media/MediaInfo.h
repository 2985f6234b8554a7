#pragma once

#include <QString>
#include <optional>

// The small texts of file facts that the media views show. Any thread.
namespace MediaInfo {
// The file's size in the user's language, or none when it cannot be read.
std::optional<QString> fileSize(const QString &path);
QString byteCount(qint64 bytes);
// A time on a clock: "1:15", or "1:02:05" from an hour on; what is not a finite, positive
// number shows as 0:00.
QString clock(double seconds);
// The parts that are there, joined with " · ".
QString facts(std::initializer_list<std::optional<QString>> parts);
inline constexpr const char16_t *separator = u" \u00B7 ";
}
