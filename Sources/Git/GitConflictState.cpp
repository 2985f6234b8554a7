/*
 * Holds the rules for turning what the user chose or typed into the bytes of a resolved file.
 * Choosing a version sets the text and the choice together; the bytes are then worked out by
 * comparing the text with the chosen version's. Unedited text gives back the original bytes, while
 * edited text has its line endings rebuilt from the original by matching lines from both ends. A
 * separate search finds leftover conflict markers.
 */
#include "Git/GitConflictState.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace GitConflictStateParts {
namespace {

struct Line
{
    QString content;
    QString ending; // "\r\n", "\r", "\n", or empty after the last one
};

// Lines as a text editor splits them: at CRLF, a lone CR and LF alike.
QList<Line> linesOf(const QString &text)
{
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        qsizetype end = i + 1;
        if (c == u'\r' && end < text.size() && text.at(end) == u'\n')
            ++end;
        lines.append(Line{text.mid(start, i - start), text.mid(i, end - i)});
        start = end;
        // The loop's own increment then lands on the next line's start, so the LF of a CRLF isn't
        // counted as a second break.
        i = end - 1;
    }
    lines.append(Line{text.mid(start), QString()});
    return lines;
}

QString mostCommonEnding(const QList<Line> &lines)
{
    qsizetype lf = 0, crlf = 0, cr = 0;
    for (const Line &line : lines) {
        if (line.ending == QLatin1String("\n"))
            ++lf;
        else if (line.ending == QLatin1String("\r\n"))
            ++crlf;
        else if (line.ending == QLatin1String("\r"))
            ++cr;
    }
    // Ties go to CRLF, then to LF: two of each gives CRLF, and a lone CR wins only when it
    // outnumbers both others.
    if (crlf >= lf && crlf >= cr)
        return QStringLiteral("\r\n");
    return cr > lf ? QStringLiteral("\r") : QStringLiteral("\n");
}

}
}

GitConflictState GitConflictState::withVersion(Version version) const
{
    GitConflictState next = *this;
    switch (version) {
    case Version::base:
        next.resolved = base;
        break;
    case Version::ours:
        next.resolved = ours;
        break;
    case Version::theirs:
        next.resolved = theirs;
        break;
    }
    next.chosen = version;
    return next;
}

std::optional<QByteArray> GitConflictState::resolvedBytes() const
{
    const std::optional<QByteArray> *origin = &currentBytes;
    const QString *originText = &current;
    if (chosen == Version::base) {
        origin = &baseBytes;
        originText = &base;
    } else if (chosen == Version::ours) {
        origin = &oursBytes;
        originText = &ours;
    } else if (chosen == Version::theirs) {
        origin = &theirsBytes;
        originText = &theirs;
    }
    // The chosen side deleted the file, and nothing was typed in its place.
    if (!*origin && (binary || resolved == *originText))
        return std::nullopt;
    // There are bytes here, because a missing version has already returned none above.
    if (binary)
        return *origin;
    if (*origin && resolved == *originText)
        return **origin;
    return withLineEndingsOf(*originText, resolved).toUtf8();
}

QString GitConflictState::withLineEndingsOf(const QString &origin, const QString &edited)
{
    if (edited.contains(u'\r') || !origin.contains(u'\r'))
        return edited;
    const QList<GitConflictStateParts::Line> old = GitConflictStateParts::linesOf(origin);
    // Splitting at LF alone is enough, as edited text holding a CR has already been returned.
    const QStringList now = edited.split(u'\n');
    const qsizetype m = old.size();
    const qsizetype n = now.size();
    qsizetype prefix = 0;
    while (prefix < m && prefix < n && old.at(prefix).content == now.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The bounds keep the suffix from overlapping the prefix when lines repeat, so no old line is
    // matched twice.
    while (suffix < m - prefix && suffix < n - prefix && old.at(m - 1 - suffix).content == now.at(n - 1 - suffix))
        ++suffix;
    const QString common = GitConflictStateParts::mostCommonEnding(old);
    QString text;
    // With the original "a\r\nb" and the edit "a\nx\nb", prefix and suffix are 1 each; a keeps its
    // CRLF, and the new x takes the most common ending, giving "a\r\nx\r\nb".
    for (qsizetype i = 0; i < n; ++i) {
        text += now.at(i);
        if (i == n - 1)
            break;
        QString ending;
        if (i < prefix)
            ending = old.at(i).ending;
        else if (i >= n - suffix)
            ending = old.at(m - (n - i)).ending;
        else if (m - prefix - suffix == n - prefix - suffix)
            ending = old.at(i).ending; // lines edited in place keep theirs
        // Also reached when a line is added after the old last line, which had no ending to pass
        // on.
        if (ending.isEmpty())
            ending = common;
        text += ending;
    }
    return text;
}

std::optional<qsizetype> GitConflictState::markerLine(const QByteArray &text)
{
    // A cheap byte search that spares most files the decoding and the pattern.
    if (!text.contains("<<<<<<<"))
        return std::nullopt;
    static const QRegularExpression block(
        QStringLiteral("^<{7}(?: [^\\n]*)?\\r?$[\\s\\S]*?^={7}\\r?$[\\s\\S]*?^>{7}(?: [^\\n]*)?\\r?$"),
        QRegularExpression::MultilineOption);
    const QString decoded = QString::fromUtf8(text);
    const QRegularExpressionMatch match = block.match(decoded);
    if (!match.hasMatch())
        return std::nullopt;
    return QStringView(decoded).left(match.capturedStart()).count(u'\n') + 1;
}
