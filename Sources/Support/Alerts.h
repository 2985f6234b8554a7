#pragma once

#include <QList>
#include <QString>
#include <optional>

// The blocking questions the console asks before an action that cannot be undone, as data.
// Support/Views/AlertDialog shows one and answers with the index of the chosen button; the
// functions here turn that index into the caller's answer. The button titles and the
// save-changes texts are in the application language; the caller's texts arrive as it built them.
namespace Alerts {

enum class SaveChoice { save, dontSave, cancel };

// One button, in the order the question lists them.
struct Button
{
    QString title;
    bool isDefault = false;     // Return chooses it
    bool isCancel = false;      // Escape and closing the alert choose it
    bool isDestructive = false; // it throws the user's work away

    bool operator==(const Button &) const = default;
};

struct Question
{
    QString message; // the alert's message text
    QString detail;  // its informative text
    QList<Button> buttons;

    bool operator==(const Question &) const = default;

    // The button that Escape and closing the alert choose; -1 when none is marked.
    qsizetype cancelIndex() const;
};

// message and detail, with the buttons `action` (the default) and "Cancel".
Question confirmQuestion(const QString &message, const QString &detail, const QString &action);
// True only for the first button.
bool confirmAnswer(qsizetype chosen);

// A short text asked for in a one-line field: message, detail, the continuing button (the
// other is "Cancel"), the field's first text and its placeholder.
struct TextQuestion
{
    QString message;
    QString detail;
    QString action;
    QString initial;
    QString placeholder;

    bool operator==(const TextQuestion &) const = default;
};
// The answer, trimmed; none when the user cancelled or left nothing but blanks.
std::optional<QString> textAnswer(bool continued, const QString &typed);

// Save changes to "name"? for a modified file (name as given, quotes and all), with the
// buttons "Save" (the default), "Cancel" and "Don't Save".
Question saveChangesQuestion(const QString &name);
// First button save, third dontSave, anything else cancel.
SaveChoice saveChangesAnswer(qsizetype chosen);

}
