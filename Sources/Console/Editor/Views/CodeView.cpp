/*
 * Implements the code editor widget: caret and folds, painting, and colouring in the background.
 * An edit reaches contentsChanged, which raises m_generation, moves stored positions and restarts
 * m_pending; its timeout runs recolor, which sends a snapshot off for analysis. applyAnalysis
 * takes the result only if the generation still matches, then colours the screen, and colorSlice
 * does the rest. Caret and selection signals meet in selectionMoved, which keeps folds, bracket
 * marks and status in step. m_restyling, m_loading and m_adjustingSelection stop the view from
 * reacting to its own changes.
 */
#include "Console/Editor/Views/CodeView.h"

#include "ConsoleKit/ConsoleColor.h"
#include "Console/Editor/EditorText.h"
#include "Console/Editor/Views/CodeColoring.h"
#include "Console/Editor/Views/CodeDocument.h"
#include "Console/Editor/Views/CodeFoldLayout.h"
#include "Console/Editor/Views/LineNumberRuler.h"
#include "L10n.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <iterator>
#include <tuple>

namespace CodeViewImpl {
namespace {

QColor fromConsole(const ConsoleColor &c)
{
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.alpha));
}

} // namespace
} // namespace CodeViewImpl


CodeView::Colors CodeView::Colors::fromTheme(const QMap<QString, QString> &values, const QColor &ink, bool isLight)
{
    const auto color = [&](const char *key) {
        // A value that cannot be read as hex gives gray instead of failing the whole table.
        return ConsoleColor::fromHex(values.value(QString::fromLatin1(key))).value_or(ConsoleColor::gray());
    };
    const ConsoleColor background = color(CodeSyntax::backgroundColorKey);
    // Ink tints are 1.8 times stronger in a light theme: with opaque ink, inkAt(0.05) gives an
    // alpha of 0.09 there and 0.05 in a dark one. The clamp keeps the product within what
    // setAlphaF accepts.
    const double f = isLight ? 1.8 : 1.0;
    const auto inkAt = [&](double a) {
        QColor c = ink;
        c.setAlphaF(float(std::clamp(ink.alphaF() * a * f, 0.0, 1.0)));
        return c;
    };
    Colors c;
    c.background = CodeViewImpl::fromConsole(background);
    c.text = CodeViewImpl::fromConsole(color("text-primary"));
    c.caret = CodeViewImpl::fromConsole(color("accent-primary"));
    c.selection = c.caret;
    c.selection.setAlphaF(0.3f);
    c.currentLine = inkAt(0.05);
    c.mark = inkAt(0.1);
    // readable() takes the background too, so this colour can change with the background even when
    // its own entry does not.
    const QColor muted = CodeViewImpl::fromConsole(color("text-muted").readable(background, 3));
    c.placeholder = muted;
    c.placeholderFill = inkAt(0.045);
    c.placeholderEdge = inkAt(0.09);
    c.rulerNumber = muted;
    c.rulerCurrent = c.text;
    c.rulerEdge = inkAt(0.07);
    c.added = CodeViewImpl::fromConsole(color("success"));
    c.modified = CodeViewImpl::fromConsole(color("info"));
    c.deleted = CodeViewImpl::fromConsole(color("error"));
    for (const CodeSyntax::Token token : CodeSyntax::allTokens) {
        const CodeSyntax::ColorRole role = CodeSyntax::colorRole(token);
        c.tokens.insert(token, CodeViewImpl::fromConsole(color(role.key).readable(background, role.minimumContrast)));
    }
    return c;
}

QFont CodeView::editorFont()
{
    // Built once on first use. The text, the tab stops and the fold chips all take this font, so
    // their measures agree.
    static const QFont font = [] {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // Points of the design are logical pixels here.
        f.setPixelSize(int(EditorText::EditorFont::pointSize));
        f.setWeight(QFont::Weight(EditorText::EditorFont::weight));
        f.setStyleHint(QFont::Monospace);
        return f;
    }();
    return font;
}

double CodeView::placeholderWidth()
{
    static const double width = QFontMetricsF(editorFont()).horizontalAdvance(QLatin1Char('0')) * 4;
    return width;
}

