#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <memory>

// The console's small JSON state files (the workspace list, the saved prompts). Each is held
// as a generic JSON tree, changed in place and written back whole, so keys this program does
// not read survive. Nothing here is tied to a thread; the reads block on the disk.
namespace StateFile {

using Json = nlohmann::ordered_json;

// Far above any real list; a file larger than this is treated as unreadable, not parsed.
inline constexpr qint64 sizeLimit = 8 * 1024 * 1024;

enum class Found
{
    absent,     // nothing at the path
    document,   // parsed JSON
    notJson,    // read, but not JSON (or nested beyond reason)
    unreadable, // no permission, too large, a pipe, a link where none is followed
    folder,     // a folder where the file should be: nothing to keep, nothing will replace it
};

struct Contents
{
    Found found = Found::absent;
    std::shared_ptr<Json> json; // set when found is document
    QByteArray bytes;           // what was read, for the copy of an unusable file
};

// Reads and parses the file: regular files only, opened without blocking, within sizeLimit.
// A link in the last place is followed only when `followLink` (a project's files are another
// person's input and are never read through one).
Contents read(const QString &path, bool followLink);

// Before a file whose contents are not used is replaced, it is kept: the bytes read as the next
// numbered ".backup" copy, or, when they could not be read, the file itself moved aside. True
// when it was kept or there is nothing to keep; false (logged) when the caller must not write.
bool keep(const QString &path, const Contents &contents);

// Pretty-printed, "/" not escaped, keys in the tree's own order.
QByteArray serialise(const Json &document);

// The time as these files store it: UTC with milliseconds and "Z".
QString timeText(const QDateTime &time);

}
