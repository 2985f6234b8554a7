/*
 * Finds the line ranges that can be folded, the partner of a bracket, and whether a position lies
 * in a comment or a folded row. Two scans, one by indentation and one by braces, write into a
 * single map from start line to end line, and foldRegions turns that map into character ranges in
 * ascending order. The literal, comment and folded ranges passed in must be sorted and must not
 * overlap, because they are walked with a forward cursor or searched by bisection.
 */
#include "Console/Editor/CodeSyntax.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <vector>

namespace CodeSyntax {
namespace {

// The farthest end wins; an end at or before its start makes no region.
void extend(QMap<int, int> &ends, int start, int end)
{
    if (start >= end)
        return;
    const auto found = ends.constFind(start);
    if (found == ends.constEnd() || *found < end)
        ends.insert(start, end);
}

void addIndentationEnds(QStringView text, const std::vector<qsizetype> &lineStarts, QMap<int, int> &ends)
{
    struct Open
    {
        int line;
        int indentation;
    };
    std::vector<Open> stack;
    int last = 0;
    const int lineCount = int(lineStarts.size());
    for (int line = 1; line <= lineCount; ++line) {
        const qsizetype begin = lineStarts[line - 1];
        const qsizetype end = line < lineCount ? lineStarts[line] - 1 : text.size();
        int indentation = 0;
        bool blank = true;
        for (qsizetype i = begin; i < end; ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char(' ')) {
                indentation += 1;
            } else if (c == QLatin1Char('\t')) {
                // A tab moves to the next multiple of four: 2 becomes 4, and 4 becomes 8.
                indentation = indentation - indentation % 4 + 4;
            } else if (c != QLatin1Char('\r')) {
                blank = false;
                break;
            }
        }
        // Blank lines neither close a block nor advance `last`, so those that trail a block stay
        // out of its fold.
        if (blank)
            continue;
        while (!stack.empty() && stack.back().indentation >= indentation) {
            extend(ends, stack.back().line, last);
            stack.pop_back();
        }
        stack.push_back({line, indentation});
        last = line;
    }
    for (const Open &open : stack)
        extend(ends, open.line, last);
}

void addBraceEnds(QStringView text, const QList<TextRange> &literals, QMap<int, int> &ends)
{
    int line = 1;
    std::vector<int> stack;
    qsizetype cursor = 0;
    for (qsizetype position = 0; position < text.size(); ++position) {
        const QChar c = text[position];
        if (c == QLatin1Char('\n')) {
            ++line;
            continue;
        }
        if (c != QLatin1Char('{') && c != QLatin1Char('}'))
            continue;
        // Positions only grow, so the cursor never has to go back.
        while (cursor < literals.size() && literals[cursor].end() <= position)
            ++cursor;
        if (cursor < literals.size() && literals[cursor].location <= position)
            continue;
        if (c == QLatin1Char('{')) {
            stack.push_back(line);
        } else if (!stack.empty()) {
            // The closing brace's own line stays visible.
            extend(ends, stack.back(), line - 1);
            stack.pop_back();
        }
    }
}

QChar partnerOf(QChar bracket)
{
    static const QHash<QChar, QChar> pairs{
        {QLatin1Char('('), QLatin1Char(')')},
        {QLatin1Char('['), QLatin1Char(']')},
        {QLatin1Char('{'), QLatin1Char('}')},
    };
    if (const auto found = pairs.constFind(bracket); found != pairs.constEnd())
        return *found;
    for (auto it = pairs.constBegin(); it != pairs.constEnd(); ++it) {
        if (it.value() == bracket)
            return it.key();
    }
    return QChar();
}

bool isOpening(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{');
}

std::optional<qsizetype> partnerPosition(QStringView text, qsizetype candidate, const QList<TextRange> &literals,
                                         qsizetype limit)
{
    if (candidate < 0 || candidate >= text.size())
        return std::nullopt;
    const QChar bracket = text[candidate];
    const QChar partner = partnerOf(bracket);
    if (partner.isNull() || contains(literals, candidate))
        return std::nullopt;
    const bool forward = isOpening(bracket);
    const qsizetype step = forward ? 1 : -1;
    // The stop is exclusive, so at most `limit` characters are looked at, the candidate included;
    // -1 lets the backward walk reach index 0. The loop ends on equality, so `limit` must not be
    // negative.
    const qsizetype stop = forward ? std::min(candidate + limit, text.size()) : std::max(candidate - limit, qsizetype(-1));
    int depth = 0;
    for (qsizetype position = candidate; position != stop; position += step) {
        const QChar c = text[position];
        if (c != bracket && c != partner)
            continue;
        if (contains(literals, position))
            continue;
        // The candidate itself raises the depth to 1. In "(a(b))" from index 0 the depth runs 1,
        // 2, 1, 0 and the partner is at 5. Brackets of other kinds are not counted.
        depth += c == bracket ? 1 : -1;
        if (depth == 0)
            return position;
    }
    return std::nullopt;
}

} // namespace

QList<FoldRegion> foldRegions(const QString &text, bool braces, const QList<TextRange> &literals)
{
    std::vector<qsizetype> lineStarts{0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n'))
            lineStarts.push_back(i + 1);
    }

    QMap<int, int> ends;
    addIndentationEnds(text, lineStarts, ends);
    if (braces && !text.isEmpty())
        addBraceEnds(text, literals, ends);

    const int lineCount = int(lineStarts.size());
    QList<FoldRegion> regions;
    regions.reserve(ends.size());
    for (auto it = ends.constBegin(); it != ends.constEnd(); ++it) {
        const int start = it.key();
        const int end = it.value();
        // Lines count from 1, so lineStarts[start] is where the next line begins, and one less is
        // the start line's line feed. In "a\n  b\nc" the region 1 to 2 covers positions 1 to 4.
        const qsizetype from = lineStarts[start] - 1;
        const qsizetype to = end < lineCount ? lineStarts[end] - 1 : text.size();
        regions.append({start, end, {from, to - from}});
    }
    return regions;
}

std::optional<std::pair<qsizetype, qsizetype>> matchingBracket(QStringView text, qsizetype caret,
                                                              const QList<TextRange> &literals, qsizetype limit)
{
    // The bracket before the caret wins over the one after it.
    for (const qsizetype candidate : {caret - 1, caret}) {
        if (const std::optional<qsizetype> partner = partnerPosition(text, candidate, literals, limit))
            return std::pair{candidate, *partner};
    }
    return std::nullopt;
}

bool inComment(const QList<TextRange> &comments, qsizetype position, QStringView text)
{
    if (contains(comments, position))
        return true;
    // Just past a comment's last character the caret still counts as inside, as at the end of a
    // line comment, unless the comment was closed by one of the marks below.
    if (!contains(comments, position - 1))
        return false;
    const qsizetype from = std::max(qsizetype(0), position - 3);
    const QStringView before = text.mid(from, std::max(qsizetype(0), std::min(position, text.size()) - from));
    if (before.endsWith(QLatin1String("*/")))
        return false;
    return !before.endsWith(QLatin1String("-->"));
}

bool isFoldedRow(qsizetype position, const QList<TextRange> &folded)
{
    return contains(folded, position) && contains(folded, position - 1);
}

} // namespace CodeSyntax
