/*
 * Folds and unfolds code and works out where the chips for hidden lines go. The commands ask
 * m_foldLayout for a new list of folds, and setFolds() puts it in force: it takes the caret out of
 * hidden text, updates the visibility of the lines and signals the change. Folding needs regions
 * that match the current text, so it runs the analysis on demand first, while unfolding works from
 * the folds already set.
 */
#include "Console/Editor/Views/CodeView.h"

#include "Console/Editor/Views/LineNumberRuler.h"

#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

// The code view's folds: the fold commands and the chips that stand for hidden lines.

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
    // Fresh regions are kept, which spares an analysis of the whole text on the UI thread.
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
    // Opening is tried first, so a click on a folded header costs no analysis.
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
    // A caret inside the hidden text moves to the stretch's start, at the end of the header line.
    // With a stretch at 40, a caret at 55 goes to 40 and one at 40 stays.
    if (const auto stretch = hiddenRange(start); stretch && start != stretch->range.location) {
        QTextCursor c = textCursor();
        c.setPosition(int(stretch->range.location));
        // Cursor signals arrive while setTextCursor() runs. The flag marks this move as the view's
        // own, and m_lastSelection is brought up to date by hand after it.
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
    // The binary search and the early break both rely on stretches sorted by location.
    auto from = std::lower_bound(m_foldLayout.stretches().begin(), m_foldLayout.stretches().end(), top,
                                 [](const Stretch &s, qsizetype p) { return s.range.location < p; });
    for (auto it = from; it != m_foldLayout.stretches().end(); ++it) {
        const Stretch &stretch = *it;
        if (stretch.range.location >= textEnd)
            break;
        QTextCursor at(document());
        at.setPosition(int(stretch.range.location));
        // A stretch that begins on a hidden line has no visible header to hold its chip.
        if (!at.block().isVisible())
            continue;
        const QRect caret = cursorRect(at);
        if (caret.top() > visible.bottom())
            break;
        // The first shown block can start above the viewport when its line is wrapped, so a chip
        // in it may lie out of sight.
        if (caret.bottom() < visible.top())
            continue;
        // With the caret at x 100 and a placeholder 20 wide, the box runs from 101 to 121 and the
        // chip from 103 to 119.
        const QRectF box(caret.left() + 1, caret.top(), placeholderWidth(), caret.height());
        chips.append({stretch.range, box.adjusted(2, 2, -2, -2)});
    }
    return chips;
}
