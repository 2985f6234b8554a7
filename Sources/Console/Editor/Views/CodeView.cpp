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
#include <QScrollBar>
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
        return ConsoleColor::fromHex(values.value(QString::fromLatin1(key))).value_or(ConsoleColor::gray());
    };
    const ConsoleColor background = color(CodeSyntax::backgroundColorKey);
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
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setCenterOnScroll(false);
    document()->setUndoRedoEnabled(true);

    m_ruler = new LineNumberRuler(this);
    m_ruler->setAccessibleName(L10n::t("Line numbers", L10n::locale()));
    updateRulerWidth();

    m_flash.setOnChange([this] { viewport()->update(); });
    m_flashEnd.setSingleShot(true);
    connect(&m_flashEnd, &QTimer::timeout, this, [this] { m_flash.reset(0.0); });
    m_pending.setSingleShot(true);
    connect(&m_pending, &QTimer::timeout, this, &CodeView::recolor);
    watchDocument();
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateRulerWidth(); });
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
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { selectionMoved(); });
    refreshPalette();
}

CodeView::~CodeView() = default;

void CodeView::watchDocument()
{
    connect(document(), &QTextDocument::contentsChange, this, &CodeView::contentsChanged);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (m_relayout) {
            const TextRange span = *m_relayout;
            m_relayout.reset();
            applyVisibility(span.location, span.end());
        }
    });
}

void CodeView::load(const QString &text)
{
    const int caret = m_building ? m_building->caret : textCursor().selectionStart();
    ++m_loadGeneration;
    m_standIns = CodeDocument::standInsFor(text);
    if (text.size() > backgroundBuildSize) {
        loadInBackground(text, caret);
        return;
    }
    if (m_building) {
        QPlainTextEdit::setReadOnly(m_building->readOnly);
        m_building.reset();
    }
    showText(text, int(text.count(QLatin1Char('\n'))) + 1);
    QTextCursor cursor(document());
    cursor.setPosition(std::min<int>(caret, int(text.size())));
    setTextCursor(cursor);
    updateStatus();
    highlight(0);
    emit loaded();
}

void CodeView::showText(const QString &text, int lines)
{
    m_loading = true;
    m_foldLayout.reset();
    m_autoClosed.clear();
    m_litPair.clear();
    m_coloring.forget();
    // The margin takes its final width while the old text is still there: a width change of
    // the viewport lays out every block again, which costs seconds on a large file.
    updateRulerWidth(lines);
    setPlainText(CodeDocument::standingIn(text, m_standIns));
    m_loading = false;
    document()->clearUndoRedoStacks();
    ++m_generation;
}

void CodeView::loadInBackground(const QString &text, int caret)
{
    // Filling a text document block by block takes seconds for megabytes: a fresh document is
    // filled on the thread pool while the view shows the first lines, read-only so nothing typed
    // into them is lost when the whole text takes their place.
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    if (!m_building)
        m_building = Building{.caret = caret, .anchor = caret, .readOnly = isReadOnly(), .lines = lines, .text = text};
    m_building->caret = caret;
    m_building->anchor = std::min(m_building->anchor, int(text.size()));
    m_building->lines = lines;
    m_building->text = text;
    QPlainTextEdit::setReadOnly(true);
    showText(text.left(CodeDocument::headLength(text, headLines, backgroundBuildSize)), lines);
    m_pending.stop();
    placeInHead();

    const CodeDocument::Layout layout{document()->defaultFont(), document()->defaultTextOption(),
                                      document()->documentMargin()};
    const quint64 load = m_loadGeneration;
    QPointer<CodeView> self(this);
    CodeDocument::build(text, m_standIns, layout, [self, load](QTextDocument *built) {
        if (self && self->m_loadGeneration == load && self->m_building)
            self->adopt(built);
        else
            delete built;
    });
}

