#pragma once

#include "Console/Editor/CodeSyntax.h"

#include <QHash>
#include <QList>

#include <optional>
#include <utility>

class QTextDocument;

// The code view's folds and the blocks they hide. Overlapping and touching folds merge into
// stretches of hidden text; a block is hidden when a stretch holds its start and the character
// before it. Folding only sets block visibility, so the text, undo and the modified state never
// change. Main thread.
class CodeFoldLayout
{
public:
    struct Stretch
    {
        CodeSyntax::TextRange range;
        qsizetype newlines = 0;
        bool operator==(const Stretch &) const = default;
    };

    // `restyling` is the view's count of its own restyles, whose "dirty" notices are no edits.
    explicit CodeFoldLayout(int &restyling) : m_restyling(restyling) {}

    const QList<CodeSyntax::TextRange> &folds() const { return m_folds; }
    const QList<Stretch> &stretches() const { return m_stretches; }
    // The foldable regions of the last analysis, by the start of what each hides.
    const QHash<qsizetype, CodeSyntax::FoldRegion> &regions() const { return m_regions; }
    // The regions were found in the current text.
    bool regionsFresh() const { return m_regionsFresh; }
    void setRegions(const QList<CodeSyntax::FoldRegion> &regions);
    void regionsStale() { m_regionsFresh = false; }
    // A new text: no folds, no regions.
    void reset();

    // Takes the folds, sorted and each once; the span whose stretches changed, if any did.
    std::optional<CodeSyntax::TextRange> set(QList<CodeSyntax::TextRange> folds, const QTextDocument &document);
    // After an edit of `removed` units at `position` that put `added` in their place: a fold the
    // edit reached is gone and the folds after it move. `changed` when the folds did; `gone` is
    // the span whose lines the gone folds hid, to show again once the document is settled.
    struct Edited
    {
        bool changed = false;
        std::optional<CodeSyntax::TextRange> gone;
    };
    Edited edited(const QTextDocument &document, qsizetype position, qsizetype removed, qsizetype added);
    // The stretch that holds `position`, if any.
    std::optional<Stretch> hiddenRange(qsizetype position) const;
    // The selection to take instead of a proposed one that ends inside a stretch.
    std::pair<qsizetype, qsizetype> skipping(std::pair<qsizetype, qsizetype> old,
                                             std::pair<qsizetype, qsizetype> proposed) const;
    // Shows and hides the blocks from `from` to `to` as the stretches say.
    void applyVisibility(QTextDocument &document, qsizetype from, qsizetype to);

    // The folds the fold commands leave; none when a command has nothing to do.
    // Fold: the region that starts last among those whose header line starts at or before the
    // caret and whose hidden part reaches it, not folded yet.
    std::optional<QList<CodeSyntax::TextRange>> foldingAt(qsizetype caret, const QTextDocument &document) const;
    // Unfold: the folds of the caret's line (ending at `lineEnd`), else the shortest fold that
    // holds the caret.
    std::optional<QList<CodeSyntax::TextRange>> unfoldingAt(qsizetype caret, qsizetype lineEnd) const;
    // Fold all: every region.
    QList<CodeSyntax::TextRange> allRegions() const;
    // A header's chevron: its folds gone, or else its region folded.
    std::optional<QList<CodeSyntax::TextRange>> unfoldingHeader(qsizetype headerEnd) const;
    std::optional<QList<CodeSyntax::TextRange>> foldingHeader(qsizetype headerEnd) const;

private:
    void rebuild(const QTextDocument &document);

    int &m_restyling;
    QHash<qsizetype, CodeSyntax::FoldRegion> m_regions;
    bool m_regionsFresh = false;
    QList<CodeSyntax::TextRange> m_folds;
    QList<Stretch> m_stretches;
};
