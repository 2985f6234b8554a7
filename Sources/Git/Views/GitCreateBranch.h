#pragma once

#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/GitRecords.h"

#include <QWidget>

#include <optional>
#include <vector>

class ChromeButton;
class ChromeSwitch;
class GitModel;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The new-branch form: a name, the local branch to start from (the current one at first) and
// whether to switch to the new branch. "Create" hands the three to the model, which checks
// the name, runs git and closes the form on success; a failure's text stays in the form's
// error line until the next attempt. Each opening starts empty.
class GitCreateBranch : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int width = 360;
    static constexpr int padding = 20;
    static constexpr int spacing = 10;

    // Only spaces and tabs count as blank here; the model trims the same way.
    static bool isBlank(const QString &name);
    static bool canCreate(const QString &name, bool saving);
    // The local branches in the model's order, the current one marked " (current)".
    static std::vector<ChromeDropdown::Option> startPoints(const QList<GitBranch> &branches, const QString &current);
    // An empty start point is none: git starts at the current commit.
    static std::optional<QString> startPoint(const QString &base);

    GitCreateBranch(GitModel &model, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    // Starts a create with the fields as they are; nothing while one runs.
    void create();

    bool isSaving() const { return m_saving; }
    const std::optional<QString> &error() const { return m_error; }
    const QString &base() const { return m_base; }

    QLineEdit *nameField() const { return m_name; }
    ChromeDropdown *picker() const { return m_picker; }
    ChromeSwitch *checkoutSwitch() const { return m_checkout; }
    ChromeButton *createButton() const { return m_create; }
    ChromeButton *cancelButton() const { return m_cancel; }
    QLabel *errorLabel() const { return m_errorLabel; }

    void setEnvironment(const ViewEnvironment &env) override;

signals:
    // A create has ended, with its error text or none.
    void created(const std::optional<QString> &error);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // `again` even when the branches are the same.
    void rebuildPicker(bool again);
    void retranslate();
    void setSaving(bool saving);
    void setError(const std::optional<QString> &error);
    void updateCreate();
    void recolor();

    GitModel &m_model;
    ViewEnvironment m_env;
    QString m_base;
    bool m_saving = false;
    std::optional<QString> m_error;
    bool m_shownOnce = false;

    QLabel *m_title;
    QLineEdit *m_name;
    QWidget *m_nameField;
    QLabel *m_fromLabel;
    QHBoxLayout *m_fromRow;
    ChromeDropdown *m_picker = nullptr;
    std::vector<ChromeDropdown::Option> m_pickerOptions;
    ChromeSwitch *m_checkout;
    QLabel *m_errorLabel;
    ChromeButton *m_cancel;
    ChromeButton *m_create;
};
