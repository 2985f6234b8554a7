#pragma once

#include "Files/FileNode.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

// The operations every change to the project's files goes through. Each one that changes the
// disk first proves that the path is content of the project (isContent) and then works through
// folders opened from the root down with no link followed. Paths are absolute file paths.
// Errors are FilesError with one translated sentence.
namespace FileTree {

// The names whose file-system events are ignored and which the listing leaves out:
// "node_modules" and ".git".
const QSet<QString> &ignoredNames();

// The entries of `folder`, hidden ones too, without "node_modules" (of any kind) and a ".git"
// folder; folders first, then by name in the user's collation (not numeric-aware), stable.
// Runs on the shared pool.
QCoro::Task<QList<FileNode>> list(QString folder);
// The same, blocking; any thread.
QList<FileNode> listNow(const QString &folder);

// Whether `path`, links resolved, lies strictly inside the resolved `root` and outside git's
// metadata. Touches the disk.
bool isContent(const QString &path, const QString &root);

// `path` relative to `root` after cleaning both (no link resolved); the whole path when it is
// not below the root.
QString relativePath(const QString &path, const QString &root);

// The translated reason a name typed by the user is refused ("Name cannot be empty", "Name
// contains invalid characters"), or nothing. Callers use the name trimmed of spaces and tabs.
std::optional<QString> validateName(const QString &name);

// Creates the folder and any missing folders on the way. Refuses an occupied path.
void createFolder(const QString &folder, const QString &root);
// Creates an empty file (mode 0644 under the process's umask). Refuses an occupied path.
void createFile(const QString &file, const QString &root);
// Renames or moves an entry; never overwrites another one. A change of letter case only is
// allowed over the "occupied" check only where both names are the same file.
void rename(const QString &from, const QString &to, const QString &root);
// Moves the entry to the user's trash (freedesktop trash); on failure nothing moved. Runs on
// the shared pool.
QCoro::Task<void> trash(QString path, QString root);

// Whether a path relative to the root has a component in ignoredNames().
bool isIgnoredWatchPath(const QString &relative);

}
