/*
 * Applies token colours as format ranges on block layouts, in a pass that can be paused and
 * resumed. After begin stores the tokens and formats, blocks coloured directly through colorBlock
 * are reported with colored, and repeated slice calls handle the rest until one returns false and
 * ends the pass. colorBlock, colored and slice need a pass under way.
 */
#include "Console/Editor/Views/CodeColoring.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

void CodeColoring::begin(quint64 generation, const QList<CodeSyntax::TokenSpan> &tokens,
                         const QHash<CodeSyntax::Token, QColor> &colors)
{
    // The shown range 0 to -1 is empty, so slice skips nothing until colored sets a real one.
    Pass pass{generation, tokens, {}, 0, 0, -1};
    for (auto it = colors.cbegin(); it != colors.cend(); ++it) {
        QTextCharFormat format;
        format.setForeground(*it);
        pass.formats.insert(it.key(), format);
    }
    m_pass = std::move(pass);
    m_colored = true;
}

void CodeColoring::colorBlock(QTextDocument &document, const QTextBlock &block)
{
    QList<QTextLayout::FormatRange> ranges;
    // The block's length counts its separator; one less leaves just the characters that can carry
    // a colour.
    for (const CodeSyntax::TokenSpan &span :
         CodeSyntax::tokensInBlock(m_pass->tokens, {block.position(), block.length() - 1})) {
        const auto format = m_pass->formats.constFind(span.token);
        if (format != m_pass->formats.constEnd())
            ranges.append({int(span.range.location), int(span.range.length), *format});
    }
    QTextLayout *layout = block.layout();
    // Equal formats leave the block untouched, which spares a new layout and repaint.
    if (layout->formats() != ranges) {
        ++m_restyling;
        layout->setFormats(ranges);
        document.markContentsDirty(block.position(), block.length());
        --m_restyling;
    }
}

void CodeColoring::colored(int from, int to)
{
    m_pass->shownFrom = from;
    m_pass->shownTo = to;
}

bool CodeColoring::slice(QTextDocument &document, int count)
{
    QTextBlock block = document.findBlockByNumber(m_pass->next);
    for (int done = 0; block.isValid() && done < count; ++done) {
        const int number = block.blockNumber();
        if (number >= m_pass->shownFrom && number < m_pass->shownTo) {
            // With 40 to 80 already shown, reaching block 40 continues at 80. If shownTo lies past
            // the last block, the lookup gives an invalid block and the pass ends.
            block = document.findBlockByNumber(m_pass->shownTo);
            continue;
        }
        colorBlock(document, block);
        block = block.next();
    }
    if (block.isValid()) {
        m_pass->next = block.blockNumber();
        return true;
    }
    m_pass.reset();
    return false;
}

void CodeColoring::clear(QTextDocument &document)
{
    m_pass.reset();
    // Without colours put on since the last clear or forget, the walk over every block is skipped.
    if (!m_colored)
        return;
    ++m_restyling;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextLayout *layout = block.layout();
        if (!layout->formats().isEmpty()) {
            layout->clearFormats();
            document.markContentsDirty(block.position(), block.length());
        }
    }
    --m_restyling;
    m_colored = false;
}
