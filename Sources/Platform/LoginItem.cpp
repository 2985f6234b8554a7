/*
 * Keeps the autostart entry in step with the user's choice: the file itself is the only record, so
 * isEnabled reads it back each time. setEnabled works out which path to name, quotes it and
 * replaces the file in one step. refresh goes through both, rewriting only an entry that is
 * enabled and lacks the argument.
 */
#include "Platform/LoginItem.h"

#include "Platform/Log.h"
#include "Platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

#ifndef QUIBCREST_INSTALL_BINDIR
#define QUIBCREST_INSTALL_BINDIR "/usr/local/bin"
#endif

namespace {
// Guards both overrides below. It is not recursive, so the functions that take it must not call
// one another while holding it.
QMutex executableLock;
QString executableOverride;
QString binDirectoryOverride;

QString executable()
{
    QMutexLocker lock(&executableLock);
    if (!executableOverride.isEmpty())
        return executableOverride;
    return QCoreApplication::applicationFilePath();
}

QString installedBinDirectory()
{
    QMutexLocker lock(&executableLock);
    return binDirectoryOverride.isEmpty() ? QStringLiteral(QUIBCREST_INSTALL_BINDIR) : binDirectoryOverride;
}

// The installed program's path as installed, when the running program is that one. The running
// path has its links resolved, and may name a versioned folder that a later install replaces.
std::optional<QString> installedProgram(const QString &running)
{
    const QString installed = installedBinDirectory() + u'/' + QFileInfo(running).fileName();
    const QString resolved = QFileInfo(installed).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; without the first test two
    // missing files would compare as equal. If the installed path is a link to the running file,
    // both sides resolve alike and the link's own path is returned.
    if (resolved.isEmpty() || resolved != QFileInfo(running).canonicalFilePath())
        return std::nullopt;
    return QDir::cleanPath(installed);
}

// Quoting of an Exec argument as desktop entries require it.
QString quotedExecArgument(const QString &argument)
{
    QString quoted;
    for (const QChar c : argument) {
        // A backslash goes before the characters that stay special inside double quotes:
        // /opt/a$b/50% becomes "/opt/a\$b/50%%".
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // A literal percent sign must be doubled, or it reads as a field code.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
}

namespace LoginItem {

QString entryPath()
{
    return Paths::configHome() + QStringLiteral("/autostart/quibcrest.desktop");
}

bool isEnabled()
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Trimming lets a line with surrounding blanks or a carriage return match as well.
        const QByteArray trimmed = line.trimmed();
        if (trimmed == "Hidden=true" || trimmed == "X-GNOME-Autostart-enabled=false")
            return false;
    }
    return true;
}

std::optional<QString> setEnabled(bool enabled)
{
    const QString path = entryPath();
    if (!enabled) {
        // An entry that is already absent counts as success, so disabling twice is harmless.
        if (QFile::exists(path) && !QFile::remove(path))
            return QStringLiteral("cannot remove %1").arg(path);
        return std::nullopt;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot create %1").arg(QFileInfo(path).absolutePath());
    const QString running = executable();
    const std::optional<QString> installed = installedProgram(running);
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=Quibcrest\n"
                                   "Exec=%1 --autostart\n")
                        .arg(quotedExecArgument(installed.value_or(running)));
    if (installed)
        entry += QStringLiteral("Icon=quibcrest\n");
    entry += QStringLiteral("Terminal=false\n"
                            "X-GNOME-Autostart-enabled=true\n");
    // QSaveFile writes to a temporary file and renames it on commit, so a failure leaves the
    // previous entry whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The result is not tested here because QSaveFile remembers a failed write and makes commit()
    // return false.
    file.write(entry.toUtf8());
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

void refresh()
{
    // Also stops at an entry the desktop has marked hidden or disabled, which setEnabled(true)
    // would otherwise switch on again.
    if (!isEnabled())
        return;
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        return;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.trimmed().startsWith("Exec=") && line.trimmed().endsWith(" --autostart"))
            return;
    file.close();
    if (const std::optional<QString> failure = setEnabled(true))
        qCWarning(Log::usage()) << "cannot update the autostart entry:" << *failure;
}

void setExecutableForTesting(const QString &path)
{
    QMutexLocker lock(&executableLock);
    executableOverride = path;
}

void setInstalledBinDirectoryForTesting(const QString &path)
{
    QMutexLocker lock(&executableLock);
    binDirectoryOverride = path;
}
}
