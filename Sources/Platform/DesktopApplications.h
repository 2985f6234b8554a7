#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Finding and starting another installed application by its identifier: the desktop entry
// "<identifier>.desktop" in the XDG applications folders.
namespace DesktopApplications {
// The desktop entry's path; absent when no such application is installed.
std::optional<QString> locate(const QString &identifier);
// Starts the entry's program detached, without waiting for it. False when the entry has no
// usable Exec line or the program cannot be started.
bool launch(const QString &desktopEntryPath);
// The argument list of an Exec value, with field codes removed (desktop entry quoting rules).
QStringList execArguments(const QString &exec);
}
