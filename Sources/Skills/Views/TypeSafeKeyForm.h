#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/SkillServices.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class ChromeButton;
class ChromeField;
class FlowRow;
class QLabel;
class QLineEdit;

// What the TypeSafe key form shows for its state, without widgets.
namespace TypeSafeKeyRules {

struct Inputs
{
    std::optional<TypeSafeKey::Status> status; // the entry's primary state's
    bool modelEditing = false;                 // the model's editingTypeSafeKey
    bool saving = false;
    bool busy = false;    // an operation of the entry runs
    bool keyEmpty = true; // nothing typed (spaces are something)
    std::optional<QString> error; // the form's last failed save

    bool operator==(const Inputs &) const = default;
};

struct Button
{
    bool shown = false;
    bool enabled = false;

    bool operator==(const Button &) const = default;
};

struct Look
{
    bool configured = false;
    bool editing = false; // always without a saved key
    QString statusText;
    bool showsField = false;
    bool fieldEnabled = false;
    QString hint; // the masked saved key, shown when not editing
    QString saveTitle;
    Button save;
    Button cancel;
    Button replace;
    Button remove;
    Button getKey;
    QString error; // empty: no error line

    bool operator==(const Look &) const = default;
};

Look look(const Inputs &inputs);

// The field's placeholder: the form every key of the service has.
QString placeholder();

}

// The form in the TypeSafe entry's card where the user saves, replaces or removes their own
// API key and finds the service's page to get one. The key goes to the model and nowhere
// else: it is never logged. What is typed, the last save error and the saving flag live here;
// whether a saved key is being replaced lives in the model, so it survives the form.
class TypeSafeKeyForm : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int spacing = 6;

    TypeSafeKeyForm(SkillsModel &model, SkillEntry entry, const ConsoleColors &colors, QWidget *parent = nullptr);

    void setEntry(SkillEntry entry);
    const SkillEntry &entry() const { return m_entry; }
    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    // Asks before the key is removed: message, detail and the action's title; true to go on.
    std::function<bool(QString message, QString detail, QString action)> confirm;

    // Saves the typed key through the model; nothing while a save runs or nothing is typed.
    void save();
    // Asks, then removes the saved key through the model.
    void confirmRemove();

    bool saving() const { return m_saving; }
    TypeSafeKeyRules::Inputs inputs() const;
    TypeSafeKeyRules::Look look() const { return m_look; }

    QLabel *statusLabel() const { return m_status; }
    QLineEdit *keyField() const { return m_key; }
    ChromeField *keyBox() const { return m_keyBox; }
    QLabel *hintLabel() const { return m_hint; }
    FlowRow *buttonRow() const { return m_buttons; }
    ChromeButton *saveButton() const { return m_save; }
    ChromeButton *cancelButton() const { return m_cancel; }
    ChromeButton *replaceButton() const { return m_replace; }
    ChromeButton *removeButton() const { return m_remove; }
    ChromeButton *getKeyButton() const { return m_getKey; }
    QLabel *noteLabel() const { return m_note; }
    QLabel *errorLabel() const { return m_errorLine; }

private:
    void refresh();
    void applyColours();
    void cancelEditing();
    void getKey();

    QPointer<SkillsModel> m_model;
    SkillEntry m_entry;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    std::optional<QString> m_error;
    bool m_saving = false;
    TypeSafeKeyRules::Look m_look;
    QLabel *m_status;
    QLineEdit *m_key;
    ChromeField *m_keyBox;
    QLabel *m_hint;
    FlowRow *m_buttons;
    ChromeButton *m_save;
    ChromeButton *m_cancel;
    ChromeButton *m_replace;
    ChromeButton *m_remove;
    ChromeButton *m_getKey;
    QLabel *m_note;
    QLabel *m_errorLine;
};
