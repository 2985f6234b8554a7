/*
 * Shows the kept lines of a diff in a scroll area, turning scroll offsets and mouse points into
 * rows by arithmetic on one fixed row height. A new value goes through refilter(), which brings
 * m_cache up to date; painting, scrolling and selecting then all read their rows from that cache.
 * The mouse handlers record an anchor and a caret as row and column, and selectedRows() and
 * selectedPlaces() put them in order for painting and copying. Row indexes mean something only for
 * the current kept lines, so a changed cache key drops the selection.
 */
#include "Git/Views/GitDiffLinesView.h"

#include "DesignSystem/Chrome.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace GitDiffLinesViewStyle {
namespace {

// Thin thumbs over the content, both ways, no arrows and no track.
QString scrollBarSheet(const QColor &thumb)
{
    const QString colour = QStringLiteral("rgba(%1,%2,%3,%4)")
                               .arg(thumb.red())
                               .arg(thumb.green())
                               .arg(thumb.blue())
                               .arg(thumb.alpha());
    return QStringLiteral("QScrollBar:vertical{width:8px;background:transparent;margin:2px 1px 2px 0}"
                          "QScrollBar:horizontal{height:8px;background:transparent;margin:0 2px 1px 2px}"
                          "QScrollBar::handle{background:%1;border-radius:3px}"
                          "QScrollBar::handle:vertical{min-height:24px}"
                          "QScrollBar::handle:horizontal{min-width:24px}"
                          "QScrollBar::add-line,QScrollBar::sub-line{width:0;height:0}"
                          "QScrollBar::add-page,QScrollBar::sub-page{background:transparent}")
        .arg(colour);
}

} // namespace
} // namespace GitDiffLinesViewStyle

GitDiffLinesView::GitDiffLinesView(GitDiffLines value, const ConsoleColors &theme, const ViewEnvironment &env,
                                   QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_value(std::move(value))
    , m_theme(theme)
    , m_env(env)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    viewport()->setCursor(Qt::IBeamCursor);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The row height has to be known before refilter(), which sizes the scroll range from it.
    setFont(ChromeFont::mono());
    m_rowHeight = GitDiffLines::rowHeight(QFontMetricsF(ChromeFont::mono()));
    styleScrollBars();
    refilter();
}

void GitDiffLinesView::setValue(GitDiffLines value)
{
    // The viewer hands over a value on each follow(), often an unchanged one, so equality ends the
    // work here.
    if (value == m_value)
        return;
    m_value = std::move(value);
    refilter();
}

void GitDiffLinesView::setColors(const ConsoleColors &theme)
{
    if (theme == m_theme)
        return;
    // Colours are not part of the cache key, so a repaint is enough and the selection stays.
    m_theme = theme;
    viewport()->update();
}

void GitDiffLinesView::setEnvironment(const ViewEnvironment &env)
{
    if (env == m_env)
        return;
    m_env = env;
    styleScrollBars();
    viewport()->update();
}

void GitDiffLinesView::refilter()
{
    // A copy, because filtered() may replace the key in place. The key leaves out the selected
    // hunk, so stressing another hunk keeps the text selection, while a new search or diff clears
    // it.
    const std::optional<GitDiffLines::Key> before = m_cache.key;
    m_value.filtered(m_cache);
    if (m_cache.key != before) {
        // The kept rows changed under the selection.
        m_anchor.reset();
        m_caret.reset();
    }
    updateScrollBars();
    viewport()->update();
}

double GitDiffLinesView::rowWidth() const
{
    return std::max(double(viewport()->width()),
                    m_cache.width + GitDiffLines::gutterWidth + GitDiffLines::trailingSpace);
}

void GitDiffLinesView::updateScrollBars()
{
    // With 100 rows of 18 the content is 2 * 6 + 1800 = 1812 high; in a viewport of 600 the scroll
    // range ends at 1212. Content that fits gives a range of 0.
    const double contentHeight = 2 * GitDiffLines::verticalPadding + double(m_cache.lines.size()) * m_rowHeight;
    const int height = viewport()->height();
    const int width = viewport()->width();
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(contentHeight)) - height));
    verticalScrollBar()->setPageStep(height);
    verticalScrollBar()->setSingleStep(int(m_rowHeight) * 3);
    // rowWidth() is at least the viewport's width, so this is 0 when the widest line fits.
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(rowWidth())) - width));
    horizontalScrollBar()->setPageStep(width);
    horizontalScrollBar()->setSingleStep(int(std::ceil(ChromeFont::monoCellWidth())) * 4);
}

