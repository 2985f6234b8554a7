#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <nlohmann/json_fwd.hpp>

class SkillError;

// The small file operations of the update engine. Paths are absolute file-system paths.
// Conditions the engine words itself are SkillError; failures of the system pass on as
// std::filesystem::filesystem_error. Nothing here retries or cleans up: the callers decide.
// Any thread.
namespace SkillFiles {

// A path's bytes and back, losing none: a name that is not valid UTF-8 keeps each byte that
// does not decode as a lone surrogate U+DC80…U+DCFF, which no valid name holds; valid UTF-8
// reads exactly as QFile::decodeName would (the scheme of `RawNames`, which these follow).
QByteArray nativePath(const QString &path);
QString fromNative(const QByteArray &bytes);

// The canonical path with every link resolved; SkillError "Could not resolve …" otherwise.
QString realPath(const QString &path);

// Copies the file, link or folder tree at `source` to `destination`, which must not exist:
// links stay links (never followed), permission bits are kept (a folder's set last, so a
// read-only folder can be filled), missing parents are created owner-only. With `skipGit`
// children named ".git" are left out at every depth. Only regular files, folders and links are
// copied; anything else fails. What was copied before a failure stays.
void copy(const QString &source, const QString &destination, bool skipGit);

// lstat-based: a link to a folder is a link, not a folder.
bool isSymbolicLink(const QString &path);
bool isDirectory(const QString &path);
// Whether anything at all is there, a dangling link included.
bool exists(const QString &path);

// Creates the folder owner-only. With `parents` missing parents are made too (owner-only) and
// an existing folder is fine; without, the parent must exist and the folder must not.
void makeFolder(const QString &path, bool parents);

// The names in the folder (not "." and ".."), in listing order; the folder itself is not
// reached through a link.
QStringList names(const QString &folder);
// The target text a link holds, never resolved.
QString linkTarget(const QString &path);

// Removes the item (a folder with everything in it) when there is one; failures are ignored.
void remove(const QString &path);

// rename(2); SkillError "Could not move <name>: <reason>." on failure.
void rename(const QString &source, const QString &destination);

// Compact JSON written atomically and owner-only; missing parents are created owner-only.
void writeJSON(const nlohmann::json &value, const QString &path);

// What the file system that holds `folder` has left for the user.
struct Space
{
    qint64 available = 0; // bytes
    qint64 block = 0;     // the unit files take room in
    qint64 files = -1;    // files that can still be made; -1 when there is no such bound
};
// Absent when it cannot be asked.
std::optional<Space> space(const QString &folder);
// The room `sizes` take as files of their own, each at least one block.
qint64 roomFor(const QList<qint64> &sizes, qint64 block);
// Throws SkillError saying how much is needed and free unless `sizes` fit where `folder` is.
void requireRoom(const QString &folder, const QList<qint64> &sizes);
// Whether a failure writing into `folder` met a full disk or a used-up quota: the system's
// words for it in what the failing step said (a tool speaks in the C locale), or no room left
// there now.
bool ranOutOfSpace(const QString &folder, const QString &said);
// The sentence for it. What the step said goes to the log, not to the user.
SkillError outOfSpace(const QString &said);

namespace Testing {
// Called before each change to the disk this namespace makes (each item created by a copy,
// each rename, each removal, each JSON write), on the working thread; null removes it.
void setStepHook(void (*hook)());
}

}
