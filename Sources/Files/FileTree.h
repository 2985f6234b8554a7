#pragma once

#include <QString>

// Which paths are a project's own files. Both tests resolve symbolic links of the part of a
// path that exists, so a link inside the project that points out of it is outside. They touch
// the disk (realpath); paths are local.
namespace FileTree {

// The path cleaned, its nearest existing ancestor (itself when it exists) resolved through
// realpath(3) and the missing rest appended again; the cleaned path when that fails.
QString resolved(const QString &path);

// Whether the file lies strictly inside the project root, both resolved, and not in git's
// metadata (a ".git" component below the root).
bool isContent(const QString &path, const QString &root);

}
