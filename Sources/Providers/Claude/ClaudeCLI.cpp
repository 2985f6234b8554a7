/*
 * Searches a fixed order of paths for an executable `claude` and returns the first one that
 * resolves outside the desktop application's folder. standalone() joins the caller's candidates
 * with the Node tool paths and the nvm paths, then expands, tests and resolves them one at a time.
 * The public functions beside it only build paths, so a path they return need not exist.
 */
#include "Providers/Claude/ClaudeCLI.h"

#include "Support/Executables.h"

#include "Platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <unistd.h>

namespace {

QString expandedTilde(const QString &path)
{
    if (path == QLatin1String("~"))
        return Paths::home();
    if (path.startsWith(QLatin1String("~/")))
        return Paths::joined(Paths::home(), path.mid(2));
    return path;
}

bool isDesktopOwned(const QString &resolved)
{
    const QString folder = ClaudeCLI::desktopOwned();
    if (resolved.startsWith(folder))
        return true;
    // The folder may itself be reached through a link; the resolved path then names its target.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // The empty test matters: canonicalFilePath() returns an empty string for a folder that does
    // not exist, and with the slash added every absolute path would then match. The slash also
    // keeps a sibling folder such as Claude-old from counting as inside.
    return !canonical.isEmpty() && resolved.startsWith(canonical + u'/');
}

}

QStringList ClaudeCLI::candidates()
{
    return {QStringLiteral("/usr/local/bin/claude"), QStringLiteral("~/.local/bin/claude"),
            QStringLiteral("/usr/bin/claude")};
}

QString ClaudeCLI::desktopOwned() { return Paths::joined(Paths::configHome(), QStringLiteral("Claude/")); }

QStringList ClaudeCLI::nodeToolCandidates(const QString &home)
{
    return {Paths::joined(home, QStringLiteral(".volta/bin/claude")), Paths::joined(home, QStringLiteral(".local/share/pnpm/claude")),
            Paths::joined(home, QStringLiteral(".npm-global/bin/claude"))};
}

QStringList ClaudeCLI::nodeVersionCandidates(const QString &home)
{
    const QString folder = Paths::joined(home, QStringLiteral(".nvm/versions/node"));
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Runs of digits compare as numbers, so v20.1.0 comes before v9.8.0, which plain text order
    // would reverse.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return Executables::compareNumerically(a, b) > 0; });
    QStringList tools;
    tools.reserve(names.size());
    for (const QString &name : names)
        tools << Paths::joined(folder, name + QStringLiteral("/bin/claude"));
    return tools;
}

std::optional<QString> ClaudeCLI::standalone(const QStringList &candidates, const QString &home)
{
    const QStringList searched = candidates + nodeToolCandidates(home) + nodeVersionCandidates(home);
    for (const QString &candidate : searched) {
        const QString path = expandedTilde(candidate);
        if (!Executables::isExecutableFile(path))
            continue;
        // A package manager's link in a bin folder stands for the file it points to.
        const QString resolved = QFileInfo(path).canonicalFilePath();
        // The test uses the resolved path, so a link in /usr/local/bin that leads into the
        // application's folder is passed over and the search goes on.
        if (resolved.isEmpty() || isDesktopOwned(resolved))
            continue;
        return resolved;
    }
    return std::nullopt;
}
