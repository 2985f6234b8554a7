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
std::optional<QString> setEnabled(bool enabled);
// The program the entry starts; the running executable unless a test sets another.
void setExecutableForTesting(const QString &path);
}
