/*
 * Builds the token budget field and moves its value between the text and Preferences. refresh
 * writes the stored number into the field; commit parses the text and stores it. Both use the same
 * locale, so a grouped number that refresh shows can be read back by commit.
 */
#include "Settings/Views/GeminiAPIAccountExtra.h"

#include "DesignSystem/Views/ChromeField.h"
#include "L10n.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/SettingsForm.h"

#include <QLineEdit>

GeminiAPIAccountExtra::GeminiAPIAccountExtra(const Context &context, QWidget *parent)
    : AccountExtra(parent), m_preferences(context.preferences)
{
    const ViewEnvironment &env = context.env;
    m_field = new QLineEdit;
    m_field->setPlaceholderText(L10n::t("None", L10n::locale()));
    m_field->setAccessibleName(L10n::t("Monthly budget", L10n::locale()));
    auto *field = new ChromeField(m_field, env);
    field->setFixedWidth(130);
    // editingFinished comes on Return or when focus leaves, not on each keystroke, so a half-typed
    // number is not stored.
    connect(m_field, &QLineEdit::editingFinished, this, [this] { commit(); });
    auto *tokens = new SettingsText(L10n::t("tokens", L10n::locale()), TextTone::secondary, 11, QFont::Normal, env);
    tokens->setWordWrap(false);
    setContent(vstack({new SettingsText(L10n::t("Monthly budget", L10n::locale()), TextTone::secondary, 11, QFont::Normal, env),
                       hstack({field, tokens, nullptr}, 8)},
                      4));
    setToolTip(L10n::t("Fills the ring against a ceiling you choose; Google publishes none for an API key.", L10n::locale()));
}

void GeminiAPIAccountExtra::refresh(bool connected)
{
    // Kept so that commit can call refresh without changing whether the extra is shown.
    m_connected = connected;
    setVisible(connected);
    // While the user is in the field its text is left alone; a refresh arriving then would
    // overwrite what is being typed.
    if (!m_field->hasFocus()) {
        const std::optional<qint64> budget = m_preferences.geminiAPIMonthlyTokenBudget();
        m_field->setText(budget ? L10n::locale().qlocale().toString(*budget) : QString());
    }
}

void GeminiAPIAccountExtra::commit()
{
    const QString text = m_field->text().trimmed();
    // Empty text stays nullopt, which clears the budget. In an English locale "2,000,000" becomes
    // 2000000.
    std::optional<qint64> budget;
    if (!text.isEmpty()) {
        bool ok = false;
        const qint64 value = L10n::locale().qlocale().toLongLong(text, &ok);
        if (!ok) {
            refresh(m_connected); // the field goes back to what is stored
            return;
        }
        budget = value;
    }
    // Leaving the field without a change writes nothing to the preferences.
    if (budget != m_preferences.geminiAPIMonthlyTokenBudget())
        m_preferences.geminiAPIMonthlyTokenBudget.set(budget);
}

#include "moc_GeminiAPIAccountExtra.cpp"