void CodeView::adopt(QTextDocument *built)
{
    const Building building = *m_building;
    m_building.reset();
    QTextDocument *old = document();
    const int scrolled = verticalScrollBar()->value();
    built->setParent(this);
    m_loading = true;
    // The text control deletes a document it made itself; one adopted earlier is ours.
    const bool ours = old->parent() == this;
    setDocument(built);
    if (ours)
        delete old;
    watchDocument();
    m_loading = false;
    QPlainTextEdit::setReadOnly(building.readOnly);
    QTextCursor cursor(built);
    const int last = built->characterCount() - 1;
    cursor.setPosition(std::min(building.anchor, last));
    cursor.setPosition(std::min(building.caret, last), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scrolled);
    if (building.reveal && !onScreen(cursor.position()))
        centerCursor();
    if (building.flash)
        flashLine(building.caret);
    ++m_generation;
    updateRulerWidth();
    updateExtraSelections();
    updateStatus();
    highlight(0);
    emit loaded();
}

void CodeView::placeInHead()
{
    // The head is the whole text's beginning, so a place in it is the same in the whole text.
    const int last = document()->characterCount() - 1;
    QTextCursor cursor(document());
    cursor.setPosition(std::min(m_building->anchor, last));
    cursor.setPosition(std::min(m_building->caret, last), QTextCursor::KeepAnchor);
    m_placing = true;
    setTextCursor(cursor);
    m_placing = false;
}

void CodeView::revealPosition(qsizetype start)
{
    if (m_building) {
        m_building->caret = m_building->anchor = int(std::clamp<qsizetype>(start, 0, m_building->text.size()));
        m_building->reveal = true;
        const bool shown = onScreen(m_building->caret);
        placeInHead();
        if (!shown && m_building->caret <= document()->characterCount() - 1)
            centerCursor();
        return;
    }
    QTextCursor cursor(document());
    cursor.setPosition(int(std::clamp<qsizetype>(start, 0, document()->characterCount() - 1)));
    reveal(cursor);
}

void CodeView::flashLine(qsizetype position)
{
    if (m_building && position > document()->characterCount() - 1) {
        m_building->flash = true;
        return;
    }
    m_flashAt = position;
    m_flashEnd.stop();
    m_flash.reset(1.0);
    if (m_reduceMotion)
        m_flashEnd.start(int(flashMotion.duration() * 1000));
    else
        m_flash.set(0.0, flashMotion);
    viewport()->update();
}

void CodeView::reveal(const QTextCursor &cursor)
{
    // Asked before the move: placing the caret scrolls its line just into view, at an edge.
    const bool shown = onScreen(cursor.position());
    setTextCursor(cursor);
    if (!shown)
        centerCursor();
}

bool CodeView::onScreen(qsizetype position) const
{
    const QTextBlock target = document()->findBlock(int(position));
    if (!target.isValid() || !target.isVisible())
        return false;
    const double height = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
        if (box.top() >= height)
            return false;
        if (block != target)
            continue;
        QRectF row = box;
        if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0) {
            const QTextLine line = layout->lineForTextPosition(int(position - block.position()));
            if (line.isValid())
                row = line.rect().translated(box.topLeft());
        }
        return row.top() >= 0 && row.bottom() <= height;
    }
    return false;
}

void CodeView::setReadOnly(bool readOnly)
{
    if (m_building)
        m_building->readOnly = readOnly;
    else
        QPlainTextEdit::setReadOnly(readOnly);
}

QString CodeView::rawText() const
{
    // Only the first lines are shown yet: a save must still write the whole text.
    if (m_building)
        return m_building->text;
    return CodeDocument::rawText(document()->toRawText(), m_standIns);
}

