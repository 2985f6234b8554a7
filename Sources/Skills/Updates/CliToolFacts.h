#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include <qcoro/qcorotask.h>

// What an update of a command-line tool needs to know about its package manager: which one
// owns the tool, which version texts and launcher names are accepted, the installed version
// of a uv tool, and the launchers of a tool folder.
namespace CliToolFacts {

enum class Manager { homebrew, npm, uv };

// Homebrew for "rtk", npm for "qmd", uv for every other tool.
Manager managerOf(const QString &id);
// The uv package of a tool: "headroom-ai" for "headroom", else the id itself.
QString uvPackage(const QString &id);

// At least two dot-separated numbers, then letters, digits, ".", "+", "_" and "-" only.
bool isVersion(const QString &text);
// A launcher name of an npm package: letters, digits, ".", "_" and "-", starting with a letter
// or digit, and no "..".
bool isLauncherName(const QString &text);

// The version of `package` in the output of "uv tool list" (its line "<package> v<version>");
// absent when the package is not listed.
std::optional<QString> uvVersionIn(const QString &listing, const QString &package);
// Runs "uv tool list" (home folder, 30 s, 2 MiB) and reads the package's version from it.
// Throws the run's SubprocessError.
QCoro::Task<std::optional<QString>> uvVersion(QString package);

// The symbolic links directly inside `launchers` that point into `toolFolder` (or at it),
// judged by where they point after resolving (a dangling link by its standardised target), in
// listing order, as paths inside `launchers`. Throws FilesError or SkillError when the folder
// cannot be listed, a link cannot be read or a target cannot be resolved. Blocking.
QStringList toolLinks(const QString &launchers, const QString &toolFolder);

}
