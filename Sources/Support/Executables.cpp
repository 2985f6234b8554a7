/*
 * Finds command-line programs and builds the environment they run with. searchPath() puts together
 * an ordered list of folders, find() walks it and keeps each hit in a cache shared between threads
 * under a mutex, and environment() hands the same list to child processes as PATH, so a tool looks
 * for its helpers where find() looks. compareNumerically() picks the newest nvm node for that
 * list.
 */
#include "Support/Executables.h"

#include "Platform/ChildProcess.h"
#include "Platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <unistd.h>

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The bin folder of the newest node that nvm installed, if any.
std::optional<QString> newestNvmNode(const QString &home)
{
    const QString versions = home + QStringLiteral("/.nvm/versions/node");
    const QStringList entries =
        QDir(versions).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (entries.isEmpty())
        return std::nullopt;
    // Compared as numbers, v20.11.1 wins over v9.8.0, where plain text order would pick v9.8.0.
    // Whether the chosen entry has a bin folder is not checked.
    QString best = entries.front();
    for (const QString &entry : entries)
        if (Executables::compareNumerically(entry, best) > 0)
            best = entry;
    return versions + u'/' + best + QStringLiteral("/bin");
}

bool isExecutable(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

}

QStringList Executables::searchPath()
{
    const QString home = Paths::home();
    // The inherited PATH goes first, so a tool found there wins over one in the folders added
    // below.
    QStringList folders = qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts);

    // The system's own folders, for an application started with a bare PATH.
    folders << QStringLiteral("/usr/local/bin") << QStringLiteral("/usr/bin") << QStringLiteral("/bin")
            << QStringLiteral("/usr/local/sbin");
    for (const char *folder : {"bin", ".local/bin", ".npm-global/bin", ".yarn/bin", ".bun/bin", ".cargo/bin",
                               ".asdf/bin", ".asdf/shims", ".pyenv/bin", ".pyenv/shims"})
        folders << home + u'/' + QLatin1String(folder);
    // Homebrew on Linux: the shared prefix its installer prefers, then a prefix in the home folder.
    folders << QStringLiteral("/home/linuxbrew/.linuxbrew/bin") << QStringLiteral("/home/linuxbrew/.linuxbrew/sbin")
            << home + QStringLiteral("/.linuxbrew/bin") << home + QStringLiteral("/.linuxbrew/sbin");
    if (const std::optional<QString> node = newestNvmNode(home))
        folders << *node;
    folders << home + QStringLiteral("/.volta/bin") << home + QStringLiteral("/go/bin");

    // The first mention keeps its place and relative entries are dropped: a PATH of
    // "/opt/x/bin:.:/usr/bin" gives /opt/x/bin, /usr/bin, /usr/local/bin, /bin and so on.
    QStringList path;
    for (const QString &folder : folders)
        if (folder.startsWith(u'/') && !path.contains(folder))
            path << folder;
    return path;
}

bool Executables::isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    // access() also says yes for a folder that may be entered, hence the separate test for
    // folders.
    return info.exists() && !info.isDir() && isExecutable(path);
}

std::optional<QString> Executables::find(const QString &name)
{
    if (name.contains(u'/')) {
        if (!isExecutable(name))
            return std::nullopt;
        return QFileInfo(name).absoluteFilePath();
    }
    // Every git and tool call finds its program: the search path is built and walked once per
    // name, and the file found is checked again on each later call.
    struct Found
    {
        QString path;
        QString home;
        QString file;
    };
    static QMutex lock;
    static QHash<QString, Found> found;
    const QString path = qEnvironmentVariable("PATH");
    const QString home = Paths::home();
    {
        QMutexLocker locker(&lock);
        const auto cached = found.constFind(name);
        if (cached != found.constEnd() && cached->path == path && cached->home == home) {
            // Copied while the lock is held, since another thread may change the hash after the
            // unlock; the file check then runs without holding others up.
            const QString file = cached->file;
            locker.unlock();
            if (isExecutableFile(file))
                return file;
        }
    }
    for (const QString &folder : searchPath()) {
        const QString candidate = folder + u'/' + name;
        if (isExecutableFile(candidate)) {
            QMutexLocker locker(&lock);
            found.insert(name, Found{path, home, candidate});
            return candidate;
        }
    }
    QMutexLocker locker(&lock);
    // Drops an entry whose file is gone or that was found under another PATH or home folder.
    found.remove(name);
    return std::nullopt;
}

QMap<QString, QString> Executables::applicationEnvironment()
{
    return ChildProcessSpec::applicationEnvironment();
}

QMap<QString, QString> Executables::environment()
{
    QMap<QString, QString> environment = applicationEnvironment();
    environment.insert(QStringLiteral("PATH"), searchPath().join(u':'));
    // LC_ALL overrides LANG and the other LC_ variables, so output that gets parsed does not vary
    // with the user's language.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return environment;
}

int Executables::compareNumerically(QStringView a, QStringView b)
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
            // Without leading zeros the longer run is the larger number, so 20 beats 9 without
            // converting either, and a run of any length cannot overflow.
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
    // When one text ends first, the longer comes later: v20 before v20.1. Runs that differ only in
    // leading zeros count as equal, so 1.07 and 1.7 give 0.
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}
