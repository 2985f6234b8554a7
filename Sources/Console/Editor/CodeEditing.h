#pragma once

#include "Console/Editor/CodeSyntax.h"

#include <QChar>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

// The code editor's editing commands as pure functions: each takes a text and a selection and
// says what to replace and what to select after, or nothing when it leaves the text alone. Only
// a line feed ends a line; every other character (carriage returns, line and paragraph
// separators, no-break spaces, noncharacters) belongs to its line and comes out of a command as
// it went in. Positions are UTF-16 units of the text. Any thread.
//
// A command reads only the lines its selection touches and the line before and after them, so a
// caller may hand it just that stretch: whole lines from a line's start, the line after ending
// with its line feed or the text's end; positions are then relative to the stretch's start.
namespace CodeEditing {

struct Selection
{
    qsizetype start = 0;
    qsizetype end = 0; // at or after start; equal for a caret

    bool isEmpty() const { return start == end; }
    bool operator==(const Selection &) const = default;
};

struct Edit
{
    // What of the text before is replaced, and by what.
    CodeSyntax::TextRange range;
    QString text;
    // Selected after the replacement, in positions of the text after it.
    Selection selection;
    // What typing would do (a tab, a pair of brackets, a step over a closer): it joins the undo
    // step of the typing around it. Any other edit is an undo step of its own.
    bool typed = false;
    // Where an automatic closer now stands, which the next typed closer steps over.
    std::optional<qsizetype> closer;

    bool operator==(const Edit &) const = default;
};

// How the file indents: one level (a tab or a run of spaces, never empty) and the characters
// that open a block when a line ends with them.
struct Indentation
{
    QString unit = QStringLiteral("    ");
    QSet<QChar> opensBlock;
};
// The characters that open a block in a grammar: brackets everywhere, a colon in Python and YAML.
QSet<QChar> blockOpeners(const CodeSyntax::Grammar &grammar);

// Return: a line break with the line's indentation, one level more after a block opener; between
// a typed opening bracket and its closer the closer goes down to a line of its own.
Edit newline(QStringView text, Selection selection, const Indentation &indentation);
// Tab: one level more on every non-empty line of a selection over several lines; otherwise the
// selection becomes a tab, or the spaces to the next multiple of the level.
std::optional<Edit> indent(QStringView text, Selection selection, const Indentation &indentation);
// Shift-Tab: one level less (a tab, or up to a level of spaces) on every line the selection
// touches.
std::optional<Edit> outdent(QStringView text, Selection selection, const Indentation &indentation);
// Backspace between an opening character and its closer deletes both; otherwise it is the
// plain deletion's (nothing here).
std::optional<Edit> deleteBackward(QStringView text, Selection selection);

// What typing a character depends on beyond the text.
struct Typing
{
    // The characters that open an automatic pair here (none inside a comment).
    QSet<QChar> openers;
    // The character at the caret is an automatic closer.
    bool atAutoClosed = false;
};
// A character typed at a caret: steps over the automatic closer it equals, opens a pair, or
// outdents a closing brace typed into a line's indentation; nothing when plain insertion does.
std::optional<Edit> typeCharacter(QStringView text, Selection selection, QChar c, const Indentation &indentation,
                                  const Typing &typing);

// Alt-Up and Alt-Down: the lines the selection touches swap with the line above or below, and
// the selection moves with them; nothing at the text's first or last line.
std::optional<Edit> moveLines(QStringView text, Selection selection, bool up);
// The lines the selection touches, again below them, with the selection on the copy.
Edit duplicateLines(QStringView text, Selection selection);
// The line comment `prefix` taken off every non-blank line when all carry it (with one space
// after it), otherwise put on all at their common indentation; nothing when every line is blank.
std::optional<Edit> toggleComment(QStringView text, Selection selection, const QString &prefix);

} // namespace CodeEditing
