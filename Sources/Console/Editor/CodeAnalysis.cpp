/*
 * Computes tokens, literals and fold regions in that order, as each step feeds the next, either
 * directly or on the thread pool.
 */
#include "Console/Editor/CodeAnalysis.h"

#include <QCoreApplication>
#include <QThreadPool>

CodeAnalysis CodeAnalysis::of(const QString &text, const CodeSyntax::Grammar &grammar)
{
    CodeAnalysis result;
    bool braces = false;
    if (grammar.regex() && text.size() <= CodeSyntax::tokenisingLimit) {
        result.tokens = CodeSyntax::tokens(text, grammar);
        result.literals = CodeSyntax::literals(result.tokens);
        braces = grammar.foldsBraces();
    }
    // Without tokens there are no literals to skip, so braces stays false and brace folding is
    // off.
    result.regions = CodeSyntax::foldRegions(text, braces, result.literals);
    return result;
}

void CodeAnalysis::inBackground(const QString &text, const CodeSyntax::Grammar &grammar,
                                std::function<void(CodeAnalysis)> done)
{
    // Text and grammar are captured by value, since the caller's references may be gone when the
    // task runs.
    QThreadPool::globalInstance()->start([text, grammar, done = std::move(done)] {
        CodeAnalysis analysis = of(text, grammar);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [analysis = std::move(analysis), done] { done(analysis); },
            Qt::QueuedConnection);
    });
}
