/*
 * Turns one PromptDraft into a form and hands it back through callbacks. Edits in the title, text
 * and category fields go straight into m_draft and then through changed(), so the draft, not the
 * widgets, is what submit() checks and passes to m_save. The Save button and the keyboard
 * shortcuts both end in submit(), and the Cancel button ends in reject(). The caller answers with
 * setSaving() while it writes and takes the sheet down itself. Colours arrive separately through
 * setEnvironment(), which the constructor also calls once the child widgets exist.
 */
#include "Console/Views/PromptEditor.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeField.h"
#include "L10n.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

namespace PromptEditorViews {
namespace {
// Separator_Space covers Unicode spaces such as the no-break space. Line breaks are control
// characters and line separators have their own category, so neither counts as blank here.
bool isSpaceOrTab(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// The prompt's text area: a rounded, faintly tinted box with a hairline inside its edge.
class TextBox : public QWidget
{
public:
    TextBox(QPlainTextEdit *editor, QWidget *parent) : QWidget(parent)
    {
        auto *layout = new QVBoxLayout(this);
        const int inset = int(PromptEditor::textInset);
        layout->setContentsMargins(inset, inset, inset, inset);
        // Adding the editor to this layout makes the box its parent widget, and
        // PromptEditor::applyColours() relies on that to get from the editor to its box.
        layout->addWidget(editor);
        setMinimumHeight(int(PromptEditor::textMinimumHeight));
    }
    void setLook(const PromptEditor::TextLook &look)
    {
        m_look = look;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect());
        QPainterPath shape;
        shape.addRoundedRect(box, PromptEditor::textRadius, PromptEditor::textRadius);
        painter.fillPath(shape, m_look.fill);
        // A pen 1 wide is drawn centred on its path, so the path lies half a unit inside: for a
        // box from 0 to 100 it runs from 0.5 to 99.5 and the line covers 0 to 1 at the edge. The
        // radius shrinks by the same half, to 7.5, to stay concentric with the fill.
        const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(m_look.border, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(inner, PromptEditor::textRadius - 0.5, PromptEditor::textRadius - 0.5);
    }

private:
    PromptEditor::TextLook m_look;
};
}
}

using PromptEditorViews::TextBox;

QString trimmedOfSpaces(const QString &text)
{
    // The kept text is the half-open range from start to end. Two spaces, "a b" and a tab make six
    // characters: start stops at 2, end at 5, and mid(2, 3) gives "a b". For a text of blanks
    // alone start reaches end, the second loop does not run and the result is empty.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && PromptEditorViews::isSpaceOrTab(text.at(start)))
        ++start;
    while (end > start && PromptEditorViews::isSpaceOrTab(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// PromptsPanel::storedCategory() is the way back: it turns an empty category into "general" again,
// so opening and saving a prompt unchanged keeps its category.
PromptDraft PromptDraft::of(const SavedPrompt &prompt, SavedPrompts::Scope scope)
{
    return PromptDraft{.id = prompt.id,
                       .title = prompt.title,
                       .content = prompt.content,
                       .category = prompt.category == QLatin1String("general") ? QString() : prompt.category,
                       .scope = scope};
}

bool PromptDraft::isValid() const
{
    // Trimming serves the test only; the draft keeps its outer blanks and is saved with them. The
    // content uses trimmed(), which drops line breaks too, so a text of empty lines alone is not
    // valid.
    return !trimmedOfSpaces(title).isEmpty() && !content.trimmed().isEmpty();
}

PromptEditor::TextLook PromptEditor::textLook(const ChromePalette &palette)
{
    // Both light opacities are 1.8 times the dark ones: 0.045 becomes 0.081 for the fill and 0.07
    // becomes 0.126 for the border.
    return {withOpacity(palette.ink, palette.isLight ? 0.081 : 0.045),
            withOpacity(palette.ink, palette.isLight ? 0.126 : 0.07)};
}

bool PromptEditor::showsScope(const PromptDraft &draft, bool hasProject)
{
    // A saved prompt is addressed by scope and id together when PromptsPanel::save() updates it,
    // so the scope can be chosen only while there is no id yet.
    return !draft.id && hasProject;
}

PromptEditor::PromptEditor(PromptDraft draft, bool hasProject, std::function<void(const PromptDraft &)> save,
                           std::function<void()> cancel, const ViewEnvironment &env, QWidget *parent)
    : QDialog(parent), m_draft(std::move(draft)), m_save(std::move(save)), m_cancel(std::move(cancel)), m_env(env)
{
    const auto locale = L10n::locale();
    setWindowTitle(heading());
    setModal(true);
    setFixedWidth(int(sheetWidth));

    auto *column = new QVBoxLayout(this);
    const int m = int(margin);
    column->setContentsMargins(m, m, m, m);
    column->setSpacing(int(spacing));
    column->setSizeConstraint(QLayout::SetMinimumSize);

    m_heading = new QLabel(heading(), this);
    m_heading->setFont(ChromeFont::modalTitle());
    column->addWidget(m_heading);

    m_title = new QLineEdit(m_draft.title);
    m_title->setPlaceholderText(L10n::t("Title", locale));
    column->addWidget(new ChromeField(m_title, env, this));

    m_text = new QPlainTextEdit;
    m_text->setPlainText(m_draft.content);
    m_text->setAccessibleName(L10n::t("Prompt", locale));
    // Tab moves on to the next field instead of typing a tab character into the prompt.
    m_text->setTabChangesFocus(true);
    auto *box = new TextBox(m_text, this);
    column->addWidget(box, 1);

    m_category = new QLineEdit(m_draft.category);
    m_category->setPlaceholderText(L10n::t("Category (optional)", locale));
    column->addWidget(new ChromeField(m_category, env, this));

    if (showsScope(m_draft, hasProject)) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        m_scopeLabel = new QLabel(L10n::t("Save to", locale), this);
        m_scopeLabel->setFont(ChromeFont::body());
        m_scope = new ChromeDropdown(L10n::t("Save to", locale),
                                     {{int(SavedPrompts::Scope::project), L10n::t("This project", locale)},
                                      {int(SavedPrompts::Scope::global), L10n::t("All projects", locale)}},
                                     int(m_draft.scope), env, this);
        // The options carry the scope as an int, so the value is cast back here. Handing it to
        // setSelection() keeps the dropdown showing what the draft holds.
        connect(m_scope, &ChromeDropdown::selectionChanged, this, [this](const QVariant &value) {
            m_draft.scope = SavedPrompts::Scope(value.toInt());
            m_scope->setSelection(value);
        });
        row->addWidget(m_scopeLabel, 0, Qt::AlignVCenter);
        row->addWidget(m_scope, 0, Qt::AlignVCenter);
        row->addStretch(1);
        column->addLayout(row);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancelButton = new ChromeButton(L10n::t("Cancel", locale), {ChromeButtonStyle::Kind::standard, false}, env, this);
    m_cancelButton->setAction([this] { reject(); });
    m_saveButton = new ChromeButton(L10n::t("Save", locale), {ChromeButtonStyle::Kind::accent, false}, env, this);
    m_saveButton->setAction([this] { submit(); });
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_saveButton);
    column->addLayout(buttons);

    // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut. With
    // the window context they work while the text area has the focus, where plain Return starts a
    // new line.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &PromptEditor::submit);
    }

    // The fields were filled from the draft before these connections were made. Connecting earlier
    // would run changed() before m_saveButton exists.
    connect(m_title, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_draft.title = text;
        changed();
    });
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        // toPlainText() would turn no-break spaces into spaces and line separators into breaks.
        m_draft.content = m_text->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        changed();
    });
    connect(m_category, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_draft.category = text;
        changed();
    });

    // This has to follow the building of the form, because applyColours() reaches through m_text
    // to its TextBox. changed() then gives Save its first state: disabled for an empty new draft.
    setEnvironment(env);
    changed();
}

