#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <utility>

// File paths as text to type into a shell: each path quoted whole, joined by single spaces,
// with one space after them so the user can type on.
namespace ShellEscape {

enum class Shell {
    posix,   // sh, bash, zsh, dash, ksh: single quotes, a quote inside as '\''
    fish,    // single quotes in which backslash and quote are escaped
    nushell, // double quotes with escapes, which have no interpolation
};

// The quoting a shell program needs, by its file name; POSIX for any other.
Shell shellFor(const QString &program);

QString quoted(const QString &path, Shell shell = Shell::posix);
QString paths(const QList<QUrl> &urls, Shell shell = Shell::posix);

// A command to type into a shell: NAME=value settings for it, then its words, each quoted as
// one literal word for the shell that reads it (all three read NAME=value before a command).
struct Command
{
    QList<std::pair<QString, QString>> environment;
    QStringList words;

    QString text(Shell shell) const;
    bool operator==(const Command &) const = default;
};

} // namespace ShellEscape