QString CodeView::text() const
{
    return document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void CodeView::setGrammar(const CodeSyntax::Grammar &grammar)
{
    m_grammar = grammar;
    m_lineComment = grammar.lineComment();
    m_indentation.opensBlock = CodeEditing::blockOpeners(grammar);
    m_foldLayout.regionsStale();
    highlight(0);
}

void CodeView::setIndentUnit(const QString &unit)
{
    if (!unit.isEmpty())
        m_indentation.unit = unit;
}

void CodeView::setColors(const Colors &colors)
{
    m_colors = colors;
    refreshPalette();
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
    QTextCursor cursor(document());
    cursor.setPosition(int(from));
    cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

qsizetype CodeView::caretLineEnd() const
{
    const QTextBlock block = textCursor().block();
    return block.position() + block.length() - 1;
}

// Keys -------------------------------------------------------------------------------------

void CodeView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    const bool composing = !textCursor().block().layout()->preeditAreaText().isEmpty();

    // The console's fold keys; Ctrl+Alt with the arrows switches workspaces on many desktops.
    const bool opening = key == Qt::Key_BracketLeft || key == Qt::Key_BraceLeft;
    const bool closing = key == Qt::Key_BracketRight || key == Qt::Key_BraceRight;
    if ((mods & ~Qt::ShiftModifier) == (Qt::ControlModifier | Qt::AltModifier) && (opening || closing)) {
        const bool shift = mods & Qt::ShiftModifier;
        apply(opening ? (shift ? CodeFold::foldAll : CodeFold::fold) : (shift ? CodeFold::unfoldAll : CodeFold::unfold));
        return;
    }
    // The caret steps from a header's end into its chip, which opens the fold; the plain
    // cursor would jump over the hidden lines.
    if (key == Qt::Key_Right && mods == Qt::NoModifier && !textCursor().hasSelection()) {
        const qsizetype caret = textCursor().position();
        if (const auto stretch = hiddenRange(caret); stretch && stretch->range.location == caret) {
            QTextCursor into = textCursor();
            into.setPosition(int(caret + 1));
            setTextCursor(into);
            return;
        }
    }
    if (isReadOnly() || composing) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (mods == Qt::AltModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        moveLines(key == Qt::Key_Up);
        return;
    }
    const bool slash = key == Qt::Key_Slash || key == Qt::Key_Question || event->text() == QLatin1String("/");
    if ((mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) && slash && m_lineComment) {
        toggleComment();
        return;
    }
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_D) {
        duplicateLines();
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        insertNewline();
        return;
    }
    if (key == Qt::Key_Tab && mods == Qt::NoModifier) {
        insertTab();
        return;
    }
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
        insertBacktab();
        return;
    }
    if (key == Qt::Key_Backspace && mods == Qt::NoModifier) {
        deleteBackward();
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isPrint() && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && typeCharacter(typed[0]))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

CodeView::Around CodeView::around(CodeEditing::Selection selection) const
{
    const QTextDocument *doc = document();
    const QTextBlock first = doc->findBlock(int(selection.start));
    const QTextBlock last = doc->findBlock(int(selection.end));
    const QTextBlock before = first.previous().isValid() ? first.previous() : first;
    const QTextBlock after = last.next().isValid() ? last.next() : last;
    const qsizetype from = before.position();
    const qsizetype to = std::min<qsizetype>(after.position() + after.length(), doc->characterCount() - 1);
    return {from, slice(from, to), {selection.start - from, selection.end - from}};
}

void CodeView::applyEdit(const Around &around, const std::optional<CodeEditing::Edit> &edit)
{
    if (!edit || isReadOnly())
        return;
    const qsizetype from = around.from;
    if (edit->range.length > 0 || !edit->text.isEmpty()) {
        QTextCursor cursor(document());
        cursor.setPosition(int(from + edit->range.location));
        cursor.setPosition(int(from + edit->range.end()), QTextCursor::KeepAnchor);
        // A command is one undo step; typing's own edits join the typing around them.
        if (!edit->typed)
            cursor.beginEditBlock();
        cursor.insertText(edit->text);
        if (!edit->typed)
            cursor.endEditBlock();
    }
    if (edit->closer)
        m_autoClosed.append(from + *edit->closer);
    QTextCursor selection(document());
    selection.setPosition(int(from + edit->selection.start));
    selection.setPosition(int(from + edit->selection.end), QTextCursor::KeepAnchor);
    setTextCursor(selection);
    ensureCursorVisible();
}

