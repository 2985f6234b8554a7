/*
 * Turns key presses into edits of the code. The key handler tests fold keys and the step into a
 * chip first, because they work in a read-only view too, then the editing commands, and leaves the
 * rest to the plain text edit. The line commands share one path: around() copies the lines about
 * the selection, a CodeEditing function computes an edit on that copy, and applyEdit() shifts its
 * positions back into the document. The copy must be taken from the document as it stands just
 * before the edit, or the positions no longer fit.
 */
#include "Console/Editor/Views/CodeView.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

// The code view's keys and its line commands, each the edit of a CodeEditing command applied as
// one undo step.

void CodeView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    // Text an input method is still composing lives in the block's layout, not in the document.
    // The commands below would work on text that lacks it, so these keys go to the base class.
    const bool composing = !textCursor().block().layout()->preeditAreaText().isEmpty();

    // The console's fold keys; Ctrl+Alt with the arrows switches workspaces on many desktops.
    const bool opening = key == Qt::Key_BracketLeft || key == Qt::Key_BraceLeft;
    const bool closing = key == Qt::Key_BracketRight || key == Qt::Key_BraceRight;
    // Shift is masked out because it only chooses the variant: Ctrl+Alt+[ folds at the caret, and
    // with Shift it folds everything. The brace keys count too, since Shift turns a bracket into a
    // brace on many layouts.
    if ((mods & ~Qt::ShiftModifier) == (Qt::ControlModifier | Qt::AltModifier) && (opening || closing)) {
        const bool shift = mods & Qt::ShiftModifier;
        apply(opening ? (shift ? CodeFold::foldAll : CodeFold::fold) : (shift ? CodeFold::unfoldAll : CodeFold::unfold));
        return;
    }
    // The caret steps from a header's end into its chip, which opens the fold; the plain
    // cursor would jump over the hidden lines.
    if (key == Qt::Key_Right && mods == Qt::NoModifier && !textCursor().hasSelection()) {
        const qsizetype caret = textCursor().position();
        // Equality means the caret stands right before the hidden text. With a stretch at 40, a
        // caret at 40 steps to 41, while one at 39 moves as usual.
        if (const auto stretch = hiddenRange(caret); stretch && stretch->range.location == caret) {
            QTextCursor into = textCursor();
            into.setPosition(int(caret + 1));
            setTextCursor(into);
            return;
        }
    }
    if (isReadOnly() || composing) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (mods == Qt::AltModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        moveLines(key == Qt::Key_Up);
        return;
    }
    // Depending on the layout the slash arrives as its own key, as a question mark with Shift, or
    // only as the typed text.
    const bool slash = key == Qt::Key_Slash || key == Qt::Key_Question || event->text() == QLatin1String("/");
    if ((mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) && slash && m_lineComment) {
        toggleComment();
        return;
    }
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_D) {
        duplicateLines();
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        insertNewline();
        return;
    }
    if (key == Qt::Key_Tab && mods == Qt::NoModifier) {
        insertTab();
        return;
    }
    // Qt normally reports Shift+Tab as Key_Backtab, so that key is taken whatever its modifiers.
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
        insertBacktab();
        return;
    }
    if (key == Qt::Key_Backspace && mods == Qt::NoModifier) {
        deleteBackward();
        return;
    }
    const QString typed = event->text();
    // When typeCharacter() returns false it has edited nothing, and the base class inserts the
    // character.
    if (typed.size() == 1 && typed[0].isPrint() && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && typeCharacter(typed[0]))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

// Copies the selected lines with one neighbour on each side and rebases the selection onto the
// copy. In "ab", "cd", "ef" with the caret at 7, the last line starts at 6 and the one before at
// 3, so the copy covers 3 to 8 and the caret becomes 4.
CodeView::Around CodeView::around(CodeEditing::Selection selection) const
{
    const QTextDocument *doc = document();
    const QTextBlock first = doc->findBlock(int(selection.start));
    const QTextBlock last = doc->findBlock(int(selection.end));
    const QTextBlock before = first.previous().isValid() ? first.previous() : first;
    const QTextBlock after = last.next().isValid() ? last.next() : last;
    const qsizetype from = before.position();
    // A block's length includes its separator, even for the last block, where no such character is
    // part of the text. The cap takes it off again.
    const qsizetype to = std::min<qsizetype>(after.position() + after.length(), doc->characterCount() - 1);
    return {from, slice(from, to), {selection.start - from, selection.end - from}};
}

