/*
 * Builds alert questions as plain data and turns the user's response back into an answer.
 * confirmAnswer() and saveChangesAnswer() rely on the button order set by their question
 * functions, so each pair has to change together.
 */
#include "Support/Alerts.h"

#include "L10n.h"

qsizetype Alerts::Question::cancelIndex() const
{
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (buttons[i].isCancel)
            return i;
    return -1;
}

Alerts::Question Alerts::confirmQuestion(const QString &message, const QString &detail, const QString &action)
{
    Question question;
    question.message = message;
    question.detail = detail;
    question.buttons = {
        Button{action, true, false, false},
        Button{L10n::t("Cancel", L10n::locale()), false, true, false},
    };
    return question;
}

bool Alerts::confirmAnswer(qsizetype chosen)
{
    // Index 0 is the action button; 1, which is Cancel, and the -1 of a missing cancel button both
    // give false.
    return chosen == 0;
}

Alerts::Question Alerts::saveChangesQuestion(const QString &name)
{
    Question question;
    const Locale locale = L10n::locale();
    question.message = L10n::t("Save changes to \"%1\"?", locale, {name});
    question.detail = L10n::t("Your changes are lost if you don't save them.", locale);
    question.buttons = {
        Button{L10n::t("Save", locale), true, false, false},
        Button{L10n::t("Cancel", locale), false, true, false},
        Button{L10n::t("Don't Save", locale), false, false, true},
    };
    return question;
}

Alerts::SaveChoice Alerts::saveChangesAnswer(qsizetype chosen)
{
    switch (chosen) {
    case 0:
        return SaveChoice::save;
    case 2:
        return SaveChoice::dontSave;
    // An index that fits no button, such as -1, counts as Cancel, just like index 1.
    default:
        return SaveChoice::cancel;
    }
}

std::optional<QString> Alerts::textAnswer(bool continued, const QString &typed)
{
    // Only the ends are trimmed: "  my file " gives "my file".
    const QString answer = typed.trimmed();
    if (!continued || answer.isEmpty())
        return std::nullopt;
    return answer;
}
