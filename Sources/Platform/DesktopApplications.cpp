#include "Platform/DesktopApplications.h"

#include "Platform/ForeignFile.h"
#include "Platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace DesktopApplications {

namespace {
QStringList applicationFolders()
{
    QStringList folders{Paths::dataHome() + QStringLiteral("/applications")};
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.append(dir + QStringLiteral("/applications"));
    return folders;
}

// A desktop entry is a few kilobytes.
constexpr qint64 entryLimit = 1024 * 1024;

std::optional<QString> execLine(const QString &path)
{
    // Entries are often links into a package's folder; a pipe or device is no entry.
    const ForeignFile::Contents contents = ForeignFile::read(path, entryLimit, ForeignFile::Links::follow);
    if (!contents)
        return std::nullopt;
    bool inMainGroup = false;
    for (const QByteArray &raw : contents.bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    }
    return std::nullopt;
}
}

std::optional<QString> locate(const QString &identifier)
{
    // An identifier is a name, never a path.
    if (identifier.isEmpty() || identifier.contains(QLatin1Char('/')) || identifier.startsWith(QLatin1Char('.')))
        return std::nullopt;
    for (const QString &folder : applicationFolders()) {
        const QString candidate = folder + QLatin1Char('/') + identifier + QStringLiteral(".desktop");
        if (QFile::exists(candidate))
            return candidate;
    }
    return std::nullopt;
}

QStringList execArguments(const QString &exec)
{
    QStringList arguments;
    QString current;
    bool quoted = false, started = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                current += exec.at(++i);
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = started = true;
        } else if (c.isSpace()) {
            if (started)
                arguments.append(current);
            current.clear();
            started = false;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar code = exec.at(++i);
            if (code == QLatin1Char('%')) {
                current += code;
                started = true;
            }
            // other field codes (%f, %u, %i, %c, %k…) take no value here
        } else {
            current += c;
            started = true;
        }
    }
    if (started)
        arguments.append(current);
    return arguments;
}

bool launch(const QString &desktopEntryPath)
{
    const auto exec = execLine(desktopEntryPath);
    if (!exec)
        return false;
    QStringList arguments = execArguments(*exec);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}
}
