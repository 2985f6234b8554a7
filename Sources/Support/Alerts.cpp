#include "Support/Alerts.h"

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
        Button{QStringLiteral("Cancel"), false, true, false},
    };
    return question;
}

bool Alerts::confirmAnswer(qsizetype chosen)
{
    return chosen == 0;
}

Alerts::Question Alerts::saveChangesQuestion(const QString &name)
{
    Question question;
    question.message = QStringLiteral("Save changes to \"") + name + QStringLiteral("\"?");
    question.detail = QStringLiteral("Your changes are lost if you don't save them.");
    question.buttons = {
        Button{QStringLiteral("Save"), true, false, false},
        Button{QStringLiteral("Cancel"), false, true, false},
        Button{QStringLiteral("Don't Save"), false, false, true},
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
    default:
        return SaveChoice::cancel;
    }
}
