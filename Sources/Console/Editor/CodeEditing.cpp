/*
 * Works out editor commands such as newline, indenting, bracket pairing, moving lines and
 * commenting without touching the text. A command reads the text and the selection and returns an
 * Edit: the range to replace, its new text and the selection afterwards. An empty optional means
 * the command has no change of its own to make. Line commands widen the selection with
 * touchedLines and replace the whole block at once. Offsets count UTF-16 units, and a selection's
 * start must not lie after its end.
 */
#include "Console/Editor/CodeEditing.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace CodeEditing {
namespace {

using CodeSyntax::TextRange;

// A carriage return and a paragraph separator are characters of their line like any other, no
// space: the view holds them as stand-ins that are no space either, and a command must do the
// same with the raw text and with the view's.
bool isEditingSpace(QChar c)
{
    return c.isSpace() && c != QLatin1Char('\r') && c != QChar::ParagraphSeparator;
}

bool isEditingBlank(QChar c)
{
    return c != QLatin1Char('\n') && isEditingSpace(c);
}

QStringView editingIndent(QStringView line)
{
    qsizetype n = 0;
    while (n < line.size() && (line[n] == QLatin1Char(' ') || line[n] == QLatin1Char('\t')))
        ++n;
    return line.left(n);
}

QStringView editingTrimmed(QStringView s)
{
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && isEditingBlank(s[a]))
        ++a;
    while (b > a && isEditingBlank(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

qsizetype editingLineStart(QStringView text, qsizetype position)
{
    // Needed for position 0: the search below would start from -1, which Qt takes as the last
    // character, and so find a later line.
    if (position <= 0)
        return 0;
    // With no line feed before the position the search gives -1, and adding 1 yields the start of
    // the text.
    return text.lastIndexOf(QLatin1Char('\n'), position - 1) + 1;
}

// The end of the line holding `position`, its line feed included.
qsizetype editingLineEnd(QStringView text, qsizetype position)
{
    const qsizetype feed = text.indexOf(QLatin1Char('\n'), position);
    return feed < 0 ? text.size() : feed + 1;
}

// The character at `position`, a line feed past a line's end; none outside the text and for a
// half of a surrogate pair, which never opens or closes anything.
std::optional<QChar> editingCharacter(QStringView text, qsizetype position)
{
    if (position < 0 || position >= text.size() || text[position].isSurrogate())
        return std::nullopt;
    return text[position];
}

bool isPlainCloser(QChar c)
{
    return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}');
}

bool isSelfClosing(QChar c)
{
    // True for characters the table maps to themselves, where the same key both opens and closes.
    const auto it = CodeSyntax::autoClosers().constFind(c);
    return it != CodeSyntax::autoClosers().constEnd() && *it == c;
}

Edit editing(TextRange range, QString text, Selection after)
{
    Edit edit;
    edit.range = range;
    edit.text = std::move(text);
    edit.selection = after;
    return edit;
}

Edit caretAfter(TextRange range, QString text, qsizetype caret)
{
    return editing(range, std::move(text), {caret, caret});
}

// The whole lines the selection touches, without the last one's line feed; a selection ending
// right after a line feed takes no part of the next line.
struct TouchedLines
{
    TextRange range;
    QStringList lines;
};

// Looks at the character before the selection's end, so in "a\nb" a selection from 0 to 2 touches
// just the first line: range 0 to 1, lines "a". The line feed stays outside the range, which lets
// the last line of a text be treated like the others.
TouchedLines touchedLines(QStringView text, Selection selection)
{
    const qsizetype from = editingLineStart(text, selection.start);
    qsizetype to = editingLineEnd(text, selection.isEmpty() ? selection.start : selection.end - 1);
    QStringView block = text.mid(from, to - from);
    if (block.endsWith(QLatin1Char('\n'))) {
        block.chop(1);
        --to;
    }
    return {{from, to - from}, block.toString().split(QLatin1Char('\n'))};
}

// The lines in place of the touched ones, selected whole; nothing when they are the same.
std::optional<Edit> rewritten(const TouchedLines &before, const QStringList &after)
{
    if (after == before.lines)
        return std::nullopt;
    const QString joined = after.join(QLatin1Char('\n'));
    const qsizetype from = before.range.location;
    return editing(before.range, joined, {from, from + joined.size()});
}

// Removes one leading tab, or else at most one unit of spaces; a tab unit counts as four. A line
// with three leading spaces and a four-space unit loses all three.
QString outdented(const QString &line, const QString &unit)
{
    if (line.startsWith(QLatin1Char('\t')))
        return line.mid(1);
    const qsizetype width = unit == QLatin1String("\t") ? 4 : unit.size();
    qsizetype spaces = 0;
    while (spaces < line.size() && spaces < width && line[spaces] == QLatin1Char(' '))
        ++spaces;
    return line.mid(spaces);
}

} // namespace

QSet<QChar> blockOpeners(const CodeSyntax::Grammar &grammar)
{
    QSet<QChar> opens{QLatin1Char('{'), QLatin1Char('['), QLatin1Char('(')};
    // In these two languages a colon at the end of a line opens an indented block.
    if (grammar.name() == QLatin1String("Python") || grammar.name() == QLatin1String("YAML"))
        opens.insert(QLatin1Char(':'));
    return opens;
}

Edit newline(QStringView text, Selection selection, const Indentation &indentation)
{
    const qsizetype caret = selection.start;
    const qsizetype from = editingLineStart(text, caret);
    // Just the text left of the caret counts, so a newline pressed inside the indentation carries
    // over no more than the part before the caret.
    const QStringView prefix = text.mid(from, caret - from);
    const QString outer = editingIndent(prefix).toString();
    const QStringView trimmed = editingTrimmed(prefix);
    const std::optional<QChar> last = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed.back());
    // The last non-blank character decides, so an opener followed by trailing spaces still indents
    // the new line.
    const QString inner = last && indentation.opensBlock.contains(*last) ? outer + indentation.unit : outer;
    const qsizetype to = caret + 1 + inner.size();
    if (selection.isEmpty() && last && QStringView(u"([{").contains(*last)) {
        const std::optional<QChar> next = editingCharacter(text, caret);
        // Between an opener and its closer two line feeds go in, the closer landing on its own
        // line at the outer indentation. With a four-space unit and no outer indentation, "{}"
        // split at offset 1 puts the caret at 1 + 1 + 4 = 6, on the inner line.
        if (next && CodeSyntax::autoClosers().value(*last) == *next)
            return caretAfter({caret, 0}, QLatin1Char('\n') + inner + QLatin1Char('\n') + outer, to);
    }
    return caretAfter({caret, selection.end - caret}, QLatin1Char('\n') + inner, to);
}