CodeView::CodeView(QWidget *parent) : QPlainTextEdit(parent)
{
    setFont(editorFont());
    document()->setDefaultFont(editorFont());
    setFrameShape(QFrame::NoFrame);
    setTabStopDistance(QFontMetricsF(editorFont()).horizontalAdvance(QLatin1Char('0')) * 4);
    // Without tracking, move events come only while a button is down, and mouseMoveEvent could not
    // show the hand over a fold chip.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setCenterOnScroll(false);
    document()->setUndoRedoEnabled(true);

    // Has to exist before updateRulerWidth() and before the handlers below run, as they use it
    // without a test.
    m_ruler = new LineNumberRuler(this);
    m_ruler->setAccessibleName(L10n::t("Line numbers", L10n::locale()));
    updateRulerWidth();

    m_flash.setOnChange([this] { viewport()->update(); });
    m_flashEnd.setSingleShot(true);
    // Ends the flash line: at 0 paintEvent no longer draws the band.
    connect(&m_flashEnd, &QTimer::timeout, this, [this] { m_flash.reset(0.0); });
    m_pending.setSingleShot(true);
    connect(&m_pending, &QTimer::timeout, this, &CodeView::recolor);
    watchDocument();
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateRulerWidth(); });
    // A nonzero dy means the text was scrolled by that many pixels, so the ruler shifts along;
    // otherwise the rows that were repainted are repainted there too.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        if (dy != 0)
            m_ruler->scroll(0, dy);
        else
            m_ruler->update(0, rect.y(), m_ruler->width(), rect.height());
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // A move in the first lines of a text being built is kept for the whole text.
        if (m_building && !m_loading && !m_placing) {
            m_building->caret = textCursor().position();
            m_building->anchor = textCursor().anchor();
            m_building->reveal = false;
        }
        selectionMoved();
    });
    // One user action may send both this signal and the one above, so selectionMoved has to give
    // the same result when it runs twice.
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { selectionMoved(); });
    refreshPalette();
}

CodeView::~CodeView() = default;

void CodeView::setGrammar(const CodeSyntax::Grammar &grammar)
{
    m_grammar = grammar;
    m_lineComment = grammar.lineComment();
    m_indentation.opensBlock = CodeEditing::blockOpeners(grammar);
    // The known regions came from the old grammar, so they are marked stale until the next
    // analysis.
    m_foldLayout.regionsStale();
    highlight(0);
}

void CodeView::setIndentUnit(const QString &unit)
{
    // An empty unit is ignored and the earlier one stays in use.
    if (!unit.isEmpty())
        m_indentation.unit = unit;
}

void CodeView::setColors(const Colors &colors)
{
    m_colors = colors;
    refreshPalette();
    // The bracket marks hold a copy of their colour, so they are built anew. The token colours sit
    // in the text and need the new pass started below.
    updateExtraSelections();
    m_ruler->update();
    viewport()->update();
    highlight(0);
}

void CodeView::refreshPalette()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, m_colors.background);
    p.setColor(QPalette::Window, m_colors.background);
    p.setColor(QPalette::Text, m_colors.text);
    p.setColor(QPalette::Highlight, m_colors.selection);
    // No selected-text colour: selected code keeps its syntax colours, only the background shows.
    p.setBrush(QPalette::HighlightedText, Qt::NoBrush);
    setPalette(p);
    viewport()->setPalette(p);
}

void CodeView::setWrap(bool wrap)
{
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Wrapped lines fit the width, so the horizontal bar is needed only without wrapping.
    setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_ruler->update();
}

void CodeView::setLineMarks(const LineMarks &marks)
{
    if (marks == m_marks)
        return;
    m_marks = marks;
    m_ruler->update();
}

// Text utilities ---------------------------------------------------------------------------

