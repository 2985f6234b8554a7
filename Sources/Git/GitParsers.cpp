/*
 * Splits git's NUL-separated output into records and checks branch names against a strict pattern.
 * The status and numstat readers walk by index because a rename spreads over several pieces, which
 * must be consumed together or the names would be read as entries. The commit reader splits into
 * lines first, then fields.
 */
#include "Git/GitParsers.h"

#include <QRegularExpression>

namespace GitParsers {
namespace {

bool readsAsInteger(const QString &text, int &value)
{
    // An optional sign and decimal digits only (QString::toInt would accept spaces).
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (!integer.match(text).hasMatch())
        return false;
    // Digits can still be too large: 3000000000 passes the pattern but does not fit an int, so ok
    // turns false.
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok;
}

}
}

bool Git::isValidBranchName(const QString &name)
{
    if (name.isEmpty() || name.size() > 255)
        return false;
    // Git would take a leading dash for an option.
    if (name.startsWith(u'-'))
        return false;
    // Matched anywhere in the name, so "my.locked" is refused as well.
    for (const char *forbidden : {"..", "//", ".lock"})
        if (name.contains(QLatin1String(forbidden)))
            return false;
    if (name.endsWith(u'.') || name.endsWith(u'/'))
        return false;
    if (name.contains(QLatin1String(".git/")) || name.contains(QLatin1String(".git\\")))
        return false;
    if (name == QLatin1String(".git"))
        return false;
    // Ends in \z because $ would also match before a final newline and let "main\n" pass.
    static const QRegularExpression allowed(QStringLiteral("^[a-zA-Z0-9._/-]+\\z"));
    return allowed.match(name).hasMatch();
}

QList<Git::StatusRecord> Git::parseStatus(const QString &text)
{
    const QStringList pieces = text.split(QChar(u'\0'), Qt::KeepEmptyParts);
    QList<StatusRecord> records;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        // Two letters, a space and one path character make four; this also drops the empty piece
        // after the last NUL.
        if (piece.size() < 4)
            continue;
        StatusRecord record{piece.at(0), piece.at(1), piece.mid(3), std::nullopt};
        const auto movedOrCopied = [](QChar letter) { return letter == u'R' || letter == u'C'; };
        // "R  new.txt", "old.txt" becomes one record with oldPath "old.txt". Without the extra
        // step, "old.txt" would be read as letters "o" and "l" with path ".txt".
        if ((movedOrCopied(record.x) || movedOrCopied(record.y)) && i + 1 < pieces.size()
            && !pieces.at(i + 1).isEmpty()) {
            record.oldPath = pieces.at(i + 1);
            ++i;
        }
        records << record;
    }
    return records;
}

QList<Git::Commit> Git::parseCommits(const QString &text)
{
    QList<Commit> commits;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        // Empty parts are kept so that a commit with an empty subject still has its author and
        // time in the right fields.
        const QStringList fields = line.split(QChar(u'\0'), Qt::KeepEmptyParts);
        if (fields.size() < 5)
            continue;
        commits << Commit{fields.at(0), fields.at(1), fields.at(2), fields.at(3), timeFromSeconds(fields.at(4)), QStringLiteral("*")};
    }
    return commits;
}

QHash<QString, Git::LineCounts> Git::parseNumstat(const QString &text)
{
    const QStringList pieces = text.split(QChar(u'\0'), Qt::KeepEmptyParts);
    QHash<QString, LineCounts> counts;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        // Only the first two tabs separate, so a path may itself contain tabs.
        const qsizetype firstTab = piece.indexOf(u'\t');
        const qsizetype secondTab = firstTab < 0 ? -1 : piece.indexOf(u'\t', firstTab + 1);
        if (secondTab < 0)
            continue;
        QString path = piece.mid(secondTab + 1);
        // A rename leaves the path empty and puts the old and new names in the next two pieces:
        // "3\t1\t", "old", "new" counts under "new".
        if (path.isEmpty() && i + 2 < pieces.size()) {
            path = pieces.at(i + 2);
            i += 2;
        }
        // Checked after the names are consumed, so a renamed binary file with "-" counts still
        // skips both of them.
        int added = 0, removed = 0;
        if (!GitParsers::readsAsInteger(piece.left(firstTab), added)
            || !GitParsers::readsAsInteger(piece.mid(firstTab + 1, secondTab - firstTab - 1), removed))
            continue;
        counts.insert(path, LineCounts{added, removed});
    }
    return counts;
}