std::optional<Edit> indent(QStringView text, Selection selection, const Indentation &indentation)
{
    const QString &unit = indentation.unit;
    // A selection that crosses a line feed indents whole lines; anything else is replaced by a tab
    // or spaces at the caret.
    if (text.mid(selection.start, selection.end - selection.start).contains(QLatin1Char('\n'))) {
        const TouchedLines lines = touchedLines(text, selection);
        QStringList out;
        // Empty lines stay empty, so indenting leaves no trailing blanks on them.
        for (const QString &line : lines.lines)
            out.append(line.isEmpty() ? line : unit + line);
        return rewritten(lines, out);
    }
    const TextRange selected{selection.start, selection.end - selection.start};
    if (unit == QLatin1String("\t")) {
        Edit tab = caretAfter(selected, QStringLiteral("\t"), selection.start + 1);
        tab.typed = true;
        return tab;
    }
    const qsizetype n = unit.size();
    const qsizetype column = selection.start - editingLineStart(text, selection.start);
    // Fills up to the next multiple of the unit: with a unit of 4, column 6 gets two spaces and
    // column 8 gets four. The unit's size is the divisor, so it must not be empty.
    const QString spaces(n - column % n, QLatin1Char(' '));
    return caretAfter(selected, spaces, selection.start + spaces.size());
}

