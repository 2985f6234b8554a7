/*
 * Shows one entry's API key state as a small form and passes the user's actions on to the model.
 * Typing, a new entry, the model's signals, a language change and the steps of a save all end in
 * refresh(), which gathers inputs(), lets the widget-free TypeSafeKeyRules::look() decide and
 * copies the result onto the widgets. The buttons therefore don't restyle the form themselves:
 * they change the model or the form's own state, and the form follows. Colours take a separate
 * path, from m_env through applyColours(), and leave texts and visibility alone.
 */
#include "Skills/Views/TypeSafeKeyForm.h"

#include "Skills/Views/SkillText.h"

#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "L10n.h"
#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"
#include "Platform/SharedTask.h"
#include "Skills/Views/FlowLayout.h"
#include "Support/Views/AlertDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// ---- TypeSafeKeyRules ---------------------------------------------------------------------

TypeSafeKeyRules::Look TypeSafeKeyRules::look(const Inputs &in)
{
    Look look;
    look.configured = in.status && in.status->configured;
    // Without a saved key there is nothing to go back to, so the model's flag counts only when one
    // exists. With configured and modelEditing both false, editing is still true: the field and
    // "Save key" show, while Cancel, Replace and Remove stay hidden.
    look.editing = look.configured ? in.modelEditing : true;
    look.statusText = look.configured ? L10n::t("API key saved on this device.", L10n::locale())
                                      : L10n::t("No API key saved. Add your own to enable API access.", L10n::locale());
    look.showsField = look.editing;
    look.fieldEnabled = !in.saving;
    if (!look.editing && in.status)
        look.hint = in.status->hint;
    look.saveTitle = look.configured ? L10n::t("Save replacement", L10n::locale()) : L10n::t("Save key", L10n::locale());
    // A hidden button counts as disabled, so nothing can press it.
    const auto button = [](bool shown, bool enabled) { return Button{shown, shown && enabled}; };
    look.save = button(look.editing, !in.saving && !in.keyEmpty && !in.busy);
    look.cancel = button(look.editing && look.configured, true);
    look.replace = button(!look.editing, true);
    // Remove stays in place while a replacement is typed, but waits for a running save or another
    // operation of the entry.
    look.remove = button(look.configured, !in.saving && !in.busy);
    look.getKey = button(true, true);
    // The form's own failed save wins over the error in the status. An error that is set but empty
    // wins too and leaves no error line.
    if (in.error)
        look.error = *in.error;
    else if (in.status)
        look.error = in.status->error;
    return look;
}

QString TypeSafeKeyRules::placeholder()
{
    return QString::fromUtf16(TypeSafeKey::prefix) + QStringLiteral("…");
}

// ---- TypeSafeKeyForm ----------------------------------------------------------------------

namespace TypeSafeKeyFormLook {
namespace {
// The constructor gets colours but no environment, so one is derived here to style the widgets
// until setEnvironment() brings another. It starts out as not translucent.
ViewEnvironment environmentOf(const ConsoleColors &colors)
{
    ViewEnvironment env;
    env.colorScheme = colors.isDark ? ColorScheme::dark : ColorScheme::light;
    env.chromePalette = ConsoleThemeColors::chrome(colors, false);
    return env;
}

}
}

