/*
 * Turns a list of folds into merged stretches of hidden text, and those into block visibility. set
 * and edited change the sorted fold list, rebuild derives the stretches from it, and hiddenRange,
 * skipping and applyVisibility read them. The queries behind the fold commands change nothing:
 * they return a new list, in no promised order, that set can take. set and edited do not touch the
 * blocks themselves; they return a span, and applyVisibility has to run over it before the change
 * shows. All positions belong to the document's current text.
 */
#include "Console/Editor/Views/CodeFoldLayout.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <iterator>
#include <limits>
#include <tuple>

namespace CodeFoldLayoutImpl {
namespace {

// The line feeds in the range: the blocks it crosses, so no copy of the text is made.
qsizetype countFeeds(const QTextDocument &document, CodeSyntax::TextRange range)
{
    // characterCount() includes the final paragraph end, so one less is the last position
    // findBlock can resolve. Clamping keeps a range that reaches beyond the text from yielding an
    // invalid block.
    const qsizetype end = document.characterCount() - 1;
    const qsizetype from = std::clamp<qsizetype>(range.location, 0, end);
    const qsizetype to = std::clamp<qsizetype>(range.end(), from, end);
    // With one-letter lines starting at 0, 2 and 4, the range from 1 up to 4 runs from block 0 to
    // block 2, which makes two feeds.
    return document.findBlock(int(to)).blockNumber() - document.findBlock(int(from)).blockNumber();
}

} // namespace
} // namespace CodeFoldLayoutImpl

void CodeFoldLayout::setRegions(const QList<CodeSyntax::FoldRegion> &regions)
{
    m_regions.clear();
    // The key is where the hidden part starts, which is how foldingHeader looks a region up. Of
    // two regions with the same start, the later one in the list stays.
    for (const CodeSyntax::FoldRegion &region : regions)
        m_regions.insert(region.hidden.location, region);
    m_regionsFresh = true;
}

void CodeFoldLayout::reset()
{
    m_folds.clear();
    m_stretches.clear();
    m_regionsFresh = false;
}

std::optional<CodeSyntax::TextRange> CodeFoldLayout::set(QList<CodeSyntax::TextRange> folds,
                                                         const QTextDocument &document)
{
    // Taken before rebuild() empties the list, as the result is the difference between the old and
    // the new stretches.
    const QList<Stretch> before = m_stretches;
    // rebuild() needs the folds in order of their start. Ordering by length as well puts equal
    // folds side by side, which std::unique needs to drop repeats.
    std::sort(folds.begin(), folds.end(), [](const CodeSyntax::TextRange &a, const CodeSyntax::TextRange &b) {
        return a.location != b.location ? a.location < b.location : a.length < b.length;
    });
    folds.erase(std::unique(folds.begin(), folds.end()), folds.end());
    m_folds = folds;
    rebuild(document);
    // Both lists are sorted and disjoint: their symmetric difference is one merge walk.
    const auto order = [](const Stretch &a, const Stretch &b) {
        // The line count is part of the order, so a stretch with the same range but another count
        // is also reported as changed.
        return std::tie(a.range.location, a.range.length, a.newlines)
               < std::tie(b.range.location, b.range.length, b.newlines);
    };
    QList<Stretch> changed;
    std::set_symmetric_difference(before.begin(), before.end(), m_stretches.begin(), m_stretches.end(),
                                  std::back_inserter(changed), order);
    // Folding something inside an existing fold changes the list but no stretch, so there are no
    // blocks to go over.
    if (changed.isEmpty())
        return std::nullopt;
    // One span runs from the first changed stretch to the furthest end. With 10 to 30 kept, and 50
    // to 55 and 80 to 90 added, it is 50 to 90.
    qsizetype from = std::numeric_limits<qsizetype>::max();
    qsizetype to = -1;
    for (const Stretch &s : std::as_const(changed))
        from = std::min(from, s.range.location), to = std::max(to, s.range.end());
    return CodeSyntax::TextRange{from, to - from};
}

