/*
 * Runs the save of a typed secret and reports how it ended. save copies the text and the store
 * function, runs them in the background, and finish then records the result on the widget.
 * updateControls derives the button and both notes from m_saving, m_outcome and the field, so it
 * has to run after any of them changes. The widget may be destroyed while a save is running, in
 * which case the result is dropped.
 */
#include "Settings/Views/Kit/CredentialEntry.h"

#include "DesignSystem/Views/CappedWidth.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"
#include "Settings/Views/Kit/SettingsForm.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CredentialEntry::CredentialEntry(const QString &label, const QString &placeholder, Store store, const ViewEnvironment &env,
                                 QWidget *parent)
    : QWidget(parent), m_store(std::move(store)), m_env(env)
{
    auto *title = new SettingsText(label, TextTone::secondary, 11, QFont::Normal, env);
    m_field = new QLineEdit;
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setPlaceholderText(placeholder);
    m_field->setAccessibleName(label);
    // Asks input methods not to keep the secret or offer it as a prediction; hiding the characters
    // alone does not ask for that.
    m_field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    m_field->setMinimumWidth(160);
    auto *field = new ChromeField(m_field, env);
    field->setMinimumWidth(180);
    field->setMaximumWidth(maximumFieldWidth);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_save = new ChromeButton(L10n::t("Save", L10n::locale()), ChromeButtonStyle{ChromeButtonStyle::Kind::standard, true}, env);
    m_save->setAction([this] { save(); });
    m_saved = new SettingsText(text(Outcome::saved), TextTone::success, 11, QFont::Normal, env);
    m_saved->setWordWrap(false);
    m_saved->hide();
    m_problem = new SettingsText(QString(), TextTone::warning, 11, QFont::Normal, env);
    m_problem->hide();

    auto *line = new QWidget;
    auto *lineLayout = new QHBoxLayout(line);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    lineLayout->setSpacing(8);
    lineLayout->addWidget(field, 1);
    lineLayout->addWidget(m_save, 0, Qt::AlignVCenter);
    lineLayout->addWidget(m_saved, 0, Qt::AlignVCenter);
    lineLayout->addStretch(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(title);
    layout->addWidget(line);
    layout->addWidget(m_problem);

    // Connected so that Save follows the field: it turns on with the first character and off when
    // the field is emptied.
    connect(m_field, &QLineEdit::textChanged, this, [this] { updateControls(); });
    updateControls();
}

QString CredentialEntry::text(Outcome outcome)
{
    switch (outcome) {
    case Outcome::saved:
        return L10n::t("Saved", L10n::locale());
    case Outcome::blank:
        return L10n::t("Nothing saved: the field holds only spaces.", L10n::locale());
    case Outcome::nothingFound:
        return L10n::t("Nothing saved: no value was found in the pasted text.", L10n::locale());
    case Outcome::failed:
        return L10n::t("Not saved: the keyring refused it. The text is still in the field.", L10n::locale());
    }
    // Reached only by a value outside the enumerators; each named outcome returns above.
    return {};
}

// Empty before the first save has finished. After that, the store's own message wins over the
// standard sentence.
QString CredentialEntry::statusText() const
{
    if (!m_outcome)
        return {};
    return m_message.isEmpty() ? text(*m_outcome) : m_message;
}

// The last outcome stays on show while the user types and while another save runs, because only
// finish replaces it. The two notes are never shown together.
void CredentialEntry::updateControls()
{
    m_save->setEnabled(!m_saving && !m_field->text().isEmpty());
    const bool saved = m_outcome == Outcome::saved;
    m_saved->setVisible(saved);
    m_problem->setVisible(m_outcome && !saved);
    if (m_outcome && !saved)
        m_problem->setText(statusText());
}

void CredentialEntry::save()
{
    // The text goes to the store untrimmed. A field of spaces therefore enables Save and starts a
    // save, and it is the store that answers with blank.
    const QString typed = m_field->text();
    if (typed.isEmpty() || m_saving)
        return;
    // Set before the work starts, so a second call returns early and the button is disabled while
    // the first save runs.
    m_saving = true;
    updateControls();
    Async::spawn(this, Log::usage(), [this, typed, store = m_store](Async::Guard guard) -> QCoro::Task<void> {
        // The work holds its own copies and does not touch the widget, which belongs to the main
        // thread.
        auto work = [store, typed] { return store(typed); };
        const Result result = co_await Async::runInBackground(std::move(work));
        // The widget may have gone during the wait, so this check must come before any use of its
        // members.
        if (!guard.ownerAlive())
            co_return;
        finish(result);
    });
}

void CredentialEntry::finish(const Result &result)
{
    // The state is set before the field is cleared, because clear emits textChanged and so runs
    // updateControls, which must already see the new outcome.
    m_saving = false;
    m_outcome = result.outcome;
    m_message = result.message;
    if (result.outcome == Outcome::saved)
        m_field->clear();
    updateControls();
    // Called last, when the controls already show the result. The callback is optional, so it is
    // tested first.
    if (result.outcome == Outcome::saved && onSaved)
        onSaved();
}

void CredentialEntry::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    forwardEnvironment(this, env);
    // The inner QLineEdit is a plain Qt widget with no setEnvironment of its own, so it is given
    // the new environment here.
    ChromeField::makePlain(m_field, env);
}

#include "moc_CredentialEntry.cpp"
