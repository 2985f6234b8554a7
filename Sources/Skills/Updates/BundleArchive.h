#pragma once

#include <QString>
#include <QStringList>

// A downloaded source bundle (a zip archive), judged from the archive's own entries before
// anything is unpacked. Blocking: run it off the main thread.
namespace BundleArchive {

inline constexpr qint64 maximumExpandedSize = 536'870'912; // bytes, summed over the entries
inline constexpr int maximumEntries = 50'000;              // folders count

struct Limits
{
    qint64 expandedSize = maximumExpandedSize;
    int entries = maximumEntries;
};

// True when a member name must not be unpacked: absolute, holding a backslash, or with a ".."
// component.
bool isUnsafeName(const QString &name);

// Reads every entry: its name must be safe, it must be a regular file or a folder (links,
// hard links, devices, FIFOs and sockets are refused), and the bytes it really expands to (not
// the sizes its headers claim) are counted against the limits. Returns the member names.
// Throws SkillError.
QStringList inspect(const QString &archivePath, Limits limits = Limits());

// Inspects the archive, then unpacks it into `folder` (created owner-only; it must not exist),
// creating nothing outside it, replacing nothing, following no link and restoring no owner or
// special permission bit. Throws SkillError.
void unpack(const QString &archivePath, const QString &folder, Limits limits = Limits());

}