void GitDiffLinesView::styleScrollBars()
{
    QColor thumb = m_env.chromePalette.ink;
    thumb.setAlphaF(0.3f);
    const QString sheet = GitDiffLinesViewStyle::scrollBarSheet(thumb);
    verticalScrollBar()->setStyleSheet(sheet);
    horizontalScrollBar()->setStyleSheet(sheet);
}

void GitDiffLinesView::revealHunk(int hunk)
{
    // Nothing scrolls when the header is not among the kept lines.
    const std::optional<qsizetype> row = GitDiffLines::headerRow(m_cache.lines, hunk);
    if (!row)
        return;
    const double top = GitDiffLines::verticalPadding + double(*row) * m_rowHeight;
    const int scrolled = verticalScrollBar()->value();
    // A header that is wholly on screen stays where it is.
    if (top >= scrolled && top + m_rowHeight <= scrolled + viewport()->height())
        return;
    // Leaves the top padding above the header: row 50 at height 18 has its top at 906 and scrolls
    // to 900. Near the end the scroll bar clamps the value to its range.
    verticalScrollBar()->setValue(int(top - GitDiffLines::verticalPadding));
}

GitDiffRowLook GitDiffLinesView::rowLook(qsizetype row)
{
    // The row must be a valid index into the kept lines. changedWords() stores its result in the
    // cache, which is why this method is not const.
    return GitDiffRowLook::of(m_cache.lines.at(row), GitDiffLines::changedWords(m_cache, row), m_value.selectedHunk,
                              m_env.chromePalette, m_theme);
}

std::optional<std::pair<qsizetype, qsizetype>> GitDiffLinesView::selectedRows() const
{
    // A plain press sets both anchor and caret, so m_dragged is what tells a selection from a
    // click.
    if (!m_anchor || !m_caret || !m_dragged)
        return std::nullopt;
    return std::pair{std::min(*m_anchor, *m_caret), std::max(*m_anchor, *m_caret)};
}

std::optional<std::pair<GitDiffLines::Place, GitDiffLines::Place>> GitDiffLinesView::selectedPlaces() const
{
    if (!selectedRows() || m_wholeLines)
        return std::nullopt;
    // Places compare by row, then column: a drag from row 5, column 2 up to row 3, column 7 yields
    // (3, 7) and (5, 2).
    const GitDiffLines::Place anchor{*m_anchor, m_anchorColumn};
    const GitDiffLines::Place caret{*m_caret, m_caretColumn};
    return std::pair{std::min(anchor, caret), std::max(anchor, caret)};
}

QString GitDiffLinesView::selectedText() const
{
    const auto rows = selectedRows();
    if (!rows)
        return {};
    if (const auto places = selectedPlaces())
        return GitDiffLines::textBetween(m_cache.lines, places->first, places->second);
    QStringList texts;
    for (qsizetype row = rows->first; row <= rows->second && row < m_cache.lines.size(); ++row)
        texts << m_cache.lines.at(row).content;
    return texts.join(u'\n');
}

qsizetype GitDiffLinesView::columnUnder(qsizetype row, double viewportX) const
{
    if (row < 0 || row >= m_cache.lines.size())
        return 0;
    // From viewport to text coordinates: with a gutter of 106, x 150 scrolled by 20 is 64 into the
    // text. Over the gutter the result is negative.
    const double x = viewportX + horizontalScrollBar()->value() - GitDiffLines::gutterWidth;
    return GitDiffLines::columnAt(m_cache.lines.at(row).content, ChromeFont::mono(), ChromeFont::monoCellWidth(), x);
}

