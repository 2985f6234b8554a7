#pragma once

#include "Platform/FileDescriptor.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// One entry of a project reached from the project root down: the folder that holds it, opened
// one component at a time with no link followed, and the entry's name in it. Project files are
// read and written through such folder descriptors (openat and friends), so a link swapped in
// on the way after a path was checked ends the walk instead of leading out of the project.
// Blocking; any thread.
struct ProjectEntry
{
    FileDescriptor folder;
    QByteArray name; // in the file system's encoding; never empty, "." or ".."
    QString path;    // the folder's resolved path joined with the name, for Qt calls

    // `path` is absolute; links among its folders are resolved first, while the last component
    // stays as it is (a link there is the entry itself). Throws FilesError: the outside sentence
    // when the folder is neither the root nor below it, passes through ".git" or turns out to be
    // a link on the way; the system's text when a folder on the way cannot be opened.
    static ProjectEntry open(const QString &path, const QString &root);

    // The entry's own status, no link followed; false when nothing is there.
    bool status(struct stat &info) const;
    // Whether anything stands at the entry, a dangling link included.
    bool occupied() const;
};

namespace ProjectFolders {

// The folder `path` (absolute) of the project under `root`, opened from the root down with no
// link followed; with `create`, missing folders on the way are made. Throws as
// ProjectEntry::open does. `resolvedPath`, when given, receives the folder's resolved path.
FileDescriptor open(const QString &path, const QString &root, bool create = false, QString *resolvedPath = nullptr);

// "Path is outside project directory or targets protected metadata", in the user's language.
QString outsideMessage();

}