// Works on whole lines even for a bare caret, and returns nothing when no line has indentation to
// lose.
std::optional<Edit> outdent(QStringView text, Selection selection, const Indentation &indentation)
{
    const TouchedLines lines = touchedLines(text, selection);
    QStringList out;
    for (const QString &line : lines.lines)
        out.append(outdented(line, indentation.unit));
    return rewritten(lines, out);
}

std::optional<Edit> deleteBackward(QStringView text, Selection selection)
{
    if (!selection.isEmpty())
        return std::nullopt;
    const qsizetype caret = selection.start;
    const auto previous = editingCharacter(text, caret - 1);
    const auto next = editingCharacter(text, caret);
    // Handles just the caret between an opener and its matching closer, as in "()", and removes
    // both. Every other deletion is left to the caller, including one at offset 0, where there is
    // no previous character.
    if (previous && next && CodeSyntax::autoClosers().contains(*previous)
        && CodeSyntax::autoClosers().value(*previous) == *next)
        return caretAfter({caret - 1, 2}, QString(), caret - 1);
    return std::nullopt;
}

// Tries stepping over a closer, then inserting a pair, then outdenting a closing brace. The order
// matters for quotes, which are opener and closer at once: a quote typed at an automatically
// closed one must step over it before pairing is considered.
std::optional<Edit> typeCharacter(QStringView text, Selection selection, QChar c, const Indentation &indentation,
                                  const Typing &typing)
{
    if (!selection.isEmpty())
        return std::nullopt;
    const qsizetype caret = selection.start;
    const auto previous = editingCharacter(text, caret - 1);
    const auto next = editingCharacter(text, caret);
    if (typing.atAutoClosed && (isPlainCloser(c) || isSelfClosing(c)) && next == c) {
        // An empty replacement that merely moves the caret past the existing closer.
        Edit step = caretAfter({caret, 0}, QString(), caret + 1);
        step.typed = true;
        return step;
    }
    const auto closer = CodeSyntax::autoClosers().constFind(c);
    if (typing.openers.contains(c) && closer != CodeSyntax::autoClosers().constEnd()) {
        // No closer is added directly before a word, as that would split the opener from what it
        // should enclose. A self-closing character is also held back after a letter, digit,
        // underscore or another such character, so the apostrophe in "don't" stays single.
        const bool blocked = (next && !isEditingSpace(*next) && !isPlainCloser(*next))
                             || (isSelfClosing(c) && previous
                                 && (previous->isLetterOrNumber() || *previous == QLatin1Char('_')
                                     || isSelfClosing(*previous)));
        if (!blocked) {
            Edit pair = caretAfter({caret, 0}, QString(c) + *closer, caret + 1);
            pair.typed = true;
            // Records where the added closer will sit: typed at offset 5, the opener takes 5 and
            // the closer 6, with the caret between them.
            pair.closer = caret + 1;
            return pair;
        }
    }
    if (c == QLatin1Char('}')) {
        const qsizetype from = editingLineStart(text, caret);
        const QString prefix = text.mid(from, caret - from).toString();
        // Applies when there is nothing but indentation before the caret. With a four-space unit,
        // eight spaces become four followed by the brace; at the very start of a line there is
        // nothing to remove.
        if (!prefix.isEmpty() && editingIndent(prefix).size() == prefix.size()) {
            const QString with = outdented(prefix, indentation.unit) + QLatin1Char('}');
            return caretAfter({from, prefix.size()}, with, from + with.size());
        }
    }
    return std::nullopt;
}

