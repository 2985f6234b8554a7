#pragma once

#include "Console/State/SavedPrompts.h"
#include "DesignSystem/ViewEnvironment.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class ChromeButton;
class ChromeDropdown;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// A saved prompt as the editor changes it: a new one has no id.
struct PromptDraft
{
    std::optional<QString> id{};
    QString title{};
    QString content{};
    QString category{}; // empty: no category
    SavedPrompts::Scope scope = SavedPrompts::Scope::global;

    bool operator==(const PromptDraft &) const = default;

    // A listed prompt to edit; the default category "general" shows as no category.
    static PromptDraft of(const SavedPrompt &prompt, SavedPrompts::Scope scope);
    // Save needs a title and a text that are more than blanks.
    bool isValid() const;
};

// The text without the spaces and tabs at its ends; line breaks stay.
QString trimmedOfSpaces(const QString &text);

// The modal sheet in which a prompt is written or changed. It writes nothing itself and does not
// close itself: Save hands the caller a copy of the draft, Cancel (and Escape, and closing the
// window) tells the caller, who then closes it.
class PromptEditor : public QDialog, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double sheetWidth = 480;
    static constexpr double margin = 20;
    static constexpr double spacing = 12;
    static constexpr double textMinimumHeight = 180;
    static constexpr double textInset = 6;
    static constexpr double textRadius = 8;

    struct TextLook
    {
        QColor fill;
        QColor border; // 1 pt, inside the edge
        bool operator==(const TextLook &) const = default;
    };
    static TextLook textLook(const ChromePalette &palette);
    // "Save to" and its dropdown show only for a new prompt while a project is open.
    static bool showsScope(const PromptDraft &draft, bool hasProject);

    PromptEditor(PromptDraft draft, bool hasProject, std::function<void(const PromptDraft &)> save,
                 std::function<void()> cancel, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    const PromptDraft &draft() const { return m_draft; }
    QString heading() const;
    QLineEdit *titleField() const { return m_title; }
    QPlainTextEdit *textEditor() const { return m_text; }
    QLineEdit *categoryField() const { return m_category; }
    ChromeDropdown *scopeDropdown() const { return m_scope; }
    ChromeButton *saveButton() const { return m_saveButton; }
    ChromeButton *cancelButton() const { return m_cancelButton; }

    void setEnvironment(const ViewEnvironment &env) override;

    // Saves when the draft is valid and no save is under way; nothing otherwise.
    void submit();
    // While the caller writes, Save stays disabled so the draft is not handed over twice.
    void setSaving(bool saving);
    bool isSaving() const { return m_saving; }
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void changed();
    void applyColours();

    PromptDraft m_draft;
    std::function<void(const PromptDraft &)> m_save;
    std::function<void()> m_cancel;
    ViewEnvironment m_env;
    bool m_saving = false;
    QLabel *m_heading = nullptr;
    QLineEdit *m_title = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QLineEdit *m_category = nullptr;
    QLabel *m_scopeLabel = nullptr;
    ChromeDropdown *m_scope = nullptr;
    ChromeButton *m_cancelButton = nullptr;
    ChromeButton *m_saveButton = nullptr;
};
