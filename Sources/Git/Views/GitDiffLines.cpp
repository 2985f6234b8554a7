/*
 * Turns a parsed diff into the rows of a list, and draws them and maps points to text. filtered()
 * picks the rows with keep(), measures the widest and stores both in a cache the caller passes in;
 * changedWords() then fills the same cache with word marks, row by row as asked.
 * GitDiffRowLook::of() gathers the texts and colours of one row and paint() draws them. Drawing,
 * columnAt() and xOfColumn() share layOut(), which keeps a selection's positions on the characters
 * as they are drawn.
 */
#include "Git/Views/GitDiffLines.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace GitDiffLinesRules {
namespace {

bool isLineSpace(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace
} // namespace GitDiffLinesRules

using Kind = GitDiff::Kind;

// Only the ends are trimmed: "  Foo Bar\t" becomes "foo bar". A search of nothing but spaces and
// tabs becomes empty, which keep() takes as no search. keep() lowers the content as well, so the
// match ignores case.
QString GitDiffLines::query(const QString &search)
{
    qsizetype start = 0;
    qsizetype end = search.size();
    while (start < end && GitDiffLinesRules::isLineSpace(search.at(start)))
        ++start;
    while (end > start && GitDiffLinesRules::isLineSpace(search.at(end - 1)))
        --end;
    return search.mid(start, end - start).toLower();
}

QList<GitDiff::Line> GitDiffLines::keep(const GitDiff &diff, const QString &search, bool hidesContext)
{
    const QString needle = query(search);
    QList<GitDiff::Line> kept;
    kept.reserve(diff.lines.size());
    // git ends its output with a line feed, which leaves an empty last row: it numbers a line
    // the file does not have, so it is not listed.
    qsizetype count = diff.lines.size();
    // A diff whose single line is an empty context line keeps it, because of the count test.
    if (count > 1 && diff.lines.last().kind == Kind::context && diff.lines.last().content.isEmpty())
        --count;
    for (const GitDiff::Line &line : diff.lines.first(count)) {
        if (hidesContext && line.kind == Kind::context)
            continue;
        // Hunk headers pass any search, so the matches stay under the header of their hunk. Other
        // lines have to contain the text, whatever their kind.
        if (!needle.isEmpty() && line.kind != Kind::header && !line.content.toLower().contains(needle))
            continue;
        kept.append(line);
    }
    return kept;
}

// Estimates a line's width in cells without a font: one for each grapheme, so a letter with
// combining marks counts once, and a full tab width for each tab. With tabs of eight cells, "a\tb"
// gives 3 + 1 * 7 = 10.
qsizetype GitDiffLines::columns(const QString &content)
{
    qsizetype characters = 0;
    qsizetype tabs = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, content);
    qsizetype previous = 0;
    // The finder starts at 0 and returns -1 after the last boundary, so empty content never enters
    // the loop.
    for (qsizetype next = finder.toNextBoundary(); next != -1; next = finder.toNextBoundary()) {
        if (next > previous)
            ++characters;
        previous = next;
    }
    for (QChar c : content) {
        if (c == u'\t')
            ++tabs;
    }
    return characters + tabs * (tabColumns - 1);
}

// Compares cell counts, so that only the winner has to be measured with the font. Among equal rows
// the first wins. As the best starts at -1, even a list of empty lines has a widest row, and only
// an empty list gives none.
std::optional<qsizetype> GitDiffLines::widest(const QList<GitDiff::Line> &lines)
{
    std::optional<qsizetype> best;
    qsizetype bestColumns = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype found = columns(lines.at(i).content);
        if (found > bestColumns) {
            bestColumns = found;
            best = i;
        }
    }
    return best;
}

// Each tab counts as a whole tab width, although a drawn tab ends at the next stop and may be
// shorter. With stops every eight cells "a\tb" is measured as 2 + 8 = 10 cells and drawn in 9, so
// the result leaves room to spare.
double GitDiffLines::measuredWidth(const QString &content, const QFontMetricsF &metrics, double cellWidth)
{
    QString rest = content;
    const qsizetype tabs = rest.count(u'\t');
    rest.remove(u'\t');
    return metrics.horizontalAdvance(rest) + double(tabs) * tabColumns * cellWidth;
}

