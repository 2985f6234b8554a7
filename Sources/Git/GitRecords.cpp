/*
 * Derives the texts that identify and label a changed file from its section and path, and converts
 * git's times into dates and ages. Nothing is cached, so the texts follow the fields.
 */
#include "Git/GitRecords.h"

#include "L10n.h"
#include "Platform/DateFormatter.h"

#include <algorithm>

QString GitFile::rawValue(Section section)
{
    switch (section) {
    case Section::staged:
        return QStringLiteral("staged");
    case Section::unstaged:
        return QStringLiteral("unstaged");
    case Section::untracked:
        return QStringLiteral("untracked");
    case Section::conflict:
        return QStringLiteral("conflict");
    }
    return QString();
}

std::optional<GitFile::Section> GitFile::sectionFromRawValue(const QString &raw)
{
    // Searches through rawValue, so both directions share one spelling; a new section must be
    // added to this list too.
    for (Section section : {Section::staged, Section::unstaged, Section::untracked, Section::conflict})
        if (rawValue(section) == raw)
            return section;
    return std::nullopt;
}

QString GitFile::id() const
{
    // The section keeps apart a path that is both staged and unstaged: "staged:a.cpp" and
    // "unstaged:a.cpp".
    return rawValue(section) + u':' + path;
}

QString GitFile::name() const
{
    const QStringList components = path.split(u'/', Qt::SkipEmptyParts);
    return components.isEmpty() ? path : components.back();
}

QString GitFile::directory() const
{
    // A folder's own trailing slash is dropped first, so "src/new/" gives "src/"; a top-level path
    // gives an empty text.
    const QString trimmed = path.endsWith(u'/') ? path.chopped(1) : path;
    const qsizetype slash = trimmed.lastIndexOf(u'/');
    return slash < 0 ? QString() : trimmed.left(slash + 1);
}

QString Git::ageText(const QDateTime &time, const QDateTime &now)
{
    if (!time.isValid())
        return {};
    // Git's times are whole seconds: a commit of this second, or one stamped by a clock ahead
    // of ours, is the latest past rather than "in 0 sec.".
    return relativeDateText(time, std::max(now, time.addSecs(1)), L10n::locale());
}

QDateTime Git::ageChangesAt(const QDateTime &time, const QDateTime &now)
{
    if (!time.isValid())
        return {};
    // Must clamp exactly as ageText does, or the moment would belong to a different text. With
    // time 12:00:00 and now 11:59:50, both use 12:00:01.
    return relativeDateTextChangesAt(time, std::max(now, time.addSecs(1)));
}

QDateTime Git::timeFromSeconds(const QString &seconds)
{
    bool ok = false;
    const qint64 value = seconds.trimmed().toLongLong(&ok);
    // toLongLong accepts a sign, so the digit test is what refuses "-5" and "+5"; "0" is valid and
    // gives the epoch.
    if (!ok || seconds.trimmed().isEmpty() || !seconds.trimmed().at(0).isDigit())
        return {};
    return QDateTime::fromSecsSinceEpoch(value);
}