CodeFoldLayout::Edited CodeFoldLayout::edited(const QTextDocument &document, qsizetype position, qsizetype removed,
                                              qsizetype added)
{
    const qsizetype oldEnd = position + removed;
    const qsizetype delta = added - removed;
    QList<CodeSyntax::TextRange> survivors;
    std::optional<CodeSyntax::TextRange> removedSpan;
    for (const CodeSyntax::TextRange &fold : std::as_const(m_folds)) {
        // Inserting at a fold's start pushes it along, while inserting exactly at its end reaches
        // it. For a fold from 10 to 15, an insertion at 10 or at 16 keeps it and one at 15 drops
        // it. A removal that starts at 15 or ends at 10 only touches the border, so the fold
        // stays.
        const bool survives = removed > 0 ? (position >= fold.end() || fold.location >= oldEnd)
                                          : (fold.location >= position || fold.end() < position);
        if (survives) {
            // Replacing 4 units at 2 with 1 gives oldEnd 6 and delta -3, so a fold starting at 10
            // moves to 7.
            survivors.append(fold.location >= oldEnd ? CodeSyntax::TextRange{fold.location + delta, fold.length}
                                                     : fold);
        } else {
            // Both ends are positions after the edit. For a fold from 10 to 30 with 5 units at 12
            // replaced by 1, delta is -4 and the span is 10 to 26.
            const qsizetype from = std::min<qsizetype>(position, fold.location);
            const qsizetype to = std::max<qsizetype>(position + added, fold.end() + delta);
            removedSpan = removedSpan ? CodeSyntax::TextRange{std::min(removedSpan->location, from), 0}
                                      : CodeSyntax::TextRange{from, 0};
            removedSpan->length = std::max(to, removedSpan->location + removedSpan->length) - removedSpan->location;
        }
    }
    if (survivors == m_folds && !removedSpan)
        return {};
    // The survivors keep their order, so rebuild() can run on them without another sort.
    m_folds = survivors;
    rebuild(document);
    return {true, removedSpan};
}

void CodeFoldLayout::rebuild(const QTextDocument &document)
{
    m_stretches.clear();
    std::optional<CodeSyntax::TextRange> current;
    const auto flush = [&] {
        if (current)
            m_stretches.append({*current, CodeFoldLayoutImpl::countFeeds(document, *current)});
    };
    for (const CodeSyntax::TextRange &fold : std::as_const(m_folds)) {
        // Touching counts as overlapping: folds from 10 to 15 and from 15 to 20 become one stretch
        // from 10 to 20, while one starting at 16 would stay apart. The stretches therefore come
        // out sorted and disjoint, which the searches over them rely on.
        if (current && fold.location <= current->end()) {
            // The larger end wins, so a fold nested in the current stretch does not shorten it.
            current->length = std::max(current->end(), fold.end()) - current->location;
        } else {
            flush();
            current = fold;
        }
    }
    // The last stretch has no later fold to push it out.
    flush();
}

void CodeFoldLayout::applyVisibility(QTextDocument &document, qsizetype from, qsizetype to)
{
    const qsizetype last = document.characterCount() - 1;
    from = std::clamp<qsizetype>(from, 0, last);
    // Goes one position beyond the span, so the block found there is brought up to date as well.
    to = std::clamp<qsizetype>(to + 1, from, last);
    QTextBlock block = document.findBlock(int(from));
    const QTextBlock end = document.findBlock(int(to));
    bool changed = false;
    qsizetype dirtyFrom = -1;
    qsizetype dirtyTo = -1;
    // The blocks go forward, so one walk along the sorted stretches finds the one that may
    // hide each (a row is hidden when the range holds its start and the character before).
    auto stretch = m_stretches.cbegin();
    while (block.isValid()) {
        const qsizetype start = block.position();
        while (stretch != m_stretches.cend() && stretch->range.end() <= start)
            ++stretch;
        // With a line from 0 to 5 whose fold covers 5 to 15, the block at 6 is hidden. The header
        // at 0 stays visible, and so does a block starting at 15, because the end is exclusive.
        const bool visible = !(stretch != m_stretches.cend() && stretch->range.location < start);
        if (block.isVisible() != visible) {
            block.setVisible(visible);
            // From the block before: a span of several blocks makes the layout update the
            // line counts of the blocks whose visibility changed.
            if (dirtyFrom < 0)
                dirtyFrom = block.previous().isValid() ? block.previous().position() : block.position();
            dirtyTo = block.position() + block.length();
            changed = true;
        }
        if (block == end)
            break;
        block = block.next();
    }
    if (changed) {
        // This is the view's own counter. While it is above zero CodeView::contentsChanged returns
        // at once, so the new layout is not taken for an edit.
        ++m_restyling;
        document.markContentsDirty(int(dirtyFrom),
                                   int(std::min<qsizetype>(dirtyTo, document.characterCount()) - dirtyFrom));
        --m_restyling;
    }
}