const GitDiffLines::Cache &GitDiffLines::filtered(Cache &cache, const QFontMetricsF &metrics, double cellWidth) const
{
    // The short fields are compared first and the diff last, since comparing it can mean going
    // through its lines.
    if (cache.key && cache.key->search == search && cache.key->hidesContext == hidesContext && cache.key->diff == diff)
        return cache;
    QList<GitDiff::Line> kept = keep(diff, search, hidesContext);
    const std::optional<qsizetype> wide = widest(kept);
    // With no rows left the empty string is measured, so the width is that of no text.
    const double width = measuredWidth(wide ? kept.at(*wide).content : QString(), metrics, cellWidth);
    // A mark depends on the neighbouring row, and a new filter can change the neighbours, so the
    // old marks must go together with the old rows.
    cache.changed.clear();
    cache.key = Key{diff, search, hidesContext};
    cache.lines = std::move(kept);
    cache.width = width;
    return cache;
}

const GitDiffLines::Cache &GitDiffLines::filtered(Cache &cache) const
{
    return filtered(cache, QFontMetricsF(ChromeFont::monoFont()), ChromeFont::monoCellWidth());
}

// Compares an added row with the removed row directly above it, and a removed row with the added
// row directly below. In a run of two removed and two added rows only the middle two are therefore
// marked. An index outside the rows gives none.
std::optional<GitDiff::Range> GitDiffLines::changedWords(Cache &cache, qsizetype index)
{
    const QList<GitDiff::Line> &lines = cache.lines;
    if (index < 0 || index >= lines.size())
        return std::nullopt;
    const GitDiff::Line &line = lines.at(index);
    // The stored value may itself be none, so a row without a mark is not compared again either.
    if (const auto found = cache.changed.constFind(line.id); found != cache.changed.cend())
        return *found;
    std::optional<GitDiff::Range> range;
    if (line.kind == Kind::add && index > 0) {
        const GitDiff::Line &before = lines.at(index - 1);
        // Both rows must belong to the same hunk. Of the two ranges the second fits the added
        // text, and the first the removed one.
        if (before.kind == Kind::remove && before.hunk == line.hunk)
            range = GitDiff::changedRanges(before.content, line.content).second;
    } else if (line.kind == Kind::remove && index + 1 < lines.size()) {
        const GitDiff::Line &after = lines.at(index + 1);
        if (after.kind == Kind::add && after.hunk == line.hunk)
            range = GitDiff::changedRanges(line.content, after.content).first;
    }
    cache.changed.insert(line.id, range);
    return range;
}

// A line with a negative hunk belongs to no hunk and is not selected, even if the selected number
// is negative too.
bool GitDiffLines::isSelected(const GitDiff::Line &line, std::optional<int> selectedHunk)
{
    return selectedHunk && line.hunk >= 0 && line.hunk == *selectedHunk;
}

std::optional<int> GitDiffLines::hunkOnClick(const GitDiff::Line &line)
{
    if (line.kind == Kind::header && line.hunk >= 0)
        return int(line.hunk);
    return std::nullopt;
}

std::optional<qsizetype> GitDiffLines::headerRow(const QList<GitDiff::Line> &lines, int hunk)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).kind == Kind::header && lines.at(i).hunk == hunk)
            return i;
    }
    return std::nullopt;
}

QString GitDiffLines::sign(Kind kind)
{
    switch (kind) {
    case Kind::add:
        return QStringLiteral("+");
    case Kind::remove:
        // This is U+2212, the minus sign, and not the ASCII hyphen, so code that compares the sign
        // with "-" would not match.
        return QString(QChar(0x2212));
    default:
        return {};
    }
}

QColor GitDiffLines::foreground(Kind kind, const ChromePalette &palette, const ConsoleColors &theme)
{
    switch (kind) {
    case Kind::context:
    case Kind::add:
    case Kind::remove:
        return withOpacity(palette.ink, 0.95);
    case Kind::header:
        return theme.color(QStringLiteral("info"));
    case Kind::meta:
    case Kind::warning:
        return withOpacity(palette.ink, palette.isLight ? 0.6 : 0.5);
    }
    return palette.ink;
}