// Swaps the touched block with its neighbour in a single replacement and shifts the selection by
// the neighbour's length plus its line feed, so the same characters stay selected.
std::optional<Edit> moveLines(QStringView text, Selection selection, bool up)
{
    const qsizetype start = selection.start;
    const qsizetype length = selection.end - start;
    const TouchedLines lines = touchedLines(text, selection);
    const QString block = lines.lines.join(QLatin1Char('\n'));
    if (up) {
        if (lines.range.location == 0)
            return std::nullopt;
        // One before the block is the line feed that ends the line above, so this finds where that
        // line begins.
        const qsizetype aboveStart = editingLineStart(text, lines.range.location - 1);
        const QString above = text.mid(aboveStart, lines.range.location - 1 - aboveStart).toString();
        const qsizetype to = start - above.size() - 1;
        return editing({aboveStart, lines.range.end() - aboveStart}, block + QLatin1Char('\n') + above,
                       {to, to + length});
    }
    const qsizetype end = lines.range.end();
    // Also true when the text ends in a line feed right after the block: the empty last line is
    // not something to swap with.
    if (end + 1 >= text.size())
        return std::nullopt;
    const qsizetype belowEnd = editingLineEnd(text, end + 1);
    QString below = text.mid(end + 1, belowEnd - end - 1).toString();
    // The last line may lack a line feed, so it is dropped from the text and the range alike, and
    // the text's ending stays as it was.
    if (below.endsWith(QLatin1Char('\n')))
        below.chop(1);
    const qsizetype to = start + below.size() + 1;
    return editing({lines.range.location, end + 1 + below.size() - lines.range.location},
                   below + QLatin1Char('\n') + block, {to, to + length});
}

Edit duplicateLines(QStringView text, Selection selection)
{
    const qsizetype length = selection.end - selection.start;
    const TouchedLines lines = touchedLines(text, selection);
    const QString block = lines.lines.join(QLatin1Char('\n'));
    const qsizetype to = selection.start + block.size() + 1;
    // The copy goes in before the block's own line feed, which also works on a last line without
    // one. The selection moves onto the copy, by the block's length plus one.
    return editing({lines.range.end(), 0}, QLatin1Char('\n') + block, {to, to + length});
}

// Uncomments when all non-blank lines already start with the prefix, and comments otherwise. In a
// mixed block the commented lines therefore gain a second prefix, which the next toggle takes off
// again.
std::optional<Edit> toggleComment(QStringView text, Selection selection, const QString &prefix)
{
    const TouchedLines lines = touchedLines(text, selection);
    const auto blank = [](const QString &line) { return editingTrimmed(line).isEmpty(); };
    bool any = false;
    bool all = true;
    qsizetype common = std::numeric_limits<qsizetype>::max();
    for (const QString &line : lines.lines) {
        if (blank(line))
            continue;
        any = true;
        const qsizetype indent = editingIndent(line).size();
        all = all && QStringView(line).mid(indent).startsWith(prefix);
        // The smallest indentation sets one column for all prefixes. Lines indented by 4 and 8
        // both get theirs at column 4, and the second keeps its extra four spaces after it.
        common = std::min(common, indent);
    }
    if (!any)
        return std::nullopt;
    QStringList out;
    for (const QString &line : lines.lines) {
        if (blank(line)) {
            out.append(line);
        } else if (all) {
            const qsizetype indent = editingIndent(line).size();
            QString rest = line.mid(indent + std::min(prefix.size(), line.size() - indent));
            // Takes back the one space that commenting adds after the prefix; further spaces
            // belong to the line.
            if (rest.startsWith(QLatin1Char(' ')))
                rest.remove(0, 1);
            out.append(line.left(indent) + rest);
        } else {
            out.append(line.left(common) + prefix + QLatin1Char(' ') + line.mid(common));
        }
    }
    const QString joined = out.join(QLatin1Char('\n'));
    const qsizetype from = lines.range.location;
    return editing(lines.range, joined, {from, from + joined.size()});
}

} // namespace CodeEditing
