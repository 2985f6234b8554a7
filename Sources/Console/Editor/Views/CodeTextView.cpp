/*
 * Connects an EditorModel with the widget that holds its find bar and code view. Values flow in
 * through update, which remembers the last theme, revision and wrap so that unchanged ones cost
 * nothing. Edits and caret status flow back through the view's signals. The overrides let the
 * model reach the view without knowing its type. Model, host, view and find bar are held by
 * QPointer, because each can be destroyed before the bridge, so the methods test them before use.
 */
#include "Console/Editor/Views/CodeTextView.h"

#include "Console/Editor/Views/CodeFindBar.h"
#include "Console/Editor/Views/CodeView.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

CodeTextView &CodeTextView::of(EditorModel &model)
{
    if (auto *code = dynamic_cast<CodeTextView *>(model.code()))
        return *code;
    // The model owns the bridge from setCode on. The raw pointer is kept only to return the
    // reference, which holds as long as the model keeps this object.
    auto *code = new CodeTextView(model);
    model.setCode(std::unique_ptr<EditorTextView>(code));
    return *code;
}

CodeTextView::CodeTextView(EditorModel &model) : m_model(&model), m_host(new QWidget), m_view(new CodeView)
{
    m_findBar = new CodeFindBar(m_view);
    auto *column = new QVBoxLayout(m_host);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_findBar);
    column->addWidget(m_view, 1);
    m_view->setAccessibleName(QFileInfo(model.url()).fileName());
    m_view->setGrammar(model.syntax());
    m_view->setIndentUnit(model.indentUnit());
    connect(m_view, &CodeView::textEdited, this, [this] {
        if (m_model)
            m_model->textDidChange();
    });
    connect(m_view, &CodeView::statusChanged, this, [this] { updateStatus(); });
}

// Disconnecting first keeps signals sent while the view is torn down from reaching a bridge that
// is going away. Deleting the host takes the find bar and the view, its children, along; if a
// parent already destroyed the host, the pointer is null and the delete does nothing.
CodeTextView::~CodeTextView()
{
    // The editor view hands the view back before it goes; one still placed goes with the bridge.
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    delete m_host.data();
}

void CodeTextView::update(const Values &values)
{
    if (!m_view || !m_model)
        return;
    m_view->setReadOnly(values.isReadOnly);
    // Has to follow setReadOnly, which sets the interaction flags itself and leaves only selection
    // by mouse. This brings selection by keyboard back.
    if (values.isReadOnly)
        m_view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (m_themeValues != values.theme) {
        // A palette change alone keeps the colours: they follow the theme's table.
        m_themeValues = values.theme;
        m_view->setColors(CodeView::Colors::fromTheme(values.theme, values.ink, values.isLight));
    }
    // Loading only on a new revision keeps a wrap or theme update from replacing what the user has
    // typed.
    if (m_revision != values.revision) {
        m_revision = values.revision;
        m_view->setIndentUnit(m_model->indentUnit());
        m_view->load(m_model->savedText());
        // The view signals its status only when it differs, so a new text with the caret at the
        // same place would otherwise report nothing.
        updateStatus();
        m_model->updateChanges(std::chrono::milliseconds(0));
    }
    m_view->setReduceMotion(values.reduceMotion);
    // m_wrap starts empty, so the first update sets the mode whatever its value.
    if (m_wrap != values.wrap) {
        m_wrap = values.wrap;
        m_view->setWrap(values.wrap);
    }
}

void CodeTextView::shown()
{
    if (!m_model)
        return;
    if (const std::optional<int> line = m_model->line()) {
        // Cleared before the jump is queued, so showing the view again does not repeat it.
        m_model->setLine(std::nullopt);
        QTimer::singleShot(0, this, [this, line = *line] {
            if (m_model)
                m_model->goTo(line);
        });
    }
    QTimer::singleShot(0, this, [this] {
        // Checked when the timer fires, as the view may have been hidden or destroyed since.
        if (m_view && m_view->isVisible())
            m_view->setFocus(Qt::OtherFocusReason);
    });
}

void CodeTextView::updateStatus()
{
    if (!m_view || !m_model)
        return;
    const CodeView::Status status = m_view->status();
    m_model->status().set(status.line, status.column, status.selected);
}

QString CodeTextView::text() const
{
    return m_view ? m_view->rawText() : QString();
}

bool CodeTextView::hasMarkedText() const
{
    if (!m_view)
        return false;
    // Text still being composed by an input method lives in the block's layout and not in the
    // document, so text() does not contain it.
    const QTextLayout *layout = m_view->textCursor().block().layout();
    return layout && !layout->preeditAreaText().isEmpty();
}

bool CodeTextView::isFindBarVisible() const
{
    // Measured against the host, so it also answers while the host is not placed on screen.
    return m_findBar && m_host && m_findBar->isVisibleTo(m_host);
}

void CodeTextView::find(EditorFind action)
{
    if (!m_findBar)
        return;
    // Goes first because open() then moves the focus on to the find field; afterwards it would
    // take it away again.
    focus();
    switch (action) {
    case EditorFind::show:
        m_findBar->open(false);
        return;
    case EditorFind::showReplace:
        m_findBar->open(true);
        return;
    case EditorFind::hide:
        m_findBar->close();
        return;
    }
}

void CodeTextView::focus()
{
    if (m_view)
        m_view->setFocus(Qt::OtherFocusReason);
}

void CodeTextView::showLine(qsizetype start, qsizetype end)
{
    if (!m_view)
        return;
    Q_UNUSED(end);
    m_view->revealPosition(start);
    m_view->flashLine(start);
    focus();
}

void CodeTextView::setLineChanges(const LineChanges &changes)
{
    if (!m_view)
        return;
    CodeView::LineMarks marks;
    // Whatever is neither added nor modified becomes a deleted mark.
    for (auto it = changes.changes.cbegin(); it != changes.changes.cend(); ++it)
        marks.changes.insert(it.key(), it.value() == LineChange::added      ? CodeView::LineMark::added
                                       : it.value() == LineChange::modified ? CodeView::LineMark::modified
                                                                            : CodeView::LineMark::deleted);
    marks.deletedAfter = changes.deletedAfter;
    m_view->setLineMarks(marks);
}

void CodeTextView::apply(CodeFold fold)
{
    if (m_view)
        m_view->apply(fold);
}

#include "moc_CodeTextView.cpp"
