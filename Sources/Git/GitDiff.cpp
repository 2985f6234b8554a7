/*
 * Splits a unified diff at line feeds and walks the pieces twice: the constructor sorts them into
 * numbered rows for the viewer, and buildHunks cuts the same pieces into patches. Both walks take
 * a piece starting with "@@" as a new hunk, so a row's hunk index finds its entry in the hunk
 * list. Rows hold display text with undecodable bytes replaced, while patches keep the original
 * characters. Apart from that, changedRanges compares two texts token by token to mark what
 * differs.
 */
#include "Git/GitDiff.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace GitDiffParsing {
namespace {

// The pieces are views into the text, so it must outlive them; rows and patches copy what they
// keep.
QList<QStringView> splitPieces(const QString &text)
{
    // Split at line feeds only: a carriage return stays with its line, and a final line feed
    // leaves an empty last piece.
    return QStringView(text).split(u'\n');
}

bool isBinaryNotice(QStringView piece)
{
    return piece.startsWith(u"Binary files ") && piece.endsWith(u" differ");
}

enum class TokenClass { word, space, other };

TokenClass tokenClass(QStringView grapheme)
{
    if (grapheme.isEmpty())
        return TokenClass::other;
    // A cluster's class is its base character's; marks that follow it go along.
    char32_t first = grapheme[0].unicode();
    // A character outside the basic plane takes two UTF-16 units, so the pair is joined before it
    // is classified. Its first half alone is no letter and would land in `other`.
    if (grapheme.size() > 1 && grapheme[0].isHighSurrogate() && grapheme[1].isLowSurrogate())
        first = QChar::surrogateToUcs4(grapheme[0], grapheme[1]);
    if (first == U'_' || QChar::isLetter(first) || QChar::isNumber(first))
        return TokenClass::word;
    if (QChar::isSpace(first))
        return TokenClass::space;
    return TokenClass::other;
}

// A row's text as a UTF-8 decoder shows it: a byte the diff kept as a lone surrogate (see
// RawNames) is one replacement character.
QString shownText(QStringView piece)
{
    QString text = piece.toString();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        // A low surrogate behind a high one is half of a real character and stays; a lone one in
        // this range becomes U+FFFD. One unit replaces one unit, so the length does not change.
        if (unit >= 0xDC80 && unit <= 0xDCFF && !(i > 0 && text.at(i - 1).isHighSurrogate()))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString canonical(QStringView text)
{
    // Composed and decomposed spellings compare equal this way: "e" followed by U+0301 becomes the
    // single "é".
    return text.toString().normalized(QString::NormalizationForm_C);
}

}
}

GitDiff::GitDiff(const QString &text)
{
    const QList<QStringView> pieces = GitDiffParsing::splitPieces(text);
    lines.reserve(pieces.size());

    qint64 oldCounter = 0;
    qint64 newCounter = 0;
    // Starts at -1 because the first "@@" raises it before use, which gives that hunk index 0 and
    // leaves earlier rows at -1.
    qint64 hunk = -1;
    bool inHeader = true;

    for (const QStringView piece : pieces) {
        Line line;
        line.id = lines.size();
        if (piece.startsWith(u"\\ ")) {
            line.kind = Kind::warning;
            line.content = GitDiffParsing::shownText(piece);
            line.hunk = hunk;
        } else if (piece.startsWith(u"diff ")) {
            line.kind = Kind::meta;
            line.content = GitDiffParsing::shownText(piece);
            inHeader = true;
        } else if (piece.startsWith(u"@@")) {
            // For "@@ -10,3 +12,4 @@" the counters become 10 and 12: a context row then shows 10
            // and 12, a removed row after it 11, and an added row after that 13. A header that
            // does not read leaves the counters running on.
            if (const auto numbers = starts(piece)) {
                oldCounter = numbers->first;
                newCounter = numbers->second;
            }
            ++hunk;
            line.kind = Kind::header;
            line.content = GitDiffParsing::shownText(piece);
            line.hunk = hunk;
            inHeader = false;
        } else if (inHeader) {
            // Tested before "+" and "-": the "--- a/x" and "+++ b/x" lines of a file header would
            // otherwise count as a removed and an added row.
            line.kind = Kind::meta;
            line.content = GitDiffParsing::shownText(piece);
        } else if (piece.startsWith(u'+')) {
            line.kind = Kind::add;
            line.content = GitDiffParsing::shownText(piece.mid(1));
            line.newNumber = newCounter++;
            line.hunk = hunk;
            ++added;
        } else if (piece.startsWith(u'-')) {
            line.kind = Kind::remove;
            line.content = GitDiffParsing::shownText(piece.mid(1));
            line.oldNumber = oldCounter++;
            line.hunk = hunk;
            ++removed;
        } else {
            line.kind = Kind::context;
            line.content = GitDiffParsing::shownText(piece.startsWith(u' ') ? piece.mid(1) : piece);
            line.oldNumber = oldCounter++;
            line.newNumber = newCounter++;
            line.hunk = hunk;
        }
        lines.append(std::move(line));
    }
    hunks = buildHunks(pieces);
}

