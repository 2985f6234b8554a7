#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Which paths are a project's own files, shared by the file layer and the git layer (which
// is why they sit here, below both). The tests resolve symbolic links of the part of a path
// that exists, so a link inside the project that points out of it is outside. They touch the
// disk (realpath): call them off the UI thread where a slow disk matters. Any thread.
namespace Git {

// The path cleaned, its nearest existing ancestor (itself when it exists, links followed; a
// dangling link counts as missing) resolved through realpath(3) and the missing rest appended
// again; the cleaned path when that fails or the path is relative.
QString resolved(const QString &path);

// Whether `path`, relative to `root`, names the root itself or something below it that git
// operations may touch: not empty, not absolute, not out of the root once links are resolved,
// and with no ".git" component below the root.
bool isProjectFile(const QString &path, const QString &root);

// The same for the entry itself: its folders resolved, but a link at `path` not followed. What a
// git command that works on the link (stage, unstage, check out, trash the link) may be given;
// never what is read, written or opened through it.
bool isProjectEntry(const QString &path, const QString &root);

// Whether the absolute `path` lies strictly inside the project `root` and outside git's
// metadata: what the console may open or write for the user.
bool isContent(const QString &path, const QString &root);

// The bytes of a regular file of at most `limit` bytes; absent for a link (even to a regular
// file), a folder, a device, an unreadable file or a larger one. Never blocks on what it
// finds; still waits for the disk.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 limit);

}