QColor GitDiffLines::background(Kind kind, bool selected, const ConsoleColors &theme)
{
    const double m = selected ? selectedStrength : 1.0;
    switch (kind) {
    case Kind::header:
        return withOpacity(theme.color(QStringLiteral("info")), 0.08 * m);
    case Kind::remove:
        return withOpacity(theme.color(QStringLiteral("diff-remove")), 0.12 * m);
    case Kind::add:
        return withOpacity(theme.color(QStringLiteral("diff-add")), 0.12 * m);
    case Kind::context:
    case Kind::meta:
    case Kind::warning:
        // These rows have no tint that a selection could strengthen, so a selected one gets a
        // faint colour of its own.
        return selected ? withOpacity(theme.color(QStringLiteral("info")), 0.05) : QColor(Qt::transparent);
    }
    return Qt::transparent;
}

QColor GitDiffLines::markColor(Kind kind, const ConsoleColors &theme)
{
    // Any kind but an added line gets the colour for removed ones. That is enough, as
    // changedWords() finds ranges for these two kinds alone.
    return withOpacity(theme.color(kind == Kind::add ? QStringLiteral("diff-add") : QStringLiteral("diff-remove")), 0.35);
}

QString GitDiffLines::shownText(const QString &content)
{
    return content.isEmpty() ? QStringLiteral(" ") : content;
}

// Rounded up to a whole number, so that a fractional font height is not cut off.
double GitDiffLines::rowHeight(const QFontMetricsF &metrics)
{
    return std::max(minimumRowHeight, std::ceil(metrics.height()));
}

// Takes y from the top of the list, whose padding belongs to no row. With rows 18 high, a point 40
// below the padding is in row floor(40 / 18) = 2. A point below the last row gives none, and the
// height test keeps the division from a zero.
std::optional<qsizetype> GitDiffLines::rowAt(double y, double rowHeight, qsizetype rows)
{
    if (rowHeight <= 0 || y < verticalPadding)
        return std::nullopt;
    const auto row = qsizetype(std::floor((y - verticalPadding) / rowHeight));
    if (row >= rows)
        return std::nullopt;
    return row;
}

// Resolves everything paint() needs beforehand, so that painting looks up neither the diff nor the
// theme. A missing line number becomes an empty text and leaves its column blank.
GitDiffRowLook GitDiffRowLook::of(const GitDiff::Line &line, std::optional<GitDiff::Range> mark,
                                  std::optional<int> selectedHunk, const ChromePalette &palette,
                                  const ConsoleColors &theme)
{
    const bool selected = GitDiffLines::isSelected(line, selectedHunk);
    GitDiffRowLook look;
    look.oldNumber = line.oldNumber ? QString::number(*line.oldNumber) : QString();
    look.newNumber = line.newNumber ? QString::number(*line.newNumber) : QString();
    look.sign = GitDiffLines::sign(line.kind);
    look.text = GitDiffLines::shownText(line.content);
    // A range that does not fit the content is drawn without a mark.
    if (mark && mark->start >= 0 && mark->start < mark->end && mark->end <= line.content.size())
        look.mark = mark;
    look.foreground = GitDiffLines::foreground(line.kind, palette, theme);
    look.background = GitDiffLines::background(line.kind, selected, theme);
    look.markColor = GitDiffLines::markColor(line.kind, theme);
    if (selected)
        look.selectionBar = palette.accent;
    return look;
}

namespace GitDiffLinesText {
namespace {

// One line laid out as a row draws it: no wrapping, tabs every eight cells.
void layOut(QTextLayout &layout, double cellWidth)
{
    // Used for drawing and for both position lookups. A different wrap mode or tab stop in one of
    // them would put the cursor beside the character it belongs to.
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(GitDiffLines::tabColumns * cellWidth);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    // One line is enough: without wrapping it takes the whole text.
    layout.createLine();
    layout.endLayout();
}

}
}

