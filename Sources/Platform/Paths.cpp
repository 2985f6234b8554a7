/*
 * Works out folders from overrides, environment variables and defaults, in that order where an
 * override exists. The results build on one another: home feeds the config and data folders, which
 * feed the application's own. Nothing is cached, so a change to the environment or an override
 * shows in the next call. Only runtimeDirectory touches the disk, creating its fallback folder and
 * checking what it returns.
 */
#include "Platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QMutex overridesLock;
QString homeOverride, configOverride, dataOverride;

// The override comes by reference so that it is read under the lock. The fallback is computed by
// the caller beforehand, which matters because appConfig's fallback itself passes through home()
// and takes the same lock.
QString overrideOr(const QString &override, const QString &fallback)
{
    QMutexLocker lock(&overridesLock);
    return override.isEmpty() ? fallback : override;
}

// An XDG variable counts only when it holds an absolute path, as the XDG rules say.
QString xdg(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}
}

QString Paths::home()
{
    QString fallback = qEnvironmentVariable("HOME");
    if (fallback.isEmpty())
        fallback = QDir::homePath();
    return overrideOr(homeOverride, QDir::cleanPath(fallback));
}

// An absolute XDG variable wins even over an overridden home, which only changes the fallback.
QString Paths::configHome() { return xdg("XDG_CONFIG_HOME", home() + QStringLiteral("/.config")); }
QString Paths::dataHome() { return xdg("XDG_DATA_HOME", home() + QStringLiteral("/.local/share")); }

QString Paths::appConfig() { return overrideOr(configOverride, configHome() + QStringLiteral("/quibcrest")); }
QString Paths::appData() { return overrideOr(dataOverride, dataHome() + QStringLiteral("/quibcrest")); }

QString Paths::consoleData()
{
    const QString given = qEnvironmentVariable("QUIB_USER_DATA_DIR");
    return given.isEmpty() ? joined(dataHome(), QStringLiteral("Quibdeck")) : given;
}

void Paths::overrideHome(const QString &path) { QMutexLocker lock(&overridesLock); homeOverride = path; }
void Paths::overrideAppConfig(const QString &path) { QMutexLocker lock(&overridesLock); configOverride = path; }
void Paths::overrideAppData(const QString &path) { QMutexLocker lock(&overridesLock); dataOverride = path; }

bool Paths::isPrivateFolder(const QString &path)
{
    struct stat info {};
    // lstat does not follow a link, so a link to a folder fails S_ISDIR. Mode 0700 passes; 0750
    // does not.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString Paths::runtimeDirectory()
{
    const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = runtimeDirectoryFor(given, qEnvironmentVariable("TMPDIR"), ::getuid());
    // A folder of our own in the temporary folder is made; the session's is only used.
    if (!QDir::isAbsolutePath(given))
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
    // This check covers both cases and makes mkdir's result unimportant: a folder left from an
    // earlier run passes, while a failed creation gives an empty string.
    return isPrivateFolder(folder) ? folder : QString();
}

QString Paths::runtimeDirectoryFor(const QString &xdgRuntimeDir, const QString &tmpDir, uint uid)
{
    if (QDir::isAbsolutePath(xdgRuntimeDir))
        return QDir::cleanPath(xdgRuntimeDir);
    // A relative or unset TMPDIR falls back to /tmp, so user 1000 gets "/tmp/quibcrest-1000".
    const QString temporary = QDir::isAbsolutePath(tmpDir) ? QDir::cleanPath(tmpDir) : QStringLiteral("/tmp");
    return Paths::joined(temporary, QStringLiteral("quibcrest-") + QString::number(uid));
}

QString Paths::claudeConfig(const QString &home)
{
    const QString configured = qEnvironmentVariable("CLAUDE_CONFIG_DIR");
    return configured.isEmpty() ? joined(home, QStringLiteral(".claude")) : configured;
}

QString Paths::codexHome(const QString &home)
{
    const QString configured = qEnvironmentVariable("CODEX_HOME");
    return configured.isEmpty() ? joined(home, QStringLiteral(".codex")) : configured;
}

QString Paths::joined(const QString &folder, const QString &relative)
{
    QString head = folder;
    // Stops at one character so that the root stays "/"; the test further down then keeps "/" and
    // "b" from becoming "//b".
    while (head.size() > 1 && head.endsWith(u'/'))
        head.chop(1);
    QString tail = relative;
    while (tail.startsWith(u'/'))
        tail.remove(0, 1);
    if (head == QLatin1String("/"))
        return head + tail;
    return head + u'/' + tail;
}

QString Paths::lastComponent(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path == QLatin1String("/"))
        return path;
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole string, empty or not.
    return path.mid(path.lastIndexOf(u'/') + 1);
}
