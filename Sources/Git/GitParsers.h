#pragma once

#include "Git/GitRecords.h"

#include <QHash>
#include <QList>
#include <QString>

// Readers of git's machine-readable output and the branch-name check. Pure, any thread;
// malformed input gives fewer records, never an error.
namespace Git {

// Whether git operations may take `name` as a branch: ASCII letters, digits, ".", "_", "/"
// and "-" only, at most 255 characters, and none of git's forbidden shapes.
bool isValidBranchName(const QString &name);

// `status --porcelain -z`: two letters, a space and the path, NUL-ended; a rename or copy is
// followed by the former path.
QList<StatusRecord> parseStatus(const QString &text);

// A log in the format "%H%x00%h%x00%s%x00%an%x00%at", one commit a line.
QList<Commit> parseCommits(const QString &text);

// `diff --numstat -z`: counts by path; a rename under its new path; files git does not count
// by lines ("-") have no entry.
QHash<QString, LineCounts> parseNumstat(const QString &text);

}