// Takes x from the start of the text, not of the row, so the number and sign columns have to be
// subtracted first. Points left of the text give column 0.
qsizetype GitDiffLines::columnAt(const QString &content, const QFont &font, double cellWidth, double x)
{
    if (content.isEmpty() || x <= 0)
        return 0;
    QTextLayout layout(content, font);
    GitDiffLinesText::layOut(layout, cellWidth);
    const QTextLine line = layout.lineAt(0);
    if (!line.isValid())
        return 0;
    // The position is the nearest gap between characters: a point on the right half of a character
    // gives the column after it.
    return std::clamp(qsizetype(line.xToCursor(x, QTextLine::CursorBetweenCharacters)), qsizetype(0), content.size());
}

// The reverse of columnAt(). A column past the end gives the x of the end, and empty content gives
// 0.
double GitDiffLines::xOfColumn(const QString &content, const QFont &font, double cellWidth, qsizetype column)
{
    if (content.isEmpty() || column <= 0)
        return 0;
    QTextLayout layout(content, font);
    GitDiffLinesText::layOut(layout, cellWidth);
    const QTextLine line = layout.lineAt(0);
    if (!line.isValid())
        return 0;
    return line.cursorToX(int(std::min(column, content.size())));
}

QString GitDiffLines::textBetween(const QList<GitDiff::Line> &lines, Place a, Place b)
{
    // The two places may come in either order, as when a selection is dragged upwards. This relies
    // on Place ordering by row and then by column.
    const Place from = std::min(a, b);
    const Place to = std::max(a, b);
    QStringList texts;
    // Rows in between are taken whole. For "foo", "bar" and "baz", from row 0 column 1 to row 2
    // column 2, the result is "oo\nbar\nba". Rows outside the list are skipped.
    for (qsizetype row = std::max(qsizetype(0), from.row); row <= to.row && row < lines.size(); ++row) {
        const QString &content = lines.at(row).content;
        const qsizetype start = row == from.row ? std::clamp(from.column, qsizetype(0), content.size()) : 0;
        // The start is the lower bound here, so the length cannot be negative.
        const qsizetype end = row == to.row ? std::clamp(to.column, start, content.size()) : content.size();
        texts << content.mid(start, end - start);
    }
    return texts.join(u'\n');
}

void GitDiffRowLook::paint(QPainter &painter, const QRectF &frame, const QFont &font, double cellWidth) const
{
    // The order matters: the tint goes down first, the selection bar over it, and the texts on
    // top.
    if (background.alpha() > 0)
        painter.fillRect(frame, background);
    if (selectionBar)
        painter.fillRect(QRectF(frame.left(), frame.top(), GitDiffLines::selectionBarWidth, frame.height()), *selectionBar);

    painter.setFont(font);
    painter.setPen(foreground);
    const double top = frame.top();
    const double height = frame.height();
    double x = frame.left();
    painter.drawText(QRectF(x, top, GitDiffLines::oldNumberWidth, height), Qt::AlignRight | Qt::AlignVCenter, oldNumber);
    x += GitDiffLines::oldNumberWidth;
    painter.drawText(QRectF(x, top, GitDiffLines::newNumberWidth, height), Qt::AlignRight | Qt::AlignVCenter, newNumber);
    x += GitDiffLines::newNumberWidth;
    painter.drawText(QRectF(x, top, GitDiffLines::signWidth, height), Qt::AlignCenter, sign);
    // After the three fixed columns x is where the content starts, the origin from which
    // columnAt() and xOfColumn() measure.
    x += GitDiffLines::signWidth;

    QTextLayout layout(text, font);
    GitDiffLinesText::layOut(layout, cellWidth);
    const QTextLine line = layout.lineAt(0);
    if (!line.isValid())
        return;
    // The line is centred in the row, which can be taller than the text because of the minimum row
    // height.
    const double y = top + (height - line.height()) / 2;
    QList<QTextLayout::FormatRange> marks;
    if (mark) {
        QTextLayout::FormatRange range;
        // A format range wants a start and a length, while the mark holds a start and an end: from
        // 4 to 9 becomes start 4, length 5. of() has already checked that the range lies within
        // the content.
        range.start = int(mark->start);
        range.length = int(mark->end - mark->start);
        range.format.setBackground(markColor);
        range.format.setForeground(foreground);
        marks.append(range);
    }
    layout.draw(&painter, QPointF(x, y), marks);
}