QString PromptEditor::heading() const
{
    return m_draft.id ? L10n::t("Edit Prompt", L10n::locale()) : L10n::t("New Prompt", L10n::locale());
}

void PromptEditor::changed()
{
    // The one place that decides whether Save is enabled; edits and setSaving() both come through
    // here.
    m_saveButton->setEnabled(m_draft.isValid() && !m_saving);
}

void PromptEditor::setSaving(bool saving)
{
    m_saving = saving;
    // Ending a save does not simply enable the button again: if the title was emptied meanwhile,
    // Save stays disabled.
    changed();
}

void PromptEditor::submit()
{
    // The same test as in changed() is needed here, since the keyboard shortcuts call submit()
    // without passing through the button and its disabled state.
    if (!m_draft.isValid() || m_saving)
        return;
    if (m_save)
        m_save(m_draft);
}

void PromptEditor::reject()
{
    // The caller closes the sheet; closing it here as well would leave it no say.
    if (m_cancel)
        m_cancel();
}

void PromptEditor::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    // Direct children only; the layout and the shortcuts are among them, hence the test for
    // widgets before the cast.
    for (QObject *child : children())
        if (child->isWidgetType())
            pushEnvironment(static_cast<QWidget *>(child), env);
    applyColours();
}

void PromptEditor::applyColours()
{
    const ChromePalette &p = m_env.chromePalette;
    // m_scopeLabel is null when the scope row was not built. The heading takes the full ink, the
    // label a fainter one.
    for (QLabel *label : {m_heading, m_scopeLabel}) {
        if (!label)
            continue;
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         label == m_heading ? p.ink : withOpacity(p.ink, p.isLight ? 0.72 : 0.6));
        label->setPalette(palette);
    }
    ChromeField::makePlain(m_text, m_env);
    m_text->setFont(ChromeFont::mono());
    // The cast holds only as long as the constructor puts m_text directly into a TextBox; a widget
    // between the two would break it.
    static_cast<TextBox *>(m_text->parentWidget())->setLook(textLook(p));
    update();
}

void PromptEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_env.chromePalette.sidebar);
}

#include "moc_PromptEditor.cpp"