QString CodeView::slice(qsizetype from, qsizetype to) const
{
    // selectedText() returns paragraph separators between blocks. Each is exchanged for one line
    // feed, so an offset in the result plus `from` is still a document position.
    QTextCursor cursor(document());
    cursor.setPosition(int(from));
    cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

qsizetype CodeView::caretLineEnd() const
{
    // block.length() counts the line's end, so a line "abc" starting at 4 has length 4 and ends at
    // 7. The fold layout compares this position with the start of a fold to find a header's folds.
    const QTextBlock block = textCursor().block();
    return block.position() + block.length() - 1;
}

// Caret, brackets, status ------------------------------------------------------------------

QList<CodeSyntax::TextRange> CodeView::shifted(const QList<TextRange> &ranges, qsizetype from, qsizetype to)
{
    // The ranges must be sorted and must not overlap, as the binary search goes by their ends. A
    // range that begins before `from` keeps its length and gets a negative start: from 5 to 12,
    // the ranges {2, 6} and {10, 4} become {-3, 6} and {5, 4}.
    auto it = std::upper_bound(ranges.begin(), ranges.end(), from,
                               [](qsizetype p, const TextRange &r) { return p < r.end(); });
    QList<TextRange> out;
    for (; it != ranges.end() && it->location < to; ++it)
        out.append({it->location - from, it->length});
    return out;
}

bool CodeView::inComment(qsizetype position) const
{
    // Only the last three characters are read. The blank put before them stands at from - 1, so
    // the ranges are shifted by that and the caret by one more. At position 10, from is 7, the
    // string has four characters and the caret is at 4.
    const qsizetype from = std::max<qsizetype>(0, position - 3);
    return CodeSyntax::inComment(shifted(m_comments, from - 1, position + 1), position - from + 1,
                                 QLatin1Char(' ') + slice(from, position));
}

void CodeView::selectionMoved()
{
    // setTextCursor below sends the same signals again, and without this guard they would start a
    // second adjustment.
    if (m_adjustingSelection)
        return;
    QTextCursor cursor = textCursor();
    const std::pair<qsizetype, qsizetype> proposed{cursor.selectionStart(), cursor.selectionEnd()};
    if (proposed.first != proposed.second && !m_foldLayout.stretches().isEmpty()) {
        const auto adjusted = skippingFolds(m_lastSelection, proposed);
        if (adjusted != proposed) {
            // The adjusted pair is ordered by position, so the direction is read from the old
            // cursor. Otherwise a selection made backwards would turn round and continue from the
            // wrong end.
            const bool forward = cursor.position() >= cursor.anchor();
            QTextCursor c(document());
            c.setPosition(int(forward ? adjusted.first : adjusted.second));
            c.setPosition(int(forward ? adjusted.second : adjusted.first), QTextCursor::KeepAnchor);
            m_adjustingSelection = true;
            setTextCursor(c);
            m_adjustingSelection = false;
            cursor = c;
        }
    }
    // Stores the adjusted selection, since the next move is judged by comparing with what is
    // really selected.
    m_lastSelection = {cursor.selectionStart(), cursor.selectionEnd()};
    const qsizetype caret = cursor.selectionStart();
    // A fold opens only when the caret is strictly inside it. At its first position or right at
    // its end it stays closed, so the caret can rest beside it.
    QList<TextRange> keep;
    for (const TextRange &fold : m_foldLayout.folds())
        if (!(fold.location < caret && caret < fold.end()))
            keep.append(fold);
    if (keep.size() != m_foldLayout.folds().size())
        setFolds(keep);
    const QTextBlock block = textCursor().block();
    const qsizetype lineEnd = block.position() + block.length();
    // An auto-closed position is forgotten once the caret has passed it or has left its line.
    m_autoClosed.removeIf([&](qsizetype p) { return p < caret || p >= lineEnd; });
    highlightBrackets();
    updateStatus();
    m_ruler->update();
    viewport()->update();
}

void CodeView::highlightBrackets()
{
    m_litPair.clear();
    if (!textCursor().hasSelection()) {
        // Only the stretch the search may reach is read, so a caret move costs the same in
        // any size of text.
        const qsizetype caret = textCursor().position();
        const qsizetype from = std::max<qsizetype>(0, caret - CodeSyntax::bracketScanLimit - 1);
        const qsizetype to = std::min<qsizetype>(document()->characterCount() - 1, caret + CodeSyntax::bracketScanLimit + 1);
        // The search runs in positions of the slice, so the literals and the caret are moved by
        // `from` on the way in and the pair is moved back on the way out.
        if (const auto pair = CodeSyntax::matchingBracket(slice(from, to), caret - from, shifted(m_literals, from, to),
                                                          CodeSyntax::bracketScanLimit))
            m_litPair = {pair->first + from, pair->second + from};
    }
    updateExtraSelections();
}

void CodeView::updateExtraSelections()
{
    QList<QTextEdit::ExtraSelection> selections;
    for (const qsizetype position : std::as_const(m_litPair)) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(document());
        mark.cursor.setPosition(int(position));
        mark.cursor.setPosition(int(position + 1), QTextCursor::KeepAnchor);
        mark.format.setBackground(m_colors.mark);
        selections.append(mark);
    }
    setExtraSelections(selections);
}

