#include "Console/Editor/Views/CodeView.h"

#include "Console/Editor/Views/CodeDocument.h"
#include "Console/Editor/Views/LineNumberRuler.h"

#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

// The code view's text: loading it, a large one built off the UI thread behind its first lines,
// and bringing a place of it into view.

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
