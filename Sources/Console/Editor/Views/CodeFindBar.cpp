/*
 * Lays out the find and replace rows and runs their searches over the code view's document. The
 * view's own selection is the only record of the current match: findNext starts from it and hands
 * each hit to the view to reveal. The fields, the buttons and the key filter end in findNext,
 * replaceCurrent or replaceAll. A single replace acts only on a selection that matches the find
 * field, so a match has to be selected first. The view pointer turns null when the view is
 * destroyed, so each action tests it before use.
 */
#include "Console/Editor/Views/CodeFindBar.h"

#include "Console/Editor/Views/CodeView.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "L10n.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextDocument>
#include <QVBoxLayout>

CodeFindBar::CodeFindBar(CodeView *view, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
    , m_env(env)
    , m_find(new QLineEdit)
    , m_replace(new QLineEdit)
    , m_replaceRow(new QWidget)
    , m_count(new QLabel)
{
    const Locale locale = L10n::locale();
    const ChromeButtonStyle compact{ChromeButtonStyle::Kind::standard, true};
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(6);

    auto *findRow = new QHBoxLayout;
    findRow->setSpacing(6);
    m_find->setPlaceholderText(L10n::t("Find", locale));
    m_find->setAccessibleName(L10n::t("Find", locale));
    findRow->addWidget(new ChromeField(m_find, env), 1);
    auto *previous = new ChromeButton(L10n::t("Previous", locale), compact, env);
    previous->setAction([this] { findNext(true); });
    auto *next = new ChromeButton(L10n::t("Next", locale), compact, env);
    next->setAction([this] { findNext(); });
    auto *done = new ChromeButton(L10n::t("Done", locale), compact, env);
    done->setAction([this] { close(); });
    m_count->setFont(ChromeFont::caption());
    findRow->addWidget(m_count);
    for (QWidget *button : {static_cast<QWidget *>(previous), static_cast<QWidget *>(next), static_cast<QWidget *>(done)})
        findRow->addWidget(button);
    // Adding the row to the column also gives its widgets the bar as parent, since findRow had no
    // widget of its own until now.
    column->addLayout(findRow);

    // This layout belongs to m_replaceRow itself, so showing or hiding that one widget switches
    // the whole row.
    auto *replaceRow = new QHBoxLayout(m_replaceRow);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    replaceRow->setSpacing(6);
    m_replace->setPlaceholderText(L10n::t("Replace", locale));
    m_replace->setAccessibleName(L10n::t("Replace", locale));
    replaceRow->addWidget(new ChromeField(m_replace, env), 1);
    auto *one = new ChromeButton(L10n::t("Replace", locale), compact, env);
    one->setAction([this] { replaceCurrent(); });
    auto *all = new ChromeButton(L10n::t("Replace All", locale), compact, env);
    all->setAction([this] { replaceAll(); });
    replaceRow->addWidget(one);
    replaceRow->addWidget(all);
    column->addWidget(m_replaceRow);

    connect(m_find, &QLineEdit::textEdited, this, [this] {
        if (!m_view)
            return;
        // Typing searches again from where the current match begins.
        QTextCursor from = m_view->textCursor();
        // Collapsing to the start lets the current match be found again while it still fits. With
        // "fo" selected at 10 and "foo" typed, the search begins at 10; with the selection kept it
        // would begin at 12 and miss that match.
        from.setPosition(from.selectionStart());
        m_view->setTextCursor(from);
        // findNext refreshes the count only on a hit, so a miss or an emptied field has to do it
        // here.
        if (!findNext())
            updateCount();
    });
    m_find->installEventFilter(this);
    m_replace->installEventFilter(this);
    hide();
    // Comes last because it walks the children, which must all be in place to receive the
    // environment.
    setEnvironment(env);
}

void CodeFindBar::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    // children() also returns the layout, so the type test is what makes the cast to QWidget
    // valid.
    for (QObject *child : children())
        if (child->isWidgetType())
            pushEnvironment(static_cast<QWidget *>(child), env);
    QPalette p = m_count->palette();
    p.setColor(QPalette::WindowText, withOpacity(env.chromePalette.ink, env.chromePalette.isLight ? 0.72 : 0.6));
    m_count->setPalette(p);
    update();
}

void CodeFindBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ChromePalette &palette = m_env.chromePalette;
    painter.fillRect(rect(), palette.window);
    painter.fillRect(QRectF(0, height() - 1, width(), 1), withOpacity(palette.ink, palette.isLight ? 0.126 : 0.07));
}