std::optional<QRectF> CodeView::currentLineRect() const
{
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return std::nullopt;
    const QTextBlock block = cursor.block();
    if (!block.isValid() || !block.isVisible())
        return std::nullopt;
    // The box covers every row of a wrapped line, and the band starts at 0 so that it fills the
    // viewport even when the text is scrolled sideways.
    const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
    return QRectF(0, box.top(), viewport()->width(), box.height());
}

void CodeView::updateStatus()
{
    const QTextCursor cursor = textCursor();
    const qsizetype location = cursor.selectionStart();
    const QTextBlock block = document()->findBlock(int(location));
    // Line and column count from 1: in a block that starts at 20, position 24 is column 5. With a
    // selection they describe its start.
    Status status{.line = block.blockNumber() + 1,
                  .column = int(location - block.position() + 1),
                  .selected = cursor.selectionEnd() - cursor.selectionStart()};
    // Both caret signals end up here, so comparing first keeps listeners from hearing the same
    // status twice.
    if (status != m_status) {
        m_status = status;
        emit statusChanged(status);
    }
}

// Edits ------------------------------------------------------------------------------------

void CodeView::contentsChanged(int position, int removed, int added)
{
    // Changes of visibility and loading come through here as well; counting them as edits would
    // drop running analyses and report text the user did not type.
    if (m_restyling || m_loading)
        return;
    // Makes a running analysis or colouring pass out of date, since its positions belong to the
    // text before this edit.
    ++m_generation;
    m_foldLayout.regionsStale();
    const qsizetype oldEnd = position + removed;
    const qsizetype delta = added - removed;
    // Positions inside the removed part are dropped and later ones move. With 2 units at 5
    // replaced by 3, position 4 stays, 5 and 6 go, and 7 becomes 8.
    const auto shiftPositions = [&](QList<qsizetype> &positions) {
        QList<qsizetype> out;
        for (const qsizetype p : std::as_const(positions)) {
            if (p >= oldEnd)
                out.append(p + delta);
            else if (p < position)
                out.append(p);
        }
        positions = out;
    };
    shiftPositions(m_autoClosed);
    shiftPositions(m_litPair);

    if (const auto edited = m_foldLayout.edited(*document(), position, removed, added); edited.changed) {
        if (const auto gone = edited.gone) {
            // Spans from several edits are joined into one that covers them all: 10 to 15 and 30
            // to 40 give 10 to 40. They are only noted here, as the document is still in the
            // middle of its change.
            m_relayout = m_relayout ? TextRange{std::min(m_relayout->location, gone->location),
                                                std::max(m_relayout->end(), gone->end())
                                                    - std::min(m_relayout->location, gone->location)}
                                    : *gone;
        }
        emit foldsChanged();
    }
    // Sent after the folds and positions have moved, so a listener that reads them finds them
    // matching the new text.
    emit textEdited();
    m_ruler->update();
    // Starting the timer again restarts its wait, so steady typing puts the pass off until there
    // is a pause.
    highlight(colorDelayAfterEdit);
}

// Painting and mouse -----------------------------------------------------------------------

