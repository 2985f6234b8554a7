/*
 * Finds a claude executable that lies outside the desktop application's own folder. standalone
 * walks one list: the given candidates, then the Node tool folders, then the nvm versions from the
 * newest; the first path that passes the checks wins. Links are resolved before the comparison
 * with the desktop folder, so a link elsewhere that leads into it is refused too.
 */
#include "Providers/ClaudeCLI.h"

#include "Platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <unistd.h>

namespace {

// One "/" between the parts, whatever their own ends and starts hold.
QString joined(const QString &folder, const QString &relative)
{
    QString head = folder;
    while (head.size() > 1 && head.endsWith(u'/'))
        head.chop(1);
    QString tail = relative;
    while (tail.startsWith(u'/'))
        tail.remove(0, 1);
    // The root already ends in the separator; without this case "/" and "usr" would give "//usr".
    if (head == QLatin1String("/"))
        return head + tail;
    return head + u'/' + tail;
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Runs of decimal digits compare by value, everything else character by character.
int compareNumerically(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isAsciiDigit(a[i]) && isAsciiDigit(b[j])) {
            qsizetype endA = i, endB = j;
            while (endA < a.size() && isAsciiDigit(a[endA]))
                ++endA;
            while (endB < b.size() && isAsciiDigit(b[endB]))
                ++endB;
            QStringView runA = a.sliced(i, endA - i), runB = b.sliced(j, endB - j);
            while (runA.size() > 1 && runA.front() == u'0')
                runA = runA.sliced(1);
            while (runB.size() > 1 && runB.front() == u'0')
                runB = runB.sliced(1);
            // With leading zeros gone, the longer run is the larger number: "18" beats "9" by two
            // digits to one. No run is converted to an integer, so a long one cannot overflow.
            if (runA.size() != runB.size())
                return runA.size() < runB.size() ? -1 : 1;
            if (const int order = runA.compare(runB); order != 0)
                return order < 0 ? -1 : 1;
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    // Everything shared is equal here, so the text with something left is the greater: "v20.1"
    // ranks above "v20".
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

bool isExecutableFile(const QString &path)
{
    // Folders usually carry the execute bit too, hence the file test. Both tests follow links, so
    // a broken link fails.
    return QFileInfo(path).isFile() && ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

QString expandedTilde(const QString &path)
{
    if (path == QLatin1String("~"))
        return Paths::home();
    if (path.startsWith(QLatin1String("~/")))
        return joined(Paths::home(), path.mid(2));
    return path;
}

bool isDesktopOwned(const QString &resolved)
{
    const QString folder = ClaudeCLI::desktopOwned();
    if (resolved.startsWith(folder))
        return true;
    // The folder may itself be reached through a link; the resolved path then names its target.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath drops the final slash, so it is put back. The path is empty when the
    // folder does not exist, and "/" alone would then match every absolute path.
    return !canonical.isEmpty() && resolved.startsWith(canonical + u'/');
}

}

QStringList ClaudeCLI::candidates()
{
    return {QStringLiteral("/usr/local/bin/claude"), QStringLiteral("~/.local/bin/claude"),
            QStringLiteral("/usr/bin/claude")};
}

// The final slash survives joined, and isDesktopOwned relies on it: without it the prefix would
// also match a neighbour such as "ClaudeOther".
QString ClaudeCLI::desktopOwned() { return joined(Paths::configHome(), QStringLiteral("Claude/")); }

QStringList ClaudeCLI::nodeToolCandidates(const QString &home)
{
    return {joined(home, QStringLiteral(".volta/bin/claude")), joined(home, QStringLiteral(".local/share/pnpm/claude")),
            joined(home, QStringLiteral(".npm-global/bin/claude"))};
}

QStringList ClaudeCLI::nodeVersionCandidates(const QString &home)
{
    const QString folder = joined(home, QStringLiteral(".nvm/versions/node"));
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // The reversed comparison puts "v20.10.0" before "v20.9.0", where plain text order would
    // choose the older one.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return compareNumerically(a, b) > 0; });
    QStringList tools;
    tools.reserve(names.size());
    for (const QString &name : names)
        tools << joined(folder, name + QStringLiteral("/bin/claude"));
    return tools;
}

std::optional<QString> ClaudeCLI::standalone(const QStringList &candidates, const QString &home)
{
    const QStringList searched = candidates + nodeToolCandidates(home) + nodeVersionCandidates(home);
    for (const QString &candidate : searched) {
        const QString path = expandedTilde(candidate);
        if (!isExecutableFile(path))
            continue;
        // A package manager's link in a bin folder stands for the file it points to.
        const QString resolved = QFileInfo(path).canonicalFilePath();
        // The resolved path is empty if the file vanished after the check above. A refused
        // candidate does not end the search, since a later one may be a separate installation.
        if (resolved.isEmpty() || isDesktopOwned(resolved))
            continue;
        return resolved;
    }
    return std::nullopt;
}