void CodeFindBar::open(bool replacing)
{
    m_replaceRow->setVisible(replacing);
    show();
    // A selection within one line becomes the search text. selectedText() marks a line break with
    // a paragraph separator, and such a needle could not match, as find() works block by block.
    // setText() does not emit textEdited, so filling the field starts no search.
    if (m_view && m_view->textCursor().hasSelection() && !m_view->textCursor().selectedText().contains(QChar::ParagraphSeparator))
        m_find->setText(m_view->textCursor().selectedText());
    m_find->setFocus(Qt::OtherFocusReason);
    m_find->selectAll();
}

void CodeFindBar::close()
{
    // Read before hide(), because hiding a widget that holds the focus makes Qt move the focus
    // elsewhere.
    const bool hadFocus = isAncestorOf(focusWidget()) || hasFocus();
    hide();
    if (hadFocus && m_view)
        m_view->setFocus(Qt::OtherFocusReason);
}

bool CodeFindBar::isReplacing() const
{
    // Visibility is asked relative to the parent, so the answer also holds while the window itself
    // is not on screen.
    return isVisibleTo(parentWidget()) && m_replaceRow->isVisibleTo(this);
}

bool CodeFindBar::findNext(bool backwards)
{
    if (!m_view || m_find->text().isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    const QTextCursor at = m_view->textCursor();
    // From a selection, find() goes on after its end, or before its start when going backwards, so
    // a selected match is not returned again at once. Without the case flag it ignores case.
    QTextCursor found = m_view->document()->find(m_find->text(), at, flags);
    if (found.isNull()) {
        // Round past the end (or the start).
        QTextCursor edge(m_view->document());
        edge.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        // This second pass can reach the whole text, so a lone match that is already selected is
        // found again and counts as a hit.
        found = m_view->document()->find(m_find->text(), edge, flags);
    }
    if (found.isNull())
        return false;
    m_view->reveal(found);
    updateCount();
    return true;
}

void CodeFindBar::replaceCurrent()
{
    if (!m_view || m_view->isReadOnly() || m_find->text().isEmpty())
        return;
    QTextCursor cursor = m_view->textCursor();
    // A selection that differs from the needle by more than case is left alone and the call only
    // moves on. One press may therefore just select a match, and the next one replaces it.
    if (cursor.hasSelection() && cursor.selectedText().compare(m_find->text(), Qt::CaseInsensitive) == 0) {
        cursor.insertText(m_replace->text());
        // insertText leaves the cursor behind the new text. Handing it to the view makes findNext
        // continue after the replacement, not inside it.
        m_view->setTextCursor(cursor);
    }
    findNext();
}

int CodeFindBar::replaceAll()
{
    if (!m_view || m_view->isReadOnly() || m_find->text().isEmpty())
        return 0;
    int count = 0;
    QTextCursor edit(m_view->document());
    // An edit block covers the whole document, so the insertions made through the other cursor
    // below join this one undo step.
    edit.beginEditBlock();
    QTextCursor found = m_view->document()->find(m_find->text(), 0);
    while (!found.isNull()) {
        found.insertText(m_replace->text());
        ++count;
        // The cursor now stands behind the inserted text, so replacing "a" with "aa" does not
        // match its own output and the loop ends.
        found = m_view->document()->find(m_find->text(), found);
    }
    edit.endEditBlock();
    updateCount();
    return count;
}

void CodeFindBar::updateCount()
{
    const QString needle = m_find->text();
    if (!m_view || needle.isEmpty()) {
        m_count->clear();
        return;
    }
    // Matches as the document's find takes them: within a line, any case, one after another.
    const QString text = m_view->document()->toRawText();
    // toRawText() keeps one character for each document position, so offsets found in it compare
    // directly with the cursor's.
    const qsizetype current = m_view->textCursor().selectionStart();
    qsizetype total = 0;
    qsizetype before = 0;
    // In "ab AB ab" with the second match selected, current is 3; matches at 0, 3 and 6 give total
    // 3 and before 1, shown as "2 of 3". Stepping by the needle's length leaves out overlaps, so
    // "aa" counts once in "aaa". An empty needle has returned above, so each step moves forward.
    for (qsizetype at = text.indexOf(needle, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(needle, at + needle.size(), Qt::CaseInsensitive)) {
        ++total;
        if (at < current)
            ++before;
    }
    const Locale locale = L10n::locale();
    if (total == 0)
        m_count->setText(L10n::t("No results", locale));
    else
        m_count->setText(L10n::t("%1 of %2", locale, {QString::number(before + 1), QString::number(total)}));
}

bool CodeFindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_find || watched == m_replace)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Key_Enter is the keypad's key. Both are consumed, so the line edit does not get them;
        // other keys pass through.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == m_replace)
                replaceCurrent();
            else
                findNext(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_CodeFindBar.cpp"