void CodeView::paintEvent(QPaintEvent *event)
{
    // Drawn before the base class so that it lies beneath the text. The inner scope ends this
    // painter first, because only one may be active on the viewport at a time.
    if (const auto band = currentLineRect()) {
        QPainter painter(viewport());
        painter.fillRect(band->intersected(event->rect()), m_colors.currentLine);
    }
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_flash.value() > 0) {
        const QTextBlock block = document()->findBlock(int(m_flashAt));
        if (block.isValid() && block.isVisible() && block.layout() && block.layout()->lineCount() > 0) {
            const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
            // Picks the row of a wrapped line that holds the position, so a long line does not
            // flash as a whole. The layout counts from the start of the block, hence the
            // subtraction.
            const QTextLine line = block.layout()->lineForTextPosition(int(m_flashAt - block.position()));
            const QRectF row = line.isValid() ? line.rect().translated(box.topLeft()) : box;
            QColor band = m_colors.caret;
            band.setAlphaF(float(0.4 * m_flash.value()));
            QPainterPath path;
            path.addRoundedRect(QRectF(2, row.top(), viewport()->width() - 4, row.height()), 3, 3);
            painter.fillPath(path, band);
        }
    }
    painter.setFont(editorFont());
    for (const auto &[range, chip] : visibleChips()) {
        if (!chip.intersects(event->rect()))
            continue;
        QPainterPath path;
        // Half a pixel inwards puts the one-pixel outline on pixel centres, which keeps it sharp
        // with antialiasing.
        path.addRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter.fillPath(path, m_colors.placeholderFill);
        painter.setPen(QPen(m_colors.placeholderEdge, 1));
        painter.drawPath(path);
        painter.setPen(m_colors.placeholder);
        painter.drawText(chip, Qt::AlignCenter, QStringLiteral("…"));
    }
}

void CodeView::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect r = contentsRect();
    // The ruler lies in the viewport margin, which no layout manages, so it has to be placed by
    // hand.
    m_ruler->setGeometry(r.left(), r.top(), m_ruler->width(), r.height());
}

void CodeView::updateRulerWidth(std::optional<int> lines)
{
    // While a text is built, the ruler already has the width of the whole.
    const int width = m_ruler->fittingWidth(lines.value_or(m_building ? m_building->lines : document()->blockCount()));
    // New margins resize the viewport and lay the text out again, so they are set only when the
    // width really differs.
    if (width != m_ruler->width() || viewportMargins().left() != width) {
        setViewportMargins(width, 0, 0, 0);
        const QRect r = contentsRect();
        m_ruler->setGeometry(r.left(), r.top(), width, r.height());
    }
}

void CodeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        for (const auto &[range, chip] : visibleChips()) {
            if (chip.contains(event->position())) {
                // Every fold that overlaps the chip's range opens, as several may have merged into
                // it. For a range from 10 to 30, folds from 10 to 15 and from 12 to 30 go, while
                // one from 40 to 43 stays.
                QList<TextRange> keep;
                for (const TextRange &fold : std::as_const(m_foldLayout.folds()))
                    if (fold.end() <= range.location || fold.location >= range.end())
                        keep.append(fold);
                setFolds(keep);
                // The base class does not see this click, so it does not move the caret.
                return;
            }
        }
    }
    QPlainTextEdit::mousePressEvent(event);
}

void CodeView::mouseMoveEvent(QMouseEvent *event)
{
    for (const auto &[range, chip] : visibleChips()) {
        if (chip.contains(event->position())) {
            const QString tip = L10n::t("Unfold (Ctrl+Alt+])", L10n::locale());
            if (viewport()->toolTip() != tip)
                viewport()->setToolTip(tip);
            viewport()->setCursor(Qt::PointingHandCursor);
            return;
        }
    }
    // Leaving a chip has to undo both the tip and the cursor, because they stay on the viewport
    // until they are set again.
    if (!viewport()->toolTip().isEmpty())
        viewport()->setToolTip({});
    viewport()->setCursor(Qt::IBeamCursor);
    QPlainTextEdit::mouseMoveEvent(event);
}

void CodeView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->addSeparator();
    // L10N_NOOP keeps the source text here; the translation is looked up each time the menu is
    // built, so it follows the current language.
    const struct
    {
        CodeFold fold;
        const char *title;
        QKeySequence keys;
    } items[] = {
        {CodeFold::fold, L10N_NOOP("Fold"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_BracketLeft)},
        {CodeFold::unfold, L10N_NOOP("Unfold"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_BracketRight)},
        {CodeFold::foldAll, L10N_NOOP("Fold All"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_BracketLeft)},
        {CodeFold::unfoldAll, L10N_NOOP("Unfold All"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_BracketRight)},
    };
    for (const auto &item : items) {
        QAction *action = menu->addAction(L10n::t(item.title, L10n::locale()));
        action->setShortcut(item.keys);
        const CodeFold fold = item.fold;
        connect(action, &QAction::triggered, this, [this, fold] { apply(fold); });
    }
    menu->exec(event->globalPos());
    // The caller owns a standard context menu. exec() returns after the menu has closed and the
    // chosen action has run, so nothing uses it any more.
    delete menu;
}

