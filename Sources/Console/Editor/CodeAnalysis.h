#pragma once

#include "Console/Editor/CodeSyntax.h"

#include <QList>
#include <QString>

#include <functional>

// One analysis of a code text: what colouring and folding need. Texts over
// CodeSyntax::tokenisingLimit and grammars without an expression get no tokens, only the
// regions of their indentation.
struct CodeAnalysis
{
    QList<CodeSyntax::TokenSpan> tokens;
    QList<CodeSyntax::TextRange> literals;
    QList<CodeSyntax::FoldRegion> regions;

    // Pure; any thread.
    static CodeAnalysis of(const QString &text, const CodeSyntax::Grammar &grammar);
    // `of` on the thread pool over the text given, the result handed to `done` on the main
    // thread.
    static void inBackground(const QString &text, const CodeSyntax::Grammar &grammar,
                             std::function<void(CodeAnalysis)> done);
};
