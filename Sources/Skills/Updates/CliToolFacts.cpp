/*
 * Answers questions about command-line tools installed by Homebrew, npm or uv. The text functions
 * map a tool id to its manager and package and accept or refuse versions and launcher names;
 * uvVersion runs uv and passes the listing to uvVersionIn. toolLinks works on the disk instead,
 * comparing where links lead with a tool folder.
 */
#include "Skills/Updates/CliToolFacts.h"

#include "Files/FilesError.h"
#include "Skills/SkillTools.h"
#include "Skills/Updates/SkillFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace CliToolFacts {

Manager managerOf(const QString &id)
{
    if (id == u"rtk")
        return Manager::homebrew;
    if (id == u"qmd")
        return Manager::npm;
    return Manager::uv;
}

QString uvPackage(const QString &id)
{
    return id == u"headroom" ? QStringLiteral("headroom-ai") : id;
}

bool isVersion(const QString &text)
{
    // The pattern is anchored to the whole text, so "1.2.3" and "1.2rc1" match, while "1", "v1.2"
    // and "1.2 x" do not.
    static const QRegularExpression version(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d+(?:\\.\\d+)+(?:[a-zA-Z0-9.+_-]*)")));
    return version.match(text).hasMatch();
}

bool isLauncherName(const QString &text)
{
    static const QRegularExpression name(QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9][a-zA-Z0-9._-]*")));
    // The pattern allows dots, so "a..b" would match it; the second test refuses that.
    return name.match(text).hasMatch() && !text.contains(QStringLiteral(".."));
}

std::optional<QString> uvVersionIn(const QString &listing, const QString &package)
{
    // Including " v" keeps "headroom" from matching the line of "headroom-ai". For "headroom-ai
    // v0.5.1" the second piece is "v0.5.1", and dropping its first character gives "0.5.1".
    const QString prefix = package + QStringLiteral(" v");
    for (const QString &line : listing.split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(prefix))
            continue;
        const QStringList pieces = line.split(u' ', Qt::SkipEmptyParts);
        if (pieces.size() < 2)
            return std::nullopt;
        return pieces.at(1).mid(1);
    }
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> uvVersion(QString package)
{
    SkillTools::Call list;
    list.tool = QStringLiteral("uv");
    list.arguments = {QStringLiteral("tool"), QStringLiteral("list")};
    const Subprocess::Output output = co_await SkillTools::run(list);
    co_return uvVersionIn(output.stdout, package);
}

QStringList toolLinks(const QString &launchers, const QString &toolFolder)
{
    QDir folder(launchers);
    if (!folder.exists())
        throw FilesError::system(ENOENT);
    const QString root = QDir::cleanPath(toolFolder);
    QStringList kept;
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                               QDir::Unsorted);
    for (const QString &name : names) {
        const QString path = launchers + u'/' + name;
        const QByteArray native = QFile::encodeName(path);
        struct stat status {};
        // lstat looks at the link itself; ordinary files, and entries that vanished since the
        // listing, are skipped.
        if (::lstat(native.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            continue;
        QByteArray stored(PATH_MAX, '\0');
        const ssize_t length = ::readlink(native.constData(), stored.data(), stored.size());
        if (length < 0)
            throw FilesError::system(errno);
        // readlink adds no terminating zero, so the length it returned sets the end.
        stored.truncate(length);
        QString target = QFile::decodeName(stored);
        // A relative target counts from the link's folder: "../tools/x" in "/u/bin" becomes
        // "/u/tools/x".
        if (!target.startsWith(u'/'))
            target = launchers + u'/' + target;
        target = QDir::cleanPath(target);
        struct stat pointed {};
        // realPath throws for a missing target, so a dangling link keeps its cleaned path and can
        // still be matched.
        if (::lstat(QFile::encodeName(target).constData(), &pointed) == 0)
            target = SkillFiles::realPath(target);
        // The added slash keeps "/tools/rtk-old" from counting as inside "/tools/rtk".
        if (target == root || target.startsWith(root + u'/'))
            kept += path;
    }
    return kept;
}

}
