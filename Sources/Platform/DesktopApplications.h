#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Finding and starting another installed application by its identifier: the desktop entry
// "<identifier>.desktop" in the XDG applications folders.
namespace DesktopApplications {

// What a launch takes from the entry's main group ("[Desktop Entry]").
struct Entry
{
    QString exec;
    QString name; // for %c
    QString icon; // for %i
    QString path; // the working folder; empty: ours

    bool operator==(const Entry &) const = default;
};

// The desktop entry's path; absent when no such application is installed.
std::optional<QString> locate(const QString &identifier);
// The entry's main group; absent when the file is no readable entry or has no Exec key.
std::optional<Entry> readEntry(const QString &desktopEntryPath);
// Starts the entry's program without a shell, in a session of its own, without waiting for
// it. False when the entry has no usable Exec value or the program cannot be started.
bool launch(const QString &desktopEntryPath);
// The program and its arguments from the entry's Exec value, as the desktop entry rules
// read it: the value's escapes (\s, \n, \t, \r, \\) undone, then split at blanks outside
// double quotes (inside them \", \`, \$ and \\ stand for the character), then the field
// codes expanded for a launch without files: %f %F %u %U (and the deprecated ones) go, an
// argument of nothing but them with them; %i gives "--icon" and the icon when there is one,
// %c the name, %k the entry's path, %% a "%". Absent when a quote is left open.
std::optional<QStringList> execArguments(const Entry &entry, const QString &desktopEntryPath);
}
