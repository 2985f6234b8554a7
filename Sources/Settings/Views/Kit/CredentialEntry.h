#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class ChromeButton;
class QLineEdit;
class SettingsText;

// A pasted secret (an API key, a cookie header) saved into the keyring: a label, a field that
// hides what is typed, "Save", and a line telling what the last save did. The field holds only
// what is about to be saved; a saved secret is never shown again.
//
// "Saved" appears only when the keyring took the secret: a blank value, a text holding nothing
// to save and a refused write each say so and leave the typed text in the field. The write
// runs off the main thread (the keyring may wait for its unlock prompt); Save stays disabled
// meanwhile. Return in the field saves nothing.
class CredentialEntry : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    enum class Outcome { saved, blank, nothingFound, failed };
    struct Result
    {
        Outcome outcome = Outcome::saved;
        QString message; // what to tell the user instead of the outcome's own sentence
    };
    // Stores the typed text (it does its own trimming); runs on a worker thread.
    using Store = std::function<Result(const QString &text)>;

    static constexpr int maximumFieldWidth = 260;

    CredentialEntry(const QString &label, const QString &placeholder, Store store, const ViewEnvironment &env = {},
                    QWidget *parent = nullptr);

    // Run on the main thread after a successful save.
    std::function<void()> onSaved;

    QLineEdit *field() const { return m_field; }
    ChromeButton *saveButton() const { return m_save; }
    // The line under the field; absent before the first save.
    std::optional<Outcome> lastOutcome() const { return m_outcome; }
    QString statusText() const;
    bool isSaving() const { return m_saving; }
    // Starts a save, as the button does.
    void save();

    static QString text(Outcome outcome);

    void setEnvironment(const ViewEnvironment &env) override;

private:
    void updateControls();
    void finish(const Result &result);

    Store m_store;
    ViewEnvironment m_env;
    QLineEdit *m_field;
    ChromeButton *m_save;
    SettingsText *m_saved;   // "Saved", beside the button
    SettingsText *m_problem; // why nothing was saved, under the field
    std::optional<Outcome> m_outcome;
    QString m_message;
    bool m_saving = false;
};