// Colouring --------------------------------------------------------------------------------

void CodeView::highlight(int delayMs)
{
    // Even a delay of 0 waits for the event loop, so setting grammar and colours in one turn leads
    // to a single pass.
    m_pending.start(std::max(0, delayMs));
}

void CodeView::recolor()
{
    // Clears a wait that is still running when this is called directly, so the same text is not
    // analysed twice.
    m_pending.stop();
    // The whole text is still being built; its own pass follows.
    if (m_building)
        return;
    updateRulerWidth();
    const QString snapshot = text();
    // Without a grammar expression, or above the size limit, the text gets no token colours. The
    // analysis is still requested, and applyAnalysis hands its result to analyzed().
    const bool coloring = m_grammar.regex() && snapshot.size() <= CodeSyntax::tokenisingLimit;
    if (!coloring)
        clearColors();
    // Taken together with the snapshot, so the pair tells later whether the result still fits the
    // text.
    const quint64 generation = m_generation;
    // The view may be destroyed before the result arrives; the guarded pointer is then null and
    // the result is ignored.
    QPointer<CodeView> self(this);
    CodeAnalysis::inBackground(snapshot, m_grammar, [self, generation, coloring](const CodeAnalysis &analysis) {
        if (self)
            self->applyAnalysis(analysis, coloring, generation);
    });
}

void CodeView::applyAnalysis(const CodeAnalysis &analysis, bool coloring, quint64 generation)
{
    // The text has changed since the snapshot, so its positions would colour the wrong characters.
    // The edit that raised the generation has already asked for a new pass.
    if (generation != m_generation) {
        emit analysisDropped(generation);
        return;
    }
    analyzed(analysis);
    if (!coloring) {
        m_ruler->update();
        viewport()->update();
        emit analysisApplied(generation);
        return;
    }
    m_coloring.begin(generation, analysis.tokens, m_colors.tokens);
    // The lines on screen first, in this turn; the rest in slices, so typing never waits for a
    // whole file's colours.
    const QTextBlock first = firstVisibleBlock();
    const double bottom = viewport()->height();
    QTextBlock block = first;
    for (; block.isValid(); block = block.next()) {
        // Folded blocks do not end the walk, since only a visible block can lie below the bottom
        // edge. They are coloured on the way.
        if (block.isVisible() && blockBoundingGeometry(block).translated(contentOffset()).top() > bottom)
            break;
        m_coloring.colorBlock(*document(), block);
    }
    // Records the blocks just done, with the end exclusive; when the walk ran off the text, the
    // block count is the end.
    m_coloring.colored(first.blockNumber(), block.isValid() ? block.blockNumber() : document()->blockCount());
    viewport()->update();
    colorSlice();
}

void CodeView::colorSlice()
{
    if (!m_coloring.active())
        return;
    const quint64 generation = m_coloring.generation();
    if (generation != m_generation) {
        // The text changed under the pass: its positions no longer hold.
        m_coloring.drop();
        emit analysisDropped(generation);
        return;
    }
    // A true result means blocks are left. The zero timer lets waiting key presses and repaints in
    // before the next slice.
    if (m_coloring.slice(*document(), colorSliceBlocks)) {
        QTimer::singleShot(0, this, [this, generation] {
            // By then the pass may have ended or been replaced by one for another generation,
            // which this timer must not drive.
            if (m_coloring.active() && m_coloring.generation() == generation)
                colorSlice();
        });
        return;
    }
    m_ruler->update();
    viewport()->update();
    // Sent only once the last slice is done, so a listener can take the whole text as coloured.
    emit analysisApplied(generation);
}

void CodeView::clearColors()
{
    m_coloring.clear(*document());
}

#include "moc_CodeView.cpp"
