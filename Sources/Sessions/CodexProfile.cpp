/*
 * Builds the list of Codex homes by placing the default one first and adding each matching folder
 * in the home directory that does not resolve to that same default. The slug is what separates the
 * entries later: providerID() derives a distinct id from it.
 */
#include "Sessions/CodexProfile.h"

#include "Platform/Paths.h"

#include <QDir>
#include <QFileInfo>

QString CodexProfile::providerID() const
{
    return slug ? QStringLiteral("codex-") + *slug : QStringLiteral("codex");
}

CodexProfile CodexProfile::defaultProfile(const QString &home)
{
    return CodexProfile{std::nullopt, Paths::codexHome(home)};
}

std::vector<CodexProfile> CodexProfile::discover(const QString &home)
{
    std::vector<CodexProfile> profiles{defaultProfile(home)};
    const QDir folder(home);
    const QString prefix = QStringLiteral(".codex-");
    // Hidden is needed because the names begin with a dot. The pattern also matches a bare
    // ".codex-", whose slug would be empty.
    for (const QString &name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString slug = name.mid(prefix.size());
        const QString path = folder.filePath(name);
        // Canonical paths resolve symbolic links, so a default home that points at ~/.codex-work
        // is not listed twice.
        if (slug.isEmpty() || QFileInfo(path).canonicalFilePath() == QFileInfo(profiles.front().configDirectory).canonicalFilePath())
            continue;
        profiles.push_back(CodexProfile{slug, path});
    }
    return profiles;
}