TypeSafeKeyForm::TypeSafeKeyForm(SkillsModel &model, SkillEntry entry, const ConsoleColors &colors, QWidget *parent)
    : QWidget(parent)
    , m_model(&model)
    , m_entry(std::move(entry))
    , m_colors(colors)
    , m_env(TypeSafeKeyFormLook::environmentOf(colors))
{
    // A default that callers can replace, as the member is public. window() is looked up when the
    // question is asked, because the form may be placed in another window after construction.
    confirm = [this](QString message, QString detail, QString action) {
        return AlertDialog::confirm(message, detail, action, window());
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);

    m_status = SkillText::wrappingLabel(this);
    column->addWidget(m_status);

    m_key = new QLineEdit;
    m_key->setEchoMode(QLineEdit::Password);
    // Password echo only masks the display; these hints also ask the input method not to store,
    // predict or capitalise what is typed.
    m_key->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    m_key->setPlaceholderText(TypeSafeKeyRules::placeholder());
    m_keyBox = new ChromeField(m_key, m_env, this);
    column->addWidget(m_keyBox);

    m_hint = new QLabel(this);
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_hint);

    m_buttons = new FlowRow(this);
    // Titles start empty because refresh() sets them in the current language. With the form as
    // context object, the connection ends with the form.
    const auto button = [this](std::function<void()> action) {
        auto *made = new ChromeButton(QString(), {}, m_env);
        connect(made, &QAbstractButton::clicked, this, std::move(action));
        m_buttons->addWidget(made);
        return made;
    };
    m_save = button([this] { save(); });
    m_cancel = button([this] { cancelEditing(); });
    m_replace = button([this] {
        if (m_model)
            m_model->setEditingTypeSafeKey(true);
    });
    m_remove = button([this] { confirmRemove(); });
    m_getKey = button([this] { getKey(); });
    column->addWidget(m_buttons);

    m_note = SkillText::wrappingLabel(this);
    column->addWidget(m_note);
    m_errorLine = SkillText::wrappingLabel(this);
    column->addWidget(m_errorLine);

    // Whether Save is enabled depends on the field being empty, so each edit recomputes the look.
    connect(m_key, &QLineEdit::textChanged, this, [this] { refresh(); });
    // Return saves even while another operation of the entry runs; the button waits for it.
    connect(m_key, &QLineEdit::returnPressed, this, &TypeSafeKeyForm::save);
    connect(&model, &SkillsModel::editingTypeSafeKeyChanged, this, [this] { refresh(); });
    connect(&model, &SkillsModel::busyChanged, this, [this] { refresh(); });
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] { refresh(); });

    // Both calls touch the labels, the field and the buttons made above, so they have to come
    // last.
    applyColours();
    refresh();
}

TypeSafeKeyRules::Inputs TypeSafeKeyForm::inputs() const
{
    TypeSafeKeyRules::Inputs in;
    // primary() is asked only when there is a state. Otherwise the status stays empty, which
    // look() treats as no saved key.
    if (!m_entry.states.isEmpty())
        in.status = m_entry.primary().typesafe;
    in.modelEditing = m_model && m_model->editingTypeSafeKey();
    in.saving = m_saving;
    in.busy = m_model && m_model->isBusy(m_entry.id());
    in.keyEmpty = m_key->text().isEmpty();
    in.error = m_error;
    return in;
}

// Can be called at any time after construction. It never writes the key's text, so the call made
// from textChanged doesn't start another one.
void TypeSafeKeyForm::refresh()
{
    m_look = TypeSafeKeyRules::look(inputs());
    m_status->setText(m_look.statusText);
    m_key->setAccessibleName(L10n::t("TypeSafe API key", L10n::locale()));
    m_keyBox->setVisible(m_look.showsField);
    m_key->setEnabled(m_look.fieldEnabled);
    m_hint->setText(m_look.hint);
    // A saved key that cannot be read has no hint; its error line says why.
    m_hint->setVisible(!m_look.showsField && !m_look.hint.isEmpty());
    m_save->setText(m_look.saveTitle);
    m_cancel->setText(L10n::t("Cancel", L10n::locale()));
    m_replace->setText(L10n::t("Replace key", L10n::locale()));
    m_remove->setText(L10n::t("Remove key", L10n::locale()));
    m_getKey->setText(L10n::t("Get API key", L10n::locale()));
    const std::pair<ChromeButton *, TypeSafeKeyRules::Button> buttons[] = {
        {m_save, m_look.save},     {m_cancel, m_look.cancel}, {m_replace, m_look.replace},
        {m_remove, m_look.remove}, {m_getKey, m_look.getKey},
    };
    // A title's width changes with the language and with "Save key" turning into "Save
    // replacement", so the row is told to measure each button again.
    for (const auto &[widget, state] : buttons) {
        widget->setVisible(state.shown);
        widget->setEnabled(state.enabled);
        widget->updateGeometry();
    }
    m_note->setText(L10n::t("Stored on this device in a file only your user account can read, and shared across "
                            "projects and agents in new Quibdeck terminals. Open a new terminal after changes; "
                            "existing terminals keep their previous key until closed. API requests use your "
                            "TypeSafe account.",
                            L10n::locale()));
    m_errorLine->setText(m_look.error);
    m_errorLine->setVisible(!m_look.error.isEmpty());
}

