/*
 * Maps raw text to the form a QTextDocument can hold without extra block breaks, and back again.
 * standInsFor picks two replacement characters, standingIn puts them in and rawText reverses it,
 * so the same pair must be used for both directions. build runs the forward mapping on a pool
 * thread and passes the finished document to the application's thread.
 */
#include "Console/Editor/Views/CodeDocument.h"

#include <QCoreApplication>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <array>

namespace CodeDocument {

StandIns standInsFor(const QString &text)
{
    // Qt keeps 0xFDD0 and 0xFDD1 for frames.
    constexpr char16_t first = 0xFDD2;
    constexpr char16_t last = 0xFDEF;
    std::array<bool, last - first + 1> held{};
    for (const QChar c : text)
        if (c.unicode() >= first && c.unicode() <= last)
            held[c.unicode() - first] = true;
    std::array<char16_t, 2> free{};
    std::size_t found = 0;
    // The search runs downwards, so a text with none of these characters gets 0xFDEF and 0xFDEE,
    // the same pair as the defaults. If it holds 0xFDEF, the pair becomes 0xFDEE and 0xFDED.
    for (char16_t c = last; c >= first && found < free.size(); --c)
        if (!held[c - first])
            free[found++] = c;
    // A text holding nearly every noncharacter keeps the usual pair.
    if (found < free.size())
        return {};
    return {free[0], free[1]};
}

QString standingIn(const QString &text, StandIns standIns)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QChar::ParagraphSeparator))
        return text;
    QString held = text;
    for (QChar &c : held) {
        if (c == QLatin1Char('\r'))
            c = QChar(standIns.carriageReturn);
        else if (c == QChar::ParagraphSeparator)
            c = QChar(standIns.paragraphSeparator);
    }
    return held;
}

QString rawText(QString documentText, StandIns standIns)
{
    for (QChar &c : documentText) {
        if (c == QChar::ParagraphSeparator)
            c = QLatin1Char('\n');
        else if (c == QChar(standIns.carriageReturn))
            c = QLatin1Char('\r');
        else if (c == QChar(standIns.paragraphSeparator))
            c = QChar::ParagraphSeparator;
    }
    return documentText;
}

qsizetype headLength(const QString &text, int lines, qsizetype limit)
{
    qsizetype cut = 0;
    // Searches after the first start one past the previous feed. For "a\nb\nc" and two lines, cut
    // goes 1, then 3, and the last feed is left out. Too few feeds give -1, which ends the loop
    // and selects the whole text, still capped by limit.
    for (int line = 0; line < lines && cut >= 0 && cut < limit; ++line)
        cut = text.indexOf(QLatin1Char('\n'), cut + (line > 0 ? 1 : 0));
    return std::min(cut < 0 ? text.size() : cut, limit);
}

void build(const QString &text, StandIns standIns, const Layout &layout, std::function<void(QTextDocument *)> done)
{
    QThread *home = QCoreApplication::instance()->thread();
    QThreadPool::globalInstance()->start([text, standIns, layout, home, done = std::move(done)] {
        auto *built = new QTextDocument;
        built->setDocumentLayout(new QPlainTextDocumentLayout(built));
        built->setDefaultFont(layout.font);
        built->setDefaultTextOption(layout.option);
        built->setDocumentMargin(layout.margin);
        // With undo off during the fill, the first undo in the view cannot empty the document.
        built->setUndoRedoEnabled(false);
        built->setPlainText(standingIn(text, standIns));
        built->setUndoRedoEnabled(true);
        built->setModified(false);
        // Every block's layout object is made here; the view then only clears them.
        for (QTextBlock block = built->begin(); block.isValid(); block = block.next())
            block.layout();
        // Only the thread an object belongs to can push it to another, so this runs on the worker,
        // after its last change to the document.
        built->moveToThread(home);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [built, done] { done(built); }, Qt::QueuedConnection);
    });
}

} // namespace CodeDocument