CodeEditing::Selection CodeView::selection() const
{
    const QTextCursor cursor = textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

void CodeView::insertNewline()
{
    const Around lines = around(selection());
    applyEdit(lines, CodeEditing::newline(lines.text, lines.selection, m_indentation));
}

void CodeView::insertTab()
{
    const Around lines = around(selection());
    applyEdit(lines, CodeEditing::indent(lines.text, lines.selection, m_indentation));
}

void CodeView::insertBacktab()
{
    const Around lines = around(selection());
    applyEdit(lines, CodeEditing::outdent(lines.text, lines.selection, m_indentation));
}

void CodeView::deleteBackward()
{
    const Around lines = around(selection());
    if (const auto pair = CodeEditing::deleteBackward(lines.text, lines.selection)) {
        applyEdit(lines, pair);
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.deletePreviousChar();
    setTextCursor(cursor);
}

bool CodeView::typeCharacter(QChar c)
{
    const CodeEditing::Selection selected = selection();
    if (!selected.isEmpty())
        return false;
    const qsizetype caret = selected.start;
    CodeEditing::Typing typing;
    typing.atAutoClosed = m_autoClosed.contains(caret);
    if (!inComment(caret))
        typing.openers = m_grammar.autoOpeners();
    const Around lines = around(selected);
    const auto edit = CodeEditing::typeCharacter(lines.text, lines.selection, c, m_indentation, typing);
    applyEdit(lines, edit);
    return edit.has_value();
}

void CodeView::moveLines(bool up)
{
    if (isReadOnly())
        return;
    const Around lines = around(selection());
    applyEdit(lines, CodeEditing::moveLines(lines.text, lines.selection, up));
}

void CodeView::duplicateLines()
{
    const Around lines = around(selection());
    applyEdit(lines, CodeEditing::duplicateLines(lines.text, lines.selection));
}

bool CodeView::toggleComment()
{
    if (!m_lineComment || isReadOnly())
        return false;
    const Around lines = around(selection());
    applyEdit(lines, CodeEditing::toggleComment(lines.text, lines.selection, *m_lineComment));
    return true;
}

// Caret, brackets, status ------------------------------------------------------------------

QList<CodeSyntax::TextRange> CodeView::shifted(const QList<TextRange> &ranges, qsizetype from, qsizetype to)
{
    auto it = std::upper_bound(ranges.begin(), ranges.end(), from,
                               [](qsizetype p, const TextRange &r) { return p < r.end(); });
    QList<TextRange> out;
    for (; it != ranges.end() && it->location < to; ++it)
        out.append({it->location - from, it->length});
    return out;
}

bool CodeView::inComment(qsizetype position) const
{
    const qsizetype from = std::max<qsizetype>(0, position - 3);
    return CodeSyntax::inComment(shifted(m_comments, from - 1, position + 1), position - from + 1,
                                 QLatin1Char(' ') + slice(from, position));
}

void CodeView::selectionMoved()
{
    if (m_adjustingSelection)
        return;
    QTextCursor cursor = textCursor();
    const std::pair<qsizetype, qsizetype> proposed{cursor.selectionStart(), cursor.selectionEnd()};
    if (proposed.first != proposed.second && !m_foldLayout.stretches().isEmpty()) {
        const auto adjusted = skippingFolds(m_lastSelection, proposed);
        if (adjusted != proposed) {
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
    m_lastSelection = {cursor.selectionStart(), cursor.selectionEnd()};
    const qsizetype caret = cursor.selectionStart();
    QList<TextRange> keep;
    for (const TextRange &fold : m_foldLayout.folds())
        if (!(fold.location < caret && caret < fold.end()))
            keep.append(fold);
    if (keep.size() != m_foldLayout.folds().size())
        setFolds(keep);
    const QTextBlock block = textCursor().block();
    const qsizetype lineEnd = block.position() + block.length();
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
    const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
    return QRectF(0, box.top(), viewport()->width(), box.height());
}

void CodeView::updateStatus()
{
    const QTextCursor cursor = textCursor();
    const qsizetype location = cursor.selectionStart();
    const QTextBlock block = document()->findBlock(int(location));
    Status status{.line = block.blockNumber() + 1,
                  .column = int(location - block.position() + 1),
                  .selected = cursor.selectionEnd() - cursor.selectionStart()};
    if (status != m_status) {
        m_status = status;
        emit statusChanged(status);
    }
}

// Edits ------------------------------------------------------------------------------------

void CodeView::contentsChanged(int position, int removed, int added)
{
    if (m_restyling || m_loading)
        return;
    ++m_generation;
    m_foldLayout.regionsStale();
    const qsizetype oldEnd = position + removed;
    const qsizetype delta = added - removed;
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
            m_relayout = m_relayout ? TextRange{std::min(m_relayout->location, gone->location),
                                                std::max(m_relayout->end(), gone->end())
                                                    - std::min(m_relayout->location, gone->location)}
                                    : *gone;
        }
        emit foldsChanged();
    }
    emit textEdited();
    m_ruler->update();
    highlight(colorDelayAfterEdit);
}

// Folding ----------------------------------------------------------------------------------

void CodeView::apply(CodeFold fold)
{
    switch (fold) {
    case CodeFold::fold: foldAtCaret(); break;
    case CodeFold::unfold: unfoldAtCaret(); break;
    case CodeFold::foldAll: foldAll(); break;
    case CodeFold::unfoldAll: setFolds({}); break;
    }
}

void CodeView::analyzed(const CodeAnalysis &analysis)
{
    m_literals = analysis.literals;
    m_comments = CodeSyntax::comments(analysis.tokens);
    m_foldLayout.setRegions(analysis.regions);
    highlightBrackets();
}

void CodeView::analyzeOnDemand()
{
    if (m_foldLayout.regionsFresh() || m_grammar.name().isEmpty())
        return;
    analyzed(CodeAnalysis::of(text(), m_grammar));
}

void CodeView::foldAtCaret()
{
    analyzeOnDemand();
    if (auto folds = m_foldLayout.foldingAt(textCursor().selectionStart(), *document()))
        setFolds(std::move(*folds));
}

void CodeView::unfoldAtCaret()
{
    if (auto folds = m_foldLayout.unfoldingAt(textCursor().selectionStart(), caretLineEnd()))
        setFolds(std::move(*folds));
}

void CodeView::foldAll()
{
    analyzeOnDemand();
    setFolds(m_foldLayout.allRegions());
}

void CodeView::toggleFold(qsizetype headerEnd)
{
    if (auto folds = m_foldLayout.unfoldingHeader(headerEnd)) {
        setFolds(std::move(*folds));
        return;
    }
    analyzeOnDemand();
    if (auto folds = m_foldLayout.foldingHeader(headerEnd))
        setFolds(std::move(*folds));
}

void CodeView::setFolds(QList<TextRange> folds)
{
    const auto changed = m_foldLayout.set(std::move(folds), *document());
    if (!changed)
        return;
    const qsizetype start = textCursor().selectionStart();
    if (const auto stretch = hiddenRange(start); stretch && start != stretch->range.location) {
        QTextCursor c = textCursor();
        c.setPosition(int(stretch->range.location));
        m_adjustingSelection = true;
        setTextCursor(c);
        m_adjustingSelection = false;
        m_lastSelection = {c.position(), c.position()};
    }
    applyVisibility(changed->location, changed->end());
    emit foldsChanged();
}

void CodeView::applyVisibility(qsizetype from, qsizetype to)
{
    m_foldLayout.applyVisibility(*document(), from, to);
    viewport()->update();
    m_ruler->update();
}

std::pair<qsizetype, qsizetype> CodeView::skippingFolds(std::pair<qsizetype, qsizetype> old,
                                                        std::pair<qsizetype, qsizetype> proposed) const
{
    return m_foldLayout.skipping(old, proposed);
}

QList<std::pair<CodeSyntax::TextRange, QRectF>> CodeView::visibleChips() const
{
    QList<std::pair<TextRange, QRectF>> chips;
    const qsizetype textEnd = document()->characterCount() - 1;
    const QRect visible = viewport()->rect();
    // Only the stretches from the first shown line on, until one lies below the viewport:
    // placing a chip lays out its line, which must not happen for every fold of a long file.
    const qsizetype top = firstVisibleBlock().position();
    auto from = std::lower_bound(m_foldLayout.stretches().begin(), m_foldLayout.stretches().end(), top,
                                 [](const Stretch &s, qsizetype p) { return s.range.location < p; });
    for (auto it = from; it != m_foldLayout.stretches().end(); ++it) {
        const Stretch &stretch = *it;
        if (stretch.range.location >= textEnd)
            break;
        QTextCursor at(document());
        at.setPosition(int(stretch.range.location));
        if (!at.block().isVisible())
            continue;
        const QRect caret = cursorRect(at);
        if (caret.top() > visible.bottom())
            break;
        if (caret.bottom() < visible.top())
            continue;
        const QRectF box(caret.left() + 1, caret.top(), placeholderWidth(), caret.height());
        chips.append({stretch.range, box.adjusted(2, 2, -2, -2)});
    }
    return chips;
}

// Painting and mouse -----------------------------------------------------------------------

void CodeView::paintEvent(QPaintEvent *event)
{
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
    m_ruler->setGeometry(r.left(), r.top(), m_ruler->width(), r.height());
}

void CodeView::updateRulerWidth(std::optional<int> lines)
{
    // While a text is built, the ruler already has the width of the whole.
    const int width = m_ruler->fittingWidth(lines.value_or(m_building ? m_building->lines : document()->blockCount()));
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
                QList<TextRange> keep;
                for (const TextRange &fold : std::as_const(m_foldLayout.folds()))
                    if (fold.end() <= range.location || fold.location >= range.end())
                        keep.append(fold);
                setFolds(keep);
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
    if (!viewport()->toolTip().isEmpty())
        viewport()->setToolTip({});
    viewport()->setCursor(Qt::IBeamCursor);
    QPlainTextEdit::mouseMoveEvent(event);
}

void CodeView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->addSeparator();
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
    delete menu;
}

bool CodeView::event(QEvent *event)
{
    // Tab and Shift-Tab indent here; they never move the focus out of the editor.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

// Colouring --------------------------------------------------------------------------------

void CodeView::highlight(int delayMs)
{
    m_pending.start(std::max(0, delayMs));
}

void CodeView::recolor()
{
    m_pending.stop();
    // The whole text is still being built; its own pass follows.
    if (m_building)
        return;
    updateRulerWidth();
    const QString snapshot = text();
    const bool coloring = m_grammar.regex() && snapshot.size() <= CodeSyntax::tokenisingLimit;
    if (!coloring)
        clearColors();
    const quint64 generation = m_generation;
    QPointer<CodeView> self(this);
    CodeAnalysis::inBackground(snapshot, m_grammar, [self, generation, coloring](const CodeAnalysis &analysis) {
        if (self)
            self->applyAnalysis(analysis, coloring, generation);
    });
}

void CodeView::applyAnalysis(const CodeAnalysis &analysis, bool coloring, quint64 generation)
{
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
        if (block.isVisible() && blockBoundingGeometry(block).translated(contentOffset()).top() > bottom)
            break;
        m_coloring.colorBlock(*document(), block);
    }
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
    if (m_coloring.slice(*document(), colorSliceBlocks)) {
        QTimer::singleShot(0, this, [this, generation] {
            if (m_coloring.active() && m_coloring.generation() == generation)
                colorSlice();
        });
        return;
    }
    m_ruler->update();
    viewport()->update();
    emit analysisApplied(generation);
}

void CodeView::clearColors()
{
    m_coloring.clear(*document());
}

#include "moc_CodeView.cpp"