void GitDiffLinesView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(viewport());
    const double scrolledY = verticalScrollBar()->value();
    const double scrolledX = horizontalScrollBar()->value();
    const qsizetype rows = m_cache.lines.size();
    const double firstY = scrolledY - GitDiffLines::verticalPadding;
    // Scrolled by 100 in a viewport 200 high with rows of 18, firstY is 94, so rows 5 up to but
    // not including 17 are drawn, partly visible ones included. The clamp covers the padding at
    // the top, where firstY is negative.
    const qsizetype first = std::clamp(qsizetype(std::floor(firstY / m_rowHeight)), qsizetype(0), rows);
    const qsizetype last =
        std::clamp(qsizetype(std::ceil((firstY + viewport()->height()) / m_rowHeight)), first, rows);
    m_painted = {first, last};

    const QFont &font = ChromeFont::mono();
    const double cell = ChromeFont::monoCellWidth();
    const double width = rowWidth();
    const auto selection = selectedRows();
    const auto places = selectedPlaces();
    QColor selectionFill = m_env.chromePalette.accent;
    selectionFill.setAlphaF(0.22f);
    for (qsizetype row = first; row < last; ++row) {
        const QRectF frame(-scrolledX, GitDiffLines::verticalPadding + double(row) * m_rowHeight - scrolledY, width,
                           m_rowHeight);
        // The row goes first, since the translucent selection is laid over it.
        rowLook(row).paint(painter, frame, font, cell);
        if (!selection || row < selection->first || row > selection->second)
            continue;
        if (!places) {
            painter.fillRect(frame, selectionFill);
            continue;
        }
        // Within the text: from the first place, to the last or on past the line's end.
        const QString &content = m_cache.lines.at(row).content;
        const double textLeft = frame.left() + GitDiffLines::gutterWidth;
        // For places (3, 7) to (5, 2), row 3 is filled from column 7 to the row's right edge, row
        // 4 from column 0 to the edge, and row 5 from column 0 to 2.
        const qsizetype start = row == places->first.row ? places->first.column : 0;
        const double left = textLeft + GitDiffLines::xOfColumn(content, font, cell, start);
        const double right = row == places->second.row
            ? textLeft + GitDiffLines::xOfColumn(content, font, cell, places->second.column)
            : frame.right();
        // A selection that ends at column 0 has no width on its last row.
        if (right > left)
            painter.fillRect(QRectF(left, frame.top(), right - left, frame.height()), selectionFill);
    }
}

void GitDiffLinesView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

std::optional<qsizetype> GitDiffLinesView::rowUnder(QPoint viewportPoint) const
{
    return GitDiffLines::rowAt(viewportPoint.y() + verticalScrollBar()->value(), m_rowHeight, m_cache.lines.size());
}

void GitDiffLinesView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPointF point = event->position();
    // Empty when the press is not on a row; the move and release handlers then do nothing.
    m_anchor = rowUnder(point.toPoint());
    m_caret = m_anchor;
    // Decided once per drag, in content coordinates, because the line numbers scroll sideways with
    // the text.
    m_wholeLines = point.x() + horizontalScrollBar()->value() < GitDiffLines::gutterWidth;
    m_anchorColumn = m_anchor ? columnUnder(*m_anchor, point.x()) : 0;
    m_caretColumn = m_anchorColumn;
    m_dragged = false;
    viewport()->update();
}

void GitDiffLinesView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_anchor || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    // Past an edge the list scrolls by the distance outside, once per move event: 10 above the top
    // scrolls up by 10.
    if (point.y() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + point.y());
    else if (point.y() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + point.y() - viewport()->height());
    // Read after that scrolling, so the caret lands on the row now at the edge.
    const double y = std::clamp(double(point.y()), 0.0, double(viewport()->height() - 1)) + verticalScrollBar()->value();
    const qsizetype rows = m_cache.lines.size();
    const qsizetype row = std::clamp(qsizetype(std::floor((y - GitDiffLines::verticalPadding) / m_rowHeight)),
                                     qsizetype(0), std::max(qsizetype(0), rows - 1));
    const qsizetype column = columnUnder(row, point.x());
    // A small movement within one character stays a click, and over the line numbers so does any
    // movement within the row. Once dragging, returning to the start still updates the caret.
    if (row != *m_anchor || (!m_wholeLines && column != m_anchorColumn) || m_dragged) {
        m_dragged = true;
        m_caret = row;
        m_caretColumn = column;
        viewport()->update();
    }
}

void GitDiffLinesView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    // A finished drag leaves its selection and does not select a hunk.
    if (m_dragged || !m_anchor)
        return;
    const std::optional<qsizetype> row = rowUnder(event->position().toPoint());
    // The release must be on the pressed row; as m_anchor is set here, equality also proves that
    // row holds a value.
    if (row != m_anchor)
        return;
    if (const std::optional<int> hunk = GitDiffLines::hunkOnClick(m_cache.lines.at(*row)); hunk && m_select)
        m_select(*hunk);
}

void GitDiffLinesView::keyPressEvent(QKeyEvent *event)
{
    // Without a selection the key goes on to the base class.
    if (event->matches(QKeySequence::Copy) && selectedRows()) {
        QApplication::clipboard()->setText(selectedText());
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

#include "moc_GitDiffLinesView.cpp"