bool GitDiff::isBinary(const QString &text)
{
    // The same walk as the rows: only a line git wrote into a file header counts.
    bool inHeader = true;
    for (const QStringView piece : GitDiffParsing::splitPieces(text)) {
        if (piece.startsWith(u"\\ "))
            continue;
        if (piece.startsWith(u"diff "))
            inHeader = true;
        else if (piece.startsWith(u"@@"))
            inHeader = false;
        else if (inHeader && GitDiffParsing::isBinaryNotice(piece))
            return true;
    }
    return false;
}

std::optional<std::pair<qint64, qint64>> GitDiff::starts(QStringView header)
{
    static const QRegularExpression pattern(QStringLiteral(R"(@@ -(\d+)(?:,\d+)? \+(\d+)(?:,\d+)? @@)"));
    const QRegularExpressionMatch match = pattern.match(header);
    if (!match.hasMatch())
        return std::nullopt;
    // toLongLong reports overflow through these flags; a number too large for 64 bits makes the
    // header unreadable instead of giving a start of 0.
    bool oldFits = false;
    bool newFits = false;
    const qint64 oldStart = match.capturedView(1).toLongLong(&oldFits);
    const qint64 newStart = match.capturedView(2).toLongLong(&newFits);
    if (!oldFits || !newFits)
        return std::nullopt;
    return std::pair{oldStart, newStart};
}

QList<GitDiff::Hunk> GitDiff::buildHunks(const QList<QStringView> &pieces)
{
    QList<Hunk> result;
    qsizetype first = 0;
    while (first < pieces.size() && !pieces[first].startsWith(u"@@"))
        ++first;
    if (first == pieces.size())
        return result;

    // Built from the raw pieces and not from the rows, whose text may have lost bytes to
    // replacement characters.
    QString fileHeader;
    for (qsizetype i = 0; i < first; ++i) {
        if (!pieces[i].isEmpty()) {
            fileHeader += pieces[i];
            fileHeader += u'\n';
        }
    }

    for (qsizetype i = first; i < pieces.size();) {
        Hunk hunk;
        hunk.header = pieces[i].toString();
        if (const auto numbers = starts(pieces[i])) {
            hunk.oldStart = numbers->first;
            hunk.newStart = numbers->second;
        }
        hunk.patch = fileHeader;
        hunk.patch += pieces[i];
        hunk.patch += u'\n';
        // Stops on the next "@@" without consuming it, so the outer loop, which has no step of its
        // own, begins the next hunk there.
        for (++i; i < pieces.size() && !pieces[i].startsWith(u"@@"); ++i) {
            if (!pieces[i].isEmpty()) {
                hunk.patch += pieces[i];
                hunk.patch += u'\n';
            }
        }
        result.append(std::move(hunk));
    }
    return result;
}

QList<GitDiff::Range> GitDiff::tokens(const QString &text)
{
    QList<Range> result;
    if (text.isEmpty())
        return result;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    std::optional<GitDiffParsing::TokenClass> current;
    qsizetype tokenStart = 0;
    // A token closes when the class changes: "a_1 += b" gives [0,3), [3,4), [4,6), [6,7) and
    // [7,8). Stepping by grapheme keeps a letter and its combining marks in one token.
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        const GitDiffParsing::TokenClass kind = GitDiffParsing::tokenClass(QStringView(text).mid(start, end - start));
        if (current && *current != kind) {
            result.append(Range{tokenStart, start});
            tokenStart = start;
        }
        current = kind;
        start = end;
    }
    result.append(Range{tokenStart, text.size()});
    return result;
}

std::pair<std::optional<GitDiff::Range>, std::optional<GitDiff::Range>> GitDiff::changedRanges(const QString &old,
                                                                                               const QString &now)
{
    const QList<Range> oldTokens = tokens(old);
    const QList<Range> newTokens = tokens(now);
    const auto oldText = [&](qsizetype i) {
        return GitDiffParsing::canonical(QStringView(old).mid(oldTokens[i].start, oldTokens[i].end - oldTokens[i].start));
    };
    const auto newText = [&](qsizetype i) {
        return GitDiffParsing::canonical(QStringView(now).mid(newTokens[i].start, newTokens[i].end - newTokens[i].start));
    };

    qsizetype prefix = 0;
    while (prefix < oldTokens.size() && prefix < newTokens.size() && oldText(prefix) == newText(prefix))
        ++prefix;

    qsizetype oldEnd = oldTokens.size();
    qsizetype newEnd = newTokens.size();
    // The suffix may not reach back into the prefix, or a repeated token would be matched twice.
    // For "a a" against "a a a" the prefix takes all three old tokens, so the old side has no
    // range and the new side gets [3,5).
    while (oldEnd > prefix && newEnd > prefix && oldText(oldEnd - 1) == newText(newEnd - 1)) {
        --oldEnd;
        --newEnd;
    }

    std::optional<Range> oldRange;
    std::optional<Range> newRange;
    // For "foo(a, b)" against "foo(x, b)" the prefix is "foo" and "(", the suffix the last four
    // tokens, which leaves [4,5) on both sides.
    if (prefix < oldEnd)
        oldRange = Range{oldTokens[prefix].start, oldTokens[oldEnd - 1].end};
    if (prefix < newEnd)
        newRange = Range{newTokens[prefix].start, newTokens[newEnd - 1].end};
    return {oldRange, newRange};
}
