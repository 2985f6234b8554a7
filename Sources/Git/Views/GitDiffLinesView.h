#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/Views/GitDiffLines.h"

#include <QAbstractScrollArea>

#include <functional>
#include <optional>
#include <utility>

// The scrolling list of a text diff's lines. Rows are all one height and only those on screen
// are drawn (and only theirs get word marks), so a diff of any length scrolls at the same
// cost. It scrolls both ways: rows are as wide as the widest kept line, or the view where that
// is wider, so the row colours span it. A click on a hunk header selects that hunk; a drag
// over the text selects text, within a line or across lines, and a drag that starts over the
// line numbers selects whole lines; the copy key copies the selection.
class GitDiffLinesView : public QAbstractScrollArea, public EnvironmentReceiver
{
    Q_OBJECT
public:
    GitDiffLinesView(GitDiffLines value, const ConsoleColors &theme, const ViewEnvironment &env = {},
                     QWidget *parent = nullptr);

    const GitDiffLines &value() const { return m_value; }
    void setValue(GitDiffLines value);
    void setColors(const ConsoleColors &theme);
    void setEnvironment(const ViewEnvironment &env) override;

    // Called with the hunk of a clicked header.
    void setSelect(std::function<void(int hunk)> select) { m_select = std::move(select); }
    // Scrolls until the hunk's header is on screen, when it is kept.
    void revealHunk(int hunk);

    const GitDiffLines::Cache &cache() const { return m_cache; }
    double rowHeight() const { return m_rowHeight; }
    // The width of every row: the widest line with the gutter and trailing space, at least the view's.
    double rowWidth() const;
    // The rows the last paint drew, [first, last); empty before any.
    std::pair<qsizetype, qsizetype> paintedRows() const { return m_painted; }
    // The rows selected by a drag, [first, last]; none without one.
    std::optional<std::pair<qsizetype, qsizetype>> selectedRows() const;
    // The selected text: within a line, or the lines' texts joined by line feeds.
    QString selectedText() const;
    GitDiffRowLook rowLook(qsizetype row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refilter();
    void updateScrollBars();
    void styleScrollBars();
    std::optional<qsizetype> rowUnder(QPoint viewportPoint) const;
    // The column under a viewport x in the row's content.
    qsizetype columnUnder(qsizetype row, double viewportX) const;
    // The selected places, in order; none for whole lines or without a drag.
    std::optional<std::pair<GitDiffLines::Place, GitDiffLines::Place>> selectedPlaces() const;

    GitDiffLines m_value;
    ConsoleColors m_theme;
    ViewEnvironment m_env;
    std::function<void(int)> m_select;
    GitDiffLines::Cache m_cache;
    double m_rowHeight = GitDiffLines::minimumRowHeight;
    std::pair<qsizetype, qsizetype> m_painted{0, 0};
    std::optional<qsizetype> m_anchor;
    std::optional<qsizetype> m_caret;
    qsizetype m_anchorColumn = 0;
    qsizetype m_caretColumn = 0;
    // A drag that began over the line numbers takes whole lines.
    bool m_wholeLines = false;
    bool m_dragged = false;
};