std::optional<CodeFoldLayout::Stretch> CodeFoldLayout::hiddenRange(qsizetype position) const
{
    // Finds the first stretch that starts after the position; the one before it is then the only
    // candidate.
    auto it = std::upper_bound(m_stretches.begin(), m_stretches.end(), position,
                               [](qsizetype p, const Stretch &s) { return p < s.range.location; });
    if (it == m_stretches.begin())
        return std::nullopt;
    --it;
    if (position < it->range.end())
        return *it;
    return std::nullopt;
}

std::pair<qsizetype, qsizetype> CodeFoldLayout::skipping(std::pair<qsizetype, qsizetype> old,
                                                         std::pair<qsizetype, qsizetype> proposed) const
{
    if (proposed.first == proposed.second || m_stretches.isEmpty())
        return proposed;
    qsizetype start = proposed.first;
    qsizetype end = proposed.second;
    // An end strictly inside a stretch jumps to one of its borders, in the direction it moved.
    // With a stretch from 10 to 20, growing from (5, 8) to (5, 12) gives (5, 20), and shrinking
    // from (5, 20) to (5, 19) gives (5, 10).
    if (const auto s = hiddenRange(start); s && s->range.location < start)
        start = start < old.first ? s->range.location : s->range.end();
    if (const auto s = hiddenRange(end); s && s->range.location < end)
        end = end > old.second ? s->range.end() : s->range.location;
    // Both ends may lie in one stretch and jump past each other; the maximum then leaves an empty
    // selection instead of a reversed one.
    return {start, std::max(start, end)};
}

std::optional<QList<CodeSyntax::TextRange>> CodeFoldLayout::foldingAt(qsizetype caret,
                                                                      const QTextDocument &document) const
{
    std::optional<CodeSyntax::FoldRegion> best;
    for (const CodeSyntax::FoldRegion &region : m_regions) {
        if (m_folds.contains(region.hidden) || region.hidden.end() < caret)
            continue;
        if (document.findBlock(int(region.hidden.location)).position() > caret)
            continue;
        // The hash has no order, but its keys are these starts, so no two regions tie and the
        // choice does not depend on the walk.
        if (!best || region.hidden.location > best->hidden.location)
            best = region;
    }
    if (!best)
        return std::nullopt;
    QList<CodeSyntax::TextRange> folds = m_folds;
    folds.append(best->hidden);
    return folds;
}

std::optional<QList<CodeSyntax::TextRange>> CodeFoldLayout::unfoldingAt(qsizetype caret, qsizetype lineEnd) const
{
    // A fold that starts at the end of the caret's line wins over folds around the caret.
    if (auto keep = unfoldingHeader(lineEnd))
        return keep;
    std::optional<qsizetype> shortest;
    for (qsizetype i = 0; i < m_folds.size(); ++i) {
        const CodeSyntax::TextRange &fold = m_folds[i];
        // Both borders count as holding the caret. Of folds with equal length the earlier one is
        // taken.
        if (fold.location <= caret && caret <= fold.end() && (!shortest || fold.length < m_folds[*shortest].length))
            shortest = i;
    }
    if (!shortest)
        return std::nullopt;
    QList<CodeSyntax::TextRange> keep = m_folds;
    keep.removeAt(*shortest);
    return keep;
}

// The result follows the hash and is unsorted; set() puts it in order.
QList<CodeSyntax::TextRange> CodeFoldLayout::allRegions() const
{
    QList<CodeSyntax::TextRange> folds;
    for (const CodeSyntax::FoldRegion &region : m_regions)
        folds.append(region.hidden);
    return folds;
}

std::optional<QList<CodeSyntax::TextRange>> CodeFoldLayout::unfoldingHeader(qsizetype headerEnd) const
{
    QList<CodeSyntax::TextRange> keep;
    // More than one fold may start at the same line end, and they all go together.
    for (const CodeSyntax::TextRange &fold : m_folds)
        if (fold.location != headerEnd)
            keep.append(fold);
    if (keep.size() == m_folds.size())
        return std::nullopt;
    return keep;
}

std::optional<QList<CodeSyntax::TextRange>> CodeFoldLayout::foldingHeader(qsizetype headerEnd) const
{
    const auto region = m_regions.constFind(headerEnd);
    if (region == m_regions.constEnd())
        return std::nullopt;
    QList<CodeSyntax::TextRange> folds = m_folds;
    // A region that is already folded is appended a second time here; set() drops the repeat.
    folds.append(region->hidden);
    return folds;
}
