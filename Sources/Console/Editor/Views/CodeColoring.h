#pragma once

#include "Console/Editor/CodeSyntax.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextCharFormat>

#include <optional>

class QTextBlock;
class QTextDocument;

// One colouring pass of the code view: the token colours of an analysis put on the document's
// blocks, in the blocks' layouts and never in the text (so undo and the modified state never
// change). The view colours the lines on screen first and the rest a slice at a time, so typing
// never waits for a whole file's colours. Main thread.
class CodeColoring
{
public:
    // `restyling` is the view's count of its own restyles, whose "dirty" notices are no edits.
    explicit CodeColoring(int &restyling) : m_restyling(restyling) {}

    // Starts a pass over `tokens` of the text of `generation`, dropping one under way.
    void begin(quint64 generation, const QList<CodeSyntax::TokenSpan> &tokens,
               const QHash<CodeSyntax::Token, QColor> &colors);
    bool active() const { return m_pass.has_value(); }
    // The generation of the pass under way.
    quint64 generation() const { return m_pass ? m_pass->generation : 0; }
    void colorBlock(QTextDocument &document, const QTextBlock &block);
    // The blocks [from, to) were coloured at once: the slices skip them.
    void colored(int from, int to);
    // Colours up to `count` further blocks; false once the pass is through the document.
    bool slice(QTextDocument &document, int count);
    // Ends the pass under way.
    void drop() { m_pass.reset(); }
    // Ends it and takes every colour off the document.
    void clear(QTextDocument &document);
    // A new text holds no colours.
    void forget() { m_colored = false; }

private:
    struct Pass
    {
        quint64 generation = 0;
        QList<CodeSyntax::TokenSpan> tokens;
        QHash<CodeSyntax::Token, QTextCharFormat> formats;
        int next = 0;
        int shownFrom = 0;
        int shownTo = -1;
    };
    int &m_restyling;
    std::optional<Pass> m_pass;
    bool m_colored = false;
};
