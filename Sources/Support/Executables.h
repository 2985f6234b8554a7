#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// Where command-line tools are looked for, and the environment every tool we start gets.
// Callable from any thread.
namespace Executables {

// The application's PATH, then the usual system and per-user tool folders (cargo, npm,
// yarn, bun, asdf, pyenv, Homebrew's, the newest nvm node, volta, go): absolute folders only, each
// once, whether or not it exists. Lists one folder (nvm's) per call.
QStringList searchPath();

// A file (not a folder) that we may execute.
bool isExecutableFile(const QString &path);

// A name containing "/" is a path: itself when executable. Any other name: the first
// executable file of that name (not a folder) on the search path. A name found is looked up
// again only once PATH or the home folder changes or the file found is no longer an
// executable file; one not found is looked for on every call, so a tool installed while the
// application runs is found at once.
std::optional<QString> find(const QString &name);

// The application's environment as it was given to us.
QMap<QString, QString> applicationEnvironment();
// The application's environment with PATH set to the search path and LC_ALL to "C".
QMap<QString, QString> environment();

// Runs of ASCII digits compare by value, everything else character by character, so
// "v20.11.1" comes after "v9.8.0". Negative, zero or positive.
int compareNumerically(QStringView a, QStringView b);

}
