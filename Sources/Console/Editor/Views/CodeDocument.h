#pragma once

#include <QFont>
#include <QString>
#include <QTextOption>

#include <functional>

class QTextDocument;

// How the code view's document holds a raw text, and the build of a large one off the UI thread.
//
// A lone carriage return and a paragraph separator would each end a block: the document holds
// them as two noncharacters the loaded text does not hold, so every character maps back and a
// save changes no byte nobody touched. Positions are the same in both.
namespace CodeDocument {

struct StandIns
{
    char16_t carriageReturn = 0xFDEF;
    char16_t paragraphSeparator = 0xFDEE;
    bool operator==(const StandIns &) const = default;
};
StandIns standInsFor(const QString &text);
// The text with each carriage return and paragraph separator as its stand-in, as the document
// holds it.
QString standingIn(const QString &text, StandIns standIns);
// The raw text back from the document's own (QTextDocument::toRawText, blocks ended by
// paragraph separators).
QString rawText(QString documentText, StandIns standIns);

// Where the first lines shown while a large text is built end: after `lines` lines, at most
// `limit` units in.
qsizetype headLength(const QString &text, int lines, qsizetype limit);

// The document's setup the built one takes over.
struct Layout
{
    QFont font;
    QTextOption option;
    qreal margin = 0;
};
// Filling a text document block by block takes seconds for megabytes: a fresh one is filled,
// and every block's layout made, on the thread pool, off the undo history and unmodified. It is
// handed to `done` on the main thread, which owns it from then on.
void build(const QString &text, StandIns standIns, const Layout &layout, std::function<void(QTextDocument *)> done);

} // namespace CodeDocument
