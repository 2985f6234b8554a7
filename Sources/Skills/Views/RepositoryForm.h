#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class ChromeButton;
class ChromeField;
class ChromeSectionHeader;
class QLineEdit;
class SkillsModel;

// A wrapping caption (11 pt) in a colour the palette gives: the skills panel's notes, footer
// and error lines.
class SkillsCaption : public QLabel, public EnvironmentReceiver
{
    Q_OBJECT
public:
    using Colour = std::function<QColor(const ChromePalette &)>;

    // Ink at 0.72 on a light palette, 0.6 on a dark one.
    static QColor secondary(const ChromePalette &palette);
    // Ink at 0.6 on a light palette, 0.5 on a dark one.
    static QColor footer(const ChromePalette &palette);
    static QColor destructive(const ChromePalette &palette) { return palette.destructive; }

    SkillsCaption(const QString &text, Colour colour, const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    void setEnvironment(const ViewEnvironment &env) override;
    QColor colour() const;

private:
    Colour m_colour;
    ViewEnvironment m_env;
};

// The skills panel's form that adds a GitHub repository to the saved list: the address field,
// "Add repository" and, after a failed add, the model's error under it. What it typed, its error
// and whether an add runs are its own and go with it; the model validates, saves, reloads and
// says what happened.
class RepositoryForm : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    explicit RepositoryForm(SkillsModel &model, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    QString address() const;
    const std::optional<QString> &error() const { return m_error; }
    bool isSaving() const { return m_saving; }

    // Runs by the button and by Return, also for an empty address (the model says what is
    // wrong); nothing while an add runs.
    void add();

    QLineEdit *addressField() const { return m_field; }
    ChromeButton *addButton() const { return m_add; }
    // Shown only while there is an error.
    SkillsCaption *errorLine() const { return m_errorLine; }

    void setEnvironment(const ViewEnvironment &env) override;

private:
    void refresh();

    QPointer<SkillsModel> m_model;
    ViewEnvironment m_env;
    std::optional<QString> m_error;
    bool m_saving = false;
    ChromeSectionHeader *m_header;
    QLineEdit *m_field;
    ChromeField *m_fieldFrame;
    ChromeButton *m_add;
    SkillsCaption *m_note;
    SkillsCaption *m_errorLine;
};