// An edit without a range or text still sets the selection. A missing edit, or a read-only view,
// leaves both text and caret alone.
void CodeView::applyEdit(const Around &around, const std::optional<CodeEditing::Edit> &edit)
{
    if (!edit || isReadOnly())
        return;
    const qsizetype from = around.from;
    if (edit->range.length > 0 || !edit->text.isEmpty()) {
        QTextCursor cursor(document());
        cursor.setPosition(int(from + edit->range.location));
        cursor.setPosition(int(from + edit->range.end()), QTextCursor::KeepAnchor);
        // A command is one undo step; typing's own edits join the typing around them.
        if (!edit->typed)
            cursor.beginEditBlock();
        cursor.insertText(edit->text);
        if (!edit->typed)
            cursor.endEditBlock();
    }
    // Remembered so that typeCharacter() can tell a closer the view put in from one the user
    // typed.
    if (edit->closer)
        m_autoClosed.append(from + *edit->closer);
    QTextCursor selection(document());
    selection.setPosition(int(from + edit->selection.start));
    // The caret lands on the selection's end, even if the selection was made backwards.
    selection.setPosition(int(from + edit->selection.end), QTextCursor::KeepAnchor);
    setTextCursor(selection);
    ensureCursorVisible();
}

CodeEditing::Selection CodeView::selection() const
{
    const QTextCursor cursor = textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

void CodeView::insertNewline()
{
    const Around lines = around(selection());
    applyEdit(lines, CodeEditing::newline(lines.text, lines.selection, m_indentation));
}

void CodeView::insertTab()
{
    const Around lines = around(selection());
    applyEdit(lines, CodeEditing::indent(lines.text, lines.selection, m_indentation));
}

void CodeView::insertBacktab()
{
    const Around lines = around(selection());
    applyEdit(lines, CodeEditing::outdent(lines.text, lines.selection, m_indentation));
}

void CodeView::deleteBackward()
{
    const Around lines = around(selection());
    // An edit from CodeEditing goes first. Without one, the cursor deletes the selection or the
    // character before the caret.
    if (const auto pair = CodeEditing::deleteBackward(lines.text, lines.selection)) {
        applyEdit(lines, pair);
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.deletePreviousChar();
    setTextCursor(cursor);
}

bool CodeView::typeCharacter(QChar c)
{
    const CodeEditing::Selection selected = selection();
    // The base class replaces a selection with the typed character.
    if (!selected.isEmpty())
        return false;
    const qsizetype caret = selected.start;
    CodeEditing::Typing typing;
    typing.atAutoClosed = m_autoClosed.contains(caret);
    if (!inComment(caret))
        typing.openers = m_grammar.autoOpeners();
    const Around lines = around(selected);
    const auto edit = CodeEditing::typeCharacter(lines.text, lines.selection, c, m_indentation, typing);
    applyEdit(lines, edit);
    return edit.has_value();
}

void CodeView::moveLines(bool up)
{
    if (isReadOnly())
        return;
    const Around lines = around(selection());
    applyEdit(lines, CodeEditing::moveLines(lines.text, lines.selection, up));
}

void CodeView::duplicateLines()
{
    const Around lines = around(selection());
    applyEdit(lines, CodeEditing::duplicateLines(lines.text, lines.selection));
}

// True says that the command applies here, not that the text changed: applyEdit() may have been
// given no edit.
bool CodeView::toggleComment()
{
    if (!m_lineComment || isReadOnly())
        return false;
    const Around lines = around(selection());
    applyEdit(lines, CodeEditing::toggleComment(lines.text, lines.selection, *m_lineComment));
    return true;
}

bool CodeView::event(QEvent *event)
{
    // Tab and Shift-Tab indent here; they never move the focus out of the editor.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}