void TypeSafeKeyForm::applyColours()
{
    const ChromePalette &palette = m_env.chromePalette;
    const QColor secondary = withOpacity(palette.ink, palette.isLight ? 0.72 : 0.6);
    SkillText::paint(m_status, ChromeFont::caption(), secondary);
    SkillText::paint(m_note, ChromeFont::caption(), secondary);
    SkillText::paint(m_hint, ChromeFont::mono(), withOpacity(palette.ink, 0.95));
    SkillText::paint(m_errorLine, ChromeFont::caption(), palette.destructive);
    update();
}

// Only the entry is replaced: typed text, the last save error and a running save carry over.
void TypeSafeKeyForm::setEntry(SkillEntry entry)
{
    m_entry = std::move(entry);
    refresh();
}

void TypeSafeKeyForm::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
    // Starts from the current environment so that only the scheme and the palette change; the
    // palette's translucency is carried over, and setEnvironment() does the repainting.
    ViewEnvironment env = m_env;
    env.colorScheme = colors.isDark ? ColorScheme::dark : ColorScheme::light;
    env.chromePalette = ConsoleThemeColors::chrome(colors, m_env.chromePalette.isTranslucent);
    setEnvironment(env);
}

// m_env is stored first because applyColours() reads its palette from there.
void TypeSafeKeyForm::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_keyBox->setEnvironment(env);
    for (ChromeButton *button : {m_save, m_cancel, m_replace, m_remove, m_getKey})
        button->setEnvironment(env);
    applyColours();
}

void TypeSafeKeyForm::save()
{
    // The Return key gets here without passing the Save button's enabled state, so the conditions
    // are tested again.
    if (m_saving || m_key->text().isEmpty() || !m_model)
        return;
    // Set before the task starts, so a second Return finds a save running. The refresh disables
    // the field, which keeps the text from being edited meanwhile.
    m_saving = true;
    refresh();
    const QString key = m_key->text();
    Async::spawn(this, Log::console(), [this, model = m_model, key](Async::Guard guard) -> QCoro::Task<void> {
        if (!model)
            co_return;
        const std::optional<QString> error = co_await model->saveTypeSafeKey(key);
        // The form may be gone by the time the model answers, so the guard is tested before any
        // member is touched.
        if (!guard)
            co_return;
        // A success stores no error and thereby removes an earlier one. After a failure the typed
        // key stays in the field for another try.
        m_error = error;
        if (!error)
            m_key->clear();
        // clear() has already caused a refresh through textChanged, but with m_saving still true.
        // Only this second one enables the field again.
        m_saving = false;
        refresh();
    });
}

void TypeSafeKeyForm::confirmRemove()
{
    if (!confirm || !m_model)
        return;
    const bool remove = confirm(L10n::t("Remove the TypeSafe API key?", L10n::locale()),
                                L10n::t("New terminals stop using it. Existing terminals keep their previous key "
                                        "until closed.",
                                        L10n::locale()),
                                L10n::t("Remove", L10n::locale()));
    // The model is tested again because it may have gone away while the question was open.
    if (remove && m_model)
        m_model->removeTypeSafeKey(m_entry);
}

void TypeSafeKeyForm::cancelEditing()
{
    if (m_model)
        m_model->setEditingTypeSafeKey(false);
    // Empties the field so that the abandoned text isn't there when Replace is pressed the next
    // time.
    m_key->clear();
}

void TypeSafeKeyForm::getKey()
{
    if (!m_model || m_entry.states.isEmpty())
        return;
    // An entry without a setup link makes the click do nothing.
    if (const std::optional<QString> &link = m_entry.states.first().skill.setupURL)
        m_model->open(*link);
}

#include "moc_TypeSafeKeyForm.cpp"
