#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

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

// How long opening a file with its default application waits for the opener's verdict.
// xdg-open hands the file over and ends, or starts the application and, on some desktops and
// for terminal programs, waits until it ends; its failures (no application for the type, no
// such file, no tool to open with) come long before this. An opener still running at the
// bound has found an application, and counts as having opened the file.
inline constexpr std::chrono::seconds openerVerdict{5};

// Opens the file with the desktop's default application through xdg-open (looked up on
// PATH), blocking the calling thread up to `bound`: keep it off the UI thread. False when
// there is no xdg-open, it cannot start, or it ends within the bound with a failure.
bool openWithDefault(const QString &path, std::chrono::milliseconds bound = openerVerdict);
// The same on a pool thread; the answer comes back on the calling thread.
QCoro::Task<bool> openWithDefaultInBackground(QString path);
}
