#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/ChromePalette.h"
#include "Git/GitDiff.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class QPainter;
class QFontMetricsF;

// The lines of one text diff as the diff viewer lists them: filtered by the viewer's search
// and its "Hide context" switch, two line-number columns and a sign before each line, colours
// by kind, word marks on a removed line and the added line that replaces it, and the selected
// hunk stressed. The rules are pure; GitDiffLinesView draws them.
struct GitDiffLines
{
    static constexpr double oldNumberWidth = 44;
    static constexpr double newNumberWidth = 44;
    static constexpr double signWidth = 18;
    static constexpr double gutterWidth = oldNumberWidth + newNumberWidth + signWidth;
    static constexpr double trailingSpace = 12;
    static constexpr double minimumRowHeight = 18;
    static constexpr double verticalPadding = 6;
    static constexpr double selectionBarWidth = 2;
    static constexpr int tabColumns = 8;
    // A selected hunk's changed rows are this much stronger than the others.
    static constexpr double selectedStrength = 1.8;

    GitDiff diff{};
    QString search{};
    bool hidesContext = false;
    std::optional<int> selectedHunk{}; // none for commit and stash diffs

    bool operator==(const GitDiffLines &) const = default;

    // What the kept lines and their width were computed from, compared by value.
    struct Key
    {
        GitDiff diff;
        QString search; // as typed
        bool hidesContext = false;

        bool operator==(const Key &) const = default;
    };

    // Filtering and measuring run again only when the key changes; word marks are computed
    // once per line while the key holds (a stored none: the line has no mark).
    struct Cache
    {
        std::optional<Key> key;
        QList<GitDiff::Line> lines;
        double width = 0;
        QHash<qint64, std::optional<GitDiff::Range>> changed;
    };

    // The search as a query: spaces and tabs trimmed from both ends, lower-cased.
    static QString query(const QString &search);
    // The lines kept, in diff order: context goes while hidden; with a query, only lines
    // holding it (any case) and every hunk header. The empty row after git's final line feed
    // is never kept.
    static QList<GitDiff::Line> keep(const GitDiff &diff, const QString &search, bool hidesContext);
    // The columns a line takes when choosing the widest: characters, a tab as eight.
    static qsizetype columns(const QString &content);
    // The index of the widest line, the first on a tie; none for no lines.
    static std::optional<qsizetype> widest(const QList<GitDiff::Line> &lines);
    // The content's width with tabs taken out, plus eight cells per tab.
    static double measuredWidth(const QString &content, const QFontMetricsF &metrics, double cellWidth);
    // The kept lines and the width of the widest, from the cache while its key holds.
    const Cache &filtered(Cache &cache, const QFontMetricsF &metrics, double cellWidth) const;
    const Cache &filtered(Cache &cache) const; // measured in the monospaced font
    // The part of the kept line at `index` to mark: a removed line against the added line
    // right after it in the same hunk, or the other way round.
    static std::optional<GitDiff::Range> changedWords(Cache &cache, qsizetype index);

    // Whether the line belongs to the selected hunk (never a line outside every hunk).
    static bool isSelected(const GitDiff::Line &line, std::optional<int> selectedHunk);
    // The hunk a click on the line selects: a header's own.
    static std::optional<int> hunkOnClick(const GitDiff::Line &line);
    // The row of a hunk's header in the kept lines.
    static std::optional<qsizetype> headerRow(const QList<GitDiff::Line> &lines, int hunk);
    // "+", "−" (U+2212) or nothing.
    static QString sign(GitDiff::Kind kind);
    static QColor foreground(GitDiff::Kind kind, const ChromePalette &palette, const ConsoleColors &theme);
    static QColor background(GitDiff::Kind kind, bool selected, const ConsoleColors &theme);
    static QColor markColor(GitDiff::Kind kind, const ConsoleColors &theme);
    // The text drawn: a single space for an empty line, so the row keeps its height.
    static QString shownText(const QString &content);

    // Rows are all one height: the font's line, at least the minimum.
    static double rowHeight(const QFontMetricsF &metrics);
    // The row under `y` (from the top of the list), if any.
    static std::optional<qsizetype> rowAt(double y, double rowHeight, qsizetype rows);

    // A place between two characters of a kept line, for selecting text within lines.
    struct Place
    {
        qsizetype row = 0;
        qsizetype column = 0; // UTF-16 position in the line's content, 0 to its length
        auto operator<=>(const Place &) const = default;
    };
    // The place nearest `x` points from the text's left edge, as a row draws the content.
    static qsizetype columnAt(const QString &content, const QFont &font, double cellWidth, double x);
    // How far from the text's left edge a column is drawn.
    static double xOfColumn(const QString &content, const QFont &font, double cellWidth, qsizetype column);
    // The text between two places (either order), lines joined by line feeds.
    static QString textBetween(const QList<GitDiff::Line> &lines, Place a, Place b);
};

// One row as drawn.
struct GitDiffRowLook
{
    QString oldNumber;
    QString newNumber;
    QString sign;
    QString text;
    std::optional<GitDiff::Range> mark;
    QColor foreground;
    QColor background; // may be clear
    QColor markColor;
    std::optional<QColor> selectionBar; // the accent, for rows of the selected hunk

    bool operator==(const GitDiffRowLook &) const = default;

    static GitDiffRowLook of(const GitDiff::Line &line, std::optional<GitDiff::Range> mark,
                             std::optional<int> selectedHunk, const ChromePalette &palette, const ConsoleColors &theme);
    // Draws the row into `frame` (its full width) in `font`, tabs every eight cells.
    void paint(QPainter &painter, const QRectF &frame, const QFont &font, double cellWidth) const;
};
