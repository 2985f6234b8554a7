#pragma once

#include <QString>
#include <optional>

// Opening the application at login, as an XDG autostart entry:
// <config>/autostart/quibcrest.desktop.
namespace LoginItem {
QString entryPath();
// Whether our entry is present and not hidden.
bool isEnabled();
// Writes (or removes) the entry for the running executable. Absent on success, else why not.
// When the running executable is the installed program (the one in the install prefix's bin,
// possibly reached through links), the entry names it by that path and its icon; a program
// run from elsewhere, such as a build folder, is named by its own path.
// The entry passes "--autostart", so the program can tell a start at login from the user's.
std::optional<QString> setEnabled(bool enabled);
// Rewrites an enabled entry written before it passed "--autostart"; anything else is left.
void refresh();
// The program the entry starts; the running executable unless a test sets another.
void setExecutableForTesting(const QString &path);
// The install prefix's bin folder; the one the build was configured for unless a test sets another.
void setInstalledBinDirectoryForTesting(const QString &path);
}
