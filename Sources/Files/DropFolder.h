#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The drop folders, for the drop operations only. Any thread; each call may block on the disk.
namespace DroppedFiles::DropFolder {

// Creates "drop-<UUID>" (owner-only) in the drops folder, which is created owner-only with
// its missing parents and must be a private folder of this user. Returns its path; throws
// FilesError.
QString create();

// Writes `data` as a new file `name` of `folder`: created exclusively, owner-only, without
// following a link; a partly written file is removed. Returns its URL; throws FilesError.
QUrl writeNewFile(const QString &folder, const QString &name, const QByteArray &data);

// Both of the above.
QUrl saveInNewFolder(const QString &name, const QByteArray &data);

} // namespace DroppedFiles::DropFolder
