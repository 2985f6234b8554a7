#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Finds a standalone installation of Claude Code's `claude` tool, for the login renewer:
// fixed places first, then the Node tool managers' folders, then every nvm node from the
// newest. A copy that belongs to the Claude desktop application is never returned. Nothing
// is cached and nothing fails; callable from any thread.
namespace ClaudeCLI {

// Searched first, in this order: absolute paths, or "~/…" for the current user's home.
QStringList candidates();

// The Claude desktop application's own folder (<configHome>/Claude/): a tool inside it is
// the application's, not the user's.
QString desktopOwned();

// The first candidate, then Node tool-manager and nvm path, that is an executable file and
// does not resolve into the desktop application's folder; returned with every symbolic link
// resolved. A leading "~" expands to the current user's home, not to `home`; the Node paths
// are under `home`.
std::optional<QString> standalone(const QStringList &candidates, const QString &home);

// Volta's, pnpm's and npm's global bin folders under `home`, each with "claude".
QStringList nodeToolCandidates(const QString &home);

// "<home>/.nvm/versions/node/<version>/bin/claude" for every entry of that folder, newest
// version first (runs of digits compare as numbers); empty when it cannot be listed.
QStringList nodeVersionCandidates(const QString &home);

}
